/*
 * Adapts the shared product driver profile to this library and holds the one LibraryState, which
 * state() builds from that profile on its first call.
 */
#include "drivers/brisko/briskostate.h"

namespace brisko
{

namespace
{

constexpr uint16_t cardBitRate = 1500;

} // namespace

drivercommon::TransportProfile transportProfile()
{
    using drivercommon::commandBit;
    drivercommon::TransportProfile profile = drivercommon::productDriverProfile();
    profile.microcardSideEveryFrame = false;
    profile.microcardBitRate = cardBitRate;
    profile.qr2DataCommands = commandBit(drivercommon::cmdConnected)
        | commandBit(drivercommon::cmdMute) | commandBit(drivercommon::cmdREAD)
        | commandBit(drivercommon::cmdDETECT);
    return profile;
}

LibraryState &state()
{
    // Initialised once, even when threads race here; later calls return the same object.
    static LibraryState library(transportProfile());
    return library;
}

} // namespace brisko
