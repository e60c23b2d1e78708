/*
 * Edits one task of a project in a modal dialog: its name, priority, creation date, category, two
 * flags and its dependency links in both directions. Edit binds the project and task, and FormShow
 * fills the controls and three task lists: tasks this one depends on, tasks that depend on it, and
 * tasks free to link. The move buttons shift entries between those lists while UpdateMoveActions
 * keeps disabled any move that would close a dependency circle. Priority and date are written to
 * the task live, so reject restores them. OK runs StoreOnOK, which checks everything before
 * writing and sets Changed when anything differs.
 */
#include "FormTask.h"

#include "ClassProject.h"
#include "Dialogs.h"
#include "EnteredText.h"
#include "Errors.h"
#include "ErrorDisplay.h"
#include "IntegerText.h"
#include "QtText.h"
#include "TaskChoiceList.h"
#include "TaskGraph.h"
#include "TaskRows.h"
#include "TextCompare.h"
#include "BusyWork.h"
#include "Clock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <thread>
#include <unordered_set>

namespace {

// The picker holds a date-time; its time of day is fixed at 21:50:01 and never changes.
constexpr double kPickerTimeOfDay = (21 * 3600 + 50 * 60 + 1) / 86400.0;
// Stored creation dates count days from here: a stored value d shows as kDayZero plus floor(d)
// days, so 2.0 is 1 January 1900.
const QDate kDayZero(1899, 12, 30);

TTaskChoiceList* MakeList(QWidget* parent, const char* name) {
    auto* list = new TTaskChoiceList(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setMinimumSize(195, 216);
    return list;
}

QLabel* MakeLabel(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

}  // namespace

// All controls are built once here; each Edit call refills them for another task.
TfrmTask::TfrmTask(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTask"));
    setWindowTitle(QStringLiteral("Task"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CreateControls();
}

void TfrmTask::CreateControls() {
    auto* fields = new QGroupBox(this);
    fields->setObjectName(QStringLiteral("GroupBox1"));
    edName = new QLineEdit(fields);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMinimumWidth(398);
    edName->setMaxLength(INT_MAX);  // a name is as long as the file holds it
    edPriority = new QLineEdit(fields);
    edPriority->setObjectName(QStringLiteral("edPriority"));
    edPriority->setFixedWidth(57);
    edEffective = new QLineEdit(fields);
    edEffective->setObjectName(QStringLiteral("edEffective"));
    edEffective->setReadOnly(true);
    // The effective priority is only computed, never typed: read-only, disabled and outside the
    // tab chain.
    edEffective->setEnabled(false);
    edEffective->setFocusPolicy(Qt::NoFocus);
    edEffective->setFixedWidth(121);
    chkMilestone = new QCheckBox(QStringLiteral("Milestone"), fields);
    chkMilestone->setObjectName(QStringLiteral("chkMilestone"));
    chkIgnoreTimeProgress = new QCheckBox(QStringLiteral("Ignore time progress"), fields);
    chkIgnoreTimeProgress->setObjectName(QStringLiteral("chkIgnoreTimeProgress"));
    dateCreation = new QDateEdit(fields);
    dateCreation->setObjectName(QStringLiteral("dateCreation"));
    dateCreation->setCalendarPopup(true);
    dateCreation->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    dateCreation->setMinimumWidth(153);
    comboCategory = new QComboBox(fields);
    comboCategory->setObjectName(QStringLiteral("comboCategory"));
    comboCategory->setEditable(true);
    // Typed text is not added to the list. StoreOnOK reads the edit text, so a new category only
    // has to be typed.
    comboCategory->setInsertPolicy(QComboBox::NoInsert);
    comboCategory->lineEdit()->setMaxLength(INT_MAX);
    // However long a category is, the box keeps its width (and with it the dialog its size); its
    // drop-down shows long names shortened in the middle.
    comboCategory->setFixedWidth(153);
    comboCategory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboCategory->view()->setTextElideMode(Qt::ElideMiddle);

    auto* fieldGrid = new QGridLayout(fields);
    fieldGrid->addWidget(MakeLabel("Name", fields), 0, 0, 1, 3);
    fieldGrid->addWidget(edName, 1, 0, 1, 3);
    fieldGrid->addWidget(MakeLabel("Priority", fields), 2, 0);
    fieldGrid->addWidget(chkMilestone, 2, 3);
    fieldGrid->addWidget(edPriority, 3, 0);
    fieldGrid->addWidget(MakeLabel("Effective", fields), 3, 1);
    fieldGrid->addWidget(edEffective, 3, 2, Qt::AlignLeft);
    fieldGrid->addWidget(chkIgnoreTimeProgress, 3, 3);
    fieldGrid->addWidget(MakeLabel("Creaton date", fields), 0, 4);
    fieldGrid->addWidget(dateCreation, 1, 4);
    fieldGrid->addWidget(MakeLabel("Category", fields), 2, 4);
    fieldGrid->addWidget(comboCategory, 3, 4);
    // Column 2 takes all spare width, so the effective box stays to the left and columns 3 and 4
    // keep their places.
    fieldGrid->setColumnStretch(2, 1);
    fieldGrid->setHorizontalSpacing(8);

    auto* relations = new QGroupBox(this);
    relations->setObjectName(QStringLiteral("GroupBox2"));
    listDependencyFor = MakeList(relations, "listDependencyFor");
    listAvailableTasks = MakeList(relations, "listAvailableTasks");
    listDependentOn = MakeList(relations, "listDependentOn");
    // Each move is a QAction shown on a tool button, and the action's enabled state is what allows
    // the move. The button is returned through the reference so the caller's member is set.
    auto makeMove = [&](const char* name, const char* buttonName, const char* caption, TTaskChoiceList* source,
                        TTaskChoiceList* destination, QToolButton*& button) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, [=, this] { RunMove(action, source, destination); });
        button = new QToolButton(relations);
        button->setObjectName(QString::fromUtf8(buttonName));
        button->setDefaultAction(action);
        button->setFixedSize(25, 25);
        return action;
    };
    // ">" moves from Available to "Depends on" and "<" moves back. On the left, "<" moves into "Is
    // dependency for" and ">" returns to Available.
    actAddDependentTask = makeMove("actAddDependentTask", "btnAddDependentTask", ">", listAvailableTasks,
                                   listDependentOn, btnAddDependentTask);
    actRemoveDependentTask = makeMove("actRemoveDependentTask", "btnRemoveDependentTask", "<", listDependentOn,
                                      listAvailableTasks, btnRemoveDependentTask);
    actAddDependencyForTask = makeMove("actAddDependencyForTask", "btnAddDependencyFor", "<", listAvailableTasks,
                                       listDependencyFor, btnAddDependencyFor);
    actRemoveDependencyForTask = makeMove("actRemoveDependencyForTask", "btnRemoveDependencyFor", ">",
                                          listDependencyFor, listAvailableTasks, btnRemoveDependencyFor);

    auto* relationGrid = new QGridLayout(relations);
    relationGrid->addWidget(MakeLabel("Is dependency for:", relations), 0, 0);
    relationGrid->addWidget(MakeLabel("Available", relations), 0, 1);
    relationGrid->addWidget(MakeLabel("Depends on:", relations), 0, 2);
    relationGrid->addWidget(listDependencyFor, 1, 0);
    relationGrid->addWidget(listAvailableTasks, 1, 1);
    relationGrid->addWidget(listDependentOn, 1, 2);
    relationGrid->addWidget(btnAddDependencyFor, 2, 0, Qt::AlignRight);
    auto* middleButtons = new QHBoxLayout;
    middleButtons->addWidget(btnRemoveDependencyFor);
    middleButtons->addStretch();
    middleButtons->addWidget(btnRemoveDependentTask);
    relationGrid->addLayout(middleButtons, 2, 1);
    relationGrid->addWidget(btnAddDependentTask, 2, 2, Qt::AlignLeft);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmTask::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmTask::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fields);
    layout->addWidget(relations, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order starts at OK, then the fields, then the three lists, then the four move buttons.
    const QList<QWidget*> tabOrder{btnOK, btnCancel, edName, edPriority, dateCreation, comboCategory, chkMilestone,
                                   chkIgnoreTimeProgress, listDependentOn, listAvailableTasks, listDependencyFor,
                                   btnAddDependentTask, btnAddDependencyFor, btnRemoveDependentTask, btnRemoveDependencyFor};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Key presses in both boxes and focus loss of the priority box go through eventFilter below.
    edName->installEventFilter(this);
    edPriority->installEventFilter(this);
    // Only user changes reach dateCreationChange, because FormShow blocks this signal while
    // filling the picker.
    connect(dateCreation, &QDateEdit::dateChanged, this, [this] { Guarded([this] { dateCreationChange(); }); });
    // A milestone cannot ignore time progress, so that box is disabled while Milestone is set; its
    // checked state is kept.
    connect(chkMilestone, &QCheckBox::toggled, this, [this](bool checked) { chkIgnoreTimeProgress->setEnabled(!checked); });
    // Any change of selection in any of the three lists recomputes which moves are allowed.
    for (TTaskChoiceList* list : {listDependencyFor, listAvailableTasks, listDependentOn})
        connect(list, &TTaskChoiceList::SelectionChanged, this, [this] { Guarded([this] { UpdateMoveActions(); }); });
}

// Returns the ShowModal result, which callers compare with QDialog::Accepted. Project and task
// must stay alive while the dialog shows, since every handler writes through these pointers.
int TfrmTask::Edit(TProject& project, TTask& task) {
    Project = &project;
    Task = &task;
    FormShow();
    return Dialogs().ShowModal(*this);
}

void TfrmTask::FormShow() {
    // Snapshot at show time: reject restores priority and date from these. StoreOnOK compares with
    // them because the live handlers have already overwritten the task.
    Changed = false;
    PriorityAtShow = Task->Priority;
    CreationDateAtShow = Task->CreationDate;
    DateChosen = false;
    const TTextEncoding encoding = Project->Encoding();
    setWindowTitle(DisplayedName(Task->Name, encoding));
    edName->setFocus();
    edName->setText(ToQt(Task->Name, encoding));
    edPriority->setText(QString::number(Task->Priority));

    comboCategory->clear();
    // Each entry carries its full name as tooltip, because the drop-down shortens long names in
    // the middle.
    for (int i = 0; i < Project->Categories.Count(); ++i) {
        const QString category = ToQt(Project->Categories[i], encoding);
        comboCategory->addItem(category);
        comboCategory->setItemData(i, category, Qt::ToolTipRole);
    }
    // The edit text is set first, then the first entry that SameText matches becomes current. With
    // no match, the task's category stays as free text.
    comboCategory->setEditText(ToQt(Task->Category, encoding));
    for (int i = 0; i < Project->Categories.Count(); ++i)
        if (TextCompare::SameText(Project->Categories[i], Task->Category, encoding)) {
            comboCategory->setCurrentIndex(i);
            break;
        }
    comboCategory->lineEdit()->setCursorPosition(0);  // a long category shows its beginning

    {
        const QSignalBlocker quiet(dateCreation);  // filling is no change by the user
        // floor drops any time of day, so a stored 3.75 shows as kDayZero plus 3 days.
        dateCreation->setDate(kDayZero.addDays(static_cast<qint64>(std::floor(Task->CreationDate))));
    }
    chkMilestone->setChecked(Task->Milestone != 0);
    // toggled fires only on a real change, so the enabled state is set here for a task whose flag
    // equals the one shown before.
    chkIgnoreTimeProgress->setEnabled(!chkMilestone->isChecked());
    chkIgnoreTimeProgress->setChecked(Task->IgnoreTimeProgress != 0);
    ShowEffectivePriority();
    FillDependencyLists();
}

void TfrmTask::FillDependencyLists() {
    struct Entry {
        // The key is empty until all entries are collected, so it can be filled afterwards, in
        // part on another thread.
        std::optional<QCollatorSortKey> Key;
        QString Caption;
        TTask* Task;
    };
    std::vector<Entry> dependentOn, dependencyFor, available;
    // The task count and kBusyTasks go to RunBusyIfLarge; the three vectors are filled and sorted
    // inside the lambda.
    RunBusyIfLarge(parentWidget(), size_t(Project->Tasks.Count()), kBusyTasks, QStringLiteral("Filling the lists..."), [&] {
        const TTaskGraph graph(Project->Tasks, Clock::Now(), TTaskGraph::Scope::DoneStates);
        const int edited = graph.Index().PositionOf(Task);
        // Positions set here mark tasks the graph counts as dependents of the edited task; they
        // are kept out of Available. A task not in the graph gets an all-zero vector, so nothing
        // is excluded.
        const std::vector<char> dependsOnEdited =
            edited >= 0 ? graph.Index().DependentsOf(edited) : std::vector<char>(size_t(graph.Index().Count()), 0);
        const std::unordered_set<const TTask*> ownDependencies(Task->Dependencies.begin(), Task->Dependencies.end());
        for (int position = 0; position < graph.Index().Count(); ++position) {
            TTask* other = graph.Index().Task(position);
            // Done tasks are left out unless they are milestones.
            if (other == Task || (graph.IsDone(position) && !other->Milestone)) continue;
            QString caption = QStringLiteral(":") + DisplayedName(other->Name, Project->Encoding());
            // A caption is ":" plus the name; a task of another category gets its category in
            // front, so "Work:Report" next to ":Report".
            if (other->Category != Task->Category) caption.prepend(ToQt(other->Category, Project->Encoding()));
            std::vector<Entry>* list = nullptr;
            // Each task goes to at most one list, tried in this order: own dependency, task
            // depending on the edited one, then free if it is not a dependent.
            if (ownDependencies.count(other)) list = &dependentOn;
            else if (std::find(other->Dependencies.begin(), other->Dependencies.end(), Task) != other->Dependencies.end())
                list = &dependencyFor;
            else if (!dependsOnEdited[size_t(position)])
                list = &available;
            if (list) list->push_back({{}, caption, other});
        }
        for (std::vector<Entry>* entries : {&dependentOn, &dependencyFor, &available}) {
            // The collation keys of a long list are made on two threads, each with a collator of its own.
            const size_t half = entries->size() / 2;
            auto makeKeys = [entries](size_t from, size_t to, const TWordOrder& order) {
                for (size_t k = from; k < to; ++k) (*entries)[k].Key = order.Key((*entries)[k].Caption);
            };
            // half < 5000 means fewer than 10000 entries, which are keyed here with the shared
            // WordOrder. With 12000, the second thread keys 6000 to 11999 while this one keys 0 to
            // 5999.
            if (half < 5000) {
                makeKeys(0, entries->size(), WordOrder);
            } else {
                std::thread second([&] { makeKeys(half, entries->size(), TWordOrder()); });
                makeKeys(0, half, WordOrder);
                second.join();
            }
            // Entries sort by collation key. Equal keys fall back to a case-sensitive caption
            // comparison, so the order does not depend on the input order.
            std::sort(entries->begin(), entries->end(), [](const Entry& a, const Entry& b) {
                const int byWords = a.Key->compare(*b.Key);
                return byWords != 0 ? byWords < 0 : QString::compare(a.Caption, b.Caption, Qt::CaseSensitive) < 0;
            });
        }
    });
    for (auto [entries, widget] : {std::pair{&dependentOn, listDependentOn}, std::pair{&dependencyFor, listDependencyFor},
                                   std::pair{&available, listAvailableTasks}}) {
        std::vector<TTaskChoiceList::Item> items;
        items.reserve(entries->size());
        // Captions are moved out; the entries are not read again.
        for (Entry& entry : *entries) items.push_back({std::move(entry.Caption), entry.Task});
        widget->SetItems(std::move(items));
    }
    // No selection survives a refill, so UpdateMoveActions below finds nothing selected and
    // disables all four moves.
    for (TTaskChoiceList* list : {listAvailableTasks, listDependentOn, listDependencyFor}) list->ClearSelection();
    UpdateMoveActions();
}

void TfrmTask::ShowEffectivePriority() { edEffective->setText(QString::number(Task->EffectivePriority())); }

void TfrmTask::AddListItem(TTaskChoiceList* list, const QString& caption, TTask* task) {
    // The item is inserted at its place in word order and becomes the selected row.
    list->InsertSelected({caption, task}, [this](const QString& a, const QString& b) { return WordOrder.Compare(a, b); });
}

void TfrmTask::MoveSelectedItem(TTaskChoiceList* source, TTaskChoiceList* destination) {
    const int selected = source->SelectedRow();
    // Without a selection nothing moves. Focus then follows the item to the destination, so the
    // keyboard can go on from there.
    if (selected < 0) return;
    const TTaskChoiceList::Item item = source->TakeRow(selected);
    AddListItem(destination, item.Caption, item.Task);
    source->ClearSelection();
    destination->setFocus();
}

void TfrmTask::RunMove(QAction* action, TTaskChoiceList* source, TTaskChoiceList* destination) {
    // The enabled state is recomputed before the move, so the move is checked against the lists as
    // they are now, and again after it because the selections have changed.
    Guarded([&] {
        UpdateMoveActions();
        if (action->isEnabled()) MoveSelectedItem(source, destination);
        UpdateMoveActions();
    });
}

TTask* TfrmTask::SelectedTask(const TTaskChoiceList* list) const {
    const int selected = list->SelectedRow();
    return selected < 0 ? nullptr : list->TaskAt(selected);
}

std::vector<TTask*> TfrmTask::CollectItemTasks(const TTaskChoiceList* list) const { return list->Tasks(); }

void TfrmTask::UpdateMoveActions() {
    // Nothing to check until Edit has bound a project and a task.
    if (!Project || !Task) return;
    TTask* available = SelectedTask(listAvailableTasks);
    // Neither move may close a circle with what is already waiting in the other list.
    actAddDependentTask->setEnabled(available && !available->DependsOn(*Task) &&
                                    !Project->DependsOnAny({available}, CollectItemTasks(listDependencyFor), Task));
    actAddDependencyForTask->setEnabled(available &&
                                        !Project->DependsOnAny(CollectItemTasks(listDependentOn), {available}, Task));
    // A selected row is all that taking a task back out of either list needs.
    actRemoveDependentTask->setEnabled(SelectedTask(listDependentOn) != nullptr);
    actRemoveDependencyForTask->setEnabled(SelectedTask(listDependencyFor) != nullptr);
}

double TfrmTask::PickerValue() const {
    // Whole days since kDayZero plus the fixed time of day; 1 January 1900 gives 2 plus
    // kPickerTimeOfDay.
    return static_cast<double>(kDayZero.daysTo(dateCreation->date())) + kPickerTimeOfDay;
}

bool TfrmTask::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // A key press typing '|' into the name is swallowed with a message. StoreOnOK checks the
        // name again, including '|'.
        if (watched == edName && typed.contains('|')) {
            Dialogs().ShowInfo("You cannot use character '|' in task names.");
            return true;
        }
        if (watched == edPriority && !typed.isEmpty()) {
            const QChar c = typed.front();
            // The priority box accepts only control characters (code below 32, such as backspace),
            // '-' and digits; any other key press is eaten.
            if (!(c.unicode() < 32 || c == '-' || (c >= '0' && c <= '9'))) return true;
        }
    }
    if (event->type() == QEvent::FocusOut && watched == edPriority) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // only a move to another control of the dialog leaves the box, not a window or popup coming up
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Guarded([this] { edPriorityExit(); });
    }
    // Every event, filtered or not, that was not swallowed above goes on to the base class.
    return QDialog::eventFilter(watched, event);
}

