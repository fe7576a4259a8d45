/*
 * Speaks the request and reply protocol of the programmer on an FTDI link, over the state shared
 * with the library. Each request goes through exchange, which first clears the leftovers of a
 * failed reply, then writes, then reads a reply of fixed length. readFirmware chooses between
 * short and long frames, and getTiming stores the six timing bytes that later transfer frames
 * carry, so both come before readWrite.
 */
#include "interfaces/pontix/pontixftdi.h"

#include <algorithm>
#include <cstring>

#include "interfaces/pontix/pontix.h"
#include "platform/clock.h"

namespace
{

constexpr uint32_t qualifyingIds[] = { 0x04036001, 0xFD590001 };

// The identity answer of the programmer's firmware.
constexpr uint8_t programmerIdentity[PontixFtdi::identityLength]
    = { 0x07, 'P', 'X', 'U', 'S', 'B', '-', '0', '1' };

constexpr uint32_t shortTimeoutMs = 1000;
constexpr uint32_t longTimeoutMs = 8000;
constexpr uint32_t longExchangeBytes = 256;
// The converter drops the first bytes of a frame that follows too closely.
constexpr int beforeWriteMs = 20;
constexpr int notWritten = 100;
constexpr int notRead = 200;
constexpr int timingOffset = 20;
constexpr int transferOffset = 40;
constexpr uint32_t firmwareLength = 9;
constexpr uint32_t timingLength = 8;

// Keeps the origin of a failure visible: results up to 99 pass unchanged, while 100 and 200 gain
// the caller's offset. A short read gives 200 + 20 = 220 in getTiming and 200 + 40 = 240 in
// readWrite.
int withOffset(int result, int offset)
{
    return result > 99 ? result + offset : result;
}

} // namespace

bool PontixFtdi::qualifies(uint32_t id)
{
    return std::find(std::begin(qualifyingIds), std::end(qualifyingIds), id)
        != std::end(qualifyingIds);
}

void PontixFtdi::loseStep()
{
    state_.outOfStepUntilMs = platform::nowMs() + pontixLateReplyWatchMs;
}

// A reply is known only by its length: the late bytes of a reply that failed
// would be read as the next one. They are waited for until the watch ends, then
// dropped with every byte that follows them until the programmer is quiet.
void PontixFtdi::settle()
{
    if (state_.outOfStepUntilMs == 0)
        return;
    PontixUsb &usb = pontixUsb();
    const uint64_t now = platform::nowMs();
    uint32_t waitMs = now < state_.outOfStepUntilMs ? uint32_t(state_.outOfStepUntilMs - now) : 0;
    uint8_t late[longFrameMaxBytes + 16];
    uint32_t read = 0;
    do {
        usb.ftdiSetTimeouts(state_.ftdi, waitMs, waitMs);
        read = 0;
        usb.ftdiRead(state_.ftdi, late, sizeof late, read);
        waitMs = pontixQuietMs;
    } while (read > 0);
    state_.outOfStepUntilMs = 0;
}

int PontixFtdi::exchange(const std::vector<uint8_t> &request, uint8_t *reply, uint32_t replyLength)
{
    settle();
    PontixUsb &usb = pontixUsb();
    const uint32_t sendLength = static_cast<uint32_t>(request.size());
    // The longer direction decides for both: 250 data bytes in a short frame make 261 bytes to
    // send, above 256, so the timeout is 8 seconds.
    const uint32_t timeout
        = std::max(sendLength, replyLength) > longExchangeBytes ? longTimeoutMs : shortTimeoutMs;
    // Set for every request, and after settle, which leaves its own timeouts behind.
    usb.ftdiSetTimeouts(state_.ftdi, timeout, timeout);
    platform::sleepMs(beforeWriteMs);
    uint32_t written = 0;
    const int writeStatus = usb.ftdiWrite(state_.ftdi, request.data(), sendLength, written);
    if (written < sendLength)
        return notWritten;
    if (writeStatus != 0)
        return writeStatus;
    if (replyLength == 0)
        return 0;
    uint32_t read = 0;
    const int readStatus = usb.ftdiRead(state_.ftdi, reply, replyLength, read);
    // A short count wins over the status, and only it puts the link out of step: a reply of full
    // length leaves nothing to arrive late.
    if (read < replyLength) {
        loseStep();
        return notRead;
    }
    return readStatus;
}

