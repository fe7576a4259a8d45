// The detection sequence of the detect button: both channels are detected,
// each instrument's model chosen and its memory read, and every problem of the
// run is told in one box; then the follow-up checks.
#include "ui/instrument/instrument.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "app/log.h"
#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "noah/noah.h"
#include "ui/instrument/pendingmessage.h"
#include "ui/instrument/programmeraccessnotice.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/progressbar.h"
#include "ui_instrument.h"
#include "ui_instrumentselector.h"

void Instrument::on_butDetectHA_clicked()
{
    QElapsedTimer elapsed;
    elapsed.start();
    glb_data.ha1.clearFullSerialNumber();
    glb_data.ha2.clearFullSerialNumber();
    glb_data.ha1.clearSimulatedSerialNumber();
    glb_data.ha2.clearSimulatedSerialNumber();
    DetectSequence();
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        // Not looked at: the mute icons follow the flag, and the driver result is
        // logged.
        if (glb_data.autoMute && !amp->noLiveInstrument && amp->ampType() != -1) {
            static_cast<void>(amp->Mute(true));
        } else {
            static_cast<void>(amp->Audio_On());
            amp->emitCheckMuteIcons();
        }
    }
    Noah *noah = glb_mainWindow ? glb_mainWindow->noahBinding() : nullptr;
    const bool none = glb_data.ha1.ampType() == -1 && glb_data.ha2.ampType() == -1;
    if (glb_data.dbType() == 999 && none && noah && !noah->audiogramOnlyLaunch) {
        noah->applyLaunchedSession();
        return;
    }
    Log("Timer.log", 4) << "Detect sequence took : " << int(elapsed.elapsed()) << " milliSeconds.";
    if (glb_data.manufacturerId() == 39) {
        glb_data.clearCloudSessions();
        checkSerialNumbers();
        retrieveCloudSessions();
    }
    checkCouplerType(true);
    if (glb_data.manufacturerId() == 39)
        storeCloudTubeAndTip();
    showHelpingReminder();
    if (glb_data.manufacturerId() == 39
        && (glb_data.ha1.getModelId() == 1028 || glb_data.ha2.getModelId() == 1028))
        MsgBox::warning("Baterry only programming instrument", glb_mainWindow, tr("Warning"),
            tr("You must use a battery when programming this device."), false);
    if (glb_data.dbType() == 999 && noah
        && (noah->launchedSession[0].inUse() || noah->launchedSession[1].inUse()))
        noah->compareWithConnectedInstruments();
    if (glb_data.ha1.ampType() == -1 && glb_data.ha2.ampType() == -1 && glb_mainWindow)
        glb_mainWindow->disableMainButtonsAfterDetect();
    showOrHideSyncIconsOnstart(!glb_data.ha1.noLiveInstrument, "left");
    showOrHideSyncIconsOnstart(!glb_data.ha2.noLiveInstrument, "right");
}

