/*
 * Turns the box library's statuses into the programs' result codes and leaves the detail in
 * lastError_. Opening reuses a login that already stands and otherwise logs in and sets up; a
 * transfer picks the side, waits and then exchanges the frame.
 */
#include "chipcore/hiproprogrammer.h"

#include "chipcore/errorcode.h"
#include "chipcore/shared/hiprosetup.h"
#include "platform/clock.h"
#include "platform/hipro/hiprointerface.h"

namespace
{

// The box needs this long after switching sides before it can clock a frame.
constexpr int sideSettleMs = 120;

} // namespace

int16_t HiproProgrammer::open()
{
    lastError_ = LoggedIn(hiprosetup::user);
    if (lastError_ == hiprosetup::ok)
        return vxOK;
    lastError_ = logInAndSetUp();
    if (lastError_ == hiprosetup::ok)
        return vxOK;
    // Replaces the set-up status with the box's own number, which callers find in lastError_ after
    // vxNoProgrammer.
    lastError_ = boxErrorNumber();
    return vxNoProgrammer;
}

int16_t HiproProgrammer::logInAndSetUp()
{
    return hiprosetup::logInAndSetUp(hiprosetup::userIdTag);
}

int16_t HiproProgrammer::close()
{
    Logout();
    lastError_ = hiprosetup::ok;
    return vxOK;
}

int16_t HiproProgrammer::readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive)
{
    // Repeated for every transfer, because the other ear's programmer may have switched the shared
    // box meanwhile.
    SetSelectedHI(side() != 0 ? 1 : 0);
    platform::sleepMs(sideSettleMs);
    if (!transfer(bitCount, send, receive)) {
        lastError_ = boxErrorNumber();
        return vxNoInstrument;
    }
    lastError_ = hiprosetup::ok;
    return vxOK;
}

bool HiproProgrammer::transfer(uint16_t bitCount, const uint8_t *send, uint8_t *receive)
{
    return hiprosetup::exchange(bitCount, send, receive) == hiprosetup::ok;
}

int16_t HiproProgrammer::boxErrorNumber()
{
    // Keeps the low byte, so the number lies in 0 to 255.
    return GetLastHiProError() & 0xFF;
}
