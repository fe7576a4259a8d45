// The manufacturer data in MDA pages 7 to 10 and its passcode.
#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"
#include "velion16fixture.h"

namespace
{

// Fills 16 bits, the size of the half word it is stored in. The tests use passcode + 1 as a wrong
// one.
constexpr int32_t passcode = 0xBEEF;

// Lays out pages 7 to 10 as 15 words each, two MDA words to a word with the lower number in the
// low half. Six halves come before MDA_0, so MDA_n is half n + 6 of the 120, and the last half,
// where MDA_113 would be, holds the passcode.
class Velion16MdaTest : public Velion16Test
{
protected:
    void SetUp() override
    {
        Velion16Test::SetUp();
        // MDA_n holds 1000 + n from MDA_10 on; MDA_0 to MDA_9 are identity words.
        for (int page = 0; page < 4; ++page)
            for (int w = page == 0 ? 8 : 0; w < 15; ++w) {
                // Page 0, word 8 gives 1000 + 16 - 6 = 1010 for MDA_10, and page 1, word 0 gives
                // 1024 for MDA_24.
                const uint32_t low = 1000 + 30 * page + 2 * w - 6;
                // In the last word only the low half, MDA_112, follows the numbering.
                const uint32_t high = page == 3 && w == 14 ? passcode : low + 1;
                instrument.setWord(7 + page, w, (high << 16) | low);
            }
        // Bits that hold no field.
        instrument.setWord(7, 0, 0x55550018);
        // The low three bytes are the AlgVer build 3, minor 1 and major 2. The top byte belongs to
        // no field and must survive a read and load.
        instrument.setWord(7, 1, 0xA5020103);
    }

