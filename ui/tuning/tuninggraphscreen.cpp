// What the response graph reads of its tuning screen and of the surroundings
// it was handed.
#include "ui/tuning/tuninggraph.h"

#include <cstdlib>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/tuning.h"

namespace
{

freqTable *tableOf(const Tuning *screen, int side)
{
    return screen ? (side == 0 ? screen->tableLeft : screen->tableRight) : nullptr;
}

} // namespace

void TuningGraph::setTuningScreen(Tuning *screen)
{
    tuningScreen = screen;
}

// The graphs of the other screens compute their curves as the tuning screen
// does.
Tuning *TuningGraph::curveScreen() const
{
    if (tuningScreen)
        return tuningScreen;
    return surroundings.tuningScreen ? surroundings.tuningScreen() : nullptr;
}

int TuningGraph::screenGraphType() const
{
    const Tuning *screen = tuningScreen;
    return screen ? (showsHa1() ? screen->graphTypeLeft : screen->graphTypeRight) : 0;
}

QStringList TuningGraph::screenInputLevels() const
{
    const Tuning *screen = curveScreen();
    return screen ? screen->levelsOf(showsHa1() ? 0 : 1) : QStringList();
}

void TuningGraph::loadScreenTuningArrays()
{
    Tuning::loadTuningArrays(side);
}

void TuningGraph::updateScreenFrArrays(const QStringList &levels)
{
    if (Tuning *screen = curveScreen())
        screen->updateFrArrays(side, levels);
}

bool TuningGraph::leftEarFirst() const
{
    return surroundings.leftEarFirst ? surroundings.leftEarFirst() : glb_data.isLeftEarFirst();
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
    AudiogramGraph *graph = surroundings.audiogram ? surroundings.audiogram() : nullptr;
    return graph ? graph->curveNodes(side, 0) : QList<QPointF>();
}

void TuningGraph::showFittingRangeLegend()
{
    if (surroundings.fittingRangeLegend)
        surroundings.fittingRangeLegend(glb_data.shadingBackgroundColor, glb_data.shadingColor);
}

// The side's band gains of the tuning arrays.
QVector<int> *TuningGraph::bandGains(int gainSide) const
{
    return &glb_data.tuningArrays[gainSide == 0 ? 0 : 1].bandGain;
}

// The highest band gains of the side's model, entry g for gain g.
QStringList TuningGraph::gainCeilings(int ceilingSide) const
{
    const GenericAmp &instrument = glb_data.slot(ceilingSide);
    return glb_data.gainCeilingArrays.value(instrument.getModelFamilyAndName());
}

QList<int> TuningGraph::screenSelectedColumns() const
{
    const freqTable *table = tableOf(tuningScreen, side);
    if (!table)
        return {};
    return table->selectedColumns() << table->markedColumn;
}

// Linked, an edit goes to the other side too, unless its table is disabled: it
// then stands on a program the screen does not show.
bool TuningGraph::mirrorsToOther() const
{
    const Tuning *screen = tuningScreen;
    const freqTable *other = tableOf(screen, 1 - side);
    return screen && screen->linked && other && other->isEnabled();
}

// A press ends the multiple selections of both tables and a band selection of
// the other graph.
void TuningGraph::clearScreenSelections()
{
    Tuning *screen = tuningScreen;
    if (!screen)
        return;
    screen->tableLeft->clearMultiSelection();
    screen->tableRight->clearMultiSelection();
    (showsHa1() ? screen->graphRight() : screen->graphLeft())->clearRegionSelection();
}

// A table showing "Other Params" goes back to the channel page before it; on a
// linked screen both tables do.
void TuningGraph::followTableTabs()
{
    Tuning *screen = tuningScreen;
    if (!screen)
        return;
    const bool twoChannels = amp.numberOfChannels() == 2;
    const short source = twoChannels ? 1 : 2;
    const short target = twoChannels ? 0 : 1;
    const QList<freqTable *> tables = screen->linked
        ? QList<freqTable *> { screen->tableLeft, screen->tableRight }
        : QList<freqTable *> { tableOf(screen, side) };
    for (freqTable *table : tables) {
        if (table->currentTab() == source)
            table->setCurrentTab(target);
    }
}

void TuningGraph::selectGainCell(int column)
{
    if (freqTable *table = tableOf(tuningScreen, side))
        table->selectCell(1, column);
}

void TuningGraph::markTableColumn(int column, bool followLinked)
{
    Tuning *screen = tuningScreen;
    if (!screen)
        return;
    tableOf(screen, side)->markedColumn = column;
    if (followLinked && screen->linked)
        tableOf(screen, 1 - side)->markedColumn = column;
}

void TuningGraph::repaintScreenGraphs()
{
    if (Tuning *screen = tuningScreen) {
        screen->graphLeft()->update();
        screen->graphRight()->update();
    }
}

// Each step moves the gain cell of the column one label and writes it; the
// table repeats it on the other side when the screen is linked.
void TuningGraph::stepGainCell(int column, int steps)
{
    freqTable *table = tableOf(tuningScreen, side);
    if (!table)
        return;
    for (int i = 0; i < std::abs(steps); ++i) {
        if (steps > 0)
            table->increaseCell(1, column);
        else
            table->decreaseCell(1, column);
        table->update();
    }
}
