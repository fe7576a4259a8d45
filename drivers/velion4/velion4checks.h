#ifndef DRIVERS_VELION4_VELION4CHECKS_H
#define DRIVERS_VELION4_VELION4CHECKS_H

#include <cstdint>

#include "drivers/velion4/velion4records.h"

// The range checks of the Velion4 records. An out-of-range value is put back to
// the one the selected ear holds and its name queued with what was wrong; the
// result tells that something was put back.
namespace velion4
{

constexpr int16_t vxProgramParameterOutOfRange = 90;
constexpr int16_t vxConfigParameterOutOfRange = 91;
constexpr int16_t vxTrimmerMappedMoreThanOnce = 103;

// 0 or 90.
int16_t checkV4Params(Velion4_Params &params, bool clearQueue);
// 0, 91 or 103: the code of the last failed test.
int16_t checkV4Config(Velion4_Config &config, bool clearQueue);

// The highest volume-control position or start-up of a configuration.
int16_t volumeControlBound(const Velion4_Config &config);

} // namespace velion4

#endif
