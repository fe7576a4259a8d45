/*
 * Runs the driver's exchanges over Hipro, Proxel, Noahlink, Microcard and extension plug-ins
 * against simulated boxes and instruments, and checks result codes, frame lengths and the ear that
 * was reached. A test opens an interface or merely selects it, sends commands, data log reads or
 * detect frames, and then looks at what frames() recorded. Replies are queued by the test or come
 * from the responder of an ear. The selected interface and the current ear live in the shared
 * state, so to change sides a test sets currentChannel first and then calls interfaceSetSide. The
 * name and error tables at the end need no interface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "drivers/common/extensionlibrary.h"
#include "drivers/velion8/velion8exchanges.h"
#include "drivers/velion8/velion8frames.h"
#include "drivers/velion8/velion8names.h"
#include "drivers/velion8/velion8read.h"
#include "velion8fixture.h"

namespace
{

using velion8::transferCommand;

const std::string extensionFolder = VELION8_EXTENSION_DIR;

class Velion8InterfacesTest : public Velion8Test
{
protected:
    // Two replies are queued because detectOtherFamily sends two long frames. Each reply has 176
    // bits, a 16-bit header and ten words of 16 bits. The tenth word, 10, lands in MANF_reserve_6,
    // so that field shows whether the end of the reply arrived.
    static void queueLongDetectReplies()
    {
        for (int f = 0; f < 2; ++f)
            platform::instrumentSimulator().queueReply(
                elementReply(headerAndWords(176, 0, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 })));
    }
    // Whole strings are compared, so the name and every argument of a recorded call have to match.
    static bool called(const std::vector<std::string> &calls, const std::string &call)
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The folder is in the environment before the path is stored and the interface opened. A
    // failed ASSERT_EQ leaves this helper alone: the calling test is marked as failed but runs on
    // without an opened plug-in.
    void openExtension(const std::string &file)
    {
        setenv("KRT_EXTENSION_FOLDER", extensionFolder.c_str(), 1);
        const std::string path = extensionFolder + "/" + file;
        ASSERT_EQ(drivercommon::Extension_store_path(velion8::state().interfaces.extension(),
                      path.c_str(), velion8::extensionPathSize),
            0);
        open(velion8::typeExtension);
    }
};

TEST_F(Velion8InterfacesTest, HiproKeepsTheStatusOfItsLastExchange)
{
    platform::hiproBox().reset();
    open(drivercommon::typeHipro);
    EXPECT_EQ(platform::hiproBox().userId(), "RDH M9") << "the product drivers' tag";
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 0);
    // After a good exchange the Hipro status is 1, not 0, so it cannot be read like the driver's
    // own result codes.
    EXPECT_EQ(velion8::interfaceLastError(), 1);
    // Channel 0 loses its responder, so the left instrument falls silent while the right one still
    // answers further down.
    platform::instrumentSimulator().setResponder(0, {});
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 2) << "nothing received";
    EXPECT_EQ(velion8::interfaceLastError(), 2);

    // interfaceSetSide takes the side from currentChannel, so this has to come first. The 120 ms
    // checked below are the whole sleep of the test so far; the exchanges before added none.
    velion8::state().currentChannel = 1;
    EXPECT_EQ(velion8::interfaceSetSide(), 0);
    EXPECT_EQ(clock.sleptMs(), 120u) << "the box settles after a side switch";
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 0);
    EXPECT_EQ(right.mutes, 1);
    // The last argument but one is the frame length in bits: 80 for a command, 2440 for a data log
    // page.
    EXPECT_TRUE(called(platform::hiproBox().calls(), "SetDSDComSpecExt(5,0,0,0,1,1,1,1,80,100)"));
}

TEST_F(Velion8InterfacesTest, ProxelBeforeItIsOpened)
{
    // The interface is selected without being opened. The paths report that differently: 8 from
    // the plain exchange and the data log, 5 from the read and the detect, 2 from the tone. None
    // of them gets as far as sending a frame.
    velion8::state().selectedInterface = drivercommon::typeProxel;
    EXPECT_EQ(velion8::interfaceLastError(), 4);
    uint8_t elements[80] = {};
    EXPECT_EQ(velion8::exchangeElements(velion8::cmdMute, 80, elements, elements), 8);
    EXPECT_EQ(transferCommand(velion8::cmdREAD, -1), 5) << "the channel check comes first";
    EXPECT_EQ(velion8::detectOtherFamily(7), 5);
    EXPECT_EQ(velion8::readDatalogPages(), 8);
    EXPECT_EQ(velion8::playToneExchange(1, 2, 3), 2);
    EXPECT_TRUE(frames().empty());
}

TEST_F(Velion8InterfacesTest, ProxelCarriesEveryLengthOnTheSelectedEar)
{
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    open(drivercommon::typeProxel, 1);
    EXPECT_EQ(velion8::interfaceLastError(), 0);
    // Slot 7 is event 3, because the events begin at slot 4. The sum is written after the value;
    // with an outdated sum the read would return 6.
    right.datalog[7] = 70;
    right.writeDatalogChecksum();
    EXPECT_EQ(velion8::readDatalogPages(), 0);
    EXPECT_EQ(ear().dataLog.Events[3].EventStatus, 70);
    queueLongDetectReplies();
    EXPECT_EQ(velion8::detectOtherFamily(20), 0);
    const Frames sent = frames();
    // Five data log pages and two detect frames. A page has a 16-bit header and 101 slots of 24
    // bits, 2440 bits together.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0].bitCount, 2440);
    EXPECT_EQ(sent[6].bitCount, 176);
    EXPECT_TRUE(std::all_of(
        sent.begin(), sent.end(), [](const platform::SimFrame &f) { return f.channel == 1; }));

    setenv("PONTIX_STANDIN_TIMING", "1", 1);
    EXPECT_EQ(transferCommand(velion8::cmdREAD, -1), 2) << "no instrument answers the timing";
}

TEST_F(Velion8InterfacesTest, NoahlinkSendsTheShortConnectedFrameOnly)
{
    openNoahlink(1);
    EXPECT_EQ(transferCommand(velion8::cmdConnected, -1), velion8::ownFamilyCode);
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 0);
    right.writeDatalogChecksum();
    EXPECT_EQ(velion8::readDatalogPages(), 0);
    Frames sent = frames();
    // One connected frame, one mute command and five data log pages. The connected frame is the
    // bare 16-bit header here, while the extension programmer gets it with 80 bits.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0].bitCount, 16);
    EXPECT_EQ(sent[1].bitCount, 80);
    // Bits are packed least significant first. Command 15 fills the first four bits, giving 0xF0,
    // and code 93, binary 01011101, turns into 10111010, which is 0xBA.
    EXPECT_EQ(sent[1].bytes, (Bytes { 0xF0, 0xBA, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(sent[2].bitCount, 2440);
    EXPECT_EQ(sent[6].channel, 1);

    clearFrames();
    // No frame is needed to change sides on Noahlink: the next mute reaches the left instrument
    // because currentChannel is 0 by then.
    velion8::state().currentChannel = 0;
    EXPECT_EQ(velion8::interfaceSetSide(), 0);
    EXPECT_TRUE(frames().empty()) << "the ear goes with every exchange";
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 0);
    EXPECT_EQ(left.mutes, 1);
}

// The card clocks the data log and the long detect frames like every other frame.
TEST_F(Velion8InterfacesTest, TheCardCarriesTheDataLogAndLongFrames)
{
    platform::microcardCard().setPresent(true);
    open(drivercommon::typeMicrocard);
    left.datalog[0] = 5;
    left.writeDatalogChecksum();
    EXPECT_EQ(velion8::readDatalogPages(), 0);
    EXPECT_EQ(ear().dataLog.DateCode, 5);
    EXPECT_EQ(left.datalogPages.size(), 5u);
    queueLongDetectReplies();
    EXPECT_EQ(velion8::detectOtherFamily(21), 0);
    EXPECT_EQ(ear().detect.MANF_reserve_6, 10);
    EXPECT_EQ(frames().back().bitCount, 176);
    EXPECT_TRUE(called(platform::microcardCard().calls(), "microcardSetSide(0,3)"));

    // The card's own code 5 does not come through; the exchange returns the driver's 2, the code
    // for no hearing instrument found.
    platform::microcardCard().failNextCall("microcardDSDReadWriteRaw", 5);
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 2);
}

// The card's last error is the code of the side selection that each exchange
// makes first; the exchange's own failure is told by its result alone.
TEST_F(Velion8InterfacesTest, TheCardsLastErrorIsThatOfTheSideSelection)
{
    platform::microcardCard().setPresent(true);
    open(drivercommon::typeMicrocard);
    EXPECT_EQ(velion8::interfaceLastError(), 0);
    platform::microcardCard().failNextCall("microcardSetSide", 4);
    // A failed side selection does not stop the exchange, which still succeeds; the 4 shows up in
    // the last error alone.
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 0);
    EXPECT_EQ(velion8::interfaceLastError(), 4);
    platform::microcardCard().failNextCall("microcardDSDReadWriteRaw", 5);
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 2);
    // This exchange selected the side again, with success, so the earlier 4 is replaced by 0 even
    // though the exchange itself failed.
    EXPECT_EQ(velion8::interfaceLastError(), 0);
}

TEST_F(Velion8InterfacesTest, TheExtensionProgrammerTakesFramesOfEveryLength)
{
    openExtension("programmer.so");
    left.writeDatalogChecksum();
    EXPECT_EQ(transferCommand(velion8::cmdConnected, -1), velion8::ownFamilyCode);
    EXPECT_EQ(velion8::readDatalogPages(), 0);
    queueLongDetectReplies();
    EXPECT_EQ(velion8::detectOtherFamily(20), 0);
    EXPECT_EQ(ear().detect.MANF_reserve_6, 10) << "every element of the long reply came back";
    const Frames sent = frames();
    // One connected command, five data log pages and two detect frames.
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0].bitCount, 80);
    EXPECT_EQ(sent[1].bitCount, 2440);
    EXPECT_EQ(sent[7].bitCount, 176);
    EXPECT_EQ(sent[7].field(0, 16), 4u | 1u << 5 | 91u << 9);

    velion8::state().currentChannel = 1;
    EXPECT_EQ(velion8::interfaceSetSide(), 0);
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 0);
    EXPECT_EQ(right.mutes, 1);
}

TEST_F(Velion8InterfacesTest, TheExtensionsOwnOpeningStatusIsNotPassedOn)
{
    // The variable is set just while the first plug-in is opened, so it has no effect on the
    // plug-ins opened later in this test.
    setenv("EXTENSION_STANDIN_INIT", "7", 1);
    openExtension("programmer.so");
    unsetenv("EXTENSION_STANDIN_INIT");
    openExtension("programmer-noinit.so");
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 19) << "a plug-in without Init is not kept";

    // The missing entry is noticed at the first exchange, not at opening. That exchange returns 20
    // and lets the plug-in go, so the next one finds nothing loaded and returns 19.
    openExtension("programmer-noreadwrite.so");
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 20);
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 19) << "released once its entry was missing";

    // This path lies outside the folder named in KRT_EXTENSION_FOLDER. Opening then answers 19,
    // the same code as for a plug-in that was not kept.
    const std::string outside = "/tmp/programmer.so";
    drivercommon::Extension_store_path(
        velion8::state().interfaces.extension(), outside.c_str(), velion8::extensionPathSize);
    EXPECT_EQ(velion8::interfaceOpen(), 19);
}

TEST_F(Velion8InterfacesTest, DispatchWithoutAnInterface)
{
    struct Case {
        int32_t type;
        int16_t open;
        int16_t close;
        int16_t transfer;
    };
    // Result 1 is the code for no programmer interface found. Simulation answers 0 instead, yet it
    // sends nothing either, which the empty frame list at the end confirms.
    const Case cases[] = {
        { drivercommon::typeNone, 1, 1, 1 },
        { drivercommon::typeQR2, 1, 1, 1 },
        { 7, 1, 1, 1 },
        { drivercommon::typeSimulation, 0, 0, 0 },
    };
    for (const Case &c : cases) {
        velion8::state().selectedInterface = c.type;
        EXPECT_EQ(velion8::interfaceOpen(), c.open) << c.type;
        EXPECT_EQ(velion8::interfaceClose(), c.close) << c.type;
        EXPECT_EQ(velion8::interfaceSetSide(), 0) << c.type;
        EXPECT_EQ(velion8::interfaceLastError(), 0) << c.type;
        EXPECT_EQ(transferCommand(velion8::cmdMute, -1), c.transfer) << c.type;
        // Tone and prompt return 2 even in simulation, where a plain command returns 0.
        EXPECT_EQ(velion8::playToneExchange(1, 1, 1), 2) << c.type;
        EXPECT_EQ(velion8::testPromptExchange(1, 1, 1), 2) << c.type;
    }
    EXPECT_TRUE(frames().empty());
}

TEST_F(Velion8InterfacesTest, ToneAndPromptFramesAndTheRepliesTheyAccept)
{
    open(drivercommon::typeHipro);
    EXPECT_EQ(velion8::playToneExchange(3, 16, 500), 0);
    EXPECT_EQ(left.tone, (std::array<uint16_t, 3> { 3, 16, 500 }));
    // The last argument travels as 16 bits, so -1 reaches the instrument as 0xFFFF.
    EXPECT_EQ(velion8::testPromptExchange(2, 7, -1), 0);
    EXPECT_EQ(left.prompt, (std::array<uint16_t, 3> { 2, 7, 0xFFFF }));
    const Frames sent = frames();
    EXPECT_EQ(Bytes(sent[0].bytes.begin(), sent[0].bytes.begin() + 2), (Bytes { 0xB0, 0xBA }))
        << "command 13, code 93";
    EXPECT_EQ(Bytes(sent[1].bytes.begin(), sent[1].bytes.begin() + 2), (Bytes { 0x90, 0xBA }))
        << "command 9, code 93";
    // The header takes bits 0 to 15 and the three parameters bits 16 to 63. The last word of the
    // 80-bit frame has no parameter and stays 0.
    EXPECT_EQ(sent[1].field(64, 16), 0u);

    struct Case {
        uint16_t header;
        int16_t result;
    };
    // In these cases the high byte of the header decides. It is 0 in 0x0003 and 93 in 93 << 8, and
    // both pass. With the top bit set it becomes 221, and 84 is a different code; both give 2,
    // although a full reply came back.
    const Case cases[]
        = { { 0x0003, 0 }, { 93 << 8, 0 }, { 0x8000 | 93 << 8, 2 }, { 0x0001 | 84 << 8, 2 } };
    for (const Case &c : cases) {
        // One reply is queued for each exchange, so every case is judged by its own header.
        platform::instrumentSimulator().queueReply(elementReply(headerAndWords(80, c.header, {})));
        EXPECT_EQ(velion8::playToneExchange(0, 0, 0), c.result) << std::hex << c.header;
    }
    platform::instrumentSimulator().setResponder(0, {});
    EXPECT_EQ(velion8::testPromptExchange(1, 0, 0), 2);
    EXPECT_EQ(velion8::interfaceLastError(), 2) << "the box's own status stays available";
}

TEST(Velion8NameTables, CommandNames)
// clang-format off
{
    // The position in the list is the command code. Code 15, cmdMute, is the one seen as 0xF0 at
    // the start of a frame.
    const char *const names[] = {"cmdREAD",          "cmdLOAD",         "cmdLOCK",        "cmdAUDIO_ON",
                                 "cmdDETECT",        "cmdGetDataLog",   "unknown",        "unknown",
                                 "cmdConnected",     "cmdTestPrompt",   "cmdGetEEPROMData", "cmdResetDataLog",
                                 "cmdSetValidationMode", "cmdDoValTone", "unknown",       "cmdMute"};
    for (int16_t code = 0; code < 16; ++code)
        EXPECT_STREQ(velion8::commandName(code), names[code]) << code;
    // Codes just outside the table on either side have to give the same text as the gaps inside
    // it.
    EXPECT_STREQ(velion8::commandName(16), "unknown");
    EXPECT_STREQ(velion8::commandName(-1), "unknown");
}
// clang-format on

TEST(Velion8NameTables, ErrorTexts)
{
    // The position in the list is the error code, 0 to 21. The texts are compared letter by
    // letter, so a change of wording in the library has to be made here as well.
    const char *const texts[] = {
        "vxOK",
        "no programmer interface found",
        "no hearing instrument found",
        "function was passed invalid data",
        "attempt to operate on aid prior to initialization of programming device",
        "attempt to operate on aid data prior to reading aid data",
        "Data Checksum Error",
        "Version parameter passed to get/set_params or get/set_config or get/set_mda is invalid",
        "generic Comm error with programmer",
        "Checksum Match Flag error (i.e. error during previous load)",
        "Instrument connected is not the one specified in Set_Platform_ID",
        "Recoverable boot error",
        "Noahlink drivers have not been installed",
        "Noahlink in use by another software package",
        "Wirelet command alive failed (no remote prgrammer found)",
        "Wirelet Write error",
        "Wirelet read error",
        "Wirelet Alive command failed",
        "General LLCOM Failure",
        "unable to load extension module",
        "unable to call extension function",
        "read buffer overrun",
    };
    for (int16_t code = 0; code < 22; ++code)
        EXPECT_STREQ(velion8::errorText(code), texts[code]) << code;
    // Code 50 stands apart from the run 0 to 21; its neighbours 49 and 51 are unknown numbers.
    EXPECT_STREQ(velion8::errorText(50), "memory allocation error");
    for (int16_t code : { 22, 49, 51, 90, 100, -1 })
        EXPECT_STREQ(velion8::errorText(code), "unknown error number") << code;
}

} // namespace
