// What a user waits for at start: from the start of main's work to the first
// shown main window, beside a bare QMainWindow made and shown the same way.
#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QWindow>

#include "app/confquery.h"
#include "app/quilldata.h"
#include "tests/support/qttestsupport.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

void waitUntilShown(QWidget &window)
{
    window.show();
    processEventsUntil(
        [&window] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

void BM_KrtFirstShownWindow(benchmark::State &state)
{
    ensureApplication();
    for (auto _ : state) {
        glb_data.companyName = confSetting("company-name");
        glb_data.appTitle = confSetting("app-title");
        auto *window = new MainWindow;
        waitUntilShown(*window);
        state.PauseTiming();
        delete window;
        glb_data.closeDatabase();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KrtFirstShownWindow)->Unit(benchmark::kMillisecond);

// The baseline: a bare main window of the same size, made and shown.
void BM_BareMainWindowShown(benchmark::State &state)
{
    ensureApplication();
    for (auto _ : state) {
        auto *window = new QMainWindow;
        window->resize(1024, 768);
        waitUntilShown(*window);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMainWindowShown)->Unit(benchmark::kMillisecond);

} // namespace
