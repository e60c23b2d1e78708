#pragma once

#include "TextEncoding.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPersistentModelIndex>

#include <functional>
#include <optional>
#include <vector>

class TTask;

// One row of the main list: the task it shows and the texts and style worked out when it was filled.
struct TTaskRow {
    TTask* Task = nullptr;
    QString Priorities;  // base/effective/total
    QString DependentTasks;
    QString Date;
    bool Bold = false;
    bool StruckOut = false;
    bool Greyed = false;
    QString Category;  // shown after the name when the list holds tasks of every tab
    // The name as the find bar compares it, made the first time it is needed and dropped with the row.
    mutable std::optional<QString> FoldedName;
};

// The rows of lvProject. Rows refer to tasks without owning them; the first column shows the task's
// name and is the one edited in place, which is reported through RenameRequested once the in-place
// editor has closed. A filter can hide rows without the rows being made again; row numbers count the
// rows shown.
class TTaskListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using TooltipSource = std::function<QString(const TTask&)>;

    explicit TTaskListModel(QObject* parent, TooltipSource tooltip);

    void SetBaseFont(const QFont& font) { BaseFont = font; }
    // Rows of a project whose names read in `encoding`, all shown until a filter is set.
    void SetRows(std::vector<TTaskRow> rows, TTextEncoding encoding = TTextEncoding::Utf8);
    using Filter = std::function<bool(const TTaskRow&)>;
    // Shows only the rows the filter keeps; no filter shows them all.
    void SetFilter(const Filter& keep);
    int AllCount() const { return static_cast<int>(Rows.size()); }
    void SetRow(int row, TTaskRow content);
    void NameChanged(int row);
    TTask* TaskAt(int row) const;
    // The text of a figure column (1 to 3) of a row.
    const QString& Figure(int row, int column) const;
    int RowOf(const TTask* task) const;  // -1 when not shown
    // Whether one of the rows, shown or not, is the task's.
    bool Holds(const TTask* task) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void RenameRequested(const QPersistentModelIndex& row, const QString& text);

private:
    const TTaskRow& Shown(int row) const { return Rows[static_cast<size_t>(Visible[static_cast<size_t>(row)])]; }
    TTaskRow& Shown(int row) { return Rows[static_cast<size_t>(Visible[static_cast<size_t>(row)])]; }

    std::vector<TTaskRow> Rows;
    std::vector<int> Visible;  // positions in Rows of the rows shown
    QFont BaseFont;
    TTextEncoding Encoding = TTextEncoding::Utf8;
    TooltipSource Tooltip;
};
