#include "Dialogs.h"

#include "QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

const QString kFilter = QStringLiteral("Veltrom (*.vtm);;All files (*)");

QString Title() { return QString::fromUtf8(kAppTitle); }

QMessageBox::StandardButton Ask(const std::string& question, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), ToQt(question), buttons,
                    QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<std::string> AskFileName(QFileDialog::AcceptMode mode, const std::string& lastChosen,
                                       const QString& filters = kFilter, const QString& caption = {}) {
    QFileDialog dialog(QApplication::activeWindow(), caption);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);  // an open may name a file that does not exist
    dialog.setNameFilter(filters);
    // The kind of file chosen gives a bare name its extension.
    const auto suffixOf = [](const QString& filter) {
        const qsizetype star = filter.indexOf(QStringLiteral("(*."));
        return star < 0 ? QString() : filter.mid(star + 3).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
    };
    dialog.setDefaultSuffix(suffixOf(filters.section(QStringLiteral(";;"), 0, 0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (!lastChosen.empty()) dialog.selectFile(PathToQt(lastChosen));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return PathFromQt(dialog.selectedFiles().first());
}

class TRealDialogs : public TDialogs {
public:
    void ShowError(const std::string& message) override {
        QMessageBox box(QMessageBox::Critical, Title(), ToQt(message), QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    void ShowInfo(const std::string& message) override {
        QMessageBox box(QMessageBox::NoIcon, Title(), ToQt(message), QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    Answer AskYesNoCancel(const std::string& question) override {
        switch (Ask(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
            case QMessageBox::Yes: return Answer::Yes;
            case QMessageBox::No: return Answer::No;
            default: return Answer::Cancel;
        }
    }
    bool AskYesNo(const std::string& question) override {
        return Ask(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    }
    Overwrite AskOverwriteChanged(const std::string& question) override {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirm"), ToQt(question), QMessageBox::NoButton,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        QPushButton* overwrite = box.addButton(QStringLiteral("Overwrite"), QMessageBox::DestructiveRole);
        QPushButton* saveAs = box.addButton(QStringLiteral("Save As..."), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(saveAs);
        box.exec();
        if (box.clickedButton() == overwrite) return Overwrite::Overwrite;
        if (box.clickedButton() == saveAs) return Overwrite::SaveAs;
        return Overwrite::Cancel;
    }
    bool AskRestore(const std::string& question) override {
        QMessageBox box(QMessageBox::Question, Title(), ToQt(question), QMessageBox::NoButton, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        QPushButton* restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        box.exec();
        return box.clickedButton() == restore;
    }
    PrintScope AskPrintScope(const std::string& currentTab) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Print"),
                        ToQt("Print the tasks of the tab \"" + currentTab + "\" or of every tab?"), QMessageBox::NoButton,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        QPushButton* current = box.addButton(QStringLiteral("This tab"), QMessageBox::AcceptRole);
        QPushButton* all = box.addButton(QStringLiteral("All tabs"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(current);
        box.exec();
        if (box.clickedButton() == current) return PrintScope::CurrentTab;
        if (box.clickedButton() == all) return PrintScope::AllTabs;
        return PrintScope::Cancel;
    }
    std::optional<std::string> AskOpenFileName(const std::string& lastChosen) override {
        return AskFileName(QFileDialog::AcceptOpen, lastChosen);
    }
    std::optional<std::string> AskSaveFileName(const std::string& lastChosen) override {
        return AskFileName(QFileDialog::AcceptSave, lastChosen);
    }
    std::optional<std::string> AskFileToWrite(const std::string& caption, const std::string& lastChosen,
                                              const std::string& filters) override {
        return AskFileName(QFileDialog::AcceptSave, lastChosen, ToQt(filters), ToQt(caption));
    }
    bool OpenDocument(const std::string& path) override {
        const QString file = PathToQt(path);
        return QFile::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }
    int ShowModal(QDialog& dialog) override { return dialog.exec(); }
};

TDialogs* current = nullptr;

}  // namespace

TDialogs& Dialogs() {
    static TRealDialogs real;
    return current ? *current : real;
}

void SetDialogs(TDialogs* dialogs) { current = dialogs; }
