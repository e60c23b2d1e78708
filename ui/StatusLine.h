#pragma once

#include <QLabel>

// The status line: a category and its figures. When the line is too narrow for both, the category's
// name is shortened, never the figures.
class TStatusLine : public QLabel {
public:
    explicit TStatusLine(QWidget* parent);

    void Show(const QString& category, const QString& figures);
    void Clear() { Show({}, {}); }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Fit();
    QString Category, Figures;
};
