// The display order against a word-for-word rendering of its rules: plain recursion, no visited sets,
// dependents rebuilt at every comparison. The fast order must agree entry for entry.
#include "TestProject.h"

#include <algorithm>
#include <random>
#include <map>
#include <set>

#include "TaskGraph.h"

namespace literal {

// Checks direct dependencies before going deeper. With no visited set, it is only given projects
// without cycles.
bool DependsOn(const TTask* self, const TTask* target) {
    for (const TTask* d : self->Dependencies)
        if (d == target) return true;
    for (const TTask* d : self->Dependencies)
        if (DependsOn(d, target)) return true;
    return false;
}

// A milestone counts as done by itself; any other task needs Done set. Either way, all its
// dependencies must be done too, all the way down.
bool IsDone(const TTask* t) {
    if (!(t->Milestone ? true : t->Done != 0)) return false;
    for (const TTask* d : t->Dependencies)
        if (!IsDone(d)) return false;
    return true;
}

// Every other task that reaches t through dependencies, each at most once and in the list's order.
void CollectDependents(const std::vector<TTask*>& tasks, const TTask* t, std::vector<TTask*>& into) {
    for (TTask* p : tasks)
        if (p != t && DependsOn(p, t)) into.push_back(p);
}

// Starts from t's own effective priority and adds each dependent once. Dependents of dependents
// are merged into the list first, without duplicates.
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

// Negative means tasks[i] goes first. Open tasks come before done ones, and among done ones,
// milestones come first. A task comes after anything it depends on. Then the higher total goes
// first, then more dependents, then more dependencies, and finally the names' byte order.
int Compare(const std::vector<TTask*>& tasks, int i, int j) {
    if (i == j) return 0;
    const TTask* p = tasks[size_t(i)];
    const TTask* q = tasks[size_t(j)];
    const bool pd = IsDone(p), qd = IsDone(q);
    if (pd != qd) return pd ? 1 : -1;
    // For example, a done milestone p against a done plain q gives 0 − 1 = −1, so p goes first.
    if (pd && qd && p->Milestone != q->Milestone) return int(q->Milestone) - int(p->Milestone);
    if (DependsOn(p, q)) return 1;
    if (DependsOn(q, p)) return -1;
    std::vector<TTask*> dp, dq;
    CollectDependents(tasks, p, dp);
    CollectDependents(tasks, q, dq);
    // A larger total for p makes this negative; for example, 4 − 9 = −5 gives −1, so p goes first.
    const int64_t byTotal = TotalPriority(tasks, q, dq) - TotalPriority(tasks, p, dp);
    if (byTotal) return byTotal > 0 ? 1 : -1;
    const int64_t byDependents = int64_t(dq.size()) - int64_t(dp.size());
    if (byDependents) return byDependents > 0 ? 1 : -1;
    const int64_t byDependencies = int64_t(q->Dependencies.size()) - int64_t(p->Dependencies.size());
    if (byDependencies) return byDependencies > 0 ? 1 : -1;
    return p->Name.compare(q->Name);
}

// The quicksort as the order is defined, with the comparison of two positions given.
template <class Compare>
void QuickSort(std::vector<TTask*>& tasks, int l, int r, const Compare& compare) {
    // A Hoare-style partition that compares against the pivot's position, not a copied value. The
    // left part recurses, and the loop goes on with the right part.
    int i;
    do {
        i = l;
        int j = r, p = (l + r) / 2;
        do {
            while (compare(tasks, i, p) < 0) ++i;
            while (compare(tasks, j, p) > 0) --j;
            if (i <= j) {
                std::swap(tasks[size_t(i)], tasks[size_t(j)]);
                // When the pivot's element is swapped, p follows it to its new place, so the rest
                // of the pass compares with the same task.
                if (p == i) p = j;
                else if (p == j) p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) QuickSort(tasks, l, j, compare);
        l = i;
    } while (i < r);
}

}  // namespace literal

class OrderingDifferentialTest : public ModelTest {};

TEST_F(OrderingDifferentialTest, AgreesWithTheLiteralRulesOnRandomProjects) {
    // Fixed seeds make each round repeatable, and failures report the round number.
    std::mt19937 random(2026);
    // The names repeat ("a" twice) and differ only in letter case, so the last tie-break, byte
    // order, is exercised.
    const std::vector<std::string> names{"a", "b", "A", "ab", "a"};
    for (int round = 0; round < 600; ++round) {
        TProject project;
        // From 0 to 13 tasks. The empty and one-task projects skip the quicksort, since it needs
        // at least two positions.
        const int count = int(random() % 14);
        std::vector<TTask*> created;
        for (int k = 0; k < count; ++k) {
            // Priorities from −8 to 12; about one task in three goes to "Other".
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
        // Both sorts start from this shuffled order. The quicksort is not stable, so equal
        // starting orders are needed for equal results.
        project.Tasks.Rearrange(shuffle);

        std::vector<TTask*> expected;
        for (int k = 0; k < project.Tasks.Count(); ++k) expected.push_back(project.Tasks.Object(k));
        if (count >= 2) literal::QuickSort(expected, 0, count - 1, literal::Compare);

        project.SortTasks();
        std::vector<TTask*> actual;
        for (int k = 0; k < project.Tasks.Count(); ++k) actual.push_back(project.Tasks.Object(k));
        ASSERT_EQ(actual, expected) << "round " << round;
    }
}

// Compares the project's dependents, total priority and done states with the literal functions on
// random acyclic projects. The tasks are not rearranged, so creation order and list order match.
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
        // Indexed by list position, which equals creation order here.
        const auto done = project.DoneStates();
        for (int k = 0; k < count; ++k) {
            TTask* task = project.Tasks.Object(k);
            std::vector<TTask*> fast, slow;
            project.CollectDependents(*task, fast);
            literal::CollectDependents(created, task, slow);
            // Both lists follow the same task order, so they must match entry for entry, not just
            // as sets.
            ASSERT_EQ(fast, slow);
            ASSERT_EQ(project.TotalPriority(*task, fast), literal::TotalPriority(created, task, slow));
            ASSERT_EQ(bool(done[size_t(k)]), literal::IsDone(task));
            ASSERT_EQ(task->IsDone(), literal::IsDone(task));
            ASSERT_EQ(task->AllDependenciesDone(),
                      std::all_of(task->Dependencies.begin(), task->Dependencies.end(), literal::IsDone));
        }
    }
}

