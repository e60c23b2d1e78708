/*
 * Tests a task's defaults, the done rule that follows dependencies, DependsOn, and how
 * EffectivePriority grows as a task ages. Tasks are built with the ModelTest fixture's AddTask.
 * The fixture's kToday, kNoon, Clock and AppOptions set the dates and options. The growth cases
 * fix the clock through Clock::SetFixedNow before each check.
 */
#include "TestProject.h"

#include <limits>

class TaskTest : public ModelTest {};

// A new task's creation date equals the fixture's kNoon.
TEST_F(TaskTest, NewTaskHasTheDefaults) {
    const TTask task;
    EXPECT_EQ(task.Id, -1);
    EXPECT_EQ(task.Category, "Main");
    EXPECT_EQ(task.Priority, 0);
    EXPECT_TRUE(task.Name.empty());
    EXPECT_TRUE(task.Dependencies.empty());
    EXPECT_EQ(task.Done + task.Milestone + task.IgnoreTimeProgress, 0);
    EXPECT_DOUBLE_EQ(task.CreationDate, kNoon);
}

// IsDone needs the task's own flag or its Milestone flag, and needs every dependency to be done as
// well, followed all the way down the chain. A milestone with no dependencies is therefore done at
// once. IsMarkedDone looks only at the task's own flag.
TEST_F(TaskTest, DoneRuleReachesThroughTheWholeChain) {
    TProject project;
    TTask* a = AddTask(project, "a");
    EXPECT_FALSE(a->IsDone());
    a->Done = 1;
    EXPECT_TRUE(a->IsDone());

    TTask* milestone = AddTask(project, "m");
    milestone->Milestone = 1;
    EXPECT_TRUE(milestone->IsDone()) << "a milestone without dependencies is done at once";
    TTask* open = AddTask(project, "open");
    milestone->Dependencies = {open};
    milestone->Done = 1;
    EXPECT_FALSE(milestone->IsDone());

    // c marked done, depends on b marked done, which depends on an unfinished task
    TTask* b = AddTask(project, "b", 0, {open});
    TTask* c = AddTask(project, "c", 0, {b});
    b->Done = c->Done = 1;
    EXPECT_FALSE(c->IsDone());
    EXPECT_TRUE(c->IsMarkedDone());
    EXPECT_FALSE(c->AllDependenciesDone());
    open->Done = 1;
    EXPECT_TRUE(c->IsDone());
    EXPECT_TRUE(c->AllDependenciesDone());
}

// Any nonzero value in Done or Milestone counts as set, not just 1.
TEST_F(TaskTest, FlagsCountWhenNotZero) {
    TTask task;
    task.Done = 2;
    EXPECT_TRUE(task.IsDone());
    task.Done = 0;
    task.Milestone = 200;
    EXPECT_TRUE(task.IsDone());
}

// Each task in the a and b loop is marked done, yet none of them counts as done, and neither does
// c, which waits on the loop. The checks must still end. DependsOn follows dependencies downward
// only, so a reaches b but not c.
TEST_F(TaskTest, CyclesTerminateAndNeverCountAsDone) {
    TProject project;
    TTask* a = AddTask(project, "a");
    TTask* b = AddTask(project, "b", 0, {a});
    TTask* c = AddTask(project, "c", 0, {b});
    a->Dependencies = {b};  // a <-> b
    a->Done = b->Done = c->Done = 1;
    EXPECT_FALSE(a->IsDone());
    EXPECT_FALSE(b->IsDone());
    EXPECT_FALSE(c->IsDone()) << "depending on a cycle";
    EXPECT_FALSE(c->AllDependenciesDone());
    EXPECT_TRUE(c->DependsOn(*a));
    EXPECT_TRUE(a->DependsOn(*b));
    EXPECT_FALSE(a->DependsOn(*c));

    // A task that lists itself twice is never done and reaches no other task.
    TTask* self = AddTask(project, "self");
    self->Done = 1;
    self->Dependencies = {self, self};
    EXPECT_FALSE(self->IsDone());
    EXPECT_FALSE(self->DependsOn(*a));
}

TEST_F(TaskTest, DependsOnHasADirectionAndReachesDown) {
    TProject project;
    TTask* a = AddTask(project, "a");
    TTask* b = AddTask(project, "b", 0, {a});
    TTask* c = AddTask(project, "c", 0, {b});
    EXPECT_TRUE(c->DependsOn(*a));
    EXPECT_TRUE(c->DependsOn(*b));
    EXPECT_FALSE(a->DependsOn(*c));
    // Asking whether a task depends on itself throws logic_error rather than returning a result.
    EXPECT_THROW(a->DependsOn(*a), std::logic_error);
}