void Instrument::DetectSequence()
{
    if (glb_mainWindow)
        glb_mainWindow->clearChangesHandled();
    if (glb_data.ha1.ampType() != -1 || glb_data.ha2.ampType() != -1)
        on_butSimulate_clicked();
    found[0] = found[1] = true;
    readFailed[0] = readFailed[1] = false;
    glb_pendingMessage.clear();
    glb_data.ha1.holdMute = true;
    glb_data.ha2.holdMute = true;
    ProgressBar progress(tr("Instrument Detection in Progress..."), nullptr, 0, 10);
    progress.next();
    // Not looked at: each close that failed is logged, and the detection that
    // follows opens the libraries afresh.
    static_cast<void>(glb_data.ha1.closeAll());
    const bool wasAudible[2] = { ui->stackedWidgetMuting1->currentWidget() == ui->pageMute1,
        ui->stackedWidgetMuting2->currentWidget() == ui->pageMute2 };
    for (int s : { 0, 1 }) {
        glb_data.slot(s).setAmpType(-1);
        formOf(s)->labelProductModelName->setText(QString());
        treeOf(s)->setCurrentItem(treeOf(s)->topLevelItem(0));
    }
    progress.next();
    detectSlot(0);
    progress.next();
    progress.next();
    detectSlot(1);
    const QString reasons = detectionReasons();
    progress.next();
    readSlot(1, wasAudible[1]);
    progress.next();
    readSlot(0, wasAudible[0]);
    progress.next();
    if (readFailed[0] || readFailed[1])
        reportReadFailures();
    progress.next();
    initialProductModelNameLeft.clear();
    initialProductModelNameRight.clear();
    const bool anyPresent = glb_data.ha1.ampType() != -1 || glb_data.ha2.ampType() != -1;
    if (anyPresent)
        glb_pendingMessage.append(reasons);
    if (!glb_pendingMessage.isEmpty() && anyPresent)
        glb_pendingMessage.showInformation(tr("Detection Results..."));
    emit instrumentChanged();
    for (Ui_InstrumentSelector *form : { m_uiRight, m_uiLeft }) {
        if (form->labelProductModelName->text().isEmpty())
            form->butUnSelectInstrument->click();
    }
    if (glb_mainWindow)
        glb_mainWindow->resetUndoHistory();
    glb_data.ha1.holdMute = false;
    glb_data.ha2.holdMute = false;
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        amp->setDeviceSync(true);
        if (amp->ampType() != -1) {
            amp->setDatabaseSync(false);
            amp->refreshTargets();
        }
        amp->restoreMuteState();
    }
    if (glb_pendingMessage.isEmpty() && glb_data.ha1.ampType() == -1
        && glb_data.ha2.ampType() == -1)
        glb_pendingMessage.append(tr("No instruments detected.\n"));
    // The texts above stand as they are; the driver's reasons follow them, then
    // a programmer that is there but may not be opened.
    if (!anyPresent)
        glb_pendingMessage.append(reasons);
    if (detected[0] < 0 || detected[1] < 0)
        glb_pendingMessage.append(programmerAccessNotice(glb_data.interfaceType));
    if (!glb_pendingMessage.isEmpty())
        glb_pendingMessage.showInformation(tr("Detection Results..."));
    if (!glb_mainWindow)
        return;
    enableDataLogButton();
    glb_mainWindow->enableMainButtonsAfterDetect();
}

// The reasons that the detection driver gave for the slots where it found
// nothing; once when both slots give the same.
QString Instrument::detectionReasons() const
{
    const QString reasons[2] = { glb_data.ha1.detectFailure(), glb_data.ha2.detectFailure() };
    if (reasons[0] == reasons[1])
        return reasons[0].isEmpty() ? QString()
                                    : tr("Reason given by the driver: %1\n").arg(reasons[0]);
    QString text;
    for (int s : { 0, 1 }) {
        if (reasons[s].isEmpty())
            continue;
        text += (drivesLeftEar(s) ? tr("Left detect, reason given by the driver: %1\n")
                                  : tr("Right detect, reason given by the driver: %1\n"))
                    .arg(reasons[s]);
    }
    return text;
}

