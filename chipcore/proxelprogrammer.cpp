/*
 * Drives the programmer through entry points resolved at run time. open resolves them and runs
 * init, and only then is the shared loaded flag set; the other calls test that flag before they
 * use a pointer. Since the library state is one static object, an open on one side also decides
 * whether calls on the other side go through.
 */
#include "chipcore/proxelprogrammer.h"

#include <string>

#include "chipcore/errorcode.h"
#include "interfaces/pontix/pontix.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

namespace
{

// The programmer needs these pauses after it opens and after every exchange.
constexpr int openSettleMs = 50;
constexpr int callSettleMs = 100;
constexpr int notLoaded = -1;

struct PontixLibrary {
    bool loaded = false;
    platform::SharedLibrary library;
    PontixInitFn init = nullptr;
    PontixCloseFn close = nullptr;
    PontixReadWriteFn readWrite = nullptr;
    PontixGetTimingFn getTiming = nullptr;
    PontixVersionFn firmwareVersion = nullptr;
    PontixVersionFn dllMajorVersion = nullptr;
    PontixVersionFn dllMinorVersion = nullptr;

    bool resolveAll()
    {
        // Stops at the first missing entry, which leaves the later pointers as they were; they may
        // be called only while loaded is true.
        return (init = library.entry<PontixInitFn>("Pontix_Init"))
            && (close = library.entry<PontixCloseFn>("Pontix_Close"))
            && (readWrite = library.entry<PontixReadWriteFn>("Pontix_ReadWrite"))
            && (getTiming = library.entry<PontixGetTimingFn>("Pontix_GetTiming"))
            && (firmwareVersion = library.entry<PontixVersionFn>("Pontix_FirmwareVersion"))
            && (dllMajorVersion = library.entry<PontixVersionFn>("Pontix_DllMajorVersion"))
            && (dllMinorVersion = library.entry<PontixVersionFn>("Pontix_DllMinorVersion"));
    }

    int version(PontixVersionFn fn) const { return loaded ? fn() : notLoaded; }
};

PontixLibrary &pontix()
{
    static PontixLibrary library;
    return library;
}

} // namespace

int16_t ProxelProgrammer::load()
{
    PontixLibrary &p = pontix();
    // Cleared first, so that a failure below leaves every object reporting the library as not
    // loaded.
    p.loaded = false;
    // Once loaded the library stays: its timing values live on across opens.
    if (!p.library.isOpen() && !p.library.open(platform::libraryPath("Pontix")))
        return vxProxelDriverError;
    if (!p.resolveAll()) {
        // The handle is closed again, so the next open loads the library afresh instead of reusing
        // it.
        p.library.close();
        return vxProxelDriverError;
    }
    if (p.init() != 0) {
        p.library.close();
        return vxNoProgrammer;
    }
    p.loaded = true;
    return vxOK;
}

int16_t ProxelProgrammer::open()
{
    // The caller gets the same code for either failure; the cause, 52 or 1, stays in lastError_.
    lastError_ = load();
    if (lastError_ != vxOK)
        return vxNoProgrammer;
    platform::sleepMs(openSettleMs);
    return vxOK;
}

int16_t ProxelProgrammer::close()
{
    const PontixLibrary &p = pontix();
    lastError_ = static_cast<int16_t>(p.loaded ? p.close() : 0);
    return lastError_ != 0 ? vxProgrammerError : vxOK;
}

int16_t ProxelProgrammer::readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive)
{
    const PontixLibrary &p = pontix();
    const uint16_t channel = static_cast<uint16_t>(side());
    return finishCall(p.loaded ? p.readWrite(channel, bitCount, send, receive) : notLoaded);
}

int16_t ProxelProgrammer::calibrateTiming()
{
    const PontixLibrary &p = pontix();
    return finishCall(p.loaded ? p.getTiming(side()) : notLoaded);
}

int16_t ProxelProgrammer::finishCall(int result)
{
    // The sentinel -1 shares the range of library results, so a -1 returned by the library also
    // reads as not initialized. Any other nonzero result counts as no instrument.
    lastError_ = static_cast<int16_t>(result);
    platform::sleepMs(callSettleMs);
    if (lastError_ == notLoaded)
        return vxProxelNotInitialized;
    return lastError_ == 0 ? vxOK : vxNoInstrument;
}

StringPairMap ProxelProgrammer::getVersionInformation()
{
    const PontixLibrary &p = pontix();
    StringPairMap info;
    // Without a loaded library the texts are "-1" and "-1.-1".
    info["Proxel_Firmware_Version"] = std::to_string(p.version(p.firmwareVersion));
    info["Proxel_Driver_Version"] = std::to_string(p.version(p.dllMajorVersion)) + "."
        + std::to_string(p.version(p.dllMinorVersion));
    return info;
}
