/*
 * Builds the library's single state on the first call of state() and addresses the data-log record
 * by slot number.
 */
#include "drivers/velion8/velion8state.h"

namespace velion8
{

drivercommon::TransportProfile LibraryState::velion8Profile()
{
    // The Velion8 instruments have no QR2 route.
    drivercommon::TransportProfile profile = drivercommon::productDriverProfile();
    profile.servesQr2 = false;
    return profile;
}

int32_t &datalogSlot(Velion8_DataLog &log, int k)
{
    int32_t *const header[] = { &log.DateCode, &log.Clock, &log.EventNum, &log.EventPtr };
    constexpr int headerSlots = 4;
    // Slot 3 is EventPtr, slot 4 is Events[0] and slot 503 is Events[499].
    return k < headerSlots ? *header[k] : log.Events[k - headerSlots].EventStatus;
}

LibraryState &state()
{
    static LibraryState library;
    return library;
}

} // namespace velion8
