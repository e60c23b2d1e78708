/*
 * Shows one task's dependency picture in a window of its own, with zoom and save commands on a
 * toolbar. ShowTask stores the project and the chosen task and draws. ProjectChanged redraws only
 * while the window is visible, and Forget drops both pointers and the drawn picture before the
 * project goes. Draw builds a TTaskGraph, turns it into the TDependencyPicture kept in Drawn and
 * renders that into the scene. A click on a node maps back to a task through Drawn's node list,
 * and saving renders the same scene as SVG or PNG bytes.
 */
#include "FormDependencies.h"

#include "BusyWork.h"
#include "ClassProject.h"
#include "Clock.h"
#include "Dialogs.h"
#include "ErrorDisplay.h"
#include "Errors.h"
#include "PictureScene.h"
#include "PictureView.h"
#include "QtText.h"
#include "TaskGraph.h"
#include "TaskRows.h"
#include "TextFile.h"

#include <QAction>
#include <QBuffer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

TfrmDependencies::TfrmDependencies(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmDependencies"));
    resize(820, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    // Each command is also added to the window itself with a window shortcut context, so its keys
    // work wherever the focus is in this window.
    const auto command = [&](const char* name, const char* caption, QList<QKeySequence> keys) {
        QAction* action = tools->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    // Ctrl+= is added beside the platform's standard zoom-in key.
    actZoomIn = command("actZoomIn", "Zoom in", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actZoomOut = command("actZoomOut", "Zoom out", {QKeySequence::ZoomOut});
    actFitToWindow = command("actFitToWindow", "Fit to window", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    tools->addSeparator();
    actSavePicture = command("actSavePicture", "Save picture...", {QKeySequence::Save});
    layout->addWidget(tools);

    PictureScene = new QGraphicsScene(this);
    gvPicture = new TPictureView(this);
    gvPicture->setObjectName(QStringLiteral("gvPicture"));
    gvPicture->setScene(PictureScene);
    layout->addWidget(gvPicture, 1);
    lblLeftOut = new QLabel(this);
    lblLeftOut->setObjectName(QStringLiteral("lblLeftOut"));
    lblLeftOut->setContentsMargins(6, 3, 6, 3);
    lblLeftOut->hide();
    layout->addWidget(lblLeftOut);

    // The factors 1.25 and 0.8 multiply to 1, so one step in and one step out return to the same
    // scale.
    connect(actZoomIn, &QAction::triggered, this, [this] { gvPicture->ZoomBy(1.25); });
    connect(actZoomOut, &QAction::triggered, this, [this] { gvPicture->ZoomBy(0.8); });
    connect(actFitToWindow, &QAction::triggered, this, [this] { gvPicture->FitToWindow(); });
    // Guarded so that a failed save shows an error box instead of leaving the event loop.
    connect(actSavePicture, &QAction::triggered, this, [this] { Guarded([this] { SavePicture(); }); });
    // Node numbers from the view index Drawn.Nodes; a number outside that list, such as -1, gives
    // no task and therefore no signal.
    const auto taskOf = [this](int node) {
        return node >= 0 && size_t(node) < Drawn.Nodes.size() ? Drawn.Nodes[size_t(node)].Task : nullptr;
    };
    // The lambda captures taskOf by value, because the constructor's local is gone by the time any
    // click arrives.
    connect(gvPicture, &TPictureView::NodeClicked, this, [=, this](int node) {
        if (TTask* task = taskOf(node)) emit TaskClicked(task);
    });
    connect(gvPicture, &TPictureView::NodeDoubleClicked, this, [=, this](int node) {
        if (TTask* task = taskOf(node)) emit TaskDoubleClicked(task);
    });
}

void TfrmDependencies::ShowTask(const TProject& project, TTask* chosen) {
    Project = &project;
    Chosen = chosen;
    Draw();
    show();
    raise();
    activateWindow();
    // The chosen task is the picture's first node.
    const auto boxes = PictureScene->items(Qt::AscendingOrder);
    // Items are searched in ascending stacking order for the first one whose data key 0 holds 0;
    // without one, the view centres on the scene's origin.
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](QGraphicsItem* item) { return item->data(0) == 0; });
    gvPicture->ShowAround(box != boxes.end() ? (*box)->sceneBoundingRect().center() : QPointF());
}

void TfrmDependencies::ProjectChanged() {
    // Nothing is drawn while the window is hidden; ShowTask draws again when the window is next
    // shown.
    if (Project && isVisible()) Draw();
}

void TfrmDependencies::Forget() {
    Project = nullptr;
    Chosen = nullptr;
    // The picture is cleared together with the pointers, because its nodes refer to the project's
    // tasks.
    Drawn = {};
    PictureScene->clear();
    hide();
}

void TfrmDependencies::Draw() {
    // The task may have been removed; until a redo brings it back it is only a name in an undo step.
    if (Project->Tasks.IndexOfObject(Chosen) < 0) {
        // The window stays open with a message and an empty scene; Drawn is emptied too, so clicks
        // map to no task and saving is refused.
        Drawn = {};
        PictureScene->clear();
        setWindowTitle(QStringLiteral("Dependencies"));
        lblLeftOut->setText(QStringLiteral("The task is no longer in the project."));
        lblLeftOut->show();
        return;
    }
    std::optional<TTaskGraph> graph;
    // The graph is built from every task at the current time; the task count and kBusyTasks go to
    // RunBusyIfLarge, which decides whether a busy notice is shown.
    RunBusyIfLarge(this, size_t(Project->Tasks.Count()), kBusyTasks, QStringLiteral("Working out the dependencies..."),
                   [&] { graph.emplace(Project->Tasks, Clock::Now()); });
    Drawn = PictureOf(*Project, *graph, *Chosen);
    DrawPicture(*PictureScene, Drawn, Project->Encoding(), font());
    setWindowTitle(QStringLiteral("Dependencies of ") + DisplayedName(Chosen->Name, Project->Encoding()));
    lblLeftOut->setText(QString::fromStdString(LeftOutLine(Drawn.LeftOut)));
    // The line under the picture appears only when the picture left some tasks out.
    lblLeftOut->setVisible(Drawn.LeftOut > 0);
}

QByteArray TfrmDependencies::PictureBytes(bool png) const {
    // The scene rectangle, wherever it lies, is mapped onto a target that starts at zero, so the
    // output has no empty margin.
    const QRectF area = PictureScene->sceneRect();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (png) {
        constexpr double kSharpness = 2.0;  // twice the pixels of the screen, for printing and zooming
        // For a 400 by 300 scene the PNG is 800 by 600 pixels; it is filled white first because a
        // new QImage's pixels are not initialised.
        QImage image((area.size() * kSharpness).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Mapping the whole scene rectangle onto the doubled target scales every item by
        // kSharpness.
        PictureScene->render(&painter, QRectF(QPointF(0, 0), area.size() * kSharpness), area);
        painter.end();
        image.save(&buffer, "PNG");
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // The SVG keeps scene units: its size and its view box both equal the scene rectangle's
        // size.
        svg.setSize(area.size().toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), area.size()));
        svg.setTitle(windowTitle());
        QPainter painter(&svg);
        PictureScene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
        painter.end();
    }
    return buffer.data();
}

void TfrmDependencies::SavePicture() {
    // An empty node list means Draw found no task, so the save fails with a message instead of
    // writing an empty picture.
    if (Drawn.Nodes.empty()) throw AppError("There is no picture to save");
    const auto path = Dialogs().AskFileToWrite("Save picture", LastPictureName, "SVG image (*.svg);;PNG image (*.png)");
    if (!path) return;
    // The name is remembered before the suffix check, so a refused name is offered again next
    // time.
    LastPictureName = *path;
    const QString suffix = LowerSuffix(*path);
    // The file name's suffix, not the chosen filter, decides the format; any other ending is
    // refused.
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("png"))
        throw AppError("Pictures are saved as .svg or .png files");
    const QByteArray bytes = PictureBytes(suffix == QLatin1String("png"));
    TextFile::WriteAllSafely(*path, std::string_view(bytes.constData(), size_t(bytes.size())));
}
