#include "TaskGraph.h"

#include "ClassProject.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <thread>
#include <tuple>

namespace {

int FindRoot(std::vector<int>& parent, int x) {
    while (parent[static_cast<size_t>(x)] != x) {
        parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        x = parent[static_cast<size_t>(x)];
    }
    return x;
}

template <class T>
T& At(std::vector<T>& v, int i) { return v[static_cast<size_t>(i)]; }
template <class T>
const T& At(const std::vector<T>& v, int i) { return v[static_cast<size_t>(i)]; }

}  // namespace

TTaskGraph::TTaskGraph(const TTaskList& tasks, double now, Scope scope) : Positions(tasks) {
    const int count = Positions.Count();
    Effective.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) At(Effective, i) = Positions.Task(i)->EffectivePriorityAt(now);
    FindStronglyConnectedGroups();
    FindDoneStates();
    if (scope == Scope::DoneStates) return;
    LinkGroups();
    FindReach();
}

// Tarjan's algorithm without recursion; groups come out with every group they depend on before them.
void TTaskGraph::FindStronglyConnectedGroups() {
    const int count = Positions.Count();
    constexpr int kUnvisited = -1;
    std::vector<int> order(static_cast<size_t>(count), kUnvisited), low(static_cast<size_t>(count), 0);
    std::vector<char> onStack(static_cast<size_t>(count), 0);
    std::vector<int> stack;
    std::vector<std::pair<int, size_t>> path;
    Scc.assign(static_cast<size_t>(count), -1);
    int counter = 0;
    for (int root = 0; root < count; ++root) {
        if (At(order, root) != kUnvisited) continue;
        path.emplace_back(root, 0);
        while (!path.empty()) {
            auto [v, next] = path.back();
            if (next == 0) {
                At(order, v) = At(low, v) = counter++;
                stack.push_back(v);
                At(onStack, v) = 1;
            }
            const auto dependencies = Positions.Dependencies(v);
            if (next < dependencies.size()) {
                path.back().second = next + 1;
                const int w = dependencies[next];
                if (At(order, w) == kUnvisited) path.emplace_back(w, 0);
                else if (At(onStack, w)) At(low, v) = std::min(At(low, v), At(order, w));
                continue;
            }
            if (At(low, v) == At(order, v)) {
                std::vector<int> members;
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    At(onStack, w) = 0;
                    At(Scc, w) = static_cast<int>(SccMembers.size());
                    members.push_back(w);
                } while (w != v);
                SccMembers.push_back(std::move(members));
            }
            path.pop_back();
            if (!path.empty()) {
                const int parent = path.back().first;
                At(low, parent) = std::min(At(low, parent), At(low, v));
            }
        }
    }
}

void TTaskGraph::FindDoneStates() {
    SccDone.assign(SccMembers.size(), 0);
    for (size_t s = 0; s < SccMembers.size(); ++s) {
        if (SccMembers[s].size() != 1) continue;  // a cycle never counts as done
        const int v = SccMembers[s][0];
        if (!Positions.Task(v)->IsMarkedDone()) continue;
        bool done = true;
        for (int w : Positions.Dependencies(v))
            if (w == v || !SccDone[SccOf(w)]) done = false;
        SccDone[s] = done;
    }
}

