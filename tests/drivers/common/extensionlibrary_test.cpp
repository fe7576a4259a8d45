#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drivers/common/extensionlibrary.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

using drivercommon::ExtensionState;

const std::string pluginFolder = EXTENSION_PLUGIN_DIR;
const std::string fullPlugin = pluginFolder + "/programmer.so";
const std::string pluginWithoutInit = pluginFolder + "/programmer-noinit.so";
const std::string pluginWithOnlyInit = pluginFolder + "/programmer-initonly.so";
const std::string pluginOutside = EXTENSION_OUTSIDE_DIR "/programmer.so";

// The calls the stand-in saw since the last reset; the test opens the same
// library the state loaded, so it reads that library's own log.
class StandinLog
{
public:
    // Opening a file that is already loaded gives the same library with one more reference, so
    // calls() sees the data that the state's copy writes. The extra reference also keeps the log
    // readable after Extension_close.
    explicit StandinLog(const std::string &path)
        : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~StandinLog()
    {
        if (handle_)
            dlclose(handle_);
    }
    std::string calls() const
    {
        // When the entry is not found the answer is a text that matches no expected log, so the
        // comparison fails instead of a null function being called.
        auto fn = reinterpret_cast<const char *(*)()>(dlsym(handle_, "ExtensionStandin_calls"));
        return fn ? fn() : "no stand-in";
    }
    void reset() const
    {
        if (auto fn = reinterpret_cast<void (*)()>(dlsym(handle_, "ExtensionStandin_reset")))
            fn();
    }

private:
    void *handle_;
};

class ExtensionLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("KRT_EXTENSION_FOLDER", pluginFolder.c_str(), 1);
        platform::instrumentSimulator().reset();
        log.reset();
    }
    void TearDown() override
    {
        // Runs after a failed assertion too; closing a state with nothing loaded answers 0, so no
        // check is needed first.
        drivercommon::Extension_close(state);
        unsetenv("KRT_EXTENSION_FOLDER");
        // The environment belongs to the whole process: a status left here would become the Init
        // answer of the next test.
        unsetenv("EXTENSION_STANDIN_INIT");
    }

    int16_t openAt(const std::string &path)
    {
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. If the
        // store fails, the open still runs with the path held before.
        EXPECT_EQ(drivercommon::Extension_store_path(state, path.c_str(), 260), 0);
        return drivercommon::Extension_open(state);
    }

    // Every operation of a state with nothing loaded.
    void expectNothingLoaded()
    {
        // One byte holds one frame element going out, but the reply is packed eight to a byte: 16
        // elements need 2 reply bytes.
        uint8_t elements[16] = {};
        uint8_t reply[2] = {};
        EXPECT_FALSE(state.module.isOpen());
        EXPECT_EQ(drivercommon::Extension_last_error(state), 19);
        EXPECT_EQ(drivercommon::Extension_set_side(state, 1), 19);
        EXPECT_EQ(drivercommon::Extension_exchange(state, 16, elements, reply), 19);
        EXPECT_EQ(drivercommon::Extension_close(state), 0);
    }

    ExtensionState state;
    StandinLog log { fullPlugin };
};

// The terminating null counts towards the size: 259 characters take 260 bytes and fit, 260 take
// 261 and are refused with 3. An empty path is stored like any other.
TEST(ExtensionPathTest, StoredOnlyWhenItFitsTheLibrarysBuffer)
{
    struct Case {
        const char *what;
        size_t pathBytes;
        size_t length;
        int16_t result;
    };
    const Case cases[] = {
        { "259 characters in 260 bytes", 260, 259, 0 },
        { "260 characters in 260 bytes", 260, 260, 3 },
        { "263 characters in 264 bytes", 264, 263, 0 },
        { "264 characters in 264 bytes", 264, 264, 3 },
        { "empty", 260, 0, 0 },
    };
    for (const Case &c : cases) {
        ExtensionState state;
        // A path held beforehand shows that a refused store leaves the old value in place.
        state.path = "/held";
        // The slash is one of the counted characters, hence length - 1; for length 0 that unsigned
        // subtraction would wrap round to a huge count.
        const std::string path = "/" + std::string(c.length > 0 ? c.length - 1 : 0, 'p');
        const std::string given = c.length == 0 ? std::string() : path;
        EXPECT_EQ(drivercommon::Extension_store_path(state, given.c_str(), c.pathBytes), c.result)
            << c.what;
        EXPECT_EQ(state.path, c.result == 0 ? given : "/held") << c.what;
    }
    ExtensionState state;
    state.path = "/held";
    EXPECT_EQ(drivercommon::Extension_store_path(state, nullptr, 260), 3);
    EXPECT_EQ(state.path, "/held");
}

