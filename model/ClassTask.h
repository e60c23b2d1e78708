#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One unit of work. Every rule is computed from the current fields, the options and the clock.
class TTask {
public:
    TTask();
    // A task with the defaults and the given creation date; reads no clock.
    explicit TTask(double creationDate) : CreationDate(creationDate) {}

    uint8_t Done = 0;
    std::string Category = "Main";
    int32_t Id = -1;
    std::string Name;
    std::vector<TTask*> Dependencies;  // not owned; the project owns every task
    int32_t Priority = 0;
    double CreationDate;
    uint8_t IgnoreTimeProgress = 0;
    uint8_t Milestone = 0;
    // Where the most recent dependency index of the task's list found it. Only a guess: the index
    // checks it before it trusts it.
    mutable int PositionHint = -1;

    // Done mark (or milestone) set, and every dependency done. A task on a dependency cycle,
    // or depending on one, never counts as done.
    bool IsDone() const;
    bool AllDependenciesDone() const;
    // Direct or indirect dependency; target must not be this task.
    bool DependsOn(const TTask& target) const;
    // Priority plus one per whole week since creation, saturated at the 32-bit limits.
    int32_t EffectivePriority() const;
    int32_t EffectivePriorityAt(double now) const;
    bool GrowsWithTime() const;
    // The done mark, or the milestone flag that stands in for it.
    bool IsMarkedDone() const { return Milestone != 0 || Done != 0; }
    void SetCategory(const std::string& category);

    // Project-file line. Dependency ids are handed back bare; the project resolves them.
    static std::unique_ptr<TTask> CreateFromLine(std::string_view line, std::vector<int32_t>& dependencyIds);
    void FromLine(std::string_view line, std::vector<int32_t>& dependencyIds);
    static void ParseDependencyIds(std::string_view text, std::vector<int32_t>& dependencyIds);
    std::string ToLine() const;
    // Appends the line, with the done state given, and CR LF.
    void AppendLine(std::string& text, bool isDone) const;
    // Appends the ids of the dependencies as the file holds them: "3,7".
    void AppendDependencyIds(std::string& text) const;
};

// Whether a name or category reads back the same from one field of a project file: no "|", no line
// break and no NUL (which ends a file's text).
bool FitsInOneField(const std::string& text);
// Whether the text holds a control character (a line break, a tab, a NUL ...): such text is not taken
// as a name or category where the user enters one.
bool HoldsControlCharacter(const std::string& text);

// Whole weeks between two date-times, never negative.
int64_t WholeWeeksBetween(double a, double b);

// Whether every task in `roots`, and every task they reach through their dependencies, counts as done.
bool AllCountAsDone(const std::vector<TTask*>& roots);
