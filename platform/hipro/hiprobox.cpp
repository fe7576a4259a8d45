/*
 * Simulates the box as one State behind one mutex: public methods lock it, and the private helpers
 * rely on their caller's lock. Library calls are logged first; then, except in lastError, a
 * failure scripted for that name replaces the normal work. A transfer needs a log-in and sequence
 * 3 learned through learnSequence and endSequence. After that selectChannel and setOutputStream
 * prepare the frame, executeSequence exchanges it for the instrument's reply, and getInputData
 * hands that reply out.
 */
#include "platform/hipro/hiprobox.h"

#include <algorithm>
#include <cstring>

#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

namespace
{

constexpr int transferSequence = 3;

// Name and { 1, 2 } give "Name(1,2)"; an empty list gives "Name()".
std::string callText(const char *name, std::initializer_list<int> args)
{
    std::string text = std::string(name) + "(";
    bool first = true;
    for (int arg : args) {
        if (!first)
            text += ",";
        text += std::to_string(arg);
        first = false;
    }
    return text + ")";
}

// Cuts the text to size - 1 characters and always terminates it: with size 8, ten characters
// become seven and a zero. A null destination is skipped, so callers may leave out a buffer.
void copyText(char *destination, size_t size, const std::string &text)
{
    if (!destination || size == 0)
        return;
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(destination, text.data(), n);
    destination[n] = '\0';
}

} // namespace

void HiproBox::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Also drops the recorded calls, scripted failures and queued inputs, so nothing leaks into
    // the next test.
    s_ = State();
}

void HiproBox::setConnected(bool connected)
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_.connected = connected;
    // Connecting again does not bring the log-in back; login must be called anew.
    if (!connected)
        s_.loggedIn = false;
}

void HiproBox::setFirmwareVersion(const std::string &version)
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_.firmware = version;
}

void HiproBox::setUserId(const std::string &userId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_.userId = userId;
}

std::string HiproBox::userId() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return s_.userId;
}

void HiproBox::setIoVoltageByte(uint8_t value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_.ioVoltage = value;
}

void HiproBox::failNextCall(const std::string &name, int16_t status, int16_t errorNumber)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The key is the bare function name without parentheses. Scripting the same name again before
    // it is called replaces the earlier failure.
    s_.failures[name] = Failure { status, errorNumber };
}

void HiproBox::setErrorNumber(int16_t errorNumber)
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_.errorNumber = errorNumber;
}

void HiproBox::queueInput(uint16_t bitCount, std::vector<uint8_t> bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_.rawInputs.push_back(RawInput { bitCount, std::move(bytes) });
}

bool HiproBox::loggedIn() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return s_.loggedIn;
}

bool HiproBox::learned(int sequence) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return s_.learned.count(sequence) != 0;
}

std::vector<std::string> HiproBox::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return s_.calls;
}

void HiproBox::clearCalls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    s_.calls.clear();
}

std::optional<int16_t> HiproBox::record(const char *name, std::initializer_list<int> args)
{
    return recordText(name, callText(name, args));
}

// Expects mutex_ to be held already; locking it here would deadlock, as it is not recursive. The
// call is logged even when it is going to fail.
std::optional<int16_t> HiproBox::recordText(const char *name, const std::string &text)
{
    s_.calls.push_back(text);
    auto it = s_.failures.find(name);
    if (it == s_.failures.end())
        return std::nullopt;
    const Failure failure = it->second;
    // Erased on use, so a scripted failure hits one call and the following one works normally.
    s_.failures.erase(it);
    s_.errorNumber = failure.errorNumber;
    return failure.status;
}

int16_t HiproBox::fail(int16_t errorNumber)
{
    s_.errorNumber = errorNumber;
    return failed;
}

int16_t HiproBox::isLoggedIn(int16_t user)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("LoggedIn", { user }))
        return *scripted;
    return s_.loggedIn ? ok : failed;
}

int16_t HiproBox::login(int16_t user)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("Login", { user }))
        return *scripted;
    if (!s_.connected)
        return fail(errorNotConnected);
    s_.loggedIn = true;
    return ok;
}

int16_t HiproBox::logout()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("Logout", {}))
        return *scripted;
    s_.loggedIn = false;
    return ok;
}

int16_t HiproBox::getUserId(char *userId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("GetHiProUserID", {}))
        return *scripted;
    if (!s_.loggedIn)
        return fail(errorNotLoggedIn);
    copyText(userId, HIPRO_USER_ID_SIZE, s_.userId);
    return ok;
}

int16_t HiproBox::storeUserId(const char *userId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Reads at most 7 characters, so a full 8-byte buffer without a terminator is not overrun.
    // Null counts as an empty identifier. The shortened text is what gets logged as well as
    // stored.
    const std::string text
        = userId ? std::string(userId, strnlen(userId, HIPRO_USER_ID_SIZE - 1)) : "";
    if (auto scripted = recordText("SetHiProUserID", "SetHiProUserID(" + text + ")"))
        return *scripted;
    if (!s_.loggedIn)
        return fail(errorNotLoggedIn);
    s_.userId = text;
    return ok;
}

