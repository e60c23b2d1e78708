// The display order: unfinished tasks first, a task after what it depends on, higher totals first.
#include "ClassProject.h"

#include "Clock.h"
#include "TaskGraph.h"

#include <utility>

namespace {

int Sign(int64_t difference) { return (difference > 0) - (difference < 0); }

}  // namespace

// p and q are positions in the graph's task list, and differ. Whether one depends on the other is asked
// only where the totals and dependents counts could disagree with it: a task depended on by another is
// depended on by more tasks, and has the larger total unless negative priorities take it down.
int CompareTasks(const TTaskGraph& graph, int p, int q) {
    const TTask& taskP = *graph.Index().Task(p);
    const TTask& taskQ = *graph.Index().Task(q);
    const bool doneP = graph.IsDone(p), doneQ = graph.IsDone(q);
    if (doneP != doneQ) return doneP ? 1 : -1;
    if (doneP && taskP.Milestone != taskQ.Milestone) return int(taskQ.Milestone) - int(taskP.Milestone);
    if (graph.OnOneCycle(p, q)) return 1;
    if (const int byTotal = Sign(graph.TotalPriority(q) - graph.TotalPriority(p))) {
        if (byTotal > 0) return graph.MayDependOnAgainstTotals(q, p) && graph.DependsOn(q, p) ? -1 : 1;
        return graph.MayDependOnAgainstTotals(p, q) && graph.DependsOn(p, q) ? 1 : -1;
    }
    // Equal totals: the one that depends on the other has fewer dependents, so the counts decide alike.
    if (const int byDependents = Sign(graph.DependentsCount(q) - graph.DependentsCount(p))) return byDependents;
    const auto dependenciesP = static_cast<int64_t>(taskP.Dependencies.size());
    const auto dependenciesQ = static_cast<int64_t>(taskQ.Dependencies.size());
    if (const int byDependencies = Sign(dependenciesQ - dependenciesP)) return byDependencies;
    return Sign(taskP.Name.compare(taskQ.Name));
}

void TProject::SortTasks() {
    if (Tasks.Count() < 2) return;
    SortTasks(TTaskGraph(Tasks, Clock::Now()));
}

void TProject::SortTasks(const TTaskGraph& graph) {
    if (Tasks.Count() < 2) return;
    // order[k] is the graph position of the task now standing at k; exchanging entries exchanges these.
    std::vector<int> order(static_cast<size_t>(Tasks.Count()));
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    auto compare = [&](int i, int j) { return i == j ? 0 : CompareTasks(graph, order[size_t(i)], order[size_t(j)]); };

    // Quicksort over positions; the pivot is followed by position as entries move. The ranges still to
    // sort wait on a stack rather than in recursion, so no project is deep enough to exhaust the call stack;
    // the left range goes first, as recursion would take it.
    std::vector<std::pair<int, int>> ranges{{0, Tasks.Count() - 1}};
    while (!ranges.empty()) {
        auto [left, right] = ranges.back();
        ranges.pop_back();
        int i = left, j = right, pivot = (left + right) / 2;
        do {
            while (compare(i, pivot) < 0) ++i;
            while (compare(j, pivot) > 0) --j;
            if (i <= j) {
                std::swap(order[size_t(i)], order[size_t(j)]);
                if (pivot == i) pivot = j;
                else if (pivot == j) pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (i < right) ranges.emplace_back(i, right);
        if (left < j) ranges.emplace_back(left, j);
    }
    Tasks.Rearrange(order);
}
