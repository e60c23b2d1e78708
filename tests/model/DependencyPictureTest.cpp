/*
 * Checks PictureOf, which draws a chosen task with every task it depends on and every task
 * depending on it, through any number of steps. Each node carries its distance from the chosen
 * task, an other-category flag and the figures of its row. Beyond a node limit, the nearest tasks
 * are kept and the rest counted in LeftOut. The project is sorted and a TTaskGraph built before
 * each picture.
 */
#include "DependencyPicture.h"
#include "TaskGraph.h"
#include "TestProject.h"

#include <algorithm>
#include <set>

namespace {

class DependencyPictureTest : public ModelTest {
protected:
    // Sorts first, then builds the graph from the sorted tasks at the current time. emplace
    // replaces the graph of an earlier call in the same test.
    TDependencyPicture Picture(TTask* chosen, size_t limit = kPictureNodes) {
        project.SortTasks();
        graph.emplace(project.Tasks, Clock::Now());
        return PictureOf(project, *graph, *chosen, limit);
    }
    static std::set<std::string> NodeNames(const TDependencyPicture& picture) {
        std::set<std::string> names;
        for (const auto& node : picture.Nodes) names.insert(node.Task->Name);
        return names;
    }
    // Each edge becomes a (From, To) pair of names, where From depends on To; for example,
    // ("left", "base").
    static std::set<std::pair<std::string, std::string>> EdgeNames(const TDependencyPicture& picture) {
        std::set<std::pair<std::string, std::string>> edges;
        for (const auto& edge : picture.Edges)
            edges.emplace(picture.Nodes[size_t(edge.From)].Task->Name, picture.Nodes[size_t(edge.To)].Task->Name);
        return edges;
    }
    // Expects a name that is in the picture.
    static const TPictureNode& Node(const TDependencyPicture& picture, const std::string& name) {
        return *std::find_if(picture.Nodes.begin(), picture.Nodes.end(),
                             [&](const TPictureNode& node) { return node.Task->Name == name; });
    }

