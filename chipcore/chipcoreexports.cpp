/*
 * Forwards each accessor call made with C linkage to the Chipcore method of the same name. The
 * pointer is dereferenced without a null test, so callers must pass a live driver; testRead and
 * testDetect take none.
 */
#include "chipcore/chipcoreexports.h"

#include "chipcore/chipcore.h"

int32_t getInterfaceType(const Chipcore *driver)
{
    return driver->getInterfaceType();
}

int32_t getWhichSide(const Chipcore *driver)
{
    return driver->getWhichSide();
}

int32_t getActiveProgram(const Chipcore *driver)
{
    return driver->getActiveProgram();
}

int16_t getPlatformId(const Chipcore *driver)
{
    return driver->getPlatformId();
}

int32_t getManfId(const Chipcore *driver)
{
    return driver->getManfId();
}

int32_t getAmpTypeObject(const Chipcore *driver)
{
    return driver->getAmpTypeObject();
}

void testRead() { }

void testDetect() { }
