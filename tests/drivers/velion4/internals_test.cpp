/*
 * Exercises three internals directly, without the exported functions: the bounded queue of
 * parameter errors, the lookup that turns a result code into text, and the log name held in the
 * shared state. The queue test is a single sequence, in which the pops depend on the pushes before
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "drivers/common/paramerrorqueue.h"
#include "drivers/common/resulttexts.h"
#include "drivers/velion4/velion4state.h"

namespace
{

using drivercommon::ParamErrorQueue;

TEST(Velion4ErrorQueue, KeepsTextsWithinTheirLimitsWholeAndInOrder)
{
    ParamErrorQueue queue;
    const std::string name20(20, 'n');
    const std::string description100(100, 'd');
    EXPECT_TRUE(queue.push(name20.c_str(), description100.c_str()));
    // One character past either limit refuses the entry whole, so nothing of it is stored or cut
    // short. The pops below would return such an entry out of turn.
    EXPECT_FALSE(queue.push(std::string(21, 'n').c_str(), "set too high"));
    EXPECT_FALSE(queue.push("BEQ1_gain", std::string(101, 'd').c_str()));
    EXPECT_TRUE(queue.push("BEQ1_gain", "set too high"));
    EXPECT_TRUE(queue.push("MPO_level", "set too low"));

    char name[ParamErrorQueue::nameSize];
    char description[ParamErrorQueue::descriptionSize];
    ASSERT_TRUE(queue.pop(name, description));
    // The expected value is a std::string, so this compares characters; two char arrays would
    // compare addresses.
    EXPECT_EQ(name, name20);
    EXPECT_EQ(description, description100);
    ASSERT_TRUE(queue.pop(name, description));
    EXPECT_STREQ(name, "BEQ1_gain");
    ASSERT_TRUE(queue.pop(name, description));
    EXPECT_STREQ(description, "set too low");
    EXPECT_FALSE(queue.pop(name, description));
    EXPECT_TRUE(queue.empty());
}

TEST(Velion4ResultTexts, SharedAndOwnCodes)
{
    // The flag decides whether the library's own codes are known: 49 has a text only with it set,
    // while 48 falls back to the unknown text either way.
    struct Case {
        int16_t code;
        bool velion4;
        const char *text;
    };
    const Case cases[] = {
        { 0, false, "vxOK" },
        { 6, true, "Data Checksum Error" },
        { 21, false, "read buffer overrun" },
        { 48, true, "unknown error number" },
        { 48, false, "unknown error number" },
        { 49, true, "wrong passcode" },
        { 49, false, "unknown error number" },
        { 100, true,
            "invalid attempt to place expansion threshold equal to or higher than compression "
            "threshold" },
        { -1, true, "unknown error number" },
    };
    for (const Case &c : cases)
        EXPECT_STREQ(drivercommon::resultText(c.code, c.velion4), c.text) << c.code;
}

// Loaded, before any export runs, the library has named its log file.
TEST(Velion4LibraryLog, TheLoadedLibraryNamesItsLogFile)
{
    EXPECT_EQ(velion4::state().log.file(), "lVelion4_dll.log");
    EXPECT_EQ(velion4::state().log.directory(), "");
}

} // namespace
