#include "fitharness.h"

CadmoFitSteps FitHarness::steps()
{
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
