/*
 * Fits program 0 by writing trial settings into the modeller's maps and reading back the response
 * computed from them. A run saves the configuration maps it overrides, sets a fixed starting point
 * and then settles one parameter group after another, each judged with the earlier groups already
 * in place. Gains and cuts are fitted at input level 50, ratios at 80 and the output limit at 90.
 * Restoring comes last: the saved maps return while the fitted program values stay in the modeller
 * for the caller to collect.
 */
#include "chipcore/halcyra/halcyraautofit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "chipcore/fitnumbers.h"
#include "chipcore/halcyra/halcyramodeller.h"

namespace
{

// The grid point of each of the eleven target points.
constexpr std::array<int, 11> targetPoint = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };
// Low cut, high cut and the ratios are searched over settings 1 to 6.
constexpr int settingCount = 6;
constexpr int16_t matrixGainMaximum = 47;
constexpr int16_t mpoLevelMaximum = 6;
constexpr int32_t beqMaximum = 15;

std::string beqName(int band)
{
    return "BEQ" + std::to_string(band) + "_gain";
}

float magnitude(float value)
{
    return static_cast<float>(std::fabs(static_cast<double>(value)));
}

float square(float value)
{
    return value * value;
}

// Volume-control steps that give ResGain dB of gain during the fit.
int16_t vcPosition(int16_t resGain, int32_t range)
{
    switch (range) {
    case 0:
    case 1:
        return resGain;
    case 2:
        return static_cast<int16_t>(resGain * 32 / 30);
    case 3:
        return static_cast<int16_t>(resGain * 32 / 20);
    // A step in this range takes 0.3125 dB off in the modeller, so a ResGain of 10 becomes 32
    // steps, a cut of 10 dB.
    case 4:
        return static_cast<int16_t>(resGain * 32 / 10);
    default:
        return 0;
    }
}

} // namespace

// Holds references into the modeller, which must therefore outlive this object; a value written
// here takes effect at the next evaluation.
HalcyraAutoFit::HalcyraAutoFit(HalcyraModeller &modeller)
    : modeller_(modeller)
    , config_(modeller.config_)
    , program_(modeller.programs_[0])
{
}

void HalcyraAutoFit::run()
{
    // The response is modelled for the active program while the fit writes to program 0; were they
    // different, the trials would change nothing.
    modeller_.activeProgram_ = 0;
    startingPoint();
    fitMatrixGain();
    fitBandGains();
    // A nonzero saved map skips the search, so the parameter keeps the fixed value of the starting
    // point.
    if (saved_.lcMap == 0)
        searchSetting("Low_Cut", 50, &HalcyraAutoFit::lowCutError);
    if (saved_.hcMap == 0)
        searchSetting("High_Cut", 50, &HalcyraAutoFit::highCutError);
    // The ratios start from 0, the setting of the starting point.
    searchSetting("CRL", 80, &HalcyraAutoFit::lowRatioError);
    searchSetting("CRH", 80, &HalcyraAutoFit::highRatioError);
    if (saved_.mpoMap == 0)
        fitOutputLimit();
    restore();
}

// Recomputes the whole response from the current maps. The array is reused, so an earlier result
// must be reduced to numbers before the next call.
const float *HalcyraAutoFit::evaluate(int16_t inputLevel)
{
    return modeller_.getFRArray(inputLevel);
}

int16_t HalcyraAutoFit::save(ParamsMap &map, const char *name, int32_t replacement)
{
    int32_t &value = map[name];
    const int16_t saved = static_cast<int16_t>(value);
    value = replacement;
    return saved;
}

