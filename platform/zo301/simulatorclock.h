#ifndef PLATFORM_ZO301_SIMULATORCLOCK_H
#define PLATFORM_ZO301_SIMULATORCLOCK_H

#include "platform/clock.h"

namespace platform
{

class Zo301Simulator;

// A manual clock under which the simulated box works while the program under
// test waits: every wait moves time on and then lets the box take in and answer
// what has arrived. Everything runs on one thread, in a fixed order.
class SimulatorClock : public ManualClock
{
public:
    explicit SimulatorClock(Zo301Simulator &simulator)
        : simulator_(simulator)
    {
    }
    void sleepMs(int ms) override;

private:
    Zo301Simulator &simulator_;
};

} // namespace platform

#endif
