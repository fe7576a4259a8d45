#ifndef TESTS_UI_LIVEINSTRUMENTS_H
#define TESTS_UI_LIVEINSTRUMENTS_H

#include "platform/clock.h"
#include "platform/velionsim/velion4instrument.h"

class TuningScreenFixture;

// Stand-alone, manufacturer 5, the manufacturer-data pass code 4321.
void writeLiveConfiguration();

// Two Velion4 instruments behind the HI-PRO stand-in of the instrument
// simulator, on a manual clock. Each identity carries version 2.3,
// manufacturer 5 with layout 1, model 7 and serial words 1 to 10.
class LiveInstruments
{
public:
    // Opens the fixture's main window, detects and reads both instruments into
    // the slots and leaves them on their first program, in step with the
    // instruments and with nothing to undo. Fails the running case when a slot
    // does not open or read.
    void attach(TuningScreenFixture &fixture);
    void detach();

    platform::ManualClock clock;
    platform::Velion4Instrument left { 0 };
    platform::Velion4Instrument right { 1 };
};

#endif
