// The tuning screen and the instruments behind it: write, read, mute and the
// instrument and database status of each half.
#include "ui/tuning/tuning.h"

#include <QMouseEvent>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/slotindicators.h"
#include "ui_tuning.h"

namespace
{

bool isPresent(int side)
{
    return glb_data.slot(side).ampType() != -1;
}

// False when the instrument was not written.
bool writeSlot(GenericAmp &amp, ProgressBar &progress)
{
    const bool written = amp.permanentWrite(PermanentWriteOrder::ConfigurationFirst, &progress);
    amp.restoreMuteState();
    return written;
}

// False when the instrument was not read.
bool readSlot(GenericAmp &amp)
{
    amp.clearFRArrayCache();
    return amp.Read(0) == 0;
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
    bool failed[2] = {};
    if (glb_data.autoLoad == 0) {
        if (isPresent(side))
            failed[side] = !writeSlot(glb_data.slot(side), progress);
        if (linked && isPresent(1 - side))
            failed[1 - side] = !writeSlot(glb_data.slot(1 - side), progress);
    }
    synchronizedNotification(true);
    if (glb_mainWindow)
        glb_mainWindow->reportUnwrittenInstruments(failed[0], failed[1]);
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
    bool failed[2] = {};
    const QList<int> positions[2] = { trimmerPositions(1), trimmerPositions(2) };
    if (isPresent(side)) {
        progress.next();
        failed[side] = !readSlot(glb_data.slot(side));
        progress.next();
        // A family without the types answers -2; the read above tells an
        // instrument that does not answer.
        static_cast<void>(glb_data.slot(side).Read_TubeTipTypes());
        progress.next();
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
            failed[other] = !readSlot(glb_data.slot(other));
            static_cast<void>(glb_data.slot(other).Read_TubeTipTypes());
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
    followTurnedTrimmers(positions);
    if (glb_mainWindow)
        glb_mainWindow->instrumentScreen()->checkCouplerType(true);
    setSliderProperties();
    fillProgramCombos();
    synchronizedNotification(true);
    if (!ownIndicator->isHidden())
        ownIndicator->updateDisplay();
    if (glb_mainWindow)
        glb_mainWindow->reportUnreadInstruments(failed[0], failed[1]);
}

QList<int> Tuning::trimmerPositions(int side) const
{
    return trimmerControlMap ? trimmerControlMap->trimmerPositions(side) : QList<int>();
}

// A trimmer turned on the instrument, as the read shows it, is the user's step:
// the parameter it drives follows it, as one step of the history.
void Tuning::followTurnedTrimmers(const QList<int> (&before)[2])
{
    if (!trimmerControlMap)
        return;
    trimmerControlMap->updateTrimMapData();
    bool followed = false;
    for (int side : { 1, 2 })
        followed = trimmerControlMap->followTurnedTrimmers(side, before[side - 1]) || followed;
    if (followed && glb_mainWindow)
        glb_mainWindow->pushUndo(true);
}

void Tuning::synchronizedNotification(bool)
{
    for (SlotIndicators *slot : indicators)
        slot->showStates();
}

void Tuning::installEventFilters(QObject *filter)
{
    for (QStackedWidget *stack : { ui->stackedWidgetStatusDb1, ui->stackedWidgetStatusDb2,
             ui->stackedWidgetStatusHa1, ui->stackedWidgetStatusHa2 })
        stack->installEventFilter(filter);
}

void Tuning::toggleDisableWriteButtons()
{
    ui->butWriteLeft->setEnabled(glb_data.autoLock == 0);
    ui->butWriteRight->setEnabled(glb_data.autoLock == 0);
}

// A click on the screen outside its controls brings the indicators up to date.
void Tuning::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    for (SlotIndicators *slot : indicators) {
        slot->showMuteState();
        slot->showStates();
    }
}
