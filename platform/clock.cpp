#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    uint64_t nowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepMs(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

SystemClock systemClock;
std::atomic<Clock *> current{&systemClock};

} // namespace

Clock::~Clock() = default;

uint64_t ManualClock::nowMs()
{
    return now_;
}

void ManualClock::sleepMs(int ms)
{
    if (ms <= 0)
        return;
    now_ += ms;
    slept_ += ms;
}

void ManualClock::advance(uint64_t ms)
{
    now_ += ms;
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
