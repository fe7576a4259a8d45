// From a stepped channel cell to the tuning-array entries it stands for: the
// channels of rows 0, 2 and 3 and the gain points of row 1, all of them for the
// All column. The slot's edit moves each entry one label in the step's
// direction within its row's list, unless a trimmer controls the parameter;
// the cells showing the moved entries are then rewritten with their rounded
// means.
#include "ui/tuning/freqtable.h"

#include <QTableWidget>

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "instrument/slotedit.h"
#include "ui_freqtable.h"

namespace
{

// The band argument that stands for every gain point.
constexpr int allGainPoints = -1;

QList<int> range(int first, int count)
{
    QList<int> entries;
    for (int i = first; i < first + count; ++i)
        entries << i;
    return entries;
}

// The configuration key naming the trimmer that drives a parameter: the one
// of the family's trimmer rows, else the fallback.
const char *trimmerMapKey(int ampType, const char *parameter, const char *fallback)
{
    for (const TrimmerRow &row : familyValues(ampType).trimmerKeys) {
        if (qstrcmp(row.parameter, parameter) == 0)
            return row.mapKey;
    }
    return fallback;
}

} // namespace

void freqTable::stepSimpleCell(int row, int column)
{
    if (row < 0 || row > 3 || channelRowLocked(row, true))
        return;
    const int n = channels();
    const bool all = column == simpleAllColumn();
    if (row == 1) {
        stepGainPoints(all ? gainPointsOfBand(allGainPoints)
                           : gainPointsOfBand(2 * column) + gainPointsOfBand(2 * column + 1));
    } else if (row == 0 && (n == 2 || n == 4)) {
        stepChannels(row, { 0 });
    } else if (n == 2) {
        // The VO1 has two channels; the other two-channel families move
        // four entries from the All column.
        stepChannels(row, all ? range(0, cutChannelColumns() ? 2 : 4) : QList<int> { column });
    } else {
        stepChannels(row, all ? range(0, n) : range(2 * column, 2));
    }
    refreshAfterStep(row, all, true);
}

void freqTable::stepAdvancedCell(int row, int column)
{
    if (row < 0 || row > 3 || channelRowLocked(row, false))
        return;
    const int n = channels();
    const bool all = column == advancedAllColumn();
    if (row == 1)
        stepGainPoints(gainPointsOfBand(all ? allGainPoints : column));
    else if (row == 0 && n == 4)
        stepChannels(row, { 0 });
    else
        stepChannels(row, all ? range(0, n) : QList<int> { column });
    refreshAfterStep(row, all, false);
}

// A trimmer that controls the one MPO or the threshold of the two- and
// four-channel families locks the whole step; a key the configuration lacks
// (-2) locks as well.
bool freqTable::channelRowLocked(int row, bool simpleTable) const
{
    const int n = channels();
    const int type = amp->ampType();
    if (row == 0 && (n == 4 || (n == 2 && simpleTable)))
        return amp->hasTrimmers()
            && amp->get_a_config(trimmerMapKey(type, "MPO_level", "MPO_MAP")) != 0;
    if (row == 3 && (n == 4 || (n == 2 && !cutChannelColumns())))
        return amp->hasTrimmers()
            && amp->get_a_config(trimmerMapKey(type, "threshold", "TK_MAP")) != 0;
    return false;
}

// A family that maps trimmers to its low-cut and high-cut channels' ratio and
// threshold (the VO1) locks them one by one.
bool freqTable::channelLocked(int row, int channel) const
{
    if ((row != 2 && row != 3) || channel > 1)
        return false;
    static const char *const keys[2][2]
        = { { "LC_ratio", "HC_ratio" }, { "LC_threshold", "HC_threshold" } };
    const char *mapKey = trimmerMapKey(amp->ampType(), keys[row - 2][channel], nullptr);
    return mapKey && amp->get_a_config(mapKey) != 0;
}

void freqTable::stepChannels(int row, const QList<int> &channels)
{
    QList<int> unlocked;
    for (int channel : channels) {
        if (!channelLocked(row, channel))
            unlocked << channel;
    }
    glb_data.slotEdit(slot()).stepTableRow(row, unlocked, stepUp, rowLabels(row).size());
}

void freqTable::stepGainPoints(const QList<int> &points)
{
    glb_data.slotEdit(slot()).stepTableRow(1, points, stepUp, rowLabels(1).size());
}