TEST(ExtensionPathTest, ThePluginFolderIsFixedUnlessOverridden)
{
    unsetenv("KRT_EXTENSION_FOLDER");
    EXPECT_EQ(drivercommon::extensionFolder(), "/usr/lib/krt/extensions");
    setenv("KRT_EXTENSION_FOLDER", "/opt/plugins", 1);
    EXPECT_EQ(drivercommon::extensionFolder(), "/opt/plugins");
    unsetenv("KRT_EXTENSION_FOLDER");
}

TEST_F(ExtensionLibraryTest, OnlyALibraryInsideThePluginFolderIsLoaded)
{
    // Takes the last part of the outside folder's name, so /x/outside gives <plug-in
    // folder>/../outside/programmer.so. This reaches the outside library only while both folders
    // share a parent; otherwise the case would merely repeat the missing file.
    const std::string escape = pluginFolder + "/../"
        + std::string(EXTENSION_OUTSIDE_DIR)
              .substr(std::string(EXTENSION_OUTSIDE_DIR).rfind('/') + 1)
        + "/programmer.so";
    const std::string link = pluginFolder + "/link-outside.so";
    // A link left by an interrupted run would make symlink fail, so it is removed first.
    unlink(link.c_str());
    ASSERT_EQ(symlink(pluginOutside.c_str(), link.c_str()), 0);
    const struct {
        const char *what;
        std::string path;
    } refused[] = {
        { "no path", "" },
        { "a bare name", "programmer.so" },
        { "a relative path", "tests/extension-plugins/programmer.so" },
        { "a missing file", pluginFolder + "/absent.so" },
        { "a library outside the folder", pluginOutside },
        { "a way out of the folder", escape },
        { "a link inside that leads outside", link },
        { "the folder itself", pluginFolder },
    };
    for (const auto &c : refused) {
        EXPECT_EQ(openAt(c.path), 19) << c.what;
        expectNothingLoaded();
    }
    // The same path loads in the other tests, so the refusals here come from the folder setting
    // alone.
    setenv("KRT_EXTENSION_FOLDER", (pluginFolder + "/absent").c_str(), 1);
    EXPECT_EQ(openAt(fullPlugin), 19) << "a folder that does not exist holds nothing";
    unsetenv("KRT_EXTENSION_FOLDER");
    EXPECT_EQ(openAt(fullPlugin), 19) << "the installed folder does not hold the test's plug-in";
    // An empty log shows that none of the refused opens reached Init in the full plug-in.
    EXPECT_EQ(log.calls(), "");
    unlink(link.c_str());
}

TEST_F(ExtensionLibraryTest, OpenAnswersWhatInitAnswers)
{
    setenv("EXTENSION_STANDIN_INIT", "7", 1);
    EXPECT_EQ(openAt(fullPlugin), 7);
    EXPECT_TRUE(state.module.isOpen()) << "the plug-in's own status leaves it loaded";
    unsetenv("EXTENSION_STANDIN_INIT");
    // Opening again without a close runs Init a second time, now without the forced status. The
    // log below therefore has two Init calls and no Close between them.
    EXPECT_EQ(drivercommon::Extension_open(state), 0);
    EXPECT_EQ(drivercommon::Extension_last_error(state), 0);
    EXPECT_EQ(drivercommon::Extension_close(state), 0);
    EXPECT_EQ(log.calls(), "Init();Init();GetError();Close();");
    expectNothingLoaded();
}

