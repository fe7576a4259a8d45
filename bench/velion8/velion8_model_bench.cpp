/*
 * Times the velion8 response model and its two fits, each beside a baseline that does the same
 * kind of arithmetic on fixed tables. The model and the fits share velion8::state(): prepare()
 * resets it, the benchmark stores a target in the current ear, and the fit leaves its gains in
 * that ear's parameters. The first fit is given target and the second target2, so each benchmark
 * must fill the matching one. The baselines use a Bare object built before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "drivers/velion8/velion8fit.h"
#include "drivers/velion8/velion8fit2.h"
#include "drivers/velion8/velion8model.h"
#include "drivers/velion8/velion8state.h"

namespace
{

// The first fit runs the model once at 90 dB, once for the volume and once per
// band but band 1; the second also searches band 1.
constexpr int responsesPerFit = 13;
constexpr int responsesPerFit2 = 14;

void prepare()
{
    velion8::state().currentChannel = 0;
    velion8::resetDriverState();
    velion8::state().currentEar().activeProgram = 0;
}

// A template because the two target types are separate but share these field names. MPO is left to
// the callers, since it is a single value in one type and an array in the other.
template <typename Target> void fillTargets(Target &t)
{
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.ResGain = 8;
}

// The empty braces zero the fields that are not set here.
Velion8_Target target()
{
    Velion8_Target t {};
    fillTargets(t);
    t.MPO = 110;
    return t;
}

Velion8_Target2 target2()
{
    Velion8_Target2 t {};
    fillTargets(t);
    for (int16_t &mpo : t.MPO)
        mpo = 110;
    t.SpeechTK = -55;
    return t;
}

// The same chain with every setting already resolved: no records, no steps
// turned into values, one weight for every point of every channel and band.
struct Bare {
    std::array<float, 65> mic;
    std::array<float, 65> rec;
    std::array<std::array<float, 65>, 8> channelWeights;
    std::array<std::array<float, 65>, 12> bandWeights;

    // Every table is flat, so the result has the same value at all 65 points, yet the loops still
    // read each weight from memory.
    Bare()
    {
        mic.fill(-53.0f);
        rec.fill(110.0f);
        for (auto &w : channelWeights)
            w.fill(0.125f);
        for (auto &w : bandWeights)
            w.fill(0.0833f);
    }

    void response(int16_t level, float *out) const
    {
        const float preamp = std::pow(10.0f, 21.0f / 20.0f);
        std::array<float, 65> drive;
        std::array<float, 8> sums {};
        for (int j = 0; j < 65; ++j) {
            drive[j] = std::pow(10.0f, (mic[j] - 74.0f + level) / 20.0f) * 1000000.0f * preamp;
            // One pass over the points feeds all eight channels, so the sums are complete before
            // the band gains below need them.
            for (int c = 0; c < 8; ++c)
                sums[c] += drive[j] * channelWeights[c][j] / 8.0f;
        }
        std::array<float, 12> factors;
        for (int k = 0; k < 12; ++k) {
            // Integer division spreads twelve bands over eight channels: bands 0 to 11 read
            // channels 0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7.
            const float excess = 20.0f * std::log10(sums[k * 2 / 3] / 504.75174f) + 40.0f - 50.0f;
            // Above the threshold the gain falls half a dB per dB. At level 65 the excess is about
            // 15.1, so the gain is about -11.5 dB; at or below the threshold it stays at -4.
            const float gain = -4.0f + (excess > 0 ? -excess * 0.5f : 0.0f);
            factors[k] = std::pow(10.0f, gain / 20.0f);
        }
        const float limit = 883883.0f;
        for (int j = 0; j < 65; ++j) {
            float z = 0.0f;
            for (int k = 0; k < 12; ++k)
                z += factors[k] * drive[j] * bandWeights[k][j];
            // The cap works on the linear value, so the sum goes to dB for the gain and back. At
            // level 65 it stays below the limit and out ends near 109.4; at 90 the limit takes
            // hold.
            const float o = std::fmin(
                std::pow(10.0f, (-15.0f + 58.0f + 20.0f * std::log10(z)) / 20.0f), limit);
            out[j] = 20.0f * std::log10(o / 32000.0f) + rec[j] - 21.0f;
        }
    }
};

void BM_Velion8Response(benchmark::State &state)
{
    prepare();
    for (auto _ : state) {
        velion8::responseModel(65);
        benchmark::DoNotOptimize(velion8::state().output.element[28]);
    }
}
BENCHMARK(BM_Velion8Response);

void BM_BareResponse(benchmark::State &state)
{
    const Bare bare;
    float out[65];
    for (auto _ : state) {
        bare.response(65, out);
        benchmark::DoNotOptimize(out[28]);
    }
}
BENCHMARK(BM_BareResponse);

void BM_Velion8Autofit(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        velion8::state().currentEar().target = target();
        state.ResumeTiming();
        velion8::autofitEngine(0);
        benchmark::DoNotOptimize(velion8::state().currentEar().params.matrix_gain[0]);
    }
}
BENCHMARK(BM_Velion8Autofit);

void BM_Velion8Autofit2(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        velion8::state().currentEar().target2 = target2();
        state.ResumeTiming();
        velion8::autofit2Engine(0);
        benchmark::DoNotOptimize(velion8::state().currentEar().params.matrix_gain[0]);
    }
}
BENCHMARK(BM_Velion8Autofit2);

// The first response runs at 90 dB and the others at 50, so only the count differs between the two
// fits.
void bareFit(benchmark::State &state, int responses)
{
    const Bare bare;
    float out[65];
    for (auto _ : state) {
        for (int r = 0; r < responses; ++r)
            bare.response(r == 0 ? 90 : 50, out);
        benchmark::DoNotOptimize(out[28]);
    }
}

void BM_BareAutofit(benchmark::State &state)
{
    bareFit(state, responsesPerFit);
}
BENCHMARK(BM_BareAutofit);

void BM_BareAutofit2(benchmark::State &state)
{
    bareFit(state, responsesPerFit2);
}
BENCHMARK(BM_BareAutofit2);

} // namespace