// The gain points of a band in the family's layout; none for a band the
// layout lacks.
QList<int> freqTable::gainPointsOfBand(int band) const
{
    const int n = channels();
    if (cutChannelColumns()) {
        static const QList<QList<int>> vo1Bands { { 0, 1 }, { 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } };
        return band == allGainPoints ? range(0, 10) : vo1Bands.value(band);
    }
    if (band == allGainPoints)
        return range(0, n == 16 ? 16 : 12);
    switch (n) {
    case 2:
    case 4: {
        static const QList<QList<int>> fourBands { { 0, 1 }, { 2, 3 }, { 4, 5, 6, 7 },
            { 8, 9, 10, 11 } };
        return fourBands.value(band);
    }
    case 6:
        return band >= 0 && band < 6 ? range(2 * band, 2) : QList<int>();
    case 8:
        if (band >= 0 && band < 4)
            return { band };
        return band >= 4 && band < 8 ? range(2 * band - 4, 2) : QList<int>();
    case 16:
        return band >= 0 && band < 16 ? QList<int> { band } : QList<int>();
    default:
        return {};
    }
}

QVector<int> *freqTable::arrayOfRow(int row) const
{
    switch (row) {
    case 0:
        return mpoLevels;
    case 1:
        return bandGains;
    case 2:
        return ratios;
    default:
        return thresholds;
    }
}

// A gain cell of a channel column is rewritten by the edit itself; the rows
// of the one MPO always, other rows when the All column moved them all.
void freqTable::refreshAfterStep(int row, bool allColumn, bool simpleTable)
{
    const int n = channels();
    const bool rewriteRow = allColumn || (row == 0 && (n == 2 || n == 4));
    if (rewriteRow) {
        if (simpleTable)
            refreshSimpleRow(row);
        else
            refreshAdvancedRow(row);
    }
    if (row == 0 && n != 2 && n != 4)
        refreshAllMpoCell();
    else if (row == 2)
        refreshAllRatioCell();
    else if (row == 3)
        refreshAllThresholdCell();
}

// A pair column of rows 0, 2 and 3 shows the first channel of its pair.
void freqTable::refreshSimpleRow(int row)
{
    const int n = channels();
    const bool oneMpo = n == 2 || n == 4;
    for (int column = 0; column < simpleAllColumn(); ++column) {
        const int first = 2 * column;
        int value;
        if (row == 1)
            value = simpleCellValue(1, column);
        else if (row == 0 && oneMpo)
            value = mpoLevels->value(0);
        else
            value = arrayOfRow(row)->value(n == 2 ? column : first);
        setSimpleCell(row, column, value);
    }
    if (row == 0 && oneMpo)
        setSimpleCell(0, simpleAllColumn(), mpoLevels->value(0));
}

void freqTable::refreshAdvancedRow(int row)
{
    const int n = channels();
    for (int column = 0; column < n; ++column) {
        int value;
        if (row == 1)
            value = advancedCellValue(1, column);
        else if (row == 0 && n == 4)
            value = mpoLevels->value(0);
        else
            value = arrayOfRow(row)->value(column);
        setAdvancedCell(row, column, value);
    }
    if (row == 0 && n == 4)
        setAdvancedCell(0, n, mpoLevels->value(0));
}

int freqTable::averageGain(int first, int count) const
{
    return average(*bandGains, first, count);
}

int freqTable::averageMpo(int first, int count) const
{
    return average(*mpoLevels, first, count);
}

int freqTable::averageRatio(int first, int count) const
{
    return average(*ratios, first, count);
}

int freqTable::averageThreshold(int first, int count) const
{
    return average(*thresholds, first, count);
}

// The index nearest to the mean, a half going up; no index for no entries.
int freqTable::average(const QVector<int> &array, int first, int count)
{
    if (count < 1)
        return -1;
    float sum = 0;
    for (int i = first; i < first + count; ++i)
        sum += array.value(i);
    return int(sum / count + 0.5f);
}

// A single listed cell stays; cells the shown table lacks are passed over.
void freqTable::clearMultiSelection()
{
    if (selectedCells.size() < 2)
        return;
    for (const Cell &cell : qAsConst(selectedCells)) {
        if (QTableWidgetItem *item = currentTable()->item(cell.first, cell.second))
            item->setSelected(false);
    }
    selectedCells.clear();
}
