// What the slot's operations tell the user of their family rows' notices, in
// the messages' own texts.
#include "instrument/rownotice.h"

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/genericamp.h"

namespace
{

void tellPasscodeRefused()
{
    glb_data.screens().critical("MDA Error", GenericAmp::tr("MDA Passcode error!"),
        GenericAmp::tr("Password for Instrument Manufactures Data set to unknown value. "
                       "Unable to program device fully!\n"),
        false);
}

// On the tuning page with automatic loading the message belongs to the
// configuration editor's window; the main window chooses. The ear named is the
// one the slot drives.
void tellVcStartupLoaded(bool leftEar)
{
    const QString title = leftEar ? GenericAmp::tr("Left Instrument Volume Changed")
                                  : GenericAmp::tr("Right Instrument Volume Changed");
    const QString text = leftEar
        ? GenericAmp::tr("A new VC Startup value has been loaded to the Left instrument. "
                         "The volume control is now at the VC start up level.\n\nRead the "
                         "Left instrument to see the new response.")
        : GenericAmp::tr("A new VC Startup value has been loaded to the Right instrument. "
                         "The volume control is now at the VC start up level.\n\nRead the "
                         "Right instrument to see the new response.");
    glb_data.screens().warning(
        "Cadmo_SetVC_Start", title, text, false, ScreenServices::Over::ConfigEditorOnTuningPage);
}

} // namespace

void tellRowNotice(RowNotice notice, bool leftEar)
{
    switch (notice) {
    case RowNotice::none:
        return;
    case RowNotice::mdaPasscodeRefused:
        tellPasscodeRefused();
        return;
    case RowNotice::vcStartupLoaded:
        tellVcStartupLoaded(leftEar);
        return;
    }
}
