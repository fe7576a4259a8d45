#include "briskolibrary.h"

platform::SharedLibrary &briskoLibrary()
{
    static platform::SharedLibrary library;
    if (!library.isOpen())
        library.open(BRISKO_LIBRARY);
    return library;
}
