// What the cloud's refusals cost beside a normal retrieval of a saved session
// through the stand-in service: a history whose count is more than a session
// holds (refused before any session is asked for), and an answer longer than
// any text (refused when it is read; the stand-in builds its 8 MiB each time).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include "app/log.h"
#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

enum Input { Usable, CountBeyond, AnswerOversized };

const char *const serial = "12AB000001";
const char *const accessValue = "kqzvtmwrbx7pa";

// The user's folders, the stand-in's store and access, and a live Cadmo on the
// left slot with a session and one adjustment of it saved in its history.
void prepare(const QString &folder)
{
    useConfigurationHome(folder + "/config");
    qputenv("KRT_CLOUD_STORE", (folder + "/store").toUtf8());
    qputenv("KRT_CLOUD_ACCESS", accessValue);
    qunsetenv("KRT_CLOUD_FAULT");
    Log::resetSwitchForTest();
    platform::setProgramFolder(CLOUD_STANDIN_DIR);
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write("<?xml version=\"1.0\"?><root><leftear-position>Left Ear</leftear-position></root>");
    conf.close();
    const QString access = glb_data.dataFolder() + "cloud-access.ini";
    QSettings(access, QSettings::IniFormat).setValue("Cloud/accessValue", accessValue);
    QFile::setPermissions(access, QFile::ReadOwner | QFile::WriteOwner);
    GenericAmp &amp = glb_data.ha1;
    amp.setAmpType(10);
    amp.fullSerialNumber = serial;
    amp.noLiveInstrument = false;
    amp.restoreDefaults(QString());
    amp.set_a_config_short("number_of_programs", 1);
    amp.setTubingTypeKrtSide(3, true);
    for (int session = 0; session < 2; ++session) {
        glb_data.clearCloudSessions();
        benchmark::DoNotOptimize(Tidewell().retrieveSessions(serial, 0));
        glb_data.cloudSides[0].detectedTubeType = amp.currentTubingTypeName();
        glb_data.cloudSides[0].detectedTipType = amp.currentTipVentTypeName();
        amp.set_a_param(0, "Noise_Reduction", short(session + 2));
        benchmark::DoNotOptimize(Tidewell().SaveProgramResult());
    }
}

// Every history's adjustments of the store claim count entries.
void claimCount(const QString &store, int count)
{
    for (const QString &history : QDir(store).entryList({ "history-*" })) {
        QFile file(store + "/" + history + "/adjustments.xml");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(
            QString("<?xml version=\"1.0\"?><adjustments count=\"%1\"/>").arg(count).toUtf8());
    }
}

void BM_RetrieveSessions(benchmark::State &state)
{
    CaseWorkFolder work;
    RecordingScreens screens;
    const QString folder = QString::fromStdString(work.path());
    prepare(folder);
    if (state.range(0) == CountBeyond)
        claimCount(folder + "/store", 32767);
    if (state.range(0) == AnswerOversized)
        qputenv("KRT_CLOUD_FAULT", "Kd_getProgramResult:oversized");
    bool taken = false;
    for (auto _ : state) {
        glb_data.clearCloudSessions();
        benchmark::DoNotOptimize(taken = Tidewell().retrieveSessions(serial, 0));
    }
    state.SetLabel(std::string(taken ? "taken, " : "refused, ")
        + std::to_string(glb_data.cloudSides[0].sessionPrograms.size()) + " programs");
    qunsetenv("KRT_CLOUD_FAULT");
    platform::setProgramFolder("");
}
BENCHMARK(BM_RetrieveSessions)
    ->ArgName("input")
    ->DenseRange(Usable, AnswerOversized)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
