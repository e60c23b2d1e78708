/*
 * Checks the order TProject::SortTasks leaves in Tasks, read back through the fixture's Names
 * helper: unfinished tasks before done ones, each task after what it depends on, higher totals
 * first, and ties settled by dependent count, then direct dependency count, then name. Each test
 * builds tasks with AddTask, whose trailing list gives dependencies, sorts once or after a change,
 * and compares names or priorities.
 */
#include "TestProject.h"

class OrderingTest : public ModelTest {};

TEST_F(OrderingTest, WorkedExample) {
    TProject project;
    TTask* a = AddTask(project, "A", 5);
    TTask* b = AddTask(project, "B", 3);
    TTask* c = AddTask(project, "C", 3, {a});
    (void)b;
    // A has the highest priority; C and B tie at 3, and C's one direct dependency puts it ahead of
    // B.
    project.SortTasks();
    EXPECT_EQ(Names(project), (std::vector<std::string>{"A", "C", "B"}));

    // Marking A done sends it after the open tasks and removes it from C's dependency list, as the
    // last check confirms.
    project.MarkDone(a);
    project.SortTasks();
    EXPECT_EQ(Names(project), (std::vector<std::string>{"B", "C", "A"})) << "B and C tie up to the name";
    EXPECT_TRUE(c->Dependencies.empty());
}

TEST_F(OrderingTest, EmptyAndSingleProjectsStayAsTheyAre) {
    TProject empty;
    empty.SortTasks();
    EXPECT_EQ(empty.Tasks.Count(), 0);
    TProject single;
    AddTask(single, "only");
    single.SortTasks();
    EXPECT_EQ(Names(single), std::vector<std::string>{"only"});
}

TEST_F(OrderingTest, UnfinishedTasksComeFirstAndDoneMilestonesLead) {
    TProject project;
    TTask* doneTask = AddTask(project, "done", 1000);
    doneTask->Done = 1;
    TTask* doneMilestone = AddTask(project, "milestone");
    doneMilestone->Milestone = 1;
    AddTask(project, "open low", 0);
    // The blocker is created as an argument, so it exists before the milestone that waits on it.
    TTask* openMilestone = AddTask(project, "open milestone", 2, {AddTask(project, "blocker", 1)});
    openMilestone->Milestone = 1;
    project.SortTasks();
    const auto names = Names(project);
    EXPECT_EQ(names[0], "blocker");
    EXPECT_EQ(names[1], "open milestone");
    EXPECT_EQ(names[2], "open low");
    // The done milestone comes before the done task even though that task's priority is 1000.
    EXPECT_EQ(names[3], "milestone");
    EXPECT_EQ(names[4], "done");
}

TEST_F(OrderingTest, TasksFollowWhatTheyDependOnAndHigherTotalsLead) {
    TProject project;
    TTask* base = AddTask(project, "base", 0);
    TTask* mid = AddTask(project, "mid", 1, {base});
    AddTask(project, "top", 9, {mid});
    AddTask(project, "loner", 5);
    AddTask(project, "zero", 0);
    project.SortTasks();
    EXPECT_EQ(Names(project), (std::vector<std::string>{"base", "mid", "top", "loner", "zero"}));
}

TEST_F(OrderingTest, TiesFallToDependentsThenDirectDependenciesThenName) {
    TProject project;
    TTask* x = AddTask(project, "x", 0);
    TTask* y = AddTask(project, "y", 0);
    AddTask(project, "b", 0, {x, y});  // two direct dependencies
    AddTask(project, "a", 0, {x});     // one
    AddTask(project, "B", 0);
    AddTask(project, "C", 0);
    project.SortTasks();
    // x has two dependents, y one: both lead; then more direct dependencies first; then names by bytes
    EXPECT_EQ(Names(project), (std::vector<std::string>{"x", "y", "b", "a", "B", "C"}));
}

TEST_F(OrderingTest, CyclesAndExtremePrioritiesStillSort) {
    TProject project;
    // Priorities sit at both ends of the int32 range, a waits on c, b on a and c on b, and one
    // task waits on itself; the test asks only that sorting ends and keeps all five tasks.
    TTask* a = AddTask(project, "a", std::numeric_limits<int32_t>::max());
    TTask* b = AddTask(project, "b", std::numeric_limits<int32_t>::min(), {a});
    TTask* c = AddTask(project, "c", std::numeric_limits<int32_t>::max(), {b});
    a->Dependencies = {c};
    AddTask(project, "d", std::numeric_limits<int32_t>::max(), {a});
    TTask* self = AddTask(project, "self", 0);
    self->Dependencies = {self};
    project.SortTasks();
    EXPECT_EQ(project.Tasks.Count(), 5);
}

TEST_F(OrderingTest, ManyTasksWithoutDependenciesSortByTotal) {
    TProject project;
    // Multiplying by 7919 and taking the remainder spreads priorities over 0 to 999 out of
    // creation order: i = 1 gives 919, i = 2 gives 838.
    for (int i = 0; i < 5000; ++i) AddTask(project, "t", (i * 7919) % 1000);
    project.SortTasks();
    for (int i = 1; i < project.Tasks.Count(); ++i)
        ASSERT_GE(project.Tasks.Object(i - 1)->Priority, project.Tasks.Object(i)->Priority);
}
