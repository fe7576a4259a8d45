#include "instrument/genericamp.h"
#include "tests/instrument/genericampfixture.h"

namespace {

// What a slot answers of its family, for every family code and for codes
// that name none.
struct FamilyCase {
    int ampType;
    int channels;
    int programSlots;
    bool atc;
    int telecoilInput;
    bool testTone;
    int nl2FamilyOption;
};

const FamilyCase cases[] = {
    {2, 2, 4, false, 0, false, 1},    {5, 4, 4, false, 0, false, 1},  {1000, 4, 4, false, 0, false, 1},
    {6, 4, 4, false, 0, false, 1},    {7, 4, 5, true, 0, true, 1},    {8, 4, 5, true, 0, false, 1},
    {9, 2, 5, true, 2, true, 1},      {16, 2, 5, true, 2, true, 1},   {18, 2, 5, true, 2, true, 1},
    {10, 8, 5, true, 2, true, 2},     {20, 8, 5, true, 2, true, 2},   {19, 4, 5, true, 2, true, 1},
    {21, 4, 5, true, 0, true, 1},     {1001, 6, 5, true, 0, true, 1}, {23, 8, 5, true, 2, true, 2},
    {24, 16, 5, true, 2, true, 2},    {100, 8, 5, true, 1, false, 1}, {-1, 0, 0, true, 0, false, 1},
    {17, 0, 0, true, 0, false, 1},
};

TEST_F(GenericAmpTest, EachFamilyAnswersItsChannelsProgramsTelecoilAndTones)
{
    for (const FamilyCase &c : cases) {
        amp->currentAmpType = c.ampType;
        EXPECT_EQ(amp->numberOfChannels(), c.channels) << c.ampType;
        EXPECT_EQ(amp->getMaxProgramCount(), c.programSlots) << c.ampType;
        EXPECT_EQ(amp->supportsATC(), c.atc) << c.ampType;
        EXPECT_EQ(amp->telecoilInputCode(), c.telecoilInput) << c.ampType;
        EXPECT_EQ(amp->supportsTestTone(), c.testTone) << c.ampType;
        EXPECT_EQ(amp->getFamilyOptionForNl2(), c.nl2FamilyOption) << c.ampType;
    }
}

} // namespace