// One channel's detection: the model of a detected instrument becomes the
// side's choice and gives the instrument its responses.
void Instrument::detectSlot(int side)
{
    GenericAmp &amp = glb_data.slot(side);
    // The messages name the ear the slot drives, as the screens' captions do,
    // rather than calling slot 0 the right one whatever the ear layout.
    const bool left = drivesLeftEar(side);
    detected[side] = amp.openDetectedAmp(short(amp.getSide()));
    switch (detected[side]) {
    case -2:
        if (side == 1 && detected[0] == -2) {
            glb_pendingMessage.clear();
            glb_pendingMessage.append(
                tr("No programmer connected or wrong programmer type selected.\n\n"));
        } else {
            glb_pendingMessage.append(left ? tr("Left detect found no programmer connected or "
                                                "wrong programmer type selected.\n\n")
                                           : tr("Right detect found no programmer connected or "
                                                "wrong programmer type selected.\n\n"));
        }
        return;
    case -1:
        found[side] = false;
        return;
    case -3:
        glb_pendingMessage.append(left
                ? tr("Left instrument cannot be used with this version of fitting software.\n"
                     "It is programmed for a different manufacturer.\n\n")
                : tr("Right instrument cannot be used with this version of fitting software.\n"
                     "It is programmed for a different manufacturer.\n\n"));
        return;
    default:
        break;
    }
    const QString libraryProblem = libraryNotice.take(amp);
    if (!libraryProblem.isEmpty())
        glb_pendingMessage.append(libraryProblem + "\n\n");
    selectDetectedModel(amp);
    amp.refreshTargets();
    // The restored row already ran the row-changed handler, which put the
    // linked-model box in place; running it again would take the box away.
    fillModelTree(side, treeOf(side));
    if (!treeOf(side)->currentItem())
        rowChanged(side);
    // Not looked at: a response the driver refused is logged, and the driver
    // keeps the one it has.
    static_cast<void>(amp.Set_Mic_Response(microphoneResponse(amp.microphoneName)));
    static_cast<void>(amp.Set_Rec_Response(receiverResponse(amp.receiverName)));
    if (modelOf(side).isEmpty())
        glb_pendingMessage.append(left
                ? tr("Left instrument cannot be used with this version of fitting software.\n"
                     "It is programmed with Model ID not compatible with these products.\n\n")
                : tr("Right instrument cannot be used with this version of fitting software.\n"
                     "It is programmed with Model ID not compatible with these products.\n\n"));
}

void Instrument::readSlot(int side, bool wasAudible)
{
    GenericAmp &amp = glb_data.slot(side);
    if (amp.ampType() == -1)
        return;
    if (const short platform = familyValues(amp.ampType()).platformId)
        // Not looked at: the read that follows tells an instrument that does
        // not answer.
        static_cast<void>(amp.Set_Platform_ID(platform));
    if (amp.Read(-1) != 0) {
        amp.setAmpType(-1);
        formOf(side)->butUnSelectInstrument->click();
        readFailed[side] = true;
        return;
    }
    // Not looked at: the mute icons follow the flag, and the driver result is
    // logged.
    if (wasAudible)
        static_cast<void>(amp.Audio_On());
}

// The ears of the failed reads run on into one sentence with the advice.
void Instrument::reportReadFailures()
{
    bool noCommunication = false;
    if (readFailed[0] && readFailed[1]) {
        glb_pendingMessage.append(tr("Left and Right "));
        noCommunication = true;
    } else {
        const int failed = readFailed[0] ? 0 : 1;
        glb_pendingMessage.append(drivesLeftEar(failed) ? tr("Left ") : tr("Right "));
        noCommunication = !found[1 - failed];
    }
    if (glb_data.interfaceType == 0 && noCommunication)
        glb_pendingMessage.append(tr("intermittent communication detected.\n\nCheck instrument "
                                     "connections, and verify the Hipro is "
                                     "using a supported COM port (1 through 4) then run the Hipro "
                                     "Configuration software. Consult the "
                                     "Hipro documentation on how to change the COM port."));
    else
        glb_pendingMessage.append(
            tr("intermittent communication detected.\n\nCheck instrument connections."));
}

// A serial number must name the slot's model; a slot whose does not is
// emptied.
void Instrument::checkSerialNumbers()
{
    for (int s : { 0, 1 }) {
        GenericAmp &amp = glb_data.slot(s);
        if (amp.validateTqmSerialNumber())
            continue;
        const QString serial = amp.getFullSerialNumber();
        const QString indicated = GenericAmp::modelNameFromSerialLetter(serial.mid(2, 1));
        // The title names the ear the slot drives, as the other detection
        // messages do, not slot 0 "Right" whatever the ear layout.
        const bool left = drivesLeftEar(s);
        const QString title = left
            ? "Error! Left instrument contains an invalid serial number: %1..."
            : "Error! Right instrument contains an invalid serial number: %1...";
        const QString text = s == 0
            ? "Instrument has mismatched information programmed in it!\n\nIt has serial "
              "number \"%1\" that indicates model \"%3\", but it is programmed as model \"%2\""
            : "Instrument has mismatched information programmed in it!\n\nIt has serial "
              "number \"%1\" that indicates model \"%3\", but it is programmed as model: "
              "\"%2\"";
        MsgBox::critical("Instrument mismatch", glb_mainWindow, title.arg(serial),
            text.arg(serial, amp.getModelName(), indicated), false);
        formOf(s)->butUnSelectInstrument->click();
    }
}

