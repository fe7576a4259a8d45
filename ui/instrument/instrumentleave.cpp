// Leaving the instrument screen: the family check of both sides, and the
// configuration of every simulated side for its chosen model.
#include "ui/instrument/instrument.h"

#include <QDir>
#include <QTextBrowser>
#include <QTimer>
#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "files/programfilepath.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "noah/noah.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/progressbar.h"
#include "ui_instrument.h"
#include "ui_instrumentselector.h"

void Instrument::hideEvent(QHideEvent *)
{
    checkSelectionOnHide();
}

void Instrument::checkSelectionOnHide()
{
    if (!windowIsActive())
        return;
    if (!checkAmpTypesMatch())
        return;
    if (initialProductModelNameLeft == m_uiLeft->labelProductModelName->text()
        && initialProductModelNameRight == m_uiRight->labelProductModelName->text())
        return;
    Log("instrument.log", 4) << "hideEvent(): initialProductModelNameLeft = "
                             << initialProductModelNameLeft
                             << ", m_uiLeft->labelProductModelName->text() = "
                             << m_uiLeft->labelProductModelName->text()
                             << ", FAMILY_MODEL_LEFT = " << familyModelText(0);
    Log("instrument.log", 4) << "hideEvent(): initialProductModelNameRight = "
                             << initialProductModelNameRight
                             << ", m_uiRight->labelProductModelName->text() = "
                             << m_uiRight->labelProductModelName->text()
                             << ", FAMILY_MODEL_RIGHT = " << familyModelText(1);
    Log("instrument.log", 4) << "hideEvent(): glb_data.currentPatientID =  "
                             << glb_data.currentPatientID;
    // Only a side whose choice changed is configured: the other side keeps
    // what was tuned or loaded into it.
    const bool changed[2]
        = { initialProductModelNameLeft != m_uiLeft->labelProductModelName->text(),
              initialProductModelNameRight != m_uiRight->labelProductModelName->text() };
    for (int s = 0; s < 2; ++s) {
        GenericAmp &amp = glb_data.slot(s);
        if (!changed[s] || familyModelText(s).isEmpty() || !amp.noLiveInstrument)
            continue;
        amp.setAmpType(library.ampTypeByKey.value(familyModelText(s)));
        emit instrumentChanged();
        configureSides({ s });
        if (glb_data.dbType() == 555)
            loadStoredDataForConnectedDevices(amp.ampType(), s);
        amp.selectProgram(0, false);
        amp.setDeviceSync(true);
    }
    frameSpecs->hide();
    if ((glb_data.ha1.noLiveInstrument || glb_data.ha2.noLiveInstrument) && glb_mainWindow)
        glb_mainWindow->resetUndoHistory();
}

bool Instrument::checkAmpTypesMatch()
{
    const int first = glb_data.ha1.ampType();
    const int second = glb_data.ha2.ampType();
    if (first == -1 || second == -1 || first == second)
        return true;
    MsgBox::information("Amp type difference", glb_mainWindow, tr("Instrument Selection Problem"),
        tr("Cannot proceed with fitting. The sides have different amplifier types.\n\n"
           "Instrument models can be different between sides, however both instruments "
           "must be the same type of amplifier."),
        false);
    on_butSimulate_clicked();
    if (glb_mainWindow)
        QTimer::singleShot(0, glb_mainWindow, &MainWindow::when_butInstrumentSelection_clicked);
    return false;
}

void Instrument::configureInstruments()
{
    configureSides({ 0, 1 });
}

