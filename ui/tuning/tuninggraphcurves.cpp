// The response graph's drawing: background, curves per mode and, on the tuning
// screen, the band handles, the hover box and the drag previews; and the hit
// test of the band handles that the pointer handlers ask.
#include "ui/tuning/tuninggraph.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>

#include "app/quilldata.h"
#include "instrument/genericamp.h"

namespace
{

// Colours of the input levels 40 to 90 dB SPL in 5 dB steps; entry c is also the
// colour of channel c on the input/output view.
const char *const levelColors[] = { "#ff0000", "#fff500", "#00ff00", "#e77844", "#0000ff",
    "#ffbb00", "#AA8528", "#00923f", "#00ccff", "#7bc4a0", "#dd11dd" };
const int levelColorCount = int(sizeof(levelColors) / sizeof(levelColors[0]));

// An invalid colour, which paints black, for a level outside the table.
QColor levelColor(int level)
{
    const int entry = (level - 40) / 5;
    if (level < 40 || (level - 40) % 5 != 0 || entry >= levelColorCount)
        return QColor();
    return QColor(QLatin1String(levelColors[entry]));
}

// Channels beyond the table's eleven take its colours again.
QColor channelColor(int channel)
{
    return QColor(QLatin1String(levelColors[channel % levelColorCount]));
}

// Per axis index the band number of the family's band handle there, -1 for none.
QVector<int> bandNumbers()
{
    QVector<int> numbers(65, -1);
    const QStringList indexes = glb_data.tuningTables.value(QStringLiteral("XFREQUEINDEX"));
    for (int band = 0; band < indexes.size(); ++band) {
        bool ok = false;
        const int point = indexes.at(band).toInt(&ok);
        if (ok && point >= 0 && point <= 64 && indexes.at(band) == QString::number(point))
            numbers[point] = band;
    }
    return numbers;
}

QList<int> levelsOf(const QStringList &texts)
{
    QList<int> levels;
    for (const QString &text : texts)
        levels.append(text.toInt());
    return levels;
}

const int handleRadius = 6;

} // namespace

double TuningGraph::pointValue(int level, int i) const
{
    const auto found = amp.frArrays.constFind(level);
    if (found == amp.frArrays.cend() || i >= found->size())
        return 0;
    return std::trunc(found->at(i));
}

void TuningGraph::drawCurves(QPainter &painter, const QRect &area)
{
    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, QColor(255, 255, 255));
    background.setColorAt(1, QColor(192, 192, 192));
    painter.fillRect(area, background);
    painter.setBrush(Qt::NoBrush);
    // One pixel in from the right and bottom: the outline of the whole area
    // would put those two lines outside the widget, where they do not show.
    if (mode != QLatin1String("Printing"))
        painter.drawRect(area.adjusted(0, 0, -1, -1));

    QPen pen(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);

    // Only the tuning screen chooses a view here; every other mode draws as the
    // gain view does, whatever its axes show.
    const bool tuning = mode == QLatin1String("Tuning");
    const int type = tuning ? screenGraphType() : 0;
    drawAxes(painter, area);
    if (type != 2)
        drawFittingRange(painter, area);

    const Plot plot(area);
    painter.setClipRect(plot.x0, plot.y0, plot.width, plot.height);
    if ((tuning || mode == QLatin1String("Prefitting")) && programShown()) {
        pen.setWidth(2);
        painter.setPen(pen);
        if (type == 0 || type == 1) {
            drawTargetCurves(painter, area);
            const QStringList levels = tuning ? screenInputLevels() : QStringList { "50", "80" };
            drawLevelCurves(painter, pen, Mapping(plot, axisRange()), levels);
        } else if (type == 2 && tuning) {
            drawInputOutputCurves(painter, pen, plot);
        }
    } else if (mode == QLatin1String("Adjustment") && programShown()) {
        drawAdjustmentCurves(painter, pen, area);
    } else if (mode == QLatin1String("Instrument")) {
        drawAudiogram(painter, area);
    } else if (mode == QLatin1String("Printing") && programShown()) {
        drawPrintedPrograms(painter, area);
    }
    painter.setClipping(false);
}

void TuningGraph::drawLevelCurves(
    QPainter &painter, QPen &pen, const Mapping &map, const QStringList &levels)
{
    const QVector<int> bands = mode == QLatin1String("Tuning") ? bandNumbers() : QVector<int>();
    const QList<int> numbers = levelsOf(levels);
    for (int k = 0; k < numbers.size(); ++k)
        drawLevelCurve(painter, pen, map, numbers.at(k), k, bands);
}

