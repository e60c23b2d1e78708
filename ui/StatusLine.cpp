#include "StatusLine.h"

#include <QFontMetrics>

TStatusLine::TStatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The label's own minimum would be its whole text, which would keep the window from getting narrower.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TStatusLine::Show(const QString& category, const QString& figures) {
    Category = category;
    Figures = figures;
    Fit();
}

void TStatusLine::ShowFound(const QString& found) {
    Found = found;
    Fit();
}

QSize TStatusLine::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(Figures + Found), QLabel::minimumSizeHint().height()};
}

void TStatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void TStatusLine::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    Fit();
}

void TStatusLine::Fit() {
    const QFontMetrics metrics = fontMetrics();
    const QString figures = Figures + Found;
    const QString full = Category + figures;
    const int width = contentsRect().width();
    // Until the line is laid out in a shown window it has no width of its own to fit into.
    if (!isVisible() || metrics.horizontalAdvance(full) <= width) {
        setText(full);
        return;
    }
    const int room = std::max(width - metrics.horizontalAdvance(figures), 0);
    setText(metrics.elidedText(Category, Qt::ElideMiddle, room) + figures);
}
