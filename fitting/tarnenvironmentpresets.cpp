/*
 * Turns an environment code into parameter changes for one program of the two-ratio families. The
 * public methods differ only in the flag that makes apply set FBC_Enable before the switch. Codes
 * 1 and 2 share lowNoise with different band amounts, 3 and 4 share highNoise with a different
 * rule for CRH, and 5 and 7 relax both ratios.
 */
#include "fitting/tarnenvironmentpresets.h"

#include "fitting/presetrules.h"

namespace
{

void lowNoise(PresetRules &rules, const PresetRules::BandAmounts &bands)
{
    rules.lowerBands(bands);
    rules.set("threshold", 1);
    rules.addWhenAtMost("CRL", 1, 5);
    rules.addOneUpToThree("High_Cut");
}

void highNoise(PresetRules &rules, bool car)
{
    rules.lowerBands(PresetRules::highNoiseBands);
    // Capped here, where lowNoise sets it, so a threshold already below 1 is kept.
    rules.capAt("threshold", 1);
    rules.set("CRL", 6);
    if (car)
        rules.lowerElse("CRH", 2, 4);
    else
        rules.highNoiseCompression("CRH");
}

} // namespace

TarnEnvironmentPresets::TarnEnvironmentPresets(ProgramParameters &parameters)
    : parameters(parameters)
{
}

void TarnEnvironmentPresets::applyEnvironmentPresetsHalcyra(int program, int code)
{
    apply(program, code, false);
}

void TarnEnvironmentPresets::applyEnvironmentPresetsTarn(int program, int code)
{
    apply(program, code, true);
}

void TarnEnvironmentPresets::applyEnvironmentPresetsTarnNR(int program, int code)
{
    apply(program, code, true);
}

void TarnEnvironmentPresets::apply(int program, int code, bool feedbackFirst)
{
    PresetRules rules(parameters, program);
    // Stands ahead of the switch, so a code without a case, such as 6, still sets it when the flag
    // is true.
    if (feedbackFirst)
        rules.set("FBC_Enable", 1);
    switch (code) {
    case 1:
        lowNoise(rules, PresetRules::lowNoiseBands);
        break;
    case 2:
        lowNoise(rules, PresetRules::moderateNoiseBands);
        break;
    case 3:
        highNoise(rules, false);
        break;
    case 4:
        highNoise(rules, true);
        break;
    case 5:
    case 7:
        rules.lowerElse("CRL", 2, 0);
        rules.lowerElse("CRH", 2, 0);
        if (code == 5)
            rules.addWhenAtMost("matrix_gain", 4, 25);
        else
            rules.lowerElse("BEQ1_gain", 6, 1);
        break;
    default:
        break;
    }
}
