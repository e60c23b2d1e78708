#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <functional>
#include <vector>

class TTask;

// One of the task editor's three lists: captions in the order they are given, each standing for a task,
// one selected at a time; hovering shows the caption. Filled in one step, however many tasks there are.
class TTaskChoiceList : public QListView {
    Q_OBJECT
public:
    struct Item {
        QString Caption;
        TTask* Task;
    };
    using Order = std::function<int(const QString&, const QString&)>;

    explicit TTaskChoiceList(QWidget* parent);

    int count() const { return static_cast<int>(Model.Items.size()); }
    const QString& Caption(int row) const { return Model.Items[static_cast<size_t>(row)].Caption; }
    TTask* TaskAt(int row) const { return Model.Items[static_cast<size_t>(row)].Task; }
    std::vector<TTask*> Tasks() const;
    // The selected row, or -1.
    int SelectedRow() const;
    void SelectRow(int row);
    void ClearSelection();

    void SetItems(std::vector<Item> items);
    // Inserts the item where `order` puts it among the others, selects it and gives it the focus mark.
    void InsertSelected(Item item, const Order& order);
    Item TakeRow(int row);

signals:
    void SelectionChanged();

private:
    struct TModel : QAbstractListModel {
        int rowCount(const QModelIndex& parent = {}) const override;
        QVariant data(const QModelIndex& index, int role) const override;
        void Reset(std::vector<Item> items);
        void Insert(int row, Item item);
        Item Take(int row);
        std::vector<Item> Items;
    } Model;
};
