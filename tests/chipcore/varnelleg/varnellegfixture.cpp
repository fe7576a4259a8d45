/*
 * Builds the simulated surroundings for the VarnellEG driver tests and gives them short ways to
 * check what happened. SetUp puts a fresh instrument on a reset simulator, connect points a driver
 * at it, and takeCommands turns the frames sent since then into strings. The text built by line is
 * what lastLine should return after a failure.
 */
#include "varnellegfixture.h"

#include <map>

#include "chipcore/errorcode.h"
#include "interfaces/kelpie/kelpie.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"

uint32_t ProbeVarnellEG::mdaBits(int pos, int width) const
{
    // The image holds one bit per element, lowest bit first, so elements 1, 0, 1 read as 5.
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(mdaImage_[pos + i] & 1) << i;
    return value;
}

void VarnellEGTest::SetUp()
{
    platform::hiproBox().reset();
    platform::instrumentSimulator().reset();
    platform::noahlink::installThreeWireServer(&server);
    platform::setClock(&clock);
    instrument.install();
    // Comes after install, which leaves the image empty and would take the sum with it.
    instrument.writeImageSum();
}

void VarnellEGTest::TearDown()
{
    // Closes the link while the fake server is still installed. Server and clock are fixture
    // members, so the platform must drop both pointers before they are destroyed.
    nl_close();
    platform::noahlink::installThreeWireServer(nullptr);
    platform::setClock(nullptr);
}

void VarnellEGTest::connect(VarnellEG &driver, int16_t interfaceType)
{
    driver.setWhichSide(0);
    ASSERT_EQ(driver.setIntefaceType(interfaceType), vxOK);
    // Drops frames from connecting, so that a test sees its own alone.
    takeCommands();
}

std::vector<std::string> VarnellEGTest::takeCommands()
{
    std::vector<std::string> commands;
    for (const platform::SimFrame &f : platform::instrumentSimulator().frames())
        commands.push_back(std::to_string(f.field(0, 4)) + "." + std::to_string(f.field(4, 4)));
    platform::instrumentSimulator().clearFrames();
    return commands;
}

std::string VarnellEGTest::line(const std::string &where, int16_t code)
{
    static const std::map<int16_t, std::string> texts = {
        { vxNoProgrammer, "vxNoProgrammer - No programmer interface found." },
        { vxBadArgument, "vxBadArgument - Function was passed invalid data." },
        { vxNotRead, "vxNotRead - Attempt to operate on aid data prior to reading aid data." },
        { vxChecksumError,
            "vxChecksumError - Data received checksum calculation does not match "
            "checksum included in data.." },
        { vxWrongInstrument, "vxWrongInstrument - Instrument connected is not the one expected." },
        { vxInvalidParameterName,
            "vxInvalidParameterName - At least one config name or program "
            "parameter name was misspelled or invalid." },
    };
    // A code missing from the table makes at throw std::out_of_range.
    return where + "(): " + texts.at(code);
}

std::string VarnellEGTest::lastLine(Chipcore &driver)
{
    const MessageQueue queue = driver.getErrorQueue();
    return queue.empty() ? std::string() : queue.back();
}
