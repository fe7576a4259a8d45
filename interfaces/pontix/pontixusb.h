#ifndef INTERFACES_PONTIX_PONTIXUSB_H
#define INTERFACES_PONTIX_PONTIXUSB_H

#include <cstddef>
#include <cstdint>

// The USB calls Pontix makes, between it and the libraries that do them, so that
// tests can put fakes in their place. The FTDI calls keep the device-list
// semantics of the FTDI library: statuses are 0 for success, else 1 to 99.
class PontixUsb
{
public:
    using Handle = void *;
    // Device details flag: another process has the device open.
    static constexpr uint32_t deviceOpen = 1;
    enum { serialSize = 16, descriptionSize = 64 };

    virtual ~PontixUsb() = default;

    virtual int ftdiCreateDeviceList(uint32_t &count) = 0;
    // id is (vendor id << 16) | product id.
    virtual int ftdiDeviceInfo(uint32_t index, uint32_t &flags, uint32_t &id,
        char serial[serialSize], char description[descriptionSize])
        = 0;
    virtual int ftdiOpen(uint32_t index, Handle &handle) = 0;
    virtual int ftdiClose(Handle handle) = 0;
    virtual int ftdiRead(Handle handle, uint8_t *buffer, uint32_t count, uint32_t &read) = 0;
    virtual int ftdiWrite(Handle handle, const uint8_t *buffer, uint32_t count, uint32_t &written)
        = 0;
    virtual int ftdiSetTimeouts(Handle handle, uint32_t readMs, uint32_t writeMs) = 0;
    // Succeeds while the device answers.
    virtual int ftdiGetStatus(Handle handle) = 0;

    virtual Handle hidOpen(uint16_t vendorId, uint16_t productId) = 0;
    virtual int hidWrite(Handle device, const uint8_t *data, size_t length) = 0;
    // Bytes read, 0 when nothing came within the time-out, negative on failure.
    virtual int hidReadTimeout(Handle device, uint8_t *data, size_t length, int ms) = 0;
    virtual void hidClose(Handle device) = 0;
    virtual void hidExit() = 0;
};

// The calls in use: hidapi and libftdi unless a test has set others.
PontixUsb &pontixUsb();
// nullptr restores hidapi and libftdi.
void setPontixUsb(PontixUsb *usb);

#endif
