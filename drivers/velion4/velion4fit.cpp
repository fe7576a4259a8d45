/*
 * Fits program 0 of the selected ear by trying settings in the ear's live records, running the
 * response model and comparing its output with the stored targets. The model's result sits in
 * shared state that the error helpers read, so a changed setting needs a new computeFrArray run
 * before an error is taken. Each step builds on the ones before: starting values, MPO level,
 * matrix gain, ratios, band gains, the two cuts and last the gain ceiling. The configuration
 * fields changed for the model are saved first and put back at the end.
 */
#include "drivers/velion4/velion4fit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "drivers/common/reserveposition.h"
#include "drivers/velion4/velion4model.h"
#include "drivers/velion4/velion4state.h"

namespace velion4
{

namespace
{

constexpr int candidateCount = 7;
constexpr float thresholdCandidates[candidateCount] = { 40, 45, 50, 55, 60, 65, 70 };
constexpr float crCandidates[candidateCount] = { 1.0f, 1.14f, 1.33f, 1.6f, 2.0f, 2.65f, 4.0f };
// Used for ratios worked out from the gain targets, while crCandidates serves ratios the target
// supplies. The last two entries differ, so the tables are not interchangeable: 2.3 gives index 5
// here but index 4 there.
constexpr float derivedRatioCandidates[candidateCount]
    = { 1.0f, 1.14f, 1.33f, 1.6f, 2.0f, 2.56f, 4.1f };
// Target element i stands for this grid point.
constexpr int targetPoint[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };
// The index given to a parameter whose trimmer map is set, midway between 0 and 6.
constexpr int16_t mappedStart = 3;
constexpr int16_t maxBandIndex = 15;
constexpr int16_t maxStepIndex = 6;
constexpr int16_t maxMatrixGain = 47;
constexpr int16_t startMatrixGain = 5;
constexpr int16_t fitLevel = 50;
constexpr int16_t mpoLevel = 90;

int16_t clampIndex(int value, int high)
{
    return static_cast<int16_t>(std::min(std::max(value, 0), high));
}

// Truncation toward zero of a value that caller data can make anything; not a
// number counts as 0.
int truncated(float x)
{
    // std::max and std::min would let a NaN through, and converting it to int is undefined.
    if (std::isnan(x))
        return 0;
    return static_cast<int>(std::min(std::max(x, -32768.0f), 32767.0f));
}

const float *fr()
{
    return state().output.element;
}

const Velion4_Target &target()
{
    return state().currentEar().target;
}

// The modelled output at point k less the 50 dB target output value.
float errorAgainst(int k, float gain)
{
    // Positive means the model is above the target: an output of 85 against a gain of 30 gives 85
    // - 80 = 5.
    return fr()[k] - (gain + fitLevel);
}

float e(int k, int i)
{
    return errorAgainst(k, target().sng50[i]);
}

// band counts from 1 to 12. The result points at the band's per-program array, of which the fit
// writes element 0.
int16_t *bandOf(Velion4_Params &p, int band)
{
    int16_t *bands[]
        = { p.BEQ1_gain, p.BEQ2_gain, p.BEQ3_gain, p.BEQ4_gain, p.BEQ5_gain, p.BEQ6_gain,
              p.BEQ7_gain, p.BEQ8_gain, p.BEQ9_gain, p.BEQ10_gain, p.BEQ11_gain, p.BEQ12_gain };
    return bands[band - 1];
}

// ResGain in volume-control positions.
int reservePosition(const Velion4_Config &c, int16_t resGain)
{
    const bool digital = c.VC_Mode == 1 || c.VC_Mode == 2;
    using drivercommon::LowRanges;
    return drivercommon::reservePosition(
        { digital, c.VC_DigitalStepSize + 1, c.VC_AnalogRange, LowRanges::inSteps }, resGain);
}

// The error of each band as the band fit measures it, the band at full gain.
float bandError(int band)
{
    const float *s = target().sng50;
    switch (band) {
    case 2:
        return e(16, 2);
    case 3:
        return e(28, 4);
    case 4:
        return e(35, 5);
    case 5:
        return e(40, 6);
    // Point 44 lies between the grid points of elements 6 and 7, 40 and 47, so the target is their
    // mean. Bands 8 to 10 blend neighbouring targets in the same way.
    case 6:
        return errorAgainst(44, (s[6] + s[7]) / 2);
    case 7:
        return e(47, 7);
    case 8:
        return errorAgainst(50, (s[7] + s[8]) / 2);
    case 9:
        return (e(52, 8) + errorAgainst(54, s[8] + (s[9] - s[8]) / 4)) / 2;
    case 10:
        return errorAgainst(55, s[8] + (s[9] - s[8]) / 2);
    case 11:
        return e(60, 9);
    default:
        return e(63, 10);
    }
}

void fitBandGains()
{
    Velion4_Params &p = state().currentEar().params;
    for (int band = 2; band <= 12; ++band) {
        // Run again for each band, because the gains already chosen for lower bands change the
        // output the next one is measured on.
        computeFrArray(fitLevel);
        const float error = bandError(band);
        // Band 8 stops one candidate short, so its gain does not go below 15 - 14 = 1.
        const int candidates = band == 8 ? maxBandIndex : maxBandIndex + 1;
        float best = 100;
        int chosen = -1;
        for (int i = 0; i < candidates; ++i) {
            const float distance = std::fabs(2.0f * i - error);
            if (distance < best) {
                best = distance;
                chosen = i;
            }
        }
        // Each index step counts as 2 dB. An error of 7.5 is nearest to 2 * 4, so the gain becomes
        // 15 - 4 = 11; a negative error picks 0 and keeps 15. A NaN error, or one 100 or more away
        // from every candidate, leaves the band as it was.
        if (chosen >= 0)
            bandOf(p, band)[0] = clampIndex(maxBandIndex - chosen, maxBandIndex);
        if (band == 2)
            p.BEQ1_gain[0] = clampIndex(p.BEQ2_gain[0] - 1, maxBandIndex);
    }
}

void fitCompressionRatios()
{
    static const int pairs[4][2] = { { 1, 2 }, { 4, 5 }, { 6, 7 }, { 8, 9 } };
    Velion4_Params &p = state().currentEar().params;
    int16_t *ratios[] = { p.C1_ratio, p.C2_ratio, p.C3_ratio, p.C4_ratio };
    const Velion4_Target &t = target();
    for (int ch = 0; ch < 4; ++ch) {
        const int a = pairs[ch][0];
        const int b = pairs[ch][1];
        const float step
            = ((t.sng80[a] + t.sng80[b]) / 2 + 80) - ((t.sng50[a] + t.sng50[b]) / 2 + 50);
        // step is the rise in target output for a 30 dB rise in input, so 30 / step is the ratio.
        // Mean gains of 21 at 50 dB and 11 at 80 dB give 91 - 71 = 20, a ratio of 1.5 and index 3.
        ratios[ch][0] = nearestIndex(derivedRatioCandidates, 30 / step);
    }
}

// Leaves the cut at the first candidate with the lowest score.
template <typename Score> void searchCut(int16_t &cut, Score score)
{
    // The value the cut comes in with is scored first, so 0 is tried only when the cut starts
    // there. cut refers to the live parameter the model reads. Ties keep the earlier choice, and
    // the output left behind belongs to the last candidate, not to the best.
    computeFrArray(fitLevel);
    int16_t best = cut;
    float bestScore = score();
    for (int16_t candidate = 1; candidate <= maxStepIndex; ++candidate) {
        cut = candidate;
        computeFrArray(fitLevel);
        const float s = score();
        if (s < bestScore) {
            bestScore = s;
            best = candidate;
        }
    }
    cut = best;
}

float square(float x)
{
    return x * x;
}

int16_t fitMpoLevel(const Velion4_Target &t, int16_t mapMpo)
{
    if (mapMpo != 0)
        return mappedStart;
    computeFrArray(mpoLevel);
    const int m = truncated((fr()[28] + fr()[36] + fr()[44]) / 3);
    // A modelled mean of 110 against a target of 102 gives 8 / 4 + 1 = 3.
    return clampIndex((m - t.MPO) / 4 + 1, maxStepIndex);
}

int16_t fitMatrixGain(const Velion4_Target &t)
{
    computeFrArray(fitLevel);
    // The start of 37 caps the result at 5 + 37 = 42. A smallest error of 12.7 gives d = 12, and
    // so a gain of 17 when some target gain exceeds 25, or 13 otherwise.
    float smallest = 37;
    for (int i = 2; i <= 8; ++i)
        smallest = std::min(smallest, std::fabs(e(targetPoint[i], i)));
    const int d = truncated(smallest);
    int largest = 0;
    for (int i = 1; i <= 8; ++i)
        largest = std::max(largest, truncated(t.sng50[i]));
    return clampIndex(largest > 25 ? startMatrixGain + d : startMatrixGain + d - 4, maxMatrixGain);
}

void applyCeiling(EarState &ear)
{
    Velion4_Params &p = ear.params;
    if (p.matrix_gain[0] >= ear.gainCeiling)
        return;
    // Despite its name, gainCeiling is a level the matrix gain is lifted to. From 13 to 20 the
    // raise is 7 / 2 = 3: a band at 9 goes to 12, and one at 14 stops at 15.
    const int raise = (ear.gainCeiling - p.matrix_gain[0]) / 2;
    for (int band = 1; band <= 12; ++band)
        bandOf(p, band)[0] = clampIndex(bandOf(p, band)[0] + raise, maxBandIndex);
    p.matrix_gain[0] = ear.gainCeiling;
}

void setStartingPoint(EarState &ear)
{
    Velion4_Config &c = ear.config;
    Velion4_Params &p = ear.params;
    c.MAP_HC = c.MAP_LC = c.MAP_MPO = c.MAP_TK = 0;
    c.VC_Pos = 0;
    p.MPO_level[0] = p.Low_Cut[0] = p.High_Cut[0] = 0;
    for (int band = 1; band <= 12; ++band)
        bandOf(p, band)[0] = maxBandIndex;
    p.C1_ratio[0] = p.C2_ratio[0] = p.C3_ratio[0] = p.C4_ratio[0] = 0;
    p.matrix_gain[0] = startMatrixGain;
}

} // namespace

int16_t nearestIndex(const float *candidates, float x)
{
    int i = 0;
    while (i < candidateCount && candidates[i] < x)
        ++i;
    // Values above the last candidate take the last index. Otherwise i is the first candidate not
    // below x: for 52 among the thresholds that is 55, but 50 is nearer, so the index is 2. A NaN
    // gives 0.
    if (i == candidateCount)
        return candidateCount - 1;
    if (i > 0 && x - candidates[i - 1] < candidates[i] - x)
        return static_cast<int16_t>(i - 1);
    return static_cast<int16_t>(i);
}

void fitProgramZero()
{
    EarState &ear = state().currentEar();
    Velion4_Config &c = ear.config;
    Velion4_Params &p = ear.params;
    const Velion4_Target &t = target();
    ear.activeProgram = 0;
    const Velion4_Config kept = c;
    c.VC_Enable = 1;
    const int reserve = reservePosition(c, t.ResGain);
    setStartingPoint(ear);

    // Runs while VC_Pos is still 0. The result waits in mpo until the end, so the later model runs
    // see MPO_level 0.
    const int16_t mpo = fitMpoLevel(t, kept.MAP_MPO);
    c.VC_Pos = static_cast<int16_t>(kept.VC_Enable != 0 ? reserve : 0);
    // The map tests read kept, because setStartingPoint has cleared the maps in the live
    // configuration.
    p.Low_Cut[0] = kept.MAP_LC != 0 ? mappedStart : t.isNL2 != 0 ? 1 : 0;
    p.High_Cut[0] = kept.MAP_HC != 0 ? mappedStart : 0;
    p.threshold[0] = kept.MAP_TK != 0 ? mappedStart : nearestIndex(thresholdCandidates, t.TK);
    p.matrix_gain[0] = fitMatrixGain(t);
    if (t.useCR != 0) {
        int16_t *ratios[] = { p.C1_ratio, p.C2_ratio, p.C3_ratio, p.C4_ratio };
        for (int ch = 0; ch < 4; ++ch)
            ratios[ch][0] = nearestIndex(crCandidates, t.CR[ch]);
    } else {
        fitCompressionRatios();
    }
    fitBandGains();
    searchCut(p.Low_Cut[0], [] { return square(e(16, 2)) + square(e(28, 4)) + square(e(40, 6)); });
    searchCut(p.High_Cut[0],
        [] { return square(e(40, 6)) + square(e(47, 7)) + square(e(52, 8)) + square(e(59, 9)); });
    // Comes after the searches because it moves the band and matrix gains they were measured with.
    applyCeiling(ear);

    p.MPO_level[0] = mpo;
    c.VC_Enable = kept.VC_Enable;
    c.VC_Pos = kept.VC_Pos;
    c.MAP_HC = kept.MAP_HC;
    c.MAP_LC = kept.MAP_LC;
    c.MAP_MPO = kept.MAP_MPO;
    c.MAP_TK = kept.MAP_TK;
}

} // namespace velion4
