#pragma once

#include "DependencyPicture.h"
#include "TextEncoding.h"

#include <optional>
#include <string>
#include <vector>

struct Agraph_s;
struct GVC_s;

// How a node is drawn, wherever it is drawn: the chosen task stands out, done and waiting tasks are grey
// as their rows are. Colours are "#rrggbb".
struct TNodeStyle {
    const char* Fill;
    const char* Border;
    double BorderWidth;
    const char* Text;
};
TNodeStyle StyleOf(const TPictureNode& node);
inline constexpr const char* kEdgeColour = "#606060";

// A node's box as the window's fonts need it, in points.
struct TNodeSize {
    double Width = 0, Height = 0;
};

// A dependency picture as a Graphviz graph: nodes named "task<ID>", an edge from each task to what it
// waits for, laid out from left to right in the order the work can be done. With sizes given, every node
// gets its box and no text (the window draws the text itself); without them the nodes carry labels
// styled as the list's rows, and the graph a line saying what was left out.
class TPictureGraph {
public:
    TPictureGraph(const TDependencyPicture& picture, TTextEncoding encoding,
                  const std::optional<std::vector<TNodeSize>>& sizes = std::nullopt);
    ~TPictureGraph();
    TPictureGraph(const TPictureGraph&) = delete;
    TPictureGraph& operator=(const TPictureGraph&) = delete;

    Agraph_s* Graph() const { return GraphOf; }
    // The graph in Graphviz's own language.
    std::string Description() const;
    // Lays the graph out with dot; the graph then holds positions until it goes.
    void LayOut();

    // The one Graphviz context of the program: creating it loads the plugins.
    static GVC_s* Context();

private:
    Agraph_s* GraphOf = nullptr;
    bool LaidOut = false;
};
