#ifndef DRIVERS_HALCYRA450_HALCYRA450STATE_H
#define DRIVERS_HALCYRA450_HALCYRA450STATE_H

#include <cstdint>

#include "drivers/common/blockimage.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/halcyra450/halcyra450records.h"

namespace halcyra450 {

constexpr int16_t ownPlatform = 8;

// What the library keeps of one ear.
struct EarState {
    int16_t status = -1; // -1 not initialised, 0 open, 1 read
    int16_t platformId = ownPlatform;
    int16_t activeProgram = 0;
    // Element 0 is the autofit's matrix gain ceiling, 0 for none.
    int16_t gainCeiling[5] = {};
    Halcyra450_Params params{};
    Halcyra450_Config config{};
    Halcyra450_Detect_data detect{};
    Halcyra450_Target target{};
    // The instrument's memory as last packed or read, and as the instrument is
    // known to hold it.
    drivercommon::BlockImage image;
    drivercommon::BlockImage shadow;
};

// HI-PRO, the PCMCIA card (found among the present devices only), NOAHlink and
// Proxel; simulation opens but exchanges nothing, and there is no QR2 transport.
drivercommon::TransportProfile transportProfile();

// The one state of the loaded library, shared by every caller in the process.
struct LibraryState {
    EarState ears[2];
    int16_t selectedInterface = -1;
    int16_t currentChannel = 0;
    drivercommon::CommandFrame frame;
    drivercommon::InterfaceDispatch interfaces{transportProfile()};

    EarState &currentEar() { return ears[currentChannel]; }
};

LibraryState &state();

} // namespace halcyra450

#endif
