/*
 * Logs the program and environment, then calls the preset stored for the amplifier type's family.
 * The log line is written even when no preset follows. Parameters and name map are held by
 * reference and must outlive the object.
 */
#include "fitting/environmentcorrection.h"

#include "app/log.h"
#include "fitting/environmentnames.h"
#include "fitting/fittingfamily.h"
#include "fitting/programparameters.h"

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
    // The amplifier type is read on each call, so a changed instrument gets its own family's
    // preset.
    if (const auto preset = fittingFamily(parameters.ampType()).environmentPreset)
        preset(parameters, program, code);
}
