#ifndef TESTS_DRIVERS_BRISKO_FACTORYEAR_H
#define TESTS_DRIVERS_BRISKO_FACTORYEAR_H

#include "drivers/brisko/briskomodel.h"
#include "drivers/brisko/briskoranges.h"

// The factory program 0 with the default responses.
inline brisko::EarState factoryEar()
{
    brisko::EarState ear;
    brisko::setFactoryPrograms(ear.params);
    brisko::loadDefaultResponses(ear);
    return ear;
}

#endif
