/*
 * Runs the NOAHlink through kelpie's nl_ calls, turning the results of opening into the library's
 * vx codes, while exchange hands back the result of nl_readwrite as it comes.
 */
#include "drivers/common/noahlinktransport.h"

#include "drivers/common/driverresults.h"
#include "interfaces/kelpie/kelpie.h"
#include "platform/clock.h"

namespace drivercommon
{

namespace
{

// The link needs this long after it opens before the first exchange.
constexpr int openSettleMs = 2000;

} // namespace

int16_t NoahlinkTransport::open()
{
    // A link that is already up returns at once, without a second nl_init and without the settling
    // wait.
    if (nl_is_initialized() == NL_OK)
        return vxOK;
    switch (nl_init(1)) {
    case NL_OK:
        platform::sleepMs(openSettleMs);
        return vxOK;
    case NL_NO_SERVER:
        return vxNoNLDriver;
    case NL_OPEN_REFUSED:
        return vxNoProgrammer;
    case NL_LINK_IN_USE:
        return vxNLInUse;
    default:
        return vxProgrammerError;
    }
}

int16_t NoahlinkTransport::close()
{
    nl_close();
    return vxOK;
}

int16_t NoahlinkTransport::exchange(int16_t channel, const FrameExchange &frame)
{
    // Every channel other than channelRight goes out as 0.
    const int result = nl_readwrite(
        channel == channelRight ? 1 : 0, frame.bitCount, frame.request, frame.reply, nullptr);
    return static_cast<int16_t>(result);
}

} // namespace drivercommon
