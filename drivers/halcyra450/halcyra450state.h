#ifndef DRIVERS_HALCYRA450_HALCYRA450STATE_H
#define DRIVERS_HALCYRA450_HALCYRA450STATE_H

#include <cstdint>

#include "drivers/common/librarystate.h"
#include "drivers/halcyra450/halcyra450records.h"

namespace halcyra450
{

constexpr int16_t ownPlatform = 8;

// What the library keeps of one ear.
struct EarState : drivercommon::BlockEarState<ownPlatform, Halcyra450_Params, Halcyra450_Config,
                      Halcyra450_Detect_data> {
    // Element 0 is the autofit's matrix gain ceiling, 0 for none.
    int16_t gainCeiling[5] = {};
    Halcyra450_Target target {};
};

// HI-PRO, the PCMCIA card (found among the present devices only), NOAHlink and
// Proxel; simulation opens but exchanges nothing, and there is no QR2 transport.
drivercommon::TransportProfile transportProfile();

using LibraryState = drivercommon::CommandLibraryState<EarState>;

LibraryState &state();

} // namespace halcyra450

#endif
