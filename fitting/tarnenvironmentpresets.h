#ifndef FITTING_TARNENVIRONMENTPRESETS_H
#define FITTING_TARNENVIRONMENTPRESETS_H

class ProgramParameters;

// The environment presets of the two-ratio families Halcyra (18), Tarn (9) and
// TarnNR (16): one table on "threshold", "CRL", "CRH" and "High_Cut"; Tarn and
// TarnNR switch feedback management on first, whatever the code.
class TarnEnvironmentPresets
{
public:
    explicit TarnEnvironmentPresets(ProgramParameters &parameters);

    void applyEnvironmentPresetsHalcyra(int program, int code);
    void applyEnvironmentPresetsTarn(int program, int code);
    void applyEnvironmentPresetsTarnNR(int program, int code);

private:
    void apply(int program, int code, bool feedbackFirst);

    ProgramParameters &parameters;
};

#endif
