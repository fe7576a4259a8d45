#include "tarnnrlibrary.h"

platform::SharedLibrary &tarnnrLibrary()
{
    static platform::SharedLibrary library;
    if (!library.isOpen())
        library.open(TARNNR_LIBRARY);
    return library;
}
