/*
 * Builds the find bar's row of controls and turns their edits and keys into the bar's own signals.
 * The bar starts hidden. While hidden, it reports empty text and no all-category scope, so callers
 * can read it without checking whether it is shown. Close resets both controls with their signals
 * blocked and then sends a single signal for the whole change.
 */
#include "FindBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TFindBar::TFindBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(QStringLiteral("&Find:"), this);
    edFind = new QLineEdit(this);
    edFind->setObjectName(QStringLiteral("edFind"));
    edFind->setPlaceholderText(QStringLiteral("Part of a task's name"));
    edFind->setClearButtonEnabled(true);
    // The buddy lets the label's Alt+F shortcut move the focus into the text box.
    label->setBuddy(edFind);
    cbAllCategories = new QCheckBox(QStringLiteral("All &categories"), this);
    cbAllCategories->setObjectName(QStringLiteral("cbAllCategories"));
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(QStringLiteral("Close the find bar (Esc)"));
    close->setAutoRaise(true);
    layout->addWidget(label);
    layout->addWidget(edFind, 1);
    layout->addWidget(cbAllCategories);
    layout->addWidget(close);
    connect(edFind, &QLineEdit::textChanged, this, &TFindBar::TextChanged);
    connect(cbAllCategories, &QCheckBox::toggled, this, &TFindBar::ScopeChanged);
    connect(close, &QToolButton::clicked, this, &TFindBar::Close);
    // Filtering both the text box and the checkbox catches Esc and the list keys wherever the
    // focus is in the bar.
    edFind->installEventFilter(this);
    cbAllCategories->installEventFilter(this);
    hide();
}

QString TFindBar::Text() const { return isHidden() ? QString() : edFind->text(); }

bool TFindBar::AllCategories() const { return !isHidden() && cbAllCategories->isChecked(); }

void TFindBar::Open() {
    show();
    edFind->setFocus(Qt::ShortcutFocusReason);
    edFind->selectAll();
}

void TFindBar::Close() {
    if (isHidden()) return;
    const bool everyTab = cbAllCategories->isChecked();
    {
        // Blocked so that clearing and unchecking do not each emit; one signal follows after hide,
        // when Text and AllCategories already read empty.
        const QSignalBlocker quietText(edFind), quietBox(cbAllCategories);
        edFind->clear();
        cbAllCategories->setChecked(false);
    }
    hide();
    // If the scope was every tab, the list needs other rows and ScopeChanged asks for them;
    // otherwise a text change is enough to widen the filter.
    if (everyTab) emit ScopeChanged();
    else emit TextChanged();
    emit Closed();
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            Close();
            // Returning true stops the key here, so the text box or checkbox never handles it.
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up ||
            key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            emit KeyForList(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
