#include "halcyra450library.h"

platform::SharedLibrary &halcyra450Library()
{
    static platform::SharedLibrary library;
    if (!library.isOpen())
        library.open(HALCYRA450_LIBRARY);
    return library;
}
