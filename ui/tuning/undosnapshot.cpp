#include "ui/tuning/undosnapshot.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"

namespace
{

void captureSlot(
    GenericAmp &amp, std::array<UndoSnapshot::Map, 5> &programs, UndoSnapshot::Map &config)
{
    const int type = amp.ampType();
    if (type == -1)
        return;
    for (int p = 0; p < 5; ++p)
        programs[size_t(p)] = amp.programMaps[size_t(p)][type];
    config = amp.configMap[type];
}

void applySlot(GenericAmp &amp, const std::array<UndoSnapshot::Map, 5> &programs,
    const UndoSnapshot::Map &config)
{
    const int type = amp.ampType();
    if (type == -1)
        return;
    for (int p = 0; p < 5; ++p)
        amp.programMaps[size_t(p)][type] = programs[size_t(p)];
    amp.configMap[type] = config;
    // The automatic telecoil program is the last of the restored count: a
    // number left from the undone step would go out as the program count with
    // the next configuration write.
    amp.programCount = amp.getProgramCount();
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
    captureSlot(glb_data.ha1, ha1Programs, ha1Config);
    captureSlot(glb_data.ha2, ha2Programs, ha2Config);
}

void UndoSnapshot::apply() const
{
    applySlot(glb_data.ha1, ha1Programs, ha1Config);
    applySlot(glb_data.ha2, ha2Programs, ha2Config);
}
