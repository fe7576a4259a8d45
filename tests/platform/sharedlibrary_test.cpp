#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedLibrary, LoadsByAbsolutePathAndResolvesEntries)
{
    platform::SharedLibrary lib;
    ASSERT_TRUE(lib.open(std::string(TEST_LIBRARY_DIR) + "/libkrttestlibrary.so")) << lib.errorText();
    auto answer = lib.entry<int (*)()>("krt_test_answer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(lib.resolve("no_such_entry"), nullptr);
}

TEST(SharedLibrary, RefusesRelativeAndMissingPaths)
{
    platform::SharedLibrary lib;
    for (const char *path : {"libkrttestlibrary.so", "./libkrttestlibrary.so", "", "/no/such/libX.so"}) {
        EXPECT_FALSE(lib.open(path)) << path;
        EXPECT_FALSE(lib.isOpen());
        EXPECT_FALSE(lib.errorText().empty());
        EXPECT_EQ(lib.resolve("krt_test_answer"), nullptr);
    }
}

TEST(ProgramFolder, LibraryPathIsInTheProgramFolder)
{
    platform::setProgramFolder("/opt/krt");
    EXPECT_EQ(platform::libraryPath("Velion4"), "/opt/krt/libVelion4.so");
    platform::setProgramFolder("");
    EXPECT_EQ(platform::programFolder().front(), '/');
}

} // namespace
