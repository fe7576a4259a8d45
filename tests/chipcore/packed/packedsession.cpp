/*
 * Builds the session the packed-chip tests share: a reset box and simulator, a clock under test
 * control, and one simulated instrument on channel 0. The helpers connect a driver to it, fill its
 * image with a repeatable pattern and turn the recorded frames into block numbers. Whoever changes
 * the image must write its sum again before a driver reads it.
 */
#include "packedsession.h"

#include <map>

#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"

PackedSession::PackedSession(platform::PackedInstrument::Family family)
    : instrument(0, family)
{
}

void PackedSession::SetUp()
{
    // The simulator is reset before the instrument is installed, so the installed responder is the
    // one in force when a test starts.
    platform::hiproBox().reset();
    platform::instrumentSimulator().reset();
    platform::setClock(&clock);
    instrument.install();
}

void PackedSession::TearDown()
{
    platform::instrumentSimulator().reset();
    // The clock is a member of this fixture, so the global pointer must be withdrawn before the
    // fixture is destroyed.
    platform::setClock(nullptr);
}

void PackedSession::connect(Chipcore &driver)
{
    // Side 0 is the channel the instrument was built for. The queue is emptied last, so tests can
    // compare it whole.
    driver.setWhichSide(0);
    ASSERT_EQ(driver.setIntefaceType(0), 0);
    driver.clearErrorQueue();
}

std::vector<platform::SimFrame> PackedSession::takeFrames()
{
    // Copied before the simulator's list is cleared, so each frame is handed out once.
    std::vector<platform::SimFrame> frames = platform::instrumentSimulator().frames();
    platform::instrumentSimulator().clearFrames();
    return frames;
}

std::vector<int> PackedSession::blocksOf(const std::vector<platform::SimFrame> &frames, int command)
{
    std::vector<int> blocks;
    for (const platform::SimFrame &f : frames) {
        // A block number is the four bits from bit 4. When the seven bits from bit 8 hold 84, bit
        // 15 adds 16, so 3 with that bit set is block 19. Frames of another length or command are
        // skipped.
        if (f.bitCount == 80 && static_cast<int>(f.field(0, 4)) == command)
            blocks.push_back(
                static_cast<int>(f.field(4, 4) | (f.field(8, 7) == 84 ? f.field(15, 1) << 4 : 0)));
    }
    return blocks;
}

void PackedSession::fillImage(uint32_t seed)
{
    // Takes the upper half of a 32-bit product that wraps on overflow: seed 7 gives 21380 for word
    // 0. The same seed always gives the same image, and the 76 words cover 19 blocks.
    for (int w = 0; w < 4 * 19; ++w)
        instrument.setField(16 * w, 16, (seed * (w + 1) * 2654435761u) >> 16);
    instrument.writeImageSum();
}

std::vector<platform::SimFrame> PackedSession::updateAfterRead(
    Chipcore &driver, uint32_t seed, int bitsPerProgram, int fineBit)
{
    fillImage(seed);
    for (int p = 0; p < 5; ++p) {
        // fineBit counts from the start of the image, so it already includes the first program's
        // offset.
        const int fine = bitsPerProgram * p + fineBit;
        // A three-bit field can hold 6 and 7, which lie outside the table; the remainder turns
        // them into 0 and 1. This breaks the sum fillImage wrote, so it is written again below.
        instrument.setField(fine, 3, instrument.field(fine, 3) % 6);
    }
    instrument.writeImageSum();
    connect(driver);
    EXPECT_EQ(driver.read(), 0);
    takeFrames();
    EXPECT_EQ(driver.loadUpdates(), 0);
    return takeFrames();
}

std::string line(const std::string &where, int code)
{
    // The texts are compared character for character, punctuation included. at() throws for a code
    // that is not listed, so a test expecting a new code needs an entry here.
    static const std::map<int, std::string> texts = {
        { 1, "vxNoProgrammer - No programmer interface found." },
        { 2, "vxNoInstrument - No hearing instrument found." },
        { 3, "vxBadArgument - Function was passed invalid data." },
        { 5, "vxNotRead - Attempt to operate on aid data prior to reading aid data." },
        { 6,
            "vxChecksumError - Data received checksum calculation does not match checksum included "
            "in data.." },
        { 10, "vxWrongInstrument - Instrument connected is not the one expected." },
    };
    return where + "(): " + texts.at(code);
}
