#include "drivers/velion4/velion4state.h"

namespace velion4 {

LibraryState &state()
{
    static LibraryState library;
    return library;
}

} // namespace velion4
