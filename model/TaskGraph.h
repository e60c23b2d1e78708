#pragma once

#include "DependencyIndex.h"

#include <cstdint>
#include <vector>

// Everything the display order and the list's figures ask about a task list, computed at once for
// all tasks at one moment: done states, effective and total priorities, dependents, and which task
// depends on which. Built at the start of one sort or one refresh and dropped at its end.
class TTaskGraph {
public:
    enum class Scope { DoneStates, Everything };
    // DoneStates is enough for IsDone and EffectivePriority and never fails; Everything costs memory
    // that grows with the square of the largest set of interlinked tasks.
    TTaskGraph(const TTaskList& tasks, double now, Scope scope = Scope::Everything);

    const TDependencyIndex& Index() const { return Positions; }
    bool IsDone(int position) const { return SccDone[SccOf(position)] != 0; }
    int32_t EffectivePriority(int position) const { return Effective[static_cast<size_t>(position)]; }
    // p depends on q, directly or indirectly; p and q differ.
    bool DependsOn(int p, int q) const;
    int64_t DependentsCount(int position) const { return SccReach[SccOf(position)].Count - 1; }
    // The task's effective priority plus those of all tasks that depend on it, each counted once.
    int64_t TotalPriority(int position) const { return SccReach[SccOf(position)].Total; }

private:
    struct Reach {
        size_t BitsOffset = 0;  // into ReachBits; the tasks that reach this group, its own members included
        int64_t Count = 0;
        int64_t Total = 0;
    };
    struct Component {
        std::vector<int> Members;  // component-local number -> position
        int Words = 0;
    };

    size_t SccOf(int position) const { return static_cast<size_t>(Scc[static_cast<size_t>(position)]); }
    void FindStronglyConnectedGroups();
    void FindDoneStates();
    void FindComponents();
    void FindReach();

    TDependencyIndex Positions;
    std::vector<int32_t> Effective;
    std::vector<int> Scc;                      // position -> group of tasks that all reach each other
    std::vector<std::vector<int>> SccMembers;  // groups in order: each after every group it depends on
    std::vector<char> SccDone;
    std::vector<int> ComponentOf, LocalNumber;  // position -> weakly connected component / number within it
    std::vector<Component> Components;
    std::vector<Reach> SccReach;
    std::vector<uint64_t> ReachBits;
};
