/*
 * Turns volume-control figures into red bars through BarGraph's setBars(), either from counts per
 * position or from one value per program.
 */
#include "ui/datalog/volumecontrolsettings.h"

#include <QLocale>

VolumeControlSettings::VolumeControlSettings(QWidget *parent)
    : BarGraph(parent)
{
}

// The caption's number is the mean position over all choices counted; with no
// choice it reads 0.0.
void VolumeControlSettings::setData(const int *values, int count)
{
    QVector<int> bars;
    QStringList barLabels;
    // Each position weighs as often as it was chosen: counts 2, 0, 6 give 0*2 + 1*0 + 2*6 = 12,
    // and a total of 8 makes the average 1.5.
    double weighted = 0.0;
    for (int i = 0; i < count; ++i) {
        bars << values[i];
        barLabels << QString::asprintf("%02d", i);
        weighted += double(i) * values[i];
    }
    setBars(bars, barLabels);
    brush = QBrush(Qt::red);
    const double average = total != 0.0 ? weighted / total : 0.0;
    caption = tr("Average VC Position per wearing is %1").arg(QLocale().toString(average, 'f', 1));
}

void VolumeControlSettings::setProgramValues(const std::array<int, 5> &values)
{
    setBars(QVector<int>(values.begin(), values.end()), { "1", "2", "3", "4", "5" });
    brush = QBrush(Qt::red);
}