// Each of the sides that holds a simulated instrument of a type takes its
// identity from its model and its starting values from the model's factory file
// or from the NOAH launch; the responses of both slots go to their drivers again.
void Instrument::configureSides(const QList<int> &sides)
{
    ProgressBar progress(tr("Instrument Configuration in Progress..."), nullptr, 0, 5);
    bool defaultsFromModel = false;
    for (int s : sides) {
        if (!glb_data.slot(s).noLiveInstrument || glb_data.slot(s).ampType() == -1)
            continue;
        progress.next();
        configureSide(s);
        progress.next();
        defaultsFromModel = startingValues(s);
        for (int slot : { 0, 1 }) {
            GenericAmp &amp = glb_data.slot(slot);
            // Not looked at: a response the driver refused is logged, and the driver
            // keeps the one it has.
            static_cast<void>(amp.Set_Mic_Response(library.microphoneResponse(amp.microphoneName)));
            static_cast<void>(amp.Set_Rec_Response(library.receiverResponse(amp.receiverName)));
        }
    }
    checkCouplerType(defaultsFromModel);
    progress.next();
    glb_data.ha1.refreshTargets();
    glb_data.ha2.refreshTargets();
    progress.next();
}

// The side's instrument takes its identity, transducers and default tube and
// tip from its chosen model.
void Instrument::configureSide(int side)
{
    const QString key = familyModelText(side);
    GenericAmp &amp = glb_data.slot(side);
    amp.setAmpType(library.ampTypeByKey.value(key));
    amp.setModelId(library.modelIdByKey.value(key));
    copyModelValues(side);
    amp.setDefaultTubeTipTypes();
}

// A NOAH launch with a fitting gives its session's values over the family's
// defaults (then in step with the database); otherwise the model's factory
// file or the family's defaults. True when the values came from the model.
bool Instrument::startingValues(int side)
{
    GenericAmp &amp = glb_data.slot(side);
    Noah *noah = glb_mainWindow ? glb_mainWindow->noahBinding() : nullptr;
    if (glb_data.dbType() == 999 && noah && !noah->audiogramOnlyLaunch) {
        amp.restoreDefaults(QString());
        // The copy cannot fail: it always answers 0.
        static_cast<void>(
            noah->copySessionParamsToAmp(noah->launchedSession[side == 0 ? 0 : 1], &amp));
        amp.setDatabaseSync(true);
        return false;
    }
    amp.restoreDefaults(safeShipProgramFile(familyModelText(side)));
    return true;
}

// The model's factory program file, a name within the program folder; a name
// that would reach outside it, by its own path or through a link, is not read.
QString Instrument::safeShipProgramFile(const QString &key) const
{
    const QString name = library.shipProgramFileByKey.value(key).trimmed();
    if (name.isEmpty())
        return QString();
    if (ProgramFilePath::inFolder(QDir::currentPath(), name).isEmpty()) {
        Log("instrument.log", 4) << "configureInstruments(): program file refused: " << name;
        return QString();
    }
    return name;
}

void Instrument::clickSimulate()
{
    ui->butSimulate->click();
}

void Instrument::on_butSimulate_clicked()
{
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        amp->noLiveInstrument = true;
        amp->setAmpType(-1);
        amp->setModelId(-1);
        amp->setDefaultTubeTipTypes();
        amp->clearSimulatedSerialNumber();
    }
    initialProductModelNameLeft.clear();
    initialProductModelNameRight.clear();
    familyLeft.clear();
    modelLeft.clear();
    familyRight.clear();
    modelRight.clear();
    m_uiLeft->labelProductModelName->clear();
    m_uiRight->labelProductModelName->clear();
    frameSpecs->hide();
    for (int s : { 0, 1 })
        treeOf(s)->setCurrentItem(treeOf(s)->topLevelItem(0));
    fillModelTree(1, treeOf(1));
    fillModelTree(0, treeOf(0));
    if (glb_data.manufacturerId() == 39)
        glb_data.clearCloudSessions();
    showFittingRangeLegend(false, 3);
    m_uiLeft->graphCoverRange->update();
    m_uiRight->graphCoverRange->update();
    coverRangeGraphLeft->update();
    coverRangeGraphRight->update();
    glb_data.skipOverwriteQuestion = true;
    emit instrumentChanged();
    if (glb_mainWindow) {
        glb_mainWindow->hideDatallogingButton();
        glb_mainWindow->disableMainButtonsAfterDetect();
    }
    ui->stackedWidgetMuting1->hide();
    ui->stackedWidgetMuting2->hide();
    showOrHideSyncIconsOnstart(false);
}