void TfrmTask::edPriorityExit() {
    // The task gets the priority at once, so the effective priority shown follows it; reject
    // undoes this.
    Task->Priority = StrToInt(FromQt(edPriority->text()));
    ShowEffectivePriority();
}

void TfrmTask::dateCreationChange() {
    // DateChosen tells StoreOnOK to take the picker's date instead of the stored one.
    DateChosen = true;
    Task->CreationDate = PickerValue();
    ShowEffectivePriority();
}

void TfrmTask::accept() {
    if (Guarded([this] { StoreOnOK(); })) QDialog::accept();
}

void TfrmTask::reject() {
    // Undoes the live writes of edPriorityExit and dateCreationChange; everything else is written
    // only in StoreOnOK.
    Task->Priority = PriorityAtShow;
    Task->CreationDate = CreationDateAtShow;
    QDialog::reject();
}

// Text the user left as it was shown keeps its bytes; changed text is stored in the project's encoding.
std::string TfrmTask::Entered(const QString& text, const std::string& shown) const {
    // The comparison is made after decoding, so stored bytes that show as the same text are kept
    // as they were.
    if (text == ToQt(shown, Project->Encoding())) return shown;
    return EncodeEntered(text, Project->Encoding());
}

void TfrmTask::StoreOnOK() {
    // Every check throws before anything is written and focuses the control at fault. When
    // StoreOnOK throws, accept never reaches QDialog::accept and the dialog stays open.
    Changed = false;
    if (edName->text().isEmpty()) {
        edName->setFocus();
        throw AppError("Task name must not be empty");
    }
    const std::string name = Entered(edName->text(), Task->Name);
    if (!FitsInOneField(name) || HoldsControlCharacter(name)) {
        edName->setFocus();
        throw AppError("A task name cannot hold the character '|', a line break or another control character");
    }
    const std::string category = Entered(comboCategory->currentText(), Task->Category);
    if (!FitsInOneField(category) || HoldsControlCharacter(category)) {
        comboCategory->setFocus();
        throw AppError("A category cannot hold the character '|', a line break or another control character");
    }
    // The priority is read from the box again, since it can hold text that no focus-out has stored
    // yet.
    const int32_t priority = StrToInt(FromQt(edPriority->text()));
    // Both lists together are checked for a circle through this task, which the move checks alone
    // cannot cover.
    if (Project->DependsOnAny(CollectItemTasks(listDependentOn), CollectItemTasks(listDependencyFor), Task))
        throw AppError("These dependencies would make tasks wait for each other in a circle");

    // Everything is checked; from here on nothing fails. Priority and date compare with what the editor
    // opened with, since their live stores already hold what the user chose: any change re-sorts the list.
    if (Task->Name != name) Changed = true;
    Task->Name = name;
    if (priority != PriorityAtShow) Changed = true;
    Task->Priority = priority;
    // A date the user did not choose stays as stored, even one the picker cannot show.
    const double day = std::trunc(DateChosen ? PickerValue() : CreationDateAtShow);
    if (day != CreationDateAtShow) Changed = true;
    Task->CreationDate = day;
    // A new task, Id -1, gets its id only here after all checks, so a cancelled add never calls
    // NextId.
    if (Task->Id == -1) Task->Id = Project->NextId();
    if (Task->Category != category) Changed = true;
    Task->SetCategory(category);
    // A flag the user left as it was keeps its stored value (a file may hold 2 for set).
    if (chkMilestone->isChecked() != (Task->Milestone != 0)) {
        Changed = true;
        Task->Milestone = chkMilestone->isChecked();
    }
    if (chkIgnoreTimeProgress->isChecked() != (Task->IgnoreTimeProgress != 0)) {
        Changed = true;
        Task->IgnoreTimeProgress = chkIgnoreTimeProgress->isChecked();
    }
    // Own dependencies are replaced first, then the other tasks' links to this one are brought in
    // line.
    ApplyDependsOnList();
    ApplyDependencyForList();
}

