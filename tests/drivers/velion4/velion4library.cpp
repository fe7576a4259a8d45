/*
 * Keeps one library object per process, reopened for the current test.
 */
#include "velion4library.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &velion4Library()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, VELION4_LIBRARY);
}
