#ifndef PLATFORM_HIPRO_HIPROBOX_H
#define PLATFORM_HIPRO_HIPROBOX_H

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/export.h"
#include "platform/hipro/hiprointerface.h"
#include "platform/simulator/simreply.h"

namespace platform
{

// The simulated HI-PRO box behind both versions of the interface library. Like
// the real box it keeps its user identifier and its learned command sequences
// from one log-in to the next; sequence 3 shifts the output bit stream through
// the instrument simulator on the selected channel. Every call is recorded as
// "Name(arg,arg)" so that tests can check what was asked of the box.
class KRT_EXPORT HiproBox
{
public:
    static constexpr int16_t ok = 1;
    static constexpr int16_t failed = 0;
    // Box error numbers, as GetLastHiProError reports them.
    enum ErrorNumber : int16_t {
        errorNone = 0,
        errorNotConnected = 0x101,
        errorNotLoggedIn = 0x102,
        errorUnknownSequence = 0x103,
    };

    // A fresh box: connected, logged out, no user identifier, nothing learned.
    void reset();
    void setConnected(bool connected);
    void setFirmwareVersion(const std::string &version);
    void setUserId(const std::string &userId);
    std::string userId() const;
    void setIoVoltageByte(uint8_t value);
    // The next call of the named function answers status and leaves errorNumber
    // as the box's last error.
    void failNextCall(const std::string &name, int16_t status, int16_t errorNumber);
    void setErrorNumber(int16_t errorNumber);
    // The next GetInputData answers this descriptor instead of the instrument's
    // reply, as a faulty box might: the bit count as given, and as many of the
    // bytes as the caller's buffer holds.
    void queueInput(uint16_t bitCount, std::vector<uint8_t> bytes);
    bool loggedIn() const;
    bool learned(int sequence) const;

    std::vector<std::string> calls() const;
    void clearCalls();

    // The library's functions.
    int16_t isLoggedIn(int16_t user);
    int16_t login(int16_t user);
    int16_t logout();
    int16_t getUserId(char *userId);
    int16_t storeUserId(const char *userId);
    int16_t getSystemId(char *const texts[5]);
    int16_t lastError();
    // A set-up call that the box only records (and learns inside a sequence).
    int16_t setting(const char *name, std::initializer_list<int> args);
    int16_t learnSequence(int16_t sequence);
    int16_t endSequence();
    int16_t executeSequence(int16_t sequence);
    int16_t selectChannel(int16_t channel);
    int16_t setOutputStream(const HiproBitStream *stream);
    int16_t getInputData(HiproBitStream *stream);
    int16_t measuredIoVoltage(uint8_t *value);

private:
    struct Failure {
        int16_t status;
        int16_t errorNumber;
    };
    struct RawInput {
        uint16_t bitCount;
        std::vector<uint8_t> bytes;
    };
    // Records the call; answers the scripted status of a failure set for it.
    std::optional<int16_t> record(const char *name, std::initializer_list<int> args);
    std::optional<int16_t> recordText(const char *name, const std::string &text);
    int16_t fail(int16_t errorNumber);

    struct State {
        std::vector<std::string> calls;
        std::map<std::string, Failure> failures;
        std::set<int> learned;
        int learning = -1;
        bool connected = true;
        bool loggedIn = false;
        std::string userId;
        std::string firmware = "3.10";
        int16_t errorNumber = errorNone;
        uint8_t ioVoltage = 128;
        int channel = 0;
        std::vector<uint8_t> output;
        int outputBits = 0;
        SimReply input;
        std::deque<RawInput> rawInputs;
    };

    mutable std::mutex mutex_;
    State s_;
};

// The one box of the process, shared by both library versions.
KRT_EXPORT HiproBox &hiproBox();

} // namespace platform

#endif
