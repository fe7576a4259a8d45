// What a user waits for over a whole fitting: the road through the main window
// from the first start to the saved session, with the instruments' fixed waits
// taken out, beside the same instrument and database work done without any
// screen; and the memory the process holds after each.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "tests/support/qttestsupport.h"
#include "tests/ui/fittingroad.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The resident set of the process in MB.
double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void BM_WholeFittingThroughTheWindow(benchmark::State &state)
{
    ensureApplication();
    MsgBoxScript::install();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir root;
        FittingRoad road;
        road.install(root.path());
        state.ResumeTiming();
        road.start();
        road.createClient();
        road.enterAudiogram();
        road.saveAudiogram();
        road.chooseHiPro();
        road.detect();
        road.quickFitAll();
        road.stepSlider();
        road.dragCurve();
        road.undo();
        road.redo();
        road.writeBothInstruments();
        road.finalize();
        state.PauseTiming();
        state.counters["rss_MB"] = residentMegabytes();
        road.uninstall();
        state.ResumeTiming();
    }
    MsgBoxScript::uninstall();
}

// The baseline: the same client, audiogram, detection, quick fit of every
// program, write and session save of both instruments, done on the slots and
// the database directly.
void BM_SameFittingWithoutScreens(benchmark::State &state)
{
    ensureApplication();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir root;
        FittingRoad road;
        road.install(root.path());
        state.ResumeTiming();
        glb_data.modelLibrary.load("krt-conf.xml", glb_data);
        glb_data.openDatabase();
        {
            DatabaseFunctions database;
            glb_data.currentPatientID = "1";
            for (int side = 0; side < 2; ++side) {
                GenericAmp &amp = glb_data.slot(side);
                const int ampType = amp.openDetectedAmp(short(amp.getSide()));
                amp.setAmpType(ampType);
                amp.noLiveInstrument = false;
                benchmark::DoNotOptimize(amp.Read(-1));
                const int *levels
                    = amp.getSide() == 0 ? FittingRoad::leftLevels : FittingRoad::rightLevels;
                for (int program = 0; program < amp.getProgramCount(); ++program)
                    benchmark::DoNotOptimize(amp.ziderAzi(levels, program));
                benchmark::DoNotOptimize(amp.Set_Params());
                benchmark::DoNotOptimize(amp.Set_Config(false));
                benchmark::DoNotOptimize(amp.LoadAndLock());
            }
            benchmark::DoNotOptimize(database.saveSession());
        }
        state.PauseTiming();
        state.counters["rss_MB"] = residentMegabytes();
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            benchmark::DoNotOptimize(amp->closeAll());
            amp->setAmpType(-1);
        }
        road.uninstall();
        state.ResumeTiming();
    }
}

// The baseline runs first, so its resident set is not the road's.
BENCHMARK(BM_SameFittingWithoutScreens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFittingThroughTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
