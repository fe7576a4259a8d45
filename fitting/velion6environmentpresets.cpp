/*
 * Applies the environment table of a Velion6 program in two ways: direct parameter rules, and step
 * members that move a band gain or a compression ratio by an amount. Both are built on the same
 * parameters, but the rules are bound to the program when created while the steps take it with
 * each call. Codes 1 to 4 lower the bands first and then adjust thresholds, ratios or noise
 * reduction; 5 and 7 relax all six ratios.
 */
#include "fitting/velion6environmentpresets.h"

#include "fitting/presetrules.h"

namespace
{

// Paired by index with the amount tables below, so the arrays must keep the same length and order;
// the 0 in lowNoiseBands leaves band 3 alone.
constexpr int bands[7] = { 1, 2, 3, 9, 10, 11, 12 };
constexpr int lowNoiseBands[7] = { 4, 2, 0, 2, 4, 4, 6 };
constexpr int moderateNoiseBands[7] = { 5, 3, 2, 2, 4, 4, 6 };
constexpr int highNoiseBands[7] = { 6, 5, 3, 2, 4, 4, 6 };

constexpr int thresholdCap = 8;

QString ratio(int channel)
{
    return QString("C%1_Ratio").arg(channel);
}

void lift(PresetRules &rules, int channel)
{
    rules.raiseToWhenAtMost(ratio(channel), 10, 8);
}

} // namespace

Velion6EnvironmentPresets::Velion6EnvironmentPresets(ProgramParameters &parameters)
    : parameters(parameters)
    , steps(parameters)
{
}

void Velion6EnvironmentPresets::applyEnvironmentPresetsVelion6(int program, int code)
{
    PresetRules rules(parameters, program);
    rules.set("FBC_Enable", 1);
    switch (code) {
    case 1:
        lowerBands(program, lowNoiseBands);
        rules.set("Noise_Reduction", 1);
        break;
    case 2:
        moderateNoise(program, rules);
        break;
    case 3:
        highNoise(program, rules);
        break;
    case 4:
        carNoise(program, rules);
        break;
    case 5:
        relaxRatios(program);
        rules.addWhenAtMost("matrix_gain", 4, 25);
        break;
    case 7:
        // Same relaxation as code 5, followed by band 1 going down by 6 instead of the matrix gain
        // rule.
        relaxRatios(program);
        steps.decreaseBeqGainVelion6(1, 6, program);
        break;
    default:
        break;
    }
}

void Velion6EnvironmentPresets::lowerBands(int program, const int (&amounts)[7])
{
    for (int i = 0; i < 7; ++i) {
        if (amounts[i] > 0)
            steps.decreaseBeqGainVelion6(bands[i], amounts[i], program);
    }
}

void Velion6EnvironmentPresets::capThresholds(PresetRules &rules, int first, int last)
{
    for (int channel = first; channel <= last; ++channel)
        rules.capAt(QString("C%1_TK").arg(channel), thresholdCap);
}

// The lowest and the highest channel compress more.
void Velion6EnvironmentPresets::moderateNoise(int program, PresetRules &rules)
{
    lowerBands(program, moderateNoiseBands);
    capThresholds(rules, 1, 1);
    capThresholds(rules, 6, 6);
    steps.increaseCompRatioVelion6(1, 2, program);
    steps.increaseCompRatioVelion6(6, 2, program);
    // Runs after the increase, so its test sees the ratio already stepped up.
    lift(rules, 1);
    lift(rules, 6);
    rules.set("Noise_Reduction", 2);
}

void Velion6EnvironmentPresets::highNoise(int program, PresetRules &rules)
{
    lowerBands(program, highNoiseBands);
    capThresholds(rules, 1, 6);
    // Channel 1 gets a fixed ratio whatever it had before; only the others depend on their present
    // value.
    rules.set(ratio(1), 15);
    for (int channel = 2; channel <= 6; ++channel)
        lift(rules, channel);
    rules.set("Noise_Reduction", 3);
}

void Velion6EnvironmentPresets::carNoise(int program, PresetRules &rules)
{
    lowerBands(program, highNoiseBands);
    capThresholds(rules, 1, 6);
    rules.set(ratio(1), 15);
    // Unlike high noise, the middle channels 2 to 4 are relaxed and only 5 and 6 are raised.
    // Noise_Reduction is left as the program has it.
    for (int channel = 2; channel <= 4; ++channel)
        steps.decreaseCompRatioVelion6(channel, 2, program);
    steps.increaseCompRatioVelion6(5, 2, program);
    steps.increaseCompRatioVelion6(6, 2, program);
    lift(rules, 5);
    lift(rules, 6);
}

void Velion6EnvironmentPresets::relaxRatios(int program)
{
    for (int channel = 1; channel <= 6; ++channel)
        steps.decreaseCompRatioVelion6(channel, 4, program);
}
