// Pontix's reading of the Proxel programmer's FTDI replies and HID reports,
// through its exported functions. The first byte picks the variant (bit 0: the
// HID programmer, else one behind an FTDI converter); then every read answers
// the next chunk: a length byte and that many bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/common/replystream.h"
#include "fuzz/pontix/streamedpontixusb.h"
#include "interfaces/pontix/pontix.h"
#include "platform/clock.h"

namespace
{

using Bytes = std::vector<uint8_t>;

void runSession()
{
    Pontix_Init();
    Pontix_FirmwareVersion();
    Pontix_GetTiming(0);
    Pontix_GetTiming(3);
    uint8_t send[64] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    uint8_t receive[64] = {};
    Pontix_ReadWrite(0, 80, send, receive);
    Pontix_ReadWrite(1, 16, send, nullptr);
    Pontix_ReadWrite(0, 400, send, receive);
    Pontix_ReadWriteI2C(0x50, 2, 2, send, receive, 100000, 0x1234);
    Pontix_PlayTone(1000, 60, 200, 0, 0, 0);
    Pontix_Close();
}

void append(Bytes &seed, const Bytes &reply)
{
    seed.push_back(static_cast<uint8_t>(reply.size()));
    seed.insert(seed.end(), reply.begin(), reply.end());
}

// A HID reply report carrying the payload, zero-filled to 64 bytes.
Bytes report(const Bytes &payload)
{
    Bytes bytes(64, 0);
    bytes[0] = 0x3F;
    bytes[1] = static_cast<uint8_t>(payload.size());
    std::copy_n(payload.begin(), std::min<size_t>(payload.size(), 62), bytes.begin() + 2);
    return bytes;
}

// The replies of a good programmer of each variant, as the unit tests' fakes give them.
void writeSeeds()
{
    Bytes ftdi = { 0 };
    append(ftdi, { 0x07, 'P', 'X', 'U', 'S', 'B', '-', '0', '1' });
    append(ftdi, { 0, '0', '0', '0', '0', '0', '0', '0', '2' });
    append(ftdi, { 0, 0, 0, 0x12, 0xC0, 0, 0, 0 });
    append(ftdi, { 0, 0, 0, 0x12, 0xC0, 0, 0, 0 });
    append(ftdi, { 0xFF, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 });
    append(ftdi, { 0x33, 0x33 });
    append(ftdi, Bytes(51, 0x11));
    krtfuzz::writeSeed("ftdi", ftdi);

    Bytes hid = { 1 };
    append(hid, report({ 0, 0, 1, 0, 100 }));
    append(hid, report({ 0, 0, 1, 3, 0xE8 }));
    append(hid, report({ 0, 1, 2, 3, 4 }));
    append(hid, report({ 5, 6, 7, 8, 9, 10 }));
    append(hid, report(Bytes(3, 0)));
    append(hid, report(Bytes(51, 0)));
    append(hid, report({ 0, 0x11, 0x22 }));
    krtfuzz::writeSeed("hid", hid);
    krtfuzz::seedsWritten();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (krtfuzz::seedAsked())
        writeSeeds();
    static platform::ManualClock clock;
    platform::setClock(&clock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    krtfuzz::ReplyStream stream(data, size);
    StreamedPontixUsb usb(stream);
    setPontixUsb(&usb);
    runSession();
    setPontixUsb(nullptr);
    return 0;
}