// The groups' dependencies on other groups, each once, and the weakly connected components they form.
void TTaskGraph::LinkGroups() {
    const int groups = static_cast<int>(SccMembers.size());
    GroupEdgeStart.assign(static_cast<size_t>(groups) + 1, 0);
    std::vector<int> seen(static_cast<size_t>(groups), -1);
    for (int s = 0; s < groups; ++s) {
        for (int v : At(SccMembers, s))
            for (int w : Positions.Dependencies(v)) {
                const int t = static_cast<int>(SccOf(w));
                if (t == s || At(seen, t) == s) continue;
                At(seen, t) = s;
                GroupEdges.push_back(t);
            }
        At(GroupEdgeStart, s + 1) = static_cast<int>(GroupEdges.size());
    }
    std::vector<int> parent(static_cast<size_t>(groups));
    std::iota(parent.begin(), parent.end(), 0);
    for (int s = 0; s < groups; ++s)
        for (int e = At(GroupEdgeStart, s); e < At(GroupEdgeStart, s + 1); ++e)
            At(parent, FindRoot(parent, s)) = FindRoot(parent, At(GroupEdges, e));
    ComponentOf.assign(static_cast<size_t>(groups), -1);
    std::vector<int> componentOfRoot(static_cast<size_t>(groups), -1);
    for (int s = 0; s < groups; ++s) {
        int& component = At(componentOfRoot, FindRoot(parent, s));
        if (component < 0) {
            component = static_cast<int>(HasNegative.size());
            HasNegative.push_back(0);
        }
        At(ComponentOf, s) = component;
        for (int v : At(SccMembers, s))
            if (At(Effective, v) < 0) At(HasNegative, component) = 1;
    }
}

void TTaskGraph::FindReach() {
    const int groups = static_cast<int>(SccMembers.size());
    Reached.assign(static_cast<size_t>(groups), 0);
    Total.assign(static_cast<size_t>(groups), 0);
    for (int s = 0; s < groups; ++s) {
        At(Reached, s) = static_cast<int64_t>(At(SccMembers, s).size());
        for (int v : At(SccMembers, s)) At(Total, s) += At(Effective, v);
    }
    // Each component's groups, dependents first; a component where every group depends on at most one
    // other is a forest, whose figures simply add up.
    std::vector<std::vector<int>> members(HasNegative.size());
    std::vector<char> forest(HasNegative.size(), 1);
    for (int s = groups; s-- > 0;) {
        members[static_cast<size_t>(At(ComponentOf, s))].push_back(s);
        if (At(GroupEdgeStart, s + 1) - At(GroupEdgeStart, s) > 1) forest[static_cast<size_t>(At(ComponentOf, s))] = 0;
    }
    std::vector<int> localOf(static_cast<size_t>(groups), -1);
    for (size_t c = 0; c < members.size(); ++c) {
        if (forest[c]) AddUpForest(members[c]);
        else CountInBlocks(members[c], localOf);
    }
}

// Every dependent reaches a group of a forest along one path only, so the dependents' counts and
// totals add up without counting anyone twice.
void TTaskGraph::AddUpForest(const std::vector<int>& groups) {
    for (int s : groups)
        for (int e = At(GroupEdgeStart, s); e < At(GroupEdgeStart, s + 1); ++e) {
            const int t = At(GroupEdges, e);
            At(Reached, t) += At(Reached, s);
            At(Total, t) += At(Total, s);
        }
}

