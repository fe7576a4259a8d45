/*
 * Three ways to fill a bar graph: numbered bars, wear-time ranges and sound-level ranges. Each
 * hands its bars and labels to setBars() and then sets the colours in finish(). The wear-time ones
 * write the caption last, because it divides by the inherited total.
 */
#include "ui/datalog/freqweartimes.h"

#include <numeric>

#include <QLocale>

FreqWearTimes::FreqWearTimes(QWidget *parent)
    : BarGraph(parent)
{
}

void FreqWearTimes::setData(const int *values, int count, float totalHours)
{
    QVector<int> bars;
    QStringList barLabels;
    for (int i = 0; i < count; ++i) {
        bars << values[i];
        // Labels count from 1 with two digits: index 0 reads "01".
        barLabels << QString::asprintf("%02d", i + 1);
    }
    setBars(bars, barLabels);
    finish();
    setWearCaption(totalHours);
}

void FreqWearTimes::setWearRanges(const std::array<int, 8> &values, float totalHours)
{
    setBars(QVector<int>(values.begin(), values.end()),
        { "<" + QLocale().toString(0.5), tr("0.5 to 2"), tr("2 to 4"), tr("4 to 8"), tr("8 to 12"),
            tr("12 to 16"), tr("16 to 20"), "20+" });
    finish();
    setWearCaption(totalHours);
}

void FreqWearTimes::setEnvironmentRanges(const std::array<int, 5> &below50,
    const std::array<int, 5> &from50, const std::array<int, 5> &from60,
    const std::array<int, 5> &from70, const std::array<int, 5> &above80)
{
    QVector<int> bars;
    // Each range's five values add up to one bar, in the order of the labels below.
    for (const auto *range : { &below50, &from50, &from60, &from70, &above80 })
        bars << std::accumulate(range->begin(), range->end(), 0);
    setBars(bars, { "<50", tr("50 to 60"), tr("60 to 70"), tr("70 to 80"), "80+" });
    finish();
}

void FreqWearTimes::finish()
{
    brush = QBrush(Qt::green);
    pen = axisPen();
}

// With no wearing the average is no number: it reads 0.0.
void FreqWearTimes::setWearCaption(float totalHours)
{
    // 30 hours over a total of 4 wearings give 7.5.
    const double average = total != 0.0 ? totalHours / total : 0.0;
    caption = tr("Average time per wearing is %1 hours").arg(QLocale().toString(average, 'f', 1));
}
