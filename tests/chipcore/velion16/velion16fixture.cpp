/*
 * Sets up the simulated bench for the Velion16 tests and turns its recorded frames and the
 * driver's error lines into values that tests can compare. The platform keeps the box, simulator,
 * server, clock and program folder globally, so SetUp puts them in a known state and TearDown
 * detaches what belongs to the fixture. A test calls connect after SetUp to get a detected driver.
 * takeFrames empties the simulator's record, and takeCommands is built on it, so whichever runs
 * first consumes the frames.
 */
#include "velion16fixture.h"

#include "chipcore/errorcode.h"

#include <map>

#include "interfaces/kelpie/kelpie.h"
#include "platform/hipro/hiprobox.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"

void Velion16Test::SetUp()
{
    // The resets come before the installs, so nothing from an earlier test remains when this
    // test's instrument is added.
    platform::hiproBox().reset();
    platform::instrumentSimulator().reset();
    platform::noahlink::installThreeWireServer(&server);
    platform::setClock(&clock);
    platform::setProgramFolder(std::string(PROXEL_FIXTURE_DIR) + "/full");
    const uint32_t identity[8] = { 24, 0x00020103, 0x12341005, 0x00020001, 0x00040003, 0x00060005,
        0x00080007, 0x000A0009 };
    instrument.install();
    instrument.setIdentity(identity);
}

void Velion16Test::TearDown()
{
    // Closed while the fake server is still installed. The server and clock pointers are cleared
    // next, because both objects are fixture members and end with the test.
    nl_close();
    platform::noahlink::installThreeWireServer(nullptr);
    platform::setClock(nullptr);
    platform::setProgramFolder("");
}

void Velion16Test::connect(Velion16 &driver, int16_t interfaceType)
{
    driver.setWhichSide(0);
    ASSERT_EQ(driver.setIntefaceType(interfaceType), vxOK);
    ASSERT_EQ(driver.detect(), vxOK);
    takeFrames();
}

std::vector<platform::SimFrame> Velion16Test::takeFrames()
{
    std::vector<platform::SimFrame> frames = platform::instrumentSimulator().frames();
    platform::instrumentSimulator().clearFrames();
    return frames;
}

std::vector<std::string> Velion16Test::takeCommands()
{
    std::vector<std::string> commands;
    for (const platform::SimFrame &f : takeFrames()) {
        // The command number is split: its low four bits start at bit 0 and its fifth bit is bit
        // 16. Command 17 is 1 | (1 << 4).
        const uint32_t command = f.field(0, 4) | (f.field(16, 1) << 4);
        commands.push_back(std::to_string(command) + "." + std::to_string(f.field(4, 4)) + "/"
            + std::to_string(f.bitCount));
    }
    return commands;
}

std::string Velion16Test::line(const std::string &where, int16_t code)
{
    static const std::map<int16_t, std::string> texts = {
        { vxNoProgrammer, "vxNoProgrammer - No programmer interface found." },
        { vxNoInstrument, "vxNoInstrument - No hearing instrument found." },
        { vxBadArgument, "vxBadArgument - Function was passed invalid data." },
        { vxNotRead, "vxNotRead - Attempt to operate on aid data prior to reading aid data." },
        { vxChecksumError,
            "vxChecksumError - Data received checksum calculation does not match "
            "checksum included in data.." },
        { vxWrongInstrument, "vxWrongInstrument - Instrument connected is not the one expected." },
        { vxWrongPasscode, "vxWrongPasscode - Wrong passcode received." },
        { vxWrongInstrumentObject,
            "vxWrongInstrumentObject - Failed attempt to use an object from "
            "different instrument." },
        { vxswIncompleteMethod, "vxswIncompleteMethod - This functionality not complete." },
        { vxInvalidParameterName,
            "vxInvalidParameterName - At least one config name or program parameter name "
            "was misspelled or invalid." },
    };
    // A code without an entry in the table makes at() throw, so a new code needs its text added
    // above.
    return where + "(): " + texts.at(code);
}

ProgramsMap Velion16Test::zeroPrograms(const Velion16 &driver)
{
    // The names come from the driver itself; only this local copy is zeroed.
    ProgramsMap programs = driver.getParams();
    for (auto &program : programs)
        for (auto &entry : program.second)
            entry.second = 0;
    return programs;
}

std::string Velion16Test::lastLine(Chipcore &driver)
{
    const MessageQueue queue = driver.getErrorQueue();
    // back() on an empty queue is undefined, so no message reads as an empty string.
    return queue.empty() ? std::string() : queue.back();
}
