/*
 * Stands in for TDialogs during tests: the constructor installs it with SetDialogs and the
 * destructor uninstalls it. Every question records a line in Shown and takes the front of the
 * queue for its kind. Next throws std::logic_error on an empty queue, so a question the test did
 * not foresee ends the test. Errors and infos go through Show, which also runs the WhileShown
 * hook. ShowModal hands the dialog to the next queued script and returns whatever that script
 * returns.
 */
#pragma once

#include "Dialogs.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Answers every question in the user's place, from queues the test fills, and records what was shown.
// A question nobody scripted an answer for fails the test.
class TScriptedDialogs : public TDialogs {
public:
    TScriptedDialogs() { SetDialogs(this); }
    ~TScriptedDialogs() override { SetDialogs(nullptr); }

    std::vector<std::string> Shown;  // "error: ...", "info: ...", "ask: ..." in the order shown
    std::vector<std::string> OpenedDocuments;
    std::deque<Answer> Answers;
    std::deque<bool> YesNoAnswers;
    // One queue feeds the open, save and write-file dialogs alike, in the order they are asked.
    std::deque<std::optional<std::string>> FileNames;
    std::deque<Overwrite> OverwriteAnswers;
    std::deque<bool> RestoreAnswers;
    std::vector<std::string> FileDialogStarts;  // what each file dialog was started with
    std::deque<std::function<int(QDialog&)>> ModalScripts;
    std::function<void()> WhileShown;  // what showing a message box does besides (a real one takes the focus)

    void ShowError(const std::string& message) override { Show("error: " + message); }
    void ShowInfo(const std::string& message) override { Show("info: " + message); }
    Answer AskYesNoCancel(const std::string& question) override {
        // Recorded before the answer is taken, so an unscripted question still appears in Shown.
        Shown.push_back("ask: " + question);
        return Next(Answers, "a Yes/No/Cancel answer");
    }
    bool AskYesNo(const std::string& question) override {
        Shown.push_back("ask: " + question);
        return Next(YesNoAnswers, "a Yes/No answer");
    }
    Overwrite AskOverwriteChanged(const std::string& question) override {
        Shown.push_back("ask: " + question);
        return Next(OverwriteAnswers, "an Overwrite/Save As/Cancel answer");
    }
    bool AskRestore(const std::string& question) override {
        Shown.push_back("ask: " + question);
        return Next(RestoreAnswers, "a Restore/Discard answer");
    }
    std::optional<std::string> AskOpenFileName(const std::string& lastChosen) override {
        Shown.push_back("open dialog");
        FileDialogStarts.push_back(lastChosen);
        return Next(FileNames, "a file name");
    }
    std::optional<std::string> AskSaveFileName(const std::string& lastChosen) override {
        Shown.push_back("save dialog");
        FileDialogStarts.push_back(lastChosen);
        return Next(FileNames, "a file name");
    }
    std::optional<std::string> AskFileToWrite(const std::string& caption, const std::string& lastChosen,
                                              const std::string& filters) override {
        Shown.push_back("save dialog: " + caption + " [" + filters + "]");
        FileDialogStarts.push_back(lastChosen);
        return Next(FileNames, "a file name");
    }
    std::deque<PrintScope> PrintScopes;
    PrintScope AskPrintScope(const std::string& currentTab) override {
        Shown.push_back("print scope: " + currentTab);
        return Next(PrintScopes, "a print scope");
    }
    bool DocumentsOpen = true;  // whether the desktop can open what it is given
    bool OpenDocument(const std::string& path) override {
        // The path is recorded whether or not DocumentsOpen lets the opening succeed.
        OpenedDocuments.push_back(path);
        return DocumentsOpen;
    }
    int ShowModal(QDialog& dialog) override {
        Shown.push_back("modal: " + dialog.objectName().toStdString());
        // The script leaves the queue before it runs, so a script that opens another modal dialog
        // gets the next script.
        auto script = Next(ModalScripts, "a script for a modal dialog");
        return script(dialog);
    }

private:
    void Show(const std::string& text) {
        Shown.push_back(text);
        // The hook runs after the text is recorded, so it can already see this entry in Shown.
        if (WhileShown) WhileShown();
    }
    template <class T>
    static T Next(std::deque<T>& queue, const char* what) {
        // For an empty FileNames queue the message reads "the test scripted no a file name".
        if (queue.empty()) throw std::logic_error(std::string("the test scripted no ") + what);
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};
