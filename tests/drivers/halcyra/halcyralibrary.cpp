/*
 * Opens the driver library anew per test, behind one shared handle.
 */
#include "halcyralibrary.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &halcyraLibrary()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, HALCYRA_LIBRARY);
}
