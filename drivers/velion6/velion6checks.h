#ifndef DRIVERS_VELION6_VELION6CHECKS_H
#define DRIVERS_VELION6_VELION6CHECKS_H

#include <cstdint>

#include "drivers/velion6/velion6records.h"

// The range checks of the Velion6 records. Each first empties the library's
// parameter-error queue; an out-of-range value is set to its nearest bound in
// the record, its name queued with what was wrong, and the result is the code of
// the last failed test.
namespace velion6
{

constexpr int16_t vxParamsFromOtherParamsMode = 89;
constexpr int16_t vxProgramParameterOutOfRange = 90;
constexpr int16_t vxConfigParameterOutOfRange = 91;
constexpr int16_t vxExpTkSetOverCompTkError = 100;
constexpr int16_t vxHighLow_HighGainSetTooLow = 101;
constexpr int16_t vxHighLow_HighGainSetHigherThanLowGain = 102;

// 0 or 91.
int16_t checkV6Config(Velion6_Config &config);
// 0 or 90.
int16_t checkV6Classic(Velion6_ParamsClassic &params);
// 0, 90, 101 or 102; the high-gain rule reads the library's reference level.
int16_t checkV6HighLow(Velion6_ParamsHighLowGain &params);

} // namespace velion6

#endif
