#ifndef DRIVERS_HALCYRA_HALCYRASTATE_H
#define DRIVERS_HALCYRA_HALCYRASTATE_H

#include <cstdint>

#include "drivers/common/blockimage.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/halcyra/halcyrarecords.h"

namespace halcyra {

// The family's own platform, which Initialize gives both ears, and the platform
// a freshly loaded library builds its frames for.
constexpr int16_t ownPlatform = 18;
constexpr int16_t loadedPlatform = 16;

// What the library keeps of one ear.
struct EarState {
    int16_t status = -1; // -1 not initialised, 0 open, 1 read
    int16_t platformId = loadedPlatform;
    int16_t activeProgram = 0;
    Halcyra_Params params{};
    Halcyra_Config config{};
    Halcyra_Detect_data detect{};
    Halcyra_Target target{};
    // The instrument's memory as last packed or read, and as the instrument is
    // known to hold it.
    drivercommon::BlockImage image;
    drivercommon::BlockImage shadow;
};

// The one state of the loaded library, shared by every caller in the process.
struct LibraryState {
    EarState ears[2];
    int16_t selectedInterface = -1;
    int16_t currentChannel = 0;
    drivercommon::CommandFrame frame;
    drivercommon::InterfaceDispatch interfaces;

    EarState &currentEar() { return ears[currentChannel]; }
};

LibraryState &state();

} // namespace halcyra

#endif
