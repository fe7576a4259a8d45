// Ferrow's reading of the ZO-301 box's reply frames, through its exported
// functions, over a simulated box on a pseudo-terminal. Each request is
// answered with the next chunk (a length byte and that many bytes) as the raw
// reply; once the chunks are spent the box answers as itself.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/common/replystream.h"
#include "interfaces/ferrow/ferrow.h"
#include "platform/debugoutput.h"
#include "platform/programfolder.h"
#include "platform/serial/serialportlist.h"
#include "platform/zo301/simulatorclock.h"
#include "platform/zo301/zo301simulator.h"

namespace fs = std::filesystem;

namespace
{

fs::path root;

void writeFile(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A system root whose one USB serial port is the box, named as the library looks for it.
void makeRoot()
{
    const fs::path folder
        = fs::temp_directory_path() / ("krt-fuzz-ferrow-" + std::to_string(getpid()));
    fs::remove_all(folder);
    root = folder / "root";
    fs::create_directories(root / "sys/class/tty/ttyUSB0/device");
    writeFile(root / "sys/class/tty/ttyUSB0/uevent", "MAJOR=188\nDEVNAME=ttyUSB0\n");
    fs::create_directories(root / "dev/serial/by-id");
    fs::create_symlink("../../ttyUSB0", root / "dev/serial/by-id/usb-Acme_ZO-301_A1B2-if00-port0");
    platform::SerialPortList::setRoot(root.string());
    platform::setProgramFolder(folder.string());
    platform::setDebugSink([](const std::string &) {});
    std::atexit([] { fs::remove_all(root.parent_path()); });
}

void plugIn(const platform::Zo301Simulator &simulator)
{
    fs::remove(root / "dev/ttyUSB0");
    fs::create_symlink(simulator.devicePath(), root / "dev/ttyUSB0");
}

void runSession()
{
    KV_Init();
    char mode = 0, second = 0;
    KV_Query(&mode, &second);
    KvStatus status {};
    KV_GetStatus(&status);
    KvParams params {};
    KV_GetParams(&params);
    uint8_t buffer[64] = {};
    KV_ReadEEPROM(0x10, 4, buffer);
    KV_ReadRAM(0, 16, buffer);
    KV_KVDInit();
    const uint8_t bits[16] = { 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1 };
    uint8_t bitsOut[32] = {};
    uint16_t kvdStatus = 0;
    KV_KVDRead(bits, 16, bitsOut, 16, &kvdStatus);
    uint16_t bitTime = 0;
    KV_KVDGetTiming(&bitTime);
    char connected = 0;
    KV_KVDConnectionStatus(&connected);
    KV_I2CRead(0x50, buffer, 8);
    char id = 0;
    KV_SSIGetID(0, &id);
    KV_Close();
}

// The box's own replies to the session.
void writeSeed()
{
    platform::Zo301Simulator simulator;
    platform::SimulatorClock clock(simulator);
    platform::setClock(&clock);
    plugIn(simulator);
    runSession();
    std::vector<uint8_t> seed;
    for (const std::vector<uint8_t> &reply : simulator.replies()) {
        seed.push_back(static_cast<uint8_t>(reply.size()));
        seed.insert(seed.end(), reply.begin(), reply.begin() + std::min<size_t>(reply.size(), 255));
    }
    krtfuzz::writeSeed("session", seed);
    krtfuzz::seedsWritten();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    makeRoot();
    if (krtfuzz::seedAsked())
        writeSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    krtfuzz::ReplyStream stream(data, size);
    platform::Zo301Simulator simulator;
    platform::SimulatorClock clock(simulator);
    platform::setClock(&clock);
    plugIn(simulator);
    while (!stream.atEnd())
        simulator.queueReply(stream.chunk());
    runSession();
    platform::setClock(nullptr);
    return 0;
}
