/*
 * Corrects one program's filters, compression ratios and crossover for an environment code. The
 * low cut is a pair of values, slope order and corner, so the lowCut helpers read the order first
 * and choose which of the two to move. The noise lists change the low cut, limit its corner and
 * then set the compression, while music eases the low cut, the high cut and both ratios. Each step
 * reads the current values, so applying a code twice can move them further.
 */
#include "fitting/vo1environmentcorrection.h"

namespace
{

const char *const order = "hp_filter_order";
const char *const corner = "hp_filter_corner";
const char *const highCut = "lp_filter_corner";
const char *const lcThreshold = "LC_threshold";
const char *const lcRatio = "LC_ratio";
const char *const hcRatio = "HC_ratio";
const char *const crossover = "channel_crossover";

const Vo1EnvironmentCorrection::LowCutStep lowCutL1 = { 2, 4, 0, 2, 1 };
const Vo1EnvironmentCorrection::LowCutStep lowCutL2 = { 5, 3, 1, 3, 2 };

} // namespace

Vo1EnvironmentCorrection::Vo1EnvironmentCorrection(ProgramParameters &parameters, int program)
    : rules(parameters, program)
{
}

void Vo1EnvironmentCorrection::applyEnvCorrectionVO1(int code)
{
    switch (code) {
    case 1:
        lowNoise();
        break;
    case 2:
        moderateNoise();
        break;
    case 3:
        highNoise();
        break;
    case 4:
        carNoise();
        break;
    case 5:
        music();
        break;
    case 7:
        // Has to come before lowCut: music brings an order of 2 or 3 down to 1, so lowCut then
        // works from no slope or the first slope. In the reverse order music could undo the slope
        // just set.
        music();
        lowCut(lowCutL1);
        break;
    default:
        break;
    }
}

// L1 and L2 per slope: from no slope to the first with a fixed corner; from the
// two middle slopes a corner above the limit steepens the slope (L2 also moves
// the corner up by one from the first), otherwise the corner moves up; from the
// steepest slope the corner moves up by one.
void Vo1EnvironmentCorrection::lowCut(const LowCutStep &step)
{
    switch (rules.read(order)) {
    case 0:
        rules.set(order, 1);
        rules.set(corner, step.cornerFromNoSlope);
        break;
    case 1: {
        const int c = rules.read(corner);
        if (c > step.firstSlopeLimit) {
            rules.set(order, 2);
            // A rise of 0 steepens the slope and leaves the corner where it was.
            if (step.steepenedCornerRise > 0)
                rules.set(corner, c + step.steepenedCornerRise);
        } else {
            rules.set(corner, c + step.firstSlopeRise);
        }
        break;
    }
    case 2: {
        const int c = rules.read(corner);
        if (c > 4)
            rules.set(order, 3);
        else
            rules.set(corner, c + step.secondSlopeRise);
        break;
    }
    case 3:
        rules.set(corner, rules.read(corner) + 1);
        break;
    default:
        break;
    }
}

void Vo1EnvironmentCorrection::lowCutSteep(int newCorner)
{
    // Any gentler slope jumps to the steepest with the caller's corner, 5 for high noise and 2 for
    // car noise. If already steepest, only the corner moves: 3 becomes 5, and anything above 3
    // becomes 6.
    if (rules.read(order) <= 2) {
        rules.set(order, 3);
        rules.set(corner, newCorner);
        return;
    }
    const int c = rules.read(corner);
    rules.set(corner, c <= 3 ? c + 2 : 6);
}

void Vo1EnvironmentCorrection::lowCutL5()
{
    // A steep slope is eased first and its corner kept. Only from order 1 or 0 does the corner
    // move, so 3 becomes 1 and 2 stays.
    if (rules.read(order) > 1) {
        rules.set(order, 1);
        return;
    }
    const int c = rules.read(corner);
    if (c > 2)
        rules.set(corner, c - 2);
}

void Vo1EnvironmentCorrection::limitCorner()
{
    // lowCut adds to the corner without a bound of its own, so a 6 at the steepest slope would
    // otherwise go to 7.
    rules.capAt(corner, 6);
}

void Vo1EnvironmentCorrection::lowNoise()
{
    lowCut(lowCutL1);
    limitCorner();
    rules.set(lcThreshold, 3);
    rules.set(lcRatio, rules.read(lcRatio) + 1);
    const int h = rules.read(highCut);
    // Rises by two but stops at 6: 3 becomes 5, while 4 and 5 both end at 6.
    rules.set(highCut, h > 4 ? 6 : h + 2);
}

void Vo1EnvironmentCorrection::moderateNoise()
{
    lowCut(lowCutL2);
    limitCorner();
    rules.set(lcThreshold, 3);
    rules.addWhenAtMost(lcRatio, 2, 5);
    rules.addWhenAtMost(crossover, 1, 5);
}

void Vo1EnvironmentCorrection::highNoise()
{
    lowCutSteep(5);
    limitCorner();
    rules.set(lcThreshold, 3);
    rules.addWhenAtMost(lcRatio, 2, 4);
    rules.set(crossover, 6);
}

void Vo1EnvironmentCorrection::carNoise()
{
    lowCutSteep(2);
    limitCorner();
    rules.set(crossover, 0);
    const int r = rules.read(lcRatio);
    // Low ratios jump straight to 4; from 4 up they gain one, so 4 becomes 5.
    rules.set(lcRatio, r <= 3 ? 4 : r + 1);
}

void Vo1EnvironmentCorrection::music()
{
    lowCutL5();
    const int h = rules.read(highCut);
    // Falls by two with a floor of 0: 3 becomes 1, and 1 becomes 0.
    rules.set(highCut, h <= 1 ? 0 : h - 2);
    relaxRatio(hcRatio);
    relaxRatio(lcRatio);
}

void Vo1EnvironmentCorrection::relaxRatio(const char *key)
{
    const int r = rules.read(key);
    // Ratios above 3 drop to 3 in one go, lower ones by one down to 0: 5 becomes 3, 3 becomes 2
    // and 0 stays.
    if (r > 3)
        rules.set(key, 3);
    else
        rules.set(key, r > 0 ? r - 1 : 0);
}
