#ifndef DRIVERS_TARNNR_TARNNRSTATE_H
#define DRIVERS_TARNNR_TARNNRSTATE_H

#include "drivers/common/blockimage.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/tarnnr/tarnnrrecords.h"

#include <cstdint>

namespace tarnnr {

// What the library keeps of one ear.
struct EarState {
    int16_t status = -1;      // -1 not initialised, 0 open, 1 read
    int16_t platformId = 16;  // the platform the frames are built for
    int16_t activeProgram = 0;
    int16_t vcMode = 0;
    TarnNR_Params params {};
    TarnNR_Config config {};
    TarnNR_Detect_data detect {};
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
    drivercommon::CommandFrame commandBits;
    drivercommon::InterfaceDispatch interfaces;

    EarState &currentEar() { return ears[currentChannel]; }
};

LibraryState &state();

} // namespace tarnnr

#endif
