#include "ui/widgets/refusedswitch.h"

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/genericamp.h"

namespace
{

bool drivesLeftEar(const GenericAmp &amp)
{
    return (&amp == &glb_data.slot(0)) == glb_data.isLeftEarFirst();
}

} // namespace

void RefusedSwitch::tellMute(GenericAmp &amp, bool muting)
{
    const bool left = drivesLeftEar(amp);
    if (muting) {
        glb_data.screens().warning("Instrument not muted", tr("Muting the instrument failed"),
            (left ? tr("The left instrument was not muted: it still plays.")
                  : tr("The right instrument was not muted: it still plays."))
                + "\n\n" + tr("Check the instrument and the programmer, then mute again."),
            false);
        return;
    }
    glb_data.screens().warning("Instrument not unmuted", tr("Unmuting the instrument failed"),
        (left ? tr("The left instrument was not unmuted: it stays muted.")
              : tr("The right instrument was not unmuted: it stays muted."))
            + "\n\n" + tr("Check the instrument and the programmer, then unmute again."),
        false);
}

void RefusedSwitch::tellProgram(GenericAmp &amp)
{
    const QString kept = QString::number(amp.getActiveProgram() + 1);
    glb_data.screens().warning("Program not switched", tr("Switching the program failed"),
        (drivesLeftEar(amp)
                ? tr("The left instrument did not switch programs: it keeps program %1.")
                : tr("The right instrument did not switch programs: it keeps program %1."))
                .arg(kept)
            + "\n\n"
            + tr("Check the instrument and the programmer, then choose the program again."),
        false);
}
