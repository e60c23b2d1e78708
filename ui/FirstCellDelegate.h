#pragma once

#include <QStyledItemDelegate>

// Whole rows are selected, but only the first cell shows it, as the list's selection marks the task's name.
class TFirstCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != 0) option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};
