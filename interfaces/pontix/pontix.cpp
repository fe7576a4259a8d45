// The exported functions of Pontix. Nothing may leave the library as an
// exception: a failure inside is reported as no programmer or a failed transfer.

#include "interfaces/pontix/pontix.h"

#include "interfaces/pontix/pontixlibrary.h"

namespace
{

constexpr int dllMajorVersion = 20150006;
constexpr int dllMinorVersion = 29123005;

// Runs f at once and returns its int, or failure when anything is thrown. That covers an exception
// from building the library object as well, since pontixLibrary() is called inside f. An exception
// must not cross the C interface, whose callers may have no C++ handler.
template <typename F> int guarded(int failure, F f)
{
    try {
        return f();
    } catch (...) {
        return failure;
    }
}

} // namespace

extern "C" {

int Pontix_Init()
{
    return guarded(PONTIX_NO_PROGRAMMER, [] { return pontixLibrary().init(); });
}

int Pontix_Close()
{
    return guarded(0, [] { return pontixLibrary().close(); });
}

uint8_t Pontix_is_initialized()
{
    // The lambda yields an int because guarded works in int; an exception counts as not
    // initialised.
    return static_cast<uint8_t>(guarded(0, [] { return pontixLibrary().isInitialized() ? 1 : 0; }));
}

int Pontix_GetTiming(int mode)
{
    return guarded(PONTIX_TIMING_NOT_READ, [&] { return pontixLibrary().getTiming(mode); });
}

int Pontix_ReadWrite(uint16_t channel, int bitCount, const void *send, void *receive)
{
    return guarded(PONTIX_TRANSFER_NOT_READ,
        [&] { return pontixLibrary().readWrite(channel, bitCount, send, receive); });
}

int Pontix_ReadWriteI2C(uint16_t address, int sendLength, int receiveLength, const void *send,
    void *receive, int speed, int option)
{
    return guarded(PONTIX_NO_REPLY, [&] {
        return pontixLibrary().readWriteI2C(
            address, sendLength, receiveLength, send, receive, speed, option);
    });
}

int Pontix_PlayTone(uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint16_t e, uint16_t f)
{
    // Gathered in argument order into one array. The lambda may capture it by reference because
    // guarded runs the lambda before this function returns.
    const uint16_t values[6] = { a, b, c, d, e, f };
    return guarded(0, [&] { return pontixLibrary().playTone(values); });
}

int Pontix_FirmwareVersion()
{
    return pontixLibrary().firmwareVersion();
}

int Pontix_DllMajorVersion()
{
    return dllMajorVersion;
}

int Pontix_DllMinorVersion()
{
    return dllMinorVersion;
}

} // extern "C"
