/*
 * Fits program 0 of the current ear to its target by changing the ear's own parameters and judging
 * them with the response model. The volume comes first, then the equaliser bands, filters, gain
 * ceiling, compression ratios and output limit. The model reads the live ear, so later steps build
 * on the results of earlier ones and a new order would change the fit. The volume control settings
 * are replaced for the run and put back at the end.
 */
#include "drivers/halcyra450/halcyra450fit.h"

#include <algorithm>
#include <cmath>

#include "chipcore/fitnumbers.h"
#include "drivers/common/reserveposition.h"
#include "drivers/halcyra450/halcyra450model.h"
#include "drivers/halcyra450/halcyra450ranges.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace halcyra450
{

namespace
{

using P = Halcyra450_Params;

// The response point of each target band.
constexpr int bandPoint[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };
constexpr int maxBand = 15;
constexpr int maxMatrixGain = 47;
constexpr int maxFilterStep = 6;
constexpr int maxMpoLevel = 6;
// Equaliser candidates cut 0, 2, ..., 30 dB.
constexpr int lastCut = 15;

struct Pair {
    int point;
    int band;
};

// Only the first count pairs are real; CA_ratio has one, and its zero-filled second pair must stay
// out of the cost.
struct RatioFit {
    ParamField field;
    Pair pairs[2];
    int count;
};

constexpr RatioFit ratioFits[] = {
    { &P::CA_ratio, { { 16, 2 } }, 1 },
    { &P::CB_ratio, { { 28, 4 }, { 35, 5 } }, 2 },
    { &P::CC_ratio, { { 40, 6 }, { 47, 7 } }, 2 },
    { &P::CD_ratio, { { 52, 8 }, { 59, 9 } }, 2 },
};
constexpr Pair lowCutPairs[] = { { 16, 2 }, { 28, 4 }, { 40, 6 } };
constexpr Pair highCutPairs[] = { { 40, 6 }, { 47, 7 }, { 52, 8 }, { 59, 9 } };

int16_t clampStep(int value, int max)
{
    return static_cast<int16_t>(std::clamp(value, 0, max));
}

class Fit
{
public:
    explicit Fit(EarState &ear)
        : ear_(ear)
        , p_(ear.params)
        , t_(ear.target)
    {
    }

    void run()
    {
        // The model reads the active program while the fit writes element 0 of each field, so the
        // two must be the same.
        ear_.activeProgram = 0;
        const Halcyra450_Config &c = ear_.config;
        const int16_t vcMap = c.VC_MAP;
        const int16_t vcPos = c.VC_Pos;
        reserveVolume();
        preset();
        fitVolume();
        fitBands();
        if (c.LC_MAP == 0)
            fitFilter(p_.Low_Cut, 1, lowCutPairs, 3);
        if (c.HC_MAP == 0)
            fitFilter(p_.High_Cut, 0, highCutPairs, 4);
        applyCeiling();
        for (const RatioFit &r : ratioFits)
            fitRatio(r);
        if (c.MPO_MAP == 0)
            fitOutputLimit();
        ear_.config.VC_MAP = vcMap;
        ear_.config.VC_Pos = vcPos;
    }

private:
    const drivercommon::FrResponse &model(int16_t level) { return responseModel(level); }

    void reserveVolume()
    {
        Halcyra450_Config &c = ear_.config;
        // VC_MAP is read here before the next line forces it to 1; a map of 0 gives position 0.
        c.VC_Pos = c.VC_MAP != 0 ? reservePosition(c.VC_Range, t_.ResGain) : 0;
        c.VC_MAP = 1;
    }

    void preset()
    {
        const Halcyra450_Config &c = ear_.config;
        // A filter whose map is not 0 is never searched, so the 2 set here is its final step.
        p_.Low_Cut[0] = c.LC_MAP != 0 ? 2 : 1;
        p_.High_Cut[0] = c.HC_MAP != 0 ? 2 : 0;
        p_.MPO_level[0] = 0;
        for (int k = 0; k < 12; ++k)
            band(k) = maxBand;
        p_.matrix_gain[0] = 5;
        p_.threshold[0] = c.TK_MAP != 0 ? 3 : 1;
        for (const RatioFit &r : ratioFits)
            (p_.*r.field)[0] = 0;
    }

    // Entries 11 to 22 of paramFields are BEQ1_gain to BEQ12_gain, so that table's order must
    // hold.
    int16_t &band(int k) { return (p_.*paramFields[11 + k])[0]; }

    void fitVolume()
    {
        const drivercommon::FrResponse &o = model(50);
        float b = 37.0f;
        for (int k = 2; k <= 6; ++k) {
            const float d = std::fabs(o[bandPoint[k]] - (t_.sng50[k] + 50));
            if (d < b)
                b = std::trunc(d);
        }
        // With a gain of 5 and a smallest gap of 20.6 dB, b is 20 and the new gain is 5 + 20 - 8 =
        // 17; a gap of 0 gives -3, which is held at 0.
        const int g = fitnumbers::truncToInt32(p_.matrix_gain[0] + b - 8.0);
        p_.matrix_gain[0] = clampStep(g, maxMatrixGain);
    }

    void searchBand(int k, float error, int last) { band(k) = equaliserStep(error, last, band(k)); }

    // A response of 78 dB against a target gain of 20 gives an error of 8, which equaliserStep
    // turns into a cut of 8 dB, step 11.
    float bandError(int point, float gain) { return model(50)[point] - (gain + 50); }

    void fitBands()
    {
        const float *s = t_.sng50;
        searchBand(1, bandError(16, s[2]), lastCut);
        band(0) = clampStep(band(1) - 1, maxBand);
        searchBand(2, bandError(28, s[4]), lastCut);
        searchBand(3, bandError(35, s[5]), lastCut);
        searchBand(4, bandError(40, s[6]), lastCut);
        searchBand(5, bandError(44, (s[6] + s[7]) / 2), lastCut);
        searchBand(6, bandError(47, s[7]), lastCut);
        // Stopping at candidate 14 limits this band to a 28 dB cut, step 1.
        searchBand(7, bandError(50, (s[7] + s[8]) / 2), lastCut - 1);
        const drivercommon::FrResponse &o = model(50);
        const float e1 = o[52] - (s[8] + 50);
        // Point 54 is judged against a target a quarter of the way from band 8 to band 9: gains of
        // 20 and 28 give 22 + 50 = 72 dB.
        const float e2 = o[54] - (s[8] + (s[9] - s[8]) / 4 + 50);
        searchBand(8, (e1 + e2) / 2, lastCut);
        searchBand(9, bandError(55, s[8] + (s[9] - s[8]) / 2), lastCut);
        searchBand(10, bandError(60, s[9]), lastCut);
        searchBand(11, bandError(63, s[10]), lastCut);
    }

    float cost(int16_t level, const float *targets, const Pair *pairs, int count)
    {
        const drivercommon::FrResponse &o = model(level);
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            const double d = o[pairs[i].point] - (targets[pairs[i].band] + level);
            sum += d * d;
        }
        return static_cast<float>(sum);
    }

    // Tries steps 1 to 6 after the start value and keeps the first lowest cost.
    void searchStep(int16_t &step, int16_t start, int16_t level, const float *targets,
        const Pair *pairs, int count)
    {
        // Candidates are written into the live parameter because the model reads them from there.
        step = start;
        float best = cost(level, targets, pairs, count);
        int16_t kept = start;
        for (int16_t v = 1; v <= maxFilterStep; ++v) {
            step = v;
            const float c = cost(level, targets, pairs, count);
            if (c < best) {
                best = c;
                kept = v;
            }
        }
        step = kept;
    }

    void fitFilter(int16_t (&field)[programCount], int16_t start, const Pair *pairs, int count)
    {
        searchStep(field[0], start, 50, t_.sng50, pairs, count);
    }

    void applyCeiling()
    {
        model(50);
        const int ceiling = ear_.gainCeiling[0];
        const int m = p_.matrix_gain[0];
        // A ceiling of 0 always returns here, since fitVolume holds the gain at 0 or more.
        if (m >= ceiling)
            return;
        // A gain of 20 with a ceiling of 27 raises each band by 7 / 2 = 3 steps, at most to 15,
        // and the gain to 27.
        for (int k = 0; k < 12; ++k)
            band(k) = clampStep(band(k) + (ceiling - m) / 2, maxBand);
        p_.matrix_gain[0] = static_cast<int16_t>(ceiling);
    }

    void fitRatio(const RatioFit &r)
    {
        searchStep((p_.*r.field)[0], 0, 80, t_.sng80, r.pairs, r.count);
    }

    void fitOutputLimit()
    {
        const drivercommon::FrResponse &o = model(90);
        const int x = fitnumbers::truncToInt32((o[28] + o[36] + o[44]) / 3.0);
        // A mean of 118 against a target MPO of 110 gives 8 / 4 + 1 = 3; a mean of 105 gives -5 /
        // 4 + 1 = 0, as the division truncates.
        p_.MPO_level[0] = clampStep((x - t_.MPO) / 4 + 1, maxMpoLevel);
    }

    EarState &ear_;
    Halcyra450_Params &p_;
    const Halcyra450_Target &t_;
};

} // namespace

int16_t equaliserStep(float error, int lastCandidate, int16_t current)
{
    const int i = fitnumbers::nearestCut(error, lastCandidate);
    return i >= 0 ? clampStep(maxBand - i, maxBand) : current;
}

int16_t reservePosition(int16_t vcRange, int16_t resGain)
{
    using drivercommon::LowRanges;
    return fitnumbers::truncToInt16(
        drivercommon::reservePosition({ false, 0, vcRange, LowRanges::inSteps }, resGain));
}

void autofitEngine(int16_t)
{
    Fit(state().currentEar()).run();
}

} // namespace halcyra450
