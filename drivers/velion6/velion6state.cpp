/*
 * Fills flat responses with a single level and owns the one library state, which is built on the
 * first call of state().
 */
#include "drivers/velion6/velion6state.h"

#include <algorithm>
#include <iterator>

namespace velion6
{

Velion6_Response flatResponse(float db)
{
    Velion6_Response response {};
    std::fill(std::begin(response.element), std::end(response.element), db);
    return response;
}

LibraryState &state()
{
    static LibraryState library(drivercommon::noReplyOnFailedSequenceProfile());
    return library;
}

} // namespace velion6
