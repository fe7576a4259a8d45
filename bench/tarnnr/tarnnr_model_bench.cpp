/*
 * Times the response calculation and the automatic fit of the tarnnr model beside the same
 * response arithmetic written out flat. The model side works on the shared tarnnr::state(), which
 * prepare() sets up before getFrArray or autoFit runs; bareResponse takes only a level and keeps
 * nothing between calls. The response pair runs at level 60, and a fit is set beside 41 bare
 * responses.
 */
#include <benchmark/benchmark.h>

#include "drivers/common/responsetables.h"
#include "drivers/tarnnr/tarnnrdefaults.h"
#include "drivers/tarnnr/tarnnrmodel.h"
#include "drivers/tarnnr/tarnnrstate.h"

#include <cmath>

namespace
{

// The factory program of the left ear, with default responses.
void prepare()
{
    tarnnr::state().currentChannel = 0;
    tarnnr::state().currentEar().activeProgram = 0;
    tarnnr::initDefaults();
}

TarnNR_Target target()
{
    TarnNR_Target t {};
    // The 80 target lies 8 below the 50 target at every point: 20 and 12 at the first, 30 and 22
    // at the last.
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.MPO = 110;
    t.ResGain = 8;
    return t;
}

// The same arithmetic for the factory program with every setting already
// resolved: no images, no tables looked up, no ear, no copy out.
void bareResponse(int16_t level, float *out)
{
    using namespace drivercommon;
    const float preamp = static_cast<float>(std::pow(10.0, 21.0 / 20.0));
    // The corner is 400 pi rad/s, or 200 Hz, where the high-pass below lets through 1/sqrt(2) of
    // the input.
    const float corner4 = std::pow(400.0f * 3.14159f, 4.0f);
    const float ratio = static_cast<float>(std::pow(2.0, 1.0 / 12.0));
    float drive[65];
    float sums[4] = { 0, 0, 0, 0 };
    // Twelve points per octave: the 65th lies at 198.425 * 2^(64/12), about 8000 Hz.
    float f = 198.425f;
    for (int i = 0; i < 65; ++i) {
        const float omega = 3.14159f * 2.0f * f;
        const float input = std::pow(10.0f, (defaultMicResponse[i] - 74.0f + level) / 20.0f)
            * 1000000.0f * preamp;
        drive[i] = input * std::pow(omega, 2.0f) / std::sqrt(std::pow(omega, 4.0f) + corner4);
        for (int c = 0; c < 4; ++c)
            sums[c] += drive[i]
                * (i >= channelStart[c] && i < channelStart[c + 1] ? 1.0f : foreignChannelWeight);
        f *= ratio;
    }
    // At a ratio of 1 the factor 1 - 1/cr is zero, so the channel level l changes no gain: band 0
    // stays at -18 dB, the others at -6.
    const float cr = 1.0f;
    float bands[12];
    for (int k = 0; k < 12; ++k) {
        const int c = k < 2 ? 0 : k < 4 ? 1 : k < 8 ? 2 : 3;
        const float l = 20.0f * std::log10(sums[c] / 17952.0f) - 30.0f;
        bands[k] = (k == 0 ? -18.0f : -6.0f) + (l > 0.0f ? -l * (1.0f - 1.0f / cr) : 0.0f);
    }
    const Skirt *skirts[] = { &skirt1, &skirt2, &skirt3, &skirt4 };
    const float limit = static_cast<float>(std::pow(10.0, -4.0 / 20.0)) * 883883.0f;
    for (int i = 0; i < 65; ++i) {
        float q;
        // Below point 33 the skirts of the first four bands add as amplitudes, not as decibels:
        // two at -6 dB make about 0 dB. From 33 on a point takes one band's gain, so point 40
        // reads bands[4].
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
        float a = std::pow(10.0f, (-15.0f + 58.0f + q) / 20.0f) * drive[i];
        if (limit < a)
            a = limit;
        out[i] = 20.0f * static_cast<float>(std::log10(static_cast<double>(a / 32000.0f)))
            + defaultRecResponse[i] + 10.0f - 21.0f;
    }
    // Smoothed in place, so out[i - 1] is already smoothed and out[i + 1] is not. The weights add
    // up to 3, which keeps a flat curve flat; both end points stay as they are.
    for (int i = 1; i < 64; ++i)
        out[i] = (1.0561f * out[i - 1] + out[i] + 0.9439f * out[i + 1]) / 3.0f;
}

void BM_TarnnrResponse(benchmark::State &state)
{
    prepare();
    TarnNR_Response r;
    for (auto _ : state) {
        tarnnr::getFrArray(60, &r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TarnnrResponse);

void BM_BareResponse(benchmark::State &state)
{
    float out[65];
    for (auto _ : state) {
        bareResponse(60, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareResponse);

void BM_TarnnrAutoFit(benchmark::State &state)
{
    const TarnNR_Target t = target();
    for (auto _ : state) {
        // Each fit starts from the defaults again, with the reset kept out of the measured time.
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        benchmark::DoNotOptimize(tarnnr::autoFit(&t));
    }
}
BENCHMARK(BM_TarnnrAutoFit);

// A fit's worth of bare responses: one at 90, 26 at 50 and 14 at 80 dB SPL.
void BM_BareAutoFitRuns(benchmark::State &state)
{
    float out[65];
    for (auto _ : state) {
        bareResponse(90, out);
        for (int n = 0; n < 26; ++n)
            bareResponse(50, out);
        for (int n = 0; n < 14; ++n)
            bareResponse(80, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareAutoFitRuns);

} // namespace
