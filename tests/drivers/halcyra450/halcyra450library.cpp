/*
 * Hands the tests one shared library object, opened through the common driver helper.
 */
#include "halcyra450library.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &halcyra450Library()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, HALCYRA450_LIBRARY);
}
