#pragma once

#include <cstdint>
#include <string>

class TTaskGraph;

// What the list shows of a task besides its name: its state, which sets the row's style, and its figures.
struct TTaskFigures {
    bool Done = false;
    bool Waiting = false;  // not done, and some dependency is not done either
    bool Milestone = false;
    int32_t Priority = 0, EffectivePriority = 0;
    int64_t TotalPriority = 0, DependentsCount = 0;
    // Drawn in the inactive colour: done, or waiting for another task.
    bool Greyed() const { return Done || Waiting; }
};

TTaskFigures FiguresOf(const TTaskGraph& graph, int position);

// Base, effective and total priority as the list's second column shows them: "5/7/12".
std::string PrioritiesText(const TTaskFigures& figures);
