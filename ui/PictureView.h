#pragma once

#include <QGraphicsView>

// A view of a picture that zooms (Ctrl+wheel) and pans (dragging, the scroll bars). A click that did
// not drag, and a double-click, report the node under the pointer by its number.
class TPictureView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TPictureView(QWidget* parent);

    // Zooms about the middle of the view, or about the pointer for the mouse wheel.
    void ZoomBy(double factor, ViewportAnchor anchor = QGraphicsView::AnchorViewCenter);
    void FitToWindow();
    // The whole picture when it can be read that way; otherwise life size around `focus`.
    void ShowAround(const QPointF& focus);
    double Zoom() const { return transform().m11(); }

signals:
    void NodeClicked(int node);
    void NodeDoubleClicked(int node);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int NodeAt(const QPoint& position) const;
    QPoint PressedAt;
};
