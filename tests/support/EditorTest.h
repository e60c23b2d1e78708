#pragma once

#include "FormTask.h"
#include "ScriptedDialogs.h"
#include "TestProject.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

// Reading and driving the task editor as a user would see it.
namespace editor {

inline std::vector<std::string> Items(const QListWidget* list) {
    std::vector<std::string> items;
    for (int row = 0; row < list->count(); ++row) items.push_back(list->item(row)->text().toStdString());
    return items;
}

inline void Select(QListWidget* list, const std::string& caption) {
    const auto found = list->findItems(QString::fromStdString(caption), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption;
    list->setCurrentItem(found.first());
}

// OK as the button gives it; whether the dialog closed.
inline bool PressOK(QDialog& dialog) {
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

}  // namespace editor
