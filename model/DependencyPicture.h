#pragma once

#include "TaskFigures.h"

#include <cstddef>
#include <string>
#include <vector>

class TProject;
class TTask;
class TTaskGraph;

// One task of a dependency picture, with what its row in the list would show.
struct TPictureNode {
    TTask* Task = nullptr;  // not owned: the project's
    int Distance = 0;  // dependency steps from the chosen task, in whichever direction is shorter
    bool Chosen = false;
    bool OtherCategory = false;  // listed under another tab than the chosen task
    TTaskFigures Figures;
};

// `From` waits for `To`: the task From depends on To directly.
struct TPictureEdge {
    int From = 0, To = 0;
    bool operator==(const TPictureEdge&) const = default;
};

// A task, everything it depends on and everything that depends on it, as nodes and the direct
// dependencies among them.
struct TDependencyPicture {
    std::vector<TPictureNode> Nodes;  // the chosen task first, then by distance, each distance in display order
    std::vector<TPictureEdge> Edges;
    size_t LeftOut = 0;  // tasks of the picture not drawn: beyond the limit, the farthest go first
};

// A picture of a few hundred tasks can still be read; beyond that only the nearest are drawn.
inline constexpr size_t kPictureNodes = 500;

// The picture of `chosen`, from a graph built over the project's tasks (before or after a sort).
TDependencyPicture PictureOf(const TProject& project, const TTaskGraph& graph, const TTask& chosen,
                             size_t limit = kPictureNodes);

// The figures of a row as one line: "5/7/12, 3 dependent tasks".
std::string FiguresLine(const TTaskFigures& figures);

// A node shows at most this much of a name: the picture is for seeing how tasks hang together.
inline constexpr size_t kPictureNameBytes = 60;
std::string PictureName(const TTask& task);

// The line under a picture that could not draw every task; empty when every task is drawn.
std::string LeftOutLine(size_t leftOut);
