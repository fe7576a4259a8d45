// One copy of every map of the slot's current family, kept and brought back.
#include "instrument/genericamp.h"

#include "app/log.h"

// There is one copy per family: a second save replaces the first, and the copies of other families
// stay.
void GenericAmp::saveConfigParams()
{
    for (const char *file : { "GenericAmp.log", "Get_FR_Array.log" })
        Log(file, earIndex) << "saveConfigParams()";
    for (int program = 0; program < getMaxProgramCount(); ++program)
        savedProgramMaps[size_t(program)][currentAmpType]
            = programMaps[size_t(program)].value(currentAmpType);
    savedConfigMap[currentAmpType] = configMap.value(currentAmpType);
}

// Needs an earlier save under the same currentAmpType, because value() yields empty maps for a
// family never saved and those would replace the live ones. Only the maps change; the driver is
// not written.
void GenericAmp::restoreConfigParams()
{
    for (const char *file : { "GenericAmp.log", "Get_FR_Array.log" })
        Log(file, earIndex) << "restoreConfigParams()";
    for (int program = 0; program < getMaxProgramCount(); ++program)
        programMaps[size_t(program)][currentAmpType]
            = savedProgramMaps[size_t(program)].value(currentAmpType);
    configMap[currentAmpType] = savedConfigMap.value(currentAmpType);
}
