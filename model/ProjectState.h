#pragma once

#include "ClassTask.h"

#include <cstdint>
#include <memory>
#include <vector>

class TProject;

// Everything a task holds, to be put back as it was.
struct TTaskFields {
    uint8_t Done;
    std::string Category;
    int32_t Id;
    std::string Name;
    std::vector<TTask*> Dependencies;
    int32_t Priority;
    double CreationDate;
    uint8_t IgnoreTimeProgress, Milestone;
    bool operator==(const TTaskFields&) const = default;
};

TTaskFields FieldsOf(const TTask& task);
void Restore(TTask& task, const TTaskFields& fields);

// A picture of the project that a change may touch: its tasks in order, each task's fields, the id counter.
struct TProjectState {
    explicit TProjectState(const TProject& project);
    std::vector<TTask*> Order;
    std::vector<TTaskFields> Fields;
    int32_t LastId;
};

// The difference between two pictures of one project, which takes it from either to the other. Tasks the
// change removed (or that an undone Add takes out again) are kept here while they are out of the project.
class TProjectChange {
public:
    TProjectChange(const TProjectState& before, const TProjectState& after);
    bool Empty() const;
    // Takes over a task the change removed from the project, to put it back on Undo.
    void Keep(std::unique_ptr<TTask> removed) { Parked.push_back(std::move(removed)); }
    // Puts the project back as it was before the change, or again as it was after it.
    void Undo(TProject& project) { Apply(project, false); }
    void Redo(TProject& project) { Apply(project, true); }

private:
    struct Touched {
        TTask* Task;
        TTaskFields Before, After;
    };
    void Apply(TProject& project, bool forward);

    std::vector<Touched> Changed;
    std::vector<std::pair<int, TTask*>> Removed, Added;  // with their positions before / after the change
    std::vector<std::unique_ptr<TTask>> Parked;
    int32_t LastIdBefore, LastIdAfter;
};
