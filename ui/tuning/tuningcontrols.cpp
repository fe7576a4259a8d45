// The tuning screen's program, graph-type and input-level selectors, the link
// and step buttons, undo and the trimmer buttons.
#include "ui/tuning/tuning.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/standardtreecombobox.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/refusedswitch.h"
#include "ui_tuning.h"

// Carries the tuning screen's selectors and buttons through to the slots, tables and graphs. A
// program choice runs through chooseProgram into selectProgramAndRefresh, which switches the slot
// first and only then reloads the tuning arrays, the tables and the response arrays, so that they
// follow the new program, and last signals the side's graph. Side 0 is the left table and the
// first slot, side 1 the right. The linked flag decides whether a choice goes on to the other
// side, so it must be right before chooseProgram is called.
bool Tuning::selectProgramAndRefresh(
    int program, int side, const QStringList &inputLevels, bool audioOn)
{
    GenericAmp &amp = glb_data.slot(side);
    // No program, or a slot without an instrument type, counts as success: nothing is refreshed,
    // but the caller still goes on to its sliders and the linked side.
    if (program == -1 || amp.ampType() == -1)
        return true;
    freqTable *table = side == 0 ? tableLeft : tableRight;
    // On a refusal the selector, which already shows the user's choice, is put back to the program
    // still active. The arrays and tables are left untouched because they still belong to that
    // program.
    if (!amp.switchProgram(program, audioOn)) {
        (side == 0 ? ui->cmbProgramHa1 : ui->cmbProgramHa2)
            ->setCurrentIndex(amp.getActiveProgram());
        RefusedSwitch::tellProgram(amp);
        return false;
    }
    loadTuningArrays(side);
    table->updateTables();
    updateFrArrays(side, inputLevels);
    table->updateOtherParamsTable();
    if (side == 0)
        emit updateFrGraph1();
    else
        emit updateFrGraph2();
    return true;
}

void Tuning::on_comboChooseProgram_activated1(int index, bool linkedCall)
{
    chooseProgram(0, index, linkedCall);
}

void Tuning::on_comboChooseProgram_activated2(int index, bool linkedCall)
{
    chooseProgram(1, index, linkedCall);
}

// Linked, the other side takes the same program; a side that lacks it keeps
// its own program, and its table and slider are disabled until a program fits.
void Tuning::chooseProgram(int side, int index, bool linkedCall)
{
    if (index >= 0) {
        // A refusal ends the whole choice here, before the sliders and before the linked side, so
        // the other slot does not move on alone.
        if (!selectProgramAndRefresh(index, side, levelsOf(side), !glb_data.slot(side).isMuted()))
            return;
        (side == 0 ? m_graphLeft : m_graphRight)->update();
    }
    if (side == 0)
        setSliderProperties1();
    else
        setSliderProperties2();
    if (!linked || !linkedCall)
        return;
    const int other = 1 - side;
    // The index counts from 0, so with three programs on the other side index 2 fits and index 3
    // does not.
    const bool fits = glb_data.slot(other).getProgramCount() > index;
    // Passing false stops the recursion after the other side; true would send the choice back and
    // forth without end while linked. If that side refuses, its active program is read afterwards,
    // so its selector still ends on the program it really has.
    if (fits)
        chooseProgram(other, index, false);
    (other == 0 ? ui->cmbProgramHa1 : ui->cmbProgramHa2)
        ->setCurrentIndex(fits ? glb_data.slot(other).getActiveProgram() : index);
    (other == 0 ? tableLeft : tableRight)->setEnabled(fits);
    (other == 0 ? ui->vcSlider1 : ui->vcSlider2)->setEnabled(fits);
}

void Tuning::updateLeftGraph(int whichProgram)
{
    // Switches with the audio flag off and drops the result: the graph is repainted even when the
    // slot refuses the program.
    selectProgramAndRefresh(whichProgram, 0, levelsOf(0), false);
    m_graphLeft->update();
}

void Tuning::updateRightGraph(int whichProgram)
{
    selectProgramAndRefresh(whichProgram, 1, levelsOf(1), false);
    m_graphRight->update();
}

void Tuning::updateGraphsOnShow(int whichProgram)
{
    updateGraph1OnShow(whichProgram);
    updateGraph2OnShow(whichProgram);
}

void Tuning::updateGraph1OnShow(int whichProgram)
{
    if (glb_data.ha1.ampType() != -1)
        updateLeftGraph(whichProgram);
}

void Tuning::updateGraph2OnShow(int whichProgram)
{
    if (glb_data.ha2.ampType() != -1)
        updateRightGraph(whichProgram);
}