namespace exact {

// Every task that reaches `target` through dependencies, found by a plain search (terminates on cycles).
std::vector<char> Reaching(const std::vector<TTask*>& tasks, const TTask* target) {
    // A depth-first search from each task. It stops once target is met, and the seen set lets it
    // end on cycles. The target itself is marked only when a cycle leads back to it, which is why
    // callers skip it.
    std::vector<char> reaches(tasks.size(), 0);
    for (size_t i = 0; i < tasks.size(); ++i) {
        std::vector<const TTask*> pending{tasks[i]};
        std::set<const TTask*> seen{tasks[i]};
        while (!pending.empty() && !reaches[i]) {
            const TTask* t = pending.back();
            pending.pop_back();
            for (const TTask* d : t->Dependencies) {
                if (d == target) reaches[i] = 1;
                if (seen.insert(d).second) pending.push_back(d);
            }
        }
    }
    return reaches;
}

}  // namespace exact

// Larger projects, with every shape the graph treats its own way (lone tasks, forests, tangles, cycles) and
// negative priorities: figures and order against plain searches over the same tasks.
TEST_F(OrderingDifferentialTest, AgreesWithPlainSearchesOnTanglesForestsAndCycles) {
    // Projects of 20 to 199 tasks; odd rounds shift priorities down by 5 so that negative ones
    // occur.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        TProject project;
        std::vector<TTask*> created;
        const int count = 20 + int(random() % 180);
        for (int k = 0; k < count; ++k) {
            TTask* task = AddTask(project, std::string(1, char('a' + random() % 3)), int(random() % 15) - (round % 2 ? 5 : 0));
            task->CreationDate = kToday - double(random() % 60);
            task->Done = random() % 4 == 0;
            task->Milestone = random() % 12 == 0;
            const int shape = int(random() % 4);  // 0 lone, 1 tree, 2 tangle, 3 tangle with a back edge
            if (!created.empty() && shape > 0) task->Dependencies.push_back(created[random() % created.size()]);
            if (!created.empty() && shape > 1) task->Dependencies.push_back(created[random() % created.size()]);
            created.push_back(task);
        }
        // Every fourth round adds three edges between random tasks, possibly a later one or
        // itself, which can close cycles.
        if (round % 4 == 3)  // a few cycles
            for (int c = 0; c < 3; ++c) created[random() % created.size()]->Dependencies.push_back(created[random() % created.size()]);

        const TTaskGraph graph(project.Tasks, Clock::Now());
        for (int k = 0; k < count; ++k) {
            const auto reaching = exact::Reaching(created, created[size_t(k)]);
            // Dependents and total come from the plain search: every other task that reaches task
            // k. Task k itself is left out even inside a cycle.
            int64_t dependents = 0, total = graph.EffectivePriority(graph.Index().PositionOf(created[size_t(k)]));
            for (int i = 0; i < count; ++i)
                if (i != k && reaching[size_t(i)]) {
                    ++dependents;
                    total += created[size_t(i)]->EffectivePriority();
                }
            const int position = graph.Index().PositionOf(created[size_t(k)]);
            ASSERT_EQ(graph.DependentsCount(position), dependents) << "round " << round << " task " << k;
            ASSERT_EQ(graph.TotalPriority(position), total) << "round " << round << " task " << k;
            // The graph's DependsOn on positions must agree with the plain search for every pair.
            for (int i = 0; i < count; ++i)
                if (i != k)
                    ASSERT_EQ(graph.DependsOn(graph.Index().PositionOf(created[size_t(i)]), position), bool(reaching[size_t(i)]))
                        << "round " << round;
        }

        // The same quicksort with every key taken from the plain searches.
        std::vector<TTask*> expected;
        // The expected order starts from the list as created, the same order SortTasks starts
        // from.
        for (int k = 0; k < count; ++k) expected.push_back(project.Tasks.Object(k));
        std::map<const TTask*, std::vector<char>> reachingOf;
        for (TTask* t : created) reachingOf[t] = exact::Reaching(created, t);
        auto indexOf = [&](const TTask* t) { return size_t(std::find(created.begin(), created.end(), t) - created.begin()); };
        // p depends on q when p's entry in q's reaching list is set.
        auto dependsOn = [&](const TTask* p, const TTask* q) { return bool(reachingOf[q][indexOf(p)]); };
        auto compare = [&](const std::vector<TTask*>& tasks, int i, int j) {
            if (i == j) return 0;
            const TTask* p = tasks[size_t(i)];
            const TTask* q = tasks[size_t(j)];
            const int pi = graph.Index().PositionOf(p), qi = graph.Index().PositionOf(q);
            // Done states are read from the graph, since the literal IsDone would never end on a
            // cycle.
            const bool pd = graph.IsDone(pi), qd = graph.IsDone(qi);
            if (pd != qd) return pd ? 1 : -1;
            if (pd && p->Milestone != q->Milestone) return int(q->Milestone) - int(p->Milestone);
            if (dependsOn(p, q)) return 1;
            if (dependsOn(q, p)) return -1;
            auto figures = [&](const TTask* t) {
                int64_t n = 0, total = t->EffectivePriority();
                for (size_t i2 = 0; i2 < created.size(); ++i2)
                    if (created[i2] != t && reachingOf[t][i2]) ++n, total += created[i2]->EffectivePriority();
                return std::pair{total, n};
            };
            const auto [tp, np] = figures(p);
            const auto [tq, nq] = figures(q);
            if (tq != tp) return tq > tp ? 1 : -1;
            if (nq != np) return nq > np ? 1 : -1;
            if (q->Dependencies.size() != p->Dependencies.size()) return q->Dependencies.size() > p->Dependencies.size() ? 1 : -1;
            return p->Name.compare(q->Name);
        };
        literal::QuickSort(expected, 0, count - 1, compare);
        // Sorts with the graph built before any reordering, the same one whose figures were
        // checked above.
        project.SortTasks(graph);
        std::vector<TTask*> actual;
        for (int k = 0; k < count; ++k) actual.push_back(project.Tasks.Object(k));
        ASSERT_EQ(actual, expected) << "round " << round;
    }
}
