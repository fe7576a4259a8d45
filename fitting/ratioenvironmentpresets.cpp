/*
 * Applies one environment table to three amplifier families whose differences sit in constant
 * Family rows. Each public method hands its row to apply, which sets FBC_Enable and then
 * dispatches on the code: 1 to 4 go to noise, 5 and 7 relax the four ratios, and other codes
 * change nothing more. Codes 3 and 4 share one list in noise and part only in highRatios.
 */
#include "fitting/ratioenvironmentpresets.h"

#include "fitting/presetrules.h"

namespace
{

using Family = RatioEnvironmentPresets::Family;

// The last field is 0 because highRatios takes the varnell branch and does not read the car-noise
// bound for this row.
const Family varnellEG = { { "CR1", "CR2", "CR3", "CR4" }, 1, true, true, 0 };
const Family halcyra450
    = { { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio" }, 1, false, false, 3 };
const Family velion4 = { { "C1_ratio", "C2_ratio", "C3_ratio", "C4_ratio" }, 2, false, false, 2 };

// v below m: v + n; otherwise nothing is written.
void raiseBelow(PresetRules &rules, const char *key, int n, int m)
{
    // The limit m tests the old value, not the sum: with n 1 and m 4, a 3 is written as 4 and a 4
    // stays.
    if (rules.read(key) < m)
        rules.write(key, rules.read(key) + n);
}

// 0 to 2 become 4, 3 and 4 become 5, 5 and 6 become 6.
void varnellFourthRatio(PresetRules &rules, const char *key)
{
    // Read once before any write, so just one of the three steps applies.
    const int v = rules.read(key);
    if (v <= 2)
        rules.write(key, 4);
    else
        rules.write(key, v > 4 ? 6 : 5);
}

} // namespace

RatioEnvironmentPresets::RatioEnvironmentPresets(ProgramParameters &parameters)
    : parameters(parameters)
{
}

void RatioEnvironmentPresets::applyEnvironmentPresetsVarnellEG(int program, int code)
{
    apply(varnellEG, program, code);
}

void RatioEnvironmentPresets::applyEnvironmentPresetsHalcyra450(int program, int code)
{
    apply(halcyra450, program, code);
}

void RatioEnvironmentPresets::applyEnvironmentPresetsVelion4(int program, int code)
{
    apply(velion4, program, code);
}

void RatioEnvironmentPresets::apply(const Family &family, int program, int code)
{
    PresetRules rules(parameters, program);
    rules.set("FBC_Enable", 1);
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
        noise(family, rules, code);
        break;
    // Both codes relax the ratios alike and differ only in the last step, on matrix_gain for 5 and
    // on BEQ1_gain for 7.
    case 5:
    case 7:
        for (const char *ratio : family.ratio)
            rules.lowerElse(ratio, 2, 0);
        if (code == 5)
            rules.addWhenAtMost("matrix_gain", 4, 25);
        else
            rules.lowerElse("BEQ1_gain", 6, 1);
        break;
    default:
        break;
    }
}

void RatioEnvironmentPresets::noise(const Family &family, PresetRules &rules, int code)
{
    const char *const *r = family.ratio;
    switch (code) {
    case 1:
        rules.lowerBands(PresetRules::lowNoiseBands);
        rules.set("threshold", family.threshold);
        raiseBelow(rules, r[0], 2, 6);
        raiseBelow(rules, r[1], 1, 6);
        rules.addOneUpToThree("High_Cut");
        break;
    case 2:
        rules.lowerBands(PresetRules::moderateNoiseBands);
        if (family.moderateSetsThreshold)
            rules.set("threshold", family.threshold);
        else
            rules.capAt("threshold", family.threshold);
        raiseBelow(rules, r[0], 1, 6);
        raiseBelow(rules, r[1], 1, 4);
        rules.addOneUpToThree("High_Cut");
        break;
    default:
        // Reached only with codes 3 and 4, since apply sends no others above 2.
        rules.lowerBands(PresetRules::highNoiseBands);
        rules.capAt("threshold", family.threshold);
        rules.set(r[0], 6);
        rules.set(r[1], 5);
        highRatios(family, rules, code == 4);
        break;
    }
}

void RatioEnvironmentPresets::highRatios(const Family &family, PresetRules &rules, bool car)
{
    // This branch ignores car, so VarnellEG gets the same ratios for codes 3 and 4. A third ratio
    // of 5 becomes 6, and a 6 stays.
    if (family.varnell) {
        if (rules.read(family.ratio[2]) != 6)
            rules.write(family.ratio[2], rules.read(family.ratio[2]) + 1);
        varnellFourthRatio(rules, family.ratio[3]);
    } else if (car) {
        rules.carNoiseCompression(family.ratio[3], family.carNoiseBound);
    } else {
        rules.highNoiseCompression(family.ratio[3]);
    }
}
