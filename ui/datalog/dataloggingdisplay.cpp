// What the data-logging page shows of the decoded log: the filtered event
// list, the charts and the totals.
#include <QCheckBox>
#include <QLocale>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/datalogeventword.h"
#include "instrument/genericamp.h"
#include "ui/datalog/datalogging.h"
#include "ui_datalogging.h"

namespace
{

// The least number of bars of each histogram.
constexpr int leastVcBars = 17;
constexpr int leastWearBars = 12;

// One past the last non-zero entry, but at least least.
template <typename Bins> int barCountOf(const Bins &bins, int least)
{
    // With least 12 and the last non-zero entry at index 14 the result is 15; with zeros alone it
    // stays 12. The bins must hold at least least entries, because the histograms read that many
    // values from their start.
    int count = least;
    for (int i = 0; i < int(bins.size()); ++i) {
        if (bins[size_t(i)] != 0)
            count = qMax(count, i + 1);
    }
    return count;
}

} // namespace

// The filters choose by the event's type, so they hold under every language.
void DataLogging::updateData()
{
    // Each box is paired with the event type it lets through. The filters touch only the list: the
    // charts and totals below cover the whole log whatever is checked.
    const QList<QPair<QCheckBox *, int>> filters = { { ui->cbFilterLowBattery, LowBatteryEvent },
        { ui->cbFilterPowerOn, PowerOnEvent }, { ui->cbFilterPushButtons, PushButtonEvent },
        { ui->cbFilterVolumeControl, VolumeControlEvent } };
    QList<int> shownTypes;
    for (const auto &filter : filters) {
        if (filter.first->isChecked() || ui->cbFilterAll->isChecked())
            shownTypes << filter.second;
    }
    QList<int> types;
    // Lines and types run in parallel, entry k of one belonging to entry k of the other, since
    // eventLines() leaves a rejected event out of both.
    const QStringList lines = eventLines(&types);
    ui->scrollerRawData->clear();
    for (int k = 0; k < lines.size(); ++k) {
        if (shownTypes.contains(types[k]))
            ui->scrollerRawData->addItem(lines[k]);
    }
    showCharts();
    // The log's clock runs in sixths of an hour, as do the event times: a clock of 9 gives 1.50
    // hours.
    showTotals(log.logClock / 6.0);
    update();
}

void DataLogging::showCharts()
{
    // The larger count of the two slots is used, whichever side is shown. It also indexes
    // programTime, so it must not exceed that array's size.
    const int programs = qMax(glb_data.ha1.getMaxProgramCount(), glb_data.ha2.getMaxProgramCount());
    // The pie keeps its slices by name, so those of an earlier reading or language would stay
    // beside the new ones.
    pieProgramUsage.clearSlices();
    for (int p = 0; p < programs; ++p)
        pieProgramUsage.addSlice(glb_data.programName(p), log.programTime[size_t(p)]);
    const auto vcBins = log.vcPositionBins;
    vcPositionsGraph.setData(vcBins.data(), barCountOf(vcBins, leastVcBars));
    wearTimesGraph.setData(
        log.wearTimeBins.data(), barCountOf(log.wearTimeBins, leastWearBars), log.totalLogHours);
}

void DataLogging::showTotals(double onTimeHours)
{
    ui->lblvalVolumeControlEvents->setText(QString::number(log.volumeControlEvents));
    ui->lblvalPushButtonEvents->setText(QString::number(log.pushButtonEvents));
    ui->lblvalPowerOnEvents->setText(QString::number(log.powerOnEvents));
    ui->lblvalLowBatteryEvents->setText(QString::number(log.lowBatteryEvents));
    ui->lblvalTotalEvents->setText(QString::number(log.goodEventCount));
    // QLocale writes the decimal sign of the user's locale, so one and a half hours reads "1.50"
    // or "1,50".
    ui->lblvalTotalHours->setText(QLocale().toString(double(log.totalLogHours), 'f', 2));
    ui->lblvalONTime->setText(QLocale().toString(onTimeHours, 'f', 2));
    ui->lblvalPgmChanges->setText(QString::number(log.programChanges));
    ui->lblvalVCPosChanges->setText(QString::number(log.vcPositionChanges));
}

QStringList DataLogging::eventLines(QList<int> *types) const
{
    // The event type is the index into this list, so the order must follow the types' values: 1
    // reads "Power On Event" and 4 "Low Battery Event".
    const QStringList eventTypeName = { tr("   "), tr("Power On Event"), tr("Volume Control Event"),
        tr("Push Button Event"), tr("Low Battery Event") };
    QStringList lines;
    for (int j = 0; j < log.g_Datalogging_event_count; ++j) {
        const int type = log.g_Datalogging_Event[size_t(j)];
        // A rejected event goes to the log file with its reason and yields neither line nor type.
        if (log.isRejected(j)) {
            Log("errors.log", 4) << "CorruptedEvent: g_Datalogging_Event[" << j << "] = " << type
                                 << "      %      eventTypeName.size() = "
                                 << int(eventTypeName.size())
                                 << ";  reason: " << log.badEventReasons.value(j);
            continue;
        }
        const int time = log.eventTime[size_t(j)];
        // The arguments fill the markers by number, not by place: the hours are the fifth argument
        // although they stand right after the time. A time of 15 reads "Time = 15 (2.50 hours)"
        // with a decimal point.
        lines << tr("%1: Time = %2 (%5 hours); Pgm Pos = %3; VC Pos = %4")
                     .arg(eventTypeName.value(type % eventTypeName.size()))
                     .arg(time)
                     .arg(log.programPosition[size_t(j)])
                     .arg(log.vcPosition[size_t(j)])
                     .arg(QLocale().toString(time / 6.0, 'f', 2));
        if (types)
            types->append(type);
    }
    return lines;
}
