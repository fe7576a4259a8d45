/*
 * Times the response model and the automatic fit, each beside the plain arithmetic of
 * bareResponse. The model works on state shared by the whole process, so prepare has to set the
 * ear, program and default images before a response or fit is asked for. The bare runs need no
 * such set-up and take their level as an argument.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "drivers/common/responsetables.h"
#include "drivers/halcyra450/halcyra450defaults.h"
#include "drivers/halcyra450/halcyra450fit.h"
#include "drivers/halcyra450/halcyra450model.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace
{

using halcyra450::state;

// The factory program of the left ear, with default responses.
void prepare()
{
    state().currentChannel = 0;
    state().currentEar().activeProgram = 0;
    halcyra450::setDefaultImages();
}

Halcyra450_Target target()
{
    Halcyra450_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 22.0f + k;
        t.sng80[k] = 14.0f + k;
    }
    t.MPO = 112;
    t.ResGain = 8;
    return t;
}

// The factory program's response with every step already turned into its value
// (21 dB preamplifier, 200 Hz low cut, linear channels, equaliser at -6 dB and
// band 1 at -18 dB, matrix -15 dB, limiter 4 dB down): only the arithmetic,
// no records, tables, ear or copy out.
void bareResponse(int16_t level, float *out)
{
    using namespace drivercommon;
    const float gain = static_cast<float>(std::pow(10.0, 21.0 / 20.0));
    // The low cut's corner as angular frequency to the fourth power, worked out once. In the loop
    // w * w / sqrt(w^4 + wc4) gives a second-order slope, down 3 dB at 200 Hz.
    const float wc4 = std::pow(2.0f * 200.0f * 3.14159f, 4.0f);
    // A twelfth of an octave per point: twelve steps double 198.425 Hz to 396.85 Hz.
    const float step = static_cast<float>(std::pow(2.0, 1.0 / 12.0));
    float v[frPointCount];
    float channel[channelCount] = {};
    float f = 198.425f;
    for (int i = 0; i < frPointCount; ++i) {
        const float w = 2.0f * 3.14159f * f;
        // At level 74 the microphone's response stands as it is; at 60 it drops by 14 dB. The
        // factor 1e6 brings v into the unit of the 17952, 883883 and 32000 below.
        const float in
            = std::pow(10.0f, (defaultMicResponse[i] - 74.0f + level) / 20.0f) * 1e6f * gain;
        v[i] = in * w * w / std::sqrt(std::pow(w, 4.0f) + wc4);
        // Each point counts in full in its own channel and by foreignChannelWeight in the others,
        // summed as amplitudes.
        for (int c = 0; c < channelCount; ++c) {
            const bool own = i >= channelStart[c] && i < channelStart[c + 1];
            channel[c] += v[i] * (own ? 1.0f : foreignChannelWeight);
        }
        f *= step;
    }
    // With a ratio of 1 the factor 1 - 1 / ratio is 0, so l changes nothing and the bands stay at
    // -18 and -6 dB. At 2, an l of 10 would take off 5 dB.
    const float ratio = 1.0f;
    float band[bandCount];
    for (int k = 0; k < bandCount; ++k) {
        const float l = 20.0f
                * std::log10(channel[k < 2   ? 0
                                     : k < 4 ? 1
                                     : k < 8 ? 2
                                             : 3]
                    / 17952.0f)
            - 30.0f;
        band[k] = (k == 0 ? -18.0f : -6.0f) - std::max(l, 0.0f) * (1.0f - 1.0f / ratio);
    }
    const Skirt *skirts[] = { &skirt1, &skirt2, &skirt3, &skirt4 };
    // One band for each point from 33 on. The 32 entries reach point 64, so a longer response
    // would need a longer table.
    constexpr int highBand[] = { 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8,
        8, 9, 9, 9, 10, 10, 10, 11, 11, 11 };
    const float limit = static_cast<float>(std::pow(10.0, -0.2)) * 883883.0f;
    for (int i = 0; i < frPointCount; ++i) {
        // For points below 33 the index is held at 0 and the value replaced by the sum of the
        // skirts.
        float q = band[highBand[std::max(i - 33, 0)]];
        if (i < 33) {
            float sum = 0.0f;
            // Overlapping bands add as amplitudes, not in dB: two at -6 dB give about 0 dB. At
            // least one skirt must cover each point, as a sum of 0 would give minus infinity.
            for (int b = 0; b < 4; ++b) {
                const Skirt *s = skirts[b];
                if (i >= s->first && i < s->first + s->count)
                    sum += std::pow(10.0f, (band[b] + s->values[i - s->first]) / 20.0f);
            }
            q = 20.0f * std::log10(sum);
        }
        // The limit caps the amplitude before it turns into dB. With q at -6 the gain is 37 dB,
        // about 70.8 times, so a v above some 7,900 meets the limit of about 557,700.
        const float a = std::min(limit, std::pow(10.0f, (43.0f + q) / 20.0f) * v[i]);
        out[i] = 20.0f * static_cast<float>(std::log10(static_cast<double>(a / 32000.0f)))
            + defaultRecResponse[i] - 11.0f;
    }
    // Smooths in place: the left neighbour is already smoothed, the right one not yet. The weights
    // add up to 3, so a flat response stays flat; both end points are kept.
    for (int i = 1; i < frPointCount - 1; ++i)
        out[i] = (1.0561f * out[i - 1] + out[i] + 0.9439f * out[i + 1]) / 3.0f;
}

void BM_Halcyra450Response(benchmark::State &s)
{
    prepare();
    for (auto _ : s) {
        Halcyra450_Response r;
        // The model hands back a reference, so the copy into r is timed too.
        const drivercommon::FrResponse &o = halcyra450::responseModel(60);
        std::copy(o.begin(), o.end(), r.element);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Halcyra450Response);

void BM_BareResponse(benchmark::State &s)
{
    float out[drivercommon::frPointCount];
    for (auto _ : s) {
        bareResponse(60, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareResponse);

void BM_Halcyra450AutoFit(benchmark::State &s)
{
    const Halcyra450_Target t = target();
    for (auto _ : s) {
        s.PauseTiming();
        // The fit changes the shared params, so defaults and target are set again before each
        // pass, off the clock.
        prepare();
        state().currentEar().target = t;
        s.ResumeTiming();
        halcyra450::autofitEngine(0);
        benchmark::DoNotOptimize(state().currentEar().params);
    }
}
BENCHMARK(BM_Halcyra450AutoFit);

// A fit's worth of bare responses: 27 at 50, 28 at 80 and one at 90 dB SPL.
void BM_BareAutoFitRuns(benchmark::State &s)
{
    float out[drivercommon::frPointCount];
    for (auto _ : s) {
        for (int n = 0; n < 27; ++n)
            bareResponse(50, out);
        for (int n = 0; n < 28; ++n)
            bareResponse(80, out);
        bareResponse(90, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareAutoFitRuns);

} // namespace
