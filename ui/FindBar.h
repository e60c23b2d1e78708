#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

// The bar above the list that finds tasks by name: the text typed and whether to look in every tab.
// Esc clears it and hides it; the arrow keys and Enter pass on to the list, from the text and the box alike.
class TFindBar : public QWidget {
    Q_OBJECT
public:
    explicit TFindBar(QWidget* parent);

    QString Text() const;
    bool AllCategories() const;
    // Shows the bar with its text selected, ready to type over.
    void Open();
    // Empties the text, turns "All categories" off and hides the bar.
    void Close();

    QLineEdit* edFind;
    QCheckBox* cbAllCategories;

signals:
    void TextChanged();
    // "All categories" changed: the list needs other rows, not only fewer.
    void ScopeChanged();
    // Enter or an arrow key in the bar: the list takes over.
    void KeyForList(int key);
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
