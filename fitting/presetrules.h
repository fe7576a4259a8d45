#ifndef FITTING_PRESETRULES_H
#define FITTING_PRESETRULES_H

#include <array>

#include <QString>

class ProgramParameters;

// The changes that the environment presets make to one program's parameters,
// each on the value the store holds at its turn. All comparisons are signed.
class PresetRules
{
public:
    PresetRules(ProgramParameters &parameters, int program);

    // Amounts of the equaliser bands 1, 2, 3, 12, 11, 10 and 9 in the noise lists
    // of the numbered-band families; 0 leaves a band untouched.
    using BandAmounts = std::array<int, 7>;
    static constexpr BandAmounts lowNoiseBands { { 4, 2, 0, 6, 4, 4, 2 } };
    static constexpr BandAmounts moderateNoiseBands { { 5, 3, 2, 6, 4, 4, 2 } };
    static constexpr BandAmounts highNoiseBands { { 6, 5, 3, 6, 4, 4, 2 } };

    int read(const QString &key);
    void write(const QString &key, int value);
    // Writes the value without reading.
    void set(const QString &key, int value) { write(key, value); }
    // v above t: t; otherwise nothing is written.
    void capAt(const QString &key, int t);
    // v at most t: value; otherwise nothing is written.
    void raiseToWhenAtMost(const QString &key, int value, int t);
    // v at most t: the value read again, plus s; otherwise nothing is written.
    void addWhenAtMost(const QString &key, int s, int t);
    // v at most s: f; otherwise v - s.
    void lowerElse(const QString &key, int s, int f);
    // v above 2: 3; otherwise v + 1.
    void addOneUpToThree(const QString &key);
    // v at most 3: 4; above 5: 6; otherwise v + 2.
    void highNoiseCompression(const QString &key);
    // v at most the bound: 4; otherwise v - 2.
    void carNoiseCompression(const QString &key, int bound);
    // "BEQ1_gain" ... in the order of BandAmounts, each lowered to at least 1.
    void lowerBands(const BandAmounts &amounts);

private:
    ProgramParameters &parameters;
    short program;
};

#endif