void Tuning::on_comboGraph_Left_activated(const QString &)
{
    chooseGraphType(0);
}

void Tuning::on_comboGraph_Right_activated(const QString &)
{
    chooseGraphType(1);
}

// The input/output view draws every level, so its side has no level choice.
void Tuning::chooseGraphType(int side)
{
    const int type = (side == 0 ? ui->comboGraph_Left : ui->comboGraph_Right)->currentIndex();
    (side == 0 ? graphTypeLeft : graphTypeRight) = type;
    (side == 0 ? ui->comboInputLevelLeft : ui->comboInputLevelRight)->setVisible(type != 2);
    if (parentWidget())
        resize(parentWidget()->size());
    eventuallyUpdateGraphs();
}

void Tuning::on_comboInputLevelLeft_activated(const QString &)
{
    eventuallyUpdateGraphs();
}

void Tuning::on_comboInputLevelRight_activated(const QString &)
{
    eventuallyUpdateGraphs();
}

void Tuning::on_comboChooseProgram_highlighted(int) { }

// The button shown names the present state: btnLink, on the page shown while
// unlinked, reads "Unlinked"; btnUnLink, shown while linked, keeps "Linked".
void Tuning::on_btnLink_clicked()
{
    QStackedWidget *stack = ui->stackedWidgetLinkButton;
    stack->setCurrentIndex((stack->currentIndex() + 1) % stack->count());
    // The flag still holds the state being left, so the linked branch writes "Unlinked". It is
    // flipped last for that reason.
    if (linked) {
        ui->btnLink->setText(tr("Unlinked"));
    } else {
        ui->btnLink->setText(tr("Linked"));
        tableRight->setCurrentTab(tableLeft->currentTab());
    }
    linked = !linked;
}

// A side left disabled while linked gets its last program back.
void Tuning::on_btnUnLink_clicked()
{
    // Must come first: once linked is false, the chooseProgram call below stays on its own side
    // although it passes true.
    on_btnLink_clicked();
    for (int side = 0; side < 2; ++side) {
        freqTable *table = side == 0 ? tableLeft : tableRight;
        if (table->isEnabled())
            continue;
        table->setEnabled(true);
        (side == 0 ? ui->vcSlider1 : ui->vcSlider2)->setEnabled(true);
        // With three programs this is index 2. With none it is -1, and chooseProgram then skips
        // the switch and only sets the slider.
        const int last = glb_data.slot(side).getProgramCount() - 1;
        (side == 0 ? ui->cmbProgramHa1 : ui->cmbProgramHa2)->setCurrentIndex(last);
        chooseProgram(side, last, true);
    }
}

void Tuning::setUnlinked(bool unlink)
{
    // Sets page, text and flag from the argument instead of toggling them, so repeating a call
    // changes nothing. Page 0 is the unlinked one.
    ui->stackedWidgetLinkButton->setCurrentIndex(unlink ? 0 : 1);
    ui->btnLink->setText(unlink ? tr("Unlinked") : tr("Linked"));
    if (!unlink)
        tableRight->setCurrentTab(tableLeft->currentTab());
    linked = !unlink;
}

void Tuning::on_adjButtPlus_clicked()
{
    freqTable *table = activeTableSide == 0 ? tableLeft : tableRight;
    table->markedRow = table->currentRow;
    table->markedColumn = table->currentColumn;
    table->increaseSelectedCells();
    eventuallyUpdateGraphs();
}

void Tuning::on_adjButtMinus_clicked()
{
    freqTable *table = activeTableSide == 0 ? tableLeft : tableRight;
    table->markedRow = table->currentRow;
    table->markedColumn = table->currentColumn;
    table->decreaseSelectedCells();
    eventuallyUpdateGraphs();
}

void Tuning::on_butUndo_clicked()
{
    if (glb_mainWindow)
        glb_mainWindow->on_action_Undo_triggered();
}

void Tuning::disableUndoButton(bool disable)
{
    ui->butUndo->setDisabled(disable);
}

void Tuning::showTrimmerMapping()
{
    if (!trimmerControlMap)
        return;
    trimmerControlMap->updateTrimMapData();
    trimmerControlMap->show();
}

void Tuning::toggleTrimmerKnobs()
{
    if (trimmerControlMap && trimmerControlMap->isHidden())
        trimmerControlMap->updateTrimMapData();
    // Each panel is toggled by its own state, so one shown and one hidden swap places. In Qt
    // isHidden reports the widget's own hide flag, which stays right even while its parent is off
    // screen.
    for (TrimmerKnobs *knobs : { trimmerKnobs1, trimmerKnobs2 })
        if (knobs)
            knobs->setVisible(knobs->isHidden());
}
