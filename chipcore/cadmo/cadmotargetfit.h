#ifndef CHIPCORE_CADMO_CADMOTARGETFIT_H
#define CHIPCORE_CADMO_CADMOTARGETFIT_H

#include <cstdint>

#include "chipcore/cadmo/cadmofitsteps.h"
#include "chipcore/cadmo/cadmotargets.h"

// The fit of a Cadmo program to a gain target at 50 dB with a compression ratio
// and an output limit per channel and a speech threshold. With an earmold the
// lowest bands and channels are not searched.
class CadmoTargetFit
{
public:
    // The target is the model's own copy; the fit prepares its gains in place.
    CadmoTargetFit(CadmoFitSteps &steps, Cadmo_Target2 &target, int16_t earmold);
    void run();

private:
    void prepareTarget();
    void fitOutputLimits();
    void fitBands();
    void adjustBand(int band, int32_t code);
    void fitRatios();
    void setThresholds();

    CadmoFitSteps &steps_;
    Cadmo_Target2 &target_;
    int16_t earmold_;
};

#endif
