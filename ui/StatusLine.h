#pragma once

#include <QLabel>

// The status line: a category and its figures, and how many rows the find bar lets the list show. When
// the line is too narrow, the category's name is shortened, never the figures.
class TStatusLine : public QLabel {
public:
    explicit TStatusLine(QWidget* parent);

    void Show(const QString& category, const QString& figures);
    // What the find bar lets the list show, after the figures; empty while nothing is being found.
    void ShowFound(const QString& found);
    void Clear() {
        Found.clear();
        Show({}, {});
    }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Fit();
    QString Category, Figures, Found;
};
