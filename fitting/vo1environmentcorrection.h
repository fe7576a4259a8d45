#ifndef FITTING_VO1ENVIRONMENTCORRECTION_H
#define FITTING_VO1ENVIRONMENTCORRECTION_H

#include "fitting/presetrules.h"

class ProgramParameters;

// The environmental correction of a VO1 program (amplifier type 2): the low
// cut's slope and corner, the high cut, the two channels' compression and the
// crossover between them. Codes 0, 6, -1 and every code outside 1 to 7 change
// nothing, and nothing is switched on first.
class Vo1EnvironmentCorrection
{
public:
    Vo1EnvironmentCorrection(ProgramParameters &parameters, int program);

    void applyEnvCorrectionVO1(int code);

    // The two low-cut steps that go by slope and corner.
    struct LowCutStep {
        int cornerFromNoSlope;
        int firstSlopeLimit;
        int steepenedCornerRise;
        int firstSlopeRise;
        int secondSlopeRise;
    };

private:
    // The low-cut steps: L1 and L2 by slope and corner, L3 and L4 steepen and
    // move the corner (to 5 or 2 from a gentler slope), L5 opens the low cut.
    void lowCut(const LowCutStep &step);
    void lowCutSteep(int newCorner);
    void lowCutL5();
    void limitCorner();
    void lowNoise();
    void moderateNoise();
    void highNoise();
    void carNoise();
    void music();
    // := 3 above 3, otherwise one lower, never below 0; always written.
    void relaxRatio(const char *key);

    PresetRules rules;
};

#endif
