/*
 * Drives the packed-image handling of GenericPacked against a simulated instrument and checks both
 * sides: the frames that went out and the maps the driver ends up with. TestPacked replaces the
 * chip-specific packers with ones that only log their calls, so the order and bit positions the
 * base chooses can be compared as strings. Most tests first read the instrument, because load and
 * loadUpdates refuse to run without a successful read, and then drop the frames and the log so
 * that only the step under test is counted. Numeric results are the codes whose texts line()
 * holds, with 0 for success.
 */
#include "chipcore/packed/genericpacked.h"

#include <string>

#include "packedsession.h"

namespace
{

using platform::PackedInstrument;
using platform::SimFrame;

// A packed chip of the Halcyra geometry whose own packers only record that they
// ran, so that the base's image handling shows alone.
class TestPacked : public GenericPacked
{
public:
    // With five programs of 96 bits from bit 16, program p starts at 16 + 96 x p, which gives the
    // 16, 112, 208, 304 and 400 that the call logs expect.
    TestPacked() { setFamily({ 5, 16, 96, 480, 12, 12, 81, 0x8A, typeHalcyra, 16 }); }

    using GenericPacked::calculateCheckSum;
    using GenericPacked::packContiguousBEQs;
    using GenericPacked::packValue;
    using GenericPacked::readCheckSum;
    using GenericPacked::unpackValue;

    // Gives the base's own stored map, not a copy, so a test can change a gain without passing
    // through a setter; the next load or update packs what is written here.
    ProgramsMap &programs() { return storedPrograms_; }
    // Log of packer calls in the order they ran. Nothing in this class empties it, so a test that
    // compares it whole must start from an empty log.
    std::vector<std::string> calls;

    int16_t setToTest(int32_t) override { return 0; }

protected:
    void packConfigs() override { calls.push_back("packConfigs"); }
    void unpackConfigs() override { calls.push_back("unpackConfigs"); }
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override { return configs; }
    void unpackAmpSpecificParams(int32_t start, int32_t p) override
    {
        calls.push_back("unpack " + std::to_string(p) + " at " + std::to_string(start));
    }
    void packAmpSpecificParams(int32_t start, int32_t p) override
    {
        calls.push_back("pack " + std::to_string(p) + " at " + std::to_string(start));
    }
    void packMda() override { calls.push_back("packMda"); }
    void unpackMda() override { calls.push_back("unpackMda"); }
};

class GenericPackedTest : public PackedSession
{
protected:
    GenericPackedTest()
        : PackedSession(PackedInstrument::halcyra)
    {
    }
    void SetUp() override
    {
        // The base set-up resets the box and the simulator and installs the instrument, so it has
        // to come before the image is filled and the driver connected.
        PackedSession::SetUp();
        fillImage(7);
        connect(driver);
    }

    // Reads the instrument and forgets the frames.
    void readInstrument()
    {
        // ASSERT_EQ ends only this helper, so after a failed read the frames and the log are kept
        // and the test body goes on.
        ASSERT_EQ(driver.read(), 0);
        takeFrames();
        driver.calls.clear();
    }

