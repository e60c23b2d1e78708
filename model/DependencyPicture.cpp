/*
 * Builds the dependency picture of one chosen task and the text lines that go with it. From the
 * graph's index it measures breadth-first distances both upward through dependencies and downward
 * through dependents. Reached tasks are then ordered by distance, and by project order within a
 * distance, then cut to the limit. Drawn tasks become nodes carrying their figures, and the direct
 * dependencies between two drawn nodes become edges.
 */
#include "DependencyPicture.h"

#include "CategoryGroups.h"
#include "ClassProject.h"
#include "MessageText.h"
#include "TaskGraph.h"

#include <algorithm>
#include <limits>

namespace {

// Dependency steps from `start` to every task it reaches in one direction; -1 for those it does not reach.
template <class Next>
void Reach(int start, std::vector<int>& distance, Next next) {
    // Level by level: every task in `following` lies exactly `steps` dependency steps from the
    // start, and a distance is set only on the first meeting.
    std::vector<int> level{start}, following;
    // The start's 0 in both directions makes the chosen task the only one at distance 0, so it
    // sorts first.
    distance[static_cast<size_t>(start)] = 0;
    for (int steps = 1; !level.empty(); ++steps) {
        following.clear();
        for (int position : level)
            for (int neighbour : next(position))
                if (distance[static_cast<size_t>(neighbour)] < 0) {
                    distance[static_cast<size_t>(neighbour)] = steps;
                    following.push_back(neighbour);
                }
        level.swap(following);
    }
}

}  // namespace

TDependencyPicture PictureOf(const TProject& project, const TTaskGraph& graph, const TTask& chosen, size_t limit) {
    const TDependencyIndex& index = graph.Index();
    const int start = index.PositionOf(&chosen);
    const auto count = static_cast<size_t>(index.Count());
    std::vector<int> up(count, -1), down(count, -1);
    Reach(start, up, [&](int position) { return index.Dependencies(position); });
    Reach(start, down, [&](int position) { return index.Dependents(position); });

    // Nearest first, then in the project's order (the display order once sorted), whatever order the
    // graph was built in.
    std::vector<std::pair<int, int>> reached;  // distance, position
    // Walking the project's order, not the index's, makes the order within a distance independent
    // of how the graph was built.
    for (int order = 0; order < project.Tasks.Count(); ++order) {
        const auto position = static_cast<size_t>(index.PositionOf(project.Tasks.Object(order)));
        // The int maximum marks "reached in neither direction". A task reached both ways, which
        // needs a cycle through the chosen task, takes the shorter: 1 step down and 3 up gives 1.
        int distance = std::numeric_limits<int>::max();
        if (up[position] >= 0) distance = up[position];
        if (down[position] >= 0) distance = std::min(distance, down[position]);
        if (distance != std::numeric_limits<int>::max()) reached.emplace_back(distance, static_cast<int>(position));
    }
    // The sort is stable, so it keeps project order among tasks at equal distance.
    std::stable_sort(reached.begin(), reached.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    TDependencyPicture picture;
    // A limit of 0 still draws the chosen task. Example: 800 reached with limit 500 draws 500 and
    // leaves out 300.
    const size_t drawn = std::min(reached.size(), std::max<size_t>(limit, 1));
    picture.LeftOut = reached.size() - drawn;
    TCategoryGroups groups(project.Categories);
    const int chosenGroup = groups.Of(chosen.Category);
    // Filled for every drawn node before any edge is made, so an edge is kept only when both of
    // its ends are drawn.
    std::vector<int> nodeOf(count, -1);
    for (size_t i = 0; i < drawn; ++i) {
        const auto [distance, position] = reached[i];
        TTask* task = index.Task(position);
        TPictureNode node;
        node.Task = task;
        node.Distance = distance;
        node.Chosen = position == start;
        // Tasks are compared by category group, the tab they are listed under, rather than by
        // category text.
        node.OtherCategory = groups.Of(task->Category) != chosenGroup;
        node.Figures = FiguresOf(graph, position);
        nodeOf[static_cast<size_t>(position)] = static_cast<int>(picture.Nodes.size());
        picture.Nodes.push_back(node);
    }
    for (size_t i = 0; i < drawn; ++i) {
        const int position = reached[i].second;
        // Edges run from a dependent to its dependency, as TPictureEdge reads.
        for (int dependency : index.Dependencies(position))
            if (const int to = nodeOf[static_cast<size_t>(dependency)]; to >= 0)
                picture.Edges.push_back({nodeOf[static_cast<size_t>(position)], to});
    }
    return picture;
}

std::string FiguresLine(const TTaskFigures& figures) {
    // The count picks singular or plural.
    return PrioritiesText(figures) + ", " + std::to_string(figures.DependentsCount) +
           (figures.DependentsCount == 1 ? " dependent task" : " dependent tasks");
}

std::string PictureName(const TTask& task) { return ShortenedForMessage(task.Name, kPictureNameBytes); }

std::string LeftOutLine(size_t leftOut) {
    if (leftOut == 0) return {};
    if (leftOut == 1) return "1 more task, farther away, is not drawn";
    return std::to_string(leftOut) + " more tasks, farther away, are not drawn";
}