TEST_F(ExtensionLibraryTest, FramesTravelAsElementsOnTheSelectedSide)
{
    ASSERT_EQ(openAt(fullPlugin), 0);
    ASSERT_EQ(drivercommon::Extension_set_side(state, 1), 0);
    // 176 frame elements: bytes A5 00 .. 00 81 going out.
    std::vector<uint8_t> frame(176, 0);
    for (int k : { 0, 2, 5, 7, 168, 175 })
        frame[k] = 1;
    std::vector<uint8_t> replyBits(176, 0);
    for (int k : { 0, 1, 8, 9, 10, 11, 175 })
        replyBits[k] = 1;
    platform::instrumentSimulator().queueReply(platform::SimReply::fromBits(replyBits));

    // The filler 0x55 would show up in any reply byte that the exchange left unwritten.
    std::vector<uint8_t> reply(22, 0x55);
    EXPECT_EQ(drivercommon::Extension_exchange(state, 176, frame.data(), reply.data()), 0);

    const std::vector<platform::SimFrame> sent = platform::instrumentSimulator().frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].channel, 1);
    EXPECT_EQ(sent[0].bitCount, 176);
    // Element k lands in byte k / 8, the first element in the top bit. Elements 0, 2, 5 and 7 give
    // 0x80 + 0x20 + 0x04 + 0x01 = 0xA5, and 168 and 175 give 0x81 in byte 21. The reply is packed
    // the same way: 0 and 1 give 0xC0, 8 to 11 give 0xF0.
    std::vector<uint8_t> expectedOut(22, 0);
    expectedOut[0] = 0xA5;
    expectedOut[21] = 0x81;
    EXPECT_EQ(sent[0].bytes, expectedOut);
    std::vector<uint8_t> expectedReply(22, 0);
    expectedReply[0] = 0xC0;
    expectedReply[1] = 0xF0;
    expectedReply[21] = 0x01;
    EXPECT_EQ(reply, expectedReply);
    EXPECT_EQ(log.calls(), "Init();SetSide(1);ReadWrite(176);");
}

TEST_F(ExtensionLibraryTest, AFailedExchangeStillHandsOverTheReplyElements)
{
    ASSERT_EQ(openAt(fullPlugin), 0);
    uint8_t frame[80] = { 1 };
    uint8_t reply[10];
    // No reply is queued, so the exchange fails; the 0xFF filler proves that the zeros found
    // afterwards were written by it.
    std::fill(std::begin(reply), std::end(reply), 0xFF);
    EXPECT_EQ(drivercommon::Extension_exchange(state, 80, frame, reply), 2)
        << "no instrument answers";
    EXPECT_EQ(std::vector<uint8_t>(reply, reply + 10), std::vector<uint8_t>(10, 0));
    EXPECT_EQ(drivercommon::Extension_last_error(state), 2);
    EXPECT_TRUE(state.module.isOpen());
}

// Init is looked up on opening, the other entries when first used. Either way a missing one
// answers 20 and unloads the plug-in, after which calls answer 19.
TEST_F(ExtensionLibraryTest, AMissingEntryUnloadsThePlugin)
{
    EXPECT_EQ(openAt(pluginWithoutInit), 20);
    expectNothingLoaded();

    const struct {
        const char *what;
        int16_t (*use)(ExtensionState &);
    } uses[] = {
        { "side", [](ExtensionState &s) { return drivercommon::Extension_set_side(s, 0); } },
        { "last error", [](ExtensionState &s) { return drivercommon::Extension_last_error(s); } },
        { "exchange",
            [](ExtensionState &s) {
                uint8_t frame[16] = {};
                uint8_t reply[2] = {};
                return drivercommon::Extension_exchange(s, 16, frame, reply);
            } },
    };
    for (const auto &u : uses) {
        // Opened again for each use, since the use before it unloaded the plug-in.
        ASSERT_EQ(openAt(pluginWithOnlyInit), 0) << u.what;
        EXPECT_EQ(u.use(state), 20) << u.what;
        expectNothingLoaded();
    }
    EXPECT_EQ(platform::instrumentSimulator().frames().size(), 0u);
}

TEST_F(ExtensionLibraryTest, EachLibraryKeepsItsOwnPlugin)
{
    ExtensionState other;
    ASSERT_EQ(openAt(fullPlugin), 0);
    EXPECT_EQ(drivercommon::Extension_set_side(other, 0), 19) << "the other state loaded nothing";
    EXPECT_EQ(drivercommon::Extension_store_path(other, pluginWithOnlyInit.c_str(), 264), 0);
    EXPECT_EQ(drivercommon::Extension_open(other), 0);
    // The missing entry unloads the plug-in of this state, so it needs no close at the end.
    EXPECT_EQ(drivercommon::Extension_set_side(other, 0), 20);
    EXPECT_EQ(drivercommon::Extension_set_side(state, 0), 0)
        << "unloading the other plug-in keeps this one";
    EXPECT_EQ(state.path, fullPlugin);
}

} // namespace
