/*
 * Turns a project into CSV, tab-separated text or an HTML page. The two text formats share one
 * list of headings and one list of fields per task, built from the task and from the figures the
 * graph gives for the task's index position. They differ only in how a field is escaped and what
 * joins fields and ends lines. ForEachTask pairs each task in a list with its figures. Tasks come
 * either in project order or sorted by category entry in a single pass over all tasks.
 */
#include "ProjectExport.h"

#include "CategoryGroups.h"
#include "ClassProject.h"
#include "Clock.h"
#include "StringUtils.h"
#include "TaskFigures.h"
#include "TaskGraph.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// The order of these headings must match the field order in Fields, thirteen each.
const std::vector<std::string> kHeadings = {
    "ID",   "Name",    "Category", "Priority",  "Effective priority",   "Total priority", "Dependent tasks",
    "Date", "Done",    "Waiting",  "Milestone", "Ignore time progress", "Depends on"};

// Built with the same routine the file uses, so this column matches the saved ids.
std::string DependencyIds(const TTask& task) {
    std::string ids;
    task.AppendDependencyIds(ids);
    return ids;
}

// Name and category are converted from the project's encoding. Done and Waiting come from the
// figures, while Milestone and Ignore time progress are the raw flags as numbers.
std::vector<std::string> Fields(const TTask& task, const TTaskFigures& figures, TTextEncoding encoding) {
    return {std::to_string(task.Id),
            ToUtf8(task.Name, encoding),
            ToUtf8(task.Category, encoding),
            std::to_string(figures.Priority),
            std::to_string(figures.EffectivePriority),
            std::to_string(figures.TotalPriority),
            std::to_string(figures.DependentsCount),
            Clock::IsoDate(task.CreationDate),
            figures.Done ? "1" : "0",
            figures.Waiting ? "1" : "0",
            std::to_string(task.Milestone),
            std::to_string(task.IgnoreTimeProgress),
            DependencyIds(task)};
}

using TTasks = std::vector<const TTask*>;

TTasks AllTasks(const TProject& project) {
    TTasks tasks;
    tasks.reserve(static_cast<size_t>(project.Tasks.Count()));
    for (int order = 0; order < project.Tasks.Count(); ++order) tasks.push_back(project.Tasks.Object(order));
    return tasks;
}

// The tasks each entry of the category list lists, in the project's order, sorted out in one pass.
std::vector<TTasks> TasksByCategory(const TProject& project) {
    std::vector<TTasks> byCategory(static_cast<size_t>(project.Categories.Count()));
    TCategoryGroups groups(project.Categories);
    // A task whose category no entry groups (entry -1) appears under no entry.
    for (const TTask* task : AllTasks(project))
        if (const int entry = groups.Of(task->Category); entry >= 0) byCategory[static_cast<size_t>(entry)].push_back(task);
    return byCategory;
}

// The tasks of one entry; none for an entry the list does not have.
TTasks ListedUnder(const TProject& project, int category) {
    std::vector<TTasks> byCategory = TasksByCategory(project);
    // An entry outside the list gives an empty task list rather than failing; the local grouping
    // is moved out, not copied.
    return category >= 0 && size_t(category) < byCategory.size() ? std::move(byCategory[size_t(category)]) : TTasks();
}

void ForEachTask(const TTasks& tasks, const TTaskGraph& graph,
                 const std::function<void(const TTask&, const TTaskFigures&)>& visit) {
    // Figures are looked up by the index position, so the graph may be built in any task order.
    for (const TTask* task : tasks) visit(*task, FiguresOf(graph, graph.Index().PositionOf(task)));
}

std::string CsvField(const std::string& text) {
    // Text free of commas, quotes and line breaks passes unquoted. Otherwise every quote is
    // doubled and the whole is quoted: say "hi" becomes "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Joined(const std::vector<std::string>& fields, char separator, const std::function<std::string(const std::string&)>& field) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        // The separator goes only between fields, never after the last.
        if (i > 0) line += separator;
        line += field(fields[i]);
    }
    return line;
}

