/*
 * Turns a target into the codes of one program by searching against the model instead of solving
 * for them. run fixes the order: the volume-control reserve and a neutral program come first, then
 * the matrix gain and the bands, matched to responses computed after the earlier changes.
 * Compression and output limit follow without further evaluations. config_ and program_ are the
 * maps that the model behind evaluate_ reads, so a code written here shows in its next response.
 */
#include "chipcore/varnelleg/varnellegfit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chipcore/bandkeys.h"
#include "chipcore/fitnumbers.h"

namespace
{

// The grid point of each of the eleven target frequencies.
const int targetPoints[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };

// Upper limits of ratio codes 0 to 5; 3 and above is code 6.
const double ratioLimits[] = { 1.1, 1.26, 1.5, 1.8, 2.2, 3.0 };

const char *const ratioKeys[4] = { "CR1", "CR2", "CR3", "CR4" };

int32_t holdTo(int32_t code, int32_t largest)
{
    return std::clamp(code, 0, largest);
}

} // namespace

VarnellEGFit::VarnellEGFit(
    ParamsMap &config, ParamsMap &program, EG_Target &target, int16_t platformId, Evaluate evaluate)
    : config_(config)
    , program_(program)
    , target_(target)
    , platformId_(platformId)
    , evaluate_(std::move(evaluate))
{
}

void VarnellEGFit::run(int16_t manfId)
{
    reserveVolumeControl();
    resetProgram();
    // Taken while the program is still neutral, so MPO_level is judged before the matrix gain and
    // the bands lower the output.
    const int16_t peak = peakAt90();
    fitMatrixGain();
    fitBands();
    if (target_.Use_CR != 0)
        fitGivenCompression();
    else
        fitEstimatedCompression();
    // Set only now: the low cut stayed at 0 during the band search, so manufacturer 1's 750 Hz
    // corner does not enter the band fit.
    program_["Low_Cut"] = manfId == 1 ? 2 : 0;
    program_["High_Cut"] = 0;
    // One code for each whole 4 dB of peak above the limit, plus one: a peak of 112 against an MPO
    // of 100 gives 12 / 4 + 1 = 4. A peak 4 dB or more under the limit gives 0.
    program_["MPO_level"] = holdTo((peak - target_.MPO) / 4 + 1, 6);
    // The reserve served the fit alone, so the mapping found at the start returns and the position
    // goes back to 0.
    config_["VC_MAP"] = savedVcMap_;
    config_["VC_pos"] = 0;
}

int16_t VarnellEGFit::volumeControlPosition(int16_t resGain, int32_t vcMode, int32_t stepSize)
{
    const int32_t r = resGain;
    // The model's coarse steps are stepSize + 1 dB for sizes 1 to 5, so 10 dB at size 2 gives 10 /
    // 3 = 3 positions, or 9 dB.
    if (vcMode != 0)
        return static_cast<int16_t>(r / (stepSize + 1));
    switch (stepSize) {
    case 0:
    case 1:
        return resGain;
    // Matches the model's fine step of 0.9375 dB: a reserve of 10 dB gives 320 / 30 = 10
    // positions, or 9.375 dB. Multiplying first keeps the fraction that 32 / 30 would lose in
    // integers.
    case 2:
        return static_cast<int16_t>(32 * r / 30);
    case 3:
        return static_cast<int16_t>(32 * r / 20);
    case 4:
        return static_cast<int16_t>(32 * r / 10);
    default:
        return 0;
    }
}

void VarnellEGFit::reserveVolumeControl()
{
    // Read before it is overwritten, because it decides below whether there is a reserve at all.
    // The model ignores VC_pos unless VC_MAP is 1.
    savedVcMap_ = static_cast<int16_t>(config_["VC_MAP"]);
    config_["VC_MAP"] = 1;
    const int16_t position
        = volumeControlPosition(target_.ResGain, config_["VC_Mode"], config_["VC_Stepsize"]);
    config_["VC_pos"] = savedVcMap_ != 0 ? position : 0;
}

void VarnellEGFit::resetProgram()
{
    program_["Low_Cut"] = 0;
    program_["High_Cut"] = 0;
    // Code 15 is 0 dB in the model and the highest a band can take, so the search starts from
    // uncut bands.
    for (int b = 0; b < 12; ++b)
        program_[bandkeys::gain(b)] = 15;
    program_["matrix_gain"] = 5;
    program_["threshold"] = 0;
    for (const char *key : ratioKeys)
        program_[key] = 0;
    program_["MPO_level"] = 0;
}

int16_t VarnellEGFit::peakAt90() const
{
    const float *o90 = evaluate_(90);
    int16_t peak = fitnumbers::truncToInt16(o90[16]);
    for (int i = 17; i <= 52; ++i)
        peak = std::max(peak, fitnumbers::truncToInt16(o90[i]));
    return peak;
}

float VarnellEGFit::error(const float *response, int point, float targetGain) const
{
    // Positive when the output is above the target: 95 dB against a target gain of 40 dB is 95 -
    // (40 + 50) = 5.
    return response[point] - (targetGain + 50);
}

void VarnellEGFit::fitMatrixGain()
{
    const float *o50 = evaluate_(50);
    float d = 37.0f;
    for (int k = 3; k <= 8; ++k)
        d = std::min(d, std::fabs(error(o50, targetPoints[k], target_.sng50[k])));
    // matrix_gain counts dB of attenuation, so the smallest distance found is added to it. With
    // 12.6 dB the sum is 5 + 12.6 + 4 = 21.6, and the code is 21.
    const int32_t gain = fitnumbers::truncToInt32(program_["matrix_gain"] + d + 4);
    program_["matrix_gain"] = holdTo(gain, 47);
}

