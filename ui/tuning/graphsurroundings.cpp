// The main window's screens as the response graphs among them see them.
#include "ui/tuning/tuninggraph.h"

#include "app/quilldata.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"

// Each callback looks up glb_mainWindow when it is called, not when the struct is built, so the
// struct may be made before the main window exists.
TuningGraphSurroundings mainWindowSurroundings(int side)
{
    TuningGraphSurroundings surroundings;
    surroundings.tuningScreen
        = [] { return glb_mainWindow ? glb_mainWindow->tuningScreen() : nullptr; };
    // The side is captured by value because the callback outlives this call. Side 0 gives the
    // first graph frame and every other value the second; without a window or screen the result is
    // null.
    surroundings.audiogram = [side]() -> AudiogramGraph * {
        Audiogram *screen = glb_mainWindow ? glb_mainWindow->audiogramScreen() : nullptr;
        return screen ? (side == 0 ? screen->graphFrame1() : screen->graphFrame2()) : nullptr;
    };
    surroundings.leftEarFirst = [] {
        // Without a main window the ear order comes from glb_data.
        return glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    };
    surroundings.fittingRangeLegend = [](const QColor &earHook, const QColor &thinTube) {
        if (Instrument *screen = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr)
            screen->setFittingRangeLegend(earHook, thinTube);
    };
    return surroundings;
}
