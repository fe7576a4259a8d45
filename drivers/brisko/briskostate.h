#ifndef DRIVERS_BRISKO_BRISKOSTATE_H
#define DRIVERS_BRISKO_BRISKOSTATE_H

#include <array>
#include <cstdint>

#include "drivers/brisko/briskorecords.h"
#include "drivers/common/librarystate.h"
#include "drivers/common/modelsteps.h"

namespace brisko
{

constexpr int16_t briskoPlatform = 7;

// What the library keeps of one ear.
struct EarState : drivercommon::BlockEarState<briskoPlatform, Brisko_Params, Brisko_Config,
                      Brisko_Detect_data> {
    Brisko_Target target {};
    drivercommon::FrResponse micResponse {};
    drivercommon::FrResponse recResponse {};
};

// How the Brisko library drives the programming interfaces: its own HI-PRO tag,
// the card at 1500 with the side set only when it changes, and QR2 replies that
// carry data only for the connected, mute, read and detect frames.
drivercommon::TransportProfile transportProfile();

using LibraryState = drivercommon::CommandLibraryState<EarState>;

LibraryState &state();

} // namespace brisko

#endif
