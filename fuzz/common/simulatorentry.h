#ifndef FUZZ_COMMON_SIMULATORENTRY_H
#define FUZZ_COMMON_SIMULATORENTRY_H

// A target whose bytes reach the code under test as the instrument's replies
// through the simulator (simulatorentry.cpp is its libFuzzer entry). The
// target's own source defines the two functions.
namespace krtfuzz
{

// The simulated instrument whose replies make the target's seed.
void installInstrument();
// One session through the library's public entry, ending with its close.
void runSession();

} // namespace krtfuzz

#endif
