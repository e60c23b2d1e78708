#pragma once

#include "ProjectState.h"

#include <QUndoCommand>

#include <functional>

class TTask;

// One change to the project as the Undo and Redo commands take it back and do it again. Pushing it does
// nothing more: the change has just been made. `show` brings the list in line, selecting the task given.
class TUndoStep : public QUndoCommand {
public:
    TUndoStep(const QString& name, TProject& project, TProjectChange change, TTask* selectedBefore,
              TTask* selectedAfter, std::function<void(TTask*)> show);
    void undo() override;
    void redo() override;

private:
    TProject& Project;
    TProjectChange Change;
    TTask *SelectedBefore, *SelectedAfter;
    std::function<void(TTask*)> Show;
    bool Done = true;  // made before it was pushed
};
