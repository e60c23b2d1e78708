/*
 * Wraps one project change as a Qt undo command. Undo reverts it and shows the task selected
 * before it, and redo reapplies it and shows the task selected after it. The redo that QUndoStack
 * runs on push is skipped, because the change is already made.
 */
#include "UndoStep.h"

TUndoStep::TUndoStep(const QString& name, TProject& project, TProjectChange change, TTask* selectedBefore,
                     TTask* selectedAfter, std::function<void(TTask*)> show)
    : QUndoCommand(name), Project(project), Change(std::move(change)), SelectedBefore(selectedBefore),
      SelectedAfter(selectedAfter), Show(std::move(show)) {}

void TUndoStep::undo() {
    Change.Undo(Project);
    // Clearing Done lets the next redo apply the change again.
    Done = false;
    Show(SelectedBefore);
}

void TUndoStep::redo() {
    if (Done) return;  // the push of a change just made
    Change.Redo(Project);
    Done = true;
    Show(SelectedAfter);
}
