#ifndef DRIVERS_HALCYRA_HALCYRASTATE_H
#define DRIVERS_HALCYRA_HALCYRASTATE_H

#include <cstdint>

#include "drivers/common/librarystate.h"
#include "drivers/halcyra/halcyrarecords.h"

namespace halcyra
{

// The family's own platform, which Initialize gives both ears, and the platform
// a freshly loaded library builds its frames for.
constexpr int16_t ownPlatform = 18;
constexpr int16_t loadedPlatform = 16;

// What the library keeps of one ear.
struct EarState : drivercommon::BlockEarState<loadedPlatform, Halcyra_Params, Halcyra_Config,
                      Halcyra_Detect_data> {
    Halcyra_Target target {};
};

using LibraryState = drivercommon::CommandLibraryState<EarState>;

LibraryState &state();

} // namespace halcyra

#endif
