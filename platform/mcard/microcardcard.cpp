/*
 * Keeps the state of one simulated card under a mutex and lets a test script a failure. A card
 * call takes the lock, goes through record, which logs it and may hand back the scripted code, and
 * touches the state only after that. A raw exchange needs setPresent(true) and a successful init
 * first, and setSide works only between init and close. The bits then travel packed through the
 * instrument simulator and come back one per byte.
 */
#include "platform/mcard/microcardcard.h"

#include <algorithm>

#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

namespace
{

std::string callText(const std::string &name, std::initializer_list<int> args)
{
    std::string text = name + "(";
    bool first = true;
    for (int arg : args) {
        text += (first ? "" : ",") + std::to_string(arg);
        first = false;
    }
    return text + ")";
}

} // namespace

void MicrocardCard::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    failName_.clear();
    present_ = false;
    open_ = false;
    port_ = 0;
    side_ = 0;
    params_ = MicrocardParams {};
}

void MicrocardCard::setPresent(bool present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    present_ = present;
}

void MicrocardCard::failNextCall(const std::string &name, int16_t code)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failName_ = name;
    failCode_ = code;
}

int16_t MicrocardCard::port() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return port_;
}

bool MicrocardCard::isOpen() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

std::vector<std::string> MicrocardCard::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void MicrocardCard::clearCalls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

// Expects the caller to hold mutex_, which is not recursive. The call is logged before the name is
// compared, so a scripted failure shows up in calls() too.
bool MicrocardCard::record(
    const std::string &name, std::initializer_list<int> args, int16_t &scripted)
{
    calls_.push_back(callText(name, args));
    if (name != failName_)
        return false;
    // The script works once. An empty failName_ means nothing is scripted, as no recorded name is
    // empty.
    failName_.clear();
    scripted = failCode_;
    return true;
}

int16_t MicrocardCard::getStatus(int16_t *state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int16_t scripted = 0;
    if (record("microcardGetStatus", {}, scripted))
        return scripted;
    if (state)
        *state = open_ ? 1 : 0;
    return 0;
}

int16_t MicrocardCard::setComPort(int16_t port, int16_t mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int16_t scripted = 0;
    if (record("microcardSetComPort", { port, mode }, scripted))
        return scripted;
    port_ = port;
    return 0;
}

int16_t MicrocardCard::init()
{
    std::lock_guard<std::mutex> lock(mutex_);
    int16_t scripted = 0;
    if (record("microcardInit", {}, scripted))
        return scripted;
    if (!present_)
        return noCard;
    open_ = true;
    return 0;
}

int16_t MicrocardCard::getParams(int16_t kind, MicrocardParams *params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int16_t scripted = 0;
    if (record("microcardGetParamsEx", { kind }, scripted))
        return scripted;
    if (!open_ || !params)
        return notOpen;
    *params = params_;
    return 0;
}

int16_t MicrocardCard::setParams(int16_t kind, const MicrocardParams *params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int16_t scripted = 0;
    // A null params is logged as protocol -1, so the log line can be built before the null check
    // below.
    if (record("microcardSetParamsEx", { kind, params ? params->protocol : -1 }, scripted))
        return scripted;
    if (!open_ || !params)
        return notOpen;
    params_ = *params;
    return 0;
}

int16_t MicrocardCard::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    int16_t scripted = 0;
    if (record("microcardClose", {}, scripted))
        return scripted;
    open_ = false;
    return 0;
}

int16_t MicrocardCard::setSide(int16_t channel, int16_t mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int16_t scripted = 0;
    if (record("microcardSetSide", { channel, mode }, scripted))
        return scripted;
    if (!open_)
        return notOpen;
    side_ = channel;
    return 0;
}

int16_t MicrocardCard::readWriteRaw(int16_t bitCount, const uint8_t *request, uint8_t *reply)
{
    // The lock covers only the checks and the copy of side_. It is released before the exchange,
    // so other threads can use the card while the simulator works.
    SimFrame frame;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        int16_t scripted = 0;
        if (record("microcardDSDReadWriteRaw", { bitCount }, scripted))
            return scripted;
        if (!open_ || !request || !reply || bitCount <= 0)
            return notOpen;
        frame.channel = side_;
    }
    frame.bitCount = bitCount;
    // Rounds up to whole bytes: 10 bits give (10 + 7) / 8 = 2 bytes, with the unused low bits of
    // the last one left 0.
    frame.bytes.assign((bitCount + 7) / 8, 0);
    for (int k = 0; k < bitCount; ++k) {
        if (request[k] & 1)
            frame.bytes[k / 8] |= static_cast<uint8_t>(0x80 >> (k % 8));
    }
    const SimReply answer = instrumentSimulator().exchange(frame);
    if (!answer.answered)
        return noAnswer;
    for (int k = 0; k < bitCount; ++k) {
        const size_t byte = static_cast<size_t>(k / 8);
        // Unpacks in the same order. An answer shorter than the request reads as 0 bits, so reply
        // is filled for all bitCount entries.
        reply[k] = byte < answer.bytes.size() ? (answer.bytes[byte] >> (7 - k % 8)) & 1 : 0;
    }
    return 0;
}

MicrocardCard &microcardCard()
{
    static MicrocardCard card;
    return card;
}

} // namespace platform
