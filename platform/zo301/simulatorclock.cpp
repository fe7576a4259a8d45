/*
 * Moves time first, so pump() sees replies that became due.
 */
#include "platform/zo301/simulatorclock.h"

#include "platform/zo301/zo301simulator.h"

namespace platform
{

void SimulatorClock::sleepMs(int ms)
{
    ManualClock::sleepMs(ms);
    simulator_.pump();
}

} // namespace platform
