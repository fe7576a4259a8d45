/*
 * Runs KV_Init against a simulated box in mode 66 and checks when the library starts the
 * application already there, when it rewrites it from the image file, and when it gives up. A test
 * arranges the EEPROM header, the image file or the box's replies, calls KV_Init, and then looks
 * at the request log, the trace lines and the box's flash, EEPROM and mode. Tests that look for a
 * trace line set debug flag 1 before KV_Init, because the lines are collected while the call runs.
 */
#include "ferrowfixture.h"

#include <fstream>

namespace
{

constexpr uint32_t validMark = 0xDEADBEEF;
constexpr uint32_t imageVersion = 0x00020005;
// 38 pages of 256 bytes, hence the expected 38 erases, writes and reads below.
constexpr size_t imageSize = 9728;

// The box waits in its boot loader; the library carries an image of its own.
class BootLoaderTest : public FerrowTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it sets folder, which writeImage needs.
        FerrowTest::SetUp();
        simulator.box().setMode(66);
        image.resize(imageSize);
        // i * 7 alone repeats every 256 bytes. Adding the page number makes the pages differ (byte
        // 0 is 0, byte 256 is 1), so a page written to the wrong place is noticed.
        for (size_t i = 0; i < imageSize; ++i)
            image[i] = static_cast<uint8_t>(i * 7 + i / 256);
        // The version lies at offset 136, low byte first: 5, 0, 2, 0.
        for (int i = 0; i < 4; ++i)
            image[136 + i] = static_cast<uint8_t>(imageVersion >> (8 * i));
        writeImage(image);
    }

    void writeImage(const Bytes &bytes)
    {
        std::ofstream(folder + "/zo301app.bin", std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }

    size_t countOf(uint8_t subCommand) const
    {
        // Byte 1 of a request is its type, 102 for the boot loader's, and byte 2 the sub-command.
        size_t count = 0;
        for (const Bytes &request : requests())
            count += request[1] == 102 && request[2] == subCommand;
        return count;
    }

    Bytes flashImage() const
    {
        // The cast lets this const method call box(); the flash is only copied from.
        auto &flash = const_cast<BootLoaderTest *>(this)->simulator.box().flash();
        return Bytes(flash.begin(), flash.begin() + imageSize);
    }

    Bytes image;
};

// The header is read twice: once to decide about an update, and again just before the start
// command 'A' (65).
TEST_F(BootLoaderTest, CurrentApplicationIsStartedAsItIs)
{
    simulator.box().setEepromHeader(validMark, 1, 2, imageVersion);
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), noError);
    EXPECT_EQ(requests(),
        (std::vector<Bytes> {
            frame(101, 0),
            frame(102, 'r', { 0, 0, 16, 0 }),
            frame(102, 'r', { 0, 0, 16, 0 }),
            { 166, 102, 65, 0, 0, 0, 167 },
        }));
    EXPECT_TRUE(saw("- -    Not updating flash"));
    EXPECT_EQ(simulator.box().mode(), 65);
}

TEST_F(BootLoaderTest, OlderApplicationIsRewrittenAndVerified)
{
    simulator.box().setEepromHeader(validMark, 0x11111111, 0x22222222, imageVersion - 1);
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), noError);
    EXPECT_TRUE(saw("- -    Flash has old version"));
    EXPECT_TRUE(saw("- -    Updating application code..."));
    EXPECT_TRUE(saw("- -    Application update successful"));
    EXPECT_EQ(countOf('E'), 38u);
    EXPECT_EQ(countOf('W'), 38u);
    EXPECT_EQ(countOf('R'), 38u);
    EXPECT_EQ(flashImage(), image);

    // The valid mark goes first, then page by page: erase, write.
    EXPECT_EQ(requests()[2], frame(102, 'w', { 0, 0, 4, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(requests()[3], (Bytes { 166, 102, 69, 0, 2, 0, 167, 0, 0, 168 }));
    Bytes firstPage(image.begin(), image.begin() + 256);
    firstPage.insert(firstPage.begin(), 2, 0);
    EXPECT_EQ(requests()[4], frame(102, 'W', firstPage));
    // { 0, 1 } is address 256, low byte first: the start of the second page.
    EXPECT_EQ(requests()[5], frame(102, 'E', { 0, 1 }));
    // Indexes 0 to 2 are the status query, the header read and the mark; 76 erases and writes
    // follow, so index 79 is the first read back, address 0 and count 256.
    EXPECT_EQ(requests()[2 + 76 + 1], frame(102, 'R', { 0, 0, 0, 1 }));
    // Words 1 and 2 are kept; the version becomes the image's.
    EXPECT_EQ(simulator.box().eepromWord(0), validMark);
    EXPECT_EQ(simulator.box().eepromWord(1), 0x11111111u);
    EXPECT_EQ(simulator.box().eepromWord(2), 0x22222222u);
    EXPECT_EQ(simulator.box().eepromWord(3), imageVersion);
    EXPECT_EQ(requests().back(), (Bytes { 166, 102, 65, 0, 0, 0, 167 }));
    EXPECT_EQ(simulator.box().mode(), 65);
}

// Without the mark a newer version does not save the flash: 0x00020006 is replaced by the image's
// 0x00020005.
TEST_F(BootLoaderTest, TheMarkDecidesOverANewerVersion)
{
    simulator.box().setEepromHeader(0x12345678, 0, 0, imageVersion + 1);
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), noError);
    EXPECT_TRUE(saw("- -    Flash not flagged as valid"));
    EXPECT_EQ(countOf('W'), 38u);
    EXPECT_EQ(simulator.box().eepromWord(3), imageVersion);
}

