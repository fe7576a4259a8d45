#ifndef DRIVERS_BRISKO_BRISKOSTATE_H
#define DRIVERS_BRISKO_BRISKOSTATE_H

#include <array>
#include <cstdint>

#include "drivers/brisko/briskorecords.h"
#include "drivers/common/blockimage.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/common/modelsteps.h"

namespace brisko
{

constexpr int16_t briskoPlatform = 7;

// What the library keeps of one ear.
struct EarState {
    int16_t status = -1; // -1 not initialised, 0 open, 1 read
    int16_t platformId = briskoPlatform; // the platform the frames are built for
    int16_t activeProgram = 0;
    Brisko_Params params {};
    Brisko_Config config {};
    Brisko_Detect_data detect {};
    Brisko_Target target {};
    // The instrument's memory as last packed or read, and as the instrument is
    // known to hold it.
    drivercommon::BlockImage image;
    drivercommon::BlockImage shadow;
    drivercommon::FrResponse micResponse {};
    drivercommon::FrResponse recResponse {};
};

// How the Brisko library drives the programming interfaces: its own HI-PRO tag,
// the card at 1500 with the side set only when it changes, and QR2 replies that
// carry data only for the connected, mute, read and detect frames.
drivercommon::TransportProfile transportProfile();

// The one state of the loaded library, shared by every caller in the process.
struct LibraryState {
    EarState ears[2];
    int16_t selectedInterface = -1;
    int16_t currentChannel = 0;
    drivercommon::CommandFrame commandBits;
    drivercommon::InterfaceDispatch interfaces { transportProfile() };

    EarState &currentEar() { return ears[currentChannel]; }
};

LibraryState &state();

} // namespace brisko

#endif
