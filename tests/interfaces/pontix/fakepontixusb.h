#ifndef TESTS_INTERFACES_PONTIX_FAKEPONTIXUSB_H
#define TESTS_INTERFACES_PONTIX_FAKEPONTIXUSB_H

#include <deque>
#include <string>
#include <vector>

#include "interfaces/pontix/pontixusb.h"

using Bytes = std::vector<uint8_t>;

// Converters and a HID programmer as the USB calls see them, on the platform
// clock. A write sends the replies scripted so far on their way (for the HID
// device, the end report of a message does): they arrive replyDelayMs later.
// An FTDI device answers each read with its next reply that has arrived; the
// HID device each read with its next report. A read that finds none within its
// time-out takes the time-out and reads nothing.
class FakePontixUsb : public PontixUsb
{
public:
    // A reply on its way and the time it arrives.
    struct Sent {
        uint64_t arrivesMs;
        Bytes bytes;
    };
    struct FtdiDevice {
        uint32_t id;
        uint32_t flags = 0;
        bool openFails = false;
        std::deque<Bytes> replies;
    };

    std::vector<FtdiDevice> ftdi;
    std::vector<std::string> log;
    std::vector<Bytes> ftdiWrites;
    // The next write writes this many bytes fewer.
    uint32_t shortWrite = 0;
    int writeStatus = 0;
    uint32_t ftdiReadTimeoutMs = 0;
    std::deque<Sent> ftdiSent;
    // How long the programmer takes to answer a request, for both kinds.
    int replyDelayMs = 0;

    bool hidPresent = false;
    std::vector<Bytes> hidWrites;
    std::deque<Bytes> hidReports;
    std::deque<Sent> hidSent;
    std::vector<int> hidReadTimeouts;
    int hidExits = 0;

    // A reply report carrying the payload, zero-filled to 64 bytes.
    static Bytes report(const Bytes &payload);
    static Bytes report(uint8_t length, const Bytes &payload);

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
    FtdiDevice *device(Handle handle);
    // Puts the scripted replies on their way.
    void send(std::deque<Bytes> &scripted, std::deque<Sent> &sent) const;
    // The next reply that arrives within the time-out, waited for; none when
    // nothing arrives in that time, which then has passed.
    static bool receive(std::deque<Sent> &sent, int timeoutMs, Bytes &reply);
};

#endif
