#include "drivers/halcyra/halcyrastate.h"

namespace halcyra
{

LibraryState &state()
{
    static LibraryState library;
    return library;
}

} // namespace halcyra
