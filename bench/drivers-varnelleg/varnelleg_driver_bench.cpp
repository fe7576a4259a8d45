#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "drivers/varnelleg/varnellegdefaults.h"
#include "drivers/varnelleg/varnellegfit.h"
#include "drivers/varnelleg/varnellegmodel.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace
{

using varnelleg::state;
constexpr int points = 65;

// The factory program of the left ear, with default responses.
void prepare()
{
    state().currentChannel = 0;
    state().currentEar().activeProgram = 0;
    varnelleg::setDefaultImages();
}

EG_Target target()
{
    EG_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 22.0f + k;
        t.sng80[k] = 34.0f + k;
    }
    t.MPO = 112;
    t.ResGain = 8;
    t.SpeechTK = 55;
    return t;
}

// The arithmetic of one response with every value already known: the drive of
// each point after the low cut, four channel sums, one gain per point, the
// limiter and the smoothing; no records, tables or copy out.
void bareResponse(int16_t level, float *out)
{
    const float wc4 = std::pow(2.0f * 200.0f * 3.14159f, 4.0f);
    const float step = static_cast<float>(std::pow(2.0, 1.0 / 12.0));
    float channel[4] = {};
    float f = 198.425f;
    for (int i = 0; i < points; ++i) {
        const float w = 2.0f * 3.14159f * f;
        const float in = std::pow(10.0f, (level - 74.0f) / 20.0f) * 1e6f;
        out[i] = in * w * w / std::sqrt(std::pow(w, 4.0f) + wc4);
        channel[i * 4 / points] += out[i];
        f *= step;
    }
    float gain[4];
    for (int c = 0; c < 4; ++c)
        gain[c] = -std::max(20.0f * std::log10(channel[c] / 2580.6f) - 25.0f, 0.0f) * 0.5f;
    for (int i = 0; i < points; ++i) {
        const float a
            = std::min(883883.0f, std::pow(10.0f, (43.0f + gain[i * 4 / points]) / 20.0f) * out[i]);
        out[i] = 20.0f * std::log10(a / 32000.0f) - 21.0f;
    }
    for (int i = 1; i < points - 1; ++i)
        out[i] = (1.0561f * out[i - 1] + out[i] + 0.9439f * out[i + 1]) / 3.0f;
}

void BM_VarnellEGResponse(benchmark::State &s)
{
    prepare();
    for (auto _ : s) {
        EG_Response r;
        const drivercommon::FrResponse &o = varnelleg::responseModel(60, 0);
        std::copy(o.begin(), o.end(), r.element);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_VarnellEGResponse);

void BM_BareResponse(benchmark::State &s)
{
    float out[points];
    for (auto _ : s) {
        bareResponse(60, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareResponse);

void BM_VarnellEGAutoFit(benchmark::State &s)
{
    EG_Target t = target();
    varnelleg::prepareTarget(t, 0);
    for (auto _ : s) {
        s.PauseTiming();
        prepare();
        state().currentEar().target = t;
        s.ResumeTiming();
        varnelleg::autofitEngine(1, 0);
        benchmark::DoNotOptimize(state().currentEar().params);
    }
}
BENCHMARK(BM_VarnellEGAutoFit);

// A fit's worth of bare responses: one at 90 and twelve at 50 dB SPL.
void BM_BareAutoFitRuns(benchmark::State &s)
{
    float out[points];
    for (auto _ : s) {
        bareResponse(90, out);
        for (int n = 0; n < 12; ++n)
            bareResponse(50, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareAutoFitRuns);

} // namespace
