#ifndef CHIPCORE_VARNELLEG_VARNELLEGMODELLER_H
#define CHIPCORE_VARNELLEG_VARNELLEGMODELLER_H

#include <cstdint>

#include "chipcore/modelinputs.h"
#include "chipcore/modeller.h"
#include "chipcore/varnelleg/egtarget.h"
#include "platform/export.h"

// The response model of the VarnellEG chip: a second-order low cut after the
// microphone and preamplifier, four compression channels over twelve band gains,
// a high-cut attenuation table, matrix and volume-control gain, an output limit
// tied to the receiver saturation, the receiver response and a final smoothing.
class KRT_EXPORT VarnellEGModeller : public Modeller
{
public:
    static constexpr int channelCount = 4;
    static constexpr int bandCount = 12;
    static constexpr int highCutRows = 7;

    VarnellEGModeller();

    float *getFRArray(int32_t inputLevel) override;
    void setInputs(const float *micResponse, const float *recResponse, int32_t activeProgram,
        float recSaturation, int32_t platformId) override;
    void loadModelParameters() override;
    // Fits program 0 to the target set with setTarget; the manufacturer
    // identifier chooses the low cut, the platform identifier is not used.
    void autoFit(int32_t platformId, int32_t manfId) override;

    void setTarget(const EG_Target &target);
    int16_t activeProgram() const { return inputs_.activeProgram; }

private:
    void loadVolumeControl();
    void driveInput(int16_t inputLevel, float *drive, float *channelSums) const;
    void bandLevels(const float *channelSums, float *levels) const;
    void writeOutput(const float *drive, const float *shape);
    void smooth();

    int16_t bandGain_[bandCount] = {};
    EG_Target target_ {};
    float weights_[channelCount][frPointCount] = {};
    float highCut_[highCutRows][bandCount] = {};
    float matrixGain_ = 0;
    int16_t mpoAttenuation_ = 0;
    float vcGain_ = 0;
    // Kept when a selector picks no preamplifier, as the chip does.
    float preampGain_ = 0;
    float ratio_[channelCount] = {};
    int16_t threshold_ = 0;
    int16_t inputSelector_ = 0;
    int16_t lowCutCorner_ = 0;
    int16_t highCutRow_ = 0;

    ModelInputs inputs_;
};

#endif
