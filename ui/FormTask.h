#pragma once

#include "WordOrder.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;
class TProject;
class TTask;
class TTaskChoiceList;

// The modal task editor: a task's fields and both directions of its direct dependencies. Priority and
// creation date reach the task as soon as they are changed (Cancel takes them back); everything else is
// stored by OK, and only once every entry has been checked.
class TfrmTask : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTask(QWidget* parent = nullptr);

    TProject* Project = nullptr;
    TTask* Task = nullptr;
    // After OK: whether the main list must be sorted and rebuilt rather than one row refreshed.
    bool Changed = false;

    // Fills the dialog from the task and shows it modally; gives QDialog::Accepted after a successful OK.
    int Edit(TProject& project, TTask& task);

    QLineEdit *edName, *edPriority, *edEffective;
    QCheckBox *chkMilestone, *chkIgnoreTimeProgress;
    QDateEdit* dateCreation;
    QComboBox* comboCategory;
    TTaskChoiceList *listDependencyFor, *listAvailableTasks, *listDependentOn;
    QAction *actAddDependentTask, *actRemoveDependentTask, *actAddDependencyForTask, *actRemoveDependencyForTask;
    QToolButton *btnAddDependencyFor, *btnRemoveDependencyFor, *btnRemoveDependentTask, *btnAddDependentTask;
    QPushButton *btnOK, *btnCancel;

    // Brings the enabled state of the four moves in line with the lists.
    void UpdateMoveActions();
    // The picker's value: the chosen date at the dialog's fixed time of day.
    double PickerValue() const;

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void FormShow();
    void FillDependencyLists();
    void ShowEffectivePriority();
    void AddListItem(TTaskChoiceList* list, const QString& caption, TTask* task);
    void MoveSelectedItem(TTaskChoiceList* source, TTaskChoiceList* destination);
    void RunMove(QAction* action, TTaskChoiceList* source, TTaskChoiceList* destination);
    std::vector<TTask*> CollectItemTasks(const TTaskChoiceList* list) const;
    TTask* SelectedTask(const TTaskChoiceList* list) const;
    void edPriorityExit();
    void dateCreationChange();
    std::string Entered(const QString& text, const std::string& shown) const;
    void StoreOnOK();
    void ApplyDependsOnList();
    void ApplyDependencyForList();

    TWordOrder WordOrder;
    int32_t PriorityAtShow = 0;
    double CreationDateAtShow = 0;
    bool DateChosen = false;  // the user changed the date in the picker
};
