/*
 * Drives the library's MDA and detection calls against a simulated instrument and compares both
 * the decoded records and the raw words it holds afterwards. Data goes from the instrument's words
 * through ReadMDA into the library, out through Get_MDA, back through Set_MDA, and LoadMDA writes
 * it to the instrument. Detect takes its own path through the identity words, which share their
 * first ten words with the MDA.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velion6instrument.h"
#include "velion6library.h"

namespace
{

// A Velion6 instrument on the left channel behind the Proxel programmer, with
// its passcode in MDA word 98.
class Velion6MdaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velion6Library().isOpen()) << velion6Library().errorText();
        platform::instrumentSimulator().reset();
        platform::setClock(&clock);
        instrument.install();
        platform::setProgramFolder(PROXEL_FIXTURE_DIR);
        ASSERT_EQ(VELION6(Set_interface_type)(5), 0);
        ASSERT_EQ(VELION6(InitializeDriver)(), 0);
        ASSERT_EQ(VELION6(Set_RL_channel)(0), 0);
        // Each word gets a value of its own, so a field decoded from the wrong word shows. The set
        // top bit checks that 16-bit fields keep their sign bit.
        for (int w = 0; w < 98; ++w)
            instrument.mda[w] = static_cast<uint16_t>(0x8000 + w);
        instrument.mda[0] = 20;
        instrument.mda[1] = 0x0203;
        instrument.mda[2] = 0x5123;
        instrument.mda[98] = passcode;
        // Must follow the last change to the words, since a section whose check word does not
        // match is refused on reading.
        instrument.writeChecksums();
    }
    void TearDown() override
    {
        // The driver closes while the manual clock is still installed. The clock is a member of
        // the fixture, so its pointer is withdrawn before the fixture goes.
        VELION6(Close)();
        platform::setClock(nullptr);
        platform::setProgramFolder("");
    }

    static constexpr uint16_t passcode = 0x1357;
    platform::ManualClock clock;
    platform::Velion6Instrument instrument { 0 };
};

TEST_F(Velion6MdaTest, ReadDecodesTheRecordAndAWriteKeepsThePasscode)
{
    ASSERT_EQ(VELION6(ReadMDA)(), 0);
    Velion6_MDA mda {};
    EXPECT_EQ(VELION6(Get_MDA)(0, 1, &mda), 3) << "the passcode of the instrument read";
    ASSERT_EQ(VELION6(Get_MDA)(passcode, 1, &mda), 0);
    EXPECT_EQ(mda.Platform_ID, 20);
    EXPECT_EQ(mda.AlgVer_Major, 2);
    EXPECT_EQ(mda.AlgVer_Minor, 3);
    EXPECT_EQ(mda.ManufacturerID, 0x123);
    EXPECT_EQ(mda.LayoutVersion, 5);
    EXPECT_EQ(mda.ModelID, static_cast<int16_t>(0x8003)) << "16-bit fields keep the bit pattern";
    // MANF_reserve starts at word 4, so element 93 is word 97: 0x8000 + 97 = 0x8061.
    EXPECT_EQ(mda.MANF_reserve[93], static_cast<int16_t>(0x8061));
    EXPECT_EQ(mda.PassCode, 0);

    const auto before = instrument.mda;
    ASSERT_EQ(VELION6(LoadMDA)(), 0);
    EXPECT_EQ(instrument.mda, before) << "the instrument's passcode goes back with the rest";

    mda.PassCode = passcode;
    mda.ManufacturerID = 7;
    mda.Platform_ID = 3;
    ASSERT_EQ(VELION6(Set_MDA)(1, &mda), 0);
    ASSERT_EQ(VELION6(LoadMDA)(), 0);
    EXPECT_EQ(instrument.mda[0], 20) << "the platform stays as read";
    // Word 2 packs the layout in its top four bits and the manufacturer in the low twelve: layout
    // 5 and manufacturer 7 give 0x5007.
    EXPECT_EQ(instrument.mda[2], 0x5007);
    EXPECT_EQ(instrument.mda[98], passcode);
}

// The identity that a detection reads begins with the MDA's first block: a
// write of the MDA shows in the next detection, with the identity's check word
// made again.
TEST_F(Velion6MdaTest, TheNextDetectionReadsTheWrittenFirstBlock)
{
    ASSERT_EQ(VELION6(ReadMDA)(), 0);
    Velion6_MDA mda {};
    ASSERT_EQ(VELION6(Get_MDA)(passcode, 1, &mda), 0);
    mda.PassCode = passcode;
    mda.ModelID = 201;
    mda.MANF_reserve[5] = 0x2B;
    ASSERT_EQ(VELION6(Set_MDA)(1, &mda), 0);
    ASSERT_EQ(VELION6(LoadMDA)(), 0);
    for (int w = 0; w < 10; ++w)
        EXPECT_EQ(instrument.identity[w], instrument.mda[w]) << w;
    Generic_Detect_data d {};
    ASSERT_EQ(VELION6(Detect)(&d), 0);
    EXPECT_EQ(d.Platform_ID, 20);
    EXPECT_EQ(d.ModelID, 201);
    EXPECT_EQ(d.MANF_reserve_1, 0x8004);
    EXPECT_EQ(d.MANF_reserve_6, 0x2B);
}

TEST_F(Velion6MdaTest, OwnIdentityIsDecoded)
{
    for (int w = 0; w < 19; ++w)
        instrument.identity[w] = static_cast<uint16_t>(0x40 + w);
    // The set top bit must not reach Platform_ID, which reads 0x14.
    instrument.identity[0] = 0x8014;
    instrument.identity[2] = 0x3456;
    instrument.writeChecksums();
    Generic_Detect_data d {};
    ASSERT_EQ(VELION6(Detect)(&d), 0);
    EXPECT_EQ(d.Platform_ID, 0x14);
    EXPECT_EQ(d.AlgVer_Major, 0);
    EXPECT_EQ(d.AlgVer_Minor, 0x41);
    EXPECT_EQ(d.MANF_ID, 0x456);
    EXPECT_EQ(d.LayoutVersion, 3);
    EXPECT_EQ(d.ModelID, 0x43);
    EXPECT_EQ(d.MANF_reserve_1, 0x44);
    EXPECT_EQ(d.MANF_reserve_10, 0x4D);
    EXPECT_EQ(d.reserved1, 0);
}

} // namespace
