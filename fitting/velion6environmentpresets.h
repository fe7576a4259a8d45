#ifndef FITTING_VELION6ENVIRONMENTPRESETS_H
#define FITTING_VELION6ENVIRONMENTPRESETS_H

#include "fitting/bandstepcorrections.h"

class PresetRules;
class ProgramParameters;

// The environment presets of a Velion6 program (amplifier type 1001): twelve
// equaliser bands and six compression channels through the family's band step
// members, feedback management switched on first whatever the code.
class Velion6EnvironmentPresets
{
public:
    explicit Velion6EnvironmentPresets(ProgramParameters &parameters);

    void applyEnvironmentPresetsVelion6(int program, int code);

private:
    // Bands 1, 2, 3, 9, 10, 11 and 12 by their amounts; 0 leaves a band untouched.
    void lowerBands(int program, const int (&amounts)[7]);
    void capThresholds(PresetRules &rules, int first, int last);
    void moderateNoise(int program, PresetRules &rules);
    void highNoise(int program, PresetRules &rules);
    void carNoise(int program, PresetRules &rules);
    void relaxRatios(int program);

    ProgramParameters &parameters;
    BandStepCorrections steps;
};

#endif
