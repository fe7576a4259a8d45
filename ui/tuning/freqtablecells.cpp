// The fitting table's channel rows: the value of each cell from the tuning
// arrays, the cells themselves (a label of the row's list, or the position of
// the trimmer that controls the parameter on the trimmer's colour), their
// tips, the table of the shown tab, the All column and the click slots.
#include "ui/tuning/freqtable.h"

#include <memory>

#include <QTableWidget>

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/decimalsign.h"
#include "ui_freqtable.h"

namespace
{

// Tips of the two rows that differ between the low-cut and high-cut channel
// of the two-channel families.
const char *const twoChannelRatioTips[]
    = { QT_TRANSLATE_NOOP("freqTable", "Channel 1: Low CR Ratio"),
          QT_TRANSLATE_NOOP("freqTable", "Channel 2: High CR Ratio") };
const char *const twoChannelThresholdTips[]
    = { QT_TRANSLATE_NOOP("freqTable", "Channel 1: Low Cut Threshold"),
          QT_TRANSLATE_NOOP("freqTable", "Channel 2: High Cut Threshold") };

// The table owns the items of its cells; an item for a cell that the table
// lacks goes at once.
void placeItem(QTableWidget *table, int row, int column, std::unique_ptr<QTableWidgetItem> item)
{
    if (row < table->rowCount() && column < table->columnCount())
        table->setItem(row, column, item.release());
}

} // namespace

QString freqTable::rowKey(int row)
{
    static const QStringList keys { "MPO", "BEQx", "CR", "TK" };
    return keys.value(row);
}

// The labels as the cells show them; a cell's text is found again among them.
QStringList freqTable::rowLabels(int row)
{
    if (row < 0 || row > 3)
        return {};
    return withDecimalSign(glb_data.tuningTables[rowKey(row)]);
}

// The value index a Simple cell shows: a pair of channels, or all of them in
// the All column. Two and four channels share one MPO.
int freqTable::simpleCellValue(int row, int column) const
{
    const int n = channels();
    const bool all = column == simpleAllColumn();
    const int first = 2 * column;
    switch (row) {
    case 0:
        if (n == 2 || n == 4)
            return mpoLevels->value(0);
        return all ? averageMpo(0, n) : averageMpo(first, 2);
    case 1:
        if (all)
            return averageGain(0, amp->getBandPointCount(allGainBand()));
        return averageGain(glb_data.channelFirstBand[first],
            amp->getBandPointCount(first) + amp->getBandPointCount(first + 1));
    case 2:
        if (all)
            return averageRatio(0, n);
        return n == 2 ? ratios->value(column) : averageRatio(first, 2);
    default:
        if (all)
            return averageThreshold(0, n);
        return n == 2 ? thresholds->value(column) : averageThreshold(first, 2);
    }
}

// The value index an Advanced cell shows: one channel, or all of them. With
// two channels each channel has two columns.
int freqTable::advancedCellValue(int row, int column) const
{
    const int n = channels();
    const bool all = column == advancedAllColumn();
    const int channel = n == 2 ? column / 2 : column;
    switch (row) {
    case 0:
        if (n == 2 || n == 4)
            return mpoLevels->value(0);
        return all ? averageMpo(0, n) : mpoLevels->value(column);
    case 1:
        if (all)
            return averageGain(0, amp->getBandPointCount(allGainBand()));
        return averageGain(glb_data.channelFirstBand[column], amp->getBandPointCount(column));
    case 2:
        return all ? averageRatio(0, n) : ratios->value(channel);
    default:
        return all ? averageThreshold(0, n) : thresholds->value(channel);
    }
}

void freqTable::setSimpleCell(int row, int column, int value)
{
    if (programFits())
        placeItem(ui->tableSimple, row, column,
            makeChannelItem(row, value, simpleTrimmerKey(row, column)));
}

void freqTable::setAdvancedCell(int row, int column, int value)
{
    if (!programFits())
        return;
    const QString key = row == 0 ? "MPO_level" : row == 3 ? "threshold" : QString();
    placeItem(ui->tableAdvanced, row, column, makeChannelItem(row, value, key));
}

// A new centred item; a trimmer that controls the cell's parameter shows its
// position (only on a live instrument) on its colour.
std::unique_ptr<QTableWidgetItem> freqTable::makeChannelItem(
    int row, int value, const QString &trimmerKey)
{
    const QStringList labels = rowLabels(row);
    auto item = std::make_unique<QTableWidgetItem>(labels.value(value));
    item->setTextAlignment(Qt::AlignCenter);
    // The family's trimmer map is asked first: the model's property is read
    // from the configuration file.
    if (!trimmerKey.isEmpty() && isMappedToTrimmer(trimmerKey) && amp->hasTrimmers()) {
        if (!amp->noLiveInstrument)
            item->setText(labels.value(trimmerPosition(mappedTrimmer)));
        item->setBackground(trimmerColor(mappedTrimmer));
    }
    return item;
}

bool freqTable::cutChannelColumns() const
{
    return familyValues(amp->ampType()).screens.cutChannelColumns;
}

// The VO1's Simple columns are its low-cut and high-cut channels.
QString freqTable::simpleTrimmerKey(int row, int column) const
{
    if (!cutChannelColumns())
        return row == 0 ? "MPO_level" : row == 3 ? "threshold" : QString();
    if (row == 0)
        return "MPO_level";
    if ((row == 2 || row == 3) && column < 2) {
        static const char *const keys[2][2]
            = { { "LC_ratio", "HC_ratio" }, { "LC_threshold", "HC_threshold" } };
        return keys[row - 2][column];
    }
    return {};
}

