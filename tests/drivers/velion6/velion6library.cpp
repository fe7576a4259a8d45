/*
 * Keeps one function-local static library handle and passes it to openForThisTest on each call.
 */
#include "velion6library.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &velion6Library()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, VELION6_LIBRARY);
}
