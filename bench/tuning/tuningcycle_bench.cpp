// One run of the tuning screen's update cycle after one band-gain change on
// each ear of two simulated Velion4 instruments: the arrays stored, the curves
// of 50, 65 and 80 dB SPL computed afresh, the undo step recorded and both
// graphs repainted offscreen. Beside it the bare response model of both ears
// computing the same three curves for the same settings.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/quilldata.h"
#include "bench/tuning/benchsetup.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/support/qttestsupport.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"

namespace
{

const int levels[] = { 50, 65, 80 };
constexpr int historySteps = 50;

// Another gain each time; the response cache is emptied, so every curve is
// computed.
void changeBand(int side, int step)
{
    glb_data.tuningArrays[side].bandGain[5] = 10 + step % 8;
}

void BM_UpdateCycleBothEars(benchmark::State &state)
{
    MainWindow window;
    Tuning &tuning = *window.tuningScreen();
    tuning.resize(1200, 800);
    QImage image(tuning.graphLeft()->size().expandedTo(QSize(500, 300)),
        QImage::Format_ARGB32_Premultiplied);
    for (int side : { 0, 1 })
        Tuning::loadTuningArrays(side);
    int step = 0;
    for (auto _ : state) {
        ++step;
        // A session's history of at most 50 steps: every step re-describes it.
        if (step % historySteps == 0) {
            state.PauseTiming();
            window.undo.reset();
            state.ResumeTiming();
        }
        for (int side : { 0, 1 })
            changeBand(side, step);
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 })
            amp->clearFRArrayCache();
        tuning.dataUpdate();
        tuning.graphLeft()->render(&image);
        tuning.graphRight()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_UpdateCycleBothEars)->Unit(benchmark::kMillisecond);

void BM_BareResponseModelsBothEars(benchmark::State &state)
{
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            amp->set_current_param("BEQ6_gain", 10 + step % 8);
            for (int level : levels)
                benchmark::DoNotOptimize(amp->Get_FR_Array(short(level)));
            amp->clearFRArrayCache();
        }
        benchmark::DoNotOptimize(glb_data.ha1.frArrays.value(50).constData());
    }
}
BENCHMARK(BM_BareResponseModelsBothEars)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    // The windows keep their settings and database in the run's folder, not the user's.
    useConfigurationHome(work.filePath("config"));
    writeBenchConfiguration();
    // The response models are the delivered family libraries.
    platform::setProgramFolder(KRT_PROGRAM_DIR);
    simulateVelion4(glb_data.ha1);
    simulateVelion4(glb_data.ha2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    glb_data.closeDatabase();
    return 0;
}
