#pragma once

#include <QVariant>
#include <QWidget>

#include <vector>

class QToolButton;

// The strip of category tabs above the list, drawn as the style draws tabs. Unlike a QTabBar, which lays
// out all its tabs again for every tab added, it takes thousands of categories in time that grows with
// their number. When the tabs are wider than the strip, arrow buttons and the mouse wheel scroll it.
class TCategoryTabs : public QWidget {
    Q_OBJECT
public:
    explicit TCategoryTabs(QWidget* parent);

    int count() const { return static_cast<int>(Tabs.size()); }
    int currentIndex() const { return Current; }
    void setCurrentIndex(int index);
    int addTab(const QString& text);
    QString tabText(int index) const { return Tabs.at(static_cast<size_t>(index)).Text; }
    void setTabData(int index, const QVariant& data) { Tabs.at(static_cast<size_t>(index)).Data = data; }
    QVariant tabData(int index) const;
    // The tab's place in the strip's coordinates, as it is scrolled now.
    QRect tabRect(int index) const;
    void Clear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Tab {
        QString Text;
        QVariant Data;
        int Left, Width;  // unscrolled
    };
    QSize TabSize(int textWidth) const;
    int TabHeight() const;
    int Room() const;  // the width the tabs may use: the strip less the arrow buttons when they show
    void ScrollBy(int pixels);
    void MakeVisible(int index);
    void UpdateButtons();

    std::vector<Tab> Tabs;
    int Current = -1;
    int Offset = 0;  // how far the tabs are scrolled to the left
    QToolButton *ScrollLeft, *ScrollRight;
};
