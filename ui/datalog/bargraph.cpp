/*
 * Draws a bar chart from the values that setBars stores. One step, chosen by valueStep from the
 * largest value, scales both the axis labels and the bars, and barCentre places both the bars and
 * the labels under them, so each pair stays in line. paintEvent first takes over the parent's
 * size, then draws the axes and labels, the bars inside a clip, and the caption last.
 */
#include "ui/datalog/bargraph.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/datalog/datalogpages.h"

namespace
{

// The plot area's left edge, and its margin at the top and at the bottom.
constexpr int axisX = 22;
constexpr int margin = 20;
// Axis labels of three digits fit left of the axis in this size.
constexpr int labelPointSize = 7;

// The centre of bar i of count in a plot of that width.
int barCentre(int width, int count, int i)
{
    // With width 322 and 3 bars, bar 1 is centred at 22 + 50 + 100 = 172. count must not be 0; the
    // callers only ask from loops over existing bars.
    return axisX + ((width - axisX) / count) / 2 + ((width - axisX) * i) / count;
}

} // namespace

BarGraph::BarGraph(QWidget *parent)
    : QWidget(parent)
    , pen(axisPen())
    , brush(Qt::red)
{
    useCompactFont(*this, labelPointSize);
}

QPen BarGraph::axisPen()
{
    return QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// Each limit equals five of the steps it selects, so a value below it fits on the axis: 60 gives
// step 20 and a top of 100. From 500 on the top stays at 1000, and the clip in paintEvent cuts
// higher bars.
int BarGraph::valueStep(double maxValue)
{
    if (maxValue < 5)
        return 1;
    if (maxValue < 10)
        return 2;
    if (maxValue < 25)
        return 5;
    if (maxValue < 50)
        return 10;
    if (maxValue < 100)
        return 20;
    if (maxValue < 250)
        return 50;
    if (maxValue < 500)
        return 100;
    return 200;
}

void BarGraph::setBars(const QVector<int> &barValues, const QStringList &barLabels)
{
    total = 0.0;
    maxValue = 0.0;
    labels.clear();
    barCount = barValues.size();
    values = barValues;
    for (int i = 0; i < barCount; ++i) {
        total += values[i];
        maxValue = qMax(double(values[i]), maxValue);
        // A missing label becomes an empty one, so labels is as long as values.
        labels << barLabels.value(i);
    }
}

void BarGraph::paintEvent(QPaintEvent *)
{
    // Done before the size is read, so that this paint already uses the parent's size.
    if (parentWidget())
        resize(parentWidget()->size());
    const int width = this->width();
    const int height = this->height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(brush);
    const int lineHeight
        = painter.boundingRect(QRect(0, 0, width, height), Qt::AlignCenter, "Mp").height();
    painter.drawLine(axisX, height - margin, width, height - margin);
    painter.drawLine(axisX, height - margin, axisX, margin);
    drawCategoryLabels(painter);
    const int step = valueStep(maxValue);
    // The axes and the labels under the bars use the member pen; the value labels, bar outlines
    // and caption use this one.
    painter.setPen(axisPen());
    drawValueLabels(painter, height, lineHeight, step);
    // Set only after the labels are drawn, as they lie outside the plot area, and lifted again for
    // the caption.
    painter.setClipRect(QRect(axisX, margin, width - axisX, height - 2 * margin));
    drawBars(painter, width, height, step);
    painter.setClipping(false);
    if (!caption.isEmpty())
        painter.drawText(QRect(0, 0, width, lineHeight), Qt::AlignCenter, caption);
}

// A label is drawn only where it starts beyond 110 % of the last drawn one, so
// crowded labels thin out.
QVector<std::pair<QRect, QString>> BarGraph::categoryLabels() const
{
    const int width = this->width();
    const int height = this->height();
    const QFontMetrics metrics(font());
    const int lineHeight
        = metrics.boundingRect(QRect(0, 0, width, height), Qt::AlignCenter, "Mp").height();
    QVector<std::pair<QRect, QString>> shown;
    int nextFree = 0;
    for (int i = 0; i < barCount; ++i) {
        const QString label = labels.value(i);
        const int labelWidth
            = metrics.boundingRect(QRect(0, 0, width, height), Qt::AlignCenter, label).width();
        const int x = barCentre(width, barCount, i) - labelWidth / 2;
        if (x <= nextFree)
            continue;
        shown.append({ QRect(x, height - margin, labelWidth, lineHeight), label });
        // A label 40 wide at x 30 sets this to 74, so the next one must start at 75 or later.
        nextFree = x + (labelWidth * 110) / 100;
    }
    return shown;
}

void BarGraph::drawCategoryLabels(QPainter &painter)
{
    for (const auto &[place, label] : categoryLabels())
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, label);
}

void BarGraph::drawValueLabels(QPainter &painter, int height, int lineHeight, int step)
{
    for (int k = 0; k <= 5; ++k) {
        const int y = (height - margin) - ((height - 2 * margin) * k) / 5;
        painter.drawText(QRect(0, y - lineHeight / 2, axisX, lineHeight),
            Qt::AlignRight | Qt::AlignVCenter, QString::asprintf("%d ", step * k));
    }
}

// The products are taken in 64 bits: a large count must not wrap.
void BarGraph::drawBars(QPainter &painter, int width, int height, int step)
{
    if (barCount == 0)
        return;
    // Counting 1.6 slots per bar leaves gaps: 5 bars in a plot 300 wide stand 60 apart and are 300
    // / 8 = 37 wide.
    const int barSlots = (16 * barCount) / 10;
    const int barWidth = barSlots > 0 ? (width - axisX) / barSlots : 0;
    for (int j = 0; j < barCount; ++j) {
        // The axis top is 5 * step: value 60 at step 20 in a plot 200 high gives 60 * 200 / 100 =
        // 120. The bound below keeps the result within int, and what it cuts would lie outside the
        // clip anyway.
        const long long scaled = (qint64(values[j]) * (height - 2 * margin)) / (5 * step);
        const int barHeight = int(qBound<qint64>(-height, scaled, height));
        const int x = barCentre(width, barCount, j) - barWidth / 2;
        painter.drawRect(x, (height - margin) - barHeight, barWidth, barHeight);
    }
}

void BarGraph::resizeEvent(QResizeEvent *)
{
    update();
}
