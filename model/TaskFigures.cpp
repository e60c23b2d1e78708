/*
 * Reads a task's figures for the list from a task graph at one position, and formats its three
 * priorities as one text.
 */
#include "TaskFigures.h"

#include "TaskGraph.h"

TTaskFigures FiguresOf(const TTaskGraph& graph, int position) {
    const TTask* task = graph.Index().Task(position);
    TTaskFigures figures;
    figures.Done = graph.IsDone(position);
    bool dependenciesDone = true;
    // A task with no dependencies keeps this true, so it is never counted as waiting.
    for (int dependency : graph.Index().Dependencies(position)) dependenciesDone = dependenciesDone && graph.IsDone(dependency);
    figures.Waiting = !figures.Done && !dependenciesDone;
    figures.Milestone = task->Milestone != 0;
    figures.Priority = task->Priority;
    // The effective priority comes from the graph's snapshot at one moment, not from the task
    // itself.
    figures.EffectivePriority = graph.EffectivePriority(position);
    figures.TotalPriority = graph.TotalPriority(position);
    figures.DependentsCount = graph.DependentsCount(position);
    return figures;
}

std::string PrioritiesText(const TTaskFigures& figures) {
    return std::to_string(figures.Priority) + "/" + std::to_string(figures.EffectivePriority) + "/" +
           std::to_string(figures.TotalPriority);
}
