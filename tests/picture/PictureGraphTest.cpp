/*
 * Builds a small project around one chosen task, turns it into a dependency picture, and checks
 * each way the picture is output. The DOT text is read back through Graphviz's cgraph library, the
 * layout is checked by its geometry, and the SVG by searching its text. ReadGraph owns the parsed
 * graph. The fixture's SetUp creates the tasks, and Picture() rebuilds the TTaskGraph from the
 * current tasks before calling PictureOf.
 */
#include "PictureLayout.h"
#include "TaskGraph.h"
#include "TestProject.h"

#include <graphviz/cgraph.h>

#include <map>
#include <memory>
#include <set>

namespace {

// The graph description read back by Graphviz itself.
struct ReadGraph {
    // agmemread parses the DOT text, and the unique_ptr frees the graph with agclose when
    // ReadGraph goes away.
    explicit ReadGraph(const std::string& dot) : Graph(agmemread(dot.c_str()), &agclose) {}
    std::string Attribute(const std::string& node, const char* name) const {
        // A final argument of 0 makes agnode only look the node up and never create it.
        Agnode_t* found = agnode(Graph.get(), const_cast<char*>(node.c_str()), 0);
        // A marker text in place of an empty string keeps a node that is not there from passing as
        // a node whose attribute is empty.
        if (!found) return "<no node " + node + ">";
        const char* value = agget(found, const_cast<char*>(name));
        return value ? value : "";
    }
    std::string GraphAttribute(const char* name) const {
        const char* value = agget(Graph.get(), const_cast<char*>(name));
        return value ? value : "";
    }
    // aghtmlstr tells an HTML-like label written as <...> apart from an ordinary quoted string.
    bool IsHtml(const std::string& node, const char* name) const {
        Agnode_t* found = agnode(Graph.get(), const_cast<char*>(node.c_str()), 0);
        return found && aghtmlstr(agget(found, const_cast<char*>(name)));
    }
    std::set<std::string> Nodes() const {
        std::set<std::string> names;
        for (Agnode_t* n = agfstnode(Graph.get()); n; n = agnxtnode(Graph.get(), n)) names.insert(agnameof(n));
        return names;
    }
    // Each edge is stored as a tail and head name pair; the set makes the comparison ignore order.
    std::set<std::pair<std::string, std::string>> Edges() const {
        std::set<std::pair<std::string, std::string>> edges;
        for (Agnode_t* n = agfstnode(Graph.get()); n; n = agnxtnode(Graph.get(), n))
            for (Agedge_t* e = agfstout(Graph.get(), n); e; e = agnxtout(Graph.get(), e))
                edges.emplace(agnameof(agtail(e)), agnameof(aghead(e)));
        return edges;
    }
    std::unique_ptr<Agraph_t, decltype(&agclose)> Graph;
};

class PictureGraphTest : public ModelTest {
protected:
    // Ids: 0 done, 1 a milestone waiting for 2, 2 in Work, 3 the chosen task, 4 waiting for it.
    void SetUp() override {
        ModelTest::SetUp();
        // The ampersand checks escaping in the label.
        TTask* done = AddTask(project, "done & dusted");
        done->Done = 1;
        // The angle brackets check escaping too, and the Work category adds a category line to the
        // label.
        TTask* work = AddTask(project, "<other tab>", 0, {}, "Work");
        TTask* gate = AddTask(project, "gate", 0, {work});
        gate->Milestone = 1;
        chosen = AddTask(project, "chosen", 4, {done, gate});
        AddTask(project, "after", 0, {chosen});
        AddTask(project, "unrelated");
        project.Categories.Add("Work");
        project.SortTasks();
    }
    // Rebuilds the graph from the tasks as they are now, replacing any earlier one, and draws at
    // most limit nodes around the chosen task.
    TDependencyPicture Picture(size_t limit = kPictureNodes) {
        graph.emplace(project.Tasks, Clock::Now());
        return PictureOf(project, *graph, *chosen, limit);
    }

