/*
 * Draws named values as a pie with a legend to its right. The slices sit in a map sorted by name,
 * and that order rules the pie, the colours and the legend rows alike. Sizes are worked out anew
 * at each painting from the parent's area and the legend's longest line, so nothing needs updating
 * when the page is resized or the slices change.
 */
#include "ui/datalog/piewidget.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ui/datalog/datalogpages.h"

namespace
{

// The first slice's place in Qt's list of named colours.
constexpr int firstColour = 13;
// Qt measures pie angles in sixteenths of a degree: 360 * 16.
constexpr int fullCircle = 5760;
// The legend fits beside the pie in its placeholder in this size.
constexpr int legendPointSize = 7;
// Between the pie and the legend's boxes.
constexpr int legendGap = 10;

} // namespace

PieWidget::PieWidget(QWidget *parent)
    : QWidget(parent)
{
    useCompactFont(*this, legendPointSize);
}

void PieWidget::addSlice(const QString &name, int value)
{
    // A name already present gets the new value instead of a second slice.
    slices.insert(name, value);
}

void PieWidget::clearSlices()
{
    slices.clear();
}

namespace
{

// The tiny start keeps the shares defined when every value is 0.
double totalOf(const QMap<QString, int> &slices)
{
    double total = 0.0000001;
    for (int value : slices)
        total += value;
    return total;
}

} // namespace

QSize PieWidget::area() const
{
    // The placeholder's size counts when there is one; its layout has no margins, so the chart
    // covers it.
    return parentWidget() ? parentWidget()->size() : size();
}

QStringList PieWidget::legendTexts() const
{
    const double total = totalOf(slices);
    QStringList texts;
    // Adding 0.5 before the cut rounds to the nearest percent: values 1 and 2 read 33% and 67%.
    // Rounded one by one, the shares need not add up to 100, as three equal values read 33% each.
    for (auto slice = slices.cbegin(); slice != slices.cend(); ++slice)
        texts << QString("%1 (%2%)").arg(slice.key()).arg(int(slice.value() * 100 / total + 0.5));
    return texts;
}

// The pie takes three fifths of the width at most, and leaves the legend the
// width its longest line needs ("Programm 5 (ATS) (6%)" beside a narrow pie).
int PieWidget::diameter() const
{
    int legendWidth = 0;
    for (const QString &text : legendTexts())
        legendWidth = qMax(legendWidth, fontMetrics().horizontalAdvance(text));
    // Besides its text a legend line needs the gap, its square box of one font height and a space
    // the width of an x.
    if (legendWidth > 0)
        legendWidth += legendGap + fontMetrics().height() + fontMetrics().horizontalAdvance('x');
    const int room = area().width() - legendWidth;
    // In an area of 200 by 150 with 110 for the legend, the limits are 120, 90 and 150, so the pie
    // is 90 wide. A legend wider than the area gives 0, not a negative size.
    return qMax(0, qMin(qMin((60 * area().width()) / 100, room), area().height()));
}

QRect PieWidget::legendBox(int row) const
{
    const int h = fontMetrics().height();
    // Rows lie one and a quarter font heights apart: with a height of 12 they start at 10, 25 and
    // 40.
    return QRect(diameter() + legendGap, 10 + row * ((5 * h) / 4), h, h);
}

QVector<std::pair<QRect, QString>> PieWidget::legend() const
{
    QVector<std::pair<QRect, QString>> lines;
    for (const QString &line : legendTexts()) {
        // The line is not appended yet, so the size is its row number.
        const QRect box = legendBox(lines.size());
        QRect text;
        text.setLeft(box.right() + fontMetrics().horizontalAdvance('x'));
        text.setTop(box.top());
        text.setRight(area().width() - 1);
        text.setBottom(box.bottom());
        lines.append({ text, line });
    }
    return lines;
}

void PieWidget::paintEvent(QPaintEvent *)
{
    const double total = totalOf(slices);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QStringList colours = QColor::colorNames();
    int colourIndex = firstColour;
    const int d = diameter();
    const QRect pie(0, 0, d, d);
    const QVector<std::pair<QRect, QString>> lines = legend();
    int start = 0;
    int row = 0;
    for (auto slice = slices.cbegin(); slice != slices.cend(); ++slice, ++row) {
        // The cut to whole units can leave a sliver open at the end but never lets slices overlap:
        // three equal values of 1 get 1919 units each, 5757 of 5760.
        const int span = int(slice.value() / total * fullCircle);
        // The index wraps round, so more slices than remaining colours start the list again.
        const QColor colour(colours.at(colourIndex++ % colours.size()));
        QRadialGradient lit(QPointF((d - 1) / 2, (d - 1) / 2), d / 2, QPointF(0, 0));
        lit.setColorAt(0.0, Qt::white);
        lit.setColorAt(1.0, colour);
        // The text pen is kept because pie and box are drawn without an outline. It must be back
        // before drawText(), which draws with the pen, and before the next round saves it again.
        const QPen textPen = painter.pen();
        painter.setPen(Qt::NoPen);
        painter.setBrush(lit);
        painter.drawPie(pie, start, span);
        start += span;
        const QRect box = legendBox(row);
        QLinearGradient shade(box.topLeft(), box.bottomRight());
        shade.setColorAt(0.0, colour);
        shade.setColorAt(1.0, Qt::white);
        painter.setBrush(shade);
        painter.drawRect(box);
        painter.setPen(textPen);
        // legend() walks the same map in the same order, so row finds the line of this slice.
        painter.drawText(lines[row].first, Qt::AlignLeft | Qt::AlignVCenter, lines[row].second);
    }
}