    TestPacked driver;
};

TEST_F(GenericPackedTest, ReadFetchesEveryBlockAndUnpacksEveryProgram)
{
    // 16 + 192 + 12 is bit 220. The image sum is written again afterwards because a read with a
    // stale sum is refused.
    instrument.setField(16 + 96 * 2 + 4 * 3, 4, 9); // BEQ4_gain of program 2
    instrument.writeImageSum();
    ASSERT_EQ(driver.read(), 0);
    EXPECT_TRUE(driver.isDeviceRead());

    const std::vector<SimFrame> frames = takeFrames();
    // Twelve blocks of 64 bits make the 768-bit image, or 48 words, the last of which (word 47)
    // holds the sum.
    EXPECT_EQ(blocksOf(frames, 0), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    for (int b = 0; b < 12; ++b) {
        // Each read frame carries the previous block's data bits; the first none.
        for (int i = 0; i < 64; ++i) {
            // For block 3 and i = 5, frame bit 21 must equal image bit 64 x 2 + 5 = 133.
            const uint32_t previous = b == 0 ? 0 : instrument.field(64 * (b - 1) + i, 1);
            ASSERT_EQ(frames[b].field(16 + i, 1), previous) << "block " << b << " bit " << i;
        }
    }
    EXPECT_EQ(driver.getParams().at(2).at("BEQ4_gain"), 9);
    EXPECT_EQ(driver.getParams().at(4).count("BEQ12_gain"), 1u);
    EXPECT_EQ(driver.calls,
        (std::vector<std::string> { "unpack 0 at 16", "unpack 1 at 112", "unpack 2 at 208",
            "unpack 3 at 304", "unpack 4 at 400", "unpackConfigs", "unpackMda" }));
    EXPECT_EQ(driver.readCheckSum(), instrument.word(47));
}

TEST_F(GenericPackedTest, ImageSumWrapsAt16Bits)
{
    struct Case {
        const char *what;
        uint16_t stored;
        int16_t result;
    };
    // Words 0 and 1 bring the sum to 65536 + 5; every other covered word is 0.
    for (const Case c : { Case { "wrapped sum", 5, 0 }, Case { "unwrapped sum", 0, 6 },
             Case { "off by one", 6, 6 } }) {
        SCOPED_TRACE(c.what);
        for (int w = 0; w < 48; ++w)
            instrument.setField(16 * w, 16, 0);
        // 0xFFFF + 6 = 65541, which is 5 in 16 bits. Stored sums of 0 and 6 must both fail, so an
        // error of one in the wrap is noticed.
        instrument.setField(0, 16, 0xFFFF);
        instrument.setField(16, 16, 6);
        instrument.setField(16 * 47, 16, c.stored);
        // A new driver for each case, because a successful read leaves isDeviceRead true even when
        // a later read fails.
        TestPacked fresh;
        connect(fresh);
        EXPECT_EQ(fresh.read(), c.result);
        EXPECT_EQ(fresh.isDeviceRead(), c.result == 0);
    }
}

TEST_F(GenericPackedTest, ReadWithABadSumKeepsTheMapsAndImage)
{
    readInstrument();
    const ProgramsMap before = driver.getParams();
    instrument.setField(
        16, 4, (instrument.field(16, 4) + 1) & 15); // BEQ1 of program 0, sum not updated
    EXPECT_EQ(driver.read(), 6);
    EXPECT_EQ(driver.getErrorQueue().back(), line("GenericPacked::read", 6));
    EXPECT_EQ(driver.getParams(), before);
    EXPECT_TRUE(driver.calls.empty()) << "nothing unpacked";
    EXPECT_TRUE(driver.isDeviceRead()) << "the earlier read stands";
    // The sum is computed over the driver's held image, so a match shows that the blocks of the
    // refused read did not replace part of it.
    EXPECT_EQ(driver.calculateCheckSum(), driver.readCheckSum()) << "the image last read stays";
}

TEST_F(GenericPackedTest, LoadSendsEveryBlockWithItsSum)
{
    readInstrument();
    // BEQ7 of program 3 lies at bit 16 + 288 + 24 = 328. The value is read back from the
    // instrument below to show that the map, not the image read earlier, is what goes out.
    driver.programs()[3]["BEQ7_gain"] = 2;
    ASSERT_EQ(driver.load(), 0);
    const std::vector<SimFrame> frames = takeFrames();
    EXPECT_EQ(blocksOf(frames, 1), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(instrument.field(16 + 96 * 3 + 4 * 6, 4), 2u);
    EXPECT_EQ(instrument.imageSum(), instrument.word(47));
    EXPECT_EQ(driver.calls,
        (std::vector<std::string> { "pack 0 at 16", "pack 1 at 112", "pack 2 at 208",
            "pack 3 at 304", "pack 4 at 400", "packConfigs", "packMda" }));
    EXPECT_EQ(driver.getParams().size(), 5u) << "no program beyond the fifth";
}

TEST_F(GenericPackedTest, LoadUpdatesSendsOnlyChangedBlocksAndTheSum)
{
    readInstrument();
    ASSERT_EQ(driver.loadUpdates(), 0);
    EXPECT_TRUE(takeFrames().empty()) << "nothing changed";

    // Adding 1 and masking to 4 bits changes the value whatever the pattern held (15 becomes 0),
    // so there is a difference to send. The field is at bits 16 to 19 in block 0, and the changed
    // sum brings in block 11.
    driver.programs()[0]["BEQ1_gain"] = (driver.programs()[0]["BEQ1_gain"] + 1) & 15;
    ASSERT_EQ(driver.loadUpdates(), 0);
    EXPECT_EQ(blocksOf(takeFrames(), 1), (std::vector<int> { 0, 11 }));
    EXPECT_EQ(instrument.imageSum(), instrument.word(47));

    driver.programs()[4]["BEQ12_gain"]
        = (driver.programs()[4]["BEQ12_gain"] + 3) & 15; // bits 444-447
    ASSERT_EQ(driver.loadUpdates(), 0);
    // Block 0 is not sent again: after a successful update, the next one compares with what was
    // sent then, not with the image first read.
    EXPECT_EQ(blocksOf(takeFrames(), 1), (std::vector<int> { 6, 11 }));
}

TEST_F(GenericPackedTest, FailedLoadIsSentAgainByTheNextUpdate)
{
    readInstrument();
    driver.programs()[0]["BEQ2_gain"] = (driver.programs()[0]["BEQ2_gain"] + 1) & 15;
    // Without a responder on channel 0 nothing answers, and the update fails with code 2.
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(driver.loadUpdates(), 2);
    EXPECT_EQ(driver.getErrorQueue().back(), line("GenericPacked::loadUpdates", 2));
    // Drops the frames of the failed attempt, so that the list below holds the retry alone.
    takeFrames();
    instrument.install();
    ASSERT_EQ(driver.loadUpdates(), 0);
    // The gain has not been touched since the failure. Block 0 goes out again because a failed
    // send must not count as the instrument's new content.
    EXPECT_EQ(blocksOf(takeFrames(), 1), (std::vector<int> { 0, 11 }));
}

TEST_F(GenericPackedTest, LoadNeedsASuccessfulRead)
{
    EXPECT_EQ(driver.load(), 5);
    EXPECT_EQ(driver.loadUpdates(), 5);
    // The whole queue can be compared because connect() emptied it; both calls fail before any
    // frame is sent.
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue { line("GenericPacked::load", 5), line("GenericPacked::loadUpdates", 5) }));
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(GenericPackedTest, LockSendsItsFrameAndChecksTheMatchFlag)
{
    // No read comes first: unlike load, lock does not depend on one.
    ASSERT_EQ(driver.lock(), 0);
    const std::vector<SimFrame> frames = takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].field(0, 4), 2u);
    // The field's lowest bit is frame bit 16, so bits 17 and 18 weigh 2 and 4 and give 6.
    EXPECT_EQ(frames[0].field(16, 32), 6u) << "bits 17 and 18 set";
    EXPECT_EQ(frames[0].field(48, 32), 0u);
    EXPECT_EQ(instrument.locks, 1);