void HalcyraAutoFit::startingPoint()
{
    // VC_MAP is forced to 1 because the modeller applies VC_pos for that value alone; with an
    // original map of 0 the position is 0 and adds no gain.
    saved_.vcMap = save(config_, "VC_MAP", 1);
    const int16_t position = vcPosition(modeller_.target_.ResGain, config_["VC_Range"]);
    config_["VC_pos"] = saved_.vcMap != 0 ? position : 0;
    saved_.lcMap = save(config_, "LC_MAP", 0);
    program_["Low_Cut"] = saved_.lcMap != 0 ? 2 : 1;
    saved_.hcMap = save(config_, "HC_MAP", 0);
    program_["High_Cut"] = saved_.hcMap != 0 ? 2 : 0;
    saved_.mpoMap = save(config_, "MPO_MAP", 0);
    program_["MPO_level"] = saved_.mpoMap != 0 ? 3 : 0;
    // Setting 15 is 0 dB of equaliser gain, the top of the range, so the band searches only have
    // to take gain away.
    for (int band = 1; band <= HalcyraModeller::bandCount; ++band)
        program_[beqName(band)] = beqMaximum;
    program_["matrix_gain"] = 5;
    saved_.tkMap = save(config_, "TK_MAP", 0);
    program_["threshold"] = saved_.tkMap != 0 ? 3 : 1;
    saved_.fbnMap = save(config_, "FBN_MAP", 0);
    saved_.fbNotch = save(program_, "FB_Notch", 0);
    program_["CRL"] = 0;
    program_["CRH"] = 0;
}

// Takes the smallest distance from the target over target points 2 to 6, in whole dB and at most
// 37. A smallest distance of 12.7 gives m = 12 and a setting of 5 + 12 - 8 = 9; a distance of 0
// gives -3, held to 0.
void HalcyraAutoFit::fitMatrixGain()
{
    const float *r = evaluate(50);
    const float *sng50 = modeller_.target_.sng50;
    float m = 37.0f;
    for (int k = 2; k <= 6; ++k) {
        const float e = magnitude(r[targetPoint[k]] - (sng50[k] + 50.0f));
        if (e < m)
            m = std::trunc(e);
    }
    const int32_t gain
        = static_cast<int32_t>(static_cast<float>(program_["matrix_gain"]) + m - 8.0f);
    program_["matrix_gain"] = std::clamp<int32_t>(gain, 0, matrixGainMaximum);
}

void HalcyraAutoFit::fitBandGains()
{
    // Bands 2 to 12; band 8 is searched over fifteen candidates, the others over
    // sixteen. Band 1 follows band 2.
    for (int band = 2; band <= HalcyraModeller::bandCount; ++band) {
        searchBand(band, band == 8 ? 15 : 16);
        if (band == 2)
            program_[beqName(1)] = std::clamp<int32_t>(program_[beqName(2)] - 1, 0, beqMaximum);
    }
}

// The dB by which the response exceeds the target at the band's grid points. Where no target point
// falls, the target is interpolated: with s[8] = 20 and s[9] = 28, band 9 compares point 54 with
// 22 + 50 = 72 and averages that excess with the one at point 52.
float HalcyraAutoFit::bandExcess(int band, const float *r) const
{
    const float *s = modeller_.target_.sng50;
    switch (band) {
    case 2:
        return r[16] - (s[2] + 50.0f);
    case 3:
        return r[28] - (s[4] + 50.0f);
    case 4:
        return r[35] - (s[5] + 50.0f);
    case 5:
        return r[40] - (s[6] + 50.0f);
    case 6:
        return r[44] - ((s[7] + s[6]) * 0.5f + 50.0f);
    case 7:
        return r[47] - (s[7] + 50.0f);
    case 8:
        return r[50] - ((s[8] + s[7]) * 0.5f + 50.0f);
    case 9:
        return ((r[54] - ((s[9] - s[8]) * 0.25f + s[8] + 50.0f)) + (r[52] - (s[8] + 50.0f))) * 0.5f;
    case 10:
        return r[55] - ((s[9] - s[8]) * 0.5f + s[8] + 50.0f);
    case 11:
        return r[60] - (s[9] + 50.0f);
    default:
        return r[63] - (s[10] + 50.0f);
    }
}

