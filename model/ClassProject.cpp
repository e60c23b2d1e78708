/*
 * Operations on a project's task list and their dependency pointers. Removing or completing a task
 * strips pointers to it from the other tasks. Reachability queries build a fresh TDependencyIndex
 * from Tasks on each call. Ids come from the LastId counter, with a scan for a free id once that
 * counter reaches its maximum.
 */
#include "ClassProject.h"

#include "Clock.h"
#include "DependencyIndex.h"
#include "TaskGraph.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

void TProject::RemoveTask(TTask* task) { TakeTask(task); }

// Ownership passes out through Tasks.Delete. Every occurrence of the task is then erased from each
// remaining task's Dependencies, so no other task still points at it.
std::unique_ptr<TTask> TProject::TakeTask(TTask* task) {
    auto taken = Tasks.Delete(Tasks.IndexOfObject(task));
    for (int i = 0; i < Tasks.Count(); ++i) std::erase(Tasks.Object(i)->Dependencies, task);
    return taken;
}

// The name is copied first, so the key does not depend on argument evaluation order.
void TProject::PutTask(int position, std::unique_ptr<TTask> task) {
    std::string name = task->Name;
    Tasks.Insert(position, std::move(name), std::move(task));
}

// Only the first occurrence in each other task is erased, unlike TakeTask, and the task keeps its
// own dependencies.
void TProject::MarkDone(TTask* task) {
    task->Done = 1;
    for (int i = 0; i < Tasks.Count(); ++i) {
        TTask* other = Tasks.Object(i);
        if (other == task) continue;
        auto& dependencies = other->Dependencies;
        const auto it = std::find(dependencies.begin(), dependencies.end(), task);
        if (it != dependencies.end()) dependencies.erase(it);
    }
    Modified = true;
}

TTask* TProject::FindTaskById(int32_t id) const {
    for (int i = 0; i < Tasks.Count(); ++i)
        if (Tasks.Object(i)->Id == id) return Tasks.Object(i);
    return nullptr;
}

// Builds a new index on each call. Results are appended without clearing `dependents`, in index
// order, and nothing is added for a task the index does not hold.
void TProject::CollectDependents(const TTask& task, std::vector<TTask*>& dependents) const {
    const TDependencyIndex index(Tasks);
    const int position = index.PositionOf(&task);
    if (position < 0) return;
    const auto reached = index.DependentsOf(position);
    for (int i = 0; i < index.Count(); ++i)
        if (reached[static_cast<size_t>(i)]) dependents.push_back(index.Task(i));
}

// `now` is read once, so every term is taken at the same moment; the sum is 64-bit.
int64_t TProject::TotalPriority(const TTask& task, const std::vector<TTask*>& dependents) const {
    const double now = Clock::Now();
    int64_t total = task.EffectivePriorityAt(now);
    for (const TTask* dependent : dependents) total += dependent->EffectivePriorityAt(now);
    return total;
}

// Counts tasks that list this one at least once; only direct links count.
int TProject::CountDirectDependents(const TTask& task) const {
    int count = 0;
    for (int i = 0; i < Tasks.Count(); ++i) {
        const TTask* other = Tasks.Object(i);
        if (other != &task && std::find(other->Dependencies.begin(), other->Dependencies.end(), &task) !=
                                  other->Dependencies.end())
            ++count;
    }
    return count;
}

// A depth-first search from `tasks` along dependency links, returning true once any target is
// reached, including a start task that is itself a target. `except` is never started from or
// entered, so paths through it do not count.
bool TProject::DependsOnAny(const std::vector<TTask*>& tasks, const std::vector<TTask*>& targets,
                            const TTask* except) const {
    const TDependencyIndex index(Tasks);
    std::vector<char> isTarget(static_cast<size_t>(index.Count()), 0), seen(static_cast<size_t>(index.Count()), 0);
    for (const TTask* target : targets)
        if (const int position = index.PositionOf(target); position >= 0) isTarget[static_cast<size_t>(position)] = 1;
    const int skipped = index.PositionOf(except);
    std::vector<int> pending;
    for (const TTask* task : tasks)
        if (const int position = index.PositionOf(task); position >= 0 && position != skipped) pending.push_back(position);
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        if (isTarget[static_cast<size_t>(current)]) return true;
        // A position is marked on its first pop, and any later pop of it is skipped.
        if (seen[static_cast<size_t>(current)]++) continue;
        for (int next : index.Dependencies(current))
            if (next != skipped && !seen[static_cast<size_t>(next)]) pending.push_back(next);
    }
    return false;
}

// The smallest id from `from` upward not in `used`, e.g. used {0,1,3} from 0 gives 2.
int32_t LowestFreeId(const std::unordered_set<int32_t>& used, int32_t from) {
    while (used.count(from)) ++from;
    return from;
}

// Counts up to the int32 maximum; after that, LastId stays put and every call scans all tasks from
// 0.
int32_t TProject::NextId() {
    if (LastId < std::numeric_limits<int32_t>::max()) return ++LastId;
    // The counter is exhausted (a file used the highest id): hand out the lowest id nobody holds.
    std::unordered_set<int32_t> used;
    for (int i = 0; i < Tasks.Count(); ++i) used.insert(Tasks.Object(i)->Id);
    return LowestFreeId(used, 0);
}

// The list switches to unsorted for good, since Insert refuses a sorted list. A match in any
// letter case is reinserted at the front spelled "Main".
void TProject::PutMainCategoryFirst() {
    Categories.SwitchToUnsorted();
    const int index = Categories.IndexOf("Main");
    if (index < 0) return;
    Categories.Delete(index);
    Categories.Insert(0, "Main");
}

// One flag per list position, read from a TTaskGraph built for the current time with the
// DoneStates scope.
std::vector<char> TProject::DoneStates() const {
    const TTaskGraph graph(Tasks, Clock::Now(), TTaskGraph::Scope::DoneStates);
    std::vector<char> done(static_cast<size_t>(Tasks.Count()));
    for (int i = 0; i < Tasks.Count(); ++i) done[static_cast<size_t>(i)] = graph.IsDone(i);
    return done;
}
