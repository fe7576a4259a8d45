/*
 * Holds the library's single state object, built on the first call to state() and shared by the
 * callers, so a reference taken from it stays valid.
 */
#include "drivers/tarnnr/tarnnrstate.h"

namespace tarnnr
{

LibraryState &state()
{
    static LibraryState library;
    return library;
}

} // namespace tarnnr
