// One repaint of the response graphs of both ears at 800 x 500, each with its
// 50 and 80 dB SPL curves and both targets, beside a bare painter that draws
// the same background, grid, labels and lines without the graph. And a drag of
// 20 pointer moves on the tuning graph of a simulated Velion4, each released
// into band steps, recomputed and repainted, beside the response model
// computing the same curves for the same band changes.
#include <cmath>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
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

const QRect area(0, 0, 800, 500);

void fillSlot(GenericAmp &amp, int type)
{
    amp.currentAmpType = type;
    for (int level : { 50, 80 }) {
        QVector<float> response;
        for (int i = 0; i <= 64; ++i)
            response.append(float(level + 30 * std::sin(3.14159 * i / 72.0) - (level - 50) * 0.3));
        amp.frArrays[level] = response;
    }
    amp.targetCurve50 = { 10, 12, 18, 22, 25, 27, 30, 32, 30, 25, 20 };
    amp.targetCurve80 = { 2, 4, 9, 12, 15, 17, 20, 22, 20, 16, 12 };
}

void prepare()
{
    glb_data.buildFrequencyLabels();
    fillSlot(glb_data.ha1, 21);
    fillSlot(glb_data.ha2, 21);
    glb_data.buildTuningTables();
}

void BM_GraphRepaintBothEars(benchmark::State &state)
{
    prepare();
    TuningGraph left(nullptr, "Prefitting", 0);
    TuningGraph right(nullptr, "Prefitting", 1);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (TuningGraph *graph : { &left, &right }) {
            QPainter painter(&image);
            graph->drawCurves(painter, area);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GraphRepaintBothEars)->Unit(benchmark::kMicrosecond);

// The same primitives straight onto the image.
void drawBare(QPainter &painter, const GenericAmp &amp)
{
    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, QColor(192, 192, 192));
    painter.fillRect(area, background);
    const QRect plot(80, 38, 680, 400);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.85));
    painter.drawRect(plot);
    for (int k : { 4, 16, 28, 40, 52, 64 }) {
        const int x = plot.left() + plot.width() * k / 65;
        painter.drawLine(x, plot.bottom(), x, plot.top());
        painter.drawText(
            QRect(x - 400, plot.bottom() + 6, 800, 800), Qt::AlignTop | Qt::AlignHCenter, "1k");
    }
    for (int i = 0; i <= 9; ++i) {
        const int y = plot.top() + plot.height() * i / 9;
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.drawText(
            QRect(0, y - 400, plot.left() - 7, 800), Qt::AlignRight | Qt::AlignVCenter, "70 ");
    }
    painter.setClipRect(plot);
    for (const QVector<float> &values : { amp.frArrays.value(50), amp.frArrays.value(80),
             amp.frArrays.value(50), amp.frArrays.value(80) }) {
        QPointF points[65];
        for (int i = 0; i <= 64; ++i)
            points[i] = QPointF(
                plot.left() + plot.width() * i / 64.0, plot.bottom() - values.value(i) * 2);
        painter.setPen(QPen(Qt::green, 2));
        painter.drawPolyline(points, 65);
    }
    painter.setClipping(false);
}

void BM_BarePainterBaseline(benchmark::State &state)
{
    prepare();
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (const GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            QPainter painter(&image);
            drawBare(painter, *amp);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BarePainterBaseline)->Unit(benchmark::kMicrosecond);

constexpr int moves = 20;

void send(QWidget &widget, QEvent::Type type, const QPoint &at)
{
    QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The window lives only while the drag runs: the instruments are set up
// before and after it without a window to show their messages.
void runDrag(benchmark::State &state)
{
    MainWindow window;
    Tuning &tuning = *window.tuningScreen();
    tuning.resize(1200, 800);
    TuningGraph &graph = *tuning.graphLeft();
    graph.resize(800, 500);
    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    Tuning::loadTuningArrays(0);
    const int stepPixels = 20;
    for (auto _ : state) {
        for (int move = 0; move < moves; ++move) {
            const int direction = move % 2 == 0 ? -1 : 1;
            send(graph, QEvent::MouseButtonPress, QPoint(400, 250));
            graph.bandDrag = true;
            graph.selectedBands = { 5 };
            send(graph, QEvent::MouseMove, QPoint(400, 250 + direction * stepPixels));
            send(graph, QEvent::MouseButtonRelease, QPoint(400, 250 + direction * stepPixels));
            glb_data.ha1.clearFRArrayCache();
            tuning.dataUpdate();
            graph.render(&image);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Each move is released as a band drag of one step up or down on band 5; the
// time is per move.
void BM_DragOfTwentyMoves(benchmark::State &state)
{
    simulateVelion4(glb_data.ha1);
    simulateVelion4(glb_data.ha2);
    runDrag(state);
    state.SetItemsProcessed(state.iterations() * moves);
    simulateVelion4(glb_data.ha1);
    simulateVelion4(glb_data.ha2);
    glb_data.ha1.currentAmpType = -1;
    glb_data.ha2.currentAmpType = -1;
}
BENCHMARK(BM_DragOfTwentyMoves)->Unit(benchmark::kMillisecond);

void BM_BareModelsOfTwentyMoves(benchmark::State &state)
{
    simulateVelion4(glb_data.ha1);
    for (auto _ : state) {
        for (int move = 0; move < moves; ++move) {
            glb_data.ha1.set_current_param("BEQ6_gain", 10 + move % 2);
            for (int level : { 50, 65, 80 })
                benchmark::DoNotOptimize(glb_data.ha1.Get_FR_Array(short(level)));
            glb_data.ha1.clearFRArrayCache();
        }
        benchmark::DoNotOptimize(glb_data.ha1.frArrays.value(50).constData());
    }
    state.SetItemsProcessed(state.iterations() * moves);
    glb_data.ha1.currentAmpType = -1;
}
BENCHMARK(BM_BareModelsOfTwentyMoves)->Unit(benchmark::kMillisecond);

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
    platform::setProgramFolder(KRT_PROGRAM_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    glb_data.closeDatabase();
    return 0;
}
