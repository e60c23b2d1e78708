#pragma once

#include "PictureGraph.h"

#include <string>
#include <vector>

struct TPicturePoint {
    double X = 0, Y = 0;
};

// Positions in points, from the top left of the picture downwards.
struct TPlacedNode {
    TPicturePoint Centre;
    double Width = 0, Height = 0;
};
struct TPlacedEdge {
    std::vector<TPicturePoint> Curve;  // a cubic Bézier path: a start, then three points per piece
    TPicturePoint ArrowTip;            // the arrow runs from the curve's end to here
};
struct TPictureLayout {
    double Width = 0, Height = 0;
    std::vector<TPlacedNode> Nodes;  // as the picture's nodes
    std::vector<TPlacedEdge> Edges;  // as the picture's edges
};

// Places boxes of the given sizes (one per node) and routes the edges between them.
TPictureLayout LayOutPicture(const TDependencyPicture& picture, const std::vector<TNodeSize>& sizes);

// The picture as a Graphviz graph description, before layout, for other tools.
std::string PictureAsDot(const TDependencyPicture& picture, TTextEncoding encoding);
// The picture laid out and drawn by Graphviz as an SVG image.
std::string PictureAsSvg(const TDependencyPicture& picture, TTextEncoding encoding);
