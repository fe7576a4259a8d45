// The program-slot counts of each family and the environment names.
#include "instrument/genericamp.h"

#include "fitting/environmentnames.h"
#include "instrument/family.h"

int GenericAmp::getMaxProgramCount() const
{
    return familyValues(currentAmpType).programSlots;
}

bool GenericAmp::supportsATC() const
{
    return familyValues(currentAmpType).atc;
}

void GenericAmp::buildEnvironmentMap()
{
    EnvironmentNames::buildEnvironmentMap(environmentMap);
}
