#ifndef DRIVERS_COMMON_RESERVEPOSITION_H
#define DRIVERS_COMMON_RESERVEPOSITION_H

namespace drivercommon
{

// How the analog ranges 0 and 1 take the reserve gain: in positions of their
// own volume steps (1.5625 and 1.25 dB), or one position a dB of reserve, with
// which the fit runs with the volume turned down by 1.5625 or 1.25 times it.
enum class LowRanges { inSteps, inDb };

// The volume-control position at which an autofit runs with the volume turned
// down by about the reserve gain R. A digital control divides R by its step in
// dB (whole numbers, truncated toward zero); the analog one goes by its range:
// 0 and 1 as lowRanges says, 2 to 4 32 x R / 30, / 20 and / 10 (multiplication
// first, truncated toward zero), any other range 0.
struct VolumeControlSetting {
    bool digital;
    int digitalStepDb;
    int analogRange;
    LowRanges lowRanges;
};
int reservePosition(const VolumeControlSetting &control, int reserveGain);

} // namespace drivercommon

#endif
