/*
 * Decides which variant of the programmer is in use and passes each request to the matching
 * protocol object, built on the spot around the one shared state. init looks for an FTDI
 * programmer first and turns to HID only when no FTDI handle is held afterwards. From then on the
 * hid flag steers every request, until close resets the link.
 */
#include "interfaces/pontix/pontixlibrary.h"

#include "interfaces/pontix/pontix.h"
#include "interfaces/pontix/pontixftdi.h"
#include "interfaces/pontix/pontixhid.h"

namespace
{

constexpr int minimumSpeed = 400;
constexpr int maximumSpeed = 400000;
constexpr int dividerClock = 20000000;

} // namespace

int PontixLibrary::init()
{
    if (isInitialized())
        return 0;
    close();
    // tryFtdiDevice may call close, which takes the lock again while this guard holds it, so the
    // lock has to allow nesting.
    PontixLockGuard guard(lock_);
    findFtdiProgrammer();
    if (!state_.ftdi) {
        state_.hidDevice = pontixUsb().hidOpen(PontixHid::vendorId, PontixHid::productId);
        state_.hid = state_.hidDevice != nullptr;
        state_.firmwareVersion = state_.hid ? PontixHid::firmwareVersion : 0;
    }
    state_.initialised = true;
    // The initialised flag is set even when no device was found, so it proves nothing alone;
    // without HID the answer rests on the status of the FTDI handle.
    return isInitialized() ? 0 : PONTIX_NO_PROGRAMMER;
}

void PontixLibrary::findFtdiProgrammer()
{
    PontixUsb &usb = pontixUsb();
    uint32_t count = 0;
    if (usb.ftdiCreateDeviceList(count) != 0)
        return;
    for (uint32_t index = 0; index < count; ++index) {
        if (tryFtdiDevice(index))
            return;
    }
}

bool PontixLibrary::tryFtdiDevice(uint32_t index)
{
    PontixUsb &usb = pontixUsb();
    uint32_t flags = 0;
    uint32_t id = 0;
    char serial[PontixUsb::serialSize] = {};
    char description[PontixUsb::descriptionSize] = {};
    const bool listed = usb.ftdiDeviceInfo(index, flags, id, serial, description) == 0;
    if (!listed || !PontixFtdi::qualifies(id) || (flags & PontixUsb::deviceOpen)) {
        close();
        return false;
    }
    PontixUsb::Handle handle = nullptr;
    if (usb.ftdiOpen(index, handle) != 0) {
        close();
        return false;
    }
    state_.ftdi = handle;
    PontixFtdi ftdi(state_);
    if (!ftdi.identify()) {
        close();
        return false;
    }
    // The device has proved to be the programmer, so the search ends here in either case. After a
    // failed firmware read, close has left the FTDI handle null and init goes on to try HID.
    if (ftdi.readFirmware() != 0)
        close();
    return true;
}

int PontixLibrary::close()
{
    PontixLockGuard guard(lock_);
    PontixUsb &usb = pontixUsb();
    int status = 0;
    if (state_.ftdi) {
        status = usb.ftdiClose(state_.ftdi);
        state_.ftdi = nullptr;
    }
    if (state_.hidDevice) {
        usb.hidClose(state_.hidDevice);
        state_.hidDevice = nullptr;
        usb.hidExit();
    }
    state_.hid = false;
    state_.initialised = false;
    state_.firmwareVersion = 0;
    state_.longFrames = false;
    // A new connection owes nothing to a reply lost on the old one, so its first request need not
    // wait for late bytes.
    state_.outOfStepUntilMs = 0;
    return status;
}

bool PontixLibrary::isInitialized()
{
    if (state_.hid)
        return state_.initialised;
    return pontixUsb().ftdiGetStatus(state_.ftdi) == 0;
}

int PontixLibrary::getTiming(int mode)
{
    PontixLockGuard guard(lock_);
    if (state_.hid)
        return PontixHid(state_).getTiming(mode);
    return PontixFtdi(state_).getTiming(mode);
}

int PontixLibrary::readWrite(uint16_t channel, int bitCount, const void *send, void *receive)
{
    // A trailing partial byte is not sent.
    const int byteCount = bitCount / 8;
    const auto *out = static_cast<const uint8_t *>(send);
    auto *in = static_cast<uint8_t *>(receive);
    PontixLockGuard guard(lock_);
    if (state_.hid)
        return PontixHid(state_).readWrite(channel, byteCount, out, in);
    return PontixFtdi(state_).readWrite(channel, byteCount, out, in);
}

int PontixLibrary::readWriteI2C(uint16_t address, int sendLength, int receiveLength,
    const void *send, void *receive, int speed, int option)
{
    if (speed < minimumSpeed || speed > maximumSpeed
        || !PontixHid::i2cFits(sendLength, receiveLength, send))
        return PONTIX_I2C_BAD_ARGUMENT;
    // The lower speed limit keeps the divider within 16 bits: 20000000 / 400 = 50000. At 400000 it
    // is 50.
    const uint16_t divider = static_cast<uint16_t>(dividerClock / speed);
    PontixLockGuard guard(lock_);
    if (!state_.hid)
        return PONTIX_I2C_NOT_HID;
    return PontixHid(state_).readWriteI2C(address, sendLength, receiveLength,
        static_cast<const uint8_t *>(send), static_cast<uint8_t *>(receive), divider, option);
}

// On the FTDI variant nothing is sent and the result is still 0.
int PontixLibrary::playTone(const uint16_t values[6])
{
    PontixLockGuard guard(lock_);
    if (state_.hid)
        PontixHid(state_).playTone(values);
    return 0;
}

// Built on the first call, and only once even if several threads make that call together.
PontixLibrary &pontixLibrary()
{
    static PontixLibrary library;
    return library;
}
