/*
 * Checks the project model through its public members: a fresh project, id handout, the category
 * list's sorting and the place of Main, collecting dependents, priority totals, and how removing
 * or finishing a task cuts references to it. Each test builds its own TProject, mostly through the
 * fixture's AddTask, and then asserts on the task and category lists.
 */
#include "TestProject.h"

class ProjectTest : public ModelTest {};

// LastId starts at -1, so the first two calls to NextId return 0 and then 1.
TEST_F(ProjectTest, NewProjectIsEmptyAndHandsOutIdsFromZero) {
    TProject project;
    ASSERT_EQ(project.Categories.Count(), 1);
    EXPECT_EQ(project.Categories[0], "Main");
    EXPECT_EQ(project.Tasks.Count(), 0);
    EXPECT_EQ(project.LastId, -1);
    EXPECT_TRUE(project.FileName.empty());
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(project.NextId(), 0);
    EXPECT_EQ(project.NextId(), 1);
}

// With LastId at the int32 maximum the counter cannot go higher, so NextId falls back to an id no
// task holds; with 0 and 2 taken, it returns 1, the gap between them.
TEST_F(ProjectTest, NextIdFindsAFreeIdOnceTheCounterIsExhausted) {
    TProject project;
    AddTask(project, "a")->Id = 0;
    AddTask(project, "b")->Id = 2;
    project.LastId = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(project.NextId(), 1);
}

