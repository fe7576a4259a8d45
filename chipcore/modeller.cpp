/*
 * Stores the model's own copies of the driver's maps and builds the frequency grid.
 */
#include "chipcore/modeller.h"

#include <utility>

namespace
{

constexpr float firstFrequency = 198.425f;
// 2^(1/12) in single precision.
constexpr float pointStep = 1.0594631f;

} // namespace

Modeller::Modeller() = default;

Modeller::~Modeller() = default;

void Modeller::setConfigAndParams(ParamsMap config, ProgramsMap programs)
{
    config_ = std::move(config);
    programs_ = std::move(programs);
}

void Modeller::setMda(ParamsMap mda)
{
    mda_ = std::move(mda);
}

ParamsMap Modeller::getConfig() const
{
    return config_;
}

ProgramsMap Modeller::getParams() const
{
    return programs_;
}

FrArray Modeller::frequencies()
{
    FrArray grid;
    float f = firstFrequency;
    for (float &point : grid) {
        point = f;
        // Each product is rounded before the next, so a direct power could differ in the last
        // bits; the second point is 198.425 x 1.0594631, about 210.22 Hz.
        f *= pointStep;
    }
    return grid;
}
