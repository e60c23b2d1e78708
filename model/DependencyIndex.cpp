#include "DependencyIndex.h"

#include "ClassProject.h"

#include <algorithm>

TDependencyIndex::TDependencyIndex(const TTaskList& tasks) {
    const int count = tasks.Count();
    Tasks.reserve(static_cast<size_t>(count));
    SortedPositions.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Tasks.push_back(tasks.Object(i));
        SortedPositions.emplace_back(tasks.Object(i), i);
    }
    std::sort(SortedPositions.begin(), SortedPositions.end());

    ForwardStart.assign(static_cast<size_t>(count) + 1, 0);
    std::vector<int> dependentCounts(static_cast<size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i) {
        for (const TTask* dependency : Tasks[static_cast<size_t>(i)]->Dependencies) {
            const int target = PositionOf(dependency);
            if (target < 0) continue;
            Forward.push_back(target);
            ++dependentCounts[static_cast<size_t>(target) + 1];
        }
        ForwardStart[static_cast<size_t>(i) + 1] = static_cast<int>(Forward.size());
    }
    BackwardStart.assign(static_cast<size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i)
        BackwardStart[static_cast<size_t>(i) + 1] = BackwardStart[static_cast<size_t>(i)] + dependentCounts[static_cast<size_t>(i) + 1];
    Backward.resize(Forward.size());
    std::vector<int> fill(BackwardStart.begin(), BackwardStart.end() - 1);
    for (int i = 0; i < count; ++i)
        for (int target : Dependencies(i)) Backward[static_cast<size_t>(fill[static_cast<size_t>(target)]++)] = i;
}

int TDependencyIndex::PositionOf(const TTask* task) const {
    const auto it = std::lower_bound(SortedPositions.begin(), SortedPositions.end(), std::make_pair(task, -1));
    return it != SortedPositions.end() && it->first == task ? it->second : -1;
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
    reached[static_cast<size_t>(position)] = 0;
    return reached;
}
