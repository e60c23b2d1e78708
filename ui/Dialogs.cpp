/*
 * Shows the program's messages, questions and file choices as modal Qt dialogs parented to the
 * active window, with message text set as plain text so it is never read as markup. Ask serves the
 * Yes/No questions, Choose those with captions of their own, and AskFileName the open and save
 * dialogs; TRealDialogs maps their results onto the TDialogs answers. Dialogs() hands out the
 * TDialogs set with SetDialogs, such as a scripted one, and falls back to the real one when none
 * is set.
 */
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

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The first filter is the default, so a bare name typed in an open or save dialog gets .vtm.
const QString kFilter = QStringLiteral("Veltrom (*.vtm);;All files (*)");

QString Title() { return QString::fromUtf8(kAppTitle); }

QMessageBox::StandardButton Ask(const std::string& question, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), ToQt(question), buttons,
                    QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    // exec returns the clicked button as a standard button, which the callers compare with Yes and
    // No.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A question answered with buttons of its own, and a Cancel button when asked for: the number of the
// button clicked, or -1 for Cancel, Esc or the close box.
int Choose(QMessageBox::Icon icon, const QString& title, const std::string& question,
           const std::vector<std::pair<QString, QMessageBox::ButtonRole>>& choices, int defaultChoice, bool withCancel) {
    QMessageBox box(icon, title, ToQt(question), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    for (const auto& [caption, role] : choices) buttons.push_back(box.addButton(caption, role));
    if (withCancel) box.addButton(QMessageBox::Cancel);
    // defaultChoice must index choices; each caller below passes 0 or 1 with two choices.
    box.setDefaultButton(buttons[static_cast<size_t>(defaultChoice)]);
    box.exec();
    const auto clicked =
        std::find_if(buttons.begin(), buttons.end(), [&](QPushButton* button) { return button == box.clickedButton(); });
    return clicked == buttons.end() ? -1 : static_cast<int>(clicked - buttons.begin());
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
    // Picking another filter switches the suffix to that filter's first extension.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // Opens on the file chosen last time, when there is one.
    if (!lastChosen.empty()) dialog.selectFile(PathToQt(lastChosen));
    // Cancel, or an accept with no file selected, returns no name.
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
        // Yes is the default; Cancel, Esc and any other result become Cancel.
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
        // Save As is the default choice and Overwrite is marked destructive; Cancel, Esc or the
        // close box give Cancel.
        switch (Choose(QMessageBox::Warning, QStringLiteral("Confirm"), question,
                       {{QStringLiteral("Overwrite"), QMessageBox::DestructiveRole},
                        {QStringLiteral("Save As..."), QMessageBox::AcceptRole}},
                       1, true)) {
            case 0: return Overwrite::Overwrite;
            case 1: return Overwrite::SaveAs;
            default: return Overwrite::Cancel;
        }
    }
    // No Cancel button here: Esc or the close box gives -1, which counts as Discard.
    bool AskRestore(const std::string& question) override {
        return Choose(QMessageBox::Question, Title(), question,
                      {{QStringLiteral("Restore"), QMessageBox::AcceptRole},
                       {QStringLiteral("Discard"), QMessageBox::DestructiveRole}},
                      0, false) == 0;
    }
    PrintScope AskPrintScope(const std::string& currentTab) override {
        // The question names the current tab, and This tab is the default.
        switch (Choose(QMessageBox::Question, QStringLiteral("Print"),
                       "Print the tasks of the tab \"" + currentTab + "\" or of every tab?",
                       {{QStringLiteral("This tab"), QMessageBox::AcceptRole},
                        {QStringLiteral("All tabs"), QMessageBox::AcceptRole}},
                       0, true)) {
            case 0: return PrintScope::CurrentTab;
            case 1: return PrintScope::AllTabs;
            default: return PrintScope::Cancel;
        }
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
        // A missing file gives false without asking the desktop to open it.
        return QFile::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }
    int ShowModal(QDialog& dialog) override { return dialog.exec(); }
};

// Null means the real dialogs are used; SetDialogs(nullptr) brings them back.
TDialogs* current = nullptr;

}  // namespace

TDialogs& Dialogs() {
    // Built on first use and kept for the rest of the program.
    static TRealDialogs real;
    return current ? *current : real;
}

void SetDialogs(TDialogs* dialogs) { current = dialogs; }
