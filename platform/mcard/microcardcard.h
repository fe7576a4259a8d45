#ifndef PLATFORM_MCARD_MICROCARDCARD_H
#define PLATFORM_MCARD_MICROCARDCARD_H

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/export.h"
#include "platform/mcard/mcard32.h"

namespace platform
{

// The simulated programming card behind MCARD32. Without a card, initialising
// fails; with one, a raw exchange shifts the frame through the instrument
// simulator on the selected side. Every call is recorded as "name(arg,arg)".
class KRT_EXPORT MicrocardCard
{
public:
    static constexpr int16_t noCard = 3;
    static constexpr int16_t noAnswer = 5;
    static constexpr int16_t notOpen = 6;

    // A fresh slot: no card, closed, nothing recorded.
    void reset();
    void setPresent(bool present);
    // The next call of the named function answers code.
    void failNextCall(const std::string &name, int16_t code);
    int16_t port() const;
    bool isOpen() const;
    std::vector<std::string> calls() const;
    void clearCalls();

    int16_t getStatus(int16_t *state);
    int16_t setComPort(int16_t port, int16_t mode);
    int16_t init();
    int16_t getParams(int16_t kind, MicrocardParams *params);
    int16_t setParams(int16_t kind, const MicrocardParams *params);
    int16_t close();
    int16_t setSide(int16_t channel, int16_t mode);
    int16_t readWriteRaw(int16_t bitCount, const uint8_t *request, uint8_t *reply);

private:
    bool record(const std::string &name, std::initializer_list<int> args, int16_t &scripted);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::string failName_;
    int16_t failCode_ = 0;
    bool present_ = false;
    bool open_ = false;
    int16_t port_ = 0;
    int16_t side_ = 0;
    MicrocardParams params_ {};
};

// The one card of the process.
KRT_EXPORT MicrocardCard &microcardCard();

} // namespace platform

#endif