    TProject project;
    TTask* chosen = nullptr;
    std::optional<TTaskGraph> graph;
};

// Only the chosen task and the tasks linked to it are drawn, so the unrelated task is not, and
// every edge runs from a task to the one it waits for. A done task is struck out and grey. The
// waiting milestone is bold and grey but not struck out. The task from another category carries an
// italic category line. The chosen task is bold and filled. No graph label appears when every task
// is drawn.
TEST_F(PictureGraphTest, TheDescriptionHoldsTheTasksTheirDependenciesAndTheirRowStyles) {
    const ReadGraph read(PictureAsDot(Picture(), TTextEncoding::Utf8));
    EXPECT_EQ(read.Nodes(), (std::set<std::string>{"task0", "task1", "task2", "task3", "task4"}));
    EXPECT_EQ(read.Edges(), (std::set<std::pair<std::string, std::string>>{
                                {"task2", "task1"}, {"task3", "task0"}, {"task3", "task2"}, {"task4", "task3"}}));
    EXPECT_EQ(read.GraphAttribute("rankdir"), "RL");

    EXPECT_TRUE(read.IsHtml("task0", "label"));
    EXPECT_EQ(read.Attribute("task0", "label"),
              "<S>done &amp; dusted</S><BR/><FONT POINT-SIZE=\"10\">0/0/4, 2 dependent tasks</FONT>");
    EXPECT_EQ(read.Attribute("task0", "fontcolor"), "#808080");
    EXPECT_EQ(read.Attribute("task2", "label").substr(0, 11), "<B>gate</B>");  // waiting, so not struck out
    EXPECT_EQ(read.Attribute("task2", "fontcolor"), "#808080");
    EXPECT_EQ(read.Attribute("task1", "label"),
              "&lt;other tab&gt;<BR/><FONT POINT-SIZE=\"10\">0/0/4, 3 dependent tasks</FONT>"
              "<BR/><FONT POINT-SIZE=\"10\"><I>Work</I></FONT>");
    EXPECT_EQ(read.Attribute("task1", "fontcolor"), "#000000");
    EXPECT_NE(read.Attribute("task3", "style").find("bold"), std::string::npos);
    EXPECT_EQ(read.Attribute("task3", "fillcolor"), "#fff0b0");
    EXPECT_EQ(read.Attribute("task4", "fillcolor"), "#ffffff");
    EXPECT_EQ(read.GraphAttribute("label"), "");
}

// With a limit of 3, two of the five related tasks are dropped, and the graph label gives that
// count.
TEST_F(PictureGraphTest, APictureThatLeavesTasksOutSaysSo) {
    const ReadGraph read(PictureAsDot(Picture(3), TTextEncoding::Utf8));
    EXPECT_EQ(read.Nodes().size(), 3u);
    EXPECT_EQ(read.GraphAttribute("label"), "2 more tasks, farther away, are not drawn");
}

// The first node gets a larger box, and the layout must keep each given size. Boxes must stay
// within the layout width, allowing 0.5 for rounding, and no two boxes may overlap.
TEST_F(PictureGraphTest, LayoutPutsWhatComesFirstOnTheLeftAndKeepsBoxesApart) {
    const TDependencyPicture picture = Picture();
    std::vector<TNodeSize> sizes(picture.Nodes.size(), TNodeSize{120, 40});
    sizes[0] = {200, 60};
    const TPictureLayout layout = LayOutPicture(picture, sizes);
    ASSERT_EQ(layout.Nodes.size(), picture.Nodes.size());
    ASSERT_EQ(layout.Edges.size(), picture.Edges.size());
    EXPECT_DOUBLE_EQ(layout.Nodes[0].Width, 200);
    EXPECT_DOUBLE_EQ(layout.Nodes[0].Height, 60);
    for (size_t i = 0; i < layout.Nodes.size(); ++i) {
        const TPlacedNode& a = layout.Nodes[i];
        EXPECT_GE(a.Centre.X - a.Width / 2, -0.5);
        EXPECT_LE(a.Centre.X + a.Width / 2, layout.Width + 0.5);
        for (size_t j = i + 1; j < layout.Nodes.size(); ++j) {
            const TPlacedNode& b = layout.Nodes[j];
            // Two boxes are apart when their centres differ by at least the sum of their
            // half-widths on X, or of their half-heights on Y.
            const bool apart = std::abs(a.Centre.X - b.Centre.X) >= (a.Width + b.Width) / 2 ||
                               std::abs(a.Centre.Y - b.Centre.Y) >= (a.Height + b.Height) / 2;
            EXPECT_TRUE(apart) << i << " and " << j << " overlap";
        }
    }
    // Each edge's target must stand left of its source. Its arrow tip must lie within 2 units of
    // the target box's right side, and its curve must have at least four points.
    for (size_t e = 0; e < picture.Edges.size(); ++e) {
        const TPlacedNode& from = layout.Nodes[size_t(picture.Edges[e].From)];
        const TPlacedNode& to = layout.Nodes[size_t(picture.Edges[e].To)];
        EXPECT_LT(to.Centre.X, from.Centre.X);  // what a task waits for stands left of it
        const TPicturePoint tip = layout.Edges[e].ArrowTip;
        EXPECT_NEAR(tip.X, to.Centre.X + to.Width / 2, 2.0);  // the arrow ends on the box it points to
        EXPECT_GE(layout.Edges[e].Curve.size(), 4u);
    }
}

// Node and edge titles appear in the SVG, with -> escaped as &#45;&gt;. Struck-out and bold text
// come through as SVG attributes, and & as &amp;.
TEST_F(PictureGraphTest, SvgShowsTheStylesAndEveryTask) {
    const std::string svg = PictureAsSvg(Picture(), TTextEncoding::Utf8);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    for (const char* title : {"<title>task0</title>", "<title>task4</title>", "<title>task4&#45;&gt;task3</title>"})
        EXPECT_NE(svg.find(title), std::string::npos) << title;
    EXPECT_NE(svg.find("text-decoration=\"line-through\""), std::string::npos);
    EXPECT_NE(svg.find("font-weight=\"bold\""), std::string::npos);
    EXPECT_NE(svg.find("done &amp; dusted"), std::string::npos);
}

// The single Windows-1252 byte \xE9 must come out in the DOT text as its two-byte UTF-8 form.
TEST_F(PictureGraphTest, NamesOfAWindows1252ProjectAreWrittenAsUtf8) {
    chosen->Name = "caf\xE9";
    const std::string dot = PictureAsDot(Picture(), TTextEncoding::Windows1252);
    EXPECT_NE(dot.find("caf\xC3\xA9"), std::string::npos) << dot;
}

}  // namespace
