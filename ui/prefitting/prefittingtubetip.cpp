// The tube and tip choosers of a pre-fitting panel and the model's default
// settings.
#include "ui/prefitting/prefitting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/msgbox.h"
#include "ui_prefitting.h"

// Thin tube is item 0 (tubing type 2), ear hook item 1 (type 3). Setting the
// chooser from the instrument is no choice of the user's. A code the tube
// field holds that names neither (an instrument may hold any of its eight)
// shows no item: the one shown last would claim a tube the slot does not
// hold, and choosing it would change nothing.
void PreFitting::showOrHideComboReceiver()
{
    const int tubing = pHaMySide->getTubingTypeKrtSide();
    if (tubing == -2 || pHaMySide->hasMultipleReceiverModels() == 0) {
        form->cmbReceiverModel->hide();
        return;
    }
    form->cmbReceiverModel->show();
    const QSignalBlocker blocker(form->cmbReceiverModel);
    if (tubing >= 0 && tubing <= 2)
        form->cmbReceiverModel->setCurrentIndex(0);
    else if (tubing == 3)
        form->cmbReceiverModel->setCurrentIndex(1);
    else
        form->cmbReceiverModel->setCurrentIndex(-1);
    lastCouplerType = form->cmbReceiverModel->currentIndex();
}

void PreFitting::on_cmbReceiverModel_currentIndexChanged(int index)
{
    pHaMySide->clearFRArrayCache();
    if (form->cmbReceiverModel->isHidden())
        return;
    if (Instrument *instrument = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr)
        instrument->setReceiverModel(side, index);
    pHaMySide->setTubingTypeKrtSide(index + 2, false);
    populatingControls = true;
    pHaMySide->revalidateTipVentType();
    pHaMySide->populateTipVentTypeNameList();
    fillTipVentTypeCombo();
    select_tipVentType(short(pHaMySide->getTipVentTypeKrtSide()));
    populatingControls = false;
    pHaMySide->refreshTargets();
    updateGraph();
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(true);
}

void PreFitting::setLastCouplerType()
{
    if (!form->cmbReceiverModel->isHidden())
        lastCouplerType = form->cmbReceiverModel->currentIndex();
}

void PreFitting::showTubeAndTip()
{
    populatingControls = true;
    pHaMySide->populateTipVentTypeNameList();
    fillTipVentTypeCombo();
    showOrHideComboReceiver();
    showOrHideTipTypeControl();
    populatingControls = false;
}

void PreFitting::fillTipVentTypeCombo()
{
    form->cmbTipVentType->clear();
    form->cmbTipVentType->addItems(pHaMySide->getTipVentTypeNameList());
}

void PreFitting::select_tipVentType(short tipVentType)
{
    Log("debug.log", 4) << "select_tipVentType(): tipVentType = " << tipVentType;
    const QString name = GenericAmp::tipVentTypeName(tipVentType);
    Log("debug.log", 4)
        << "select_tipVentType(): pHaMySide->getTipVentTypeNameKrtSide(tipVentType) = " << name;
    const int index
        = form->cmbTipVentType->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        form->cmbTipVentType->setCurrentIndex(index);
}

// The tip matters only to NAL-NL2 targets of ear-level housings.
void PreFitting::showOrHideTipTypeControl()
{
    const int type = pHaMySide->ampType();
    if (type == -1)
        return;
    const QString style = pHaMySide->getStyle();
    if (style.isEmpty())
        Log("errors.log", 4) << "showOrHideTipTypeControl(): side: " << pHaMySide->getEarIndex()
                             << ", model type is empty!  modelType : " << style;
    if (pHaMySide->IsAmpNL2Supported(type) && glb_data.NL2fitCapable && glb_data.autofitType == 1
        && (style.contains("BTE") || style.contains("RIC"))) {
        form->cmbTipVentType->show();
        pHaMySide->revalidateTipVentType();
        select_tipVentType(short(pHaMySide->getTipVentTypeKrtSide()));
    } else {
        form->cmbTipVentType->hide();
    }
}

void PreFitting::on_cmbTipVentType_currentIndexChanged(int index)
{
    if (populatingControls)
        return;
    const short code = short(GenericAmp::tipVentTypeFromName(form->cmbTipVentType->currentText()));
    if (code == short(pHaMySide->getTipVentTypeKrtSide()))
        return;
    Log("debug.log", 4) << "on_cmbTipVentType_currentIndexChanged(): index = " << index;
    pHaMySide->setTipVentTypeKrtSide(code, false);
    pHaMySide->refreshTargets();
    updateGraph();
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(true);
}

void PreFitting::on_butReset_clicked()
{
    if (pHaMySide->ampType() == -1)
        return;
    const int result = pHaMySide->SetFactoryDefaults();
    if (result == -1 || result == -5 || result == -10) {
        MsgBox::warning("Default Settings Load", glb_mainWindow, tr("Error!"),
            result == -10 ? tr("Unable to load default settings. Default settings feature is not "
                               "supported for this instrument.")
                          : tr("Unable to load default settings. Default settings file for this "
                               "instrument is missing, locked, or corrupt."),
            false);
        return;
    }
    pHaMySide->setDefaultTubeTipTypes();
    // The choosers' refill is no choice of the user's: its change signals would
    // store tips nobody chose over the default and record steps of their own.
    showTubeAndTip();
    form->cBoxAutoTelecoil->setChecked(pHaMySide->isATCenabled());
    populate_programs();
    refreshProgramSelector(0);
    if (PreFittingScreen *screen = glb_mainWindow ? glb_mainWindow->preFittingScreen() : nullptr)
        screen->volumeIndicator(side)->updateVisibility();
    updateGraph();
    recordChange(true);
}
