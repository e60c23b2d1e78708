#pragma once

#include <QDialog>

class QCheckBox;
class TOptions;

// The options dialog: the four flags as check boxes. It holds no logic of its own.
class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* parent = nullptr);

    QCheckBox *chkUseTimeProgress, *chkUserDependencyPriorities, *chkSaveOnClose, *chkLoadOnStart;
    QPushButton *btnOK, *btnCancel;
};

void OptionsToDialog(TfrmOptions& dialog, const TOptions& options);
// Copies the boxes into the options, then writes all four to the options file.
void DialogToOptions(const TfrmOptions& dialog, TOptions& options);
// Shows the dialog with the current flags; OK stores and writes them, anything else changes nothing.
void EditOptions(TfrmOptions& dialog, TOptions& options);
