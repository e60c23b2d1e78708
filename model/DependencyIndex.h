#pragma once

#include "ClassTask.h"

#include <span>
#include <vector>

class TTaskList;

// The dependency relation of a task list as positions, in both directions, for walks that visit
// each task once. Built for one question or one computation and dropped afterwards. Building it tells
// every task its position, so that finding a task's position takes no search.
class TDependencyIndex {
public:
    explicit TDependencyIndex(const TTaskList& tasks);

    int Count() const { return static_cast<int>(Tasks.size()); }
    TTask* Task(int position) const { return Tasks[static_cast<size_t>(position)]; }
    int PositionOf(const TTask* task) const;  // -1 for a task not in the list

    std::span<const int> Dependencies(int position) const { return Slice(Forward, ForwardStart, position); }
    std::span<const int> Dependents(int position) const { return Slice(Backward, BackwardStart, position); }

    // Marks every task that depends on the one at `position`, directly or indirectly (itself excluded).
    std::vector<char> DependentsOf(int position) const;

private:
    static std::span<const int> Slice(const std::vector<int>& edges, const std::vector<int>& start, int position) {
        const auto first = static_cast<size_t>(start[static_cast<size_t>(position)]);
        const auto last = static_cast<size_t>(start[static_cast<size_t>(position) + 1]);
        return {edges.data() + first, last - first};
    }

    std::vector<TTask*> Tasks;
    std::vector<int> Forward, ForwardStart, Backward, BackwardStart;
};