// One level's response; on the tuning screen the first level also gets the
// handles, and every level the drag previews.
void TuningGraph::drawLevelCurve(QPainter &painter, QPen &pen, const Mapping &map, int level,
    int number, const QVector<int> &bandNumbers)
{
    const bool gain = graphType() == 0;
    const bool handles = !bandNumbers.isEmpty() && number == 0;
    QVector<QPointF> points(65);
    for (int i = 0; i <= 64; ++i) {
        const double value = pointValue(level, i) - (gain ? level : 0);
        points[i] = QPointF(map.x(i), map.y(value));
        if (handles && bandNumbers.at(i) >= 0) {
            const int xi = int(points[i].x());
            const int yi = int(points[i].y());
            if (overHandle && i == hoverPoint && !bandDrag)
                drawHoverBox(painter, xi, yi);
            drawBandHandle(painter, xi, yi, bandNumbers.at(i));
        }
    }
    pen.setColor(levelColor(level));
    painter.setPen(pen);
    painter.drawPolyline(points.constData(), points.size());

    if (mode != QLatin1String("Tuning"))
        return;
    const int dy = int(currentPoint.y() - pressPoint.y());
    if (number == 0 && bandDrag)
        drawBandDragHandle(painter, pen, map, level, dy);
    if (dragging && !bandDrag)
        drawRegionPreview(painter, pen, points, dy);
}

// The handles sit on the first level's curve of the gain and output views;
// of two within reach the later one counts.
int TuningGraph::handleAt(const QPointF &point) const
{
    const int type = screenGraphType();
    const QStringList levels = screenInputLevels();
    if (!programShown() || (type != 0 && type != 1) || levels.isEmpty())
        return -1;
    const int level = levels.first().toInt();
    const double offset = type == 0 ? level : 0;
    const Mapping map(Plot(rect()), axisRange());
    const QVector<int> bands = bandNumbers();
    int found = -1;
    for (int i = 0; i <= 64; ++i) {
        if (bands.at(i) < 0)
            continue;
        const double dx = point.x() - int(map.x(i));
        const double dy = point.y() - int(map.y(pointValue(level, i) - offset));
        if (dx * dx + dy * dy < handleRadius * handleRadius)
            found = i;
    }
    return found;
}

int TuningGraph::bandOfHandle(int point)
{
    return bandNumbers().value(point, -1);
}

// Left of the plot the index is mirrored.
int TuningGraph::indexAt(double x) const
{
    const Plot plot(rect());
    if (plot.width <= 0)
        return 0;
    const int a = std::abs(int(std::trunc((x - plot.x0) * 64 / plot.width + 0.5)));
    return qBound(0, a, 64);
}

void TuningGraph::drawHoverBox(QPainter &painter, int x, int y)
{
    const QPen kept = painter.pen();
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(
        x - 2 * handleRadius, y - 6 * handleRadius, 4 * handleRadius, 12 * handleRadius);
    painter.setPen(kept);
}

void TuningGraph::drawBandHandle(QPainter &painter, int x, int y, int band)
{
    const QPen keptPen = painter.pen();
    const QBrush keptBrush = painter.brush();
    painter.setPen(QColor(Qt::blue));
    painter.setBrush(QColor(Qt::blue));
    if (selectedBands.size() >= 2 && selectedBands.contains(band))
        painter.drawRect(x - handleRadius, y - handleRadius, 2 * handleRadius, 2 * handleRadius);
    else
        painter.drawRect(x - handleRadius / 2, y - handleRadius / 2, handleRadius, handleRadius);
    painter.setPen(keptPen);
    painter.setBrush(keptBrush);
}

// The grabbed handle with the segments to its neighbours, moved with the pointer.
void TuningGraph::drawBandDragHandle(
    QPainter &painter, QPen &pen, const Mapping &map, int level, int dy)
{
    const int h = hoverPoint;
    const double offset = graphType() == 0 ? level : 0;
    const auto at
        = [&](int i) { return QPointF(map.x(i), map.y(pointValue(level, i) - offset) + dy); };
    const QPointF next(int(map.x(h + 1)), int(map.y(pointValue(level, h) - offset)) + dy);
    pen.setWidth(5);
    painter.setPen(pen);
    if (h < 1) {
        const QPointF line[] = { at(h), next };
        painter.drawPolyline(line, 2);
    } else if (h > 63) {
        const QPointF line[] = { at(h - 1), at(h) };
        painter.drawPolyline(line, 2);
    } else {
        const QPointF line[] = { at(h - 1), at(h), next };
        painter.drawPolyline(line, 3);
    }
    pen.setWidth(2);
}

