#include "velion4library.h"

platform::SharedLibrary &velion4Library()
{
    static platform::SharedLibrary library;
    if (!library.isOpen())
        library.open(VELION4_LIBRARY);
    return library;
}
