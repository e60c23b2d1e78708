/*
 * Records a project's task order, each task's fields and its id counter as a snapshot, and turns
 * two snapshots into a change that can move the project either way. The change matches tasks by
 * pointer. Tasks only in the first snapshot become Removed and tasks only in the second become
 * Added, each with its position; tasks in both whose fields differ become Changed. Apply first
 * takes the leaving tasks out into Parked, then puts arriving tasks back from Parked, then
 * restores fields and the id counter.
 */
#include "ProjectState.h"

#include "ClassProject.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

TTaskFields FieldsOf(const TTask& task) {
    return {task.Done,     task.Category, task.Id,           task.Name, task.Dependencies, task.Priority,
            task.CreationDate, task.IgnoreTimeProgress, task.Milestone};
}

void Restore(TTask& task, const TTaskFields& fields) {
    task.Done = fields.Done;
    task.Category = fields.Category;
    task.Id = fields.Id;
    task.Name = fields.Name;
    task.Dependencies = fields.Dependencies;
    task.Priority = fields.Priority;
    task.CreationDate = fields.CreationDate;
    task.IgnoreTimeProgress = fields.IgnoreTimeProgress;
    task.Milestone = fields.Milestone;
}

TProjectState::TProjectState(const TProject& project) : LastId(project.LastId) {
    Order.reserve(static_cast<size_t>(project.Tasks.Count()));
    Fields.reserve(static_cast<size_t>(project.Tasks.Count()));
    for (int i = 0; i < project.Tasks.Count(); ++i) {
        Order.push_back(project.Tasks.Object(i));
        Fields.push_back(FieldsOf(*project.Tasks.Object(i)));
    }
}

TProjectChange::TProjectChange(const TProjectState& before, const TProjectState& after)
    : LastIdBefore(before.LastId), LastIdAfter(after.LastId) {
    // Maps each task of the after snapshot to its position, so each task of the before snapshot is
    // looked up once instead of searched for.
    std::unordered_map<const TTask*, size_t> afterAt;
    for (size_t i = 0; i < after.Order.size(); ++i) afterAt.emplace(after.Order[i], i);
    std::unordered_set<const TTask*> wasThere(before.Order.begin(), before.Order.end());
    for (size_t i = 0; i < before.Order.size(); ++i) {
        const auto found = afterAt.find(before.Order[i]);
        // With before A,B,C and after A,C,D, B is Removed at 1, D is Added at 2, and A and C are
        // compared field by field.
        if (found == afterAt.end()) Removed.emplace_back(static_cast<int>(i), before.Order[i]);
        else if (!(before.Fields[i] == after.Fields[found->second]))
            Changed.push_back({before.Order[i], before.Fields[i], after.Fields[found->second]});
    }
    for (size_t i = 0; i < after.Order.size(); ++i)
        if (!wasThere.count(after.Order[i])) Added.emplace_back(static_cast<int>(i), after.Order[i]);
}

bool TProjectChange::Empty() const { return Changed.empty() && Removed.empty() && Added.empty(); }

void TProjectChange::Apply(TProject& project, bool forward) {
    const auto& leaving = forward ? Removed : Added;
    const auto& coming = forward ? Added : Removed;
    // All leaving tasks go out before any arrive, so the positions of the coming tasks apply to a
    // project that no longer holds them.
    for (const auto& [position, task] : leaving) Parked.push_back(project.TakeTask(task));
    for (const auto& [position, task] : coming) {
        const auto parked = std::find_if(Parked.begin(), Parked.end(), [&](const auto& p) { return p.get() == task; });
        // A task missing from Parked is skipped rather than inserted a second time.
        if (parked == Parked.end()) continue;  // still in the project: the change was made there
        // The position is capped at the task count, so a project with fewer tasks than when the
        // change was recorded takes the task at its end.
        project.PutTask(std::min(position, project.Tasks.Count()), std::move(*parked));
        Parked.erase(parked);
    }
    for (const Touched& touched : Changed) Restore(*touched.Task, forward ? touched.After : touched.Before);
    project.LastId = forward ? LastIdAfter : LastIdBefore;
}
