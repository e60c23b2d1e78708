/*
 * Draws a horizontally scrolling strip of category tabs with the widget style, keeping each tab's
 * unscrolled Left and Width in a vector where every tab starts where the one before ends. Because
 * those places only grow, painting and clicks find a tab by binary search instead of walking every
 * tab. Offset holds how far the strip is scrolled; apart from Clear resetting it, only ScrollBy
 * changes it, clamped to the width the tabs need beyond Room. UpdateButtons shows the arrow
 * buttons when the tabs overflow and runs after each add, clear and resize.
 */
#include "CategoryTabs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

TCategoryTabs::TCategoryTabs(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ScrollLeft = new QToolButton(this);
    ScrollLeft->setArrowType(Qt::LeftArrow);
    ScrollRight = new QToolButton(this);
    ScrollRight->setArrowType(Qt::RightArrow);
    for (QToolButton* button : {ScrollLeft, ScrollRight}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(ScrollLeft, &QToolButton::clicked, this, [this] { ScrollBy(-Room() / 2); });
    connect(ScrollRight, &QToolButton::clicked, this, [this] { ScrollBy(Room() / 2); });
    UpdateButtons();
}

int TCategoryTabs::addTab(const QString& text) {
    // The width is measured once, when the tab is added, and the tab starts at the previous tab's
    // end, so an add costs the same however many tabs there are.
    const int width = TabSize(fontMetrics().size(Qt::TextShowMnemonic, text).width()).width();
    const int left = Tabs.empty() ? 0 : Tabs.back().Left + Tabs.back().Width;
    Tabs.push_back({text, {}, left, width});
    // The first tab added becomes current and announces index 0; later tabs leave the selection
    // alone.
    if (Current < 0) {
        Current = 0;
        emit currentChanged(0);
    }
    UpdateButtons();
    update();
    return count() - 1;
}

QVariant TCategoryTabs::tabData(int index) const {
    return index >= 0 && index < count() ? Tabs[static_cast<size_t>(index)].Data : QVariant();
}

void TCategoryTabs::Clear() {
    Tabs.clear();
    // Current goes back to -1, so the next addTab selects and announces its tab again.
    Current = -1;
    Offset = 0;
    UpdateButtons();
    update();
}

void TCategoryTabs::setCurrentIndex(int index) {
    // Out-of-range indexes and the current one are ignored, so currentChanged fires only on a real
    // change.
    if (index < 0 || index >= count() || index == Current) return;
    Current = index;
    MakeVisible(index);
    update();
    emit currentChanged(index);
}

QRect TCategoryTabs::tabRect(int index) const {
    const Tab& tab = Tabs.at(static_cast<size_t>(index));
    // Subtracting Offset gives a negative or past-Room left for a tab scrolled out of view.
    return {tab.Left - Offset, 0, tab.Width, TabHeight()};
}

// The size the style gives a tab whose text is `textWidth` wide, padded as tab bars pad their tabs.
QSize TCategoryTabs::TabSize(int textWidth) const {
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.documentMode = true;
    const QSize content(textWidth + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                        fontMetrics().height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, this);
}

int TCategoryTabs::TabHeight() const { return TabSize(0).height(); }

QSize TCategoryTabs::sizeHint() const {
    return {Tabs.empty() ? 0 : Tabs.back().Left + Tabs.back().Width, TabHeight()};
}

QSize TCategoryTabs::minimumSizeHint() const { return {0, TabHeight()}; }

int TCategoryTabs::Room() const {
    return ScrollLeft->isVisible() ? width() - ScrollLeft->width() - ScrollRight->width() : width();
}

void TCategoryTabs::ScrollBy(int pixels) {
    const int total = Tabs.empty() ? 0 : Tabs.back().Left + Tabs.back().Width;
    // With 1000 pixels of tabs and a Room of 300, Offset stays between 0 and 700; when the tabs
    // fit, the upper bound is 0.
    Offset = std::clamp(Offset + pixels, 0, std::max(0, total - Room()));
    update();
}

void TCategoryTabs::MakeVisible(int index) {
    const Tab& tab = Tabs[static_cast<size_t>(index)];
    // Scrolls only as far as needed: with Offset 0, Room 300 and a tab at Left 400, Width 80,
    // ScrollBy(180) puts the tab's right edge at the edge of the room.
    if (tab.Left < Offset) ScrollBy(tab.Left - Offset);
    else if (tab.Left + tab.Width > Offset + Room()) ScrollBy(tab.Left + tab.Width - Offset - Room());
}

void TCategoryTabs::UpdateButtons() {
    const int total = Tabs.empty() ? 0 : Tabs.back().Left + Tabs.back().Width;
    // Overflow is judged against the whole width; the buttons sit side by side at the right end,
    // each a square as high as a tab.
    const bool overflowing = total > width();
    const int side = TabHeight();
    ScrollLeft->setGeometry(width() - 2 * side, 0, side, side);
    ScrollRight->setGeometry(width() - side, 0, side, side);
    ScrollLeft->setVisible(overflowing);
    ScrollRight->setVisible(overflowing);
    // Re-clamps Offset to the new width or set of tabs.
    ScrollBy(0);
}

void TCategoryTabs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateButtons();
    if (Current >= 0) MakeVisible(Current);
}

void TCategoryTabs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The clip keeps tabs from being painted under the arrow buttons.
    painter.setClipRect(0, 0, Room(), height());
    // Only the tabs in view are drawn: find the first by its place.
    const auto first = std::upper_bound(Tabs.begin(), Tabs.end(), Offset,
                                        [](int offset, const Tab& tab) { return offset < tab.Left + tab.Width; });
    // Stops at the first tab that starts past the visible room.
    for (auto it = first; it != Tabs.end() && it->Left - Offset < Room(); ++it) {
        const int index = static_cast<int>(it - Tabs.begin());
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.documentMode = true;
        option.text = it->Text;
        option.rect = tabRect(index);
        option.position = count() == 1 ? QStyleOptionTab::OnlyOneTab
                          : index == 0 ? QStyleOptionTab::Beginning
                          : index == count() - 1 ? QStyleOptionTab::End
                                                 : QStyleOptionTab::Middle;
        if (index == Current) option.state |= QStyle::State_Selected;
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

void TCategoryTabs::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Turns the click into an unscrolled place, so it can be searched like the tabs' own places.
    const int x = event->position().toPoint().x() + Offset;
    const auto hit = std::upper_bound(Tabs.begin(), Tabs.end(), x, [](int at, const Tab& tab) { return at < tab.Left + tab.Width; });
    // Clicks past Room, where the arrow buttons sit, select nothing.
    if (hit != Tabs.end() && hit->Left <= x && event->position().x() < Room())
        setCurrentIndex(static_cast<int>(hit - Tabs.begin()));
}

void TCategoryTabs::wheelEvent(QWheelEvent* event) {
    // Vertical and horizontal turns both scroll; an upward wheel step of 120 moves Offset 120
    // pixels back toward the first tab.
    ScrollBy(-event->angleDelta().y() - event->angleDelta().x());
}