// Tool and status tips of the cells present now.
void freqTable::setChannelCellTips()
{
    if (!programFits() || !hasChannelLayout())
        return;
    for (int row = 0; row < 4; ++row) {
        const QStringList advanced = advancedTips(row);
        for (int column = 0; column <= advancedAllColumn(); ++column) {
            if (QTableWidgetItem *item = ui->tableAdvanced->item(row, column)) {
                item->setToolTip(advanced.value(column));
                item->setStatusTip(advanced.value(column));
            }
        }
        const QStringList simple = simpleTips(row);
        for (int column = 0; column <= simpleAllColumn(); ++column) {
            if (QTableWidgetItem *item = ui->tableSimple->item(row, column)) {
                item->setToolTip(simple.value(column));
                item->setStatusTip(simple.value(column));
            }
        }
    }
}

QStringList freqTable::advancedTips(int row) const
{
    const QString all[] = { tr("All Channels MPO Level"), tr("All Channels Gain"),
        tr("All Channels CR Ratio"), tr("All Channels Threshold") };
    QStringList tips;
    const int n = channels();
    for (int column = 0; column < advancedAllColumn(); ++column) {
        const int channel = (n == 2 ? column / 2 : column) + 1;
        if (n == 2 && row == 2)
            tips << tr(twoChannelRatioTips[channel - 1]);
        else if (n == 2 && row == 3)
            tips << tr(twoChannelThresholdTips[channel - 1]);
        else if (row == 0)
            tips << tr("Channel %1: MPO Level").arg(channel);
        else if (row == 1)
            tips << tr("Channel %1: Gain").arg(channel);
        else if (row == 2)
            tips << tr("Channel %1: CR Ratio").arg(channel);
        else
            tips << tr("Channel %1: Threshold").arg(channel);
    }
    return tips << all[row];
}

QStringList freqTable::simpleTips(int row) const
{
    if (channels() != 2) {
        QStringList tips;
        for (int column = 0; column < simpleAllColumn(); ++column) {
            const int first = 2 * column + 1;
            if (row == 0)
                tips << tr("Channels %1 & %2: MPO Level").arg(first).arg(first + 1);
            else if (row == 1)
                tips << tr("Channels %1 & %2: Gain").arg(first).arg(first + 1);
            else if (row == 2)
                tips << tr("Channels %1 & %2: CR Ratio").arg(first).arg(first + 1);
            else
                tips << tr("Channels %1 & %2: Threshold").arg(first).arg(first + 1);
        }
        return tips << advancedTips(row).constLast();
    }
    // Two channels: the Advanced tips of each channel's first column, but
    // the gain row names its channels as "Channels".
    const QStringList advanced = advancedTips(row);
    if (row == 1)
        return { tr("Channels 1: Gain"), tr("Channels 2: Gain"), advanced.constLast() };
    return { advanced.at(0), advanced.at(2), advanced.constLast() };
}

// The channel or parameter table of the shown tab, whose current cell becomes
// the table's; the slot's graph is told which of its region layouts serves it.
QTableWidget *freqTable::currentTable()
{
    const int tab = ui->tabWidget->currentIndex();
    if (TuningGraph *graph = ownGraph())
        graph->regionVariant = tab == 0 ? 0 : 1;
    QTableWidget *table = ui->tableSimple;
    if (channels() == 2 && tab == 1)
        table = ui->tableParams;
    else if (hasChannelLayout() && channels() != 2 && tab == 1)
        table = ui->tableAdvanced;
    else if (hasChannelLayout() && channels() != 2 && tab == 2)
        table = ui->tableParams;
    currentRow = table->currentRow();
    currentColumn = table->currentColumn();
    return table;
}

void freqTable::refreshAllMpoCell()
{
    refreshAllCell(0, averageMpo(0, channels()));
}

void freqTable::refreshAllGainCell()
{
    refreshAllCell(1, averageGain(0, amp->getBandPointCount(allGainBand())));
}

void freqTable::refreshAllRatioCell()
{
    refreshAllCell(2, averageRatio(0, channels()));
}

void freqTable::refreshAllThresholdCell()
{
    refreshAllCell(3, averageThreshold(0, channels()));
}

void freqTable::refreshAllCell(int row, int value)
{
    if (!hasChannelLayout())
        return;
    if (currentTable() == ui->tableSimple)
        setSimpleCell(row, simpleAllColumn(), value);
    else if (channels() != 2)
        setAdvancedCell(row, advancedAllColumn(), value);
}

void freqTable::on_tableSimple_cellClicked(int row, int column)
{
    if (Tuning *tuning = screen())
        tuning->enableAdjustButtons();
    currentRow = row;
    currentColumn = column;
    if (mirrorsToOther()) {
        otherTable->currentRow = row;
        otherTable->currentColumn = column;
    }
}

void freqTable::on_tableAdvanced_cellClicked(int row, int column)
{
    on_tableSimple_cellClicked(row, column);
    if (TuningGraph *graph = ownGraph())
        graph->update();
}

// A click reads the cell on both linked tables and ends the region selections
// of both graphs and the other table's multiple selection.
void freqTable::on_tableSimple_itemClicked(QTableWidgetItem *)
{
    selectCell(currentRow, currentColumn);
    if (mirrorsToOther())
        otherTable->selectCell(currentRow, currentColumn);
    if (Tuning *tuning = screen()) {
        tuning->graphLeft()->clearRegionSelection();
        tuning->graphRight()->clearRegionSelection();
    }
    if (otherTable)
        otherTable->clearMultiSelection();
}

void freqTable::on_tableAdvanced_itemClicked(QTableWidgetItem *item)
{
    on_tableSimple_itemClicked(item);
}
