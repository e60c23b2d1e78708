#pragma once

#include <optional>
#include <string>
#include <vector>

class TProject;
class TTaskGraph;

// The project for other programs and for paper. Tasks go in the project's order, which is the display
// order once the project has been sorted; texts are UTF-8 whatever the encoding of the project's file.
// Each task gives every field of its file line and the figures the list shows: "ID", "Name",
// "Category", "Priority", "Effective priority", "Total priority", "Dependent tasks", "Date" (YYYY-MM-DD),
// "Done" (1 or 0, as saved), "Waiting", "Milestone", "Ignore time progress", "Depends on" (ids, as saved).

// Comma-separated values as RFC 4180 has them: a heading line, CR LF after every line, a field quoted
// when it holds a comma, a quote or a line break.
std::string ProjectAsCsv(const TProject& project, const TTaskGraph& graph);

// Tab-separated lines for scripts, a heading line first; a tab or line break inside a name or category
// reads as a space. Only the tasks listed under the category list's entry `category`, when one is given.
std::string ProjectAsTabSeparated(const TProject& project, const TTaskGraph& graph, std::optional<int> category = {});

// A web page with one table per category (the category list's entries given, every one when none is), in
// the list's columns, each row styled as the list styles it: milestones bold, done tasks struck out,
// done and waiting tasks grey.
std::string ProjectAsHtml(const TProject& project, const TTaskGraph& graph, const std::string& title,
                          const std::vector<int>& categories = {});