TEST_F(ProjectTest, CategoriesSortUntilMainIsPutFirstThenAppend) {
    TProject project;
    // MAIN matches the existing Main without regard to case, so it is not added again: one default
    // plus two new names gives a count of 3, sorted without regard to case.
    for (const char* name : {"Work", "alpha", "MAIN"}) project.Categories.Add(name);
    ASSERT_EQ(project.Categories.Count(), 3);
    EXPECT_EQ(project.Categories[0], "alpha");
    EXPECT_EQ(project.Categories[1], "Main");
    EXPECT_EQ(project.Categories[2], "Work");
    EXPECT_EQ(project.Categories.IndexOf("WORK"), 2);
    EXPECT_EQ(project.Categories.IndexOf("nope"), -1);

    // Once Main is moved to the front the list stops sorting, so Beta is appended at the end
    // instead of landing after alpha.
    project.PutMainCategoryFirst();
    project.Categories.Add("Beta");
    const std::vector<std::string> expected{"Main", "alpha", "Work", "Beta"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(project.Categories[i], expected[size_t(i)]);
}

// Without any Main entry, PutMainCategoryFirst leaves the lone entry in place but still turns
// sorting off; with mAIN present, it respells it as Main and moves it to the front.
TEST_F(ProjectTest, PutMainCategoryFirstRespellsMainAndToleratesItsAbsence) {
    TProject project;
    project.Categories.Delete(0);
    project.Categories.Add("x");
    project.PutMainCategoryFirst();
    EXPECT_FALSE(project.Categories.IsSorted());
    EXPECT_EQ(project.Categories.Count(), 1);

    TProject other;
    other.Categories.Delete(0);
    other.Categories.Add("b");
    other.Categories.Add("mAIN");
    other.PutMainCategoryFirst();
    EXPECT_EQ(other.Categories[0], "Main");
    EXPECT_EQ(other.Categories[1], "b");
}

// In the chain c waits for b, which waits for a, so a's dependents are b then c and its total is 1
// + 10 + 100 = 111; c has no dependents, so its total is only its own 100. In the diamond d lists
// left twice and right once, yet it is collected once, giving 1 + 10 + 100 + 1000 = 1111.
TEST_F(ProjectTest, ChainAndDiamondGiveDependentsCountsAndTotals) {
    TProject project;
    TTask* a = AddTask(project, "a", 1);
    TTask* b = AddTask(project, "b", 10, {a});
    TTask* c = AddTask(project, "c", 100, {b});
    std::vector<TTask*> dependents;
    project.CollectDependents(*a, dependents);
    EXPECT_EQ(dependents, (std::vector<TTask*>{b, c}));
    EXPECT_EQ(project.CountDirectDependents(*a), 1);
    EXPECT_EQ(project.TotalPriority(*a, dependents), 111);
    dependents.clear();
    project.CollectDependents(*c, dependents);
    EXPECT_TRUE(dependents.empty());
    EXPECT_EQ(project.TotalPriority(*c, dependents), 100);

    TProject diamond;
    TTask* top = AddTask(diamond, "a", 1);
    TTask* left = AddTask(diamond, "b", 10, {top});
    TTask* right = AddTask(diamond, "c", 100, {top});
    TTask* bottom = AddTask(diamond, "d", 1000, {left, right, left});
    dependents.clear();
    diamond.CollectDependents(*top, dependents);
    EXPECT_EQ(dependents, (std::vector<TTask*>{left, right, bottom}));
    EXPECT_EQ(diamond.TotalPriority(*top, dependents), 1111) << "d counts once";
    EXPECT_EQ(diamond.CountDirectDependents(*left), 1) << "a task listed twice counts once";
}

// Two priorities at the int32 maximum add up to 4294967294, which only a 64-bit total can hold.
TEST_F(ProjectTest, TotalsDoNotOverflow) {
    TProject project;
    TTask* a = AddTask(project, "a", std::numeric_limits<int32_t>::max());
    AddTask(project, "b", std::numeric_limits<int32_t>::max(), {a});
    std::vector<TTask*> dependents;
    project.CollectDependents(*a, dependents);
    EXPECT_EQ(project.TotalPriority(*a, dependents), 2 * int64_t{std::numeric_limits<int32_t>::max()});
}

// Both of b's references to a go, c keeps only b, and Modified is left for the caller to set.
TEST_F(ProjectTest, RemoveTaskCutsEveryReference) {
    TProject project;
    TTask* a = AddTask(project, "a");
    TTask* b = AddTask(project, "b", 0, {a, a});
    TTask* c = AddTask(project, "c", 0, {a, b});
    project.RemoveTask(a);
    EXPECT_EQ(project.Tasks.Count(), 2);
    EXPECT_EQ(project.Tasks.IndexOfObject(a), -1);
    EXPECT_TRUE(b->Dependencies.empty());
    EXPECT_EQ(c->Dependencies, std::vector<TTask*>{b});
    EXPECT_FALSE(project.Modified) << "the caller marks the change";
}

// MarkDone sets Done to 1 and Modified, and removes just the first of b's two references to a, so
// {a, x, a} becomes {x, a}; clearing Done afterwards does not put the removed reference back.
TEST_F(ProjectTest, MarkDoneCutsDependentsLooseForGood) {
    TProject project;
    TTask* a = AddTask(project, "a");
    TTask* x = AddTask(project, "x");
    TTask* b = AddTask(project, "b", 0, {a, x, a});
    a->Dependencies = {x};
    project.MarkDone(a);
    EXPECT_EQ(a->Done, 1);
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(b->Dependencies, (std::vector<TTask*>{x, a})) << "only the first reference goes";
    EXPECT_EQ(a->Dependencies, std::vector<TTask*>{x}) << "the task keeps its own dependencies";
    a->Done = 0;
    EXPECT_EQ(b->Dependencies, (std::vector<TTask*>{x, a}));
}

// Among equal ids the task earlier in the list wins; an id that no task holds gives nullptr.
TEST_F(ProjectTest, FindTaskByIdTakesTheFirstOfEqualIds) {
    TProject project;
    TTask* first = AddTask(project, "first");
    TTask* second = AddTask(project, "second");
    second->Id = first->Id;
    EXPECT_EQ(project.FindTaskById(first->Id), first);
    EXPECT_EQ(project.FindTaskById(99), nullptr);
}

// a waits for b and for itself, and b waits for a; the walk still ends, leaves a out of its own
// dependents, and totals 1 + 10 = 11.
TEST_F(ProjectTest, DependentsInACycleExcludeTheTaskItself) {
    TProject project;
    TTask* a = AddTask(project, "a", 1);
    TTask* b = AddTask(project, "b", 10, {a});
    a->Dependencies = {b, a};
    std::vector<TTask*> dependents;
    project.CollectDependents(*a, dependents);
    EXPECT_EQ(dependents, std::vector<TTask*>{b});
    EXPECT_EQ(project.TotalPriority(*a, dependents), 11);
}
