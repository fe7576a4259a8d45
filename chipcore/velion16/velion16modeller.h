#ifndef CHIPCORE_VELION16_VELION16MODELLER_H
#define CHIPCORE_VELION16_VELION16MODELLER_H

#include <array>
#include <cstdint>
#include <string>

#include "chipcore/modeller.h"

// The sixteen-channel model of the Velion16: the input spectrum is averaged over
// sixteen analysis bands, each band's level compared with its compression
// threshold, each channel's gain spread back over the 65 points with overlapping
// weights, and every point limited by the receiver's saturation and the MPO
// offset of its band.
class KRT_EXPORT Velion16Modeller : public Modeller
{
public:
    static constexpr int channelCount = 16;

    Velion16Modeller();

    float *getFRArray(int32_t inputLevel) override;
    // The two responses are borrowed and must stay valid until getFRArray returns.
    void setInputs(const float *inputResponse, const float *recResponse, int32_t activeProgram,
        float recSaturation, int32_t platformId) override;
    void loadModelParameters() override;
    // The family offers no fit; its driver answers a fit request itself.
    void autoFit(int32_t platformId, int32_t manfId) override;

    void setStatus(ParamsMap status);

private:
    typedef std::array<std::array<float, frPointCount>, channelCount> WeightMatrix;

    int32_t program(const std::string &name) const;
    int32_t programBand(const char *prefix, int channel) const;
    int32_t config(const char *name) const;
    float volumeControlGain() const;

    const float *inputResponse_ = nullptr;
    const float *recResponse_ = nullptr;
    float recSaturation_ = 0;
    int16_t activeProgram_ = 0;
    WeightMatrix analysisWeights_ {};
    WeightMatrix synthesisWeights_ {};
    float matrixGain_ = 0;
    float dirDelay_ = 0;
    float dirSpacing_ = 0;
    int16_t inputMux_ = 0;
    std::array<float, channelCount> bandRatio_ {};
    std::array<int16_t, channelCount> bandThreshold_ {};
    float vcGain_ = 0;
    float preampGain_ = 0;
    std::array<int16_t, channelCount> bandMpo_ {};
    std::array<int16_t, channelCount> bandEqGain_ {};
    ParamsMap statusMap_;
};

#endif
