#ifndef DRIVERS_COMMON_REPLYCHECKS_H
#define DRIVERS_COMMON_REPLYCHECKS_H

#include <algorithm>
#include <cstdint>

#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"

// The checks of an 80-bit reply in the library's frame: its code byte, and the
// header of the families whose instruments sign their replies with it.
namespace drivercommon
{

// 0 when the reply is acknowledged with one of the code bytes, else 2.
inline int16_t checkReplyCode(const CommandFrame &reply, const uint8_t *codes, int count)
{
    const bool known = std::find(codes, codes + count, reply.codeByte()) != codes + count;
    return reply.acknowledged() && known ? vxOK : vxNoInstrument;
}

// 0 when elements 0 to 15 carry the family's own header, else 10.
inline int16_t checkOwnHeader(const CommandFrame &reply, uint16_t header)
{
    return reply.header() == header ? vxOK : vxWrongInstrument;
}

} // namespace drivercommon

#endif
