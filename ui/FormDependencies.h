#pragma once

#include "DependencyPicture.h"

#include <QWidget>

#include <string>

class QAction;
class QGraphicsScene;
class QLabel;
class TPictureView;
class TProject;
class TTask;

// The window that draws a task's dependencies: everything it waits for and everything that waits for
// it. It follows the project while it is open; a click on a task selects it in the main window, a
// double-click edits it.
class TfrmDependencies : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDependencies(QWidget* parent);

    // Draws the picture of `chosen`, a task of `project`, and shows the window.
    void ShowTask(const TProject& project, TTask* chosen);
    // The project changed: the picture is drawn again, or says that its task is gone.
    void ProjectChanged();
    // The project is going: nothing of it may be read any more.
    void Forget();

    const TDependencyPicture& Picture() const { return Drawn; }
    QGraphicsScene* Scene() const { return PictureScene; }

    TPictureView* gvPicture;
    QLabel* lblLeftOut;
    QAction *actZoomIn, *actZoomOut, *actFitToWindow, *actSavePicture;

signals:
    void TaskClicked(TTask* task);
    void TaskDoubleClicked(TTask* task);

private:
    void Draw();
    void SavePicture();
    QByteArray PictureBytes(bool png) const;

    const TProject* Project = nullptr;
    TTask* Chosen = nullptr;
    TDependencyPicture Drawn;
    QGraphicsScene* PictureScene;
    std::string LastPictureName;
};
