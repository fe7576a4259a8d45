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
    case 2:
        Vo1EnvironmentCorrection(parameters, program).applyEnvCorrectionVO1(code);
        break;
    case 5:
    case 1000:
        VxEnvironmentCorrection(parameters, program).applyEnvCorrectionDO2(code);
        break;
    case 6:
        VxEnvironmentCorrection(parameters, program).applyEnvCorrectionVX3(code);
        break;
    case 7:
        VxEnvironmentCorrection(parameters, program).applyEnvCorrectionBrisko(code);
        break;
    case 8:
        RatioEnvironmentPresets(parameters).applyEnvironmentPresetsHalcyra450(program, code);
        break;
    case 9:
        TarnEnvironmentPresets(parameters).applyEnvironmentPresetsTarn(program, code);
        break;
    case 10:
    case 20:
        ChannelEnvironmentPresets(parameters).applyEnvCorrectionCadmo(program, code);
        break;
    case 16:
        TarnEnvironmentPresets(parameters).applyEnvironmentPresetsTarnNR(program, code);
        break;
    case 18:
        TarnEnvironmentPresets(parameters).applyEnvironmentPresetsHalcyra(program, code);
        break;
    case 19:
        RatioEnvironmentPresets(parameters).applyEnvironmentPresetsVarnellEG(program, code);
        break;
    case 21:
        RatioEnvironmentPresets(parameters).applyEnvironmentPresetsVelion4(program, code);
        break;
    case 23:
        ChannelEnvironmentPresets(parameters).applyEnvironmentPresetsVelion8(program, code);
        break;
    case 24:
        ChannelEnvironmentPresets(parameters).applyEnvironmentPresetsVelion16(program, code);
        break;
    case 100:
        CalderEnvironmentPresets(parameters).applyEnvironmentPresetsCalder(program, code);
        break;
    case 1001:
        Velion6EnvironmentPresets(parameters).applyEnvironmentPresetsVelion6(program, code);
        break;
    default:
        break;
    }
}
