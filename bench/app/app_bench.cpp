/*
 * Times configuration lookups and log records. Each configuration benchmark first writes its own
 * krt-conf.xml into the current folder, replacing one that is there, and leaves it behind. The
 * lookups through the program's functions can then be set beside a plain XQuery run on the same
 * file.
 */
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QXmlQuery>

#include "app/confquery.h"
#include "app/log.h"

namespace
{

void writeConfiguration()
{
    QFile file("krt-conf.xml");
    file.open(QIODevice::WriteOnly);
    QByteArray models;
    // Ids run from 0 to 199, so model 150, which the benchmarks ask for, exists and has many
    // models before it.
    for (int i = 0; i < 200; ++i)
        models += "<model><model-id>" + QByteArray::number(i)
            + "</model-id><telecoil>yes</telecoil></model>";
    file.write("<root><db-type>999</db-type><HA-library><family>" + models
        + "</family></HA-library></root>");
    // The bytes must reach the file before its time is set; a later write would make the file new
    // again.
    file.flush();
    // Written long before the run, as an installed file is.
    file.setFileTime(
        QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime);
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

// The same question answered by reading and parsing the file each time, as a
// query does without a kept answer: the baseline of the two above.
void BM_ParsedModelProperty(benchmark::State &state)
{
    writeConfiguration();
    const QString query("doc('krt-conf.xml')/root/HA-library/family/model[model-id=150]/telecoil/"
                        "normalize-space(string())");
    for (auto _ : state) {
        QXmlQuery xmlQuery;
        // The base address lets the relative name in doc() resolve to the current folder. Setting
        // the query inside the loop makes its compilation part of the measured time.
        xmlQuery.setQuery(query, QUrl::fromLocalFile(QDir::currentPath() + "/"));
        QStringList result;
        xmlQuery.evaluateTo(&result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ParsedModelProperty);

void BM_LogRecord(benchmark::State &state)
{
    // The argument chooses whether the file "qqq" exists; it is put in place or removed before the
    // switch is reset.
    const bool on = state.range(0) != 0;
    if (on)
        QFile("qqq").open(QIODevice::WriteOnly);
    else
        QFile::remove("qqq");
    Log::resetSwitchForTest();
    QMap<QString, short> values { { "C1_TK", 3 }, { "C2_TK", 4 }, { "VC_MAP", 1 } };
    for (auto _ : state)
        Log("bench.log", 0) << "GenericAmp::read() = " << 0 << values;
    // Removed so that the next run does not start with this one's files.
    QFile::remove("leftUi--bench.log");
    QFile::remove("qqq");
}
BENCHMARK(BM_LogRecord)->Arg(0)->Arg(1);

} // namespace