// The stretch of the curve over the region under the pointer, moved with it.
void TuningGraph::drawRegionPreview(
    QPainter &painter, QPen &pen, const QVector<QPointF> &points, int dy)
{
    const int first = regionBound(hoverIndex, 1);
    const int end = regionBound(hoverIndex, 2);
    if (first < 0 || end <= first)
        return;
    QVector<QPointF> moved;
    moved.reserve(end - first);
    for (int i = first; i < end; ++i)
        moved.append(points.at(i) + QPointF(0, dy));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawPolyline(moved.constData(), moved.size());
}

// One curve per channel over the 15 input levels 30 to 100 dB SPL. A channel
// for which no level has a value (the ninth and later of a 16-channel
// instrument) is not drawn: a flat line at 0 dB SPL would be an output the
// instrument does not have.
void TuningGraph::drawInputOutputCurves(QPainter &painter, QPen &pen, const Plot &plot)
{
    const Mapping map(plot, Range { 130, -10 });
    const int channels = amp.numberOfChannels();
    for (int c = 0; c < channels; ++c) {
        QPointF points[15];
        bool known = false;
        for (int j = 0; j < 15; ++j) {
            known = known || amp.frArrays.value(j).size() > c;
            points[j] = QPointF(plot.x0 + plot.width * j / 14.0, map.y(pointValue(j, c)));
        }
        if (!known)
            continue;
        pen.setColor(channelColor(c));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawPolyline(points, 15);
    }
}

void TuningGraph::drawAdjustmentCurves(QPainter &painter, QPen &pen, const QRect &area)
{
    drawTargetCurves(painter, area);
    const QStringList levels { "50", "90" };
    pen.setWidth(2);
    painter.setPen(pen);
    updateScreenFrArrays(levels);
    const Mapping map(Plot(area), Range { 130, 40 });
    for (int level : levelsOf(levels)) {
        QPointF points[65];
        for (int i = 0; i <= 64; ++i)
            points[i] = QPointF(map.x(i), map.y(pointValue(level, i)));
        pen.setColor(levelColor(level));
        painter.setPen(pen);
        painter.drawPolyline(points, 65);
    }
}

// The side's air-conduction audiogram, with a light border either side.
void TuningGraph::drawAudiogram(QPainter &painter, const QRect &area)
{
    const QList<QPointF> audiogram = audiogramPoints();
    const Plot plot(area);
    const double top = 130;
    const auto line = [&](int dx) {
        QVector<QPointF> points;
        points.reserve(audiogram.size());
        for (const QPointF &point : audiogram)
            points.append(QPointF(plot.x0 + dx + plot.width * point.x() / 12,
                plot.y0 + std::abs(std::trunc(plot.height * (point.y() + 10) / (top + 10)))));
        return points;
    };
    QPen pen(QColor(Qt::white), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(line(-1));
    painter.drawPolyline(line(1));
    pen.setColor(earColor());
    pen.setWidth(3);
    painter.setPen(pen);
    painter.drawPolyline(line(0));
}

QVector<QPen> TuningGraph::printedProgramPens() const
{
    static const Qt::PenStyle styles[]
        = { Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine };
    const int styleCount = int(sizeof(styles) / sizeof(styles[0]));
    const int programs = programShown() ? std::min(amp.getProgramCount(), styleCount) : 0;
    const bool leftEar = leftEarFirst() == showsHa1();
    const QColor colour(QLatin1String(leftEar ? "blue" : "red"));
    QVector<QPen> pens;
    for (int p = 0; p < programs; ++p)
        pens << QPen(colour, 6, styles[p], Qt::RoundCap, Qt::RoundJoin);
    return pens;
}

// The 50 dB SPL output of every program, one line style per program. The
// program active before is selected again afterwards, with its tuning arrays
// and curves, so the tuning screen goes on with the program it showed.
void TuningGraph::drawPrintedPrograms(QPainter &painter, const QRect &area)
{
    const int kept = amp.getActiveProgram();
    const QVector<QPen> pens = printedProgramPens();
    const Mapping map(Plot(area), Range { 130, 40 });
    for (int p = 0; p < pens.size(); ++p) {
        updateGraph(p, { "50", "80" }, false);
        QPointF points[65];
        for (int i = 0; i <= 64; ++i)
            points[i] = QPointF(map.x(i), map.y(pointValue(50, i)));
        painter.setPen(pens.at(p));
        painter.drawPolyline(points, 65);
    }
    updateGraph(kept, screenInputLevels(), false);
}
