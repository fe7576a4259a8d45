/*
 * Opens the library under test through one handle that outlives each test.
 */
#include "varnelleglibrary.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &varnellegLibrary()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, VARNELLEG_LIBRARY);
}
