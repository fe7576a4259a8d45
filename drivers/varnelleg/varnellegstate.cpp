/*
 * Builds the one library state on first use, with the product driver profile.
 */
#include "drivers/varnelleg/varnellegstate.h"

#include "drivers/common/transportprofile.h"

namespace varnelleg
{

LibraryState &state()
{
    static LibraryState s(drivercommon::productDriverProfile());
    return s;
}

} // namespace varnelleg
