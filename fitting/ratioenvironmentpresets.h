#ifndef FITTING_RATIOENVIRONMENTPRESETS_H
#define FITTING_RATIOENVIRONMENTPRESETS_H

class PresetRules;
class ProgramParameters;

// The environment presets of the four-ratio families VarnellEG (19), Halcyra450
// (8) and Velion4 (21): one table on "threshold", four compression ratios and
// "High_Cut", feedback management switched on first whatever the code. The
// families differ in their ratio names, the threshold rules and the two highest
// ratios in high and car noise.
class RatioEnvironmentPresets
{
public:
    explicit RatioEnvironmentPresets(ProgramParameters &parameters);

    void applyEnvironmentPresetsVarnellEG(int program, int code);
    void applyEnvironmentPresetsHalcyra450(int program, int code);
    void applyEnvironmentPresetsVelion4(int program, int code);

    struct Family {
        const char *ratio[4];
        // The threshold set in low noise, and its cap in the other noise lists.
        int threshold;
        // Moderate noise sets the threshold (VarnellEG) or caps it.
        bool moderateSetsThreshold;
        // VarnellEG: the third ratio up by one, the fourth by its own rule.
        bool varnell;
        // The bound of the fourth ratio's car-noise rule (not VarnellEG).
        int carNoiseBound;
    };

private:
    void apply(const Family &family, int program, int code);
    void noise(const Family &family, PresetRules &rules, int code);
    void highRatios(const Family &family, PresetRules &rules, bool car);

    ProgramParameters &parameters;
};

#endif
