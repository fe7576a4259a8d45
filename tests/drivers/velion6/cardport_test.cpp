/*
 * Checks which COM port reaches the card when the velion6 state opens the Microcard interface. A
 * replaced device list is consulted first, and the settings file named by KRT_MCARD_INI counts
 * only when the list gives no usable port. The outcome is read from the simulated card's call log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "drivers/common/microcardport.h"
#include "drivers/velion6/velion6state.h"
#include "platform/mcard/microcardcard.h"
#include "tests/support/caseworkfolder.h"

namespace
{

// The card's opening with a device list in place of the system's.
class Velion6CardPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::microcardCard().reset();
        platform::microcardCard().setPresent(true);
        // Port 12 differs from the ports the tests list, so the logged number reveals its source.
        std::ofstream(ini) << "[Hardware]\nCom Port=COM12\n";
        setenv("KRT_MCARD_INI", ini.c_str(), 1);
    }
    void TearDown() override
    {
        // The state outlives the test, so an interface left open would carry over.
        velion6::state().interfaces.close(drivercommon::typeMicrocard);
        drivercommon::setDeviceNameLookup(nullptr);
        unsetenv("KRT_MCARD_INI");
    }

    bool calledWithPort(int port) const
    {
        const std::vector<std::string> calls = platform::microcardCard().calls();
        const std::string call = "microcardSetComPort(" + std::to_string(port) + ",1)";
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    void listDevice(const std::string &friendlyName)
    {
        // The name is captured by value because the lookup outlives this call.
        drivercommon::setDeviceNameLookup(
            [friendlyName](const std::string &id) -> std::optional<std::string> {
                if (id == "PCMCIA\\Maker_B-Programmer_Card-36B4")
                    return friendlyName;
                return std::nullopt;
            });
    }

    // Declared before ini, whose initialiser uses it.
    CaseWorkFolder folder;
    const std::string ini = folder.filePath("MCARD.INI");
};

TEST_F(Velion6CardPortTest, APresentCardNamesItsPort)
{
    listDevice("Maker B programmer card (COM4)");
    EXPECT_EQ(velion6::state().interfaces.open(drivercommon::typeMicrocard), 0);
    EXPECT_TRUE(calledWithPort(4));
    EXPECT_FALSE(calledWithPort(12)) << "the settings file is not read";
}

TEST_F(Velion6CardPortTest, PortZeroInTheListFallsBackToTheSettingsFile)
{
    listDevice("Maker B programmer card (COM0)");
    EXPECT_EQ(velion6::state().interfaces.open(drivercommon::typeMicrocard), 0);
    EXPECT_TRUE(calledWithPort(12));
    // Without closing, the second open would not show a fresh choice of port.
    velion6::state().interfaces.close(drivercommon::typeMicrocard);

    platform::microcardCard().clearCalls();
    std::remove(ini.c_str());
    EXPECT_EQ(velion6::state().interfaces.open(drivercommon::typeMicrocard), 0);
    EXPECT_TRUE(calledWithPort(0)) << "no file: port 0, and the card decides";
}

} // namespace
