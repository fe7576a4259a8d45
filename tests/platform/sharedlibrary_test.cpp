/*
 * Checks that a shared library is loaded only by a path that holds up and from a file that is
 * whole, and that a refusal leaves a usable reason. The damage tests read a real library into
 * memory, spoil one thing in the copy, write it out and try to open it. The other tests load the
 * undamaged library, try paths that must fail, and check how a library's name becomes a path in
 * the program folder.
 */
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace
{

using Bytes = std::string;

Bytes realLibrary()
{
    std::ifstream in(std::string(TEST_LIBRARY_DIR) + "/libkrttestlibrary.so", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One way to spoil a library: damage gets the whole file and returns what is written instead, and
// reason is a part of the error text expected for it.
struct DamageCase {
    const char *name;
    std::function<Bytes(Bytes)> damage;
    const char *reason;
};

class DamagedLibrary : public ::testing::TestWithParam<DamageCase>
{
};

// A real library, damaged in the test's own folder, is refused with its reason
// before the loader maps it.
TEST_P(DamagedLibrary, IsRefusedWithItsReason)
{
    const Bytes whole = realLibrary();
    // The 4096-byte cut must take away a good part of the file; a tiny library would make that
    // case prove nothing.
    ASSERT_GT(whole.size(), 8192u);
    const fs::path folder = fs::current_path() / ("damaged-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path path = folder / "libdamaged.so";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before open() reads it.
    std::ofstream(path, std::ios::binary) << GetParam().damage(whole);

    platform::SharedLibrary lib;
    EXPECT_FALSE(lib.open(path.string()));
    EXPECT_FALSE(lib.isOpen());
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // the path.
    EXPECT_EQ(lib.errorText().rfind(path.string() + ": ", 0), 0u) << lib.errorText();
    EXPECT_NE(lib.errorText().find(GetParam().reason), std::string::npos) << lib.errorText();
    EXPECT_EQ(lib.resolve("krt_test_answer"), nullptr);
    fs::remove_all(folder);
}

// Each case gets past the checks before the one it is meant for. 40 bytes are fewer than the 64 of
// a 64-bit ELF header, while 200 letters are enough for one and fail on the magic number. The case
// names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SharedLibrary, DamagedLibrary,
    ::testing::Values(DamageCase { "CutTo4KiB", [](Bytes b) { return b.substr(0, 4096); },
                          "cut short: a loadable segment ends at byte" },
        DamageCase { "CutInsideTheHeader", [](Bytes b) { return b.substr(0, 40); },
            "the file ends inside its ELF header" },
        DamageCase {
            "Empty", [](Bytes) { return Bytes(); }, "the file ends inside its ELF header" },
        DamageCase { "Text", [](Bytes) { return Bytes(200, 'x'); }, "not an ELF file" },
        DamageCase { "OtherMachine",
            [](Bytes b) {
                // The field has two bytes and only the first is changed, which on a little-endian
                // machine is the low one.
                b[offsetof(Elf64_Ehdr, e_machine)] = static_cast<char>(EM_PPC);
                return b;
            },
            "built for another kind of machine" },
        DamageCase { "Program",
            [](Bytes b) {
                b[offsetof(Elf64_Ehdr, e_type)] = static_cast<char>(ET_EXEC);
                return b;
            },
            "not a shared library" }),
    [](const ::testing::TestParamInfo<DamageCase> &info) { return info.param.name; });

TEST(SharedLibrary, LoadsByAbsolutePathAndResolvesEntries)
{
    platform::SharedLibrary lib;
    ASSERT_TRUE(lib.open(std::string(TEST_LIBRARY_DIR) + "/libkrttestlibrary.so"))
        << lib.errorText();
    auto answer = lib.entry<int (*)()>("krt_test_answer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(lib.resolve("no_such_entry"), nullptr);
}

TEST(SharedLibrary, RefusesRelativeAndMissingPaths)
{
    // One object takes all four refusals in turn, so a failed open must leave it closed and ready
    // for the next.
    platform::SharedLibrary lib;
    for (const char *path :
        { "libkrttestlibrary.so", "./libkrttestlibrary.so", "", "/no/such/libX.so" }) {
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
