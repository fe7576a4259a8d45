#ifndef INTERFACES_PONTIX_SYSTEMPONTIXUSB_H
#define INTERFACES_PONTIX_SYSTEMPONTIXUSB_H

#include <vector>

#include "interfaces/pontix/ftdicalls.h"
#include "interfaces/pontix/pontixusb.h"

// The USB calls over libftdi (for the FTDI variant, through calls) and hidapi
// (for the HID variant). A device that another process holds cannot be
// claimed, so its open fails; Pontix then passes over it as over a device that
// is open already.
class SystemPontixUsb : public PontixUsb
{
public:
    explicit SystemPontixUsb(FtdiCalls &calls);
    ~SystemPontixUsb() override;
    SystemPontixUsb(const SystemPontixUsb &) = delete;
    SystemPontixUsb &operator=(const SystemPontixUsb &) = delete;

    int ftdiCreateDeviceList(uint32_t &count) override;
    int ftdiDeviceInfo(uint32_t index, uint32_t &flags, uint32_t &id, char serial[serialSize],
        char description[descriptionSize]) override;
    int ftdiOpen(uint32_t index, Handle &handle) override;
    int ftdiClose(Handle handle) override;
    int ftdiRead(Handle handle, uint8_t *buffer, uint32_t count, uint32_t &read) override;
    int ftdiWrite(Handle handle, const uint8_t *buffer, uint32_t count, uint32_t &written) override;
    int ftdiSetTimeouts(Handle handle, uint32_t readMs, uint32_t writeMs) override;
    int ftdiGetStatus(Handle handle) override;

    Handle hidOpen(uint16_t vendorId, uint16_t productId) override;
    int hidWrite(Handle device, const uint8_t *data, size_t length) override;
    int hidReadTimeout(Handle device, uint8_t *data, size_t length, int ms) override;
    void hidClose(Handle device) override;
    void hidExit() override;

private:
    void releaseList();
    void reportFtdiError(const char *call, ftdi_context *ctx);

    FtdiCalls &calls_;
    ftdi_context *listContext_ = nullptr;
    std::vector<libusb_device *> devices_;
};

#endif
