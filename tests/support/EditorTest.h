#pragma once

#include "FormTask.h"
#include "ScriptedDialogs.h"
#include "TestProject.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include "TaskChoiceList.h"

// Reading and driving the task editor as a user would see it.
namespace editor {

inline std::vector<std::string> Items(const TTaskChoiceList* list) {
    std::vector<std::string> items;
    for (int row = 0; row < list->count(); ++row) items.push_back(list->Caption(row).toStdString());
    return items;
}

inline void Select(TTaskChoiceList* list, const std::string& caption) {
    const auto items = Items(list);
    ASSERT_EQ(std::count(items.begin(), items.end(), caption), 1) << caption;
    list->SelectRow(int(std::find(items.begin(), items.end(), caption) - items.begin()));
}

// The caption of the selected item, or "" when none is selected.
inline std::string Selected(const TTaskChoiceList* list) {
    const int row = list->SelectedRow();
    return row < 0 ? "" : list->Caption(row).toStdString();
}

// OK as the button gives it; whether the dialog closed.
inline bool PressOK(QDialog& dialog) {
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

}  // namespace editor