int16_t HiproBox::getSystemId(char *const texts[5])
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("GetSystemID", {}))
        return *scripted;
    // The order is that of GetSystemID's parameters: serial, hardware, firmware, boot loader,
    // options. No log-in is needed.
    const std::string values[5] = { "SIM-0001", "1", s_.firmware, "1.0", "" };
    for (int i = 0; i < 5; ++i)
        copyText(texts[i], HIPRO_SYSTEM_ID_SIZE, values[i]);
    return ok;
}

int16_t HiproBox::lastError()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged directly instead of through record, so a failure scripted under this name has no
    // effect and cannot overwrite the number being asked for.
    s_.calls.push_back("GetLastHiProError()");
    return s_.errorNumber;
}

int16_t HiproBox::setting(const char *name, std::initializer_list<int> args)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record(name, args))
        return *scripted;
    return ok;
}

int16_t HiproBox::learnSequence(int16_t sequence)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("LearnCommandSequence", { sequence }))
        return *scripted;
    // The sequence is not yet usable: endSequence moves it to the learned set. A second call
    // before that replaces the number, and the first sequence is never learned.
    s_.learning = sequence;
    return ok;
}

int16_t HiproBox::endSequence()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("EndCommandSequence", {}))
        return *scripted;
    // -1 marks that no sequence is being learned, so an end without a start fails.
    if (s_.learning < 0)
        return fail(errorUnknownSequence);
    s_.learned.insert(s_.learning);
    s_.learning = -1;
    return ok;
}

int16_t HiproBox::executeSequence(int16_t sequence)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("ExecuteCommandSequence", { sequence }))
        return *scripted;
    if (!s_.loggedIn)
        return fail(errorNotLoggedIn);
    if (!s_.learned.count(sequence))
        return fail(errorUnknownSequence);
    // Other learned sequences succeed without touching the instrument. The channel and output are
    // read now, so the latest selection counts even if it came after setOutputStream.
    if (sequence == transferSequence) {
        SimFrame frame;
        frame.channel = s_.channel;
        frame.bitCount = s_.outputBits;
        frame.bytes = s_.output;
        s_.input = instrumentSimulator().exchange(frame);
    }
    return ok;
}

int16_t HiproBox::selectChannel(int16_t channel)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("SetSelectedHI", { channel }))
        return *scripted;
    s_.channel = channel;
    return ok;
}

int16_t HiproBox::setOutputStream(const HiproBitStream *stream)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const int bits = stream ? stream->bitCount : 0;
    if (auto scripted = record("SetOutputBitStream", { bits }))
        return *scripted;
    if (!stream || !stream->data)
        return failed;
    s_.outputBits = bits;
    // Rounds up to whole bytes: 80 bits take 10, 81 take 11. The copy lets the caller reuse its
    // buffer before the sequence runs.
    s_.output.assign(stream->data, stream->data + (bits + 7) / 8);
    // Discards the previous reply, so that a read before the next transfer cannot return it as the
    // answer to this frame.
    s_.input = SimReply::none();
    return ok;
}

int16_t HiproBox::getInputData(HiproBitStream *stream)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("GetInputData", { stream ? stream->bitCount : 0 }))
        return *scripted;
    if (!stream || !stream->data)
        return failed;
    // The caller's buffer holds the bits it asked for, no more.
    if (!s_.rawInputs.empty()) {
        const RawInput raw = std::move(s_.rawInputs.front());
        s_.rawInputs.pop_front();
        // Only the copy is limited; the bit count goes out as queued. If the caller asks for 80
        // bits and 12 bytes are queued with count 96, it gets 10 bytes and the count 96.
        const size_t n = std::min<size_t>((stream->bitCount + 7) / 8, raw.bytes.size());
        std::copy(raw.bytes.begin(), raw.bytes.begin() + n, stream->data);
        stream->bitCount = raw.bitCount;
        return ok;
    }
    // Without an answer the call still succeeds, with bit count 0 and the buffer untouched. An
    // 80-bit reply to a request for 16 bits gives 2 bytes and the count 16. The reply is kept, so
    // a second read returns it again.
    const int bits = s_.input.answered ? std::min<int>(s_.input.bitCount, stream->bitCount) : 0;
    const size_t n = std::min<size_t>((bits + 7) / 8, s_.input.bytes.size());
    std::copy(s_.input.bytes.begin(), s_.input.bytes.begin() + n, stream->data);
    stream->bitCount = static_cast<uint16_t>(bits);
    return ok;
}

int16_t HiproBox::measuredIoVoltage(uint8_t *value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto scripted = record("GetMeasuredIOVoltageValue", {}))
        return *scripted;
    if (value)
        *value = s_.ioVoltage;
    return ok;
}

// Never destroyed: programmers still open when the program ends log out of the
// box from the destructors of other libraries' objects.
HiproBox &hiproBox()
{
    static HiproBox *const box = new HiproBox;
    return *box;
}

} // namespace platform
