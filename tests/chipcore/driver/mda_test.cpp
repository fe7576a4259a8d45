/*
 * Checks the passcode rules of ProtectedMDA and the write guard of LibrarySettings. A small
 * subclass counts how often the protected memory is cleared, which shows whether a refused call
 * had any effect. Each passcode test runs as a chain, where every accepted change sets the
 * passcode the next call needs.
 */
#include <gtest/gtest.h>

#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"
#include "chipcore/protectedmda.h"

namespace
{

// An MDA part whose protected fields are one flag.
class TestProtectedMda : public ProtectedMDA
{
public:
    int16_t readMda() override { return 0; }
    int16_t loadMda() override { return 0; }
    int16_t lockMda() override { return 0; }
    void clearProtectedMemory() override { ++clears; }

    int clears = 0;
};

// Read from the library, so the tests do not depend on the number itself, as long as it differs
// from the passcodes they use.
const int32_t cleared = LibrarySettings::clearedPasscode();

TEST(ProtectedMda, PasscodeChangesOnlyWithTheStoredOne)
{
    TestProtectedMda mda;
    // A refused change leaves the stored passcode alone, so the next call still opens with the
    // cleared value.
    EXPECT_EQ(mda.setMdaPasscode(cleared + 1, 77), vxWrongPasscode);
    EXPECT_EQ(mda.setMdaPasscode(cleared, 77), vxOK);
    EXPECT_EQ(mda.setMdaPasscode(cleared, 78), vxWrongPasscode)
        << "the old passcode no longer opens";
    EXPECT_EQ(mda.setMdaPasscode(77, 77), vxOK) << "old equals new";
    // Negative numbers work as passcodes like any others.
    EXPECT_EQ(mda.setMdaPasscode(77, -5), vxOK);
    EXPECT_EQ(mda.setMdaPasscode(-5, 1), vxOK);
}

TEST(ProtectedMda, ClearingNeedsThePasscodeAndRestoresTheClearedValue)
{
    TestProtectedMda mda;
    ASSERT_EQ(mda.setMdaPasscode(cleared, 4321), vxOK);
    EXPECT_EQ(mda.clearPasscodeAndMda(1234), vxWrongPasscode);
    EXPECT_EQ(mda.clears, 0) << "a refused clear changes nothing";
    EXPECT_EQ(mda.clearPasscodeAndMda(4321), vxOK);
    EXPECT_EQ(mda.clears, 1);
    EXPECT_EQ(mda.setMdaPasscode(4321, 1), vxWrongPasscode);
    EXPECT_EQ(mda.setMdaPasscode(cleared, 1), vxOK);

    TestProtectedMda copy(mda);
    EXPECT_EQ(copy.setMdaPasscode(1, 2), vxOK) << "a copy carries the passcode";
}

TEST(LibrarySettings, WriteGuardIsNotZeroAndOnlyItsValueCounts)
{
    const int32_t guard = LibrarySettings::writeGuard();
    EXPECT_NE(guard, 0);
    EXPECT_TRUE(LibrarySettings::carriesWriteGuard({ { "test", guard } }));
    EXPECT_FALSE(LibrarySettings::carriesWriteGuard({}));
    EXPECT_FALSE(LibrarySettings::carriesWriteGuard({ { "test", 0 } }));
    // Adding 65536 leaves the low 16 bits unchanged, so this fails if the guard is compared in 16
    // bits.
    EXPECT_FALSE(LibrarySettings::carriesWriteGuard({ { "test", guard + 65536 } }));
    EXPECT_FALSE(LibrarySettings::carriesWriteGuard({ { "Test", guard } }));
}

} // namespace
