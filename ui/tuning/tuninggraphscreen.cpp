// What the response graph reads of the other screens and of the main window.
#include "ui/tuning/tuninggraph.h"

#include "app/quilldata.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"

int TuningGraph::screenGraphType() const
{
    return 0;
}

QStringList TuningGraph::screenInputLevels() const
{
    return {};
}

void TuningGraph::loadScreenTuningArrays()
{
}

void TuningGraph::updateScreenFrArrays(const QStringList &)
{
}

QList<int> TuningGraph::screenSelectedColumns() const
{
    return {};
}

bool TuningGraph::leftEarFirst() const
{
    return glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
}

// The configured colour of the ear that the side's slot drives.
QColor TuningGraph::earColor() const
{
    const int ear = leftEarFirst() ? side : (side + 1) % 2;
    return QColor(AudiogramGraph::sideColor(ear));
}

// The side's air-conduction points (frequency position, dB HL) from the
// audiogram screen; none without one.
QList<QPointF> TuningGraph::audiogramPoints() const
{
    Audiogram *screen = glb_mainWindow ? glb_mainWindow->audiogramScreen() : nullptr;
    AudiogramGraph *graph = screen ? (showsHa1() ? screen->graphFrame1() : screen->graphFrame2()) : nullptr;
    return graph ? graph->curveNodes(side, 0) : QList<QPointF>();
}

void TuningGraph::showFittingRangeLegend()
{
    if (Instrument *screen = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr)
        screen->setFittingRangeLegend(glb_data.shadingBackgroundColor, glb_data.shadingColor);
}

// The side's band gains of the tuning arrays.
QVector<int> *TuningGraph::bandGains(int gainSide) const
{
    return &glb_data.tuningArrays[gainSide == 0 ? 0 : 1].bandGain;
}

// The highest band gains of the side's model, entry g for gain g.
QStringList TuningGraph::gainCeilings(int ceilingSide) const
{
    const GenericAmp &instrument = ceilingSide == 0 ? glb_data.ha1 : glb_data.ha2;
    return glb_data.gainCeilingArrays.value(instrument.getModelFamilyAndName());
}

bool TuningGraph::screenLinked() const
{
    return false;
}

void TuningGraph::clearScreenSelections()
{
}

void TuningGraph::followTableTabs()
{
}

void TuningGraph::selectGainCell(int)
{
}

void TuningGraph::markTableColumn(int, bool)
{
}

void TuningGraph::repaintScreenGraphs()
{
}

void TuningGraph::stepGainCell(int, int)
{
}

void TuningGraph::restartScreenUpdate()
{
}

void TuningGraph::updateScreenTables()
{
}