// The cloud's stored sessions of each detected serial number, for the ear the
// slot drives.
void Instrument::retrieveCloudSessions()
{
    ProgressBar progress(tr("Communicating with database..."), nullptr, 0, 10);
    progress.next();
    Tidewell tidewell;
    for (int s : { 0, 1 }) {
        GenericAmp &amp = glb_data.slot(s);
        if (amp.getFullSerialNumber().isEmpty())
            continue;
        const short ear = short(drivesLeftEar(s) ? 0 : 1);
        // A service that cannot be reached is told just below.
        static_cast<void>(tidewell.retrieveSessions(amp.getFullSerialNumber(), ear));
        if (s == 0)
            progress.next();
        if (glb_data.cloudStatus == "NotConnected")
            MsgBox::critical("Internet Connection problem", glb_mainWindow,
                tr("Warning!  Check Internet Connection"),
                tr("TQM is unable to connect to the cloud database.  Check your internet "
                   "connection, "
                   "and detect the instruments again.\n\nOr, you may proceed with the fitting and "
                   "the "
                   "data will be sent to the database once connection is restored."),
                false);
        if (!tidewell.retrievedEarMatches())
            MsgBox::information(
                "KDSideValidation", glb_mainWindow, tr("Notice"), otherEarNotice(ear == 0), false);
    }
}

// The stored fitting of the slot's instrument was made for the ear it does not
// drive now.
QString Instrument::otherEarNotice(bool leftAid) const
{
    const QString switchOrContinue
        = tr("Switch the hearing aid to the other side of the programmer, or press OK if "
             "you want to continue with the current set up.");
    const QString stored = leftAid
        ? tr("The database indicates that the left hearing aid was previously programmed "
             "for the right ear.")
        : tr("The database indicates that the right hearing aid was previously programmed "
             "for the left ear.");
    return stored + "\n\n" + switchOrContinue;
}

void Instrument::storeCloudTubeAndTip()
{
    const GenericAmp &first = drivesLeftEar(0) ? glb_data.ha1 : glb_data.ha2;
    const GenericAmp &second = drivesLeftEar(0) ? glb_data.ha2 : glb_data.ha1;
    glb_data.cloudSides[0].detectedTubeType = first.currentTubingTypeName();
    glb_data.cloudSides[0].detectedTipType = first.currentTipVentTypeName();
    glb_data.cloudSides[1].detectedTubeType = second.currentTubingTypeName();
    glb_data.cloudSides[1].detectedTipType = second.currentTipVentTypeName();
}

void Instrument::showHelpingReminder()
{
    if (!glb_data.showHelpingMessages
        || (glb_data.ha1.ampType() == -1 && glb_data.ha2.ampType() == -1))
        return;
    bool remind = false;
    if (glb_data.ha1.hasMultipleReceiverModels() == 1
        || glb_data.ha2.hasMultipleReceiverModels() == 1) {
        remind = !couplerWarningShown;
        couplerWarningShown = false;
    } else {
        remind = glb_data.autofitType == 1
            && (glb_data.ha1.getStyle().contains("BTE") || glb_data.ha2.getStyle().contains("BTE"));
    }
    if (remind)
        MsgBox::information("checkCouplerType", glb_mainWindow, tr("Helping Message: Reminder"),
            tr("Make the correct tube and/or tip type selections on the Prefitting page for every "
               "fitting session, to ensure an accurate fitting.\n"),
            true);
}
