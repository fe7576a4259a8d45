/*
 * Checks two settings before storing them; a refused value leaves the target as it was.
 */
#include "drivers/common/recordaccess.h"

#include <cmath>

namespace drivercommon
{

namespace
{

constexpr int16_t maxGainCeiling = 47;

} // namespace

int16_t storeGainCeiling(int16_t ceiling, int16_t &to)
{
    if (ceiling < 0 || ceiling > maxGainCeiling)
        return vxBadArgument;
    to = ceiling;
    return vxOK;
}

int16_t storeSaturation(float level, float &to)
{
    // The negated comparison also refuses NaN, which compares false with everything.
    if (!(level > 0.0f) || std::isinf(level))
        return vxBadArgument;
    to = level;
    return vxOK;
}

} // namespace drivercommon
