/*
 * Turns an environment code into a fixed series of changes to one Calder program. Relative shifts
 * of gains and ratios go through the step corrections, while fixed values, caps and conditional
 * lifts go through a PresetRules object made for the call. Both work on the same parameters, so a
 * later step builds on what an earlier one stored and the order within a case decides the result.
 * The shifts start from the stored values, so applying a preset twice lowers the bands twice.
 */
#include "fitting/calderenvironmentpresets.h"

#include "fitting/presetrules.h"

namespace
{

constexpr int lowNoiseBottom[6] = { 4, 4, 2, 2, 0, 0 };
constexpr int moderateNoiseBottom[6] = { 6, 5, 4, 3, 2, 2 };
constexpr int highNoiseBottom[6] = { 7, 6, 5, 5, 3, 3 };

QString indexed(const char *array, int index)
{
    return QString("%1[%2]").arg(array).arg(index);
}

} // namespace

CalderEnvironmentPresets::CalderEnvironmentPresets(ProgramParameters &parameters)
    : parameters(parameters)
    , steps(parameters)
{
}

void CalderEnvironmentPresets::applyEnvironmentPresetsCalder(int program, int code)
{
    PresetRules rules(parameters, program);
    rules.set("FBC_ENABLED", 1);
    // The two lowest and the two highest channels, the only ones moderate noise changes.
    const QVector<int> outer = { 0, 1, 6, 7 };
    switch (code) {
    case 1:
        lowerBands(program, lowNoiseBottom);
        switchNoiseReduction(rules, 1);
        break;
    case 2:
        lowerBands(program, moderateNoiseBottom);
        capThresholds(rules, outer);
        raiseRatios(program, rules, outer);
        switchNoiseReduction(rules, 2);
        break;
    case 3:
        highNoise(program, rules);
        raiseRatios(program, rules, { 2, 3, 4, 5, 6, 7 });
        switchNoiseReduction(rules, 3);
        break;
    case 4:
        highNoise(program, rules);
        // Runs after highNoise has set channels 0 and 1 to 15, so channel 0 stays at 15 and
        // channel 1 ends at 13.
        lowerRatios(program, 1, 5, 2);
        raiseRatios(program, rules, { 6, 7 });
        break;
    case 5:
        lowerRatios(program, 0, 7, 4);
        break;
    case 7:
        nature(program, rules);
        break;
    // Codes without a case, such as 0 and 6, leave the program with feedback control as the only
    // setting written.
    default:
        break;
    }
}

// What high and car noise share: the bands, every threshold capped and the two
// lowest channels compressing fully.
void CalderEnvironmentPresets::highNoise(int program, PresetRules &rules)
{
    lowerBands(program, highNoiseBottom);
    capThresholds(rules, { 0, 1, 2, 3, 4, 5, 6, 7 });
    rules.set(indexed("CR2", 0), 15);
    rules.set(indexed("CR2", 1), 15);
}

// Bands 6 to 15, 19, 27 and 31 are never touched.
void CalderEnvironmentPresets::lowerBands(int program, const int (&bottom)[6])
{
    for (int band = 0; band < 6; ++band) {
        // A step of 0 would still write, and would lift a gain stored below -50 to -50.
        if (bottom[band] > 0)
            steps.decreaseBeqGainCalder(band, bottom[band], program);
    }
    for (int band = 16; band <= 18; ++band)
        steps.decreaseBeqGainCalder(band, 2, program);
    for (int band = 20; band <= 26; ++band)
        steps.decreaseBeqGainCalder(band, 4, program);
    for (int band = 28; band <= 30; ++band)
        steps.decreaseBeqGainCalder(band, 6, program);
}

void CalderEnvironmentPresets::capThresholds(PresetRules &rules, const QVector<int> &channels)
{
    for (int channel : channels)
        rules.capAt(indexed("CT2", channel), 2);
}

// Up by 2 each, then each at 8 or below to 10.
void CalderEnvironmentPresets::raiseRatios(
    int program, PresetRules &rules, const QVector<int> &channels)
{
    for (int channel : channels)
        steps.increaseCompRatioCalder(channel, 2, program);
    // Must follow the raise: a ratio of 6 becomes 8 and then 10, and 7 becomes 9 and stays there.
    // Lifting first would take 6 to 10 and then 12.
    for (int channel : channels)
        rules.raiseToWhenAtMost(indexed("CR2", channel), 10, 8);
}

void CalderEnvironmentPresets::lowerRatios(int program, int first, int last, int amount)
{
    for (int channel = first; channel <= last; ++channel)
        steps.decreaseCompRatioCalder(channel, amount, program);
}

// The noise-reduction configuration is written as "ENR_Config", the spelling of the
// maps, the driver record and the session table: "ENR_config" would reach none of them.
void CalderEnvironmentPresets::switchNoiseReduction(PresetRules &rules, int setting)
{
    rules.set("ENR_Enable", 1);
    rules.set("ENR_Config", setting);
}

void CalderEnvironmentPresets::nature(int program, PresetRules &rules)
{
    lowerRatios(program, 0, 7, 4);
    const QString band0 = indexed("BEQ", 0);
    const int v = rules.read(band0);
    // Lowers by 6 with a floor of -50 in a single write: -43 gives -49, and both -44 and -45 give
    // -50.
    rules.set(band0, v < -44 ? -50 : v - 6);
}
