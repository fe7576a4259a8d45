/*
 * Checks how the driver reads, changes and writes the manufacturer data (MDA). readMda fills the
 * driver's map from the detection data, setMda changes that map alone, loadMda sends it to the
 * instrument in four blocks, and lockMda has the instrument compare the sum. Writing needs both a
 * detection and a read beforehand, which readInstrument provides. The tests follow the error code,
 * the last line of the error queue and the frames sent.
 */
#include <string>
#include <vector>

#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"
#include "varnellegfixture.h"

namespace
{

// Key names count from 1 while Identity::reserves counts from 0, so reserve(2) is reserves[1],
// which is 1001 in the identity below.
std::string reserve(int n)
{
    return "MANF_reserve_" + std::to_string(n);
}

VarnellEGInstrument::Identity identity()
{
    VarnellEGInstrument::Identity id;
    id.manfId = 7;
    id.reserved1 = 300;
    id.reserved2 = 301;
    for (int n = 0; n < 10; ++n)
        id.reserves[n] = 1000 + n;
    return id;
}

class VarnellEGMdaTest : public VarnellEGTest
{
protected:
    void SetUp() override
    {
        VarnellEGTest::SetUp();
        // Changes the detection data only. The MDA area in the image stays empty until a test
        // calls loadMda.
        instrument.setIdentity(identity());
    }

    // Detected and read over the HI-PRO box, so that the MDA may be written.
    void readInstrument(VarnellEG &driver)
    {
        connect(driver, typeHipro);
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(driver.detect(), vxOK);
        ASSERT_EQ(driver.read(), vxOK);
        takeCommands();
    }
};

TEST_F(VarnellEGMdaTest, ChecksumAndImageLayout)
{
    ProbeVarnellEG driver;
    EXPECT_EQ(driver.calculateMdaCheckSum(), 0);
    driver.mda()[reserve(1)] = 65535;
    driver.mda()[reserve(2)] = 1;
    // 65535 + 1 = 65536, which wraps to 0 in the 16-bit sum.
    EXPECT_EQ(driver.calculateMdaCheckSum(), 0);

    driver.mda()["reserved1"] = 0x1234;
    driver.mda()["reserved2"] = 0x2345;
    driver.mda()["MANF_ID"] = 0x77;
    for (int n = 1; n <= 10; ++n)
        driver.mda()[reserve(n)] = 0x100 * n + 0x10000; // only the low 16 bits are written
    // The platform is not part of the MDA sum: the expected value below is built without this 19.
    driver.mda()["Platform_ID"] = 19;
    driver.packMda();
    EXPECT_EQ(driver.mdaBits(0, 16), 0x1234u);
    EXPECT_EQ(driver.mdaBits(16, 16), 0x2345u);
    EXPECT_EQ(driver.mdaBits(32, 16), 0x77u);
    // Comes to 0x35F0 here; the reserves add 0x100 * 55 = 0x3700, giving 0x6CF0. The extra 0x10000
    // in the stored reserves vanishes in a 16-bit sum.
    uint32_t sum = 0x1234 + 0x2345 + 0x77;
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(driver.mdaBits(48 + 16 * (n - 1), 16), 0x100u * n) << n;
        sum += 0x100 * n;
    }
    EXPECT_EQ(driver.mdaBits(208, 32), 0u);
    EXPECT_EQ(driver.mdaBits(240, 16), sum & 0xFFFF);
    EXPECT_EQ(driver.calculateMdaCheckSum(), sum & 0xFFFF);
}

