// The response graph: construction, the axis range, paint and the small slots.
#include "ui/tuning/tuninggraph.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/quilldata.h"
#include "instrument/genericamp.h"

// Draws one slot's response graph and reloads its data when the program changes. Both updateGraph
// and chooseProgram switch the slot first and then call showCurves, which loads the tuning arrays
// before the response arrays and asks for a repaint. The mode text picks the graph type, which in
// turn sets the level range, and painting puts the curves down before the region overlay.
TuningGraph::Plot::Plot(const QRect &area)
    : x0(area.left() + area.width() / 10)
    , y0(area.top() + area.height() / 13)
    , width(area.width() * 85 / 100)
    , height(area.height() * 80 / 100)
    , centre(x0 + area.width() * 85 / 200)
    , span(area.width())
{
}

TuningGraph::TuningGraph(
    QWidget *parent, const QString &mode, int side, TuningGraphSurroundings surroundings)
    : QWidget(parent)
    , mode(mode)
    , amp(glb_data.slot(side))
    , side(side)
    , surroundings(std::move(surroundings))
{
    // Without tracking, Qt sends move events only while a button is held, and hovering over
    // handles would go unnoticed.
    setMouseTracking(true);
    // The Ctrl key handlers get events only while the graph has the keyboard focus, which a click
    // gives it.
    setFocusPolicy(Qt::ClickFocus);
    createFrequencyUpdateRegions();
}

TuningGraph::TuningGraph(QWidget *parent, const QString &mode, int side)
    : TuningGraph(parent, mode, side, mainWindowSurroundings(side))
{
}

TuningGraph::~TuningGraph() = default;

int TuningGraph::graphType() const
{
    if (mode == QLatin1String("Tuning"))
        return screenGraphType();
    if (mode == QLatin1String("Printing") || mode == QLatin1String("Adjustment"))
        return 1;
    if (mode == QLatin1String("Instrument"))
        return 2;
    return 0;
}

TuningGraph::Range TuningGraph::axisRange() const
{
    // The spans go with the divisions of drawLevelAxis: 70 to -20 and 130 to 40 are both 90 dB,
    // nine steps of 10.
    switch (graphType()) {
    case 0:
        return { 70, -20 };
    case 1:
        return { 130, 40 };
    default:
        return { 130, -10 };
    }
}

void TuningGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawCurves(painter, rect());
    if (mode == QLatin1String("Tuning") && programShown() && graphType() != 2)
        drawSelectedRegions(painter, rect());
}

bool TuningGraph::programShown() const
{
    return amp.getActiveProgram() < amp.getProgramCount();
}

void TuningGraph::updateGraph(int whichProgram, const QStringList &inputLevels, bool AudioOn)
{
    // Unlike chooseProgram, this ignores whether the switch succeeds and shows the curves anyway.
    if (amp.ampType() != -1)
        amp.selectProgram(whichProgram, AudioOn);
    showCurves(inputLevels);
}

bool TuningGraph::chooseProgram(int whichProgram, const QStringList &inputLevels, bool audioOn)
{
    if (amp.ampType() != -1 && !amp.switchProgram(whichProgram, audioOn))
        return false;
    showCurves(inputLevels);
    return true;
}

void TuningGraph::showCurves(const QStringList &inputLevels)
{
    if (amp.ampType() != -1) {
        loadScreenTuningArrays();
        updateScreenFrArrays(inputLevels);
    }
    update();
}

void TuningGraph::clearRegionSelection()
{
    // A single selected band is kept, and no repaint is asked for.
    if (selectedBands.size() < 2)
        return;
    selectedBands.clear();
    update();
}

void TuningGraph::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        ctrlDown = true;
}

void TuningGraph::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        ctrlDown = false;
}

// The graph always fills the frame that holds it; the printing graph has none.
void TuningGraph::resizeEvent(QResizeEvent *)
{
    if (parentWidget())
        resize(parentWidget()->size());
}

// The ticks are not handled: the timer only ever runs once per graph.
void TuningGraph::itemMoved()
{
    if (timerId == 0)
        timerId = startTimer(40);
}
