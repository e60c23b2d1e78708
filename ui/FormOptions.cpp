/*
 * Builds the options dialog in code and moves four option flags between a TOptions object and the
 * dialog's check boxes. EditOptions is the way in: OptionsToDialog copies the flags into the
 * boxes, and the dialog is shown modally through Dialogs. Only on Accepted does DialogToOptions
 * copy the boxes back and save them. The boxes and buttons are public members, so the free
 * functions reach them directly, and one dialog object is reused for every showing.
 */
#include "FormOptions.h"

#include "ClassOptions.h"
#include "Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The group must already have a layout, which AddGroup gives it. The box is parented to the group,
// so it is deleted with the dialog.
QCheckBox* AddBox(QGroupBox* group, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), group);
    box->setObjectName(QString::fromUtf8(name));
    group->layout()->addWidget(box);
    return box;
}

QGroupBox* AddGroup(QWidget* parent, QVBoxLayout* layout, const char* name, const char* caption) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromUtf8(name));
    auto* inside = new QVBoxLayout(group);
    // Each group gets its own vertical layout, which AddBox later fills one box per row.
    inside->setContentsMargins(16, 8, 16, 8);
    layout->addWidget(group);
    return group;
}
}  // namespace

TfrmOptions::TfrmOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    // Title and close button only, with no resize or minimise controls; SetFixedSize below also
    // keeps the dialog from being resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    QGroupBox* task = AddGroup(this, layout, "groupTask", "Task");
    chkUseTimeProgress = AddBox(task, "chkUseTimeProgress", "Increase priority every week");
    chkUserDependencyPriorities = AddBox(task, "chkUserDependencyPriorities", "Calculate priority also from dependencies");
    QGroupBox* project = AddGroup(this, layout, "groupProject", "Project");
    chkSaveOnClose = AddBox(project, "chkSaveOnClose", "Automatically save project on closing");
    chkLoadOnStart = AddBox(project, "chkLoadOnStart", "Load last project on start-up");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(332);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tab order runs OK, Cancel, then the boxes top to bottom; setTabOrder is chained pair by
    // pair, so each entry follows the one before it.
    const QList<QWidget*> tabOrder{btnOK, btnCancel, chkUseTimeProgress, chkUserDependencyPriorities, chkSaveOnClose,
                                   chkLoadOnStart};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void OptionsToDialog(TfrmOptions& dialog, const TOptions& options) {
    dialog.chkUseTimeProgress->setChecked(options.UseTimeProgress);
    dialog.chkUserDependencyPriorities->setChecked(options.UseDependencyPriorities);
    dialog.chkSaveOnClose->setChecked(options.SaveOnClose);
    dialog.chkLoadOnStart->setChecked(options.LoadOnStart);
}

void DialogToOptions(const TfrmOptions& dialog, TOptions& options) {
    options.UseTimeProgress = dialog.chkUseTimeProgress->isChecked();
    options.UseDependencyPriorities = dialog.chkUserDependencyPriorities->isChecked();
    options.SaveOnClose = dialog.chkSaveOnClose->isChecked();
    options.LoadOnStart = dialog.chkLoadOnStart->isChecked();
    // Save runs on every accepted showing, also when no box was changed.
    options.Save();
}

void EditOptions(TfrmOptions& dialog, TOptions& options) {
    OptionsToDialog(dialog, options);
    // Every showing starts where the first one does, at the head of the tab order, not where the last
    // one was left.
    dialog.btnOK->setFocus();
    // Any result other than Accepted leaves the options as they were, even if boxes were clicked.
    if (Dialogs().ShowModal(dialog) == QDialog::Accepted) DialogToOptions(dialog, options);
}
