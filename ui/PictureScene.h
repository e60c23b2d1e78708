#pragma once

#include "DependencyPicture.h"
#include "TextEncoding.h"

#include <QFont>

class QGraphicsScene;

// Draws a dependency picture into a scene: a box per node with the lines its row would show, in the
// row's fonts (bold for a milestone, struck out when done), and the edges as Graphviz routed them. Each
// node's box carries the node's number as data 0 and the task's whole name as its tooltip.
void DrawPicture(QGraphicsScene& scene, const TDependencyPicture& picture, TTextEncoding encoding, const QFont& font);

// Fonts of a node's lines: the name, then the figures and the category in a smaller size.
QFont NameFont(const QFont& font, const TPictureNode& node);
QFont DetailFont(const QFont& font);
