/*
 * Keeps every row built for the main list in Rows, and the positions of the shown rows in Visible.
 * Each row number the view uses goes through Visible, so a filter only rebuilds that list. SetRows
 * shows everything, SetFilter narrows it, and SetRow and NameChanged refresh one shown row. Names
 * typed into column 0 are not stored here; they are passed on, queued, through RenameRequested.
 */
#include "TaskListModel.h"

#include "ClassTask.h"
#include "QtText.h"
#include "TaskRows.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <numeric>

namespace {
const char* const kHeaders[] = {"ID: Name", "Priority/eff./all", "Dependent tasks", "Date"};
}

TTaskListModel::TTaskListModel(QObject* parent, TooltipSource tooltip)
    : QAbstractTableModel(parent), Tooltip(std::move(tooltip)) {}

void TTaskListModel::SetRows(std::vector<TTaskRow> rows, TTextEncoding encoding) {
    beginResetModel();
    Rows = std::move(rows);
    // Visible becomes 0, 1, …, n-1, so every row is shown.
    Visible.resize(Rows.size());
    std::iota(Visible.begin(), Visible.end(), 0);
    Encoding = encoding;
    endResetModel();
}

void TTaskListModel::SetFilter(const Filter& keep) {
    beginResetModel();
    Visible.clear();
    for (size_t i = 0; i < Rows.size(); ++i)
        if (!keep || keep(Rows[i])) Visible.push_back(static_cast<int>(i));
    endResetModel();
}

void TTaskListModel::SetRow(int row, TTaskRow content) {
    // The row keeps the Category set when the list was filled, so a refresh keeps the suffix after
    // its name.
    content.Category = Shown(row).Category;
    Shown(row) = std::move(content);
    emit dataChanged(index(row, 0), index(row, 3));
}

void TTaskListModel::NameChanged(int row) {
    // The cached folded name belongs to the old name; NameFilter rebuilds it on its next match.
    Shown(row).FoldedName.reset();
    emit dataChanged(index(row, 0), index(row, 0));
}

TTask* TTaskListModel::TaskAt(int row) const {
    // Out-of-range rows, -1 included, give null instead of reading past Visible.
    return row >= 0 && row < rowCount() ? Shown(row).Task : nullptr;
}

const QString& TTaskListModel::Figure(int row, int column) const {
    const TTaskRow& content = Shown(row);
    return column == 1 ? content.Priorities : column == 2 ? content.DependentTasks : content.Date;
}

int TTaskListModel::RowOf(const TTask* task) const {
    // Searches shown rows only, so a hidden task gives -1 although Holds would find it.
    for (int row = 0; row < rowCount(); ++row)
        if (Shown(row).Task == task) return row;
    return -1;
}

bool TTaskListModel::Holds(const TTask* task) const {
    return std::any_of(Rows.begin(), Rows.end(), [task](const TTaskRow& row) { return row.Task == task; });
}

int TTaskListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Visible.size());
}

int TTaskListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant TTaskListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TTaskRow& row = Shown(index.row());
    switch (role) {
        case Qt::DisplayRole:
            if (index.column() != 0) return Figure(index.row(), index.column());
            if (row.Category.isEmpty()) return DisplayedName(row.Task->Name, Encoding);
            return DisplayedName(row.Task->Name, Encoding) + QStringLiteral("   \u2014 ") + row.Category;
        case Qt::EditRole:
            // Editing starts from the stored name, without the category suffix added to the
            // display text.
            return index.column() == 0 ? ToQt(row.Task->Name, Encoding) : Figure(index.row(), index.column());
        case Qt::FontRole: {
            QFont font = BaseFont;
            font.setBold(row.Bold);
            font.setStrikeOut(row.StruckOut);
            return font;
        }
        case Qt::ForegroundRole:
            // Greyed rows take the palette's disabled text colour; other rows keep the view's
            // default.
            if (row.Greyed) return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
            return {};
        case Qt::ToolTipRole: return Tooltip(*row.Task);
        default: return {};
    }
}

bool TTaskListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != 0 || index.row() >= rowCount()) return false;
    // The editor is still open here: the rename runs once it has closed, so that a message about the
    // name is shown once and the Enter that confirmed it reaches nothing else.
    QMetaObject::invokeMethod(
        this, [this, row = QPersistentModelIndex(index), text = value.toString()] { emit RenameRequested(row, text); },
        Qt::QueuedConnection);
    // True is returned before the rename runs. The queued call carries a persistent index, which
    // follows rows through insertions and removals but becomes invalid after a model reset.
    return true;
}

Qt::ItemFlags TTaskListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 0) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TTaskListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, other roles and sections beyond 3 get nothing.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromUtf8(kHeaders[section]);
    return {};
}
