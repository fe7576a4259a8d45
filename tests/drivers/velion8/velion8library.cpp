/*
 * Keeps one static handle, through which openForThisTest loads VELION8_LIBRARY.
 */
#include "velion8library.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &velion8Library()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, VELION8_LIBRARY);
}
