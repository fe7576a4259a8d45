#ifndef CHIPCORE_CADMO_CADMOFIT_H
#define CHIPCORE_CADMO_CADMOFIT_H

#include "chipcore/cadmo/cadmofitsteps.h"
#include "chipcore/cadmo/cadmotargets.h"

// The automatic fit of a Cadmo program to gain targets for 50 and 80 dB inputs:
// output limits from the response at 90 dB, an overall attenuation and the band
// gains from the response at 50 dB, and the compression ratios from the slope
// between the two targets. Thresholds stay at 50 dB SPL.
class CadmoFit
{
public:
    CadmoFit(CadmoFitSteps &steps, const Cadmo_Target &target);
    void run();

private:
    void fitOutputLimits();
    void fitBands();
    void fitRatios();

    CadmoFitSteps &steps_;
    const Cadmo_Target &target_;
};

#endif
