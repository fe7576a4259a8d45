#ifndef DRIVERS_TARNNR_TARNNRSTATE_H
#define DRIVERS_TARNNR_TARNNRSTATE_H

#include "drivers/common/librarystate.h"
#include "drivers/tarnnr/tarnnrrecords.h"

#include <cstdint>

namespace tarnnr
{

// The family's two platforms; a freshly loaded library builds its frames for the
// first.
constexpr int16_t tarnnrPlatform = 16;
constexpr int16_t tarnnrPlatformAlt = 22;

// What the library keeps of one ear.
struct EarState : drivercommon::BlockEarState<tarnnrPlatform, TarnNR_Params, TarnNR_Config,
                      TarnNR_Detect_data> {
    int16_t vcMode = 0;
};

using LibraryState = drivercommon::CommandLibraryState<EarState>;

LibraryState &state();

} // namespace tarnnr

#endif
