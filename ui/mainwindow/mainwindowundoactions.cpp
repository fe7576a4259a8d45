// The Edit menu's undo, redo and undo-stack actions, a new history, and the
// undo buttons of the screens that follow the stacks.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>

#include "ui/tuning/tuning.h"
#include "ui/tuning/undostackdisplay.h"
#include "ui/widgets/fittingpage.h"
#include "ui_mainwindow.h"

void MainWindow::connectUndoHistory()
{
    connect(&undo, &Undo::displayNewValues, this, &MainWindow::displayNewValues);
    connect(&undo, &Undo::setUndoButtonState, this, &MainWindow::setEnableUndoButtons);
    // Undo and Redo start greyed out, as the empty history has them, not enabled
    // with nothing to do until the first change.
    setEnableUndoButtons();
}

void MainWindow::publishUndoStack(const QStringList &entries)
{
    emit populateUndoStack(entries);
}

void MainWindow::resetUndoHistory()
{
    undo.reset();
    publishUndoStack(undo.stackDescriptions());
}

void MainWindow::on_action_Undo_triggered()
{
    undo.restore();
    showRestoredTrimmers();
    publishUndoStack(undo.stackDescriptions());
}

void MainWindow::on_action_Redo_triggered()
{
    undo.redo();
    showRestoredTrimmers();
    publishUndoStack(undo.stackDescriptions());
}

// Left as they were, the map's ticks would name rows the configuration no
// longer gives the trimmers, and the next tick would clear a row nobody chose.
void MainWindow::showRestoredTrimmers()
{
    if (Tuning *tuning = tuningScreen())
        tuning->updateTrimmerKnobs();
}

// The window, made at the first use, lives as long as the main window.
void MainWindow::on_action_UndoStack_triggered()
{
    if (!undoStackDisplay) {
        undoStackDisplay = new UndoStackDisplay;
        UndoStackDisplay *display = undoStackDisplay;
        connect(
            this, &MainWindow::populateUndoStack, display, &UndoStackDisplay::populateUndoStack);
        connect(this, &QObject::destroyed, display, [display] { delete display; });
        display->hide();
    }
    if (undoStackDisplay->isVisible()) {
        undoStackDisplay->hide();
        return;
    }
    publishUndoStack(undo.stackDescriptions());
    undoStackDisplay->show();
}

// The pre-fitting, tuning and adviser screens each have an undo button.
void MainWindow::setEnableUndoButtons()
{
    const bool nothingToUndo = undo.nothingToUndo();
    for (int page : { PageTuning, PageAdviser, PagePreFitting }) {
        if (FittingPage *screen = fittingPage(page))
            screen->disableUndoButton(nothingToUndo);
    }
    ui->action_Undo->setEnabled(!nothingToUndo);
    ui->action_Redo->setEnabled(!undo.redoEmpty());
}
