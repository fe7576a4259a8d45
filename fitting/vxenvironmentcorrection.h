#ifndef FITTING_VXENVIRONMENTCORRECTION_H
#define FITTING_VXENVIRONMENTCORRECTION_H

#include "fitting/presetrules.h"

class ProgramParameters;

// The environmental corrections of the four-compressor families DO2 (5, 1000),
// VX3 (6) and Brisko (7): one table, feedback control switched on first
// whatever the code, and three family differences (the setting of the noise
// lists, the threshold cap, and bands 1 and 12 in high noise).
class VxEnvironmentCorrection
{
public:
    VxEnvironmentCorrection(ProgramParameters &parameters, int program);

    void applyEnvCorrectionDO2(int code);
    void applyEnvCorrectionVX3(int code);
    void applyEnvCorrectionBrisko(int code);

    struct Family {
        // "expansion" (DO2) or "Noise_Reduction" (VX3, Brisko).
        bool expansion;
        int thresholdCap;
        // The amount of bands 1 and 12 in high noise.
        int highNoiseOuterBands;
    };

private:
    void apply(const Family &family, int code);
    // 10 below 9, two more from 9 to 12, 15 above 12.
    void raise(const char *key);
    void lowerRatio(const char *key, int d);
    void relaxAllRatios();
    void noiseSetting(const Family &family, int code);

    PresetRules rules;
};

#endif
