/*
 * Exercises what the driver base class does apart from any one chip family: choosing an interface,
 * opening and closing it, copying drivers, wording errors and writing the log. The tests work on a
 * TestDriver and watch the outside through the NOAHlink server's call list, the link state and the
 * frames recorded by the instrument simulator. An interface must be chosen before detect,
 * initialize or close can reach a programmer, and the side must be set before that choice. Two log
 * tests use real files in the working folder.
 */
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "chipcore/chipcoreexports.h"
#include "chipcore/errorcode.h"
#include "chipcore/nlbitspacker.h"
#include "drivertest.h"
#include "interfaces/kelpie/kelpie.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

class BaseDriverTest : public DriverTest
{
protected:
    TestDriver driver { testFamily(typeHalcyra) };
};

// A file that cannot be opened gives an empty string, so a comparison with expected text fails
// rather than throws.
std::string fileText(const char *name)
{
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(BaseDriverTest, NewDriverStartsWithoutInterface)
{
    EXPECT_EQ(driver.getInterfaceType(), -1);
    EXPECT_EQ(driver.getActiveProgram(), 0);
    EXPECT_EQ(driver.getRecSaturation(), 883883.0f);
    EXPECT_FALSE(driver.isDeviceRead());
    EXPECT_EQ(driver.getAmpTypeDetected(), -1);
    EXPECT_TRUE(driver.getErrorQueue().empty());
    EXPECT_TRUE(driver.getDebugMessageQueue().empty());
    EXPECT_FALSE(driver.isClearErrorQueueOnEveryGetActive());
    EXPECT_FALSE(driver.isClearDebugMessageQueueOnEveryGetActive());
    EXPECT_TRUE(driver.getProgrammerVersionInformation().empty());
    EXPECT_EQ(driver.logFileName(), "l-Chipcore.log");
    EXPECT_EQ(driver.getMicResponse()[0], 0.0f) << "responses start cleared";

    // The free functions take the driver by pointer and must agree with its methods.
    EXPECT_EQ(getInterfaceType(&driver), -1);
    driver.setWhichSide(1);
    EXPECT_EQ(getWhichSide(&driver), 1);
    EXPECT_EQ(getActiveProgram(&driver), 0);
    EXPECT_EQ(getPlatformId(&driver), 16);
    EXPECT_EQ(getAmpTypeObject(&driver), typeHalcyra);
    driver.setManfId(7);
    EXPECT_EQ(getManfId(&driver), 7);
    testRead();
    testDetect();
}

TEST_F(BaseDriverTest, OperationsWithoutInterfaceGiveNoProgrammer)
{
    EXPECT_EQ(driver.close(), vxNoProgrammer);
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { line("Chipcore::close", textNoProgrammer) });
    // Emptied so that the next check sees only the lines of the two calls that follow.
    // getLastInterfaceError logs a line of its own besides returning -1.
    driver.clearErrorQueue();
    EXPECT_EQ(driver.initialize(), vxNoProgrammer);
    EXPECT_EQ(driver.getLastInterfaceError(), -1);
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue { line("Chipcore::initialize", textNoProgrammer),
            line("Chipcore::getLastInterfaceError", textNoProgrammer) }));
}

TEST_F(BaseDriverTest, RefusedInterfaceTypeLeavesTheWorkingLinkAsItWas)
{
    ASSERT_EQ(driver.setIntefaceType(typeNoahlink), vxOK);
    // Calls made while opening are dropped, so any call found at the end comes from a refused
    // type.
    server.clearCalls();
    for (int16_t type : { 1, 4, 6, -1 }) {
        SCOPED_TRACE(type);
        driver.clearErrorQueue();
        EXPECT_EQ(driver.setIntefaceType(type), vxBadArgument);
        EXPECT_EQ(driver.getErrorQueue(),
            MessageQueue { line("Chipcore::setIntefaceType", textBadArgument) });
        EXPECT_EQ(driver.getInterfaceType(), typeNoahlink);
    }
    EXPECT_TRUE(server.calls().empty()) << "the link was not closed";
    EXPECT_EQ(nl_is_initialized(), NL_OK);
}