void TfrmTask::ApplyDependsOnList() {
    // The list's order becomes the dependency order. Any non-empty list counts as a change, even
    // when it equals the old one.
    Task->Dependencies = CollectItemTasks(listDependentOn);
    if (!Task->Dependencies.empty()) Changed = true;
}

void TfrmTask::ApplyDependencyForList() {
    // Current dependents that are not listed lose their link to this task. Listed tasks that are
    // not dependents get this task appended.
    std::vector<TTask*> dependents;
    Project->CollectDependents(*Task, dependents);
    const std::vector<TTask*> listed = CollectItemTasks(listDependencyFor);
    const std::unordered_set<TTask*> isDependent(dependents.begin(), dependents.end());
    const std::unordered_set<TTask*> isListed(listed.begin(), listed.end());
    for (TTask* dependent : dependents) {
        if (isListed.count(dependent)) continue;
        auto& entries = dependent->Dependencies;
        const auto first = std::find(entries.begin(), entries.end(), Task);
        // Only the first reference to this task is erased from the dependent's list.
        if (first != entries.end()) entries.erase(first);
        Changed = true;
    }
    for (TTask* task : listed) {
        if (isDependent.count(task)) continue;
        // Appending is done only for tasks that are not yet dependents, so no duplicate link is
        // added here.
        task->Dependencies.push_back(Task);
        Changed = true;
    }
}
