// The program-slot counts of each family and the environment names.
#include "instrument/genericamp.h"

#include "fitting/environmentnames.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

int GenericAmp::getMaxProgramCount() const
{
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeVX3: case typeDO2_Special:
        return 4;
    case typeBrisko: case typeHalcyra450: case typeTarn: case typeCadmo: case typeTarnNr: case typeHalcyra:
    case typeVarnellEg: case typeCadmo4: case typeVelion4: case typeVelion8: case typeVelion16: case typeCalder:
    case typeVelion6:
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
