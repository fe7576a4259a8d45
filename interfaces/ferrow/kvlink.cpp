/*
 * Finds the box's serial port, opens it and exchanges framed requests and replies over it.
 * transact is the one way through: sendRequest first lets settle clear the line, then writes the
 * frame; receiveReply takes the header, checks it and reads the data, with readBytes doing the
 * timed waiting. Failures to read a well-formed reply go through loseStep, whose deadline settle
 * honours before the next request. A refusal by the box that arrives as a whole frame leaves the
 * link in step.
 */
#include "interfaces/ferrow/kvlink.h"

#include <algorithm>
#include <cstdlib>

#include "interfaces/ferrow/kvconversions.h"
#include "interfaces/ferrow/kvrecords.h"
#include "platform/clock.h"

namespace ferrow
{

namespace
{

// These three marks frame requests and replies alike: 166 opens the seven-byte header, 167 closes
// it, and 168 follows the data if there is any.
constexpr uint8_t startOfHeader = 166;
constexpr uint8_t endOfHeader = 167;
constexpr uint8_t endOfData = 168;
// A reply with this status may carry a length other than the expected one; other statuses may not.
constexpr uint8_t refusedStatus = 160;
constexpr uint8_t statusQuery = 101;
constexpr size_t headerSize = 7;
constexpr size_t maxPayload = 0xFFFF;

// Ports keep RTS raised; the box needs a moment after that before it listens.
constexpr int rtsSettleMs = 100;
// Bytes still on their way after a failed read are let in before the purge.
constexpr int drainMs = 50;
// Spent after each completely read reply while the extra-data flag is set.
constexpr int extraDataWaitMs = 100;
// How long a box may still answer a request whose reply failed.
constexpr uint32_t lateReplyWatchMs = 2000;

} // namespace

KvLink &KvLink::instance()
{
    // Built on first use and shared by all callers in the process.
    static KvLink link;
    return link;
}

// The first entry that names the box decides: if it has no "(COM" part the search ends with -1,
// without trying later entries.
int KvLink::findBoxPort()
{
    if (!ports_.scan())
        return -1;
    for (const platform::SerialPortEntry &port : ports_.ports()) {
        const std::string &name = port.friendlyName;
        if (name.find("ZO-301") == std::string::npos)
            continue;
        const size_t com = name.find("(COM");
        if (com == std::string::npos)
            return -1;
        // Skips the four characters of "(COM"; atoi stops at the bracket, so "ZO-301 (COM7)" gives
        // 7.
        return std::atoi(name.c_str() + com + 4);
    }
    return -1;
}

// The port list is scanned even when the port is open, so a box that has gone from the list gives
// errKVOpen then too.
int32_t KvLink::open()
{
    const int number = findBoxPort();
    if (number < 0)
        return errKVOpen;
    const std::string path = ports_.devicePath(number);
    if (port_.isOpen())
        return noError;
    if (path.empty())
        return errKVOpen;
    const int error = port_.open(path);
    if (error != 0) {
        trace_.message("Unable to open com port: Error = %d", error);
        return errKVOpen;
    }
    // Another box may be on the newly opened port, so it has to identify itself again before an
    // EEPROM write.
    identified_ = false;
    if (!port_.configure())
        return errKVOpen;
    port_.raiseRts();
    platform::sleepMs(rtsSettleMs);
    return noError;
}

// The bit time and the pre-send delay survive a close; only the identification is dropped.
void KvLink::close()
{
    if (!port_.isOpen())
        return;
    port_.raiseRts();
    port_.purge();
    port_.close();
    identified_ = false;
}

void KvLink::purge()
{
    port_.purge();
}

// Each call sets the deadline anew: a failure at 10000 ms keeps the link out of step until 12000
// ms. Several calls for one failure only move it on.
void KvLink::loseStep()
{
    purge();
    outOfStepUntilMs_ = platform::nowMs() + lateReplyWatchMs;
}

// After a failed reply the box may still be answering the request before, and
// its answer is framed like the answer to the next one of its type. It is
// waited for and dropped, so that it is never taken for the next request's data.
void KvLink::settle()
{
    if (outOfStepUntilMs_ != 0) {
        const uint64_t now = platform::nowMs();
        // Waits just for the rest of the period, and only until a first byte: with a deadline of
        // 12000 and a request at 10500, at most 1500 ms.
        if (now < outOfStepUntilMs_)
            port_.waitForBytes(1, static_cast<uint32_t>(outOfStepUntilMs_ - now));
        outOfStepUntilMs_ = 0;
    }
    // Runs for a link in step too, dropping stray bytes. It ends once nothing has arrived during a
    // 50 ms pause, so an answer still coming in is not cut in half.
    while (port_.bytesWaiting() > 0) {
        purge();
        platform::sleepMs(drainMs);
    }
}

// transact does not wait this delay itself; the transfers that need it call this first.
void KvLink::waitPreSendDelay()
{
    platform::sleepMs(preSendDelay_);
}

// reply must have room for replyLength bytes and may be null only when that is 0. The time-out
// applies to each read (header, data, end mark), not to the whole exchange.
int32_t KvLink::transact(uint8_t type, uint8_t subCommand, const std::vector<uint8_t> &payload,
    uint8_t *reply, uint16_t replyLength, uint32_t timeoutMs)
{
    // The frame holds the payload length in 16 bits: a longer request is refused
    // rather than sent with a length that wrapped round.
    if (payload.size() > maxPayload)
        return errKVParam;
    // A request lost on the way shows as a reply time-out.
    sendRequest(type, subCommand, payload);
    return receiveReply(reply, type, replyLength, timeoutMs);
}

int32_t KvLink::call(const char *name, uint8_t type, uint8_t subCommand,
    const std::vector<uint8_t> &payload, uint8_t *reply, uint16_t replyLength)
{
    trace_.enter(name);
    return trace_.exit(name, transact(type, subCommand, payload, reply, replyLength));
}

// A failed query does not take back an earlier identification.
int32_t KvLink::queryStatus(uint8_t reply[2])
{
    const int32_t result = transact(statusQuery, 0, {}, reply, 2);
    if (result == noError)
        identified_ = true;
    return result;
}

int32_t KvLink::confirmBox()
{
    if (identified_)
        return noError;
    uint8_t reply[2] = {};
    return queryStatus(reply);
}

// Reading 16 bytes from EEPROM address 0 goes out as 166 107 0 0 4 0 167, then 0 0 16 0, then 168.
// The result is 0 for a complete write, 1 for a partial one and 2 for none.
int KvLink::sendRequest(uint8_t type, uint8_t subCommand, const std::vector<uint8_t> &payload)
{
    settle();
    // Cannot wrap, as transact has refused longer payloads.
    const uint16_t n = static_cast<uint16_t>(payload.size());
    std::vector<uint8_t> frame { startOfHeader, type, subCommand, 0 };
    frame.push_back(static_cast<uint8_t>(n));
    frame.push_back(static_cast<uint8_t>(n >> 8));
    frame.push_back(endOfHeader);
    // An empty payload has no end mark either; readData expects the same of replies.
    if (n > 0) {
        frame.insert(frame.end(), payload.begin(), payload.end());
        frame.push_back(endOfData);
    }
    // The box wants a short pause between requests.
    platform::sleepMs(1);
    const long written = port_.write(frame.data(), frame.size());
    if (written == static_cast<long>(frame.size()))
        return 0;
    return written > 0 ? 1 : 2;
}

int32_t KvLink::receiveReply(
    uint8_t *destination, uint8_t type, uint16_t expected, uint32_t timeoutMs)
{
    uint8_t header[headerSize] = {};
    const int32_t headerResult = readHeader(header, type, timeoutMs);
    if (headerResult != noError)
        return headerResult;
    const uint16_t length = wordAt(header + 4);
    int32_t result = noError;
    uint16_t count = expected;
    if (header[2] == refusedStatus) {
        trace_.message("Received NAK response to command");
        result = errKVTaskFailure;
        // Takes no more than the caller's buffer holds, whatever length the refusal announces.
        count = std::min(expected, length);
    } else {
        if (length != expected) {
            trace_.message("Wrong number of data bytes in response (expected %d, received %d)",
                expected, length);
            // With an unexpected length the data is not read at all; the rest of the frame has to
            // be purged.
            loseStep();
            return errKVBadData;
        }
        // The data is still read after this, so that the frame is used up and the link stays in
        // step.
        if (header[2] != 0) {
            trace_.message("Received NAK");
            result = errKVTaskFailure;
        }
    }
    // A failure while reading the data outranks the box's own refusal.
    const int32_t dataResult = readData(destination, count, timeoutMs);
    if (dataResult != noError)
        return dataResult;
    if (trace_.extraDataFlag()) {
        platform::sleepMs(extraDataWaitMs);
        // The bytes are only counted here; settle drops them before the next request.
        const size_t extra = port_.bytesWaiting();
        if (extra > 0)
            trace_.message("Received extra data: %d chars", static_cast<int>(extra));
    }
    return result;
}

// The reply must repeat the request's type in byte 1; byte 2, the status, is left to receiveReply.
int32_t KvLink::readHeader(uint8_t header[7], uint8_t type, uint32_t timeoutMs)
{
    if (readBytes(header, headerSize, timeoutMs) != 0) {
        trace_.message("Timeout error in response");
        loseStep();
        return errKVCommTimeout;
    }
    if (header[0] != startOfHeader)
        trace_.message("Bad SOH byte in response");
    else if (header[1] != type)
        trace_.message("Bad command type in response (expected %d, received %d)", type, header[1]);
    else if (header[6] != endOfHeader)
        trace_.message("Bad EOH byte in response");
    else
        return noError;
    loseStep();
    return errKVBadData;
}

int32_t KvLink::readData(uint8_t *destination, uint16_t count, uint32_t timeoutMs)
{
    if (count == 0)
        return noError;
    // readBytes has already put the link out of step.
    if (readBytes(destination, count, timeoutMs) != 0)
        return errKVComm;
    uint8_t end = 0;
    if (readBytes(&end, 1, timeoutMs) != 0 || end != endOfData) {
        trace_.message("EOD error");
        loseStep();
        return errKVBadData;
    }
    return noError;
}

// Returns 0 only when all count bytes were read in time, otherwise 1.
int KvLink::readBytes(uint8_t *destination, uint16_t count, uint32_t timeoutMs)
{
    const uint64_t start = platform::nowMs();
    if (port_.waitForBytes(count, timeoutMs) && port_.read(destination, count) == count) {
        if (trace_.timingFlag())
            trace_.message("Timeout OK: Was %d ms, required %d ms", static_cast<int>(timeoutMs),
                static_cast<int>(platform::nowMs() - start));
        return 0;
    }
    // With the timing flag a failure takes up to 2000 ms longer. Bytes that come in meanwhile do
    // not turn it into a success.
    if (trace_.timingFlag())
        reportTimeout(count, timeoutMs, start);
    const size_t waiting = port_.bytesWaiting();
    trace_.message("%ld chars expected, %ld chars received", static_cast<long>(count),
        static_cast<long>(waiting));
    // Hands over what did arrive, so after a failure the destination may be partly filled.
    port_.read(destination, std::min<size_t>(waiting, count));
    platform::sleepMs(drainMs);
    loseStep();
    return 1;
}

// Watches on for a while, to tell a time-out that is too short from a box that
// does not answer.
void KvLink::reportTimeout(uint16_t count, uint32_t timeoutMs, uint64_t start)
{
    const bool late = port_.waitForBytes(count, lateReplyWatchMs);
    // Counted from the start of the read, so it includes the time-out that has already passed.
    const int taken = static_cast<int>(platform::nowMs() - start);
    if (late)
        trace_.message(
            "Timeout too short: Was %d ms, required %d ms", static_cast<int>(timeoutMs), taken);
    else
        trace_.message("Timeout - Waited %d ms for response", taken);
}

} // namespace ferrow