int32_t VarnellEGFit::searchBand(int band, float error, int lastCandidate)
{
    const std::string &key = bandkeys::gain(band);
    // A negative answer leaves the band's code alone. Otherwise the cut counts down from 15, not
    // from the present code: a cut of 4 gives 11, which is -8 dB in the model.
    const int cut = fitnumbers::nearestCut(error, lastCandidate);
    if (cut >= 0)
        program_[key] = 15 - cut;
    return program_[key];
}

void VarnellEGFit::setBand(int band, int32_t code)
{
    program_[bandkeys::gain(band)] = holdTo(code, 15);
}

void VarnellEGFit::fitBands()
{
    const float *t = target_.sng50;
    struct Step {
        int band;
        int point;
        float gain;
    };
    // Points 44 and 50 lie between two target frequencies and take the mean of the neighbouring
    // gains.
    const Step steps[] = {
        { 1, 16, t[2] },
        { 2, 28, t[4] },
        { 3, 35, t[5] },
        { 4, 40, t[6] },
        { 5, 44, (t[6] + t[7]) / 2 },
        { 6, 47, t[7] },
        { 7, 50, (t[7] + t[8]) / 2 },
    };
    // Each step needs a fresh response, because the bands set before it also change the output at
    // its point.
    for (const Step &s : steps) {
        // BEQ8 cannot take the deepest cut.
        setBand(s.band,
            searchBand(s.band, error(evaluate_(50), s.point, s.gain), s.band == 7 ? 14 : 15));
        // Band 0 has no search of its own and sits one code under band 1, but not below 0.
        if (s.band == 1)
            setBand(0, program_[bandkeys::gain(1)] - 1);
    }
    const float *o50 = evaluate_(50);
    const float e9 = (error(o50, 52, t[8]) + error(o50, 54, t[8] + (t[9] - t[8]) / 4)) / 2;
    setBand(8, searchBand(8, e9));
    setBand(9, searchBand(9, error(evaluate_(50), 55, t[8] + (t[9] - t[8]) / 2)));
    // Each top band below the band under it.
    const int32_t beq11 = searchBand(10, error(evaluate_(50), 60, t[9]));
    // With band 9 at 8, band 10 gets at most 6 and band 11 at most 2. setBand raises a negative
    // result to 0.
    setBand(10, std::min(beq11, program_[bandkeys::gain(9)] - 2));
    const int32_t beq12 = searchBand(11, error(evaluate_(50), 63, t[10]));
    setBand(11, std::min(beq12, program_[bandkeys::gain(10)] - 4));
}

int32_t VarnellEGFit::ratioCode(float ratio)
{
    // NaN compares false with every limit, so it is answered before the classes are searched.
    if (std::isnan(ratio))
        return 0;
    return fitnumbers::classBelow(ratio, ratioLimits, 6);
}

void VarnellEGFit::fitGivenCompression()
{
    for (int c = 0; c < 4; ++c) {
        program_[ratioKeys[c]] = ratioCode(target_.CR[c]);
        target_.TK[c] = std::max<int16_t>(target_.TK[c], 30);
    }
    // Elsewhere the one threshold follows SpeechTK: 62 dB gives (62 - 45) / 5 = 3, which the model
    // reads as 60 dB.
    if (platformId_ != 256 && platformId_ != 257) {
        program_["threshold"] = holdTo((target_.SpeechTK - 45) / 5, 6);
        return;
    }
    // Must be stored before the corrections, since correctBands reads it back to compare it with
    // each kneepoint.
    program_["threshold"] = holdTo((target_.TK[2] - 45) / 5, 6);
    correctBands(7, 11, target_.TK[3], target_.CR[3]);
    correctBands(3, 6, target_.TK[2], target_.CR[2]);
}

void VarnellEGFit::correctBands(int firstBand, int lastBand, int16_t kneepoint, float ratio)
{
    const int32_t threshold = 5 * program_["threshold"] + 45;
    // A threshold of 60 against a kneepoint of 50 at ratio 2 gives 10 * 0.5 / 4 = 1.25, so the
    // bands drop one code. A kneepoint above the threshold gives a negative value, which can raise
    // them, up to 15.
    const float correction = (threshold - kneepoint) * (1 - 1 / ratio) / 4;
    // A ratio of 0 makes the quotient infinite; the bands then stay as they are.
    const int16_t steps = std::isfinite(correction) ? fitnumbers::truncToInt16(correction) : 0;
    for (int b = firstBand; b <= lastBand; ++b)
        setBand(b, program_[bandkeys::gain(b)] - steps);
}

void VarnellEGFit::fitEstimatedCompression()
{
    // The 30 dB input step over the output step of each target pair. The targets are
    // gains, so the output step is taken between output levels (gain plus input), not
    // as the bare gain difference, which would make equal gains an infinite ratio.
    float estimate[11];
    for (int j = 2; j <= 8; ++j)
        estimate[j] = 30.0f / ((target_.sng80[j] + 80) - (target_.sng50[j] + 50));
    // Target gains of 40 and 25 dB mean outputs of 90 and 105 dB, so the estimate is 30 / 15 = 2,
    // which is code 4.
    program_["CR1"] = ratioCode(estimate[2]);
    program_["CR2"] = ratioCode((estimate[5] + estimate[4]) / 2);
    program_["CR3"] = ratioCode((estimate[7] + estimate[6]) / 2);
    program_["CR4"] = ratioCode(estimate[8]);
}
