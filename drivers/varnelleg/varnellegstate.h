#ifndef DRIVERS_VARNELLEG_VARNELLEGSTATE_H
#define DRIVERS_VARNELLEG_VARNELLEGSTATE_H

#include <cstdint>

#include "drivers/common/librarystate.h"
#include "drivers/common/modelsteps.h"
#include "drivers/varnelleg/varnellegrecords.h"

namespace varnelleg
{

constexpr int16_t ownPlatform = 19;
constexpr int programCount = 10;

// What the library keeps of one ear.
struct EarState {
    drivercommon::EarStatus status = drivercommon::earClosed;
    int16_t platformId = ownPlatform;
    int16_t activeProgram = 0;
    int32_t saturation = 883883; // receiver saturation limit
    EG_Params params {};
    EG_Config config {};
    EG_MDA mda {};
    EG_Target target {};
    // The parameter area as last packed or read; its first four blocks carry the
    // manufacturer data words while they are written.
    drivercommon::BlockImage image;
    drivercommon::FrResponse micResponse {};
    drivercommon::FrResponse recResponse {};
};

// The one state of the loaded library, shared by every caller in the process.
struct LibraryState : drivercommon::CommandLibraryState<EarState> {
    using CommandLibraryState::CommandLibraryState;

    // The checksums of the last parameter area and manufacturer data area read,
    // whichever ear they came from.
    uint16_t imageChecksum = 0;
    uint16_t areaChecksum = 0;
};

LibraryState &state();

} // namespace varnelleg

#endif
