// The project for other programs and for paper: Export... and Print...
#include "FormMain.h"

#include "Clock.h"
#include "Dialogs.h"
#include "Errors.h"
#include "PathCompare.h"
#include "ProjectExport.h"
#include "QtText.h"
#include "TaskGraph.h"
#include "TextFile.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// A project that has never been saved has no file name, so the web page and the printout get a
// fixed title instead.
std::string Title(const TProject& project) { return project.FileName.empty() ? "Veltrom project" : project.FileName; }

}  // namespace

// The figures are worked out as of now. With no category the list passed on stays empty, which
// gives every tab's tables.
std::unique_ptr<QTextDocument> PrintDocument(const TProject& project, std::optional<int> category) {
    const TTaskGraph graph(project.Tasks, Clock::Now());
    std::vector<int> categories;
    if (category) categories.push_back(*category);
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QString::fromStdString(ProjectAsHtml(project, graph, Title(project), categories)));
    return document;
}

// The list shows the display order as of its last rebuild, and so does the export.
void TfrmMain::actProjectExportExecute() {
    const auto path = Dialogs().AskFileToWrite("Export", LastExportName, "CSV (*.csv);;Web page (*.html)");
    if (!path) return;
    LastExportName = *path;
    const QString suffix = LowerSuffix(*path);
    // The suffix is compared in lower case, so "plan.HTM" is written as a web page, while
    // "plan.txt" is refused.
    const bool html = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    if (!html && suffix != QLatin1String("csv")) throw AppError("Exports are written as .csv or .html files");
    // Without this check, a project saved as .csv or .html could be overwritten by its own export.
    if (!Project->FileName.empty() && IsSameFile(Project->FileName, *path))
        throw AppError("The export would replace the project's own file");
    const TTaskGraph graph(Project->Tasks, Clock::Now());
    TextFile::WriteAllSafely(*path, html ? ProjectAsHtml(*Project, graph, Title(*Project)) : ProjectAsCsv(*Project, graph));
}

void TfrmMain::actProjectPrintExecute() {
    std::optional<int> category;
    switch (Dialogs().AskPrintScope(CurrentCategory())) {
        case TDialogs::PrintScope::Cancel: return;
        case TDialogs::PrintScope::AllTabs: break;
        // The current tab is turned into its index in the project's category list.
        case TDialogs::PrintScope::CurrentTab: category = Project->Categories.IndexOf(CurrentCategory()); break;
    }
    const std::unique_ptr<QTextDocument> document = PrintDocument(*Project, category);
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    // The document is captured by reference, so the preview must be shown and closed before this
    // function returns and destroys it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&](QPrinter* target) { document->print(target); });
    Dialogs().ShowModal(preview);
}