std::string TabField(std::string text) {
    // The format has no quoting, so a tab or line break becomes a space to keep the row and column
    // shape; every other character passes as it is.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

std::string RowClass(const TTaskFigures& figures) {
    std::string classes;
    if (figures.Milestone) classes += " milestone";
    if (figures.Done) classes += " done";
    if (figures.Waiting) classes += " waiting";
    // substr(1) drops the leading space: a done milestone gives ` class="milestone done"`, and a
    // plain row gives no attribute.
    return classes.empty() ? std::string() : " class=\"" + classes.substr(1) + "\"";
}

}  // namespace

std::string ProjectAsCsv(const TProject& project, const TTaskGraph& graph) {
    // CSV lines end in CR LF.
    std::string text = Joined(kHeadings, ',', CsvField) + "\r\n";
    ForEachTask(AllTasks(project), graph, [&](const TTask& task, const TTaskFigures& figures) {
        text += Joined(Fields(task, figures, project.Encoding()), ',', CsvField) + "\r\n";
    });
    return text;
}

std::string ProjectAsTabSeparated(const TProject& project, const TTaskGraph& graph, std::optional<int> category) {
    // Tab-separated lines end in LF alone.
    std::string text = Joined(kHeadings, '\t', TabField) + "\n";
    // With an entry the list lacks, the text holds only the heading line.
    const TTasks tasks = category ? ListedUnder(project, *category) : AllTasks(project);
    ForEachTask(tasks, graph, [&](const TTask& task, const TTaskFigures& figures) {
        text += Joined(Fields(task, figures, project.Encoding()), '\t', TabField) + "\n";
    });
    return text;
}

std::string ProjectAsHtml(const TProject& project, const TTaskGraph& graph, const std::string& title,
                          const std::vector<int>& categories) {
    // An empty selection means every entry, in list order.
    std::vector<int> shown = categories;
    if (shown.empty()) {
        shown.resize(static_cast<size_t>(project.Categories.Count()));
        std::iota(shown.begin(), shown.end(), 0);
    }
    // The rules name the cells: not every reader of HTML passes a row's style on to its cells.
    std::string page =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscaped(title) +
        "</title>\n<style>\n"
        "body { font-family: sans-serif; }\n"
        "table { border-collapse: collapse; margin-bottom: 1em; }\n"
        "th, td { border: 1px solid #c0c0c0; padding: 2px 6px; text-align: left; }\n"
        "td.figure { text-align: right; }\n"
        "tr.milestone td { font-weight: bold; }\n"
        "tr.done td { text-decoration: line-through; }\n"
        "tr.done td, tr.waiting td { color: #808080; }\n"
        "</style>\n</head>\n<body>\n<h1>" +
        HtmlEscaped(title) + "</h1>\n";
    // Grouped once for all tables rather than once per table.
    const std::vector<TTasks> byCategory = TasksByCategory(project);
    for (int category : shown) {
        // The list's own lookup throws for an entry it does not have, before the tasks are looked at.
        page += "<h2>" + HtmlEscaped(ToUtf8(project.Categories[category], project.Encoding())) +
                "</h2>\n<table>\n<tr><th>ID: Name</th><th>Priority/eff./all</th><th>Dependent tasks</th>"
                "<th>Date</th></tr>\n";
        ForEachTask(byCategory[static_cast<size_t>(category)], graph, [&](const TTask& task, const TTaskFigures& figures) {
            // Title, category and name go through HtmlEscaped, so markup in user text shows as
            // text.
            page += "<tr" + RowClass(figures) + "><td>" + HtmlEscaped(ToUtf8(task.Name, project.Encoding())) +
                    "</td><td class=\"figure\">" + PrioritiesText(figures) + "</td><td class=\"figure\">" +
                    std::to_string(figures.DependentsCount) + "</td><td>" + Clock::IsoDate(task.CreationDate) +
                    "</td></tr>\n";
        });
        page += "</table>\n";
    }
    // The page closes after the last table.
    return page + "</body>\n</html>\n";
}