TEST_F(BaseDriverTest, SimulationRewritesTheSimulatedMaps)
{
    ASSERT_EQ(driver.setIntefaceType(typeHipro), vxOK);
    identityInstrument(testFamily(typeHalcyra), 16).install();
    ASSERT_EQ(driver.detect(), vxOK);
    ASSERT_EQ(driver.getAmpTypeDetected(), typeHalcyra);
    // The frames of detection are removed here, so the check for no frames below covers setParams
    // and everything done in simulation.
    takeFrames();
    ProgramsMap programs = driver.getParams();
    // A value that differs from the simulated map's 12, to show that choosing simulation replaces
    // the maps and does not keep the edited ones.
    programs[1]["BEQ3_gain"] = 4;
    ASSERT_EQ(driver.setParams(programs), vxOK);
    ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
    EXPECT_EQ(driver.getInterfaceType(), typeSimulation);
    EXPECT_EQ(driver.getAmpTypeDetected(), -1);
    EXPECT_EQ(driver.getParams().at(1).at("BEQ3_gain"), 12);
    EXPECT_EQ(driver.initialize(), vxOK);
    EXPECT_EQ(driver.close(), vxOK);
    EXPECT_EQ(driver.getLastInterfaceError(), 0);
    EXPECT_TRUE(takeFrames().empty());
    EXPECT_TRUE(driver.getErrorQueue().empty());
}

TEST_F(BaseDriverTest, NoahlinkThenHiproClosesTheLinkAndTakesTheDefaultPacker)
{
    ASSERT_EQ(driver.setIntefaceType(typeNoahlink), vxOK);
    // The same bit array is packed twice, once for each interface. The expected bytes mirror each
    // other: 0x30 is 00110000 and 0x0C is 00001100, and 0x51 and 0x8A are related in the same way.
    uint8_t bits[16] = {};
    uint8_t bytes[2] = {};
    driver.bitsOperations().buildCommand(bits, 0, 3);
    driver.bitsOperations().bitsToBytes(bits, bytes, 16);
    EXPECT_EQ(bytes[0], 0x30) << "NOAHlink packs least significant bit first";
    EXPECT_EQ(bytes[1], 0x51);

    ASSERT_EQ(driver.setIntefaceType(typeHipro), vxOK);
    // Choosing another interface has to close the NOAHlink connection first held by the driver.
    EXPECT_EQ(nl_is_initialized(), NL_NOT_INITIALIZED);
    EXPECT_EQ(driver.getInterfaceType(), typeHipro);
    driver.bitsOperations().bitsToBytes(bits, bytes, 16);
    EXPECT_EQ(bytes[0], 0x0C);
    EXPECT_EQ(bytes[1], 0x8A);
    EXPECT_EQ(driver.getLastInterfaceError(), 1) << "HI-PRO success status";
    EXPECT_TRUE(driver.getProgrammerVersionInformation().empty());
}

// The side is handed to the programmer when it is built; a later setWhichSide
// waits for the next interface chosen.
TEST_F(BaseDriverTest, ProgrammerServesTheSideCurrentWhenItWasBuilt)
{
    for (int16_t interface : { typeHipro, typeNoahlink, typeProxel }) {
        SCOPED_TRACE(interface);
        platform::instrumentSimulator().reset();
        // Only the right side gets an instrument, so detection succeeds only through a programmer
        // built for side 1.
        identityInstrument(testFamily(typeHalcyra), 16).install(1);
        TestDriver right(testFamily(typeHalcyra));
        right.setWhichSide(1);
        ASSERT_EQ(right.setIntefaceType(interface), vxOK);
        // The driver reports side 0 from here on while its programmer still talks to side 1, as
        // the frames below show.
        right.setWhichSide(0);
        EXPECT_EQ(right.getWhichSide(), 0);
        ASSERT_EQ(right.detect(), vxOK) << ::testing::PrintToString(right.getErrorQueue());
        // Taking the frames also empties the record, so the first frame read after the second
        // detect belongs to the new programmer.
        const std::vector<platform::SimFrame> frames = takeFrames();
        ASSERT_FALSE(frames.empty());
        for (const platform::SimFrame &frame : frames)
            EXPECT_EQ(frame.channel, 1);

        ASSERT_EQ(right.setIntefaceType(interface), vxOK);
        EXPECT_NE(right.detect(), vxOK)
            << "the new programmer serves the left side, where nothing answers";
        EXPECT_EQ(takeFrames().at(0).channel, 0);
    }
}

