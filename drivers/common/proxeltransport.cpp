/*
 * Drives the programmer through four functions looked up in Pontix each time the interface opens.
 * loaded_ turns true once the load, the lookups and the initialisation have succeeded, and close,
 * checkChannel and exchange test it before they call through the pointers.
 */
#include "drivers/common/proxeltransport.h"

#include "drivers/common/driverresults.h"
#include "platform/programfolder.h"

namespace drivercommon
{

bool ProxelTransport::resolveEntries()
{
    // The chain stops at the first entry that is missing and leaves the later pointers as they
    // were, so open must not go on after false.
    return (init_ = library_.entry<PontixInitFn>("Pontix_Init"))
        && (close_ = library_.entry<PontixCloseFn>("Pontix_Close"))
        && (readWrite_ = library_.entry<PontixReadWriteFn>("Pontix_ReadWrite"))
        && (getTiming_ = library_.entry<PontixGetTimingFn>("Pontix_GetTiming"));
}

int16_t ProxelTransport::open()
{
    // Only from the program folder, never through a search path. An open library
    // is reused rather than loaded a second time.
    if (!library_.isOpen() && !library_.open(platform::libraryPath("Pontix")))
        return vxProgrammerError;
    if (!resolveEntries()) {
        library_.close();
        return vxNoProgrammer;
    }
    lastStatus_ = init_();
    loaded_ = lastStatus_ == 0;
    if (!loaded_) {
        // A failed initialisation unloads the library again, so the next open starts from a fresh
        // load.
        library_.close();
        return vxProgrammerError;
    }
    return vxOK;
}

int16_t ProxelTransport::close()
{
    if (loaded_) {
        // close_ points into the library, so it has to run before the library is unloaded.
        lastStatus_ = close_();
        loaded_ = false;
        library_.close();
    }
    return vxOK;
}

int16_t ProxelTransport::lastError() const
{
    return loaded_ ? vxOK : vxNotInitialized;
}

int16_t ProxelTransport::checkChannel(int16_t channel)
{
    if (!loaded_)
        return vxNotRead;
    return getTiming_(channel) != 0 ? vxNoInstrument : vxOK;
}

int16_t ProxelTransport::exchange(int16_t channel, const FrameExchange &frame)
{
    if (!loaded_)
        return vxProgrammerError;
    return static_cast<int16_t>(
        readWrite_(static_cast<uint16_t>(channel), frame.bitCount, frame.request, frame.reply));
}

} // namespace drivercommon
