/*
 * Applies one environment recipe to several instrument families by way of a layout table. The
 * public members only choose a layout; apply then runs the steps for the code, taking parameter
 * names, channel count and step members from that layout. Relative shifts go through pointers to
 * BandStepCorrections members, fixed values and conditional changes through a PresetRules object
 * made for the call. Both work on the same parameters, so the order of steps matters, and the
 * shifts add up when a preset is applied again.
 */
#include "fitting/channelenvironmentpresets.h"

#include "fitting/presetrules.h"

namespace
{

using Layout = ChannelEnvironmentPresets::Layout;

// The entries follow the order of Layout's fields: three step members, three name formats, the
// matrix gain name, the first top band and the channel count. Top band 9 covers bands 9 to 12.
const Layout cadmoLayout = { &BandStepCorrections::decreaseBeqGainCadmo,
    &BandStepCorrections::decreaseCompRatioCadmo, &BandStepCorrections::increaseCompRatioCadmo,
    "BEQ%1_gain", "C%1_TK", "C%1_Ratio", "matrix_gain", 9, 8 };
const Layout velion8Layout = { &BandStepCorrections::decreaseBeqGainVelion8,
    &BandStepCorrections::decreaseCompRatioVelion8, &BandStepCorrections::increaseCompRatioVelion8,
    "BEQ%1_gain", "C%1_TK", "C%1_Ratio", "matrix_gain", 9, 8 };
// Top band 13 covers bands 13 to 16, the last four of the sixteen.
const Layout velion16Layout = { &BandStepCorrections::decreaseBeqGainVelion16,
    &BandStepCorrections::decreaseCompRatioVelion16,
    &BandStepCorrections::increaseCompRatioVelion16, "BEQ_Gain_%1", "Comp_Threshold_%1",
    "Comp_Ratio_%1", "Matrix_Gain", 13, 16 };

// Amounts of bands 1 to 3 (0: untouched) and of the four top bands.
constexpr int lowNoiseBottom[3] = { 4, 2, 0 };
constexpr int moderateNoiseBottom[3] = { 5, 3, 2 };
constexpr int highNoiseBottom[3] = { 6, 5, 3 };
constexpr int noiseTop[4] = { 2, 4, 4, 6 };

constexpr int thresholdCap = 2;
constexpr int liftValue = 10;
// The limit itself counts: a ratio of exactly 8 is lifted to 10.
constexpr int liftBelow = 8;

QString key(const char *format, int number)
{
    return QString(format).arg(number);
}

} // namespace

ChannelEnvironmentPresets::ChannelEnvironmentPresets(ProgramParameters &parameters)
    : parameters(parameters)
    , steps(parameters)
{
}

void ChannelEnvironmentPresets::applyEnvCorrectionCadmo(int program, int code)
{
    apply(cadmoLayout, program, code);
}

void ChannelEnvironmentPresets::applyEnvironmentPresetsVelion8(int program, int code)
{
    apply(velion8Layout, program, code);
}

void ChannelEnvironmentPresets::applyEnvironmentPresetsVelion16(int program, int code)
{
    apply(velion16Layout, program, code);
}

void ChannelEnvironmentPresets::apply(const Layout &layout, int program, int code)
{
    PresetRules rules(parameters, program);
    rules.set("FBC_Enable", 1);
    switch (code) {
    case 1:
        lowerBands(layout, program, lowNoiseBottom, noiseTop);
        rules.set("Noise_Reduction", 2);
        break;
    case 2:
        moderateNoise(layout, program, rules);
        break;
    case 3:
        highNoise(layout, program, rules, false);
        break;
    case 4:
        highNoise(layout, program, rules, true);
        break;
    case 5:
        // The layout's channel count makes this eight ratios or sixteen; a ratio of 3 lowered by 4
        // stops at 0.
        shiftRatios(layout.lowerRatio, program, 1, layout.channels, 4);
        rules.addWhenAtMost(layout.matrixGain, 4, 25);
        break;
    case 7:
        shiftRatios(layout.lowerRatio, program, 1, layout.channels, 4);
        rules.lowerElse(key(layout.bandFormat, 1), 6, 1);
        break;
    default:
        break;
    }
}