TEST_F(BaseDriverTest, FailedOpenIsReportedButTheTypeIsKept)
{
    // With no server installed the open fails, yet the driver keeps the programmer it built. That
    // is why initialize can succeed below, once the server is back, without the interface being
    // chosen again.
    platform::noahlink::installThreeWireServer(nullptr);
    EXPECT_EQ(driver.setIntefaceType(typeNoahlink), vxNoNLDriver);
    EXPECT_EQ(driver.getInterfaceType(), typeNoahlink);
    EXPECT_EQ(driver.getErrorQueue(),
        MessageQueue { line("Chipcore::setIntefaceType",
            "vxNoNLDriver - Noahlink drivers have not been installed.") });
    EXPECT_EQ(driver.getLastInterfaceError(), 256);

    driver.clearErrorQueue();
    platform::noahlink::installThreeWireServer(&server);
    EXPECT_EQ(driver.initialize(), vxOK);
    EXPECT_EQ(driver.close(), vxOK);
    // The link is already closed at this point, so the second close fails.
    EXPECT_EQ(driver.close(), vxProgrammerError) << "close passes the programmer's code on";
    EXPECT_TRUE(driver.getErrorQueue().empty()) << "initialize and close do not log";
}

TEST_F(BaseDriverTest, DestroyingTheLastCopyClosesTheLink)
{
    auto owner = std::make_unique<TestDriver>(testFamily(typeHalcyra));
    ASSERT_EQ(owner->setIntefaceType(typeNoahlink), vxOK);
    {
        // The copy shares the programmer and the modeller with its source instead of opening a
        // second link. Its end at the closing brace must leave the link open, and only the reset
        // of the last holder closes it.
        TestDriver copy(*owner);
        EXPECT_EQ(copy.programmer(), owner->programmer());
        EXPECT_EQ(copy.modeller(), owner->modeller());
        EXPECT_EQ(copy.getInterfaceType(), typeNoahlink);
    }
    EXPECT_EQ(nl_is_initialized(), NL_OK) << "the source still holds the link";
    owner.reset();
    EXPECT_EQ(nl_is_initialized(), NL_NOT_INITIALIZED);
}

TEST_F(BaseDriverTest, CopiesHaveTheirOwnMapsAndQueues)
{
    driver.logError("first");
    // The copy starts with the source's queue, and from then on a line or an active program set in
    // one does not show in the other.
    TestDriver copy(driver);
    copy.logError("second");
    copy.setActiveProgram(3, false);
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { "first" });
    EXPECT_EQ(copy.getErrorQueue(), (MessageQueue { "first", "second" }));
    EXPECT_EQ(driver.getActiveProgram(), 0);
    driver = copy;
    EXPECT_EQ(driver.getActiveProgram(), 3);
    // Assigns the driver to itself by way of a reference; both lines must survive.
    TestDriver &self = driver;
    driver = self;
    EXPECT_EQ(driver.getErrorQueue(), (MessageQueue { "first", "second" }));
}

