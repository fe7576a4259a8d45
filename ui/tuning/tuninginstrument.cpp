// The tuning screen and the instruments behind it: write, read, mute and the
// instrument and database status of each half.
#include "ui/tuning/tuning.h"

#include <QMouseEvent>

#include "app/quilldata.h"
#include "instrument/permanentwrite.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/progressbar.h"
#include "ui_tuning.h"

namespace {

GenericAmp &ampOf(int side)
{
    return side == 0 ? glb_data.ha1 : glb_data.ha2;
}

bool isPresent(int side)
{
    return ampOf(side).ampType() != -1;
}

void writeSlot(GenericAmp &amp, ProgressBar &progress)
{
    permanentwrite::write(amp, permanentwrite::Order::ConfigurationFirst, &progress);
    amp.restoreMuteState();
}

void readSlot(GenericAmp &amp)
{
    amp.clearFRArrayCache();
    amp.Read(0);
}

} // namespace

void Tuning::on_butWriteLeft_clicked()
{
    writeInstrument(0);
}

void Tuning::on_butWriteRight_clicked()
{
    writeInstrument(1);
}

// With automatic writing every change is already on the instruments.
void Tuning::writeInstrument(int side)
{
    ProgressBar progress(tr("Writing to instrument..."), nullptr, 1, 9);
    if (glb_data.autoLoad == 0) {
        if (isPresent(side))
            writeSlot(ampOf(side), progress);
        if (linked && isPresent(1 - side))
            writeSlot(ampOf(1 - side), progress);
    }
    synchronizedNotification(true);
}

void Tuning::on_butReadLeft_clicked()
{
    readInstrument(0);
}

void Tuning::on_butReadRight_clicked()
{
    readInstrument(1);
}

void Tuning::readInstrument(int side)
{
    ProgressBar progress(tr("Reading from instrument..."), nullptr, 0, 10);
    const int other = 1 - side;
    TrimmerKnobs *ownKnobs = side == 0 ? trimmerKnobs1 : trimmerKnobs2;
    TrimmerKnobs *otherKnobs = side == 0 ? trimmerKnobs2 : trimmerKnobs1;
    VCPositionIndicator *ownIndicator = side == 0 ? vcIndicatorLeft : vcIndicatorRight;
    VCPositionIndicator *otherIndicator = side == 0 ? vcIndicatorRight : vcIndicatorLeft;
    if (isPresent(side)) {
        progress.next();
        readSlot(ampOf(side));
        progress.next();
        ampOf(side).Read_TubeTipTypes();
        progress.next();
        if (trimmerControlMap)
            trimmerControlMap->updateTrimMapData();
        if (ownKnobs)
            ownKnobs->readTrimPositions();
        progress.next();
        loadTuningArrays(side);
        progress.next();
        tableLeft->updateTables();
        tableRight->updateTables();
    }
    if (linked) {
        if (isPresent(other)) {
            progress.next();
            readSlot(ampOf(other));
            ampOf(other).Read_TubeTipTypes();
            progress.next(3);
            loadTuningArrays(other);
            progress.next();
            tableLeft->updateTables();
            tableRight->updateTables();
        }
        if (!otherIndicator->isHidden())
            otherIndicator->updateDisplay();
        if (otherKnobs)
            otherKnobs->readTrimPositions();
    }
    if (glb_mainWindow)
        glb_mainWindow->instrumentScreen()->checkCouplerType(true);
    setSliderProperties();
    fillProgramCombos();
    synchronizedNotification(true);
    if (!ownIndicator->isHidden())
        ownIndicator->updateDisplay();
}

void Tuning::synchronizedNotification(bool forceCheck)
{
    if (!isVisible())
        return;
    AmpSynchNotification1(forceCheck);
    AmpSynchNotification2(forceCheck);
    DB_synchNotification();
}

void Tuning::AmpSynchNotification1(bool)
{
    ampSynchNotification(0);
}

void Tuning::AmpSynchNotification2(bool)
{
    ampSynchNotification(1);
}

// Page 0 in step with the instrument, 1 differs from it, 2 not connected.
void Tuning::ampSynchNotification(int side)
{
    if (!isVisible())
        return;
    GenericAmp &amp = ampOf(side);
    int page = amp.isDeviceOutOfSync() ? 1 : 0;
    if (!amp.isConnected())
        page = 2;
    (side == 0 ? ui->stackedWidgetStatusHa1 : ui->stackedWidgetStatusHa2)->setCurrentIndex(page);
}

void Tuning::DB_synchNotification()
{
    if (!isVisible())
        return;
    ui->stackedWidgetStatusDb1->setCurrentIndex(glb_data.ha1.isDatabaseOutOfSync() ? 1 : 0);
    ui->stackedWidgetStatusDb2->setCurrentIndex(glb_data.ha2.isDatabaseOutOfSync() ? 1 : 0);
}

void Tuning::installEventFilters(QObject *filter)
{
    for (QStackedWidget *stack : {ui->stackedWidgetStatusDb1, ui->stackedWidgetStatusDb2,
                                  ui->stackedWidgetStatusHa1, ui->stackedWidgetStatusHa2})
        stack->installEventFilter(filter);
}

void Tuning::toggleDisableWriteButtons()
{
    ui->butWriteLeft->setEnabled(glb_data.autoLock == 0);
    ui->butWriteRight->setEnabled(glb_data.autoLock == 0);
}

void Tuning::on_butMute1_clicked()
{
    toggleMute(0);
}

void Tuning::on_butUnMute1_clicked()
{
    toggleMute(0);
}

void Tuning::on_butMute2_clicked()
{
    toggleMute(1);
}

void Tuning::on_butUnMute2_clicked()
{
    toggleMute(1);
}

// The mute page holds the button that mutes, the unmute page the one that
// unmutes.
void Tuning::toggleMute(int side)
{
    QStackedWidget *muting = side == 0 ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2;
    QWidget *mutePage = side == 0 ? ui->pageMute1 : ui->pageMute2;
    QWidget *unmutePage = side == 0 ? ui->pageUnMute1 : ui->pageUnMute2;
    if (muting->currentWidget() == mutePage) {
        ampOf(side).Mute(true);
        muting->setCurrentWidget(unmutePage);
    } else {
        ampOf(side).Audio_On();
        muting->setCurrentWidget(mutePage);
    }
}

void Tuning::showMutePage(int side)
{
    QStackedWidget *muting = side == 0 ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2;
    muting->setCurrentWidget(ampOf(side).isMuted() ? (side == 0 ? ui->pageUnMute1 : ui->pageUnMute2)
                                                   : (side == 0 ? ui->pageMute1 : ui->pageMute2));
}

void Tuning::synchronizeMuteIcons()
{
    for (int side = 0; side < 2; ++side)
        if (isPresent(side) && !ampOf(side).noLiveInstrument)
            showMutePage(side);
}

// A click on the screen outside its controls brings the indicators up to date.
void Tuning::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    showMutePage(0);
    showMutePage(1);
    synchronizedNotification(false);
}
