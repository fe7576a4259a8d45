/*
 * Drives varnelleg::transferCommand directly over the Microcard and Proxel transports, and with no
 * transport at all. The fixture gives the simulator a fixed reply header, and open() stores the
 * interface type in the shared state() before opening it. Commands then go out through that
 * selection, and the tests check the result code, the last error and the frames sent. TearDown
 * closes the selected interface and undoes the global settings, since state() and the platform
 * hooks outlive a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "drivers/common/driverresults.h"
#include "drivers/varnelleg/varnellegframes.h"
#include "drivers/varnelleg/varnellegstate.h"
#include "platform/clock.h"
#include "platform/debugoutput.h"
#include "platform/mcard/microcardcard.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "tests/support/caseworkfolder.h"

namespace
{

using namespace drivercommon;
using varnelleg::state;

// The mute answer of a VarnellEG instrument on the left channel.
class VarnellEGTransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::instrumentSimulator().reset();
        platform::microcardCard().reset();
        platform::setClock(&clock);
        platform::setDebugSink([this](const std::string &line) { debugLines.push_back(line); });
        // Answers any frame with the header 0x528B, bit 0 first: 0x8B becomes 1, 1, 0, 1, 0, 0, 0,
        // 1, and 0x52 follows the same way.
        platform::instrumentSimulator().setResponder(
            0, [](const platform::SimFrame &, platform::MemoryImage &) {
                std::vector<uint8_t> bits(16);
                for (int i = 0; i < 16; ++i)
                    bits[i] = (0x528B >> i) & 1;
                return platform::SimReply::fromBits(bits);
            });
        state().currentChannel = 0;
    }
    void TearDown() override
    {
        state().interfaces.close(state().selectedInterface);
        state().selectedInterface = -1;
        // The sink captured this and the clock is a member, so both hooks must be cleared before
        // the fixture is destroyed.
        platform::setDebugSink(nullptr);
        platform::setClock(nullptr);
        platform::setProgramFolder("");
        unsetenv("KRT_MCARD_INI");
    }

    // The type is recorded even if the open fails, so a later transferCommand, which is given no
    // type, and TearDown still refer to it.
    int16_t open(int16_t type)
    {
        state().selectedInterface = type;
        return state().interfaces.open(type);
    }

    platform::ManualClock clock;
    std::vector<std::string> debugLines;
};

TEST_F(VarnellEGTransportTest, MicrocardFromTheSettingsFile)
{
    CaseWorkFolder folder;
    const std::string ini = folder.filePath("MCARD.INI");
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before the open below.
    std::ofstream(ini) << "[Hardware]\nCom Port=COM7\n";
    setenv("KRT_MCARD_INI", ini.c_str(), 1);
    platform::microcardCard().setPresent(true);
    ASSERT_EQ(open(typeMicrocard), 0);
    EXPECT_EQ(platform::microcardCard().port(), 7);
    EXPECT_EQ(debugLines, std::vector<std::string> { "VX: no Microcard found\n" });
    EXPECT_EQ(varnelleg::transferCommand(cmdMute, 0), 0);
    // The same reply header counts as 0 for the mute but as 900 for the connected check.
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 900);
    const std::vector<platform::SimFrame> frames = platform::instrumentSimulator().frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes, (std::vector<uint8_t> { 0xF0, 0x4A }));
    EXPECT_EQ(state().interfaces.lastError(typeMicrocard), 0);
}

TEST_F(VarnellEGTransportTest, MicrocardWithoutACard)
{
    EXPECT_EQ(open(typeMicrocard), 1);
    EXPECT_EQ(state().interfaces.lastError(typeMicrocard), platform::MicrocardCard::noCard);
}

TEST_F(VarnellEGTransportTest, ProxelChecksTheChannelBeforeEveryTransfer)
{
    platform::setProgramFolder("/nonexistent");
    EXPECT_EQ(open(typeProxel), 8);
    EXPECT_EQ(varnelleg::transferCommand(cmdMute, 0), 5) << "not loaded";
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    ASSERT_EQ(open(typeProxel), 0);
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 900);
    // Set only after a good open and a good transfer, so the 2 shows a check made at the transfer
    // itself. TearDown does not clear this variable, so the test does.
    setenv("PONTIX_STANDIN_TIMING", "1", 1);
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 2);
    unsetenv("PONTIX_STANDIN_TIMING");
}

TEST_F(VarnellEGTransportTest, WithoutATransportNothingIsSent)
{
    // Neither type has a transport: open and transfer both answer 1, and the last error stays 0.
    for (int16_t type : { int16_t(-1), int16_t(6) }) {
        EXPECT_EQ(open(type), 1);
        EXPECT_EQ(varnelleg::transferCommand(cmdMute, 0), 1);
        EXPECT_EQ(state().interfaces.lastError(type), 0);
    }
    EXPECT_TRUE(platform::instrumentSimulator().frames().empty());
}

} // namespace
