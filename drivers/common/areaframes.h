#ifndef DRIVERS_COMMON_AREAFRAMES_H
#define DRIVERS_COMMON_AREAFRAMES_H

#include <cstdint>

#include "drivers/common/driverresults.h"

namespace drivercommon
{

// Reads another family's manufacturing area frame by frame: exchange(f) sends
// frame f and gives its status, decode(f) takes its reply. A frame that is lost
// is not decoded and the next one is still sent, so the instrument is asked for
// its whole area. The result is the status of the first lost frame, not of the
// last frame: an area with a hole must not pass for one read whole.
template <typename Exchange, typename Decode>
int16_t readEveryFrame(int frameCount, Exchange exchange, Decode decode)
{
    int16_t result = vxOK;
    for (int f = 0; f < frameCount; ++f) {
        const int16_t exchanged = exchange(f);
        if (exchanged == vxOK)
            decode(f);
        else if (result == vxOK)
            result = exchanged;
    }
    return result;
}

} // namespace drivercommon

#endif
