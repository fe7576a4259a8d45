#ifndef CHIPCORE_HALCYRA_HALCYRAAUTOFIT_H
#define CHIPCORE_HALCYRA_HALCYRAAUTOFIT_H

#include <cstdint>

#include "chipcore/drivertypes.h"

class HalcyraModeller;

// The automatic fit of program 0 of a Halcyra instrument to its target, on the
// modeller's own map copies: a fixed starting point, then one greedy pass per
// group of parameters (matrix gain, band gains, low cut, high cut, compression
// ratios, output limit), each judged by evaluating the modeller's response at
// the target points.
class HalcyraAutoFit
{
public:
    explicit HalcyraAutoFit(HalcyraModeller &modeller);
    void run();

private:
    struct SavedMaps {
        int16_t vcMap;
        int16_t lcMap;
        int16_t hcMap;
        int16_t mpoMap;
        int16_t tkMap;
        int16_t fbnMap;
        int16_t fbNotch;
    };

    const float *evaluate(int16_t inputLevel);
    // The value's low 16 bits, as the fit keeps what it saves.
    int16_t save(ParamsMap &map, const char *name, int32_t replacement);
    void startingPoint();
    void fitMatrixGain();
    void fitBandGains();
    float bandExcess(int band, const float *r) const;
    void searchBand(int band, int candidates);
    typedef float (HalcyraAutoFit::*ErrorFunction)(const float *) const;
    // Tries the settings 1 to 6 of a parameter at an input level and keeps the
    // one of least error.
    void searchSetting(const char *name, int16_t inputLevel, ErrorFunction error);
    float lowCutError(const float *r) const;
    float highCutError(const float *r) const;
    float lowRatioError(const float *r) const;
    float highRatioError(const float *r) const;
    void fitOutputLimit();
    void restore();

    HalcyraModeller &modeller_;
    ParamsMap &config_;
    ParamsMap &program_;
    SavedMaps saved_ {};
};

#endif
