/*
 * Checks that a log's file and folder names are stored separately, and that a null or overlong
 * name answers -1 and leaves the stored one unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "drivers/common/librarylog.h"

namespace
{

using drivercommon::LibraryLog;

TEST(LibraryLog, TakesNamesShorterThan256Characters)
{
    LibraryLog log;
    const std::string longest(255, 'f');
    EXPECT_EQ(log.setFile(longest.c_str()), 0);
    // 255 characters is the longest name taken.
    EXPECT_EQ(log.setFile(std::string(256, 'g').c_str()), -1);
    EXPECT_EQ(log.setFile(nullptr), -1);
    EXPECT_EQ(log.file(), longest);

    EXPECT_EQ(log.setDirectory("/var/log/krt"), 0);
    EXPECT_EQ(log.setDirectory(std::string(300, 'd').c_str()), -1);
    EXPECT_EQ(log.directory(), "/var/log/krt");
    EXPECT_EQ(log.file(), longest) << "the folder leaves the name alone";
}

} // namespace
