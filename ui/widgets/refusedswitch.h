#ifndef UI_WIDGETS_REFUSEDSWITCH_H
#define UI_WIDGETS_REFUSEDSWITCH_H

#include <QCoreApplication>

class GenericAmp;

// A mute, unmute or program switch the slot's instrument refused, told by the
// ear it drives, as a failed write or read is told.
class RefusedSwitch
{
    Q_DECLARE_TR_FUNCTIONS(RefusedSwitch)

public:
    static void tellMute(GenericAmp &amp, bool muting);
    // The instrument keeps the slot's active program.
    static void tellProgram(GenericAmp &amp);
};

#endif
