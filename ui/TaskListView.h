#pragma once

#include <QTreeView>

// The main list. It tells whether a row is being renamed in place, so that the keys which end the
// rename are not taken as commands.
class TTaskListView : public QTreeView {
public:
    using QTreeView::QTreeView;
    bool IsRenaming() const { return state() == QAbstractItemView::EditingState; }
};
