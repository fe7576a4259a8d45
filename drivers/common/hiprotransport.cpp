#include "drivers/common/hiprotransport.h"

#include "chipcore/shared/hiprosetup.h"
#include "drivers/common/driverresults.h"
#include "platform/clock.h"
#include "platform/hipro/hiprointerface.h"

namespace drivercommon
{

namespace
{

// A failing box call may answer 0, which must not pass for success.
int16_t failure(int16_t status)
{
    return status != vxOK ? status : vxProgrammerError;
}

// The box needs this long after switching sides before it can clock a frame.
constexpr int sideSettleMs = 120;

} // namespace

int16_t HiproTransport::open()
{
    if (LoggedIn(hiprosetup::user) == hiprosetup::ok)
        return vxOK;
    const int16_t status = hiprosetup::logInAndSetUp(userTag_);
    if (status == hiprosetup::ok)
        return vxOK;
    lastError_ = status;
    return vxNoProgrammer;
}

int16_t HiproTransport::close()
{
    Logout();
    return vxOK;
}

int16_t HiproTransport::setSide(int16_t channel)
{
    const int16_t status = SetSelectedHI(channel);
    platform::sleepMs(sideSettleMs);
    return status == hiprosetup::ok ? vxOK : failure(status);
}

int16_t HiproTransport::exchange(int16_t, const FrameExchange &frame)
{
    lastError_ = hiprosetup::exchange(static_cast<uint16_t>(frame.bitCount), frame.request,
        frame.reply, noReplyOnFailedSequence_);
    return lastError_ == hiprosetup::ok ? vxOK : failure(lastError_);
}

} // namespace drivercommon