// Each of the 200000 tasks waits for the one before it, so IsDone and DependsOn must walk the
// whole length of the chain and still give a result.
TEST_F(TaskTest, DoneRuleCopesWithADeepChain) {
    TProject project;
    TTask* previous = AddTask(project, "0");
    previous->Done = 1;
    TTask* first = previous;
    for (int i = 1; i < 200000; ++i) {
        previous = AddTask(project, std::to_string(i), 0, {previous});
        previous->Done = 1;
    }
    EXPECT_TRUE(previous->IsDone());
    EXPECT_TRUE(previous->DependsOn(*first));
}

struct GrowthCase {
    double created;  // relative to today's midnight
    double now;      // relative to today's midnight
    int32_t expected;
};
inline std::ostream& operator<<(std::ostream& out, const GrowthCase& c) {
    return out << "created " << c.created << " now " << c.now;
}

// Combines the TaskTest fixture with one GrowthCase per run.
class WeeklyGrowth : public TaskTest, public ::testing::WithParamInterface<GrowthCase> {};

// With a base priority of 0 the result is just the number of whole weeks added.
TEST_P(WeeklyGrowth, AddsWholeWeeks) {
    const auto& c = GetParam();
    Clock::SetFixedNow(kToday + c.now);
    TTask task;
    task.CreationDate = kToday + c.created;
    task.Priority = 0;
    EXPECT_EQ(task.EffectivePriority(), c.expected);
}

// Six days plus 23 h 59 min is short of a week, so it adds 0; exactly 7 days adds 1; 13.5 days
// adds 1; 14 days adds 2. A creation date ten days ahead of now still adds 1, and 0.99 of a day
// adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, WeeklyGrowth,
                         ::testing::Values(GrowthCase{-6, 23.0 / 24 + 59.0 / 1440, 0}, GrowthCase{-7, 0, 1},
                                           GrowthCase{-13, 0.5, 1}, GrowthCase{-14, 0, 2}, GrowthCase{10, 0, 1},
                                           GrowthCase{0, 0.99, 0}));

// Seventy days are ten whole weeks, so 5 grows to 15. Growth stops when IgnoreTimeProgress or
// Milestone is set, or when AppOptions.UseTimeProgress is off.
TEST_F(TaskTest, GrowthStopsForMilestonesExcludedTasksAndTheOption) {
    TTask task;
    task.CreationDate = kToday - 70;
    task.Priority = 5;
    EXPECT_EQ(task.EffectivePriority(), 15);
    task.IgnoreTimeProgress = 1;
    EXPECT_EQ(task.EffectivePriority(), 5);
    task.IgnoreTimeProgress = 0;
    task.Milestone = 1;
    EXPECT_EQ(task.EffectivePriority(), 5);
    task.Milestone = 0;
    AppOptions.UseTimeProgress = false;
    EXPECT_EQ(task.EffectivePriority(), 5);
}

// Two weeks lift -3 to -1. Adding them to the int32 maximum minus 1 stops at the maximum. From the
// earliest date up to kNoon the weeks counted are (kNoon + 2147483648) / 7, added to INT32_MIN.
TEST_F(TaskTest, NegativePrioritiesGrowAndLargeOnesSaturate) {
    TTask task;
    task.CreationDate = kToday - 14;
    task.Priority = -3;
    EXPECT_EQ(task.EffectivePriority(), -1);
    task.Priority = std::numeric_limits<int32_t>::max() - 1;
    EXPECT_EQ(task.EffectivePriority(), std::numeric_limits<int32_t>::max());
    task.CreationDate = -2147483648.0;  // the earliest day a file can hold
    task.Priority = std::numeric_limits<int32_t>::min();
    const auto weeks = static_cast<int64_t>((kNoon + 2147483648.0) / 7.0);
    EXPECT_EQ(task.EffectivePriority(), int64_t{std::numeric_limits<int32_t>::min()} + weeks);
}

// Only empty text is replaced by Main; a single space is kept as it stands.
TEST_F(TaskTest, SetCategoryTurnsOnlyEmptyTextIntoMain) {
    TTask task;
    task.SetCategory("");
    EXPECT_EQ(task.Category, "Main");
    task.SetCategory(" ");
    EXPECT_EQ(task.Category, " ");
    task.SetCategory("work");
    EXPECT_EQ(task.Category, "work");
}
