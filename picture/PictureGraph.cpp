/*
 * Builds a Graphviz directed graph from a dependency picture and owns it until destruction. The
 * constructor sets the graph's attributes and adds one box per picture node, in the picture's
 * order. It keeps each node's pointer in a local vector so that edges, which name nodes by index,
 * can be added afterwards. The shared context must exist before any graph is opened. LayOut
 * records that a layout exists so the destructor frees it before closing the graph, and
 * Description writes the graph into a std::string through a custom output discipline.
 */
#include "PictureGraph.h"

#include "ClassTask.h"
#include "Errors.h"
#include "StringUtils.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <memory>

namespace {

// The cgraph calls here take char* parameters; the cast lets string literals and c_str() results
// be passed.
char* Text(const char* text) { return const_cast<char*>(text); }

// With a default of "", agsafeset declares the attribute for the object's kind if it is not
// declared yet, so callers never declare attributes separately.
void Set(void* object, const char* name, const std::string& value) {
    agsafeset(object, Text(name), Text(value.c_str()), Text(""));
}

// The node's text as the list shows its row: bold for a milestone, struck out when done; the figures
// on a second line, and the category of a task that another tab lists.
std::string Label(const TPictureNode& node, TTextEncoding encoding) {
    std::string name = HtmlEscaped(ToUtf8(PictureName(*node.Task), encoding));
    // A blank keeps the first line of the label present when the task has no name.
    if (name.empty()) name = " ";
    if (node.Figures.Done) name = "<S>" + name + "</S>";
    // Applied after the strike-out, so a done milestone becomes "<B><S>name</S></B>".
    if (node.Figures.Milestone) name = "<B>" + name + "</B>";
    std::string label = name + "<BR/><FONT POINT-SIZE=\"10\">" + FiguresLine(node.Figures) + "</FONT>";
    if (node.OtherCategory)
        label += "<BR/><FONT POINT-SIZE=\"10\"><I>" + HtmlEscaped(ToUtf8(node.Task->Category, encoding)) + "</I></FONT>";
    return label;
}

// Graph descriptions are written into a string rather than a file.
int AppendText(void* chan, const char* text) {
    // chan is the std::string passed to agwrite by Description; returning 0 reports success for
    // each chunk.
    static_cast<std::string*>(chan)->append(text);
    return 0;
}
int NoFlush(void*) { return 0; }
// No read function is given, so this discipline only writes graphs.
Agiodisc_t kStringOutput = {nullptr, AppendText, NoFlush};
// Memory and ID handling stay cgraph's defaults; only the output is redirected.
Agdisc_t kDiscipline = {&AgMemDisc, &AgIdDisc, &kStringOutput};

void SetHtmlLabel(Agraph_t* graph, void* object, const std::string& label) {
    // agstrdup_html marks the text as an HTML-like label, so Graphviz parses the tags instead of
    // printing them; our reference is released once the attribute holds the value.
    char* html = agstrdup_html(graph, Text(label.c_str()));
    agsafeset(object, Text("label"), html, Text(""));
    agstrfree(graph, html);
}

}  // namespace

TNodeStyle StyleOf(const TPictureNode& node) {
    const bool greyed = node.Figures.Greyed();
    // The chosen task has a pale yellow fill and a 2.5-wide border; greying changes only its text
    // colour, while an unchosen node's border also turns lighter.
    if (node.Chosen) return {"#fff0b0", "#c08000", 2.5, greyed ? "#808080" : "#000000"};
    return {"#ffffff", greyed ? "#a0a0a0" : "#404040", 1.0, greyed ? "#808080" : "#000000"};
}

GVC_s* TPictureGraph::Context() {
    // Function-local static: created on the first call and freed with gvFreeContext at program
    // exit.
    static const std::unique_ptr<GVC_t, decltype(&gvFreeContext)> context(gvContext(), &gvFreeContext);
    return context.get();
}

TPictureGraph::TPictureGraph(const TDependencyPicture& picture, TTextEncoding encoding,
                             const std::optional<std::vector<TNodeSize>>& sizes) {
    Context();  // Graphviz keeps its own state from the first context on; graphs come after it
    // Only errors are reported, not warnings.
    agseterr(AGERR);
    GraphOf = agopen(Text("dependencies"), Agdirected, &kDiscipline);
    Set(GraphOf, "rankdir", "RL");  // what is done first stands on the left; arrows point back to it
    Set(GraphOf, "nodesep", "0.25");
    Set(GraphOf, "ranksep", "0.5");
    Set(GraphOf, "fontname", "sans-serif");
    // With sizes the window draws all text itself, so the left-out line belongs only to the
    // labelled form.
    if (!sizes && picture.LeftOut > 0) {
        Set(GraphOf, "label", LeftOutLine(picture.LeftOut));
        Set(GraphOf, "labelloc", "b");
    }
    std::vector<Agnode_t*> nodes;
    for (size_t i = 0; i < picture.Nodes.size(); ++i) {
        const TPictureNode& node = picture.Nodes[i];
        // agnode with create set returns an existing node of the same name, so two picture nodes
        // with one task ID would share a Graphviz node.
        Agnode_t* added = agnode(GraphOf, Text(("task" + std::to_string(node.Task->Id)).c_str()), 1);
        // Index i here matches picture.Nodes[i], which is how the edges refer to nodes.
        nodes.push_back(added);
        Set(added, "shape", "box");
        Set(added, "fontname", "sans-serif");
        std::string style = "rounded,filled";
        if (node.Chosen) style += ",bold";
        Set(added, "style", style);
        const TNodeStyle look = StyleOf(node);
        Set(added, "fillcolor", look.Fill);
        Set(added, "penwidth", std::to_string(look.BorderWidth));
        Set(added, "color", look.Border);
        Set(added, "fontcolor", look.Text);
        if (sizes) {
            Set(added, "fixedsize", "true");
            Set(added, "label", "");
            // Graphviz sizes are in inches of 72 points: a box 144 points wide gives "2.000000".
            Set(added, "width", std::to_string((*sizes)[i].Width / 72.0));
            Set(added, "height", std::to_string((*sizes)[i].Height / 72.0));
        } else {
            SetHtmlLabel(GraphOf, added, Label(node, encoding));
        }
    }
    for (const TPictureEdge& edge : picture.Edges) {
        // edge.From and edge.To must be below picture.Nodes.size(), since they index the local
        // vector.
        Agedge_t* added = agedge(GraphOf, nodes[size_t(edge.From)], nodes[size_t(edge.To)], nullptr, 1);
        Set(added, "color", kEdgeColour);
        Set(added, "arrowsize", "0.7");
    }
}

TPictureGraph::~TPictureGraph() {
    // The layout data hangs on the graph, so it is freed before agclose.
    if (LaidOut) gvFreeLayout(Context(), GraphOf);
    agclose(GraphOf);
}

std::string TPictureGraph::Description() const {
    std::string text;
    if (agwrite(GraphOf, &text) != 0) throw AppError("The dependencies could not be written as a graph");
    return text;
}

void TPictureGraph::LayOut() {
    // On failure LaidOut stays false, so the destructor does not free a layout that was never
    // made.
    if (gvLayout(Context(), GraphOf, "dot") != 0) throw AppError("The dependencies could not be laid out");
    LaidOut = true;
}
