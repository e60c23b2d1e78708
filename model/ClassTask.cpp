/*
 * Works out a task's done state, whether it depends on another task, and its priority grown by
 * weeks since creation, from the task's fields, AppOptions and the clock. The done check walks
 * dependencies depth-first on an explicit stack and memoizes each task it finishes, so a shared
 * dependency is walked once. A task met again while still on the walk's path closes a cycle, and
 * that makes the whole answer false.
 */
#include "ClassTask.h"

#include "Clock.h"
#include "Errors.h"
#include "ClassOptions.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

TTask::TTask() : CreationDate(Clock::Now()) {}

bool AllCountAsDone(const std::vector<TTask*>& roots) {
    // false while a task is on the walk's path (meeting it again closes a cycle), true once all below it is done
    std::unordered_map<const TTask*, bool> finished;
    std::vector<std::pair<const TTask*, size_t>> path;
    auto enter = [&](const TTask* task) {
        const auto [it, isNew] = finished.try_emplace(task, false);
        if (!isNew) return it->second;
        // A task that is not marked done ends the whole answer at once, so the false it left in
        // `finished` is never read again.
        if (!task->IsMarkedDone()) return false;
        path.emplace_back(task, 0);
        return true;
    };
    for (const TTask* root : roots) {
        if (!enter(root)) return false;
        while (!path.empty()) {
            auto& [task, next] = path.back();
            if (next < task->Dependencies.size()) {
                // The cursor moves on before `enter` can push, because pushing may reallocate
                // `path` and leave the `task` and `next` references dangling. Example: A and B
                // both marked done, each depending on the other: A is entered, then B, then A is
                // met again with its stored false, so the answer is false.
                const TTask* dependency = task->Dependencies[next++];
                if (!enter(dependency)) return false;
            } else {
                // Later meetings with this task return true without walking below it again.
                finished[task] = true;
                path.pop_back();
            }
        }
    }
    return true;
}

// AllCountAsDone takes non-const pointers; the walk only reads through them.
bool TTask::IsDone() const { return AllCountAsDone({const_cast<TTask*>(this)}); }

bool TTask::AllDependenciesDone() const { return AllCountAsDone(Dependencies); }

bool TTask::DependsOn(const TTask& target) const {
    if (&target == this) throw std::logic_error(target.Name);
    // Seeding `seen` with this task keeps a cycle back to it from queueing it again.
    std::unordered_set<const TTask*> seen{this};
    std::vector<const TTask*> pending{this};
    while (!pending.empty()) {
        const TTask* task = pending.back();
        pending.pop_back();
        for (const TTask* dependency : task->Dependencies) {
            if (dependency == &target) return true;
            if (seen.insert(dependency).second) pending.push_back(dependency);
        }
    }
    return false;
}

int64_t WholeWeeksBetween(double a, double b) {
    const double span = a < b ? b - a : a - b;
    const double weeks = std::trunc(span / 7.0);
    // Half of the int64 maximum leaves room to add a 32-bit priority without overflow.
    constexpr double kMax = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    return weeks >= kMax ? static_cast<int64_t>(kMax) : static_cast<int64_t>(weeks);
}

bool TTask::GrowsWithTime() const { return AppOptions.UseTimeProgress && !IgnoreTimeProgress && !Milestone; }

// The clock is read only when time progress applies.
int32_t TTask::EffectivePriority() const { return GrowsWithTime() ? EffectivePriorityAt(Clock::Now()) : Priority; }

int32_t TTask::EffectivePriorityAt(double now) const {
    if (!GrowsWithTime()) return Priority;
    // Weeks are never negative, so the sum cannot fall below the int32 minimum and only the upper
    // limit needs capping. Example: priority 5 on a task created 15 days before `now` gives 5 + 2
    // = 7.
    const int64_t sum = static_cast<int64_t>(Priority) + WholeWeeksBetween(now, CreationDate);
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(sum > kMax ? kMax : sum);
}

// An empty category falls back to "Main".
void TTask::SetCategory(const std::string& category) { Category = category.empty() ? "Main" : category; }