bool PontixFtdi::identify()
{
    uint8_t reply[identityLength] = {};
    return exchange({ 0x05, 0x07, 0x00, 0x00, 0x08 }, reply, identityLength) == 0
        && std::memcmp(reply, programmerIdentity, identityLength) == 0;
}

int PontixFtdi::readFirmware()
{
    uint8_t reply[firmwareLength] = {};
    const int result = exchange({ 0x05, 0x01, 0x00, 0x00, 0x08 }, reply, firmwareLength);
    if (result != 0)
        return result;
    // Short frames are assumed until the reply shows otherwise. longFrames is only ever raised
    // here; the library's close lowers it.
    state_.firmwareVersion = firmwareShortFrames;
    // Firmware with short frames answers "00000000".
    if (std::any_of(reply + 1, reply + firmwareLength, [](uint8_t c) { return c != '0'; })) {
        state_.longFrames = true;
        state_.firmwareVersion = firmwareLongFrames;
    }
    return 0;
}

int PontixFtdi::getTiming(int mode)
{
    uint8_t reply[timingLength] = {};
    const uint8_t channel = mode & 1;
    const int result = exchange({ 0x05, 0x02, channel, 0x00, 0x07 }, reply, timingLength);
    if (result != 0)
        return withOffset(result, timingOffset);
    // Three reply bytes form a 24-bit number, high byte first. With f = 960, modes 2 and 3 take h
    // = 16 and give 32, 176 and 96; other modes take g = 60 and give 120, 300 and 180.
    const uint32_t f = (reply[2] << 16) | (reply[3] << 8) | reply[4];
    const int lowMode = mode & 0xFFFF;
    uint32_t t[3];
    if (lowMode == 2 || lowMode == 3) {
        const uint32_t h = f / 60;
        t[0] = 2 * h, t[1] = 11 * h, t[2] = 6 * h;
    } else {
        const uint32_t g = f / 16;
        t[0] = 2 * g, t[1] = 5 * g, t[2] = 3 * g;
    }
    // Each value is stored as 16 bits, low byte first: 300 becomes 0x2C, 0x01.
    for (int i = 0; i < 3; ++i) {
        state_.ftdiTiming[2 * i] = t[i] & 0xFF;
        state_.ftdiTiming[2 * i + 1] = (t[i] >> 8) & 0xFF;
    }
    return 0;
}

std::vector<uint8_t> PontixFtdi::transferFrame(
    uint16_t channel, int byteCount, const uint8_t *send) const
{
    const uint8_t low = byteCount & 0xFF;
    const uint8_t high = (byteCount >> 8) & 0xFF;
    std::vector<uint8_t> frame;
    if (state_.longFrames) {
        // A nonzero high byte raises the low count by one: 300 bytes give low 44, high 1 and c 45.
        // The limit of 499 keeps low at 243 or less when high is 1, so the sum cannot wrap.
        const uint8_t c = static_cast<uint8_t>(low + (high != 0 ? 1 : 0));
        frame = { 0x0D, 0x04, static_cast<uint8_t>(channel & 0xFF), c, c };
    } else {
        frame = { 0x0B, 0x04, static_cast<uint8_t>(channel & 0xFF), low, low };
    }
    frame.insert(frame.end(), state_.ftdiTiming, state_.ftdiTiming + 6);
    if (state_.longFrames)
        frame.insert(frame.end(), { high, high });
    frame.insert(frame.end(), send, send + byteCount);
    return frame;
}

int PontixFtdi::readWrite(uint16_t channel, int byteCount, const uint8_t *send, uint8_t *receive)
{
    const int limit = state_.longFrames ? longFrameMaxBytes : shortFrameMaxBytes;
    // Refused before anything is sent: the short frame has only eight bits for the count, and send
    // is read for byteCount bytes.
    if (byteCount < 0 || byteCount > limit || (byteCount > 0 && !send))
        return PONTIX_TRANSFER_NOT_WRITTEN;
    std::vector<uint8_t> reply(byteCount + 1, 0);
    const int result = exchange(
        transferFrame(channel, byteCount, send), reply.data(), static_cast<uint32_t>(reply.size()));
    // Byte 0 of the reply is not the instrument's.
    if (receive)
        std::copy(reply.begin() + 1, reply.end(), receive);
    return withOffset(result, transferOffset);
}
