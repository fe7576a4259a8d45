/*
 * Speaks the message protocol of the HID programmer over the state shared with the library.
 * sendMessage cuts a message into numbered reports and closes it with an end report, after settle
 * has cleared the remains of a failed reply. Transfers and I2C requests go through transact, which
 * sends, collects the reply stream and strips its status byte. getTiming reads its single report
 * itself and stores the three timing values that readWrite puts into each transfer message, so it
 * has to succeed first.
 */
#include "interfaces/pontix/pontixhid.h"

#include <algorithm>
#include <cstring>

#include "interfaces/pontix/pontix.h"
#include "platform/clock.h"

// clang-format off
namespace {

constexpr uint8_t reportId = 0x3F;
constexpr uint8_t messageMark = 0x3E;
constexpr int reportHeader = 4;
constexpr int reportPayload = PontixHid::reportSize - reportHeader;
constexpr int replyHeader = 2;
constexpr int replyPayloadMax = PontixHid::reportSize - replyHeader;
constexpr uint8_t endOfMessage = 0xFF;
constexpr uint8_t endOfTone = 0x00;
// Header of the transfer message: command and six words.
constexpr int transferHeader = 14;
constexpr int i2cHeader = 12;

constexpr uint16_t timingQuery = 0x4D33;
constexpr uint16_t transferCommand = 0x4D34;
constexpr uint16_t i2cCommand = 0x4D35;
constexpr uint16_t toneCommand = 0x4D36;
constexpr uint16_t timingConfiguration = 0x4D37;
constexpr uint16_t timingConfigurationValues[] = {3,     0,     0,   1,  19999, 2,    500,
                                                  500,   20000, 20000, 144, 20,  20,   20,
                                                  1000,  1000,  1000, 20,  200};

constexpr int timingReplyMs = 1000;
constexpr int transferReplyMs = 4000;
constexpr int i2cReplyMs = 2000;
constexpr uint32_t minimumTiming = 20;

void appendWord(std::vector<uint8_t> &message, uint32_t value)
{
    message.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    message.push_back(static_cast<uint8_t>(value & 0xFF));
}

uint16_t wordAt(const uint8_t *bytes)
{
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

} // namespace
// clang-format on

void PontixHid::loseStep()
{
    state_.outOfStepUntilMs = platform::nowMs() + pontixLateReplyWatchMs;
}

// The reports carry no mark of the request they answer: the late reports of a
// reply that failed look like the next request's reply. They are waited for
// until the watch ends, then dropped with every report that follows them until
// the programmer is quiet.
void PontixHid::settle()
{
    if (state_.outOfStepUntilMs == 0)
        return;
    PontixUsb &usb = pontixUsb();
    const uint64_t now = platform::nowMs();
    int waitMs = now < state_.outOfStepUntilMs ? int(state_.outOfStepUntilMs - now) : 0;
    uint8_t report[reportSize];
    // The first report shows that the late reply has begun; from then on only the quiet interval
    // is waited. A timeout or a failed read ends the loop.
    while (usb.hidReadTimeout(state_.hidDevice, report, reportSize, waitMs) > 0)
        waitMs = pontixQuietMs;
    state_.outOfStepUntilMs = 0;
}

void PontixHid::sendMessage(const std::vector<uint8_t> &message, uint8_t endMarker)
{
    settle();
    PontixUsb &usb = pontixUsb();
    uint8_t report[reportSize] = {};
    // Eight bits are enough: a message of 1024 bytes makes 18 reports, numbered 0 to 17.
    uint8_t index = 0;
    // A transfer of 100 data bytes is a 114-byte message: report 0 carries 60 bytes and report 1
    // the other 54, padded with zeros.
    for (size_t offset = 0; offset < message.size(); offset += reportPayload, ++index) {
        std::memset(report, 0, sizeof report);
        report[0] = reportId;
        report[1] = messageMark;
        report[2] = 0x00;
        report[3] = index;
        const size_t n = std::min<size_t>(reportPayload, message.size() - offset);
        std::memcpy(report + reportHeader, message.data() + offset, n);
        usb.hidWrite(state_.hidDevice, report, reportSize);
    }
    // The end report repeats the payload of the last message report.
    report[0] = reportId;
    report[1] = messageMark;
    report[2] = 0xFF;
    report[3] = endMarker;
    usb.hidWrite(state_.hidDevice, report, reportSize);
}

int PontixHid::collectReply(int length, int timeoutMs, std::vector<uint8_t> &stream)
{
    PontixUsb &usb = pontixUsb();
    stream.clear();
    // The timeout starts anew for each report. A length of 101 is met, for example, by one report
    // with 62 bytes and one with 39; surplus bytes stay in the stream and the caller ignores them.
    while (static_cast<int>(stream.size()) < length) {
        uint8_t report[reportSize] = {};
        // A failed read is taken as no reply.
        if (usb.hidReadTimeout(state_.hidDevice, report, reportSize, timeoutMs) <= 0)
            return PONTIX_NO_REPLY;
        // Only the first report begins with the status; in later ones the same position holds
        // data, where a nonzero byte is normal.
        if (stream.empty() && report[replyHeader] != 0)
            return PONTIX_REPLY_STATUS;
        // The device supplies this length, so it is capped at the 62 bytes a report can hold. Zero
        // is refused because such reports would never fill the stream and the loop could go on
        // without end.
        const int payload = std::min<int>(report[1], replyPayloadMax);
        if (payload == 0)
            return PONTIX_EMPTY_REPLY;
        stream.insert(stream.end(), report + replyHeader, report + replyHeader + payload);
    }
    return 0;
}

int PontixHid::transact(
    const std::vector<uint8_t> &message, int receiveLength, int timeoutMs, uint8_t *receive)
{
    sendMessage(message, endOfMessage);
    std::vector<uint8_t> stream;
    const int result = collectReply(receiveLength + 1, timeoutMs, stream);
    // Whatever the failure, reports of this reply may still be on their way, so the next
    // sendMessage has to settle first.
    if (result != 0)
        loseStep();
    // The data follow the status byte; nothing is copied on a failure.
    if (result == 0 && receive)
        std::copy_n(stream.begin() + 1, receiveLength, receive);
    return result;
}

int PontixHid::getTiming(int mode)
{
    std::vector<uint8_t> message;
    appendWord(message, timingQuery);
    appendWord(message, mode & 1);
    sendMessage(message, endOfMessage);
    // Zeroed beforehand: when nothing arrives, byte 2 passes the status test and the length test
    // then reports the missing reply.
    uint8_t reply[reportSize] = {};
    const int read = pontixUsb().hidReadTimeout(state_.hidDevice, reply, reportSize, timingReplyMs);
    if (reply[2] != 0)
        return PONTIX_TIMING_STATUS;
    if (read < reportSize) {
        loseStep();
        return PONTIX_TIMING_NO_REPLY;
    }
    const uint16_t first = wordAt(reply + 3);
    if (first < 1 || first > 1000)
        return PONTIX_TIMING_BAD_FIRST_VALUE;
    const uint16_t b = wordAt(reply + 5);
    if (b < 1 || b > 18000)
        return PONTIX_TIMING_BAD_VALUE;
    // Modes other than 2 and 3 use b three times. In those two, b = 30 gives 30, 26 and 33,
    // fractions being cut. The largest b, 18000, gives 19980, which still fits a 16-bit word of
    // the transfer message.
    state_.hidTiming[0] = state_.hidTiming[1] = state_.hidTiming[2] = b;
    const int lowMode = mode & 0xFFFF;
    if (lowMode == 2 || lowMode == 3) {
        state_.hidTiming[1] = static_cast<uint32_t>(b * 0.88);
        state_.hidTiming[2] = static_cast<uint32_t>(b * 1.11);
        std::vector<uint8_t> configuration;
        appendWord(configuration, timingConfiguration);
        for (uint16_t value : timingConfigurationValues)
            appendWord(configuration, value);
        // The configuration is 40 bytes long and fits one report; no reply to it is read here.
        sendMessage(configuration, endOfMessage);
    }
    return 0;
}

int PontixHid::readWrite(uint16_t channel, int byteCount, const uint8_t *send, uint8_t *receive)
{
    // All three timing values must be at least 20. In modes 2 and 3 a b of 22 is too small, as 22
    // * 0.88 is cut to 19, while 23 gives 20 and passes.
    if (std::any_of(
            state_.hidTiming, state_.hidTiming + 3, [](uint32_t w) { return w < minimumTiming; }))
        return PONTIX_TIMING_NOT_SET;
    if (byteCount < 0 || transferHeader + byteCount > maxMessageBytes || (byteCount > 0 && !send))
        return PONTIX_TRANSFER_NOT_WRITTEN;
    std::vector<uint8_t> message;
    for (uint32_t word : { uint32_t(transferCommand), uint32_t(channel), uint32_t(byteCount),
             uint32_t(byteCount), state_.hidTiming[0], state_.hidTiming[1], state_.hidTiming[2] })
        appendWord(message, word);
    message.insert(message.end(), send, send + byteCount);
    return transact(message, byteCount, transferReplyMs, receive);
}

// Lengths and pointers are not checked here: the caller must have had the request accepted by
// i2cFits.
int PontixHid::readWriteI2C(uint16_t address, int sendLength, int receiveLength,
    const uint8_t *send, uint8_t *receive, uint16_t divider, int option)
{
    std::vector<uint8_t> message;
    for (uint32_t word : { uint32_t(i2cCommand), uint32_t(address), uint32_t(sendLength),
             uint32_t(receiveLength), uint32_t(option & 0xFFFF), uint32_t(divider) })
        appendWord(message, word);
    message.insert(message.end(), send, send + sendLength);
    return transact(message, receiveLength, i2cReplyMs, receive);
}

void PontixHid::playTone(const uint16_t values[6])
{
    std::vector<uint8_t> message;
    appendWord(message, toneCommand);
    for (int i = 0; i < 6; ++i)
        appendWord(message, values[i]);
    // A tone closes with its own end marker, and no reply is awaited.
    sendMessage(message, endOfTone);
}

bool PontixHid::i2cFits(int sendLength, int receiveLength, const void *send)
{
    // The 12 header bytes leave 1012 bytes to send, and the status byte leaves 1023 to receive.
    return sendLength >= 0 && receiveLength >= 0 && i2cHeader + sendLength <= maxMessageBytes
        && receiveLength + 1 <= maxMessageBytes && (sendLength == 0 || send);
}
