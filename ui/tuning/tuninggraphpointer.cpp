// Editing on the tuning screen's graph: a press starts a drag, moves follow the
// pointer over the frequency regions, and the release turns the vertical
// distance into whole steps of the family's band-gain labels, for the table
// column under the pointer (a region drag) or straight into the band gains of
// the slot's edit (a band drag). A release shorter than one step is a click
// that selects.
#include "ui/tuning/tuninggraph.h"

#include <cmath>

#include <QMouseEvent>

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "instrument/slotedit.h"

namespace
{

constexpr int calderLowest = -50;

// The Calder gains that each of its 16 band handles moves.
QVector<int> calderGainsOf(int handle)
{
    if (handle == 0)
        return { 0, 1 };
    if (handle >= 1 && handle <= 8)
        return { handle + 1 };
    if (handle >= 9 && handle <= 11)
        return { 2 * handle - 8, 2 * handle - 7 };
    if (handle >= 12 && handle <= 15) {
        const int first = 16 + 4 * (handle - 12);
        return { first, first + 1, first + 2, first + 3 };
    }
    return {};
}

} // namespace

// Only the tuning screen's gain and output views take the pointer.
bool TuningGraph::editable() const
{
    return mode == QLatin1String("Tuning") && graphType() != 2;
}

// The handle under the press is the one grabbed, whatever was hovered before.
void TuningGraph::mousePressEvent(QMouseEvent *event)
{
    if (!editable())
        return;
    clearScreenSelections();
    currentPoint = event->pos();
    pressPoint = currentPoint;
    hoverIndex = indexAt(pressPoint.x());
    const int handle = handleAt(pressPoint);
    if (handle >= 0) {
        hoverHandle(handle);
        bandDrag = true;
    }
    dragging = true;
    update();
    followTableTabs();
}

void TuningGraph::hoverHandle(int point)
{
    overHandle = point >= 0;
    if (!overHandle)
        return;
    hoverPoint = point;
    hoverBand = bandOfHandle(point);
}

// A band drag keeps its handle; otherwise the handle under the pointer is the
// hovered one.
void TuningGraph::mouseMoveEvent(QMouseEvent *event)
{
    if (!editable())
        return;
    currentPoint = event->pos();
    hoverIndex = indexAt(currentPoint.x());
    hoverHandle(bandDrag ? -1 : handleAt(currentPoint));
    const int region = regionBound(hoverIndex, 3);
    if (region == -2) {
        markTableColumn(-2, false);
        update();
        return;
    }
    selectGainCell(region);
    dragging = (event->buttons() & Qt::LeftButton) != 0;
    markTableColumn(region, true);
    update();
    repaintScreenGraphs();
}

// Whole steps of the band-gain labels in a drag of dy pixels upward; none when
// the family has no label scale.
int TuningGraph::stepCount(double dy) const
{
    const QStringList labels = glb_data.tuningTables.value(QStringLiteral("BEQx"));
    if (labels.size() < 2)
        return 0;
    const int plotHeight = height() * 80 / 100;
    if (plotHeight <= 0)
        return 0;
    const Range range = axisRange();
    const double dB = dy / plotHeight * (range.top - range.bottom);
    const float step
        = std::fabs(labels.first().toFloat() - labels.last().toFloat()) / (labels.size() - 1);
    return step > 0 ? int(dB / step) : 0;
}

void TuningGraph::updateSelections(int steps, int region)
{
    if (steps == 0 && ctrlDown) {
        if (!clickedRegions.contains(region))
            clickedRegions.append(region);
        if (!selectedBands.contains(hoverBand))
            selectedBands.append(hoverBand);
    } else if (steps == 0) {
        clickedRegions = { region };
        selectedBands = { hoverBand };
    } else if (selectedBands.size() < 2) {
        selectedBands = { hoverBand };
    }
}

void TuningGraph::mouseReleaseEvent(QMouseEvent *event)
{
    if (!editable())
        return;
    const int steps = stepCount(pressPoint.y() - event->pos().y());
    const int region = regionBound(hoverIndex, 3);
    updateSelections(steps, region);
    if (!bandDrag) {
        if (region >= 0 && steps != 0)
            stepGainCell(region, steps);
    } else if (familyValues(amp.ampType()).screens.groupedBandHandles) {
        stepCalderBand(steps);
    } else {
        stepBands(steps);
    }
    dragging = false;
    bandDrag = false;
    update();
}

// Every selected band on this side, and on a linked screen the same bands of
// the other side.
void TuningGraph::stepBands(int steps)
{
    const int count = glb_data.tuningTables.value(QStringLiteral("BEQx")).size();
    if (count < 2)
        return;
    glb_data.slotEdit(side).stepBandGains(selectedBands, steps, count);
    if (mirrorsToOther())
        glb_data.slotEdit(1 - side).stepBandGains(selectedBands, steps, count);
}

// A raise holds each gain at the model's ceiling for it, so a gain that already
// stands above its ceiling comes down to it; a gain the model has no ceiling for
// is held at 0 dB. A lowering that would take the handle's first gain below
// -50 dB puts all its gains there.
void TuningGraph::stepCalderGains(
    QVector<int> &gains, int handle, int steps, const QStringList &ceilings)
{
    const QVector<int> handled = calderGainsOf(handle);
    if (handled.isEmpty() || handled.last() >= gains.size())
        return;
    if (steps >= 1) {
        for (int g : handled)
            gains[g] = qMin(gains.at(g) + steps, ceilings.value(g).toInt());
        return;
    }
    const bool floor = gains.at(handled.first()) + steps < calderLowest;
    for (int g : handled)
        gains[g] = floor ? calderLowest : gains.at(g) + steps;
}

void TuningGraph::stepCalderBand(int steps)
{
    QList<int> sides { side };
    if (mirrorsToOther())
        sides << 1 - side;
    for (int gainSide : sides) {
        QVector<int> gains = *bandGains(gainSide);
        stepCalderGains(gains, hoverBand, steps, gainCeilings(gainSide));
        glb_data.slotEdit(gainSide).setBandGains(gains);
    }
}
