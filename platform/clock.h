#ifndef PLATFORM_CLOCK_H
#define PLATFORM_CLOCK_H

#include <cstdint>

#include "platform/export.h"

namespace platform {

// Every fixed wait of the suite goes through the clock in use, so that tests can
// put a clock in its place that lets time pass at once.
class KRT_EXPORT Clock {
public:
    virtual ~Clock();
    // Milliseconds of a monotonic clock.
    virtual uint64_t nowMs() = 0;
    virtual void sleepMs(int ms) = 0;
};

// A clock whose waits take no time: sleeping only moves its time forward.
class KRT_EXPORT ManualClock : public Clock {
public:
    uint64_t nowMs() override;
    void sleepMs(int ms) override;
    void advance(uint64_t ms);
    // Sum of every wait asked for since construction.
    uint64_t sleptMs() const { return slept_; }

private:
    uint64_t now_ = 0;
    uint64_t slept_ = 0;
};

// The clock in use; the system clock unless a test has set another.
KRT_EXPORT Clock &clock();
// Puts a clock in place of the system clock; nullptr restores the system clock.
KRT_EXPORT void setClock(Clock *replacement);

KRT_EXPORT void sleepMs(int ms);
KRT_EXPORT uint64_t nowMs();

} // namespace platform

#endif
