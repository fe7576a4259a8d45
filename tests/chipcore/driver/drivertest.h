#ifndef TESTS_CHIPCORE_DRIVER_DRIVERTEST_H
#define TESTS_CHIPCORE_DRIVER_DRIVERTEST_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/simulator/simframe.h"
#include "simulatedinstrument.h"
#include "testdriver.h"
#include "tests/support/caseworkfolder.h"

// Every driver test starts with a fresh HI-PRO box, simulator and NOAHlink
// server, a clock whose waits take no time, a Pontix in the program folder
// that passes frames to the simulator, and a working folder of its own for the
// driver's log file.
class DriverTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The frames the instruments have seen since the last call.
    std::vector<platform::SimFrame> takeFrames();
    // An instrument of the family whose identity fields hold the platform
    // identifier, manufacturer 5, algorithm version 2.1 and a valid checksum
    // (checksumDelta added to it).
    static SimulatedInstrument identityInstrument(
        const TestFamily &family, uint32_t platformId, uint32_t checksumDelta = 0);

    CaseWorkFolder workFolder;
    platform::noahlink::FakeThreeWireServer server;
    platform::ManualClock clock;
};

// The line logError queues for a code's text at that place.
std::string line(const std::string &where, const std::string &codeText);

// Texts of the codes the tests meet.
extern const char *const textNoProgrammer;
extern const char *const textNoInstrument;
extern const char *const textBadArgument;
extern const char *const textChecksumError;
extern const char *const textWrongInstrument;
extern const char *const textProxelNotInitialized;

#endif
