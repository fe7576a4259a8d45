#ifndef TESTS_CHIPCORE_VELION16_VELION16FIXTURE_H
#define TESTS_CHIPCORE_VELION16_VELION16FIXTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chipcore/velion16/velion16.h"
#include "platform/clock.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/simulator/simframe.h"
#include "platform/velion16sim/velion16instrument.h"

// A Velion16 driver that shows its page buffer and its image hooks.
class ProbeVelion16 : public Velion16
{
public:
    using Chipcore::storedConfig_;
    using Chipcore::storedPrograms_;
    using GenericPaged::packValue;
    using GenericPaged::unpackValue;
    using Velion16::convert_Decimal_to_M2P22;
    using Velion16::convert_M2P22_to_Decimal;
    using Velion16::packConfigs;
    using Velion16::packParams;
    using Velion16::preset_data_Biquads;
    using Velion16::unpackConfigs;
    using Velion16::unpackParams;
    uint32_t pageWord(int w) const { return unpackValue(w, 0, 32); }
};

// A fresh simulator with a Velion16 instrument on the left channel, a fresh
// HI-PRO box and NOAHlink server, the Proxel stand-in in the program folder, and a clock whose
// waits take no time.
class Velion16Test : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the side and the interface; the driver then detects the instrument.
    void connect(Velion16 &driver, int16_t interfaceType);
    std::vector<platform::SimFrame> takeFrames();
    // The frames since the last call as "command.block/bits".
    std::vector<std::string> takeCommands();
    static std::string line(const std::string &where, int16_t code);
    static std::string lastLine(Chipcore &driver);
    // Every program name at 0, in each of the six programs.
    static ProgramsMap zeroPrograms(const Velion16 &driver);

    platform::noahlink::FakeThreeWireServer server;
    platform::ManualClock clock;
    platform::Velion16Instrument instrument { 0 };
};

// The two transports the end-to-end tests run over.
class Velion16TransportTest : public Velion16Test, public ::testing::WithParamInterface<int16_t>
{
};

#endif
