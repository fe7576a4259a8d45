// The parameter store's hot path (a write and a read by name, with the
// catalogue's range check and the records, logging off) beside the bare map
// work it wraps, and a whole factory-defaults run of the largest family.
#include <benchmark/benchmark.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include "instrument/genericamp.h"

namespace
{

QStringList halcyraKeys()
{
    QStringList keys { "input_mux", "preamp_gain0", "preamp_gain1", "CRL", "CRH", "threshold",
        "Mic_Expansion", "Low_Cut", "High_Cut", "FB_Notch", "matrix_gain", "MPO_level", "Cal_Input",
        "Mic_Cal" };
    for (int n = 1; n <= 12; ++n)
        keys << QString("BEQ%1_gain").arg(n);
    return keys;
}

void BM_StoreWriteRead(benchmark::State &state)
{
    GenericAmp amp;
    amp.currentAmpType = 18;
    amp.bulkUpdate = true;
    const QStringList keys = halcyraKeys();
    for (auto _ : state) {
        int sum = 0;
        for (const QString &key : keys) {
            amp.set_a_param(2, key, 1);
            sum += amp.get_a_param(2, key);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StoreWriteRead);

// The same writes and reads on a bare map of the same shape.
void BM_BareMapWriteRead(benchmark::State &state)
{
    mapVars maps;
    const QStringList keys = halcyraKeys();
    for (auto _ : state) {
        int sum = 0;
        for (const QString &key : keys) {
            maps[2][18][key] = 1;
            sum += maps[2].value(18).value(key, -2);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareMapWriteRead);

void BM_Velion16FactoryDefaults(benchmark::State &state)
{
    GenericAmp amp;
    amp.currentAmpType = 24;
    for (auto _ : state)
        amp.applyHardCodedDefaults();
}
BENCHMARK(BM_Velion16FactoryDefaults);

} // namespace
