#pragma once

#include "CategoryList.h"
#include "ClassTask.h"
#include "StringListContainer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class TProject;
class TTaskGraph;

// The lowest id from `from` upwards that no task holds.
int32_t LowestFreeId(const std::unordered_set<int32_t>& used, int32_t from);

// The project's tasks; each entry's text is the task's name when it was appended.
class TTaskList : public TStringListContainer<TTask> {
public:
    explicit TTaskList(TProject* project) : Project(project) {}
    TProject* const Project;
};

// One open project: owns its tasks and answers the questions that span all of them.
class TProject {
public:
    TProject() : Tasks(this) {}

    int32_t LastId = -1;
    std::string FileName;
    bool Modified = false;
    TCategoryList Categories;
    TTaskList Tasks;

    // How the bytes of names and categories read as text: UTF-8, or Windows-1252 for a file that is not UTF-8.
    TTextEncoding Encoding() const { return Categories.Encoding(); }

    void RemoveTask(TTask* task);
    // As RemoveTask, but the task is handed to the caller instead of released.
    std::unique_ptr<TTask> TakeTask(TTask* task);
    // Puts a task back at a position of Tasks; its relations are the caller's to restore.
    void PutTask(int position, std::unique_ptr<TTask> task);
    void MarkDone(TTask* task);
    TTask* FindTaskById(int32_t id) const;
    // Every other task that depends on `task` directly or indirectly, each once, in Tasks order.
    void CollectDependents(const TTask& task, std::vector<TTask*>& dependents) const;
    // The task's effective priority plus those of its dependents (as CollectDependents gave them).
    int64_t TotalPriority(const TTask& task, const std::vector<TTask*>& dependents) const;
    int CountDirectDependents(const TTask& task) const;
    // Whether any of `tasks` is or depends on any of `targets`, through paths that avoid `except`.
    bool DependsOnAny(const std::vector<TTask*>& tasks, const std::vector<TTask*>& targets, const TTask* except) const;
    int32_t NextId();
    void PutMainCategoryFirst();

    // Appends the task of one line; its dependency ids are appended to `dependencyIds`, still bare.
    TTask* AddTaskFromLine(std::string_view line, std::vector<int32_t>& dependencyIds);
    // Replaces the bare ids read for each task with the tasks they name: task k (by Tasks position)
    // named dependencyIds[starts[k]] up to starts[k + 1]. An id that names no task is dropped, and so is
    // one the task already named.
    void ResolveAllDependencies(const std::vector<int32_t>& dependencyIds, const std::vector<size_t>& starts);
    // Reads a project file into this fresh project.
    void LoadFromFile(const std::string& path);
    // The same, with the file's bytes already read.
    void LoadFromText(const std::string& path, std::string_view text);
    // The file's content: one line per task in Tasks order, each followed by CR LF. Refuses names and
    // categories that would not read back the same.
    std::string ToFileText() const;
    // Writes the file so that a failure leaves the file on disk as it was.
    void SaveToFile(const std::string& path) const;

    void RenumberRepeatedIds();

    // Rearranges Tasks into display order.
    void SortTasks();
    // The same with the figures of a graph built over Tasks as they stand; the graph keeps describing
    // the tasks by their positions before the sort.
    void SortTasks(const TTaskGraph& graph);

    // Done state of every task, by Tasks position, in one walk.
    std::vector<char> DoneStates() const;
};