TEST_F(VarnellEGMdaTest, WriteGuardProtectsTheCalibrationValues)
{
    struct Case {
        int32_t test;
        bool changes;
    };
    // The value under "test" decides whether MANF_ID, reserved1 and reserved2 may change; 0 and 1
    // both count as a wrong guard. Nothing is loaded into the instrument, so each case starts
    // again from 7, 300 and 301.
    const Case cases[] = { { 0, false }, { 1, false }, { LibrarySettings::writeGuard(), true } };
    for (const Case &c : cases) {
        VarnellEG driver;
        ASSERT_EQ(driver.readMda(), vxNoProgrammer);
        connect(driver, typeHipro);
        ASSERT_EQ(driver.readMda(), vxOK);
        ParamsMap mda = driver.getMda(0);
        mda["MANF_ID"] = 9;
        mda["reserved1"] = 11;
        mda["reserved2"] = 12;
        mda[reserve(4)] = 4444;
        mda["Platform_ID"] = 20;
        mda["AlgVer_Major"] = 3;
        mda["AlgVer_Minor"] = 4;
        mda["test"] = c.test;
        // A wrong guard is not reported: setMda still answers vxOK and keeps the old protected
        // values, so a caller has to read the map back to notice.
        EXPECT_EQ(driver.setMda(mda, 0), vxOK);
        ParamsMap stored = driver.getMda(0);
        EXPECT_EQ(stored["MANF_ID"], c.changes ? 9 : 7) << c.test;
        EXPECT_EQ(stored["reserved1"], c.changes ? 11 : 300) << c.test;
        EXPECT_EQ(stored["reserved2"], c.changes ? 12 : 301) << c.test;
        // The manufacturer reserves are stored whatever the guard says.
        EXPECT_EQ(stored[reserve(4)], 4444);
        // Only the instrument sets its identity.
        EXPECT_EQ(stored["Platform_ID"], 19);
        EXPECT_EQ(stored["AlgVer_Major"], 2);
        EXPECT_EQ(stored["AlgVer_Minor"], 1);
        // The guard is never shown back.
        EXPECT_EQ(stored["test"], 0);
    }
}

TEST_F(VarnellEGMdaTest, MissingKeyStillStoresTheOthers)
{
    VarnellEG driver;
    connect(driver, typeHipro);
    ASSERT_EQ(driver.readMda(), vxOK);
    ParamsMap mda = driver.getMda(0);
    mda.erase(reserve(2));
    mda[reserve(3)] = 33;
    mda["Platform_ID"] = 1;
    // The error does not undo the call: keys that are present are stored, and the missing one
    // keeps its earlier value.
    EXPECT_EQ(driver.setMda(mda, 0), vxMissingParameterName);
    EXPECT_EQ(driver.getMda(0)[reserve(3)], 33);
    EXPECT_EQ(driver.getMda(0)[reserve(2)], 1001);
    EXPECT_EQ(driver.getMda(0)["Platform_ID"], 19);
}

TEST_F(VarnellEGMdaTest, ReadMdaTakesTheDetectedIdentity)
{
    VarnellEG driver;
    connect(driver, typeHipro);
    EXPECT_EQ(driver.readMda(), vxOK);
    ParamsMap mda = driver.getMda(0);
    EXPECT_EQ(mda["MANF_ID"], 7);
    EXPECT_EQ(mda["reserved1"], 300);
    EXPECT_EQ(mda[reserve(10)], 1009);
    EXPECT_EQ(mda["AlgVer_Major"], 2);
    EXPECT_EQ(mda["test"], 0);
    // One frame of command 0 is followed by four blocks of command 4. The values come from the
    // detection data, as the image's MDA area is still empty at this point.
    EXPECT_EQ(takeCommands(), (std::vector<std::string> { "0.0", "4.0", "4.1", "4.2", "4.3" }));
}

TEST_F(VarnellEGMdaTest, WritesNeedAReadOfTheInstrument)
{
    // The refusals differ by state: without an interface the answer is vxNoProgrammer, in
    // simulation both calls succeed without sending a frame, and on a real interface type a
    // missing detection or read gives vxNotRead, also before any frame goes out.
    VarnellEG unset;
    EXPECT_EQ(unset.loadMda(), vxNoProgrammer);
    EXPECT_EQ(lastLine(unset), line("VarnellEG::loadMda", vxNoProgrammer));
    EXPECT_EQ(unset.lockMda(), vxNoProgrammer);
    EXPECT_EQ(lastLine(unset), line("VarnellEG::lockMda", vxNoProgrammer));

    VarnellEG simulated;
    connect(simulated, typeSimulation);
    EXPECT_EQ(simulated.loadMda(), vxOK);
    EXPECT_EQ(simulated.lockMda(), vxOK);
    EXPECT_TRUE(takeCommands().empty());

    VarnellEG detectedOnly;
    connect(detectedOnly, typeHipro);
    ASSERT_EQ(detectedOnly.readMda(), vxOK);
    takeCommands();
    EXPECT_EQ(detectedOnly.loadMda(), vxNotRead);
    EXPECT_EQ(lastLine(detectedOnly), line("VarnellEG::loadMda", vxNotRead));
    EXPECT_EQ(detectedOnly.lockMda(), vxNotRead);
    EXPECT_TRUE(takeCommands().empty());

    // A read without detection leaves the MDA map without the instrument's
    // identity, which a write would replace with zeros.
    VarnellEG readOnly;
    connect(readOnly, typeHipro);
    ASSERT_EQ(readOnly.read(), vxOK);
    takeCommands();
    EXPECT_EQ(readOnly.loadMda(), vxNotRead);
    EXPECT_TRUE(takeCommands().empty());
    EXPECT_EQ(instrument.field(VarnellEGInstrument::mdaBase, 256), 0u);
}

