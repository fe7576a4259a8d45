/*
 * Small read-compare-write steps from which changes to one program's parameters are built. Each
 * step reads the store anew, so steps on the same key build on one another and their order
 * matters.
 */
#include "fitting/presetrules.h"

#include "fitting/programparameters.h"

namespace
{

// Listed in the order of BandAmounts, since lowerBands pairs key and amount by index; reordering
// one without the other would lower the wrong bands.
const char *const bandKeys[7] = { "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ12_gain", "BEQ11_gain",
    "BEQ10_gain", "BEQ9_gain" };

} // namespace

PresetRules::PresetRules(ProgramParameters &parameters, int program)
    : parameters(parameters)
    , program(static_cast<short>(program))
{
}

int PresetRules::read(const QString &key)
{
    return parameters.get_a_param(program, key);
}

void PresetRules::write(const QString &key, int value)
{
    parameters.set_a_param(program, key, value);
}

void PresetRules::capAt(const QString &key, int t)
{
    if (read(key) > t)
        write(key, t);
}

void PresetRules::raiseToWhenAtMost(const QString &key, int value, int t)
{
    if (read(key) <= t)
        write(key, value);
}

void PresetRules::addWhenAtMost(const QString &key, int s, int t)
{
    if (read(key) <= t)
        write(key, read(key) + s);
}

void PresetRules::lowerElse(const QString &key, int s, int f)
{
    // With s = 4 and f = 1, a value of 7 becomes 3, while 4 becomes 1 instead of 0.
    const int v = read(key);
    write(key, v <= s ? f : v - s);
}

void PresetRules::addOneUpToThree(const QString &key)
{
    const int v = read(key);
    write(key, v > 2 ? 3 : v + 1);
}

void PresetRules::highNoiseCompression(const QString &key)
{
    const int v = read(key);
    if (v <= 3)
        write(key, 4);
    else
        write(key, v > 5 ? 6 : v + 2);
}

void PresetRules::carNoiseCompression(const QString &key, int bound)
{
    const int v = read(key);
    write(key, v <= bound ? 4 : v - 2);
}

void PresetRules::lowerBands(const BandAmounts &amounts)
{
    for (int i = 0; i < 7; ++i) {
        // Zero must be skipped here, because lowerElse would still write the key.
        if (amounts[i] > 0)
            lowerElse(bandKeys[i], amounts[i], 1);
    }
}
