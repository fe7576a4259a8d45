/*
 * Builds the surroundings the library runs in: a folder holding a small imitation of the sys and
 * dev trees, with ttyUSB0 leading to the simulator, plus the simulator's clock and a sink that
 * collects debug lines. SetUp points the platform layer at these, and TearDown closes the link
 * before taking them away again.
 */
#include "ferrowfixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/debugoutput.h"
#include "platform/programfolder.h"
#include "platform/serial/serialportlist.h"

namespace fs = std::filesystem;

namespace
{

void writeFile(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void addTty(const fs::path &root, const std::string &name)
{
    fs::create_directories(root / "sys/class/tty" / name / "device");
    writeFile(root / "sys/class/tty" / name / "uevent", "MAJOR=188\nDEVNAME=" + name + "\n");
}

} // namespace

FerrowTest::FerrowTest()
    : clock(simulator)
{
}

void FerrowTest::SetUp()
{
    ASSERT_TRUE(simulator.isOpen());
    // The process id keeps test programs running side by side out of each other's folder.
    folder = (fs::current_path() / ("ferrow-" + std::to_string(getpid()))).string();
    fs::remove_all(folder);
    const fs::path root = fs::path(folder) / "root";
    addTty(root, "ttyS0");
    addTty(root, "ttyUSB0");
    // Unlike the two ports, tty1 gets no device directory; the box must still come out as port 2.
    writeFile(root / "sys/class/tty/tty1/uevent", "DEVNAME=tty1\n");
    fs::create_directories(root / "dev/serial/by-id");
    fs::create_symlink(simulator.devicePath(), root / "dev/ttyUSB0");
    fs::create_symlink("../../ttyUSB0", root / "dev/serial/by-id/usb-Acme_ZO-301_A1B2-if00-port0");
    platform::SerialPortList::setRoot(root.string());
    platform::setProgramFolder(folder);
    platform::setClock(&clock);
    platform::setDebugSink([this](const std::string &line) { lines.push_back(line); });
}

void FerrowTest::TearDown()
{
    // Flags go off first so that closing adds no trace. The sink and clock point into this fixture
    // and must be unset before it is destroyed.
    KV_SetDebugFlags(0);
    KV_Close();
    platform::setDebugSink(nullptr);
    platform::setClock(nullptr);
    platform::setProgramFolder("");
    platform::SerialPortList::setRoot("");
    fs::remove_all(folder);
}

void FerrowTest::unplug()
{
    // Only the name link goes; dev/ttyUSB0 stays, so an open handle keeps working.
    fs::remove(fs::path(folder) / "root/dev/serial/by-id/usb-Acme_ZO-301_A1B2-if00-port0");
}

void FerrowTest::initBox()
{
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(KV_Init(), noError);
    simulator.clearRequests();
    lines.clear();
}

// Requests and replies share one layout; the third byte is the sub-command in a
// request and the status in a reply.
Bytes FerrowTest::frame(uint8_t type, uint8_t subCommand, const Bytes &payload)
{
    return platform::Zo301Simulator::replyFrame(type, subCommand, payload);
}

Bytes FerrowTest::reply(uint8_t type, uint8_t status, const Bytes &data)
{
    return platform::Zo301Simulator::replyFrame(type, status, data);
}

bool FerrowTest::saw(const std::string &line) const
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