// Evaluates once, with the band still at its maximum, and compares the candidates by arithmetic.
// An excess of 7 dB ties j = 3 with j = 4 and gives 15 - 3 = 12; a negative excess keeps 15, as
// does one that is NaN or 100 dB or more from every candidate.
void HalcyraAutoFit::searchBand(int band, int candidates)
{
    const float excess = bandExcess(band, evaluate(50));
    int32_t &gain = program_[beqName(band)];
    // Candidate j takes 2j dB off the band's maximum; the first of equal
    // candidates wins.
    float best = 100.0f;
    for (int j = 0; j < candidates; ++j) {
        const float e = magnitude(static_cast<float>(2 * j) - excess);
        if (e < best) {
            best = e;
            gain = beqMaximum - j;
        }
    }
    gain = std::clamp<int32_t>(gain, 0, beqMaximum);
}

void HalcyraAutoFit::searchSetting(const char *name, int16_t inputLevel, ErrorFunction error)
{
    // The setting as it stands is the first best; a later one replaces it only
    // with a smaller error.
    int32_t &setting = program_[name];
    int32_t best = setting;
    float least = (this->*error)(evaluate(inputLevel));
    // Each candidate goes into the live program so that the evaluation sees it. A NaN starting
    // error never compares greater, so the starting setting then stays.
    for (int c = 1; c <= settingCount; ++c) {
        setting = c;
        const float e = (this->*error)(evaluate(inputLevel));
        if (least > e) {
            least = e;
            best = c;
        }
    }
    // The loop leaves the last candidate in the map, so the best one has to be written back.
    setting = std::clamp<int32_t>(best, 0, settingCount);
}

float HalcyraAutoFit::lowCutError(const float *r) const
{
    const float *s = modeller_.target_.sng50;
    return square(r[16] - (s[2] + 50.0f)) + square(r[28] - (s[4] + 50.0f))
        + square(r[40] - (s[6] + 50.0f));
}

float HalcyraAutoFit::highCutError(const float *r) const
{
    const float *s = modeller_.target_.sng50;
    return square(r[47] - (s[7] + 50.0f)) + square(r[40] - (s[6] + 50.0f))
        + square(r[52] - (s[8] + 50.0f)) + square(r[59] - (s[9] + 50.0f));
}

float HalcyraAutoFit::lowRatioError(const float *r) const
{
    const float *s = modeller_.target_.sng80;
    return square(r[16] - (s[2] + 80.0f)) + square(r[28] - (s[4] + 80.0f))
        + square(r[35] - (s[5] + 80.0f));
}

float HalcyraAutoFit::highRatioError(const float *r) const
{
    const float *s = modeller_.target_.sng80;
    return square(r[47] - (s[7] + 80.0f)) + square(r[40] - (s[6] + 80.0f))
        + square(r[52] - (s[8] + 80.0f));
}

// Averages three points at input level 90, with MPO_level still 0 from the starting point. A mean
// 10 dB above the target MPO gives 10 / 4 + 1 = 3; a mean 20 dB below gives -4, held to 0.
void HalcyraAutoFit::fitOutputLimit()
{
    const float *r = evaluate(90);
    // An output beyond the 16-bit range (extreme receiver data) saturates, so
    // that it asks for the most limiting setting rather than wrapping round.
    const int16_t mean = fitnumbers::truncToInt16((r[36] + r[28] + r[44]) / 3.0f);
    const int32_t level = (mean - modeller_.target_.MPO) / 4 + 1;
    program_["MPO_level"] = std::clamp<int32_t>(level, 0, mpoLevelMaximum);
}

// VC_pos goes to 0 rather than to an earlier value, and FB_Notch, held at 0 during the fit,
// returns to the program's own setting.
void HalcyraAutoFit::restore()
{
    config_["VC_MAP"] = saved_.vcMap;
    config_["VC_pos"] = 0;
    config_["HC_MAP"] = saved_.hcMap;
    config_["LC_MAP"] = saved_.lcMap;
    config_["MPO_MAP"] = saved_.mpoMap;
    config_["TK_MAP"] = saved_.tkMap;
    config_["FBN_MAP"] = saved_.fbnMap;
    program_["FB_Notch"] = saved_.fbNotch;
}