TEST_F(VarnellEGMdaTest, LoadAndLockWriteTheMdaBlocks)
{
    VarnellEG driver;
    readInstrument(driver);
    ParamsMap mda = driver.getMda(0);
    mda[reserve(5)] = 555;
    ASSERT_EQ(driver.setMda(mda, 0), vxOK);
    EXPECT_EQ(driver.loadMda(), vxOK);
    // The load sends the four block frames and nothing else, with no separate query of the chip
    // before them.
    EXPECT_EQ(takeCommands(), (std::vector<std::string> { "11.0", "11.1", "11.2", "11.3" }));
    const int base = VarnellEGInstrument::mdaBase;
    EXPECT_EQ(instrument.field(base + 32, 16), 7u);
    EXPECT_EQ(instrument.field(base + 0, 16), 300u);
    // Reserve 5 is the fifth word after the three at the start: 48 + 16 * 4 = bit 112 of the area.
    EXPECT_EQ(instrument.field(base + 48 + 16 * 4, 16), 555u);

    EXPECT_EQ(driver.lockMda(), vxOK);
    EXPECT_EQ(takeCommands(), (std::vector<std::string> { "12.0" }));
    EXPECT_EQ(instrument.mdaLocks, 1);
}

// The identity's words sum to 300 + 301 + 7 + 1000 + ... + 1009 = 10653; with
// reserve 5 at 40000 instead of 1004 the sum is 49649, 0xC1F1, whose top bit
// the instrument checks as well.
TEST_F(VarnellEGMdaTest, AChecksumWithItsTopBitSetIsWrittenWhole)
{
    VarnellEG driver;
    readInstrument(driver);
    ParamsMap mda = driver.getMda(0);
    mda[reserve(5)] = 40000;
    ASSERT_EQ(driver.setMda(mda, 0), vxOK);
    // The result has to hold the unsigned value: in a signed 16-bit type 0xC1F1 would be -15887
    // and the comparison would fail.
    EXPECT_EQ(driver.calculateMdaCheckSum(), 0xC1F1);
    EXPECT_EQ(driver.loadMda(), vxOK);
    const int base = VarnellEGInstrument::mdaBase;
    EXPECT_EQ(instrument.field(base + 48 + 16 * 4, 16), 40000u);
    EXPECT_EQ(instrument.field(base + 240, 16), 0xC1F1u);
    // The lock passes only if the instrument's own sum over the 13 words equals all 16 bits of the
    // stored one.
    EXPECT_EQ(driver.lockMda(), vxOK);
    EXPECT_EQ(instrument.mdaLocks, 1);
}

TEST_F(VarnellEGMdaTest, FailedBurnIsReported)
{
    VarnellEG driver;
    readInstrument(driver);
    ASSERT_EQ(driver.loadMda(), vxOK);
    // Set after a good load, so the stored sum is right and the failure comes from the missing
    // match flag alone.
    instrument.refuseLocks = true;
    EXPECT_EQ(driver.lockMda(), vxChecksumError);
    // The queue names the base class function that tests the flag, not lockMda.
    EXPECT_EQ(lastLine(driver), line("Chipcore::testCheckSumMatchFlag", vxChecksumError));
}

TEST_F(VarnellEGMdaTest, AnotherChipStopsTheWrite)
{
    VarnellEG driver;
    readInstrument(driver);
    // Changed after detection, so the driver still expects the chip it found before.
    instrument.chipId = 0x8A; // a Halcyra answers
    EXPECT_EQ(driver.loadMda(), vxWrongInstrument);
    EXPECT_EQ(lastLine(driver), line("VarnellEG::loadMda", vxWrongInstrument));
    // The chip is recognised from the answer to the first frame, so the remaining blocks are not
    // sent.
    EXPECT_EQ(takeCommands().size(), 1u);
}

} // namespace
