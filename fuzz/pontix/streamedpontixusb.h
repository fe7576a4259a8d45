#ifndef FUZZ_PONTIX_STREAMEDPONTIXUSB_H
#define FUZZ_PONTIX_STREAMEDPONTIXUSB_H

#include "fuzz/common/replystream.h"
#include "interfaces/pontix/pontixusb.h"

// One Proxel programmer whose every read answers the next chunk of the stream:
// behind an FTDI converter, or as the HID device when the stream's first byte
// has bit 0 set. Writes always succeed; reads find nothing once the stream ends.
class StreamedPontixUsb : public PontixUsb
{
public:
    explicit StreamedPontixUsb(krtfuzz::ReplyStream &stream);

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
    // Copies the next chunk into buffer, at most capacity bytes of it.
    size_t next(uint8_t *buffer, size_t capacity);

    krtfuzz::ReplyStream &stream_;
    bool hid_;
};

#endif
