/*
 * Holds the library's one state, built on the first state() call.
 */
#include "drivers/halcyra/halcyrastate.h"

#include "drivers/common/transportprofile.h"

namespace halcyra
{

LibraryState &state()
{
    static LibraryState library(drivercommon::productDriverProfile());
    return library;
}

} // namespace halcyra