void ChannelEnvironmentPresets::lowerBands(
    const Layout &layout, int program, const int (&bottom)[3], const int (&top)[4])
{
    for (int band = 1; band <= 3; ++band) {
        // A step of 0 is not neutral: the step members would turn a stored gain of 0 into their
        // floor of 1. Band numbers start at 1 and the array at 0, hence the offset.
        if (bottom[band - 1] > 0)
            (steps.*layout.lowerBand)(band, bottom[band - 1], program);
    }
    // With top band 9, bands 9, 10, 11 and 12 go down by 2, 4, 4 and 6. The parentheses around the
    // member pointer are required, since a call binds more tightly than the pointer operator.
    for (int i = 0; i < 4; ++i)
        (steps.*layout.lowerBand)(layout.topBand + i, top[i], program);
}

void ChannelEnvironmentPresets::capThresholds(
    const Layout &layout, PresetRules &rules, int first, int last)
{
    for (int channel = first; channel <= last; ++channel)
        rules.capAt(key(layout.thresholdFormat, channel), thresholdCap);
}

void ChannelEnvironmentPresets::capOuterThresholds(const Layout &layout, PresetRules &rules)
{
    capThresholds(layout, rules, 1, 2);
    // Channels 7 and 8 with eight channels, 15 and 16 with sixteen.
    capThresholds(layout, rules, layout.channels - 1, layout.channels);
}

void ChannelEnvironmentPresets::shiftRatios(
    BandStep step, int program, int first, int last, int amount)
{
    for (int channel = first; channel <= last; ++channel)
        (steps.*step)(channel, amount, program);
}

void ChannelEnvironmentPresets::liftRatios(
    const Layout &layout, PresetRules &rules, int first, int last)
{
    for (int channel = first; channel <= last; ++channel)
        rules.raiseToWhenAtMost(key(layout.ratioFormat, channel), liftValue, liftBelow);
}

// The two lowest and the two highest channels compress more.
void ChannelEnvironmentPresets::moderateNoise(const Layout &layout, int program, PresetRules &rules)
{
    const int last = layout.channels;
    lowerBands(layout, program, moderateNoiseBottom, noiseTop);
    capOuterThresholds(layout, rules);
    shiftRatios(layout.raiseRatio, program, 1, 2, 2);
    shiftRatios(layout.raiseRatio, program, last - 1, last, 2);
    // Lifting comes after raising: 6 becomes 8 and then 10, while 7 becomes 9 and stays. In the
    // other order 6 would end at 12.
    liftRatios(layout, rules, 1, 2);
    liftRatios(layout, rules, last - 1, last);
    rules.set("Noise_Reduction", 2);
}

// The two lowest channels compress fully; in the car the next five compress
// less and the two after them more, otherwise the six after them more. Channels
// above 8 keep their ratios.
void ChannelEnvironmentPresets::highNoise(
    const Layout &layout, int program, PresetRules &rules, bool car)
{
    lowerBands(layout, program, highNoiseBottom, noiseTop);
    capThresholds(layout, rules, 1, layout.channels);
    rules.set(key(layout.ratioFormat, 1), 15);
    rules.set(key(layout.ratioFormat, 2), 15);
    if (car) {
        // Channel 2 was set to 15 just above, so it ends at 13 and channel 1 alone keeps 15.
        // Moving this before the two writes would lose that step.
        shiftRatios(layout.lowerRatio, program, 2, 6, 2);
        shiftRatios(layout.raiseRatio, program, 7, 8, 2);
        liftRatios(layout, rules, 7, 8);
        // Leaves before the noise reduction write, so the car preset keeps the program's own
        // setting.
        return;
    }
    shiftRatios(layout.raiseRatio, program, 3, 8, 2);
    liftRatios(layout, rules, 3, 8);
    rules.set("Noise_Reduction", 3);
}
