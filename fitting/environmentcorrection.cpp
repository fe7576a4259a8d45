#include "fitting/environmentcorrection.h"

#include "app/log.h"
#include "fitting/calderenvironmentpresets.h"
#include "fitting/channelenvironmentpresets.h"
#include "fitting/environmentnames.h"
#include "fitting/programparameters.h"
#include "fitting/ratioenvironmentpresets.h"
#include "fitting/tarnenvironmentpresets.h"
#include "fitting/velion6environmentpresets.h"
#include "fitting/vo1environmentcorrection.h"
#include "fitting/vxenvironmentcorrection.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

namespace
{

constexpr int noEarPrefix = 4;

} // namespace

EnvironmentCorrection::EnvironmentCorrection(
    ProgramParameters &parameters, const QMap<QString, int> &environmentMap)
    : parameters(parameters)
    , environmentMap(environmentMap)
{
}

void EnvironmentCorrection::Apply_Enviromental_Correction(int program, int code)
{
    Log("qel.log", noEarPrefix) << "Apply_Enviromental_Correction(" << program << "," << code
                                << ")   "
                                << EnvironmentNames::getEnvironmentName(environmentMap, code);
    applyFamilyPreset(program, code);
}

void EnvironmentCorrection::applyFamilyPreset(int program, int code)
{
    switch (parameters.ampType()) {
    case typeVO1:
        Vo1EnvironmentCorrection(parameters, program).applyEnvCorrectionVO1(code);
        break;
    case typeDO2:
    case typeDO2_Special:
        VxEnvironmentCorrection(parameters, program).applyEnvCorrectionDO2(code);
        break;
    case typeVX3:
        VxEnvironmentCorrection(parameters, program).applyEnvCorrectionVX3(code);
        break;
    case typeBrisko:
        VxEnvironmentCorrection(parameters, program).applyEnvCorrectionBrisko(code);
        break;
    case typeHalcyra450:
        RatioEnvironmentPresets(parameters).applyEnvironmentPresetsHalcyra450(program, code);
        break;
    case typeTarn:
        TarnEnvironmentPresets(parameters).applyEnvironmentPresetsTarn(program, code);
        break;
    case typeCadmo:
    case typeCadmo4:
        ChannelEnvironmentPresets(parameters).applyEnvCorrectionCadmo(program, code);
        break;
    case typeTarnNr:
        TarnEnvironmentPresets(parameters).applyEnvironmentPresetsTarnNR(program, code);
        break;
    case typeHalcyra:
        TarnEnvironmentPresets(parameters).applyEnvironmentPresetsHalcyra(program, code);
        break;
    case typeVarnellEg:
        RatioEnvironmentPresets(parameters).applyEnvironmentPresetsVarnellEG(program, code);
        break;
    case typeVelion4:
        RatioEnvironmentPresets(parameters).applyEnvironmentPresetsVelion4(program, code);
        break;
    case typeVelion8:
        ChannelEnvironmentPresets(parameters).applyEnvironmentPresetsVelion8(program, code);
        break;
    case typeVelion16:
        ChannelEnvironmentPresets(parameters).applyEnvironmentPresetsVelion16(program, code);
        break;
    case typeCalder:
        CalderEnvironmentPresets(parameters).applyEnvironmentPresetsCalder(program, code);
        break;
    case typeVelion6:
        Velion6EnvironmentPresets(parameters).applyEnvironmentPresetsVelion6(program, code);
        break;
    default:
        break;
    }
}
