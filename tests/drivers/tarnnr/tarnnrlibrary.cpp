/*
 * Keeps one library object between calls and hands it to openForThisTest each time.
 */
#include "tarnnrlibrary.h"

#include "tests/drivers/common/driverfacetesting.h"

platform::SharedLibrary &tarnnrLibrary()
{
    static platform::SharedLibrary library;
    return driverfacetesting::openForThisTest(library, TARNNR_LIBRARY);
}
