/*
 * Turns a reserve gain in dB into a volume-control position, by one division for a digital control
 * and by range for an analog one.
 */
#include "drivers/common/reserveposition.h"

namespace drivercommon
{

namespace
{

// The dB the analog ranges 0 and 1 turn the volume a position.
constexpr double range0StepDb = 1.5625;
constexpr double range1StepDb = 1.25;

int lowRangePosition(double stepDb, int reserveGain, LowRanges lowRanges)
{
    // For 10 dB, inSteps gives 10 / 1.5625 = 6.4, so 6, in range 0 and 8 in range 1; inDb gives 10
    // in both.
    return lowRanges == LowRanges::inSteps ? static_cast<int>(reserveGain / stepDb) : reserveGain;
}

} // namespace

int reservePosition(const VolumeControlSetting &control, int reserveGain)
{
    // The division is in integers, so a digital control needs a step other than 0.
    if (control.digital)
        return reserveGain / control.digitalStepDb;
    switch (control.analogRange) {
    case 0:
        return lowRangePosition(range0StepDb, reserveGain, control.lowRanges);
    case 1:
        return lowRangePosition(range1StepDb, reserveGain, control.lowRanges);
    case 2:
        return 32 * reserveGain / 30;
    case 3:
        return 32 * reserveGain / 20;
    case 4:
        return 32 * reserveGain / 10;
    default:
        return 0;
    }
}

} // namespace drivercommon
