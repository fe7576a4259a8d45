/*
 * Supplies the process-wide clock behind the free functions sleepMs and nowMs, which look up the
 * current clock on each call. The system clock really waits and declines timers; ManualClock only
 * counts and runs its timers from advance.
 */
#include "platform/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace platform
{

namespace
{

class SystemClock : public Clock
{
public:
    uint64_t nowMs() override
    {
        using namespace std::chrono;
        // The steady clock does not jump when the wall time is changed.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepMs(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

SystemClock systemClock;
std::atomic<Clock *> current { &systemClock };

} // namespace

Clock::~Clock() = default;

bool Clock::schedule(const void *, uint64_t, std::function<void()>)
{
    return false;
}

void Clock::cancel(const void *) { }

uint64_t ManualClock::nowMs()
{
    return now_;
}

void ManualClock::sleepMs(int ms)
{
    if (ms <= 0)
        return;
    // Timers passed over here stay in the list until the next advance.
    now_ += ms;
    slept_ += ms;
}

bool ManualClock::schedule(const void *owner, uint64_t dueMs, std::function<void()> callback)
{
    timers_.push_back({ owner, dueMs, std::move(callback) });
    return true;
}

void ManualClock::cancel(const void *owner)
{
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                      [owner](const Timer &timer) { return timer.owner == owner; }),
        timers_.end());
}

// A timer may set or cancel timers while it runs: the list is searched anew
// after each one.
void ManualClock::advance(uint64_t ms)
{
    const uint64_t end = now_ + ms;
    for (;;) {
        // Among equal due times the first in the list is taken, so timers run in the order they
        // were set.
        const auto next = std::min_element(timers_.begin(), timers_.end(),
            [](const Timer &a, const Timer &b) { return a.dueMs < b.dueMs; });
        if (next == timers_.end() || next->dueMs > end)
            break;
        // A timer overtaken by sleepMs must not turn time back: due at 120 with the time at 150,
        // it runs at 150.
        now_ = std::max(now_, next->dueMs);
        const std::function<void()> callback = std::move(next->callback);
        // Removed before the call, because the callback may change the list and invalidate the
        // iterator.
        timers_.erase(next);
        callback();
    }
    now_ = end;
}

Clock &clock()
{
    return *current.load();
}

void setClock(Clock *replacement)
{
    current.store(replacement ? replacement : &systemClock);
}

void sleepMs(int ms)
{
    clock().sleepMs(ms);
}

uint64_t nowMs()
{
    return clock().nowMs();
}

} // namespace platform