// 54 and 95 have no text of their own and fall back to the numbered wording, as does a negative
// code. logError returns the code it was given, so a caller can log and return in one statement.
TEST_F(BaseDriverTest, LogErrorWordsKnownAndUnknownCodes)
{
    struct Case {
        int16_t code;
        std::string text;
    };
    const Case cases[] = {
        { 0, "vxOK - No error" },
        { 21, "vxBufferOverrun - Read buffer overrun." },
        { 92,
            "vxMdaConfigParameterOutOfRang - At least one MDA config or parameter is out of "
            "range." },
        { 1003, "vxswProgrammerNotSupported - This Interface not yet supported by Chipcore." },
        { 54, "Unknown Error # 54" },
        { 95, "Unknown Error # 95" },
        { -1, "Unknown Error # -1" },
    };
    for (const Case &c : cases) {
        driver.clearErrorQueue();
        EXPECT_EQ(driver.logError(c.code, "Where::what"), c.code);
        EXPECT_EQ(driver.getErrorQueue(), MessageQueue { "Where::what(): " + c.text });
    }
}

// With clearing on, a get returns the lines first and empties the queue afterwards, so the first
// get still delivers them and the second finds nothing. The error and debug queues have separate
// settings and separate contents.
TEST_F(BaseDriverTest, QueuesClearOnGetWhenAsked)
{
    driver.logError("line");
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { "line" });
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { "line" });
    driver.setErrorQueueClearBehavior(true);
    EXPECT_TRUE(driver.isClearErrorQueueOnEveryGetActive());
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { "line" });
    EXPECT_TRUE(driver.getErrorQueue().empty());

    driver.logDebugMessage("abc");
    EXPECT_TRUE(driver.getErrorQueue().empty());
    driver.setDebugMessgeQueueClearBehavior(true);
    EXPECT_TRUE(driver.isClearDebugMessageQueueOnEveryGetActive());
    EXPECT_EQ(driver.getDebugMessageQueue(), MessageQueue { "DriverLogging: abc" });
    EXPECT_TRUE(driver.getDebugMessageQueue().empty());
    driver.logDebugMessage("x");
    driver.clearDebugMessageQueue();
    driver.setDebugMessgeQueueClearBehavior(false);
    EXPECT_TRUE(driver.getDebugMessageQueue().empty());
}

TEST_F(BaseDriverTest, DriverLogAppendsLinesInTheWorkingFolder)
{
    DriverLogger log;
    // Each write appends one line and its line break. The exact comparison below needs a working
    // folder without an earlier l-Chipcore.log.
    EXPECT_EQ(log.write("one"), 0);
    EXPECT_EQ(log.write("two"), 0);
    EXPECT_EQ(fileText("l-Chipcore.log"), "one\ntwo\n");

    const std::string name61(61, 'a');
    // 56 letters and the four of ".log" make 60 characters, the length still accepted; 61 is
    // refused.
    const std::string name60(56, 'b');
    struct Case {
        std::string name;
        int16_t result;
    };
    const Case refused[] = { { name61, -1 }, { "../escape.log", -1 }, { "/tmp/abs.log", -1 },
        { "", -1 }, { "..", -1 } };
    // A refused name, whether too long, empty or leading out of the folder, leaves the current
    // file name in place.
    for (const Case &c : refused) {
        EXPECT_EQ(log.setFileName(c.name), c.result) << c.name;
        EXPECT_EQ(log.fileName(), "l-Chipcore.log");
    }
    EXPECT_EQ(log.setFileName(name60 + ".log"), 0);
    EXPECT_EQ(log.fileName(), name60 + ".log");
    std::remove(log.fileName().c_str());
}

TEST_F(BaseDriverTest, DriverLogFollowsNoLinkAndReportsAFileItCannotOpen)
{
    // The link points to a file that does not exist. A write that followed it would create that
    // file, so its absence afterwards shows that the link was not followed. A linked.log left in
    // the folder would make symlink fail here.
    ASSERT_EQ(symlink("/tmp/chipcore-driver-test-target.log", "linked.log"), 0);
    DriverLogger log;
    ASSERT_EQ(log.setFileName("linked.log"), 0);
    EXPECT_EQ(log.write("text"), -1);
    EXPECT_FALSE(std::ifstream("/tmp/chipcore-driver-test-target.log").good());
    // Removes the link itself, not the file it names.
    std::remove("linked.log");
}

} // namespace
