#ifndef TESTS_DRIVERS_COMMON_DRIVERFACETESTING_H
#define TESTS_DRIVERS_COMMON_DRIVERFACETESTING_H

// What the tests of a product library's face share: loading the library, its
// dynamic symbols, and the stand-ins it talks to, reset before a test and
// restored after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/debugoutput.h"
#include "platform/hipro/hiprobox.h"
#include "platform/mcard/microcardcard.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"
#include "platform/simulator/instrumentsimulator.h"

namespace driverfacetesting
{

// Unloads a face library once each test has ended.
class LibraryUnloader : public ::testing::EmptyTestEventListener
{
public:
    explicit LibraryUnloader(platform::SharedLibrary &library)
        : library_(library)
    {
    }
    void OnTestEnd(const ::testing::TestInfo &) override { library_.close(); }

private:
    platform::SharedLibrary &library_;
};

// The library at path, loaded afresh for each test: every test starts from the
// state the library has when a program first loads it (no interface chosen, no
// image read), whichever tests ran before it in the process.
inline platform::SharedLibrary &openForThisTest(platform::SharedLibrary &library, const char *path)
{
    static std::set<const platform::SharedLibrary *> unloaded;
    if (unloaded.insert(&library).second)
        ::testing::UnitTest::GetInstance()->listeners().Append(new LibraryUnloader(library));
    if (!library.isOpen())
        library.open(path);
    return library;
}

inline std::set<std::string> definedDynamicSymbols(const std::string &path)
{
    std::set<std::string> names;
    FILE *pipe = popen(("nm -D --defined-only " + path).c_str(), "r");
    char line[512];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        char address[64], type[8], name[400];
        if (std::sscanf(line, "%63s %7s %399s", address, type, name) == 3)
            names.insert(name);
    }
    if (pipe)
        pclose(pipe);
    return names;
}

// The library defines exactly these dynamic symbols, and each resolves by name.
inline void expectExactExports(const platform::SharedLibrary &library, const std::string &path,
    const std::set<std::string> &names)
{
    EXPECT_EQ(definedDynamicSymbols(path), names);
    for (const std::string &name : names)
        EXPECT_NE(library.resolve(name.c_str()), nullptr) << name;
}

inline bool contains(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A 16-bit reply as the instrument shifts it out, bit 0 first.
inline platform::SimReply wordReply(uint16_t word)
{
    std::vector<uint8_t> bits(16);
    for (int i = 0; i < 16; ++i)
        bits[i] = (word >> i) & 1;
    return platform::SimReply::fromBits(bits);
}

// The simulated instrument, HI-PRO box and card as fresh, and the test's clock.
inline void resetStandIns(platform::ManualClock &clock)
{
    platform::instrumentSimulator().reset();
    platform::hiproBox().reset();
    platform::microcardCard().reset();
    platform::setClock(&clock);
}

// No NOAHlink server, debug sink or clock of the test's, the program folder and
// the Pontix timing as they were.
inline void restoreStandIns()
{
    platform::noahlink::installThreeWireServer(nullptr);
    platform::setDebugSink(nullptr);
    platform::setClock(nullptr);
    platform::setProgramFolder("");
    unsetenv("PONTIX_STANDIN_TIMING");
}

// A command called as a user would, and the frames it should send: their
// number, the first bytes of the first frame and, when given, of the last one.
struct FrameCase {
    const char *what;
    int16_t (*call)();
    size_t count;
    std::vector<uint8_t> first;
    std::vector<uint8_t> last;
};

inline void expectFrameHeads(const std::vector<platform::SimFrame> &sent, const FrameCase &c)
{
    ASSERT_EQ(sent.size(), c.count) << c.what;
    const auto head = [](const std::vector<uint8_t> &bytes, size_t n) {
        return std::vector<uint8_t>(
            bytes.begin(), bytes.begin() + static_cast<long>(std::min(n, bytes.size())));
    };
    EXPECT_EQ(head(sent.front().bytes, c.first.size()), c.first) << c.what;
    if (!c.last.empty()) {
        EXPECT_EQ(head(sent.back().bytes, c.last.size()), c.last) << c.what;
    }
}

// Runs the command on a cleared frame record; it succeeds and sends its frames.
inline void expectCommandFrames(const FrameCase &c)
{
    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(c.call(), 0) << c.what;
    expectFrameHeads(platform::instrumentSimulator().frames(), c);
}

} // namespace driverfacetesting

#endif
