#ifndef CHIPCORE_HALCYRA_HALCYRAMODELLER_H
#define CHIPCORE_HALCYRA_HALCYRAMODELLER_H

#include <array>
#include <cstdint>

#include "chipcore/halcyra/halcyratarget.h"
#include "chipcore/modeller.h"

// The acoustic model of the Halcyra chip: a second-order input high-pass (the
// low cut), four compression channels over twelve equaliser bands, fixed
// high-cut and notch shaping of the bands, the matrix gain, the volume control
// and the output limit. It reads the active program and three configuration
// values, never the MDA. The steps keep to single precision where the chip's own
// model does, so that responses are reproducible to the last bit.
class KRT_EXPORT HalcyraModeller : public Modeller
{
public:
    static constexpr int bandCount = 12;
    static constexpr int channelCount = 4;
    static constexpr int tableRows = 7;

    HalcyraModeller();

    float *getFRArray(int32_t inputLevel) override;
    void setInputs(const float *micResponse, const float *recResponse, int32_t activeProgram,
        float recSaturation, int32_t platformId) override;
    void loadModelParameters() override;
    void autoFit(int32_t platformId, int32_t manfId) override;

    // The driver copies the caller's record here before a fit.
    void setTarget(const Halcyra_Target &target);

private:
    friend class HalcyraAutoFit;

    // Input stage: the high-passed input of every point, summed per channel.
    void inputStage(
        int16_t inputLevel, FrArray &input, std::array<float, channelCount> &sums) const;
    std::array<float, bandCount> bandGains(const std::array<float, channelCount> &sums) const;
    static FrArray curve(const std::array<float, bandCount> &gains);
    void outputStage(const FrArray &input, const FrArray &curve);
    void smooth();

    const float *inputResponse_ = nullptr;
    const float *recResponse_ = nullptr;
    int16_t activeProgram_ = 0;
    std::array<int16_t, bandCount> bandEqGain_ {};
    Halcyra_Target target_ {};
    float matrixGain_ = 0.0f;
    int16_t mpoOffset_ = 0;
    float vcGain_ = 0.0f;
    float preampGain_ = 0.0f;
    std::array<float, channelCount> channelRatio_ {};
    int16_t compressionThreshold_ = 0;
    int16_t lowCutFrequency_ = 0;
    int16_t highCutRow_ = 0;
    int16_t notchRow_ = 0;
};

#endif
