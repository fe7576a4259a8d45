// The fixed parts of the response graph: the plot with its fill, the grid, the
// ticks, their labels and the axis titles.
#include "ui/tuning/tuninggraph.h"

#include <QPainter>

#include "app/quilldata.h"

namespace
{

// Draws the fixed background of the response graph, on which the curves are laid. drawAxes fills
// the plot, sets the font, and picks by mode one of three horizontal axes before the level axis.
// All of them work from a Plot of the same rectangle, which keeps lines, labels and titles
// aligned. Pens, brush and fonts are set on the painter and not restored, so each step sets what
// it needs and the order matters. These labels must match the texts of the shared frequency table,
// through which their positions are found.
const char *const frequencyTicks[] = { "250", "500", "1k", "2k", "4k", "8k" };

// The instrument screen's frequency lines and labels sit a fixed number of
// pixels right of the axis position of their index.
struct InstrumentTick {
    int index;
    int lineOffset;
    int labelOffset;
};
// Keyed by axis index, not by label: a frequency whose index has no entry here gets neither line
// nor label on the instrument screen.
const InstrumentTick instrumentTicks[]
    = { { 4, 22, 23 }, { 16, 18, 19 }, { 28, 15, 17 }, { 40, 12, 14 }, { 52, 7, 9 }, { 64, 4, 5 } };

QColor translucentGrey()
{
    return QColor::fromRgbF(0.5, 0.5, 0.5, 0.25);
}

QFont instrumentLabelFont()
{
    QFont font;
    font.setPixelSize(9);
    return font;
}

} // namespace

int TuningGraph::frequencyIndex(const QString &label)
{
    int found = -1;
    for (auto it = glb_data.frequencyLabels.cbegin(); it != glb_data.frequencyLabels.cend(); ++it) {
        // The whole table is searched and the smallest key kept, so the answer does not hang on
        // the order of iteration. If keys 15 and 16 had the same label, 15 would be returned.
        if (it.value() == label && (found < 0 || it.key() < found))
            found = it.key();
    }
    return found < 0 ? 0 : found;
}

void TuningGraph::drawAxes(QPainter &painter, const QRect &area)
{
    const QColor sideColor = earColor();
    const Plot plot(area);
    const bool printing = mode == QLatin1String("Printing");
    // Opaque on paper; on screen a little of the background shows through.
    painter.setBrush(printing ? QColor(Qt::white) : QColor::fromRgbF(1, 1, 1, 0.85));
    painter.drawRect(plot.x0, plot.y0, plot.width, plot.height);

    QFont base = painter.font();
    base.setWeight(QFont::Normal);
    base.setPointSize(printing ? 6 : 8);
    painter.setFont(base);

    // An unknown mode returns below with only the filled box drawn. "Instrument" passes with type
    // -1, which drawLevelAxis allows because it tests for that mode first.
    int type = -1;
    if (mode == QLatin1String("Tuning"))
        type = screenGraphType();
    else if (mode == QLatin1String("Prefitting"))
        type = 0;
    else if (printing || mode == QLatin1String("Adjustment"))
        type = 1;
    else if (mode != QLatin1String("Instrument"))
        return;

    if (mode == QLatin1String("Instrument")) {
        drawInstrumentFrequencyAxis(painter, plot, sideColor);
        // The instrument axis leaves its own 9-pixel font on the painter, so the base font is put
        // back, at 6 points, for the level values.
        base.setPointSize(6);
        painter.setFont(base);
    } else if (type == 2) {
        drawInputLevelAxis(painter, plot, sideColor);
    } else {
        drawFrequencyAxis(painter, plot, sideColor);
    }
    drawLevelAxis(painter, area, sideColor, type);
}

void TuningGraph::drawLabelBelow(
    QPainter &painter, const Plot &plot, int x, int y, const QString &text)
{
    // The box is centred on x and far wider than the text, so the text needs no measuring: with a
    // span of 400 and x at 100 it runs from -100 to 300.
    const int w = plot.span;
    painter.drawText(QRect(x - w / 2, y, w, w), Qt::AlignTop | Qt::AlignHCenter, text);
}

void TuningGraph::drawFrequencyAxis(QPainter &painter, const Plot &plot, const QColor &sideColor)
{
    for (const char *label : frequencyTicks) {
        // Multiplies before the whole-number division to keep precision: width 340 and index 16
        // give 5440 / 65 = 83, while dividing first would give 80.
        const int x = plot.x0 + plot.width * frequencyIndex(QLatin1String(label)) / 65;
        painter.setPen(translucentGrey());
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 5);
        painter.drawLine(x, plot.bottom(), x, plot.y0);
        painter.setPen(sideColor);
        drawLabelBelow(painter, plot, x, plot.bottom() + 6, QLatin1String(label));
    }
    const int titleTop = plot.bottom() - (mode == QLatin1String("Printing") ? 65 : 15);
    drawLabelBelow(painter, plot, plot.centre, titleTop, tr("Freq. [Hz]"));
}

