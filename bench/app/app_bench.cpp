#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "app/confquery.h"
#include "app/log.h"

namespace {

void writeConfiguration()
{
    QFile file("krt-conf.xml");
    file.open(QIODevice::WriteOnly);
    QByteArray models;
    for (int i = 0; i < 200; ++i)
        models += "<model><model-id>" + QByteArray::number(i) + "</model-id><telecoil>yes</telecoil></model>";
    file.write("<root><db-type>999</db-type><HA-library><family>" + models + "</family></HA-library></root>");
}

void BM_ConfQuerySetting(benchmark::State &state)
{
    writeConfiguration();
    for (auto _ : state)
        benchmark::DoNotOptimize(confSetting("db-type"));
}
BENCHMARK(BM_ConfQuerySetting);

void BM_ConfQueryModelProperty(benchmark::State &state)
{
    writeConfiguration();
    for (auto _ : state)
        benchmark::DoNotOptimize(confModelProperty(150, "telecoil"));
}
BENCHMARK(BM_ConfQueryModelProperty);

void BM_LogRecord(benchmark::State &state)
{
    const bool on = state.range(0) != 0;
    if (on)
        QFile("qqq").open(QIODevice::WriteOnly);
    else
        QFile::remove("qqq");
    Log::resetSwitchForTest();
    QMap<QString, short> values{{"C1_TK", 3}, {"C2_TK", 4}, {"VC_MAP", 1}};
    for (auto _ : state)
        Log("bench.log", 0) << "GenericAmp::read() = " << 0 << values;
    QFile::remove("leftUi--bench.log");
    QFile::remove("qqq");
}
BENCHMARK(BM_LogRecord)->Arg(0)->Arg(1);

} // namespace
