/*
 * Applies one correction code to a program's parameters through PresetRules. The three public
 * entries differ only in the Family record they pass to apply, which switches feedback control on,
 * runs the code's case and then lets noiseSetting write the setting that depends on the family.
 * Ratios are raised from the value already stored, so giving the same code twice can go further
 * than giving it once.
 */
#include "fitting/vxenvironmentcorrection.h"

namespace
{

using Family = VxEnvironmentCorrection::Family;

// The values follow the field order of Family: the expansion flag, the threshold cap, the outer
// bands' amount.
const Family do2 = { true, 2, 6 };
const Family vx3 = { false, 2, 5 };
const Family brisko = { false, 1, 6 };

} // namespace

VxEnvironmentCorrection::VxEnvironmentCorrection(ProgramParameters &parameters, int program)
    : rules(parameters, program)
{
}

void VxEnvironmentCorrection::applyEnvCorrectionDO2(int code)
{
    apply(do2, code);
}

void VxEnvironmentCorrection::applyEnvCorrectionVX3(int code)
{
    apply(vx3, code);
}

void VxEnvironmentCorrection::applyEnvCorrectionBrisko(int code)
{
    apply(brisko, code);
}

void VxEnvironmentCorrection::apply(const Family &family, int code)
{
    rules.set("FBC_Enable", 1);
    const int t = family.thresholdCap;
    const int outer = family.highNoiseOuterBands;
    // The family's amount goes in the first and fourth places: VX3 gets 5, 5, 3, 5, 4, 4, 2 and
    // the other two get 6, 5, 3, 6, 4, 4, 2.
    const PresetRules::BandAmounts highNoiseBands { { outer, 5, 3, outer, 4, 4, 2 } };
    switch (code) {
    case 1:
        rules.lowerBands(PresetRules::lowNoiseBands);
        break;
    case 2:
        rules.lowerBands(PresetRules::moderateNoiseBands);
        rules.capAt("CA_threshold", t);
        raise("CA_ratio");
        rules.capAt("CD_threshold", t);
        raise("CD_ratio");
        break;
    case 3:
        rules.lowerBands(highNoiseBands);
        rules.capAt("CA_threshold", t);
        rules.set("CA_ratio", 15);
        rules.capAt("CB_threshold", t);
        raise("CB_ratio");
        rules.capAt("CD_threshold", t);
        raise("CD_ratio");
        break;
    case 4:
        // The shared list is used here, not the local highNoiseBands of case 3, so
        // highNoiseOuterBands has no effect on this code.
        rules.lowerBands(PresetRules::highNoiseBands);
        rules.capAt("CA_threshold", t);
        rules.set("CA_ratio", 15);
        rules.capAt("CB_threshold", t);
        lowerRatio("CB_ratio", 2);
        rules.capAt("CC_threshold", t);
        lowerRatio("CC_ratio", 2);
        rules.capAt("CD_threshold", t);
        raise("CD_ratio");
        break;
    case 5:
        relaxAllRatios();
        rules.addWhenAtMost("matrix_gain", 4, 25);
        break;
    case 7:
        relaxAllRatios();
        rules.lowerElse("BEQ1_gain", 6, 1);
        break;
    default:
        break;
    }
    // Runs after the switch for every code; noiseSetting itself ignores those without a family
    // setting.
    noiseSetting(family, code);
}

void VxEnvironmentCorrection::raise(const char *key)
{
    // Repeated raises climb to 15 and stay there: from 7 they give 10, 12, 14, 15, 15.
    const int v = rules.read(key);
    if (v < 9)
        rules.write(key, 10);
    else
        rules.write(key, v > 12 ? 15 : v + 2);
}

void VxEnvironmentCorrection::lowerRatio(const char *key, int d)
{
    rules.lowerElse(key, d, 0);
}

void VxEnvironmentCorrection::relaxAllRatios()
{
    for (const char *key : { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio" })
        lowerRatio(key, 4);
}

// The table's last rows: the expansion of a DO2 in low noise, the noise
// reduction of the other two in the three noise lists.
void VxEnvironmentCorrection::noiseSetting(const Family &family, int code)
{
    // Returning here whatever the code keeps Noise_Reduction from being written for a DO2; its
    // codes 2 and 3 therefore get no setting at all.
    if (family.expansion) {
        if (code == 1)
            rules.set("expansion", 2);
        return;
    }
    if (code == 1 || code == 2)
        rules.set("Noise_Reduction", 2);
    else if (code == 3)
        rules.set("Noise_Reduction", 3);
}
