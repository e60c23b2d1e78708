// The display order: unfinished tasks first, a task after what it depends on, higher totals first.
#include "ClassProject.h"

#include "Clock.h"
#include "TaskGraph.h"

#include <utility>

namespace {

int Sign(int64_t difference) { return (difference > 0) - (difference < 0); }

// What the order asks of a task, side by side, so that a comparison reads one record per task.
struct TOrderKey {
    int64_t Total, Dependents, Dependencies;
    uint64_t NamePrefix;  // the name's first eight bytes, big-endian, zero-padded: orders like the name
    const std::string* Name;
    int Group, Component;
    bool Done, Negative;
    uint8_t Milestone;
};

TOrderKey KeyOf(const TTaskGraph& graph, int position) {
    const TTask& task = *graph.Index().Task(position);
    uint64_t prefix = 0;
    for (size_t k = 0; k < 8; ++k)
        prefix = (prefix << 8) | (k < task.Name.size() ? static_cast<unsigned char>(task.Name[k]) : 0u);
    return {graph.TotalPriority(position), graph.DependentsCount(position),
            static_cast<int64_t>(task.Dependencies.size()), prefix, &task.Name, graph.Group(position),
            graph.Component(position), graph.IsDone(position), graph.ComponentHasNegative(position), task.Milestone};
}

// Whether a may depend on b although b's total is lower: they are linked, more tasks depend on b, and
// negative priorities could take b's total down.
bool MayDependAgainstTotals(const TOrderKey& a, const TOrderKey& b) {
    return a.Negative && a.Component == b.Component && b.Dependents > a.Dependents;
}

// The display order of the tasks at graph positions p and q (which differ). Whether one depends on the
// other is asked only where the totals could disagree with it: a task depended on by another is depended
// on by more tasks, and has the larger total unless negative priorities take it down.
int CompareTasks(const TTaskGraph& graph, const std::vector<TOrderKey>& keys, int p, int q) {
    const TOrderKey& a = keys[static_cast<size_t>(p)];
    const TOrderKey& b = keys[static_cast<size_t>(q)];
    if (a.Done != b.Done) return a.Done ? 1 : -1;
    if (a.Done && a.Milestone != b.Milestone) return int(b.Milestone) - int(a.Milestone);
    if (a.Group == b.Group) return 1;  // on one cycle: each depends on the other
    if (const int byTotal = Sign(b.Total - a.Total)) {
        if (byTotal > 0) return MayDependAgainstTotals(b, a) && graph.DependsOn(q, p) ? -1 : 1;
        return MayDependAgainstTotals(a, b) && graph.DependsOn(p, q) ? 1 : -1;
    }
    // Equal totals: the one that depends on the other has fewer dependents, so the counts decide alike.
    if (const int byDependents = Sign(b.Dependents - a.Dependents)) return byDependents;
    if (const int byDependencies = Sign(b.Dependencies - a.Dependencies)) return byDependencies;
    if (a.NamePrefix != b.NamePrefix) return a.NamePrefix < b.NamePrefix ? -1 : 1;
    return Sign(a.Name->compare(*b.Name));
}

}  // namespace

void TProject::SortTasks() {
    if (Tasks.Count() < 2) return;
    SortTasks(TTaskGraph(Tasks, Clock::Now()));
}

void TProject::SortTasks(const TTaskGraph& graph) {
    if (Tasks.Count() < 2) return;
    std::vector<TOrderKey> keys;
    keys.reserve(static_cast<size_t>(Tasks.Count()));
    for (int position = 0; position < Tasks.Count(); ++position) keys.push_back(KeyOf(graph, position));
    // order[k] is the graph position of the task now standing at k; exchanging entries exchanges these.
    std::vector<int> order(static_cast<size_t>(Tasks.Count()));
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    auto compare = [&](int i, int j) {
        return i == j ? 0 : CompareTasks(graph, keys, order[size_t(i)], order[size_t(j)]);
    };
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
