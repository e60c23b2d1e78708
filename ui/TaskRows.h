#pragma once

#include "TaskListModel.h"
#include "TextEncoding.h"

#include <string>

class TProject;
class TTaskGraph;

// The texts and style of the row for the task at `position` of the graph's list.
TTaskRow MakeTaskRow(const TTaskGraph& graph, int position);

// A name as lists and titles show it: a name of megabytes would make every paint and every hover take
// seconds, so past kDisplayedNameBytes it is cut and ends in "...". Editing still gets the whole name.
inline constexpr size_t kDisplayedNameBytes = 1000;
QString DisplayedName(const std::string& name, TTextEncoding encoding);

// The date part of a day serial in the user's short date format.
QString ShortDate(double daySerial);

// The row tooltip: the name, then the tasks it depends on, then the tasks that depend on it.
std::string TaskTooltip(const TProject& project, const TTask& task);

// How many names a tooltip lists at most per list: thousands would fill more than the screen.
inline constexpr size_t kTooltipNames = 20;
// Appends the names, one per line, each indented by four spaces; past kTooltipNames a line says how
// many more there are.
void FormatTaskNames(const std::vector<TTask*>& tasks, std::string& text);

// What the status line shows after the category: ": <done in it>% (<done overall>% all)", percentages
// rounded half to even.
std::string StatusFigures(int inCategory, int doneInCategory, int all, int doneAll);
