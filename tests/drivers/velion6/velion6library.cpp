#include "velion6library.h"

platform::SharedLibrary &velion6Library()
{
    static platform::SharedLibrary library;
    if (!library.isOpen())
        library.open(VELION6_LIBRARY);
    return library;
}
