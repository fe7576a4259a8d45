/*
 * Supplies the scripted responses and the recording that let the Cadmo fits run without a model.
 */
#include "fitharness.h"

#include <algorithm>

std::string key(const char *prefix, int n, const char *suffix)
{
    return prefix + std::to_string(n) + suffix;
}

CadmoFitSteps FitHarness::steps()
{
    // The callback keeps a pointer to this harness, so the harness must outlive the steps. It
    // returns pointers into o90 and o50, not copies.
    return CadmoFitSteps(config, mda, program, platformId, [this](int16_t level) {
        vcMapSeen.push_back(config["VC_MAP"]);
        vcPosSeen.push_back(mda["VC_pos"]);
        return level == 90 ? o90.data() : o50.data();
    });
}

void FitHarness::setO50Excess(float targetGain, float excess)
{
    o50.fill(targetGain + 50 + excess);
}

void FitHarness::setBandTargets(float *sng50)
{
    const float gains[11] = { 0, 4, 8, 12, 16, 20, 24, 28, 32, 30, 26 };
    std::copy(gains, gains + 11, sng50);
    struct BandPoint {
        int point;
        float target;
        float excess;
    };
    const BandPoint bands[12] = {
        { 0, 0, 10 },
        { 16, 8, 10 },
        { 28, 16, 10 },
        { 35, 20, 10 },
        { 40, 24, 10 },
        { 44, 26, 10 },
        { 47, 28, 10 },
        { 50, 30, 10 },
        { 52, 32, 10 },
        { 56, 31, 10 },
        { 59, 30, 20 },
        { 63, 26, 30 },
    };
    // A band matched at a wrong point meets 200 dB and ends at its deepest cut, which exposes the
    // mistake.
    o50.fill(200);
    o50[23] = gains[3] + 50;
    for (const BandPoint &b : bands)
        o50[b.point] = b.target + 50 + b.excess;
}
