/*
 * Builds a task list's dependency relation as two flat edge arrays with start offsets: Forward
 * holds each position's dependencies, Backward each position's dependents. The constructor first
 * records the tasks and writes each one's position into its PositionHint, then fills Forward,
 * counts dependents per target and prefix-sums those counts into BackwardStart. A second pass then
 * scatters the dependents into Backward. DependentsOf runs a walk over Backward.
 */
#include "DependencyIndex.h"

#include "ClassProject.h"

#include <algorithm>

TDependencyIndex::TDependencyIndex(const TTaskList& tasks) {
    const int count = tasks.Count();
    Tasks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Tasks.push_back(tasks.Object(i));
        // The hints must be set before the edge loop, whose PositionOf calls rely on them.
        Tasks.back()->PositionHint = i;
    }

    ForwardStart.assign(static_cast<size_t>(count) + 1, 0);
    std::vector<int> dependentCounts(static_cast<size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i) {
        for (const TTask* dependency : Tasks[static_cast<size_t>(i)]->Dependencies) {
            const int target = PositionOf(dependency);
            // A dependency that is not in the list gets no edge.
            if (target < 0) continue;
            Forward.push_back(target);
            // Counts sit one slot to the right, so a prefix sum turns them into slice starts.
            ++dependentCounts[static_cast<size_t>(target) + 1];
        }
        ForwardStart[static_cast<size_t>(i) + 1] = static_cast<int>(Forward.size());
    }
    BackwardStart.assign(static_cast<size_t>(count) + 1, 0);
    // Example: dependent counts 2, 0, 1 for positions 0, 1, 2 give BackwardStart 0, 2, 2, 3.
    for (int i = 0; i < count; ++i)
        BackwardStart[static_cast<size_t>(i) + 1] = BackwardStart[static_cast<size_t>(i)] + dependentCounts[static_cast<size_t>(i) + 1];
    Backward.resize(Forward.size());
    // Each target's cursor starts at its slice start. Because `i` rises, each Dependents slice
    // lists dependents in ascending position.
    std::vector<int> fill(BackwardStart.begin(), BackwardStart.end() - 1);
    for (int i = 0; i < count; ++i)
        for (int target : Dependencies(i)) Backward[static_cast<size_t>(fill[static_cast<size_t>(target)]++)] = i;
}

int TDependencyIndex::PositionOf(const TTask* task) const {
    if (!task) return -1;
    const int hint = task->PositionHint;
    if (hint >= 0 && hint < Count() && Tasks[static_cast<size_t>(hint)] == task) return hint;
    // Another index over the same tasks in another order has moved the hint since.
    const auto it = std::find(Tasks.begin(), Tasks.end(), task);
    return it == Tasks.end() ? -1 : static_cast<int>(it - Tasks.begin());
}

std::vector<char> TDependencyIndex::DependentsOf(int position) const {
    std::vector<char> reached(Tasks.size(), 0);
    std::vector<int> pending{position};
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        for (int dependent : Dependents(current))
            if (!reached[static_cast<size_t>(dependent)]) {
                reached[static_cast<size_t>(dependent)] = 1;
                pending.push_back(dependent);
            }
    }
    // Cleared last, since a cycle through `position` marks it reached during the walk.
    reached[static_cast<size_t>(position)] = 0;
    return reached;
}
