#ifndef FITTING_BANDSTEPCORRECTIONS_H
#define FITTING_BANDSTEPCORRECTIONS_H

#include <QString>

class ProgramParameters;

// Shifts of one band-equaliser gain or one compression ratio of one program by
// a few raw steps, held inside a limit of their own, one set per naming pattern
// of the families. Each takes the band or channel number (the array index for
// Calder), the amount and the program; a number outside the member's range
// reads and writes nothing.
class BandStepCorrections
{
public:
    explicit BandStepCorrections(ProgramParameters &parameters);

    // "BEQ1_gain" to "BEQ12_gain", floor 1; "C1_Ratio" to "C8_Ratio", floor 0 or
    // ceiling 15.
    void decreaseBeqGainCadmo(int channel, int amount, int program);
    void decreaseCompRatioCadmo(int channel, int amount, int program);
    void increaseCompRatioCadmo(int channel, int amount, int program);
    void decreaseBeqGainVelion8(int channel, int amount, int program);
    void decreaseCompRatioVelion8(int channel, int amount, int program);
    void increaseCompRatioVelion8(int channel, int amount, int program);
    // As the Velion8 ones, on six compression channels.
    void decreaseBeqGainVelion6(int channel, int amount, int program);
    void decreaseCompRatioVelion6(int channel, int amount, int program);
    void increaseCompRatioVelion6(int channel, int amount, int program);
    // "BEQ_Gain_1" to "BEQ_Gain_16" and "Comp_Ratio_1" to "Comp_Ratio_16"; the
    // ceiling of a raise is 15 here too.
    void decreaseBeqGainVelion16(int channel, int amount, int program);
    void decreaseCompRatioVelion16(int channel, int amount, int program);
    void increaseCompRatioVelion16(int channel, int amount, int program);
    // BEQ[index] floor -50, CR2[index] floor 0 or ceiling 15, any index: the
    // shifted value is written first and the limit applied to what is stored.
    void decreaseBeqGainCalder(int channel, int amount, int program);
    void decreaseCompRatioCalder(int channel, int amount, int program);
    void increaseCompRatioCalder(int channel, int amount, int program);

private:
    void lowerWithFloor(const QString &name, int amount, int program, int floor);
    void raiseToFifteen(const QString &name, int amount, int program);
    // Writes v - amount (a floor) or v + amount (a ceiling), then the limit when
    // what is stored lies beyond it.
    void lowerThenFloor(const QString &name, int amount, int program, int floor);
    void raiseThenCeiling(const QString &name, int amount, int program, int ceiling);

    ProgramParameters &parameters;
};

#endif
