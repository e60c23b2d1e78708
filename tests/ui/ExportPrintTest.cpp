// Export... and Print... from the main window.
#include "MainWindowTest.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Fixture for the export and print tests. Its one helper reads the character format that a print
// document gives to a piece of text.
class ExportPrintTest : public MainWindowTest {
protected:
    // The character format of the first occurrence of a text in a document.
    static QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
        QTextCursor found = document.find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        // The cursor is moved one character into the match because charFormat reports the format
        // of the character just before the cursor. At selectionStart it would read whatever comes
        // before the match. A failed find is only recorded by EXPECT_FALSE, so the helper still
        // returns a format.
        found.setPosition(found.selectionStart() + 1);
        return found.charFormat();
    }
};

TEST_F(ExportPrintTest, ExportWritesCsvOrAWebPageInDisplayOrder) {
    const std::string project = WriteSampleProject("plan.html");  // a project whose name an export could take
    StartShown({project});
    const std::string csv = folder.File("tasks.csv"), html = folder.File("tasks.html");
    // One name per export, in order: a CSV file, a web page, a .txt name that must be refused, and
    // the project's own path, which must be refused too.
    dialogs.FileNames = {csv, html, folder.File("tasks.txt"), project};
    for (int i = 0; i < 4; ++i) window->actProjectExport->trigger();

    const std::string table = TempFolder::Read(csv);
    EXPECT_EQ(table.substr(0, table.find("\r\n")),
              "ID,Name,Category,Priority,Effective priority,Total priority,Dependent tasks,Date,Done,Waiting,Milestone,"
              "Ignore time progress,Depends on");
    // The list's order within a tab is the export's order.
    const auto rows = RowNames();
    // Each name is searched with commas on both sides so it matches a whole CSV field. Row 1's
    // name must be found before row 2's, and so on down the list.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(table.find("," + rows[i - 1] + ","), table.find("," + rows[i] + ",")) << rows[i];
    EXPECT_NE(TempFolder::Read(html).find("<h2>garden</h2>"), std::string::npos);
    // Counting back from the end, the .txt refusal lies three entries before the last. The fourth
    // export's save dialog sits between it and the own-file refusal.
    EXPECT_EQ(dialogs.Shown[dialogs.Shown.size() - 3], "error: Exports are written as .csv or .html files.");
    EXPECT_EQ(dialogs.Shown.back(), "error: The export would replace the project's own file.");
    EXPECT_EQ(dialogs.Shown[0], "save dialog: Export [CSV (*.csv);;Web page (*.html)]");
    EXPECT_FALSE(window->CurrentProject().Modified);
}

TEST_F(ExportPrintTest, PrintShowsAPreviewOfTheTabOrOfEveryTab) {
    StartShown({WriteSampleProject()});
    const std::string pdf = folder.File("printed.pdf");
    // The first Print prints the current tab. The second is cancelled at the scope choice, so no
    // second preview appears.
    dialogs.PrintScopes = {TDialogs::PrintScope::CurrentTab, TDialogs::PrintScope::Cancel};
    // Runs when the preview opens modally. It points the printer at the PDF path, emits
    // paintRequested so the pages are painted, and accepts the dialog.
    dialogs.ModalScripts.push_back([&](QDialog& dialog) {
        auto& preview = static_cast<QPrintPreviewDialog&>(dialog);
        preview.printer()->setOutputFileName(QString::fromStdString(pdf));
        emit preview.paintRequested(preview.printer());
        return int(QDialog::Accepted);
    });
    window->actProjectPrint->trigger();
    window->actProjectPrint->trigger();  // cancelled: no preview
    EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"print scope: Main", "modal: dlgPrintPreview", "print scope: Main"}));
    EXPECT_EQ(TempFolder::Read(pdf).substr(0, 5), "%PDF-");

    const auto tab = PrintDocument(window->CurrentProject(), window->CurrentProject().Categories.IndexOf("Main"));
    const QString text = tab->toPlainText();
    EXPECT_TRUE(text.contains("Follow-up") && text.contains("Gate"));
    EXPECT_FALSE(text.contains("Report") || text.contains("Weeds"));
    EXPECT_TRUE(FormatOf(*tab, "Finished").fontStrikeOut());
    EXPECT_TRUE(FormatOf(*tab, "Gate").font().bold());
    EXPECT_FALSE(FormatOf(*tab, "Base").fontStrikeOut() || FormatOf(*tab, "Base").font().bold());
    EXPECT_EQ(FormatOf(*tab, "Follow-up").foreground().color(), QColor("#808080"));  // waits for Base

    // With no category the document covers every tab, so tasks from the other tabs appear too.
    const auto all = PrintDocument(window->CurrentProject(), std::nullopt);
    EXPECT_TRUE(all->toPlainText().contains("Report") && all->toPlainText().contains("Weeds"));
}

}  // namespace