// Distinct dependents of every group of an interlinked component, exactly, in memory that grows with the
// component: 64 groups at a time send a bit each down their dependencies, and every group adds up the
// bits that reach it. The 64 of one pass are taken from one stretch of the order (so the pass starts
// late) and alike in size and priority (so that few masks weigh the bits).
// `localOf` maps a group to its position in `groups`; it is only read for this component's groups.
void TTaskGraph::CountInBlocks(const std::vector<int>& groups, std::vector<int>& localOf) {
    const int count = static_cast<int>(groups.size());
    for (int i = 0; i < count; ++i) At(localOf, At(groups, i)) = i;
    std::vector<int> edgeStart(static_cast<size_t>(count) + 1, 0), edges;
    for (int i = 0; i < count; ++i) {
        const int s = At(groups, i);
        for (int e = At(GroupEdgeStart, s); e < At(GroupEdgeStart, s + 1); ++e) edges.push_back(At(localOf, At(GroupEdges, e)));
        At(edgeStart, i + 1) = static_cast<int>(edges.size());
    }
    std::vector<int64_t> size(static_cast<size_t>(count)), weight(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        At(size, i) = At(Reached, At(groups, i));
        At(weight, i) = At(Total, At(groups, i));
    }

    const int stretch = std::max(4096, count / 16);
    std::vector<int> sources(static_cast<size_t>(count));
    std::iota(sources.begin(), sources.end(), 0);
    std::sort(sources.begin(), sources.end(), [&](int a, int b) {
        return std::make_tuple(a / stretch, At(weight, a), At(size, a), a) <
               std::make_tuple(b / stretch, At(weight, b), At(size, b), b);
    });

    // Each pass adds into the counts of its own thread; a large component is shared by two threads.
    auto passes = [&](int firstPass, int step, std::vector<int64_t>& reached, std::vector<int64_t>& total) {
        struct Kind {
            uint64_t Mask;
            int64_t Size, Weight;
        };
        std::vector<uint64_t> mask(static_cast<size_t>(count), 0);
        std::vector<Kind> kinds;
        for (int first = firstPass * 64; first < count; first += step * 64) {
            const int last = std::min(count, first + 64);
            int start = count;
            kinds.clear();
            for (int k = first; k < last; ++k) {
                const int source = At(sources, k);
                const uint64_t bit = uint64_t{1} << (k - first);
                At(mask, source) |= bit;
                start = std::min(start, source);
                if (kinds.empty() || kinds.back().Size != At(size, source) || kinds.back().Weight != At(weight, source))
                    kinds.push_back({0, At(size, source), At(weight, source)});
                kinds.back().Mask |= bit;
            }
            for (int i = start; i < count; ++i) {
                const uint64_t bits = At(mask, i);
                if (bits == 0) continue;
                At(mask, i) = 0;
                for (const Kind& kind : kinds) {
                    const int64_t n = std::popcount(bits & kind.Mask);
                    At(reached, i) += n * kind.Size;
                    At(total, i) += n * kind.Weight;
                }
                for (int e = At(edgeStart, i); e < At(edgeStart, i + 1); ++e) At(mask, At(edges, e)) |= bits;
            }
        }
    };
    std::vector<int64_t> reached(static_cast<size_t>(count), 0), total(static_cast<size_t>(count), 0);
    if (count < 20000) {
        passes(0, 1, reached, total);
    } else {
        std::vector<int64_t> reachedToo(static_cast<size_t>(count), 0), totalToo(static_cast<size_t>(count), 0);
        std::thread second([&] { passes(1, 2, reachedToo, totalToo); });
        passes(0, 2, reached, total);
        second.join();
        for (int i = 0; i < count; ++i) At(reached, i) += At(reachedToo, i), At(total, i) += At(totalToo, i);
    }
    for (int i = 0; i < count; ++i) {
        At(Reached, At(groups, i)) = At(reached, i);
        At(Total, At(groups, i)) = At(total, i);
    }
    for (int s : groups) At(localOf, s) = -1;
}

bool TTaskGraph::DependsOn(int p, int q) const {
    const size_t sp = SccOf(p), sq = SccOf(q);
    if (sp == sq) return p != q;
    // q is depended on by every task that p is, and by p: more tasks reach it.
    if (ComponentOf[sp] != ComponentOf[sq] || Reached[sq] <= Reached[sp]) return false;
    // Every group on the way from p to q depends on q, so it comes after q in the group order and fewer
    // tasks reach it than reach q.
    // Marks of this search: a number of its own, so that no search has to clear the marks of the last.
    if (Seen.size() != SccMembers.size()) Seen.assign(SccMembers.size(), 0);
    if (++Search == 0) {
        std::fill(Seen.begin(), Seen.end(), 0);
        Search = 1;
    }
    std::vector<int> pending{static_cast<int>(sp)};
    while (!pending.empty()) {
        const int s = pending.back();
        pending.pop_back();
        for (int e = At(GroupEdgeStart, s); e < At(GroupEdgeStart, s + 1); ++e) {
            const int t = At(GroupEdges, e);
            if (static_cast<size_t>(t) == sq) return true;
            if (static_cast<size_t>(t) < sq || At(Reached, t) >= Reached[sq] || At(Seen, t) == Search) continue;
            At(Seen, t) = Search;
            pending.push_back(t);
        }
    }
    return false;
}
