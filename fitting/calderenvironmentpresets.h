#ifndef FITTING_CALDERENVIRONMENTPRESETS_H
#define FITTING_CALDERENVIRONMENTPRESETS_H

#include <QVector>

#include "fitting/bandstepcorrections.h"

class PresetRules;
class ProgramParameters;

// The environment presets of a Calder program (amplifier type 100) on its
// indexed parameters: 32 equaliser bands BEQ[0..31], eight channels with
// thresholds CT2[0..7] and ratios CR2[0..7]. Feedback control is switched on
// first, whatever the code; the noise lists switch noise reduction on.
class CalderEnvironmentPresets
{
public:
    explicit CalderEnvironmentPresets(ProgramParameters &parameters);

    void applyEnvironmentPresetsCalder(int program, int code);

private:
    // Bands 0 to 5 by their amounts (0: untouched), then the shared high bands.
    void lowerBands(int program, const int (&bottom)[6]);
    void highNoise(int program, PresetRules &rules);
    void capThresholds(PresetRules &rules, const QVector<int> &channels);
    void raiseRatios(int program, PresetRules &rules, const QVector<int> &channels);
    void lowerRatios(int program, int first, int last, int amount);
    void switchNoiseReduction(PresetRules &rules, int setting);
    void nature(int program, PresetRules &rules);

    ProgramParameters &parameters;
    BandStepCorrections steps;
};

#endif
