/*
 * A graphics view over a picture scene, whose zoom is the transform's horizontal scale, kept
 * between kLeastZoom and kMostZoom. A press records its position so that the release can tell a
 * click from a hand-drag pan. Clicks and double-clicks become node numbers through NodeAt.
 */
#include "PictureView.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr double kLeastZoom = 0.05, kMostZoom = 8.0;
constexpr double kReadableZoom = 0.75;  // below this, names in the usual font size can no longer be read
}

TPictureView::TPictureView(QWidget* parent) : QGraphicsView(parent) {
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setBackgroundBrush(Qt::white);
}

void TPictureView::ZoomBy(double factor, ViewportAnchor anchor) {
    setTransformationAnchor(anchor);
    // The zoom is clamped, then applied as a ratio. At zoom 0.5, a factor of 4 scales by 4 to 2.0;
    // at 6.0, a factor of 2 stops at 8.0.
    const double wanted = std::clamp(Zoom() * factor, kLeastZoom, kMostZoom);
    scale(wanted / Zoom(), wanted / Zoom());
}

// The whole picture in the window, never larger than life.
void TPictureView::FitToWindow() {
    // Starting from the identity makes the fit depend on the picture, not on the current zoom.
    resetTransform();
    const QRectF picture = sceneRect();
    const QSize room = viewport()->size();
    if (picture.isEmpty() || room.isEmpty()) return;
    // A 2000 by 500 picture in an 800 by 600 viewport gives min(0.4, 1.2, 1) = 0.4.
    const double factor = std::min({room.width() / picture.width(), room.height() / picture.height(), 1.0});
    scale(std::max(factor, kLeastZoom), std::max(factor, kLeastZoom));
    centerOn(picture.center());
}

void TPictureView::ShowAround(const QPointF& focus) {
    FitToWindow();
    if (Zoom() >= kReadableZoom) return;
    resetTransform();
    centerOn(focus);
}

void TPictureView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A wheel notch of 120 zooms by 1.0015^120, about 1.2.
    ZoomBy(std::pow(1.0015, event->angleDelta().y()), QGraphicsView::AnchorUnderMouse);
    event->accept();
}

void TPictureView::mousePressEvent(QMouseEvent* event) {
    PressedAt = event->position().toPoint();
    QGraphicsView::mousePressEvent(event);
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event) {
    QGraphicsView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    // Only a left-button release within the drag distance of its press counts as a click, so
    // ending a pan picks no node.
    if (event->button() != Qt::LeftButton || (at - PressedAt).manhattanLength() >= QApplication::startDragDistance())
        return;
    if (const int node = NodeAt(at); node >= 0) emit NodeClicked(node);
}

void TPictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const int node = NodeAt(event->position().toPoint()); node >= 0 && event->button() == Qt::LeftButton) {
        emit NodeDoubleClicked(node);
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

// Nodes carry their number as data 0; edges and texts carry none.
int TPictureView::NodeAt(const QPoint& position) const {
    // Items come topmost first; a text child has no data, so the loop goes on to the box below it.
    for (QGraphicsItem* item : items(position)) {
        const QVariant node = item->data(0);
        if (node.isValid()) return node.toInt();
    }
    return -1;
}
