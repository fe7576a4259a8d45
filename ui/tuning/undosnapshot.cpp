#include "ui/tuning/undosnapshot.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

// The receiver of the tube given back, as the tube's chooser picks it.
void followTube(int slot, const GenericAmp &amp)
{
    const int tubing = amp.getTubingTypeKrtSide();
    Instrument *screen = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr;
    if (screen && (tubing == 2 || tubing == 3) && amp.hasMultipleReceiverModels() != 0)
        screen->setReceiverModel(slot, tubing - 2);
}

// A family that has no entry yet in one of the slot's maps gets an empty one,
// as the apply gives it one.
SlotState captureSlot(GenericAmp &amp)
{
    const int type = amp.ampType();
    if (type != -1) {
        for (auto &program : amp.programMaps)
            program[type];
        amp.configMap[type];
    }
    return SlotState::of(amp);
}

void applySlot(int slot, const SlotState &state)
{
    GenericAmp &amp = glb_data.slot(slot);
    if (amp.ampType() == -1)
        return;
    const int tubing = amp.getTubingTypeKrtSide();
    state.applyTo(amp);
    if (amp.getTubingTypeKrtSide() != tubing)
        followTube(slot, amp);
    // The timed write loads what the driver holds, so with automatic writing
    // the restored maps are handed to the driver first; without it nothing is
    // sent until the user writes.
    amp.updateDriverIfAutoLoad();
    amp.restartWriteTimer();
}

} // namespace

UndoSnapshot::UndoSnapshot(bool capture)
{
    if (!capture)
        return;
    ha1 = captureSlot(glb_data.ha1);
    ha2 = captureSlot(glb_data.ha2);
}

void UndoSnapshot::apply() const
{
    applySlot(0, ha1);
    applySlot(1, ha2);
}
