/*
 * Simulates the USB calls for converters and a HID programmer, taking its time from the platform
 * clock. Tests script replies; a write moves them through send() into a queue stamped with an
 * arrival time, and receive() hands them out one per read, sleeping on the clock for the wait.
 * Opens, closes and FTDI time-out settings go to one log, so tests can check their order across
 * devices. Converter handles are the index plus one, which keeps index 0 from becoming a null
 * handle.
 */
#include "fakepontixusb.h"

#include <algorithm>
#include <cstring>

#include "platform/clock.h"

namespace
{

// Only the address is used, as a non-null handle.
int hidToken;

std::string number(uintptr_t value)
{
    return std::to_string(value);
}

} // namespace

Bytes FakePontixUsb::report(const Bytes &payload)
{
    return report(static_cast<uint8_t>(payload.size()), payload);
}

// The announced length is separate from the payload so that a test can make the two disagree, such
// as 200 announced over 62 bytes. Payload past 62 bytes is cut off, since the first two of the 64
// bytes are taken.
Bytes FakePontixUsb::report(uint8_t length, const Bytes &payload)
{
    Bytes bytes(64, 0);
    bytes[0] = 0x3F;
    bytes[1] = length;
    std::copy_n(payload.begin(), std::min<size_t>(payload.size(), 62), bytes.begin() + 2);
    return bytes;
}

void FakePontixUsb::send(std::deque<Bytes> &scripted, std::deque<Sent> &sent) const
{
    // Fixed once for all replies of this write: changing replyDelayMs afterwards does not move a
    // reply already on its way.
    const uint64_t arrives = platform::nowMs() + static_cast<uint64_t>(replyDelayMs);
    for (Bytes &reply : scripted)
        sent.push_back({ arrives, std::move(reply) });
    scripted.clear();
}

bool FakePontixUsb::receive(std::deque<Sent> &sent, int timeoutMs, Bytes &reply)
{
    const uint64_t now = platform::nowMs();
    // A reply that is too late stays queued, so a later read can still meet it; the late-reply
    // tests depend on that.
    if (sent.empty() || sent.front().arrivesMs > now + static_cast<uint64_t>(timeoutMs)) {
        platform::sleepMs(timeoutMs);
        return false;
    }
    if (sent.front().arrivesMs > now)
        platform::sleepMs(static_cast<int>(sent.front().arrivesMs - now));
    reply = std::move(sent.front().bytes);
    sent.pop_front();
    return true;
}

FakePontixUsb::FtdiDevice *FakePontixUsb::device(Handle handle)
{
    const uintptr_t index = reinterpret_cast<uintptr_t>(handle);
    return index >= 1 && index <= ftdi.size() ? &ftdi[index - 1] : nullptr;
}

int FakePontixUsb::ftdiCreateDeviceList(uint32_t &count)
{
    count = static_cast<uint32_t>(ftdi.size());
    return 0;
}

int FakePontixUsb::ftdiDeviceInfo(
    uint32_t index, uint32_t &flags, uint32_t &id, char serial[], char description[])
{
    flags = ftdi[index].flags;
    id = ftdi[index].id;
    std::strcpy(serial, "A0001");
    std::strcpy(description, "converter");
    return 0;
}

int FakePontixUsb::ftdiOpen(uint32_t index, Handle &handle)
{
    log.push_back("open " + number(index));
    if (ftdi[index].openFails)
        return 3;
    handle = reinterpret_cast<Handle>(static_cast<uintptr_t>(index + 1));
    return 0;
}

int FakePontixUsb::ftdiClose(Handle handle)
{
    log.push_back("close " + number(reinterpret_cast<uintptr_t>(handle) - 1));
    return 0;
}

int FakePontixUsb::ftdiRead(Handle handle, uint8_t *buffer, uint32_t count, uint32_t &read)
{
    read = 0;
    FtdiDevice *d = device(handle);
    if (!d)
        return 1;
    Bytes reply;
    // A time-out is reported as status 0 with read left at 0, so the caller has to look at the
    // count.
    if (!receive(ftdiSent, static_cast<int>(ftdiReadTimeoutMs), reply))
        return 0;
    read = std::min<uint32_t>(count, static_cast<uint32_t>(reply.size()));
    std::copy_n(reply.begin(), read, buffer);
    return 0;
}

int FakePontixUsb::ftdiWrite(
    Handle handle, const uint8_t *buffer, uint32_t count, uint32_t &written)
{
    written = 0;
    if (!device(handle))
        return 1;
    // The full buffer is recorded and the replies go out even if the write is then reported as
    // short or failed.
    ftdiWrites.emplace_back(buffer, buffer + count);
    send(device(handle)->replies, ftdiSent);
    // With shortWrite 1, a 5-byte write reports 4; std::min keeps the unsigned difference from
    // wrapping. The shortage applies to one write, while writeStatus stays until a test changes
    // it.
    written = count - std::min(shortWrite, count);
    shortWrite = 0;
    return writeStatus;
}

int FakePontixUsb::ftdiSetTimeouts(Handle, uint32_t readMs, uint32_t writeMs)
{
    log.push_back("timeouts " + number(readMs) + "/" + number(writeMs));
    ftdiReadTimeoutMs = readMs;
    return 0;
}

int FakePontixUsb::ftdiGetStatus(Handle handle)
{
    return device(handle) ? 0 : 1;
}

PontixUsb::Handle FakePontixUsb::hidOpen(uint16_t vendorId, uint16_t productId)
{
    log.push_back("hid open " + number(vendorId) + ":" + number(productId));
    return hidPresent && vendorId == 0x2047 && productId == 0x0884 ? &hidToken : nullptr;
}

int FakePontixUsb::hidWrite(Handle, const uint8_t *data, size_t length)
{
    hidWrites.emplace_back(data, data + length);
    // The end report closes a message.
    if (length > 2 && data[1] == 0x3E && data[2] == 0xFF)
        send(hidReports, hidSent);
    return static_cast<int>(length);
}

int FakePontixUsb::hidReadTimeout(Handle, uint8_t *data, size_t length, int ms)
{
    hidReadTimeouts.push_back(ms);
    Bytes next;
    if (!receive(hidSent, ms, next))
        return 0;
    const size_t n = std::min(length, next.size());
    std::copy_n(next.begin(), n, data);
    return static_cast<int>(n);
}

void FakePontixUsb::hidClose(Handle)
{
    log.push_back("hid close");
}

void FakePontixUsb::hidExit()
{
    ++hidExits;
}
