#ifndef FITTING_CHANNELENVIRONMENTPRESETS_H
#define FITTING_CHANNELENVIRONMENTPRESETS_H

#include "fitting/bandstepcorrections.h"

class PresetRules;
class ProgramParameters;

// The environment presets of the families with per-channel compression and the
// band step members: Cadmo and Miravo (10, 20), Velion8 (23) and Velion16 (24).
// One recipe on two layouts: twelve bands and eight channels, or sixteen bands
// each with its own threshold and ratio. Each switches feedback control on
// first, whatever the code.
class ChannelEnvironmentPresets
{
public:
    explicit ChannelEnvironmentPresets(ProgramParameters &parameters);

    void applyEnvCorrectionCadmo(int program, int code);
    void applyEnvironmentPresetsVelion8(int program, int code);
    void applyEnvironmentPresetsVelion16(int program, int code);

    using BandStep = void (BandStepCorrections::*)(int channel, int amount, int program);
    struct Layout {
        BandStep lowerBand;
        BandStep lowerRatio;
        BandStep raiseRatio;
        const char *bandFormat;
        const char *thresholdFormat;
        const char *ratioFormat;
        const char *matrixGain;
        // The first of the four top bands that the noise lists lower.
        int topBand;
        int channels;
    };

private:
    void apply(const Layout &layout, int program, int code);
    // The four bands at the bottom and the four at the top, each by its amount.
    void lowerBands(const Layout &layout, int program, const int (&bottom)[3], const int (&top)[4]);
    void capThresholds(const Layout &layout, PresetRules &rules, int first, int last);
    void capOuterThresholds(const Layout &layout, PresetRules &rules);
    void shiftRatios(BandStep step, int program, int first, int last, int amount);
    void liftRatios(const Layout &layout, PresetRules &rules, int first, int last);
    void moderateNoise(const Layout &layout, int program, PresetRules &rules);
    void highNoise(const Layout &layout, int program, PresetRules &rules, bool car);

    ProgramParameters &parameters;
    BandStepCorrections steps;
};

#endif