    // The XOR flips one stored bit whatever its value, and the sum is left alone on purpose.
    instrument.setField(0, 1, instrument.field(0, 1) ^ 1u); // the stored sum no longer matches
    EXPECT_EQ(driver.lock(), 6);
    EXPECT_EQ(driver.getErrorQueue().back(), line("Chipcore::testCheckSumMatchFlag", 6));
}

TEST_F(GenericPackedTest, WithoutInterfaceOrInSimulationNothingIsSent)
{
    TestPacked unconnected;
    EXPECT_EQ(unconnected.read(), 1);
    EXPECT_EQ(unconnected.load(), 1);
    EXPECT_EQ(unconnected.lock(), 1);
    EXPECT_EQ(unconnected.getErrorQueue(),
        (MessageQueue { line("GenericPacked::read", 1), line("GenericPacked::load", 1),
            line("GenericPacked::lock", 1) }));

    // In simulation read, load and lock report success without a frame, but the read does not
    // count as a device read. That is why loadUpdates still answers 5.
    TestPacked simulated;
    ASSERT_EQ(simulated.setIntefaceType(2), 0);
    EXPECT_EQ(simulated.read(), 0);
    EXPECT_FALSE(simulated.isDeviceRead());
    EXPECT_EQ(simulated.load(), 0);
    EXPECT_EQ(simulated.lock(), 0);
    EXPECT_EQ(simulated.loadUpdates(), 5);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(GenericPackedTest, AnswersFromAnotherChipOrNoneAreRefused)
{
    struct Case {
        const char *what;
        uint8_t chip;
        int16_t result;
        const char *where;
    };
    const Case cases[] = {
        { "another known chip", 0x2A, 10, "GenericPacked::read" },
        { "an unknown chip", 0x00, 2, "Chipcore::isValidKnownInstrument" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        instrument.chipId = c.chip;
        // Emptied for each case so that the queue must hold exactly one line. A known but
        // different chip is reported by read itself, an unknown one by the check below it.
        driver.clearErrorQueue();
        EXPECT_EQ(driver.read(), c.result);
        EXPECT_EQ(driver.getErrorQueue(), MessageQueue { line(c.where, c.result) });
        EXPECT_FALSE(driver.isDeviceRead());
    }
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(driver.lock(), 2);
    EXPECT_EQ(driver.getErrorQueue().back(), line("GenericPacked::lock", 2));
}

TEST_F(GenericPackedTest, FieldAccessKeepsToItsWidth)
{
    // A fresh driver's image is zero here, so the 32 bits read back as 0 show that the oversized
    // count was dropped and not cut to 32.
    driver.packValue(0xFFFFFFFF, 100, 40);
    EXPECT_EQ(driver.unpackValue(100, 32), 0u) << "a count above 32 writes nothing";
    driver.packValue(0x2D, 100, 4);
    // 0x2D is 10 1101 in binary, and four bits of it are 1101 = 0xD. Reading eight bits shows that
    // bits 104 to 107 were not touched.
    EXPECT_EQ(driver.unpackValue(100, 8), 0xDu);
    driver.programs()[0]["BEQ3_gain"] = 17;
    // BEQ3 is the third 4-bit field of the program, hence bit 16 + 8. The packer keeps 17 to its
    // field, where a carry would spill into BEQ4.
    driver.packContiguousBEQs(16, 0);
    EXPECT_EQ(driver.unpackValue(16 + 8, 4), 1u) << "the low 4 bits of 17";
}

} // namespace
