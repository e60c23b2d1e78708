/*
 * Stands in for the application's dialogs in benchmarks. Each question is answered at once: most
 * of them decline or cancel, overwriting a changed file goes ahead, and opening a document reports
 * success. Each modal dialog is handed to Script, whose return value becomes the dialog's result.
 */
#pragma once

#include "Dialogs.h"

#include <QDialog>

#include <functional>
#include <stdexcept>
#include <string>

// Plays the user in the editor: whatever the current script does, then the dialog's result.
struct BenchDialogs : TDialogs {
    // By default every dialog is rejected without being touched.
    std::function<int(QDialog&)> Script = [](QDialog&) { return int(QDialog::Rejected); };
    std::function<void(const std::string&)> Shown;  // what the error and information boxes would show
    void ShowError(const std::string& message) override {
        // With no Shown set, an error box becomes an exception carrying its message, which stops
        // the benchmark; information boxes are then dropped silently.
        if (!Shown) throw std::runtime_error(message);
        Shown(message);
    }
    void ShowInfo(const std::string& message) override {
        if (Shown) Shown(message);
    }
    Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
    bool AskYesNo(const std::string&) override { return false; }
    // A changed file is always overwritten, so saves go ahead without a prompt.
    Overwrite AskOverwriteChanged(const std::string&) override { return Overwrite::Overwrite; }
    bool AskRestore(const std::string&) override { return false; }
    std::optional<std::string> AskOpenFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> AskFileToWrite(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    PrintScope AskPrintScope(const std::string&) override { return PrintScope::Cancel; }
    bool OpenDocument(const std::string&) override { return true; }
    int ShowModal(QDialog& dialog) override { return Script(dialog); }
};
