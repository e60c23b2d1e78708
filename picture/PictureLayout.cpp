/*
 * Turns a dependency picture into a placed layout or a Graphviz text. LayOutPicture builds a sized
 * graph without labels and lays it out. It then reads back the bounding box, each node's centre
 * and size, and the first spline of each edge, turning y so that the origin is at the top left.
 * PictureAsDot and PictureAsSvg build labelled graphs instead, and only the SVG one is laid out.
 */
#include "PictureLayout.h"

#include "Errors.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <cstdio>
#include <memory>

TPictureLayout LayOutPicture(const TDependencyPicture& picture, const std::vector<TNodeSize>& sizes) {
    TPictureGraph graph(picture, TTextEncoding::Utf8, sizes);
    graph.LayOut();
    Agraph_t* g = graph.Graph();
    // The bounding box after layout, from its lower-left to its upper-right corner.
    const boxf box = GD_bb(g);
    TPictureLayout layout;
    layout.Width = box.UR.x - box.LL.x;
    layout.Height = box.UR.y - box.LL.y;
    // Graphviz counts y upwards from the bottom.
    const auto place = [&](pointf p) { return TPicturePoint{p.x - box.LL.x, box.UR.y - p.y}; };
    std::vector<Agnode_t*> nodes;
    // cgraph lists nodes in the order they were created, so index i here is picture node i, as the
    // edge lookup below needs.
    for (Agnode_t* node = agfstnode(g); node; node = agnxtnode(g, node)) nodes.push_back(node);
    for (Agnode_t* node : nodes)
        layout.Nodes.push_back({place(ND_coord(node)), ND_width(node) * 72.0, ND_height(node) * 72.0});
    // Edges come back in the order they were added, node by node as the picture lists them.
    for (const TPictureEdge& wanted : picture.Edges) {
        // With create off this finds the edge the constructor added; if none exists, or it has no
        // spline, an empty TPlacedEdge is still pushed so Edges stays aligned with picture.Edges.
        Agedge_t* edge = agedge(g, nodes[size_t(wanted.From)], nodes[size_t(wanted.To)], nullptr, 0);
        TPlacedEdge placed;
        if (edge && ED_spl(edge) && ED_spl(edge)->size > 0) {
            const bezier& curve = ED_spl(edge)->list[0];
            for (int i = 0; i < curve.size; ++i) placed.Curve.push_back(place(curve.list[i]));
            // eflag means the arrowhead ends at ep beyond the curve; without one the tip is the
            // curve's last point.
            placed.ArrowTip = curve.eflag ? place(curve.ep) : placed.Curve.back();
        }
        layout.Edges.push_back(std::move(placed));
    }
    return layout;
}

std::string PictureAsDot(const TDependencyPicture& picture, TTextEncoding encoding) {
    return TPictureGraph(picture, encoding).Description();
}

std::string PictureAsSvg(const TDependencyPicture& picture, TTextEncoding encoding) {
    TPictureGraph graph(picture, encoding);
    graph.LayOut();
    char* data = nullptr;
    unsigned int length = 0;
    if (gvRenderData(TPictureGraph::Context(), graph.Graph(), "svg", &data, &length) != 0)
        throw AppError("The dependencies could not be drawn");
    // The render buffer is freed on leaving the function, after its bytes are copied into the
    // result.
    const std::unique_ptr<char, decltype(&gvFreeRenderData)> owned(data, &gvFreeRenderData);
    return std::string(data, length);
}
