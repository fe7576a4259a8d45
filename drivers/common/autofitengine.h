#ifndef DRIVERS_COMMON_AUTOFITENGINE_H
#define DRIVERS_COMMON_AUTOFITENGINE_H

#include "drivers/common/modelsteps.h"

#include <cstdint>

namespace drivercommon
{

class ResponseModel;

constexpr int targetPointCount = 11;

// Target gains for 50 and 80 dB SPL input at the eleven target points and the
// target maximum output, as a library's target record holds them.
struct FitTarget {
    const float *sng50;
    const float *sng80;
    int16_t MPO;
};

// Which controls the configuration maps to a trimmer or switch: a mapped control
// keeps its fixed fitting step and is not searched.
struct FitMaps {
    bool volume = false;
    bool lowCut = false;
    bool highCut = false;
    bool mpo = false;
    bool threshold = false;
};

// When the output limit is fitted: before everything else, from the preset
// steps, or after the compression ratios, from the fitted ones.
enum class OutputLimitFit { first, last };

// Fits a program's steps to a target by running the response model: output limit,
// matrix gain, the twelve bands, the two filters and the two compression ratios,
// one after another. At most 41 runs; the model's result is that of the last trial.
class AutofitEngine
{
public:
    AutofitEngine(ResponseModel &model, int ear, const FitTarget &target, const FitMaps &maps,
        OutputLimitFit outputLimit = OutputLimitFit::first);

    // reservePosition is the VC_pos of the reserve gain, used when the volume
    // control is mapped.
    void Run_autofit(ModelSteps &steps, int16_t reservePosition);

private:
    struct PointTarget {
        int point;
        float gain;
    };
    // A band (1-based) with its largest cut and the points that judge it.
    struct BandFit {
        int band;
        int lastCut;
        PointTarget points[2];
        int count;
    };

    void presetSteps(ModelSteps &steps, int16_t reservePosition) const;
    void fitOutputLimit(ModelSteps &steps);
    void fitMatrixGain(ModelSteps &steps);
    void fitBands(ModelSteps &steps);
    void fitBand(ModelSteps &steps, const BandFit &fit);
    void searchStep(ModelSteps &steps, int16_t ModelSteps::*step, int level,
        const int *targetPoints, int count, const float *gains);
    float squaredError(
        const ModelSteps &steps, int level, const int *targetPoints, int count, const float *gains);
    const float *run(const ModelSteps &steps, int level);
    float error(int point, float gain, int level) const;

    ResponseModel &model_;
    int ear_;
    FitTarget target_;
    FitMaps maps_;
    OutputLimitFit outputLimit_;
};

} // namespace drivercommon

#endif
