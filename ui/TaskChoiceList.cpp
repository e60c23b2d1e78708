/*
 * A single-selection list view over its own nested model of caption and task pairs. The model
 * wraps every change in Qt's begin and end notifications so that the view follows. TakeRow and
 * InsertSelected let an entry move between lists, and InsertSelected keeps a sorted list sorted by
 * the caller's order.
 */
#include "TaskChoiceList.h"

TTaskChoiceList::TTaskChoiceList(QWidget* parent) : QListView(parent) {
    setModel(&Model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The selection model exists only once a model is set, so this connection must follow
    // setModel.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TTaskChoiceList::SelectionChanged);
}

int TTaskChoiceList::TModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Items.size());
}

QVariant TTaskChoiceList::TModel::data(const QModelIndex& index, int role) const {
    // The caption serves as both the shown text and the tooltip.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return Items[static_cast<size_t>(index.row())].Caption;
}

std::vector<TTask*> TTaskChoiceList::Tasks() const {
    std::vector<TTask*> tasks;
    tasks.reserve(Model.Items.size());
    for (const Item& item : Model.Items) tasks.push_back(item.Task);
    return tasks;
}

int TTaskChoiceList::SelectedRow() const {
    const auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TTaskChoiceList::SelectRow(int row) {
    setCurrentIndex(Model.index(row));
    selectionModel()->select(Model.index(row), QItemSelectionModel::ClearAndSelect);
}

void TTaskChoiceList::ClearSelection() {
    selectionModel()->clear();
}

void TTaskChoiceList::TModel::Reset(std::vector<Item> items) {
    beginResetModel();
    Items = std::move(items);
    endResetModel();
}

void TTaskChoiceList::TModel::Insert(int row, Item item) {
    beginInsertRows({}, row, row);
    Items.insert(Items.begin() + row, std::move(item));
    endInsertRows();
}

TTaskChoiceList::Item TTaskChoiceList::TModel::Take(int row) {
    beginRemoveRows({}, row, row);
    Item item = std::move(Items[static_cast<size_t>(row)]);
    Items.erase(Items.begin() + row);
    endRemoveRows();
    return item;
}

void TTaskChoiceList::SetItems(std::vector<Item> items) { Model.Reset(std::move(items)); }

void TTaskChoiceList::InsertSelected(Item item, const Order& order) {
    int row = 0, end = count();
    // A binary search for the first caption that sorts after the new one, so the new item goes
    // last among equal captions: in A, B, B, C a new B lands at row 3. The list must already be in
    // that order.
    while (row < end) {  // the first item that sorts after the new one
        const int middle = (row + end) / 2;
        if (order(Caption(middle), item.Caption) <= 0) row = middle + 1;
        else end = middle;
    }
    Model.Insert(row, std::move(item));
    SelectRow(row);
}

TTaskChoiceList::Item TTaskChoiceList::TakeRow(int row) { return Model.Take(row); }
