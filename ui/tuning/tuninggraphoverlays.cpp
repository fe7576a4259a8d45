// What the response graph paints over its plot: the shading of the fitting
// table's selected columns, the model's fitting range on the instrument screen
// and the prescription targets.
#include "ui/tuning/tuninggraph.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "app/quilldata.h"
#include "fitting/slotfitting.h"
#include "instrument/genericamp.h"
#include "instrument/genericampfitting.h"

namespace
{

// The fitting range is given at 500, 1000, 2000 and 4000 Hz, the positions 2 to
// 5 of the octave scale 125 to 8000 Hz.
const int coverRangeOctaves[] = { 2, 3, 4, 5 };

// The target frequencies, of which "250" to "4k" are drawn.
const char *const targetLabels[]
    = { "125", "250", "500", "750", "1k", "1.5k", "2k", "3k", "4k", "6k", "8k" };

double itemOf(const QStringList &items, int i)
{
    return i < items.size() ? items.at(i).toDouble() : 0;
}

} // namespace

// The columns whose regions are shaded: the columns clicked on the graph when
// there are several, otherwise the table's selection and its current column.
QList<int> TuningGraph::shadedColumns() const
{
    if (clickedRegions.size() > 1)
        return clickedRegions;
    return screenSelectedColumns();
}

// A column number outside the table, such as the -2 of no current column, is
// left unshaded.
void TuningGraph::drawSelectedRegions(QPainter &painter, const QRect &area)
{
    if (mode != QLatin1String("Tuning"))
        return;
    const QVector<freqPosInfo> regions = regionTable.value(QString::number(amp.ampType()));
    const int n = regions.size();
    const Plot plot(area);
    painter.setPen(Qt::NoPen);
    for (int c : shadedColumns()) {
        if (c < 0 || c > n)
            continue;
        const int s = c < n ? regions.at(c).startIndex : 0;
        const int e = c < n ? regions.at(c).endIndex : 0;
        int left = plot.x0 + plot.width * s / 65;
        int right = plot.x0 + plot.width * e / 65;
        if (c == 0)
            left = plot.x0;
        else if (c == n - 1)
            right = plot.x0 + plot.width;
        else if (c == n) {
            left = plot.x0;
            right = plot.x0 + plot.width;
        }
        painter.fillRect(
            QRect(QPoint(left, plot.y0), QPoint(right, plot.bottom())), QColor(255, 255, 0, 50));
    }
}

void TuningGraph::drawFittingRange(QPainter &painter, const QRect &area)
{
    if (mode != QLatin1String("Instrument"))
        return;
    const QString model = amp.getModelFamilyAndName();
    QLinearGradient earHook(area.topLeft(), area.bottomRight());
    earHook.setColorAt(0, glb_data.shadingBackgroundColor);
    earHook.setColorAt(1, glb_data.shadingBackgroundColor);
    drawCoverRange(painter, area, glb_data.coverRanges.value(model), 0, earHook);

    if (glb_data.multipleReceiverModels.value(model).value(0).toInt() == 1) {
        QColor clear = glb_data.shadingColor;
        clear.setAlphaF(0);
        QColor opaque = glb_data.shadingColor;
        opaque.setAlphaF(1);
        QLinearGradient thinTube(QPointF(0, area.top() + 4), QPointF(0, 0.3 * area.bottom()));
        thinTube.setColorAt(0, clear);
        thinTube.setColorAt(1, opaque);
        thinTube.setSpread(QGradient::PadSpread);
        drawCoverRange(painter, area, glb_data.coverRangesThinTube.value(model), 4, thinTube);
        showFittingRangeLegend();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
}

// The area between the plot's top and the range line, continued flat to both
// sides, whose closing points lie inset pixels inside the plot.
void TuningGraph::drawCoverRange(
    QPainter &painter, const QRect &area, const QStringList &levels, int inset, const QBrush &fill)
{
    const Plot plot(area);
    const Range range = axisRange();
    QPolygonF polygon;
    for (int i = 0; i < 4; ++i) {
        const double x = plot.x0 + coverRangeOctaves[i] * plot.width / 7.0;
        const double y = plot.y0
            + plot.height * (itemOf(levels, i) - range.bottom) / (range.top - range.bottom);
        polygon << QPointF(x, qMin(y, double(plot.bottom())));
    }
    const double right = plot.x0 + plot.width - inset;
    const double left = plot.x0 + inset;
    polygon << QPointF(right, polygon.at(3).y()) << QPointF(right, plot.y0)
            << QPointF(left, plot.y0) << QPointF(left, polygon.at(0).y()) << polygon.at(0);
    painter.setBrush(fill);
    painter.setPen(QColor(255, 255, 255, 0));
    painter.setClipRect(plot.x0, plot.y0, plot.width, plot.height);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    painter.setClipping(false);
}

// 0 gain, 1 output: the view whose offsets the targets take.
int TuningGraph::targetView() const
{
    if (mode == QLatin1String("Tuning"))
        return screenGraphType();
    return mode == QLatin1String("Prefitting") ? 0 : 1;
}

// The targets for 50 dB SPL input as a solid line and for 80 dB SPL as a dashed
// one, in the colour of the side's ear, from 250 Hz to 4 kHz.
void TuningGraph::drawTargetCurves(QPainter &painter, const QRect &area)
{
    const QPen kept = painter.pen();
    const Plot plot(area);
    if (amp.targetCurve50.isEmpty()) {
        if (amp.fitting().slotFitting().thresholdsMissing())
            drawNoTargetNote(painter, plot);
        return;
    }
    const Mapping map(plot, axisRange());
    const bool output = targetView() == 1;
    QPen pen(earColor(), 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto drawTarget = [&](const QVector<float> &targets, double offset) {
        QPointF points[8];
        for (int i = 1; i <= 8; ++i) {
            const double x
                = plot.x0 + plot.width * (frequencyIndex(QLatin1String(targetLabels[i])) / 65.0);
            const double value = (i < targets.size() ? targets.at(i) : 0) + (output ? offset : 0);
            points[i - 1] = QPointF(x, map.y(value));
        }
        painter.setPen(pen);
        painter.drawPolyline(points, 8);
    };
    drawTarget(amp.targetCurve50, 50);
    pen.setStyle(Qt::DashLine);
    drawTarget(amp.targetCurve80, 80);
    painter.setPen(kept);
}

// Why a side shows no targets, in a line at the top of the plot.
void TuningGraph::drawNoTargetNote(QPainter &painter, const Plot &plot)
{
    const QPen kept = painter.pen();
    painter.setPen(earColor());
    const QRect line(plot.x0, plot.y0 + 4, plot.width, plot.height / 4);
    painter.drawText(line, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap,
        tr("No target: the audiogram has no air-conduction threshold for this ear."));
    painter.setPen(kept);
}
