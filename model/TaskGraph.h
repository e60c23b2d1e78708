#pragma once

#include "DependencyIndex.h"

#include <cstdint>
#include <vector>

// Everything the display order and the list's figures ask about a task list, computed at once for all
// tasks at one moment: done states, effective and total priorities, dependents, and which task depends
// on which. Memory grows with the number of tasks and dependencies, never with their square.
class TTaskGraph {
public:
    enum class Scope { DoneStates, Everything };
    // DoneStates is enough for IsDone and EffectivePriority.
    TTaskGraph(const TTaskList& tasks, double now, Scope scope = Scope::Everything);

    const TDependencyIndex& Index() const { return Positions; }
    bool IsDone(int position) const { return SccDone[SccOf(position)] != 0; }
    int32_t EffectivePriority(int position) const { return Effective[static_cast<size_t>(position)]; }
    int64_t DependentsCount(int position) const { return Reached[SccOf(position)] - 1; }
    // The task's effective priority plus those of all tasks that depend on it, each counted once.
    int64_t TotalPriority(int position) const { return Total[SccOf(position)]; }

    // p depends on q, directly or indirectly; p and q differ. Answered by a search that only enters
    // tasks which can lie between them.
    bool DependsOn(int p, int q) const;
    // The group of tasks that all depend on each other (a task alone, or a cycle), and the set of tasks
    // linked by dependencies that the task belongs to.
    int Group(int position) const { return Scc[static_cast<size_t>(position)]; }
    int Component(int position) const { return ComponentOf[SccOf(position)]; }
    // Only a negative effective priority lets a task's total fall below that of a task depending on it.
    bool ComponentHasNegative(int position) const { return HasNegative[static_cast<size_t>(Component(position))] != 0; }

private:
    size_t SccOf(int position) const { return static_cast<size_t>(Scc[static_cast<size_t>(position)]); }
    void FindStronglyConnectedGroups();
    void FindDoneStates();
    void LinkGroups();
    void FindReach();
    void AddUpForest(const std::vector<int>& groups);
    void CountInBlocks(const std::vector<int>& groups, std::vector<int>& localOf);

    TDependencyIndex Positions;
    std::vector<int32_t> Effective;
    std::vector<int> Scc;                      // position -> group of tasks that all reach each other
    std::vector<std::vector<int>> SccMembers;  // groups in order: each after every group it depends on
    std::vector<char> SccDone;
    // The groups' own dependencies on other groups, each once.
    std::vector<int> GroupEdges, GroupEdgeStart;
    std::vector<int> ComponentOf;    // group -> weakly connected component
    std::vector<char> HasNegative;   // component -> whether any of its tasks has a negative effective priority
    std::vector<int64_t> Reached;    // group -> tasks that reach it, its own members included
    std::vector<int64_t> Total;      // group -> their effective priorities added up
    mutable std::vector<uint32_t> Seen;  // group -> the last DependsOn search that reached it
    mutable uint32_t Search = 0;
};
