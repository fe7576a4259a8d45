#ifndef CHIPCORE_CADMO_CADMOFITSTEPS_H
#define CHIPCORE_CADMO_CADMOFITSTEPS_H

#include <array>
#include <cstdint>
#include <functional>

#include "chipcore/drivertypes.h"

// The steps both Cadmo fits are made of. They work on the model's copies of the
// configuration, the MDA and program 0, and evaluate the model afresh whenever a
// step needs a response.
class CadmoFitSteps
{
public:
    // The model's response for an input level, valid until the next evaluation.
    using Evaluate = std::function<const float *(int16_t inputLevel)>;

    // The grid point of each of the eleven target frequencies.
    static const int targetPoints[11];

    // One band of the band search: the point it is matched at and its target gain.
    struct BandTarget {
        int band;
        int point;
        float gain;
    };
    // The twelve bands in the order the fits search them, BEQ2 first.
    static std::array<BandTarget, 12> bandTargets(const float *sng50);
    // The response value a channel's output limit is fitted to.
    static float limitResponse(const float *o90, int channel);

    CadmoFitSteps(ParamsMap &config, ParamsMap &mda, ParamsMap &program, int16_t platformId,
        Evaluate evaluate);

    const float *evaluate(int16_t inputLevel) const { return evaluate_(inputLevel); }
    ParamsMap &program() { return program_; }
    int16_t platformId() const { return platformId_; }

    // Saves VC_MAP and VC_pos and switches the volume control on for the fit.
    void holdVolumeControl();
    // VC_pos := the preset for the reserve gain, or 0 when the saved VC_MAP is 0.
    void presetVolumeControl(int16_t resGain, bool platform14Divisors);
    void restoreVolumeControl();

    // Band gains 0 dB, matrix_gain 5, thresholds 50 dB SPL, ratios 1 and the
    // given output-limit code in every channel.
    void setStartValues(int32_t outputLimitCode);
    // The output-limit code of a channel whose response is value for a target
    // limit, written to the channel's key; returns it.
    int32_t fitOutputLimit(int channel, float value, int16_t targetLimit);
    // Lowers matrix_gain by the closest match between the response at 50 dB and
    // the targets of indices first to last.
    void searchAttenuation(const float *sng50, int first, int last, int offset);
    // Chooses the band's code, searching codes 20 down to 20 - lastCandidate,
    // against a fresh response at 50 dB; returns it.
    int32_t searchBand(int band, int point, float targetGain, int lastCandidate = 20);
    // The code of a compression ratio.
    static int32_t ratioClass(float ratio);
    // The volume-control position for a reserve gain.
    static int16_t volumeControlPreset(int16_t resGain, int32_t range, bool platform14Divisors);

private:
    ParamsMap &config_;
    ParamsMap &mda_;
    ParamsMap &program_;
    int16_t platformId_;
    Evaluate evaluate_;
    int16_t savedVcMap_ = 0;
    int16_t savedVcPos_ = 0;
};

#endif
