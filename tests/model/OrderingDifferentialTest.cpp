// The display order against a word-for-word rendering of its rules: plain recursion, no visited sets,
// dependents rebuilt at every comparison. The fast order must agree entry for entry.
#include "TestProject.h"

#include <algorithm>
#include <random>

namespace literal {

bool DependsOn(const TTask* self, const TTask* target) {
    for (const TTask* d : self->Dependencies)
        if (d == target) return true;
    for (const TTask* d : self->Dependencies)
        if (DependsOn(d, target)) return true;
    return false;
}

bool IsDone(const TTask* t) {
    if (!(t->Milestone ? true : t->Done != 0)) return false;
    for (const TTask* d : t->Dependencies)
        if (!IsDone(d)) return false;
    return true;
}

void CollectDependents(const std::vector<TTask*>& tasks, const TTask* t, std::vector<TTask*>& into) {
    for (TTask* p : tasks)
        if (p != t && DependsOn(p, t)) into.push_back(p);
}

int64_t TotalPriority(const std::vector<TTask*>& tasks, const TTask* t, const std::vector<TTask*>& dependents) {
    int64_t result = t->EffectivePriority();
    std::vector<TTask*> all = dependents;
    for (const TTask* d : dependents) {
        std::vector<TTask*> fresh;
        CollectDependents(tasks, d, fresh);
        for (TTask* f : fresh)
            if (std::find(all.begin(), all.end(), f) == all.end()) all.push_back(f);
    }
    for (const TTask* u : all) result += u->EffectivePriority();
    return result;
}

int Compare(const std::vector<TTask*>& tasks, int i, int j) {
    if (i == j) return 0;
    const TTask* p = tasks[size_t(i)];
    const TTask* q = tasks[size_t(j)];
    const bool pd = IsDone(p), qd = IsDone(q);
    if (pd != qd) return pd ? 1 : -1;
    if (pd && qd && p->Milestone != q->Milestone) return int(q->Milestone) - int(p->Milestone);
    if (DependsOn(p, q)) return 1;
    if (DependsOn(q, p)) return -1;
    std::vector<TTask*> dp, dq;
    CollectDependents(tasks, p, dp);
    CollectDependents(tasks, q, dq);
    const int64_t byTotal = TotalPriority(tasks, q, dq) - TotalPriority(tasks, p, dp);
    if (byTotal) return byTotal > 0 ? 1 : -1;
    const int64_t byDependents = int64_t(dq.size()) - int64_t(dp.size());
    if (byDependents) return byDependents > 0 ? 1 : -1;
    const int64_t byDependencies = int64_t(q->Dependencies.size()) - int64_t(p->Dependencies.size());
    if (byDependencies) return byDependencies > 0 ? 1 : -1;
    return p->Name.compare(q->Name);
}

void QuickSort(std::vector<TTask*>& tasks, int l, int r) {
    int i;
    do {
        i = l;
        int j = r, p = (l + r) / 2;
        do {
            while (Compare(tasks, i, p) < 0) ++i;
            while (Compare(tasks, j, p) > 0) --j;
            if (i <= j) {
                std::swap(tasks[size_t(i)], tasks[size_t(j)]);
                if (p == i) p = j;
                else if (p == j) p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) QuickSort(tasks, l, j);
        l = i;
    } while (i < r);
}

}  // namespace literal

class OrderingDifferentialTest : public ModelTest {};

TEST_F(OrderingDifferentialTest, AgreesWithTheLiteralRulesOnRandomProjects) {
    std::mt19937 random(2026);
    const std::vector<std::string> names{"a", "b", "A", "ab", "a"};
    for (int round = 0; round < 600; ++round) {
        TProject project;
        const int count = int(random() % 14);
        std::vector<TTask*> created;
        for (int k = 0; k < count; ++k) {
            TTask* task = AddTask(project, names[random() % names.size()], int(random() % 21) - 8, {},
                                  random() % 3 ? "Main" : "Other");
            task->CreationDate = kToday - double(random() % 40);
            task->Done = random() % 3 == 0;
            task->Milestone = random() % 5 == 0;
            task->IgnoreTimeProgress = random() % 6 == 0;
            // dependencies only on tasks created earlier: no cycles; sometimes the same one twice
            if (!created.empty())
                for (int e = int(random() % 3); e > 0; --e)
                    task->Dependencies.push_back(created[random() % created.size()]);
            created.push_back(task);
        }
        std::vector<int> shuffle(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) shuffle[size_t(k)] = k;
        std::shuffle(shuffle.begin(), shuffle.end(), random);
        project.Tasks.Rearrange(shuffle);

        std::vector<TTask*> expected;
        for (int k = 0; k < project.Tasks.Count(); ++k) expected.push_back(project.Tasks.Object(k));
        if (count >= 2) literal::QuickSort(expected, 0, count - 1);

        project.SortTasks();
        std::vector<TTask*> actual;
        for (int k = 0; k < project.Tasks.Count(); ++k) actual.push_back(project.Tasks.Object(k));
        ASSERT_EQ(actual, expected) << "round " << round;
    }
}

TEST_F(OrderingDifferentialTest, FiguresAgreeWithTheLiteralRules) {
    std::mt19937 random(99);
    for (int round = 0; round < 200; ++round) {
        TProject project;
        std::vector<TTask*> created;
        const int count = 1 + int(random() % 16);
        for (int k = 0; k < count; ++k) {
            TTask* task = AddTask(project, "t", int(random() % 21) - 8);
            task->CreationDate = kToday - double(random() % 40);
            task->Done = random() % 2;
            if (!created.empty())
                for (int e = int(random() % 3); e > 0; --e)
                    task->Dependencies.push_back(created[random() % created.size()]);
            created.push_back(task);
        }
        const auto done = project.DoneStates();
        for (int k = 0; k < count; ++k) {
            TTask* task = project.Tasks.Object(k);
            std::vector<TTask*> fast, slow;
            project.CollectDependents(*task, fast);
            literal::CollectDependents(created, task, slow);
            ASSERT_EQ(fast, slow);
            ASSERT_EQ(project.TotalPriority(*task, fast), literal::TotalPriority(created, task, slow));
            ASSERT_EQ(bool(done[size_t(k)]), literal::IsDone(task));
            ASSERT_EQ(task->IsDone(), literal::IsDone(task));
            ASSERT_EQ(task->AllDependenciesDone(),
                      std::all_of(task->Dependencies.begin(), task->Dependencies.end(), literal::IsDone));
        }
    }
}