TEST_F(BootLoaderTest, ErasedEepromIsRewritten)
{
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), noError);
    EXPECT_FALSE(saw("- -    EEPROM never written"));
    EXPECT_EQ(countOf('W'), 38u);
}

// The fourth word is 0x0000FFFF here, not all ones. This header brings the extra message, which
// ErasedEepromIsRewritten expects to be absent for the EEPROM the simulator starts with.
TEST_F(BootLoaderTest, NeverWrittenEepromIsSaidSo)
{
    simulator.box().setEepromHeader(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x0000FFFF);
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), noError);
    EXPECT_TRUE(saw("- -    Flash not flagged as valid"));
    EXPECT_TRUE(saw("- -    EEPROM never written"));
    EXPECT_EQ(countOf('W'), 38u);
}

// The mark cleared before the first erase stays 0 when verification fails, so a later KV_Init does
// not take this flash for a valid application.
TEST_F(BootLoaderTest, FailedVerificationLeavesTheBoxInItsBootLoader)
{
    simulator.box().setEepromHeader(validMark, 0, 0, 1);
    simulator.box().breakFlashPage(20);
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), errKVReload);
    EXPECT_TRUE(saw("- -    Flash verification failed"));
    // Both runs stop at page 20 and the link is closed.
    EXPECT_EQ(countOf('R'), 2u * 21u);
    EXPECT_EQ(countOf('A'), 0u);
    EXPECT_TRUE(saw("- - < KV_Close  (returned noError)"));
    EXPECT_EQ(simulator.box().eepromWord(0), 0u);
    EXPECT_EQ(simulator.box().mode(), 66);
}

// One refused erase ends the first run with errKVReload; the second run starts over and its
// success is what KV_Init returns.
TEST_F(BootLoaderTest, SecondUpdateRunMendsAFailedFirst)
{
    simulator.box().setEepromHeader(validMark, 0, 0, 1);
    simulator.box().refuseNext(102, 'E');
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), noError);
    EXPECT_TRUE(saw("- -    Could not erase flash"));
    EXPECT_TRUE(saw("- - < bootUpdateAppFlash  (returned errKVReload)"));
    EXPECT_EQ(flashImage(), image);
    EXPECT_EQ(simulator.box().mode(), 65);
}

// The queued replies answer in turn: mode 66, a header with the valid mark and the current
// version, then status 160 for the second header read.
TEST_F(BootLoaderTest, UnreadableHeaderWhenStartingRefusesToStart)
{
    const Bytes header { 0xEF, 0xBE, 0xAD, 0xDE, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 2, 0 };
    simulator.queueReply(reply(101, 0, { 66, 0 }));
    simulator.queueReply(reply(102, 0, header));
    simulator.queueReply(reply(102, 160));
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), errKVTaskFailure);
    EXPECT_TRUE(saw("- - < bootRunApp  (returned errKVTaskFailure)"));
    EXPECT_EQ(countOf('A'), 0u);
    EXPECT_EQ(KV_TestMode(), errKVCommTimeout);
}

TEST_F(BootLoaderTest, WithoutAnImageOnlyAValidApplicationStarts)
{
    std::remove((folder + "/zo301app.bin").c_str());
    simulator.box().setEepromHeader(validMark, 0, 0, 1);
    EXPECT_EQ(KV_Init(), noError);
    EXPECT_EQ(simulator.box().mode(), 65);

    // With the mark gone and no image, the update stops before the 'w' that would clear the mark.
    simulator.box().setMode(66);
    simulator.box().setEepromHeader(0, 0, 0, 1);
    simulator.clearRequests();
    KV_SetDebugFlags(1);
    EXPECT_EQ(KV_Init(), errKVReload);
    EXPECT_TRUE(saw("- -    No application image to write"));
    EXPECT_EQ(countOf('w'), 0u);
}

TEST_F(BootLoaderTest, ImageOfAnotherSizeIsNotWritten)
{
    writeImage(Bytes(imageSize - 1, 0));
    simulator.box().setEepromHeader(0, 0, 0, 1);
    EXPECT_EQ(KV_Init(), errKVReload);
    EXPECT_EQ(countOf('E'), 0u);
}

TEST_F(BootLoaderTest, InitClearsThePreSendDelayEvenAfterAFailedUpdate)
{
    // The delay can be set only once the box is up, so the box begins in mode 65 and drops to its
    // boot loader afterwards.
    simulator.box().setMode(65);
    initBox();
    const KvParams params { 0, 0, 0, 0, 0, 30 };
    ASSERT_EQ(KV_SetParams(&params), noError);
    simulator.box().setMode(66);
    simulator.box().setEepromHeader(0, 0, 0, 1);
    std::remove((folder + "/zo301app.bin").c_str());
    ASSERT_EQ(KV_Init(), errKVReload);
    ASSERT_EQ(KV_Init(), errKVReload);
    KvParams back {};
    KV_GetParams(&back);
    EXPECT_EQ(back.preSendDelay, 0);
}

} // namespace
