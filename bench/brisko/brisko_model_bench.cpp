/*
 * Times the Brisko response model and its automatic fit, each beside a bare version of the
 * arithmetic. The driver works on a shared state, which prepare() sets back to the defaults before
 * use, while bareResponse keeps everything in local arrays and constants. The distance between the
 * two timings is what the driver spends on anything beyond the arithmetic. A change to the model's
 * formulas has to be followed in bareResponse, or the comparison loses its meaning.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "drivers/brisko/briskodefaults.h"
#include "drivers/brisko/briskofit.h"
#include "drivers/brisko/briskomodel.h"
#include "drivers/brisko/briskostate.h"
#include "drivers/common/responsetables.h"

namespace
{

// The factory program of the left ear, with default responses.
brisko::EarState &prepare()
{
    // The channel is chosen before currentEar() is asked for the ear.
    brisko::state().currentChannel = 0;
    brisko::setDefaultImages();
    brisko::EarState &ear = brisko::state().currentEar();
    ear.activeProgram = 0;
    return ear;
}

Brisko_Target target()
{
    // The braces zero whatever is not set below. The values for 50 run from 20 to 30 and those for
    // 80 from 12 to 22, so they differ by 8 at each k.
    Brisko_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.MPO = 110;
    t.ResGain = 8;
    return t;
}

// The same arithmetic for the factory program with every setting already
// resolved: no records, no tables looked up, no ear, no copy out.
void bareResponse(int16_t level, float *out)
{
    using namespace drivercommon;
    // 21 dB as an amplitude factor, about 11.2; the same 21 is taken off again at the end. At
    // level 60 each drive value is 10^(-67/20) * 1000000 * 11.2, about 5012.
    const float preamp = static_cast<float>(std::pow(10.0, 21.0 / 20.0));
    float drive[65];
    for (int i = 0; i < 65; ++i)
        drive[i] = static_cast<float>(std::pow(10.0, (-53.0f - 74.0f + level) / 20.0)) * 1000000.0f
            * preamp;
    float sums[4] = { 0, 0, 0, 0 };
    // Every point adds to all four sums, in full within the channel's own range and by
    // foreignChannelWeight outside it.
    for (int i = 0; i < 65; ++i) {
        for (int c = 0; c < 4; ++c)
            sums[c] += drive[i]
                * (i >= channelStart[c] && i < channelStart[c + 1] ? 1.0f : foreignChannelWeight);
    }
    // The channel levels are found, but with ratios of 1 they reduce nothing.
    float bands[12];
    // Bands 0-1, 2-3, 4-7 and 8-11 belong to channels 0 to 3.
    for (int k = 0; k < 12; ++k) {
        const int c = k < 2 ? 0 : k < 4 ? 1 : k < 8 ? 2 : 3;
        const float above
            = static_cast<float>(20.0 * std::log10(sums[c] / 13.0f / 504.7517f)) + 32.0f - 70.0f;
        // The factor 0 keeps the level in the calculation without effect: band 0 stays at -28 and
        // the others at -16.
        bands[k] = (k == 0 ? -28.0f : -16.0f) + 0.0f * std::max(above, 0.0f);
    }
    const Skirt *skirts[] = { &skirt1, &skirt2, &skirt3, &skirt4 };
    const float limit = 1767766.0f;
    // Below point 33 the skirts of the first four bands overlap and are added as amplitudes, not
    // as decibels: two parts of -16 dB make about -10 dB. From 33 on, each point takes the value
    // of a single band.
    for (int i = 0; i < 65; ++i) {
        float q;
        if (i < 33) {
            float sum = 0.0f;
            for (int b = 0; b < 4; ++b) {
                if (i >= skirts[b]->first && i < skirts[b]->first + skirts[b]->count)
                    sum += std::pow(
                        10.0f, (bands[b] + skirts[b]->values[i - skirts[b]->first]) / 20.0f);
            }
            q = 20.0f * std::log10(sum);
        } else {
            q = bands[i < 38 ? 3
                    : i < 42 ? 4
                    : i < 45 ? 5
                    : i < 48 ? 6
                    : i < 52 ? 7
                    : i < 56 ? 8
                    : i < 59 ? 9
                    : i < 62 ? 10
                             : 11];
        }
        // The limit caps the amplitude before the logarithm. At level 60 and point 40, 5012 is
        // raised by -15 + 58 - 16 = 27 dB to about 112200, well below it, which is 10.9 dB over
        // 32000.
        const float y = std::min(
            limit, drive[i] * static_cast<float>(std::pow(10.0, (-15.0f + 58.0f + q) / 20.0)));
        out[i] = static_cast<float>(20.0 * std::log10(y / 32000.0f)) + defaultRecResponse[i] + 10.0f
            - 21.0f;
    }
    // Smooths in place, so out[i - 1] is already smoothed while out[i + 1] is not, and the
    // direction of the loop matters. The weights add up to 3, which keeps a flat curve flat;
    // points 0 and 64 stay as they are.
    for (int i = 1; i < 64; ++i)
        out[i] = (1.0561f * out[i - 1] + out[i] + 0.9439f * out[i + 1]) / 3.0f;
}

void BM_BriskoResponse(benchmark::State &state)
{
    brisko::EarState &ear = prepare();
    float out[65];
    for (auto _ : state) {
        brisko::responseModel(ear, 60);
        // The copy out of the shared output is timed as part of the response.
        std::copy(brisko::modelOutput().begin(), brisko::modelOutput().end(), out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BriskoResponse);

void BM_BareResponse(benchmark::State &state)
{
    float out[65];
    for (auto _ : state) {
        bareResponse(60, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareResponse);

void BM_BriskoAutoFit(benchmark::State &state)
{
    const Brisko_Target t = target();
    for (auto _ : state) {
        state.PauseTiming();
        // Prepared anew each time, outside the timing, so that no fit starts from the parameters
        // of the one before. The target is set after this.
        brisko::EarState &ear = prepare();
        ear.target = t;
        state.ResumeTiming();
        brisko::autofitEngine(ear);
        benchmark::DoNotOptimize(ear.params);
    }
}
BENCHMARK(BM_BriskoAutoFit);

// A fit's worth of bare responses: two at 50, 64 at 80 and one at 90 dB SPL.
void BM_BareAutoFitRuns(benchmark::State &state)
{
    float out[65];
    for (auto _ : state) {
        for (int n = 0; n < 2; ++n)
            bareResponse(50, out);
        for (int n = 0; n < 64; ++n)
            bareResponse(80, out);
        bareResponse(90, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareAutoFitRuns);

} // namespace
