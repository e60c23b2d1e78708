#include "TaskGraph.h"

#include "ClassProject.h"
#include "Errors.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace {
// Above this the bit sets of one tangle of dependencies would not fit in memory.
constexpr size_t kMaxReachBytes = size_t{1} << 30;

int Find(std::vector<int>& parent, int x) {
    while (parent[static_cast<size_t>(x)] != x) {
        parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        x = parent[static_cast<size_t>(x)];
    }
    return x;
}
}  // namespace

TTaskGraph::TTaskGraph(const TTaskList& tasks, double now, Scope scope) : Positions(tasks) {
    const int count = Positions.Count();
    Effective.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) Effective[static_cast<size_t>(i)] = Positions.Task(i)->EffectivePriorityAt(now);
    FindStronglyConnectedGroups();
    FindDoneStates();
    if (scope == Scope::DoneStates) return;
    FindComponents();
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
        if (order[static_cast<size_t>(root)] != kUnvisited) continue;
        path.emplace_back(root, 0);
        while (!path.empty()) {
            auto [v, next] = path.back();
            const auto vi = static_cast<size_t>(v);
            if (next == 0) {
                order[vi] = low[vi] = counter++;
                stack.push_back(v);
                onStack[vi] = 1;
            }
            const auto dependencies = Positions.Dependencies(v);
            if (next < dependencies.size()) {
                path.back().second = next + 1;
                const int w = dependencies[next];
                const auto wi = static_cast<size_t>(w);
                if (order[wi] == kUnvisited) path.emplace_back(w, 0);
                else if (onStack[wi]) low[vi] = std::min(low[vi], order[wi]);
                continue;
            }
            if (low[vi] == order[vi]) {
                std::vector<int> members;
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[static_cast<size_t>(w)] = 0;
                    Scc[static_cast<size_t>(w)] = static_cast<int>(SccMembers.size());
                    members.push_back(w);
                } while (w != v);
                SccMembers.push_back(std::move(members));
            }
            path.pop_back();
            if (!path.empty()) {
                const auto parent = static_cast<size_t>(path.back().first);
                low[parent] = std::min(low[parent], low[vi]);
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

void TTaskGraph::FindComponents() {
    const int count = Positions.Count();
    std::vector<int> parent(static_cast<size_t>(count));
    std::iota(parent.begin(), parent.end(), 0);
    for (int v = 0; v < count; ++v)
        for (int w : Positions.Dependencies(v)) parent[static_cast<size_t>(Find(parent, v))] = Find(parent, w);
    ComponentOf.assign(static_cast<size_t>(count), -1);
    LocalNumber.assign(static_cast<size_t>(count), 0);
    std::vector<int> componentOfRoot(static_cast<size_t>(count), -1);
    for (int v = 0; v < count; ++v) {
        const auto root = static_cast<size_t>(Find(parent, v));
        if (componentOfRoot[root] < 0) {
            componentOfRoot[root] = static_cast<int>(Components.size());
            Components.emplace_back();
        }
        auto& component = Components[static_cast<size_t>(componentOfRoot[root])];
        ComponentOf[static_cast<size_t>(v)] = componentOfRoot[root];
        LocalNumber[static_cast<size_t>(v)] = static_cast<int>(component.Members.size());
        component.Members.push_back(v);
    }
    for (auto& component : Components) component.Words = static_cast<int>((component.Members.size() + 63) / 64);
}

void TTaskGraph::FindReach() {
    SccReach.resize(SccMembers.size());
    size_t words = 0;
    for (size_t s = 0; s < SccMembers.size(); ++s) {
        const auto& component = Components[static_cast<size_t>(ComponentOf[static_cast<size_t>(SccMembers[s][0])])];
        if (component.Members.size() == 1) continue;  // a lone task: nobody else reaches it
        SccReach[s].BitsOffset = words;
        words += static_cast<size_t>(component.Words);
        if (words * sizeof(uint64_t) > kMaxReachBytes)
            throw AppError("This project has too many interlinked tasks to put them in order.");
    }
    ReachBits.assign(words, 0);
    auto bitsOf = [&](size_t s) { return ReachBits.data() + SccReach[s].BitsOffset; };
    auto componentOfScc = [&](size_t s) -> const Component& {
        return Components[static_cast<size_t>(ComponentOf[static_cast<size_t>(SccMembers[s][0])])];
    };

    for (size_t s = 0; s < SccMembers.size(); ++s) {
        if (componentOfScc(s).Members.size() == 1) continue;
        for (int v : SccMembers[s]) {
            const auto local = static_cast<size_t>(LocalNumber[static_cast<size_t>(v)]);
            bitsOf(s)[local / 64] |= uint64_t{1} << (local % 64);
        }
    }
    // Dependents come later in the group order, so walking it backwards hands each group's
    // finished reach down to the groups it depends on.
    for (size_t s = SccMembers.size(); s-- > 0;) {
        const auto& component = componentOfScc(s);
        if (component.Members.size() == 1) continue;
        const uint64_t* from = bitsOf(s);
        for (int v : SccMembers[s])
            for (int w : Positions.Dependencies(v)) {
                const size_t target = SccOf(w);
                if (target == s) continue;
                uint64_t* to = bitsOf(target);
                for (int k = 0; k < component.Words; ++k) to[k] |= from[k];
            }
    }
    for (size_t s = 0; s < SccMembers.size(); ++s) {
        const auto& component = componentOfScc(s);
        auto& reach = SccReach[s];
        if (component.Members.size() == 1) {
            reach.Count = 1;
            reach.Total = Effective[static_cast<size_t>(SccMembers[s][0])];
            continue;
        }
        const uint64_t* bits = bitsOf(s);
        for (int k = 0; k < component.Words; ++k) {
            uint64_t word = bits[k];
            reach.Count += std::popcount(word);
            while (word) {
                const int bit = std::countr_zero(word);
                word &= word - 1;
                const int position = component.Members[static_cast<size_t>(k * 64 + bit)];
                reach.Total += Effective[static_cast<size_t>(position)];
            }
        }
    }
}

bool TTaskGraph::DependsOn(int p, int q) const {
    if (ComponentOf[static_cast<size_t>(p)] != ComponentOf[static_cast<size_t>(q)]) return false;
    const auto& component = Components[static_cast<size_t>(ComponentOf[static_cast<size_t>(p)])];
    if (component.Members.size() == 1) return false;
    const auto local = static_cast<size_t>(LocalNumber[static_cast<size_t>(p)]);
    return (ReachBits[SccReach[SccOf(q)].BitsOffset + local / 64] >> (local % 64)) & 1;
}
