#ifndef PLATFORM_CLOCK_H
#define PLATFORM_CLOCK_H

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/export.h"

namespace platform
{

// Every fixed wait of the suite goes through the clock in use, so that tests can
// put a clock in its place that lets time pass at once.
class KRT_EXPORT Clock
{
public:
    virtual ~Clock();
    // Milliseconds of a monotonic clock.
    virtual uint64_t nowMs() = 0;
    virtual void sleepMs(int ms) = 0;
    // A clock that steps its own time also runs the timers set on it: it calls
    // back once its time reaches dueMs and answers true. The system clock
    // answers false; its timers run in the event loop.
    virtual bool schedule(const void *owner, uint64_t dueMs, std::function<void()> callback);
    // Drops every timer that owner set.
    virtual void cancel(const void *owner);
};

// A clock whose waits take no time: sleeping only moves its time forward.
class KRT_EXPORT ManualClock : public Clock
{
public:
    uint64_t nowMs() override;
    // Only advance runs timers: a wait inside a driver does not, as no event
    // loop runs during it.
    void sleepMs(int ms) override;
    bool schedule(const void *owner, uint64_t dueMs, std::function<void()> callback) override;
    void cancel(const void *owner) override;
    // Moves time forward, running each timer that falls due on the way in the
    // order of its due time, with the time at its due time.
    void advance(uint64_t ms);
    // Sum of every wait asked for since construction.
    uint64_t sleptMs() const { return slept_; }

private:
    struct Timer {
        const void *owner;
        uint64_t dueMs;
        std::function<void()> callback;
    };
    uint64_t now_ = 0;
    uint64_t slept_ = 0;
    std::vector<Timer> timers_;
};

// The clock in use; the system clock unless a test has set another.
KRT_EXPORT Clock &clock();
// Puts a clock in place of the system clock; nullptr restores the system clock.
KRT_EXPORT void setClock(Clock *replacement);

KRT_EXPORT void sleepMs(int ms);
KRT_EXPORT uint64_t nowMs();

} // namespace platform

#endif
