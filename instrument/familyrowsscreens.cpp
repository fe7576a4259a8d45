// What the screens ask of a family beyond its values: the configuration rows
// that its volume-control mode leaves out of the screens' lists.
#include "instrument/familyrows.h"

namespace familyrows {

// A Velion4 lists its analog range outside the digital modes 1 and 2 only, and
// its beeps, start-up position and digital steps outside mode 0 only.
void velion4ModeRows(Family &f)
{
    f.vcModeLeavesOut = [](const GenericAmp &amp, const QString &key) {
        const int mode = amp.get_a_config("VC_Mode");
        if (key == QLatin1String("VC_AnalogRange") && (mode == 1 || mode == 2))
            return true;
        static const QStringList digitalKeys{"VC_Beep_Enable", "VC_Startup", "VC_DigitalNumSteps",
                                             "VC_DigitalStepSize"};
        return mode == 0 && digitalKeys.contains(key);
    };
}

} // namespace familyrows
