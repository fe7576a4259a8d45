/*
 * Hands out one static library handle, passed through openForThisTest on each call.
 */
#include "briskolibrary.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &briskoLibrary()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, BRISKO_LIBRARY);
}
