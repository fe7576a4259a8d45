#include "drivers/varnelleg/varnellegfit.h"

#include <algorithm>
#include <cmath>

#include "chipcore/fitnumbers.h"
#include "drivers/common/reserveposition.h"
#include "drivers/varnelleg/varnellegmodel.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg
{

namespace
{

// The response point of each target band.
constexpr int bandPoint[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };
constexpr int maxBand = 15;
constexpr int maxMatrixGain = 47;
constexpr int maxStep = 6;
// Equaliser candidates cut 0, 2, ..., 30 dB; BEQ8_gain's stop at 28.
constexpr int lastCut = 15;
// Upper limits of ratio steps 0 to 5; a ratio at or above the last is step 6.
constexpr double ratioLimits[] = { 1.1, 1.26, 1.5, 1.8, 2.2, 3.0 };
constexpr int16_t lowestKnee = 30;
// Targets of 50 dB SPL input; the output of a 50 to 80 dB SPL input rises by 30.
constexpr int16_t softLevel = 50;
constexpr int16_t loudLevel = 90;
constexpr float dynamicRange = 30.0f;

bool kneeFromTarget(int16_t Datversion)
{
    return Datversion == 256 || Datversion == 257;
}

int16_t clampStep(int value, int max)
{
    return static_cast<int16_t>(std::clamp(value, 0, max));
}

class Fit
{
public:
    Fit(EarState &ear, int side)
        : ear_(ear)
        , side_(side)
        , p_(ear.params)
        , t_(ear.target)
    {
    }

    void run(int16_t Datversion, int16_t ManID)
    {
        ear_.activeProgram = 0;
        EG_Config &c = ear_.config;
        const int16_t vcMap = c.VC_MAP;
        const int16_t vcPos = c.VC_pos;
        c.VC_pos = vcMap != 0 ? reservePosition(c, t_.ResGain) : 0;
        c.VC_MAP = 1;
        preset();
        const int16_t peak = outputPeak();
        fitVolume();
        fitRatios();
        for (int16_t &tk : t_.TK)
            tk = std::max(tk, lowestKnee);
        const int16_t knee = kneeFromTarget(Datversion) ? t_.TK[2] : t_.SpeechTK;
        p_.threshold[0] = clampStep((knee - 45) / 5, maxStep);
        fitBands();
        if (kneeFromTarget(Datversion)) {
            correctBands(7, 11, t_.CR[3], t_.TK[3]);
            correctBands(3, 6, t_.CR[2], t_.TK[2]);
        }
        p_.Low_Cut[0] = ManID == 1 ? 2 : 0;
        p_.High_Cut[0] = 0;
        p_.MPO_level[0] = clampStep((peak - t_.MPO) / 4 + 1, maxStep);
        c.VC_MAP = vcMap;
        c.VC_pos = vcPos;
    }

private:
    const drivercommon::FrResponse &model(int16_t level) { return responseModel(level, side_); }

    int16_t &band(int k) { return (p_.*paramFields[firstBandField + k])[0]; }

    void preset()
    {
        p_.Low_Cut[0] = 0;
        p_.High_Cut[0] = 0;
        for (int k = 0; k < 12; ++k)
            band(k) = maxBand;
        p_.matrix_gain[0] = 5;
        p_.threshold[0] = 0;
        p_.CR1[0] = p_.CR2[0] = p_.CR3[0] = p_.CR4[0] = 0;
        p_.MPO_level[0] = 0;
    }

    // The highest output of a loud input over points 16 to 52.
    int16_t outputPeak()
    {
        const drivercommon::FrResponse &o = model(loudLevel);
        int16_t peak = fitnumbers::truncToInt16(o[16]);
        for (int k = 17; k <= 52; ++k) {
            if (o[k] > peak)
                peak = fitnumbers::truncToInt16(o[k]);
        }
        return peak;
    }

    // The volume leaves 4 dB more for a target no higher than 25 dB.
    void fitVolume()
    {
        const drivercommon::FrResponse &o = model(softLevel);
        float b = 37.0f;
        float m = 0.0f;
        for (int k = 3; k <= 8; ++k) {
            const float e = o[bandPoint[k]] - (t_.sng50[k] + softLevel);
            if (e < b)
                b = std::trunc(e);
            if (t_.sng50[k] > m)
                m = std::trunc(t_.sng50[k]);
        }
        const double volume = m > 25.0f ? 5.0f + b : 5.0f + b + 4.0;
        p_.matrix_gain[0] = clampStep(fitnumbers::truncToInt32(volume), maxMatrixGain);
    }

    // The 30 dB input step over the output step between the two targets. The
    // targets are gains, so the output step is taken between output levels (gain
    // plus input), not as the bare gain difference, which would make equal gains an
    // infinite ratio and a compressing target none at all.
    float staticRatio(int k) const
    {
        return dynamicRange / ((t_.sng80[k] + 80) - (t_.sng50[k] + 50));
    }

    void fitRatios()
    {
        if (t_.Use_CR != 0) {
            p_.CR1[0] = crIndex(t_.CR[0]);
            p_.CR2[0] = crIndex(t_.CR[1]);
            p_.CR3[0] = crIndex(t_.CR[2]);
            p_.CR4[0] = crIndex(t_.CR[3]);
            return;
        }
        p_.CR1[0] = crIndex(staticRatio(2));
        p_.CR2[0] = crIndex((staticRatio(4) + staticRatio(5)) / 2.0f);
        p_.CR3[0] = crIndex((staticRatio(6) + staticRatio(7)) / 2.0f);
        p_.CR4[0] = crIndex(staticRatio(8));
    }

    float error(int point, float gain) { return model(softLevel)[point] - (gain + softLevel); }

    void search(int k, float e, int last = lastCut)
    {
        const int i = fitnumbers::nearestCut(e, last);
        if (i >= 0)
            band(k) = clampStep(maxBand - i, maxBand);
    }

    void fitBands()
    {
        const float *s = t_.sng50;
        search(1, error(16, s[2]));
        band(0) = clampStep(band(1) - 1, maxBand);
        search(2, error(28, s[4]));
        search(3, error(35, s[5]));
        search(4, error(40, s[6]));
        search(5, error(44, (s[6] + s[7]) / 2));
        search(6, error(47, s[7]));
        search(7, error(50, (s[7] + s[8]) / 2), lastCut - 1);
        const drivercommon::FrResponse &o = model(softLevel);
        const float e1 = o[52] - (s[8] + softLevel);
        const float e2 = o[54] - (s[8] + (s[9] - s[8]) / 4 + softLevel);
        search(8, (e1 + e2) / 2);
        search(9, error(55, s[8] + (s[9] - s[8]) / 2));
        search(10, error(60, s[9]));
        band(10) = clampStep(std::min<int>(band(10), band(9) - 2), maxBand);
        search(11, error(63, s[10]));
        band(11) = clampStep(std::min<int>(band(11), band(10) - 4), maxBand);
    }

    // Takes back from bands first..last (0-based) the gain the channel's knee
    // above the target's knee would add.
    void correctBands(int first, int last, float ratio, int16_t targetKnee)
    {
        if (ratio == 0.0f)
            return;
        const int knee = p_.threshold[0] * 5 + 45;
        const int c = fitnumbers::truncToInt32(
            (1.0f - 1.0f / ratio) * static_cast<float>(knee - targetKnee) / 4.0);
        // A knee below the target's gives bands back; they stop at the top step,
        // since a band above 15 does not fit its four bits of the image.
        for (int k = first; k <= last; ++k)
            band(k) = clampStep(band(k) - c, maxBand);
    }

    EarState &ear_;
    int side_;
    EG_Params &p_;
    EG_Target &t_;
};

} // namespace

int16_t crIndex(float ratio)
{
    if (std::isnan(ratio))
        return 0;
    int16_t step = 0;
    for (const double limit : ratioLimits) {
        if (ratio >= limit)
            ++step;
    }
    return step;
}

// The digital control takes step sizes 0 to 5 only, the analog one its range
// from the same field.
int16_t reservePosition(const EG_Config &config, int16_t resGain)
{
    const int16_t size = config.VC_Stepsize;
    const bool digital = config.VC_Mode != 0;
    if (digital && (size < 0 || size > 5))
        return 0;
    using drivercommon::LowRanges;
    return static_cast<int16_t>(
        drivercommon::reservePosition({ digital, size + 1, size, LowRanges::inDb }, resGain));
}

void prepareTarget(EG_Target &target, int16_t ManID)
{
    float *s = target.sng50;
    s[9] = s[8] - 2;
    s[10] = s[9] - 4;
    if (ManID != 1)
        return;
    for (int j = 3; j >= 0; --j) {
        if (s[j + 1] < s[j])
            s[j] = s[j + 1];
    }
}

void autofitEngine(int16_t Datversion, int16_t ManID)
{
    LibraryState &s = state();
    Fit(s.currentEar(), s.currentChannel).run(Datversion, ManID);
}

} // namespace varnelleg
