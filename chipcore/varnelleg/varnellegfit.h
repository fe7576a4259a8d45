#ifndef CHIPCORE_VARNELLEG_VARNELLEGFIT_H
#define CHIPCORE_VARNELLEG_VARNELLEGFIT_H

#include <cstdint>
#include <functional>

#include "chipcore/drivertypes.h"
#include "chipcore/varnelleg/egtarget.h"

// The automatic fit of a VarnellEG program: the volume-control reserve, the
// matrix gain and the band gains one after another against fresh responses at
// 50 dB, then compression, low cut and output limit from the target's other
// fields. It works on the model's copies of the configuration and program 0.
class VarnellEGFit
{
public:
    // The model's response for an input level, valid until the next evaluation.
    using Evaluate = std::function<const float *(int16_t inputLevel)>;

    // The target is the model's own copy; the fit raises its kneepoints to 30 dB.
    VarnellEGFit(ParamsMap &config, ParamsMap &program, EG_Target &target, int16_t platformId,
        Evaluate evaluate);
    void run(int16_t manfId);

    // The code of a compression ratio; NaN gives 0.
    static int32_t ratioCode(float ratio);
    // The volume-control position for a reserve gain.
    static int16_t volumeControlPosition(int16_t resGain, int32_t vcMode, int32_t stepSize);

private:
    void reserveVolumeControl();
    void resetProgram();
    int16_t peakAt90() const;
    void fitMatrixGain();
    void fitBands();
    int32_t searchBand(int band, float error, int lastCandidate = 15);
    void setBand(int band, int32_t code);
    void fitGivenCompression();
    void correctBands(int firstBand, int lastBand, int16_t kneepoint, float ratio);
    void fitEstimatedCompression();
    float error(const float *response, int point, float targetGain) const;

    ParamsMap &config_;
    ParamsMap &program_;
    EG_Target &target_;
    int16_t platformId_;
    Evaluate evaluate_;
    int16_t savedVcMap_ = 0;
};

#endif
