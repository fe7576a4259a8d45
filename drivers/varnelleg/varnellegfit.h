#ifndef DRIVERS_VARNELLEG_VARNELLEGFIT_H
#define DRIVERS_VARNELLEG_VARNELLEGFIT_H

#include <cstdint>

#include "drivers/varnelleg/varnellegrecords.h"

// The VarnellEG automatic fit: program 0 of the current ear from the target the
// ear holds. Volume, equaliser and output limit come from runs of the response
// model; ratios, knee and low cut straight from the target. Program 0 becomes
// the active program; the configuration ends as it was.
namespace varnelleg
{

// Datversion 256 and 257 take the knee from the target's third knee level and
// correct the upper bands for it; ManID 1 sets the low cut.
void autofitEngine(int16_t Datversion, int16_t ManID);

// The ratio step 0 to 6 of a compression ratio; NaN gives 0.
int16_t crIndex(float ratio);
// The volume-control position of the reserve gain, by VC_Mode and VC_Stepsize.
int16_t reservePosition(const EG_Config &config, int16_t resGain);

// What AutoFit makes of a caller's target before the fit: the two top bands
// follow band 8, and with ManID 1 the low bands fall no further toward the low end.
void prepareTarget(EG_Target &target, int16_t ManID);

} // namespace varnelleg

#endif
