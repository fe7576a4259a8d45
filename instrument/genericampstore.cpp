// The program-slot counts of each family and the environment names.
#include "instrument/genericamp.h"

#include "fitting/environmentnames.h"

int GenericAmp::getMaxProgramCount() const
{
    switch (currentAmpType) {
    case 2: case 5: case 6: case 1000:
        return 4;
    case 7: case 8: case 9: case 10: case 16: case 18: case 19: case 20: case 21: case 23: case 24: case 100:
    case 1001:
        return 5;
    default:
        return 0;
    }
}

bool GenericAmp::supportsATC() const
{
    return !(currentAmpType == 2 || currentAmpType == 5 || currentAmpType == 6 || currentAmpType == 1000);
}

void GenericAmp::buildEnvironmentMap()
{
    EnvironmentNames::buildEnvironmentMap(environmentMap);
}
