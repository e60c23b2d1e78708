/*
 * Turns a dependency picture into scene items. Each node's lines are worked out and measured, and
 * LayOutPicture places the nodes and routes the edges. Edges are drawn before boxes so that the
 * boxes lie above them. Each box is a rounded path with its text lines as centred child items.
 */
#include "PictureScene.h"

#include "ClassTask.h"
#include "PictureLayout.h"
#include "QtText.h"
#include "TaskRows.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace {

// Padding per side inside a box, and the arrow head's half-width on either side of the curve's
// end.
constexpr double kPaddingX = 10, kPaddingY = 6, kArrowWidth = 4;

struct TNodeLines {
    QStringList Texts;
    QList<QFont> Fonts;
};

// The category line is added only for OtherCategory nodes; Texts and Fonts grow together, so index
// i pairs a line with its font.
TNodeLines LinesOf(const TPictureNode& node, TTextEncoding encoding, const QFont& font) {
    TNodeLines lines;
    lines.Texts << ToQt(PictureName(*node.Task), encoding) << QString::fromStdString(FiguresLine(node.Figures));
    lines.Fonts << NameFont(font, node) << DetailFont(font);
    if (node.OtherCategory) {
        QFont italic = DetailFont(font);
        italic.setItalic(true);
        lines.Texts << ToQt(node.Task->Category, encoding);
        lines.Fonts << italic;
    }
    return lines;
}

TNodeSize SizeOf(const TNodeLines& lines) {
    TNodeSize size{0, 2 * kPaddingY};
    for (qsizetype i = 0; i < lines.Texts.size(); ++i) {
        const QFontMetricsF metrics(lines.Fonts[i]);
        size.Width = std::max(size.Width, metrics.horizontalAdvance(lines.Texts[i]));
        size.Height += metrics.height();
    }
    size.Width += 2 * kPaddingX;
    return size;
}

QPointF At(const TPicturePoint& point) { return {point.X, point.Y}; }

void DrawEdge(QGraphicsScene& scene, const TPlacedEdge& edge) {
    if (edge.Curve.empty()) return;
    const QColor colour(kEdgeColour);
    QPainterPath path(At(edge.Curve.front()));
    // Curve is a start point followed by triples of control, control and end points; a shorter
    // trailing group is dropped. With 7 points, i takes 1 and 4.
    for (size_t i = 1; i + 2 < edge.Curve.size(); i += 3)
        path.cubicTo(At(edge.Curve[i]), At(edge.Curve[i + 1]), At(edge.Curve[i + 2]));
    scene.addPath(path, QPen(colour, 1.2));
    // The arrow head: from the curve's end to the tip, as wide as Graphviz leaves room for.
    const QPointF base = At(edge.Curve.back()), tip = At(edge.ArrowTip);
    const QPointF along = tip - base;
    const double length = std::hypot(along.x(), along.y());
    // A tip within half a unit of the curve's end gives no direction, so no head is drawn and
    // nothing below divides by zero.
    if (length < 0.5) return;
    const QPointF across(-along.y() / length * kArrowWidth, along.x() / length * kArrowWidth);
    QPainterPath head;
    head.addPolygon(QPolygonF({tip, base + across, base - across, tip}));
    scene.addPath(head, QPen(colour, 1), QBrush(colour));
}

}  // namespace

// Both flags are set every time, so bold or strike-out in the base font is cleared for a node that
// has neither.
QFont NameFont(const QFont& font, const TPictureNode& node) {
    QFont name = font;
    name.setBold(node.Figures.Milestone);
    name.setStrikeOut(node.Figures.Done);
    return name;
}

QFont DetailFont(const QFont& font) {
    QFont detail = font;
    detail.setPointSizeF(font.pointSizeF() * 0.85);
    return detail;
}

void DrawPicture(QGraphicsScene& scene, const TDependencyPicture& picture, TTextEncoding encoding, const QFont& font) {
    scene.clear();
    std::vector<TNodeLines> lines;
    std::vector<TNodeSize> sizes;
    for (const TPictureNode& node : picture.Nodes) {
        lines.push_back(LinesOf(node, encoding, font));
        sizes.push_back(SizeOf(lines.back()));
    }
    // layout.Nodes is read below with picture.Nodes' index, so sizes must stay in node order.
    const TPictureLayout layout = LayOutPicture(picture, sizes);
    for (const TPlacedEdge& edge : layout.Edges) DrawEdge(scene, edge);
    for (size_t i = 0; i < picture.Nodes.size(); ++i) {
        const TPictureNode& node = picture.Nodes[i];
        const TPlacedNode& place = layout.Nodes[i];
        const TNodeStyle look = StyleOf(node);
        const QRectF box(place.Centre.X - place.Width / 2, place.Centre.Y - place.Height / 2, place.Width, place.Height);
        QPainterPath outline;
        outline.addRoundedRect(box, 6, 6);
        auto* item = scene.addPath(outline, QPen(QColor(look.Border), look.BorderWidth), QBrush(QColor(look.Fill)));
        // TPictureView::NodeAt reads this index back to report clicks.
        item->setData(0, static_cast<int>(i));
        item->setToolTip(DisplayedName(node.Task->Name, encoding));
        item->setCursor(QCursor(Qt::PointingHandCursor));
        double y = box.top() + kPaddingY;
        for (qsizetype line = 0; line < lines[i].Texts.size(); ++line) {
            // As children, the texts move and vanish with the box, and a click on one still
            // reaches the box beneath it.
            auto* text = new QGraphicsSimpleTextItem(lines[i].Texts[line], item);
            text->setFont(lines[i].Fonts[line]);
            text->setBrush(QColor(look.Text));
            text->setPos(place.Centre.X - text->boundingRect().width() / 2, y);
            y += QFontMetricsF(lines[i].Fonts[line]).height();
        }
    }
    scene.setSceneRect(QRectF(-8, -8, layout.Width + 16, layout.Height + 16));
}
