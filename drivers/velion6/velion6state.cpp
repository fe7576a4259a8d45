#include "drivers/velion6/velion6state.h"

namespace velion6 {

LibraryState &state()
{
    static LibraryState library;
    return library;
}

} // namespace velion6
