// Voice prompts: slots, their blocks, the address table and playing a prompt.
#include <numeric>

#include "chipcore/errorcode.h"
#include "velion16fixture.h"

namespace
{

class Velion16PromptTest : public Velion16Test
{
protected:
    void SetUp() override
    {
        // The base set-up installs the instrument, so it has to run before connect, which asserts
        // that detection succeeds. connect also drops the frames of that detection, and each test
        // starts with an empty record.
        Velion16Test::SetUp();
        connect(driver, typeHipro);
    }

    static std::vector<unsigned char> bytes(int length)
    {
        std::vector<unsigned char> data(static_cast<std::size_t>(length));
        // The values run 1, 2, 3 and wrap at 256, so index i holds (i + 1) mod 256; data[696] is
        // 697 - 512 = 185.
        std::iota(data.begin(), data.end(), static_cast<unsigned char>(1));
        return data;
    }

    Velion16 driver;
};

TEST_F(Velion16PromptTest, APromptTravelsInBlocksOf292Bytes)
{
    const auto data = bytes(700);
    // setVP counts slots from 1 and load_VoicePrompt from 0, so what is staged as 4 is loaded, and
    // reaches the instrument, as 3.
    ASSERT_EQ(driver.setVP(4, 700, data.data()), vxOK);
    ASSERT_EQ(driver.load_VoicePrompt(3), vxOK);
    const auto frames = takeFrames();
    // One header and three blocks: 700 / 292 gives two full blocks and a remainder of 116 bytes.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].bitCount, 160);
    EXPECT_EQ(frames[0].field(32, 32), 3u);
    EXPECT_EQ(frames[0].field(64, 32), 700u);
    EXPECT_EQ(frames[0].field(96, 32), 3u);
    // The last header word is the sum of the three before it: 3 + 700 + 3 = 706.
    EXPECT_EQ(frames[0].field(128, 32), 706u);
    const auto &prompt = instrument.prompts.at(3);
    EXPECT_EQ(prompt.blockNumbers, (std::vector<uint32_t> { 1, 2, 3 }));
    // The last block is sent at full size too, so the instrument holds 876 bytes for a prompt of
    // 700.
    ASSERT_EQ(prompt.data.size(), 3u * 292u);
    // Each group of four bytes goes out as the caller's big-endian word.
    EXPECT_EQ(frames[1].field(64, 32), 0x01020304u);
    // The instrument keeps each word low byte first, which reverses every group of four: 1, 2, 3,
    // 4 arrives as 4, 3, 2, 1. Byte 699 therefore holds the first byte of the group 696 to 699.
    EXPECT_EQ(prompt.data[0], 4);
    EXPECT_EQ(prompt.data[699], data[696]);
    EXPECT_EQ(driver.load_VoicePrompt(3), vxOK) << "the slot is empty now";
    EXPECT_TRUE(takeFrames().empty());
}

// A load of one prompt leaves the others staged: emptied, their own loads
// would send nothing and answer success all the same.
TEST_F(Velion16PromptTest, OtherStagedPromptsStayUntilTheirLoad)
{
    const auto data = bytes(8);
    ASSERT_EQ(driver.setVP(1, 8, data.data()), vxOK);
    // The vector ends with this statement, long before the load, so the test relies on setVP
    // keeping the bytes itself.
    ASSERT_EQ(driver.setVP(2, 584, bytes(584).data()), vxOK);
    ASSERT_EQ(driver.load_VoicePrompt(0), vxOK);
    ASSERT_EQ(driver.load_VoicePrompt(1), vxOK);
    ASSERT_EQ(instrument.prompts.count(1), 1u) << "the prompt staged in slot 1 is sent";
    EXPECT_EQ(instrument.prompts.at(1).blockNumbers, (std::vector<uint32_t> { 1, 2, 3 }))
        << "an exact multiple of 292 sends one block more";
    EXPECT_EQ(instrument.prompts.at(0).length, 8u);

    ASSERT_EQ(driver.setVP(13, 4, data.data()), vxOK);
    ASSERT_EQ(driver.setVP(3, 6, data.data()), vxOK);
    // Drops the frames of the two single loads; the list below must hold those of the load without
    // a number only.
    takeFrames();
    ASSERT_EQ(driver.load_VoicePrompt(), vxOK);
    // A block frame has 2432 bits: two words ahead of the data, 73 data words (292 bytes) and one
    // word after them.
    EXPECT_EQ(takeCommands(),
        (std::vector<std::string> { "16.0/160", "16.1/2432", "16.0/160", "16.1/2432" }));
    EXPECT_EQ(instrument.prompts.at(2).length, 6u);
    EXPECT_EQ(instrument.prompts.at(2).data[4], 0) << "only whole groups of four are copied";
    EXPECT_EQ(instrument.prompts.at(12).data[0], 4);
    EXPECT_EQ(driver.load_VoicePrompt(), vxOK);
    EXPECT_TRUE(takeFrames().empty()) << "every slot was sent";
}

TEST_F(Velion16PromptTest, SlotsAndPromptNumbersAreBounded)
{
    // Four bytes more than a slot holds, so that even the refused length is backed by real data.
    const auto data = bytes(Velion16::promptSlotBytes + 4);
    EXPECT_EQ(driver.setVP(0, 4, data.data()), vxBadArgument);
    EXPECT_EQ(driver.setVP(14, 4, data.data()), vxBadArgument);
    EXPECT_EQ(driver.setVP(1, Velion16::promptSlotBytes + 4, data.data()), vxBadArgument);
    EXPECT_EQ(driver.setVP(1, 4, nullptr), vxBadArgument);
    EXPECT_EQ(lastLine(driver), line("Velion16::setVP", vxBadArgument));
    // Slot 13 is the last one for setVP, but its zero-based number is 12, so 13 is out of range
    // here.
    EXPECT_EQ(driver.load_VoicePrompt(13), vxBadArgument);
    ASSERT_EQ(driver.setVP(1, Velion16::promptSlotBytes, data.data()), vxOK);
    ASSERT_EQ(driver.load_VoicePrompt(0), vxOK);
    const auto &prompt = instrument.prompts.at(0);
    // 25 blocks cover 7300 bytes, more than the slot holds, which is why the final byte is
    // padding.
    ASSERT_EQ(prompt.blockNumbers.size(), 25u);
    EXPECT_EQ(prompt.data.back(), 0) << "past the slot the last block carries zeros";
}

TEST_F(Velion16PromptTest, AFailedBlockKeepsTheSlot)
{
    ASSERT_EQ(driver.setVP(1, 300, bytes(300).data()), vxOK);
    instrument.refusedCommand = 16;
    EXPECT_EQ(driver.load_VoicePrompt(0), vxChecksumError);
    EXPECT_EQ(lastLine(driver), line("Velion16::load_VoicePrompt", vxChecksumError));
    instrument.refusedCommand = -1;
    // Forgets the frames of the refused attempt, so that the count below covers the second load
    // alone.
    takeFrames();
    ASSERT_EQ(driver.load_VoicePrompt(0), vxOK);
    EXPECT_EQ(takeFrames().size(), 3u) << "header and two blocks again";
}

TEST_F(Velion16PromptTest, AddressTableBothWays)
{
    // Elements 48 to 71 hold 0x123456: the top half of word 1 and the low byte of word 2.
    instrument.addressTable[1] = 0x34560000u;
    instrument.addressTable[2] = 0x00000012u;
    const ParamsMap table = driver.getVPAddressTable();
    ASSERT_EQ(table.size(), 26u);
    EXPECT_EQ(table.at("P1_Start_Address"), 1193046);
    EXPECT_EQ(takeCommands(), (std::vector<std::string> { "17.0/704" }));

    // A second driver that has not read the table: its load overwrites all 21 words with zeros,
    // the address set above included.
    Velion16 fresh;
    connect(fresh, typeHipro);
    ASSERT_EQ(fresh.load_VPAddressTable(), vxOK);
    EXPECT_EQ(instrument.addressTable, std::vector<uint32_t>(21, 0));
    ASSERT_EQ(fresh.getVPAddressTable().size(), 26u);
    EXPECT_EQ(fresh.getVPAddressTable().at("P4_Start_Address"), 0);

    // With another chip identity the read fails, and the caller sees that as an empty map.
    instrument.chipId = 0;
    EXPECT_TRUE(driver.getVPAddressTable().empty());
}

TEST_F(Velion16PromptTest, PlayingAPrompt)
{
    ASSERT_EQ(driver.testPrompt(12), vxOK);
    EXPECT_EQ(instrument.promptFirst, -1);
    EXPECT_EQ(instrument.promptSecond, 12);
    // The sum covers both values sent: -1 + 12 = 11.
    EXPECT_EQ(instrument.promptSum, 11);
    EXPECT_EQ(driver.testPrompt(13), vxBadArgument);
    EXPECT_EQ(driver.testPrompt(-1), vxBadArgument);
    EXPECT_EQ(lastLine(driver), line("Velion16::testPrompt", vxBadArgument));
}

} // namespace
