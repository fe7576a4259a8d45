#ifndef TESTS_CHIPCORE_PACKED_PACKEDSESSION_H
#define TESTS_CHIPCORE_PACKED_PACKEDSESSION_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chipcore/chipcore.h"
#include "platform/clock.h"
#include "platform/packedsim/packedinstrument.h"
#include "platform/simulator/simframe.h"

// A fresh HI-PRO box and simulator with one packed instrument on the left
// channel, and a clock whose waits take no time.
class PackedSession : public ::testing::Test
{
protected:
    explicit PackedSession(platform::PackedInstrument::Family family);
    void SetUp() override;
    void TearDown() override;

    // Puts the driver on the left side of the HI-PRO box.
    static void connect(Chipcore &driver);
    // The frames the instrument has seen since the last call.
    std::vector<platform::SimFrame> takeFrames();
    // Blocks of the image the driver read or loaded, by command (0 read, 1 load).
    static std::vector<int> blocksOf(const std::vector<platform::SimFrame> &frames, int command);
    // Fills the instrument's image with a pattern that differs from block to
    // block and stores a valid image sum.
    void fillImage(uint32_t seed);
    // Fills the image as fillImage does, with the matrix gain's fine part (at
    // fineBit of every program) kept within its table, reads it with the driver
    // and gives the frames that an update right after the read sends.
    std::vector<platform::SimFrame> updateAfterRead(
        Chipcore &driver, uint32_t seed, int bitsPerProgram, int fineBit);

    platform::PackedInstrument instrument;
    platform::ManualClock clock;
};

// The line logError queues for a code's text at that place.
std::string line(const std::string &where, int code);

#endif
