#ifndef TESTS_CHIPCORE_CADMO_DRIVER_CADMOTEST_H
#define TESTS_CHIPCORE_CADMO_DRIVER_CADMOTEST_H

#include "chipcore/cadmo/cadmo.h"
#include "packedsession.h"

// A Cadmo driver on the left side of the HI-PRO box, with a Cadmo instrument
// whose image holds a valid sum.
class CadmoTest : public PackedSession
{
protected:
    CadmoTest()
        : PackedSession(platform::PackedInstrument::cadmo)
    {
    }

    void SetUp() override
    {
        PackedSession::SetUp();
        instrument.writeImageSum();
        connect(driver);
    }

    Cadmo driver;
};

#endif
