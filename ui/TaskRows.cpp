/*
 * Turns tasks and counts into the texts the task list and status line show. MakeTaskRow reads a
 * task's figures from the graph at a list position and maps them to the row's texts and its bold,
 * struck-out and greyed flags. Tooltips list a task's dependencies and dependents through
 * FormatTaskNames, and StatusFigures turns done counts into percentages.
 */
#include "TaskRows.h"

#include "ClassProject.h"
#include "MessageText.h"
#include "QtText.h"
#include "TaskFigures.h"
#include "TaskGraph.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cfenv>
#include <cmath>

TTaskRow MakeTaskRow(const TTaskGraph& graph, int position) {
    const TTaskFigures figures = FiguresOf(graph, position);
    TTaskRow row;
    row.Task = graph.Index().Task(position);
    row.Priorities = QString::fromStdString(PrioritiesText(figures));
    row.DependentTasks = QString::number(figures.DependentsCount);
    row.Date = ShortDate(row.Task->CreationDate);
    row.Bold = figures.Milestone;
    row.StruckOut = figures.Done;
    row.Greyed = figures.Greyed();
    return row;
}

QString ShortDate(double daySerial) {
    // Day 0 is 1899-12-30 and the fraction is the time of day, which floor drops, so 45000.75
    // shows day 45000. Non-finite serials and those beyond a billion days give an empty string.
    if (!std::isfinite(daySerial) || std::fabs(daySerial) > 1e9) return {};
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(daySerial)));
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

void FormatTaskNames(const std::vector<TTask*>& tasks, std::string& text) {
    const size_t shown = std::min(tasks.size(), kTooltipNames);
    for (size_t i = 0; i < shown; ++i) {
        // The newline goes only between names, so a heading that ends in its own newline is needed
        // before the first name.
        if (i > 0) text += '\n';
        text += "    " + ShortenedForMessage(tasks[i]->Name);
    }
    // With 25 tasks, 20 names are listed, then "... and 5 more".
    if (shown < tasks.size()) text += "\n    ... and " + std::to_string(tasks.size() - shown) + " more";
}

std::string TaskTooltip(const TProject& project, const TTask& task) {
    std::string text = ShortenedForMessage(task.Name);
    if (!task.Dependencies.empty()) {
        text += "\nDepends on:\n";
        FormatTaskNames(task.Dependencies, text);
    }
    std::vector<TTask*> dependents;
    project.CollectDependents(task, dependents);
    if (!dependents.empty()) {
        text += "\nDependency for:\n";
        FormatTaskNames(dependents, text);
    }
    return text;
}

namespace {
// A whole of zero gives 0. The rounding mode is switched to nearest, so that nearbyint rounds ties
// to even, and is then restored so other floating-point code keeps its mode. For example, 1 of 8
// is 12.5, which becomes 12, and 3 of 8 is 37.5, which becomes 38.
int PercentHalfToEven(int part, int whole) {
    if (whole == 0) return 0;
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(static_cast<double>(part) / whole * 100.0);
    std::fesetround(previous);
    return static_cast<int>(rounded);
}
}  // namespace

std::string StatusFigures(int inCategory, int doneInCategory, int all, int doneAll) {
    return ": " + std::to_string(PercentHalfToEven(doneInCategory, inCategory)) + "% (" +
           std::to_string(PercentHalfToEven(doneAll, all)) + "% all)";
}

QString DisplayedName(const std::string& name, TTextEncoding encoding) {
    return ToQt(ShortenedForMessage(name, kDisplayedNameBytes), encoding);
}