void TuningGraph::drawInputLevelAxis(QPainter &painter, const Plot &plot, const QColor &sideColor)
{
    for (int i = 1; i <= 7; ++i) {
        // Seven equal steps, labelled from 40 at i = 1 to 100 at i = 7. The plot's left edge
        // stands for 30 and has no label.
        const int x = plot.x0 + plot.width * i / 7;
        painter.setPen(translucentGrey());
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 5);
        painter.drawLine(x, plot.bottom(), x, plot.y0);
        painter.setPen(sideColor);
        drawLabelBelow(painter, plot, x, plot.bottom() + 6, QString::number(10 * i + 30));
    }
    drawLabelBelow(painter, plot, plot.centre, plot.bottom() + 20, tr("Input Level (dB SPL)"));
}

void TuningGraph::drawInstrumentFrequencyAxis(
    QPainter &painter, const Plot &plot, const QColor &sideColor)
{
    for (const char *label : frequencyTicks) {
        // Set again on each pass, since the label before left the side colour on the painter.
        painter.setPen(translucentGrey());
        const int k = frequencyIndex(QLatin1String(label));
        for (const InstrumentTick &tick : instrumentTicks) {
            if (tick.index != k)
                continue;
            const int xk = plot.x0 + plot.width * k / 65;
            const int xl = xk + tick.lineOffset;
            painter.drawLine(xl, plot.bottom(), xl, plot.y0);
            painter.setPen(sideColor);
            painter.drawLine(xl, plot.bottom(), xl, plot.bottom() + 5);
            painter.setFont(instrumentLabelFont());
            drawLabelBelow(
                painter, plot, xk + tick.labelOffset, plot.bottom() + 6, QLatin1String(label));
        }
    }
    painter.setFont(instrumentLabelFont());
    drawLabelBelow(painter, plot, plot.centre, plot.bottom() - 15, tr("Freq. [Hz]"));
}

// The level axis: N divisions, a tick, a grid line and a value per line, and
// the title above the plot's top-left corner.
void TuningGraph::drawLevelAxis(
    QPainter &painter, const QRect &area, const QColor &sideColor, int type)
{
    const Plot plot(area);
    const bool instrument = mode == QLatin1String("Instrument");
    int divisions = 0;
    QString title;
    if (instrument) {
        divisions = 7;
    } else if (type == 0) {
        divisions = 9;
        title = tr("Gain [dB]");
    } else if (type == 1) {
        divisions = 9;
        title = tr("Output Level (dB SPL)");
    } else if (type == 2) {
        divisions = 10;
        title = tr("Output Level (dB SPL)");
    } else {
        return;
    }
    const Range range = axisRange();
    // The input/output graph leaves out the line on the plot's bottom edge, so its loop ends at i
    // = 9 of 10.
    const int lines = instrument ? divisions : divisions - (type == 2 ? 1 : 0);
    const int w = plot.span;
    painter.setPen(sideColor);
    for (int i = 0; i <= lines; ++i) {
        const int y = plot.y0 + plot.height * i / divisions;
        painter.drawLine(plot.x0, y, plot.x0 - 7, y);
        painter.setPen(QColor(160, 160, 164));
        painter.drawLine(plot.x0, y, plot.x0 + plot.width, y);
        painter.setPen(sideColor);
        // The instrument screen counts downwards as an audiogram does: -10 at the top, then 10, up
        // to 130 at the bottom. The others start from the top value: gain gives 9 * 90 / 9 - 20 =
        // 70 at i = 0 and -20 at i = 9.
        const int steps = instrument ? i : divisions - i;
        const int value = int(steps * (range.top - range.bottom) / divisions + range.bottom);
        // The box ends where the tick begins and is centred on the line's height; the space after
        // the number keeps the two apart.
        painter.drawText(QRect(0, y - w / 2, plot.x0 - 7, w), Qt::AlignRight | Qt::AlignVCenter,
            QString::asprintf("%d ", value));
    }
    if (!title.isEmpty())
        painter.drawText(QRect(plot.x0, area.top() + 2 * area.height() / 100, w, w),
            Qt::AlignTop | Qt::AlignLeft, title);
}
