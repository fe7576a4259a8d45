// Recording a change of the instruments' parameters and showing the values
// anew on the screens.
#include "ui/mainwindow/mainwindow.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/adjustment/adjustment.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/tuning.h"

// A step that changed nothing (an adviser's solution at the limits, say) is
// no change the user was asked about: the answer given stands.
void MainWindow::pushUndo(bool refresh)
{
    const int steps = undo.undoCount();
    undo.store();
    emit populateUndoStack(undo.stackDescriptions());
    if (undo.undoCount() != steps)
        changesHandled = false;
    if (refresh)
        displayNewValues();
}

void MainWindow::displayNewValues()
{
    Log("undostack.log", 4) << "void MainWindow::displayNewValues()";
    Tuning *tuning = tuningScreen();
    for (int side = 0; side < 2; ++side) {
        if (glb_data.slot(side).ampType() == -1)
            continue;
        Tuning::loadTuningArrays(side);
        freqTable *table = side == 0 ? tuning->tableLeft : tuning->tableRight;
        table->updateTables();
        table->updateOtherParamsTable();
    }
    if (currentPage() == PagePreFitting)
        preFittingScreen()->displayNewValues();
    else if (currentPage() == PageTuning)
        tuning->slidersUpdate();
    else if (currentPage() == PageAdviser)
        adviserScreen()->updateGraphs();
    else if (currentPage() == PageFinalization)
        finalizationScreen()->displayNewValues();
}

// The undo object's notifications redraw the screens and set the undo buttons.
void MainWindow::undoAll()
{
    undo.undoAll();
    showRestoredTrimmers();
    emit populateUndoStack(undo.stackDescriptions());
}