    // MDA word n: its page, word and half.
    uint32_t instrumentMdaWord(int n)
    {
        // For n = 50 the half is 56: page 56 / 30 = 1, word (56 - 30) / 2 = 13, and the low half
        // because 56 is even.
        const int page = (n + 6) / 30;
        const int w = (n + 6 - 30 * page) / 2;
        return (instrument.word(7 + page, w) >> (16 * ((n + 6) % 2))) & 0xFFFF;
    }
};

TEST_F(Velion16MdaTest, ReadGivesTheWordsTheIdentityAndThePasscode)
{
    Velion16 driver;
    connect(driver, typeHipro);
    ASSERT_EQ(driver.readMda(), vxOK);
    // Each entry reads command.page/bits. 544 bits are 17 words: a header, the 15 data words and
    // the sum.
    EXPECT_EQ(
        takeCommands(), (std::vector<std::string> { "0.7/544", "0.8/544", "0.9/544", "0.10/544" }));
    const ParamsMap mda = driver.getMda(passcode);
    ASSERT_FALSE(mda.empty());
    EXPECT_EQ(mda.at("Platform_ID"), 24);
    EXPECT_EQ(mda.at("AlgVer_Build"), 3);
    EXPECT_EQ(mda.at("AlgVer_Minor"), 1);
    EXPECT_EQ(mda.at("AlgVer_Major"), 2);
    EXPECT_EQ(mda.at("MANF_ID"), 5);
    EXPECT_EQ(mda.at("LayoutVersion"), 1);
    EXPECT_EQ(mda.at("ModelID"), 0x1234);
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(mda.at("MDA_" + std::to_string(n)), n + 1);
    for (int n = 10; n < 113; ++n)
        EXPECT_EQ(mda.at("MDA_" + std::to_string(n)), 1000 + n) << n;
    EXPECT_EQ(mda.count("MDA_113"), 0u) << "the passcode takes its place";
    EXPECT_EQ(driver.getDetectionInfo().at("MANF_reserve_10"), 10);

    // A wrong passcode yields an empty map instead of an error code, so the reason is found only
    // in the error queue.
    EXPECT_TRUE(driver.getMda(passcode + 1).empty());
    EXPECT_EQ(driver.getErrorQueue().back(), line("Velion16::getMda", vxWrongPasscode));
}

TEST_F(Velion16MdaTest, ChangedWordsAreWrittenWithTheIdentityKept)
{
    Velion16 driver;
    connect(driver, typeHipro);
    EXPECT_EQ(driver.loadMda(), vxNotRead);
    EXPECT_EQ(driver.getErrorQueue().back(), line("Velion16::loadMda", vxNotRead));
    ASSERT_EQ(driver.readMda(), vxOK);

    ParamsMap mda = driver.getMda(passcode);
    mda["MDA_50"] = 7;
    mda["MDA_112"] = 65535;
    // An identity value in the map is no error; setMda accepts the map and ignores the change.
    mda["Platform_ID"] = 99;
    EXPECT_EQ(driver.setMda(mda, passcode + 1), vxWrongPasscode);
    EXPECT_EQ(driver.getMda(passcode).at("MDA_50"), 1050) << "nothing changed";
    ASSERT_EQ(driver.setMda(mda, passcode), vxOK);
    EXPECT_EQ(driver.getMda(passcode).at("Platform_ID"), 24) << "the identity stays";
    EXPECT_EQ(driver.getMda(passcode).at("test"), 0);
    // One more than 16 bits can hold. The whole map is refused, so MDA_51 still reaches the
    // instrument as 1051 below.
    mda["MDA_51"] = 65536;
    EXPECT_EQ(driver.setMda(mda, passcode), vxMdaParameterOutOfRange);

    // Empties the record, so the list below holds only what loadMda sends: four page writes and
    // one connection test.
    takeFrames();
    ASSERT_EQ(driver.loadMda(), vxOK);
    EXPECT_EQ(takeCommands(),
        (std::vector<std::string> { "1.7/544", "1.8/544", "1.9/544", "1.10/544", "0.0/32" }));
    EXPECT_EQ(instrumentMdaWord(50), 7u);
    EXPECT_EQ(instrumentMdaWord(51), 1051u);
    EXPECT_EQ(instrumentMdaWord(112), 65535u);
    // The passcode shares its word with MDA_112, so writing that page must put it back.
    EXPECT_EQ(instrument.word(10, 14) >> 16, static_cast<uint32_t>(passcode));
    EXPECT_EQ(instrument.word(7, 0), 0x55550018u) << "bits without a field go back as read";
    EXPECT_EQ(instrument.word(7, 1), 0xA5020103u);
}

TEST_F(Velion16MdaTest, PasscodeChangesReachTheInstrumentOnLoad)
{
    Velion16 driver;
    connect(driver, typeHipro);
    ASSERT_EQ(driver.readMda(), vxOK);
    // The driver takes all 17 bits of the new passcode, but 0x1BEEF cut to 16 bits is 0xBEEF.
    // After the load and the second read the old passcode opens the data again.
    ASSERT_EQ(driver.setMdaPasscode(passcode, 0x1BEEF), vxOK);
    ASSERT_EQ(driver.loadMda(), vxOK);
    ASSERT_EQ(driver.readMda(), vxOK);
    EXPECT_TRUE(driver.getMda(0x1BEEF).empty()) << "the instrument keeps 16 bits";
    EXPECT_FALSE(driver.getMda(passcode).empty());

    EXPECT_EQ(driver.clearPasscodeAndMda(passcode + 1), vxWrongPasscode);
    ASSERT_EQ(driver.clearPasscodeAndMda(passcode), vxOK);
    // Clearing also resets the passcode, so the data now opens with the library's cleared value.
    // It zeroes MDA_10 to MDA_112 only.
    const ParamsMap cleared = driver.getMda(LibrarySettings::clearedPasscode());
    ASSERT_FALSE(cleared.empty());
    EXPECT_EQ(cleared.at("MDA_9"), 10) << "the reserve words stay";
    EXPECT_EQ(cleared.at("MDA_10"), 0);
    EXPECT_EQ(cleared.at("MDA_112"), 0);
    EXPECT_EQ(cleared.at("ModelID"), 0x1234);
}

TEST_F(Velion16MdaTest, AFailedPageStopsTheRead)
{
    Velion16 driver;
    connect(driver, typeHipro);
    // Page 9 is MDA page 2, which starts at MDA_54 since 2 * 30 - 6 = 54.
    instrument.corruptReadOfPage = 9;
    EXPECT_EQ(driver.readMda(), vxChecksumError);
    // The passcode is in the last page, which was not reached, so the driver still has the cleared
    // one.
    const ParamsMap mda = driver.getMda(LibrarySettings::clearedPasscode());
    EXPECT_EQ(mda.at("MDA_53"), 1053) << "MDA page 1 was read";
    EXPECT_EQ(mda.at("MDA_54"), 0) << "page 2 was not unpacked";
    // A partly finished read does not count, or a load would overwrite the later pages with zeros.
    EXPECT_EQ(driver.loadMda(), vxNotRead);
    EXPECT_EQ(driver.lockMda(), vxswIncompleteMethod);
    EXPECT_EQ(driver.getErrorQueue().back(), line("Velion16::lockMda", vxswIncompleteMethod));
}

TEST_F(Velion16MdaTest, SimulationNeedsAReadBeforeALoad)
{
    Velion16 driver;
    ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
    // Choosing the simulation does not stand in for a read: the same order is required, though no
    // frame is sent.
    EXPECT_EQ(driver.loadMda(), vxNotRead);
    EXPECT_EQ(driver.readMda(), vxOK);
    EXPECT_EQ(driver.loadMda(), vxOK);
    EXPECT_TRUE(takeFrames().empty());
}

} // namespace
