#include "TaskListModel.h"

#include "ClassTask.h"
#include "QtText.h"
#include "TaskRows.h"

#include <QApplication>
#include <QPalette>

namespace {
const char* const kHeaders[] = {"ID: Name", "Priority/eff./all", "Dependent tasks", "Date"};
}

TTaskListModel::TTaskListModel(QObject* parent, TooltipSource tooltip)
    : QAbstractTableModel(parent), Tooltip(std::move(tooltip)) {}

void TTaskListModel::SetRows(std::vector<TTaskRow> rows, TTextEncoding encoding) {
    beginResetModel();
    Rows = std::move(rows);
    Encoding = encoding;
    endResetModel();
}

void TTaskListModel::SetRow(int row, TTaskRow content) {
    Rows.at(static_cast<size_t>(row)) = std::move(content);
    emit dataChanged(index(row, 0), index(row, 3));
}

void TTaskListModel::NameChanged(int row) { emit dataChanged(index(row, 0), index(row, 0)); }

TTask* TTaskListModel::TaskAt(int row) const {
    return row >= 0 && row < rowCount() ? Rows[static_cast<size_t>(row)].Task : nullptr;
}

const QString& TTaskListModel::Figure(int row, int column) const {
    const TTaskRow& content = Rows.at(static_cast<size_t>(row));
    return column == 1 ? content.Priorities : column == 2 ? content.DependentTasks : content.Date;
}

int TTaskListModel::RowOf(const TTask* task) const {
    for (size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i].Task == task) return static_cast<int>(i);
    return -1;
}

int TTaskListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int TTaskListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant TTaskListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TTaskRow& row = Rows[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? DisplayedName(row.Task->Name, Encoding) : Figure(index.row(), index.column());
        case Qt::EditRole:
            return index.column() == 0 ? ToQt(row.Task->Name, Encoding) : Figure(index.row(), index.column());
        case Qt::FontRole: {
            QFont font = BaseFont;
            font.setBold(row.Bold);
            font.setStrikeOut(row.StruckOut);
            return font;
        }
        case Qt::ForegroundRole:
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
    return true;
}

Qt::ItemFlags TTaskListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 0) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TTaskListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromUtf8(kHeaders[section]);
    return {};
}
