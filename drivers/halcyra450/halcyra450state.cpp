/*
 * Starts from the shared product driver profile, turns two transport options off, and builds the
 * one library state on first use.
 */
#include "drivers/halcyra450/halcyra450state.h"

namespace halcyra450
{

drivercommon::TransportProfile transportProfile()
{
    drivercommon::TransportProfile profile = drivercommon::productDriverProfile();
    profile.microcardSettingsFile = false;
    profile.servesQr2 = false;
    return profile;
}

LibraryState &state()
{
    static LibraryState s(transportProfile());
    return s;
}

} // namespace halcyra450
