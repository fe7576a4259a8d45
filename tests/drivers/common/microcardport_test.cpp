/*
 * Checks the two ways to find the serial port of a programmer card: from the Com Port entry in a
 * settings file, and from the friendly name of an installed device. The fixture writes the
 * settings file in a work folder and names it through the environment, while a replaceable lookup
 * stands for the device database.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <string>

#include "drivers/common/microcardport.h"
#include "tests/support/caseworkfolder.h"

namespace
{

class MicrocardPortTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The lookup is shared by the process and the test's own one refers to its local
        // variables, so it must not stay installed after the test.
        drivercommon::setDeviceNameLookup(nullptr);
        unsetenv("KRT_MCARD_INI");
    }
    void writeIni(const std::string &text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the port is read.
        std::ofstream(path) << text;
        setenv("KRT_MCARD_INI", path.c_str(), 1);
    }

    CaseWorkFolder folder;
    std::string path = folder.filePath("MCARD.INI");
};

TEST_F(MicrocardPortTest, ComPortFromTheSettingsFile)
{
    // The entry in the other section comes first, so 12 shows that the section is respected.
    writeIni("[Other]\nCom Port=COM7\n[Hardware]\nCom Port=COM12\n");
    EXPECT_EQ(drivercommon::microcardIniPort(), 12);
    writeIni("[hardware]\ncom port = COM3\n");
    EXPECT_EQ(drivercommon::microcardIniPort(), 3);
    // Only the digits right after the first three characters make the port.
    const std::pair<const char *, int> values[] = { { "COM 3", 0 }, { "COM-5", 0 }, { "COM+5", 0 },
        { "COM", 0 }, { "C", 0 }, { "", 0 }, { "LPT7", 7 }, { "COM0012x", 12 },
        { "COM99999999999999999999", std::numeric_limits<int>::max() } };
    // LPT7 gives 7 because the first three characters are not compared with COM; a number too
    // large for int stops at its maximum.
    for (const auto &[text, port] : values) {
        writeIni(std::string("[Hardware]\nCom Port=") + text + "\n");
        EXPECT_EQ(drivercommon::microcardIniPort(), port) << text;
    }
    writeIni("[Hardware]\nBaud=9600\n");
    EXPECT_EQ(drivercommon::microcardIniPort(), 0) << "the default xxxx reads as 0";
    setenv("KRT_MCARD_INI", "absent/MCARD.INI", 1);
    EXPECT_EQ(drivercommon::microcardIniPort(), 0);
}

TEST_F(MicrocardPortTest, TheFixedSettingsPathUnlessOverridden)
{
    unsetenv("KRT_MCARD_INI");
    EXPECT_EQ(drivercommon::microcardIniPath(), "/etc/krt/MCARD.INI");
}

TEST_F(MicrocardPortTest, PortFromTheFriendlyNameOfTheFirstCardFound)
{
    EXPECT_EQ(drivercommon::pcmciaCardPresent(), -1) << "no device database on this machine";
    EXPECT_EQ(drivercommon::portFromFriendlyName("Programmer Card (COM4)"), 4);
    EXPECT_EQ(drivercommon::portFromFriendlyName("Programmer Card"), -1);
    // Port 0 counts as no port here, unlike in the settings file, where 0 is the answer.
    EXPECT_EQ(drivercommon::portFromFriendlyName("Programmer Card (COM0)"), -1);
    // Only the digits right after "COM" make the port; a sign or a blank is none.
    const std::pair<const char *, int> names[] = { { "COM-5", -1 }, { "COM+5", -1 },
        { "COM 5", -1 }, { "COM", -1 }, { "Card (COM12x)", 12 }, { "COM007", 7 }, { "com4", -1 },
        { "COM99999999999999999999", std::numeric_limits<int>::max() } };
    for (const auto &[name, port] : names)
        EXPECT_EQ(drivercommon::portFromFriendlyName(name), port) << name;

    std::map<std::string, std::string> devices = {
        { "PCMCIA\\Maker_A-Programmer_Card-3A2E", "Maker A card" },
        { "PCMCIA\\Maker_B-Programmer_Card-36B4", "Maker B card (COM5)" },
        { "PCMCIA\\Maker_C-Programmer_Card-C9A4", "Maker C card (COM6)" },
    };
    // Records the identifiers asked for: the first name has no port, the second gives 5, and the
    // third is not asked for.
    std::vector<std::string> asked;
    drivercommon::setDeviceNameLookup([&](const std::string &id) -> std::optional<std::string> {
        asked.push_back(id);
        auto it = devices.find(id);
        return it == devices.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    EXPECT_EQ(drivercommon::pcmciaCardPresent(), 5)
        << "a name without COM moves on to the next identifier";
    EXPECT_EQ(asked.size(), 2u);
}

} // namespace
