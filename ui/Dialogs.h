#pragma once

#include "Version.h"

#include <optional>
#include <string>

class QDialog;

// Everything that asks the user something or hands a document to the desktop goes through here,
// so that tests can answer in the user's place.
class TDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~TDialogs() = default;
    // Error box: the application's title, a stop icon, one OK button.
    virtual void ShowError(const std::string& message) = 0;
    // Plain notice: the application's title, no icon, one OK button.
    virtual void ShowInfo(const std::string& message) = 0;
    // Confirmation box captioned "Confirm" with a question icon; Esc and the close box give Cancel.
    virtual Answer AskYesNoCancel(const std::string& question) = 0;
    virtual bool AskYesNo(const std::string& question) = 0;
    // The project's file was changed by another program: overwrite it, save under another name, or cancel.
    enum class Overwrite { Overwrite, SaveAs, Cancel };
    virtual Overwrite AskOverwriteChanged(const std::string& question) = 0;
    // Unsaved changes of a run that did not end cleanly: Restore (the default) or Discard.
    virtual bool AskRestore(const std::string& question) = 0;
    // Standard file dialogs for project files; none when cancelled.
    virtual std::optional<std::string> AskOpenFileName(const std::string& lastChosen) = 0;
    virtual std::optional<std::string> AskSaveFileName(const std::string& lastChosen) = 0;
    // A save dialog for other files than projects: its caption, the file it starts from, the kinds of file
    // it offers ("CSV (*.csv);;Web page (*.html)"; the first one's extension is added to a bare name).
    virtual std::optional<std::string> AskFileToWrite(const std::string& caption, const std::string& lastChosen,
                                                      const std::string& filters) = 0;
    // What to print: the tab shown or every tab.
    enum class PrintScope { CurrentTab, AllTabs, Cancel };
    virtual PrintScope AskPrintScope(const std::string& currentTab) = 0;
    // The desktop's "open" on a document; false when the document is missing or the desktop cannot
    // open it. What happens then is the desktop's business.
    virtual bool OpenDocument(const std::string& path) = 0;
    // Shows one of our own dialogs modally and gives its result (QDialog::Accepted or Rejected).
    virtual int ShowModal(QDialog& dialog) = 0;
};

TDialogs& Dialogs();
// Replaces the real dialogs (tests); nullptr gives them back.
void SetDialogs(TDialogs* dialogs);
