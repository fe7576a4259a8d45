// The tuning screen's secondary windows: the trimmer assignment window, the
// trimmer knob panel of each side and the configuration editor; and the + and
// - buttons that step the table cells.
#include "ui/tuning/tuning.h"

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/configeditor.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui_tuning.h"

namespace
{

// Windows may be closed from their own signals: they go once those return.
// The pointer is cleared first, as hiding a window may signal back here.
template <typename Window> void dispose(Window *&window)
{
    // The member itself is cleared through the reference, so a call that comes back here during
    // hide() finds null and returns at the check below.
    Window *const going = window;
    window = nullptr;
    if (!going)
        return;
    going->hide();
    going->deleteLater();
}

} // namespace

void Tuning::updateTrimmerButtons()
{
    // The left instrument decides for both sides when it is present; the right one is asked only
    // when the left slot is empty.
    const GenericAmp &amp = glb_data.ha1.ampType() != -1 ? glb_data.ha1 : glb_data.ha2;
    const bool shown = familyValues(amp.ampType()).trimmers > 0 && amp.hasTrimmers();
    for (QWidget *widget : { static_cast<QWidget *>(ui->lineTrm1),
             static_cast<QWidget *>(ui->lineTrm2), static_cast<QWidget *>(ui->butTrimmerMapping),
             static_cast<QWidget *>(ui->butTrimmerKnobs) })
        widget->setVisible(shown);
    if (!shown)
        return;
    // The map comes first, because the knob panels connect to its signals as they are created.
    createTrimmerControlMap();
    createTrimmerKnobs();
}

void Tuning::createTrimmerControlMap()
{
    if (!trimmerControlMap)
        trimmerControlMap = new TrimmerControlMap(this);
}

void Tuning::deleteTrimmerControlMap()
{
    // The panels go with the map that signals to them. createTrimmerKnobs() skips a panel that
    // exists, so one left over would never be connected to the next map.
    dispose(trimmerControlMap);
    deleteTrimmerKnobs(1);
    deleteTrimmerKnobs(2);
}

void Tuning::createTrimmerKnobs()
{
    // Each side gets a panel only if its slot holds an instrument and it has none yet, so repeated
    // calls add no second panel or connection. Panels count sides from 1: ha1 is side 1, ha2 is
    // side 2.
    if (glb_data.ha1.ampType() != -1 && !trimmerKnobs1) {
        trimmerKnobs1 = new TrimmerKnobs(ui->frameTuning1);
        trimmerKnobs1->setSide(1);
        connect(trimmerControlMap, &TrimmerControlMap::trimmerAssignChanged1, trimmerKnobs1,
            &TrimmerKnobs::trimmerAssignedChanged);
    }
    if (glb_data.ha2.ampType() != -1 && !trimmerKnobs2) {
        trimmerKnobs2 = new TrimmerKnobs(ui->frameTuning2);
        trimmerKnobs2->setSide(2);
        connect(trimmerControlMap, &TrimmerControlMap::trimmerAssignChanged2, trimmerKnobs2,
            &TrimmerKnobs::trimmerAssignedChanged);
    }
}

void Tuning::deleteTrimmerKnobs(int side)
{
    // Sides are 1 and 2 here, not the slot numbers 0 and 1; other values do nothing.
    if (side == 1)
        dispose(trimmerKnobs1);
    else if (side == 2)
        dispose(trimmerKnobs2);
}

void Tuning::updateTrimmerKnobs()
{
    if (trimmerControlMap)
        trimmerControlMap->updateTrimMapData();
    if (trimmerKnobs1)
        trimmerKnobs1->readTrimPositions();
}

void Tuning::enableButTrimmerKnobs(bool enable)
{
    ui->butTrimmerKnobs->setEnabled(enable);
    if (enable)
        return;
    // Disabling hides open panels but keeps them; enabling again does not show them.
    for (TrimmerKnobs *knobs : { trimmerKnobs1, trimmerKnobs2 })
        if (knobs)
            knobs->hide();
}

void Tuning::createConfigEditor()
{
    // Works as a toggle: a call while the editor exists closes it and creates none.
    if (configEditor) {
        deleteConfigEditor();
        return;
    }
    configEditor = new ConfigEditor(glb_mainWindow);
    if (glb_mainWindow) {
        connect(glb_mainWindow, &MainWindow::instrumentChanged, configEditor,
            &ConfigEditor::updateData);
        connect(&glb_mainWindow->undo, &Undo::displayNewValues, configEditor,
            &ConfigEditor::showProperData);
    }
    // Qt drops these connections when the editor is destroyed, so closing it needs no disconnect.
    for (int slot : { 0, 1 })
        connect(&glb_data.slot(slot), &GenericAmp::valuesTakenFromDriver, configEditor,
            &ConfigEditor::updateData);
    connect(configEditor, &ConfigEditor::deleteConfigEditor, this, &Tuning::deleteConfigEditor);
}

void Tuning::deleteConfigEditor()
{
    // Leaves configEditor null, so the next createConfigEditor() builds a new editor; a repeated
    // call does nothing.
    dispose(configEditor);
}

void Tuning::enableAdjustButtons()
{
    ui->adjButtMinus->setEnabled(true);
    ui->adjButtPlus->setEnabled(true);
}

void Tuning::disableAdjustButtons()
{
    ui->adjButtMinus->setEnabled(false);
    ui->adjButtPlus->setEnabled(false);
}
