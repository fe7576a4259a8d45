// A plug-in programmer for the tests: the five entries the product libraries
// look up, with every frame going to the instrument simulator on the side last
// selected. Built more than once, each build without the entries its
// EXTENSION_STANDIN_NO_<ENTRY> definitions name. EXTENSION_STANDIN_INIT in the
// environment sets what Init answers. ExtensionStandin_calls gives the entries
// called so far, as "Init();SetSide(1);ReadWrite(176);".

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/export.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

// Status of a frame no instrument answered.
constexpr int16_t noAnswer = 2;

struct Standin {
    std::mutex mutex;
    std::string calls;
    int16_t side = 0;
    int16_t lastStatus = 0;
};

Standin &standin()
{
    static Standin s;
    return s;
}

void record(const std::string &call)
{
    std::lock_guard<std::mutex> lock(standin().mutex);
    standin().calls += call + ";";
}

[[maybe_unused]] int16_t initStatus()
{
    const char *value = std::getenv("EXTENSION_STANDIN_INIT");
    return value ? static_cast<int16_t>(std::atoi(value)) : 0;
}

[[maybe_unused]] platform::SimFrame frameOf(int16_t side, int16_t bitCount, const uint8_t *elements)
{
    platform::SimFrame frame;
    frame.channel = side;
    frame.bitCount = bitCount;
    frame.bytes.assign(static_cast<size_t>((bitCount + 7) / 8), 0);
    for (int k = 0; k < bitCount; ++k) {
        if (elements[k] & 1)
            frame.bytes[static_cast<size_t>(k / 8)] |= static_cast<uint8_t>(0x80 >> (k % 8));
    }
    return frame;
}

} // namespace

extern "C" {

#ifndef EXTENSION_STANDIN_NO_INIT
KRT_EXPORT int16_t Init()
{
    record("Init()");
    return initStatus();
}
#endif

#ifndef EXTENSION_STANDIN_NO_CLOSE
KRT_EXPORT int16_t Close()
{
    record("Close()");
    return 0;
}
#endif

#ifndef EXTENSION_STANDIN_NO_GETERROR
KRT_EXPORT int16_t GetError()
{
    record("GetError()");
    std::lock_guard<std::mutex> lock(standin().mutex);
    return standin().lastStatus;
}
#endif

#ifndef EXTENSION_STANDIN_NO_SETSIDE
KRT_EXPORT int16_t SetSide(int16_t ear)
{
    record("SetSide(" + std::to_string(ear) + ")");
    std::lock_guard<std::mutex> lock(standin().mutex);
    standin().side = ear;
    return 0;
}
#endif

#ifndef EXTENSION_STANDIN_NO_READWRITE
KRT_EXPORT int16_t ReadWrite(int16_t bitCount, uint8_t *replyElements, const uint8_t *frameElements)
{
    record("ReadWrite(" + std::to_string(bitCount) + ")");
    int16_t side = 0;
    {
        std::lock_guard<std::mutex> lock(standin().mutex);
        side = standin().side;
    }
    const platform::SimReply reply
        = platform::instrumentSimulator().exchange(frameOf(side, bitCount, frameElements));
    for (int k = 0; k < bitCount; ++k) {
        const size_t byte = static_cast<size_t>(k / 8);
        replyElements[k] = byte < reply.bytes.size() ? (reply.bytes[byte] >> (7 - k % 8)) & 1 : 0;
    }
    const int16_t status = reply.answered ? 0 : noAnswer;
    std::lock_guard<std::mutex> lock(standin().mutex);
    standin().lastStatus = status;
    return status;
}
#endif

KRT_EXPORT const char *ExtensionStandin_calls()
{
    static std::string copy;
    std::lock_guard<std::mutex> lock(standin().mutex);
    copy = standin().calls;
    return copy.c_str();
}

KRT_EXPORT void ExtensionStandin_reset()
{
    std::lock_guard<std::mutex> lock(standin().mutex);
    standin().calls.clear();
    standin().side = 0;
    standin().lastStatus = 0;
}
}
