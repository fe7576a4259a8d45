#ifndef TESTS_CHIPCORE_VARNELLEG_VARNELLEGFIXTURE_H
#define TESTS_CHIPCORE_VARNELLEG_VARNELLEGFIXTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chipcore/varnelleg/varnelleg.h"
#include "platform/clock.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "varnelleginstrument.h"

// A VarnellEG driver that shows its image and its packers.
class ProbeVarnellEG : public VarnellEG
{
public:
    using GenericPacked::packContiguousBEQs;
    using GenericPacked::packValue;
    using GenericPacked::unpackValue;
    using VarnellEG::packAmpSpecificParams;
    using VarnellEG::packConfigs;
    using VarnellEG::packMda;
    using VarnellEG::unpackAmpSpecificParams;
    using VarnellEG::unpackConfigs;
    uint32_t mdaBits(int pos, int width) const;
    // The stored maps, without the limit checks.
    ParamsMap &config() { return storedConfig_; }
    ProgramsMap &programs() { return storedPrograms_; }
    ParamsMap &mda() { return storedMda_; }
};

// A fresh simulator with a VarnellEG instrument on the left channel, a fresh
// HI-PRO box and NOAHlink server, and a clock whose waits take no time.
class VarnellEGTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the left side and the interface.
    void connect(VarnellEG &driver, int16_t interfaceType);
    // The frames since the last call as "command.block".
    std::vector<std::string> takeCommands();
    static std::string line(const std::string &where, int16_t code);
    static std::string lastLine(Chipcore &driver);

    platform::noahlink::FakeThreeWireServer server;
    platform::ManualClock clock;
    VarnellEGInstrument instrument { 0 };
};

#endif
