#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "drivers/halcyra/halcyradefaults.h"
#include "drivers/halcyra/halcyramodel.h"
#include "drivers/halcyra/halcyrarecords.h"
#include "drivers/halcyra/halcyrastate.h"

namespace
{

using halcyra::state;
constexpr int pointCount = 65;
// A fit runs the model 41 times: 26 at 50, 14 at 80 and once at 90 dB SPL.
constexpr int fitRuns50 = 26;
constexpr int fitRuns80 = 14;

// The factory program of the left ear, with default responses.
void prepare()
{
    state().currentChannel = 0;
    state().currentEar().activeProgram = 0;
    halcyra::setDefaultImages();
}

Halcyra_Target target()
{
    Halcyra_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.MPO = 110;
    t.ResGain = 8;
    return t;
}

// What a response costs at the least: per point the input level through a
// second-order high-pass, one gain and the limiter in dB, then the smoothing;
// no records, tables, channels or bands.
void bareResponse(int level, std::array<float, pointCount> &out)
{
    const float corner = 2.0f * 100.0f * 3.14159f;
    const float corner4 = corner * corner * corner * corner;
    const float ratio = std::pow(2.0f, 1.0f / 12.0f);
    const float drive = std::pow(10.0f, static_cast<float>(level - 74) / 20.0f) * 1e6f;
    float f = 198.425f;
    for (int i = 0; i < pointCount; ++i) {
        const float w = 2.0f * 3.14159f * f;
        const float w2 = w * w;
        const float v = drive * w2 / std::sqrt(w2 * w2 + corner4);
        const float a = std::min(v * std::pow(10.0f, 2.0f), 883883.0f);
        out[i] = 20.0f * std::log10(a / 32000.0f) + 79.0f;
        f *= ratio;
    }
    for (int i = 1; i < pointCount - 1; ++i)
        out[i] = (1.0561f * out[i - 1] + out[i] + 0.9439f * out[i + 1]) / 3.0f;
}

void BM_HalcyraResponse(benchmark::State &s)
{
    prepare();
    for (auto _ : s) {
        Halcyra_Response r;
        const drivercommon::FrResponse &o = halcyra::responseModel(60);
        std::copy(o.begin(), o.end(), r.element);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_HalcyraResponse);

void BM_BareResponse(benchmark::State &s)
{
    std::array<float, pointCount> out;
    for (auto _ : s) {
        bareResponse(60, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareResponse);

void BM_HalcyraAutoFit(benchmark::State &s)
{
    const Halcyra_Target t = target();
    for (auto _ : s) {
        s.PauseTiming();
        prepare();
        state().currentEar().target = t;
        s.ResumeTiming();
        halcyra::autofitEngine(0);
        benchmark::DoNotOptimize(state().currentEar().params);
    }
}
BENCHMARK(BM_HalcyraAutoFit);

// A fit's worth of bare responses.
void BM_BareAutoFitRuns(benchmark::State &s)
{
    std::array<float, pointCount> out;
    for (auto _ : s) {
        for (int n = 0; n < fitRuns50; ++n)
            bareResponse(50, out);
        for (int n = 0; n < fitRuns80; ++n)
            bareResponse(80, out);
        bareResponse(90, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareAutoFitRuns);

} // namespace
