/*
 * Builds the microphone and receiver responses an ear starts with from the shared default tables,
 * and holds the library's one state.
 */
#include "drivers/velion4/velion4state.h"

#include "drivers/common/responsetables.h"

namespace velion4
{

Velion4_Response defaultMicrophone()
{
    Velion4_Response mic {};
    for (int k = 0; k < drivercommon::frPointCount; ++k)
        mic.element[k] = drivercommon::defaultMicResponse[k];
    return mic;
}

Velion4_Response defaultReceiver()
{
    Velion4_Response rec {};
    for (int k = 0; k < drivercommon::frPointCount; ++k)
        rec.element[k] = drivercommon::defaultRecResponse[k] + drivercommon::defaultRecOffsetDb;
    return rec;
}

LibraryState &state()
{
    // Constructed on the first call, so the log file initialiser below can use it while the
    // library is still loading.
    static LibraryState library(drivercommon::noReplyOnFailedSequenceProfile());
    return library;
}

namespace
{

// The library names its log file as it is loaded.
[[maybe_unused]] const int16_t logFileNamed = state().log.setFile("lVelion4_dll.log");

} // namespace

} // namespace velion4
