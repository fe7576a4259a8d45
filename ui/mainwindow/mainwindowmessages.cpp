// The volume-control warning with its automatic mute, and the helping messages
// around the volume control and the final write.
#include "ui/mainwindow/mainwindow.h"

#include <cmath>

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/pagenavigation.h"
#include "ui/widgets/msgbox.h"

namespace
{

enum class FailedEars { None, Left, Right, Both };

// The slots that failed as the ears they drive.
FailedEars failedEars(bool slot0, bool slot1)
{
    const bool left = glb_data.isLeftEarFirst() ? slot0 : slot1;
    const bool right = glb_data.isLeftEarFirst() ? slot1 : slot0;
    return left && right ? FailedEars::Both
        : left           ? FailedEars::Left
        : right          ? FailedEars::Right
                         : FailedEars::None;
}

bool liveWithUsableVolumeControl(GenericAmp &amp)
{
    return amp.ampType() != -1 && !amp.noLiveInstrument && amp.hasVolumeControl() && amp.hasVC();
}

SaveStateReminder reminderOf(const GenericAmp &amp)
{
    return familyValues(amp.ampType()).screens.saveStateReminder;
}

} // namespace

// The last accepted range and presence of each slot's volume control are the
// one store in glb_data, which the tuning and finalization screens share.
void MainWindow::VC_Control_Message(int which_side, QWidget *parent)
{
    const int s = which_side == 0 ? 0 : 1;
    GenericAmp &amp = glb_data.slot(s);
    const short range = static_cast<short>(amp.getVCRangeDb());
    const bool present = amp.hasVC();
    short &lastRange = glb_data.lastVcRangeDb[s];
    bool &lastPresent = glb_data.lastVcEnabled[s];
    if (s == 0 && !lastPresent && !present)
        return;
    if (s == 1 && lastRange == 0 && !present)
        return;
    if (lastRange == range && lastPresent == present)
        return;
    const bool slotIsLeft = (s == 0) == isLeftEarFirst;
    const QString title
        = slotIsLeft ? tr("Warning: Left Side Muted") : tr("Warning: Right Side Muted");
    const bool disabled = present != lastPresent && !present;
    if (amp.isMuted() || (range == lastRange && !disabled)) {
        lastRange = range;
        lastPresent = present;
        return;
    }
    // Not looked at: the mute icons follow the flag, and the driver result is
    // logged.
    static_cast<void>(amp.Mute(true));
    if (!glb_data.autoLoad)
        amp.emitCheckMuteIcons();
    QString text;
    if (glb_data.autoLoad)
        text = disabled
            ? tr("The instrument has been muted because you have disabled the volume control.\n\n"
                 "Before unmuting, if needed reduce the \"Overall gain\" on the Tuning page to the "
                 "desired level.\n")
            : tr("The instrument has been muted because you have changed the volume control "
                 "settings.\n\n"
                 "Before unmuting, set the volume to the desired level using the volume control on "
                 "the "
                 "instrument while viewing the VC Indicator and clicking \"Read\".\n");
    else
        text = disabled
            ? tr("The instrument has been muted because you have disabled the volume control.\n\n"
                 "Before unmuting, if needed reduce the \"Overall gain\" on the Tuning page to the "
                 "desired level and write changes to instrument.\n")
            : tr(
                "The instrument has been muted because you have changed the volume control "
                "settings.\n\n"
                "Once written to the instrument and before unmuting, set the volume to the desired "
                "level using the volume control on the instrument while viewing the VC Indicator "
                "and "
                "clicking \"Read\".\n");
    lastRange = range;
    lastPresent = present;
    MsgBox::information("Instrument muted", parent, title, text, false);
}

// From the instrument page to pre-fitting, or from pre-fitting to tuning.
void MainWindow::VcPosition_HelpingMessage()
{
    if (!glb_data.showHelpingMessages)
        return;
    const int page = navigation->current();
    const int before = navigation->previous();
    const bool intoPreFitting = before == PageInstrument && page == PagePreFitting;
    const bool intoTuning = before == PagePreFitting && page == PageTuning;
    if (!intoPreFitting && !intoTuning)
        return;
    if (!liveWithUsableVolumeControl(glb_data.ha1) && !liveWithUsableVolumeControl(glb_data.ha2))
        return;
    bool awayFromReserve = false;
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        if (amp.ampType() == -1)
            continue;
        const double position = amp.getVCPositionDb();
        awayFromReserve = awayFromReserve || std::isnan(position)
            || std::lround(position) != GenericAmp::autoReserveGain();
    }
    if (!awayFromReserve)
        return;
    MsgBox::information("VcPosition_HelpingMessage", this, tr("Helping Message"),
        tr("Set the Volume Control on the instrument to the Reserve Gain position (red dashed "
           "line) for "
           "accurate display in the fitting software.\n\n\nNote: You must click Read after "
           "adjusting the Volume Control for the actual position to show in Fitting Software."),
        true);
}

// A VarnellEG with a volume control or several programs, or else a Velion8
// that saves its own state, is set on the instrument after disconnecting.
void MainWindow::FinalizationSaveStateMessage()
{
    bool remind = false;
    for (int slot = 0; slot < 2 && !remind; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        remind = reminderOf(amp) == SaveStateReminder::vcOrPrograms && !amp.noLiveInstrument
            && ((amp.hasVolumeControl() && amp.hasVC()) || amp.getProgramCount() > 1);
    }
    for (int slot = 0; slot < 2 && !remind; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        remind = reminderOf(amp) == SaveStateReminder::autoSave && !amp.noLiveInstrument
            && amp.get_a_config("AutoSave_Enable") != 0;
    }
    if (remind)
        MsgBox::information("FinalizationSaveStateMessage", this, tr("Helping Message"),
            tr("After disconnecting, use the controls on the instrument to select the desired "
               "program "
               "and volume control settings."),
            true);
}

void MainWindow::PreFittingHelpingMessage() { }

void MainWindow::InstrumentDetectVarnellEgVcMessage() { }

// Names the instruments that do not hold the fitting by the ear each drives.
void MainWindow::reportUnwrittenInstruments(bool slot0, bool slot1)
{
    const FailedEars ears = failedEars(slot0, slot1);
    if (ears == FailedEars::None)
        return;
    const QString text = ears == FailedEars::Both
        ? tr("Neither instrument was written: they do not hold the fitting.")
        : ears == FailedEars::Left
        ? tr("The left instrument was not written: it does not hold the fitting.")
        : tr("The right instrument was not written: it does not hold the fitting.");
    // The status line no longer tells an earlier write or save as the last word.
    setStatusTip(tr("Writing to the instrument failed"));
    MsgBox::warning("Instrument not written", this, tr("Writing to the instrument failed"),
        text + "\n\n" + tr("Check the instrument and the programmer, then write again."), false);
}

// A slot whose read failed keeps the values it held before the read.
void MainWindow::reportUnreadInstruments(bool slot0, bool slot1)
{
    const FailedEars ears = failedEars(slot0, slot1);
    if (ears == FailedEars::None)
        return;
    const QString text = ears == FailedEars::Both
        ? tr("Neither instrument was read: both keep the values they held before.")
        : ears == FailedEars::Left
        ? tr("The left instrument was not read: it keeps the values it held before.")
        : tr("The right instrument was not read: it keeps the values it held before.");
    setStatusTip(tr("Reading from the instrument failed"));
    MsgBox::warning("Instrument not read", this, tr("Reading from the instrument failed"),
        text + "\n\n" + tr("Check the instrument and the programmer, then read again."), false);
}
