#ifndef DRIVERS_COMMON_RESPONSEMODEL_H
#define DRIVERS_COMMON_RESPONSEMODEL_H

#include "drivers/common/modelsteps.h"

#include <array>
#include <cstdint>

namespace drivercommon
{

// What one run of the model derives from the steps before it computes.
struct ModelSettings {
    int16_t LowCut_Hz = 0;
    int16_t HighCut_step = 0;
    float Preamp_dB = 0;
    int16_t Knee_dB = 0;
    std::array<float, channelCount> CR {}; // CR1 to CR4
    float Matrix_dB = 0;
    float VC_dB = 0;
    std::array<int16_t, bandCount> BEQ_dB {};
    int16_t MPO_dB = 0;
    std::array<int16_t, channelCount> Knee_offset_dB {};
    float Saturation = 0;
    int16_t FBNotch_step = 0;
};

// The frequency response of a product library's instrument: microphone,
// preamplifier, second-order low cut, four compression channels, twelve equaliser
// bands with high-cut shaping, matrix gain, volume control, output limiter and
// receiver, on the 65-point grid from 198.425 Hz in twelfths of an octave. The
// library owns one, indexes it by ear and hands in the active program's steps
// with every run. The arithmetic keeps to single precision between the steps, as
// the instrument's own model does, so responses repeat to the last bit.
class ResponseModel
{
public:
    explicit ResponseModel(const ModelFamily &family);

    // Channel weights, high-cut table and both ears' default responses.
    void loadDefaults();

    void setMicResponse(int ear, const float *values);
    void setMicResponseTenths(int ear, const int16_t *tenths);
    void setRecResponse(int ear, const float *values);
    void setRecResponseTenths(int ear, const int16_t *tenths);

    // The output level in dB for an input level in dB SPL, into the result.
    void Compute_response(int ear, const ModelSteps &steps, int16_t inputLevel);
    const FrResponse &result() const { return FR_result; }
    // The result in tenths of a decibel, truncated toward zero.
    void resultTenths(int16_t *out) const;

    // The gain in dB that the equaliser gives every point, from the gains of its
    // twelve bands.
    static FrResponse bandCurve(const std::array<float, bandCount> &bands);

private:
    typedef std::array<float, channelCount> ChannelValues;
    typedef std::array<float, bandCount> BandValues;

    void Update_model_settings(const ModelSteps &steps);
    void inputStage(int ear, int16_t inputLevel, FrResponse &drive, ChannelValues &sums) const;
    ChannelValues compressionGains(const ChannelValues &sums) const;
    BandValues bandGains(const ChannelValues &compression) const;
    void outputStage(int ear, const FrResponse &drive, const FrResponse &curve);
    void smooth();

    const ModelFamily &family_;
    ModelSettings settings_;
    std::array<FrResponse, 2> Mic_response {};
    std::array<FrResponse, 2> Rec_response {};
    FrResponse FR_result {};
    std::array<FrResponse, channelCount> Channel_weights {};
    std::array<std::array<float, bandCount>, stepRows> HighCut_table {};
};

} // namespace drivercommon

#endif