    TProject project;
    std::optional<TTaskGraph> graph;
};

TEST_F(DependencyPictureTest, DrawsWhatTheTaskWaitsForAndWhatWaitsForItAndNothingElse) {
    // A diamond below the chosen task, a chain above it, a task of another tab, and tasks that only
    // touch the picture's tasks from the side.
    TTask* base = AddTask(project, "base", 1);
    TTask* left = AddTask(project, "left", 0, {base});
    TTask* right = AddTask(project, "right", 0, {base}, "Work");
    TTask* chosen = AddTask(project, "chosen", 2, {left, right});
    TTask* next = AddTask(project, "next", 0, {chosen});
    AddTask(project, "goal", 0, {next});
    AddTask(project, "sibling", 0, {base});       // depends on a dependency only: not in the picture
    TTask* aside = AddTask(project, "aside", 0);  // a dependency of a dependent only: not in the picture
    // next now also depends on aside, which is linked to chosen only through next.
    next->Dependencies.push_back(aside);
    AddTask(project, "alone", 0);

    const TDependencyPicture picture = Picture(chosen);
    EXPECT_EQ(NodeNames(picture), (std::set<std::string>{"base", "left", "right", "chosen", "next", "goal"}));
    EXPECT_EQ(EdgeNames(picture), (std::set<std::pair<std::string, std::string>>{
                                      {"left", "base"}, {"right", "base"}, {"chosen", "left"},
                                      {"chosen", "right"}, {"next", "chosen"}, {"goal", "next"}}));
    EXPECT_EQ(picture.Nodes.front().Task, chosen);
    EXPECT_TRUE(picture.Nodes.front().Chosen);
    EXPECT_EQ(std::count_if(picture.Nodes.begin(), picture.Nodes.end(), [](auto& n) { return n.Chosen; }), 1);
    // Distance counts steps from the chosen task in either direction: base is two steps below, and
    // goal two above.
    EXPECT_EQ(Node(picture, "base").Distance, 2);
    EXPECT_EQ(Node(picture, "goal").Distance, 2);
    // Only right was given the category "Work"; left shares the chosen task's category.
    EXPECT_TRUE(Node(picture, "right").OtherCategory);
    EXPECT_FALSE(Node(picture, "left").OtherCategory);
    EXPECT_EQ(picture.LeftOut, 0u);
    // base: left, right, chosen, next, goal and sibling depend on it
    EXPECT_EQ(FiguresLine(Node(picture, "base").Figures), "1/1/3, 6 dependent tasks");
    EXPECT_EQ(FiguresLine(Node(picture, "next").Figures), "0/0/0, 1 dependent task");
}

TEST_F(DependencyPictureTest, NodesCarryTheStylesOfTheirRows) {
    TTask* finished = AddTask(project, "finished");
    finished->Done = 1;
    TTask* gate = AddTask(project, "gate", 0, {finished});
    gate->Milestone = 1;  // done, since its one dependency is
    TTask* open = AddTask(project, "open");
    TTask* chosen = AddTask(project, "chosen", 0, {gate, open});
    TTask* waiting = AddTask(project, "waiting", 0, {chosen});

    // The picture of "waiting" reaches finished through chosen and gate, so every kind of row
    // appears.
    const TDependencyPicture picture = Picture(waiting);
    const auto& f = Node(picture, "finished").Figures;
    EXPECT_TRUE(f.Done && !f.Waiting && !f.Milestone);
    const auto& g = Node(picture, "gate").Figures;
    EXPECT_TRUE(g.Done && g.Milestone);
    const auto& o = Node(picture, "open").Figures;
    EXPECT_TRUE(!o.Done && !o.Waiting && !o.Greyed());
    // chosen waits because open is not done, and waiting waits because chosen is not.
    EXPECT_TRUE(Node(picture, "chosen").Figures.Waiting);
    EXPECT_TRUE(Node(picture, "waiting").Figures.Waiting);
}

// a and b depend on each other, and self depends on itself. The search must end and draw each task
// once, and a self-loop gives one edge.
TEST_F(DependencyPictureTest, ACycleThroughTheTaskDrawsEachTaskOnce) {
    TTask* a = AddTask(project, "a");
    TTask* b = AddTask(project, "b", 0, {a});
    a->Dependencies = {b};
    TTask* self = AddTask(project, "self");
    self->Dependencies = {self};

    const TDependencyPicture picture = Picture(a);
    EXPECT_EQ(picture.Nodes.size(), 2u);
    EXPECT_EQ(EdgeNames(picture), (std::set<std::pair<std::string, std::string>>{{"a", "b"}, {"b", "a"}}));
    EXPECT_EQ(EdgeNames(Picture(self)), (std::set<std::pair<std::string, std::string>>{{"self", "self"}}));
}

// Thirty dependents one step away, forty two steps away, and below one step down make 72 nodes
// with chosen. A limit of 40 keeps chosen, the 31 tasks one step away and 8 of the far ones, so 72
// − 40 = 32 are left out. A limit of 0 still keeps chosen, leaving 71 out.
TEST_F(DependencyPictureTest, PastTheLimitTheNearestAreDrawnAndTheRestCounted) {
    TTask* chosen = AddTask(project, "chosen");
    std::vector<TTask*> near;
    for (int i = 0; i < 30; ++i) near.push_back(AddTask(project, "near" + std::to_string(i), 0, {chosen}));
    for (int i = 0; i < 40; ++i) AddTask(project, "far" + std::to_string(i), 0, {near[size_t(i % 30)]});
    TTask* below = AddTask(project, "below");
    chosen->Dependencies = {below};

    const TDependencyPicture all = Picture(chosen, 100);
    EXPECT_EQ(all.Nodes.size(), 72u);
    EXPECT_EQ(all.LeftOut, 0u);

    const TDependencyPicture cut = Picture(chosen, 40);
    ASSERT_EQ(cut.Nodes.size(), 40u);
    EXPECT_EQ(cut.LeftOut, 32u);
    EXPECT_TRUE(cut.Nodes.front().Chosen);
    // Nodes come in non-decreasing distance, so a cut always drops the farthest tasks first.
    for (size_t i = 1; i < cut.Nodes.size(); ++i) EXPECT_LE(cut.Nodes[i - 1].Distance, cut.Nodes[i].Distance);
    EXPECT_EQ(Node(cut, "below").Distance, 1);  // every task one step away is drawn before any two steps away
    // Edges refer only to drawn nodes, so no index points past the cut.
    for (const auto& edge : cut.Edges) EXPECT_LT(size_t(edge.To), cut.Nodes.size());

    const TDependencyPicture least = Picture(chosen, 0);
    EXPECT_EQ(least.Nodes.size(), 1u);  // the chosen task is always drawn
    EXPECT_EQ(least.LeftOut, 71u);
}

// The priorities (i * 7) % 5 give ties and differing values, so which 6 nodes survive the cut
// depends on the order. A graph built before SortTasks must give the same picture as one built
// after it.
TEST_F(DependencyPictureTest, AGraphBuiltBeforeTheSortDrawsTheSamePicture) {
    TTask* chosen = AddTask(project, "chosen");
    for (int i = 0; i < 12; ++i) AddTask(project, "dependent " + std::to_string(i), (i * 7) % 5, {chosen});
    const TTaskGraph before(project.Tasks, Clock::Now());
    project.SortTasks(before);
    const TDependencyPicture early = PictureOf(project, before, *chosen, 6);
    const TDependencyPicture late = Picture(chosen, 6);
    ASSERT_EQ(early.Nodes.size(), late.Nodes.size());
    for (size_t i = 0; i < early.Nodes.size(); ++i) EXPECT_EQ(early.Nodes[i].Task, late.Nodes[i].Task) << i;
    EXPECT_EQ(EdgeNames(early), EdgeNames(late));
}

}  // namespace
