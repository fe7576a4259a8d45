// Editing the fitting table in steps: a cell's value is read, moved by one
// step and applied. A channel cell moves the tuning-array entries it stands
// for; an Other Params row is stored into the parameters at once. Every step
// command is repeated on the other slot's table while the screen is linked.
#include "ui/tuning/freqtable.h"

#include <QTableWidget>

#include "catalogue/ampparamlookups.h"
#include "catalogue/ampparamvalidate.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui_freqtable.h"

int freqTable::selectCell(int row, int column)
{
    if (row == -1 || column == -1)
        return selectedValue;
    QTableWidget *table = currentTable();
    QTableWidgetItem *item = table->item(row, column);
    if (!item)
        return selectedValue;
    const int tab = ui->tabWidget->currentIndex();
    if (tab == paramsTab()) {
        if (!ui->tableParams->verticalHeaderItem(row))
            return selectedValue;
        const QString key = otherParamsKeys.value(row);
        if (findAmpParameter(amp->ampType(), key))
            selectedValue = otherParamValue(key);
    } else if (tab == 0 || (tab == 1 && hasChannelLayout())) {
        selectedValue = rowLabels(row).indexOf(item->text());
    }
    return selectedValue;
}

void freqTable::stepCell(int row, int delta)
{
    const int tab = ui->tabWidget->currentIndex();
    if (tab == paramsTab())
        stepParamsCell(row, delta);
    else if (tab == 0 || (tab == 1 && channels() != 2))
        stepChannelCell(row, delta);
}

// A step up lowers the MPO index (the MPO lists start at their highest
// setting) and raises the others. The gain is bounded by the mappers.
void freqTable::stepChannelCell(int row, int delta)
{
    if (!programFits() || row < 0 || row > 3)
        return;
    if (row == 0) {
        selectedValue -= delta;
        stepUp = delta < 0;
    } else {
        selectedValue += delta;
        stepUp = delta >= 0;
    }
    if (row == 1)
        return;
    const int size = rowLabels(row).size();
    if (selectedValue < 0)
        selectedValue = 0;
    if (selectedValue >= size)
        selectedValue = size - 1;
}

// The catalogue's untranslated name of the parameter says which way a row
// steps and the key where its value lives, so a translated row label changes
// neither.
void freqTable::stepParamsCell(int row, int delta)
{
    if (!ui->tableParams->verticalHeaderItem(row) || row >= otherParamsKeys.size())
        return;
    const QString key = otherParamsKeys.at(row);
    const AmpParameter *record = findAmpParameter(amp->ampType(), key);
    if (!record || isMappedToTrimmer(key))
        return;
    const short old = short(selectedValue);
    // Filters named by their cut step the other way.
    const bool reversed = record->displayName.contains("High Cut", Qt::CaseInsensitive)
        || record->displayName.contains("Feedback Notch", Qt::CaseInsensitive);
    const int direction = reversed ? -delta : delta;
    selectedValue += direction;
    stepUp = reversed ? delta < 0 : delta >= 0;
    short value = short(old + direction * record->step);
    if (selectedValue < 0)
        selectedValue = 0;
    if (selectedValue > record->valueLabels.size() - 1)
        selectedValue = record->valueLabels.size() - 1;
    value = short(ampParamValidate(amp->ampType(), key, value));
    if (isConfigWideKey(key))
        amp->set_a_config_short(key, value);
    else
        amp->set_current_param(key, value);
}

void freqTable::writeCellToParameters(int row, int column, int value)
{
    if (!programFits())
        return;
    const int tab = ui->tabWidget->currentIndex();
    if (tab == paramsTab()) {
        showOtherParamValue(row, column, value, channels() == 2 || amp->hasTrimmers());
        return;
    }
    if (!hasChannelLayout())
        return;
    if (tab == 0)
        stepSimpleCell(row, column);
    else if (tab == 1)
        stepAdvancedCell(row, column);
    refreshEditedCell(row, column, value);
}

void freqTable::showOtherParamValue(int row, int column, int value, bool askTrimmer)
{
    QTableWidget *table = ui->tableParams;
    const QString key = otherParamsKeys.value(row);
    if (!table->verticalHeaderItem(row) || !findAmpParameter(amp->ampType(), key))
        return;
    QTableWidgetItem *item = table->item(row, column);
    if (askTrimmer && isMappedToTrimmer(key)) {
        if (!item || amp->noLiveInstrument)
            return;
        item->setText(ampParamValueLabel(amp->ampType(), key, trimmerPosition(mappedTrimmer)));
        item->setBackground(trimmerColor(mappedTrimmer));
    } else if (item) {
        item->setText(ampParamValueLabel(amp->ampType(), key, value));
    } else {
        return;
    }
    table->resizeRowToContents(row);
}

// The stepped channel cell shows its new value, or the position of the
// trimmer that controls it.
void freqTable::refreshEditedCell(int row, int column, int value)
{
    QTableWidget *table = currentTable();
    QTableWidgetItem *item = table->item(row, column);
    if (!item)
        return;
    // The VO1's further ratio and threshold columns are the mappers' to show.
    if (cutChannelColumns() && (row == 2 || row == 3) && column > 1)
        return;
    const QString key = editedCellTrimmerKey(row, column);
    if (!key.isEmpty() && isMappedToTrimmer(key)) {
        if (!amp->noLiveInstrument)
            item->setText(rowLabels(row).value(trimmerPosition(mappedTrimmer)));
        item->setBackground(trimmerColor(mappedTrimmer));
        return;
    }
    if (row != 1) {
        item->setText(rowLabels(row).value(value));
        return;
    }
    const bool simple = table == ui->tableSimple;
    item->setText(
        rowLabels(1).value(simple ? simpleCellValue(1, column) : advancedCellValue(1, column)));
    refreshAllGainCell();
}

QString freqTable::editedCellTrimmerKey(int row, int column) const
{
    const int n = channels();
    if (n == 2 && cutChannelColumns()) {
        if (row == 0)
            return "MPO_level";
        static const char *const keys[2][2]
            = { { "LC_ratio", "HC_ratio" }, { "LC_threshold", "HC_threshold" } };
        return (row == 2 || row == 3) && column < 2 ? keys[row - 2][column] : QString();
    }
    if ((n == 2 || n == 4 || n == 6) && amp->hasTrimmers())
        return row == 0 ? "MPO_level" : row == 3 ? "threshold" : QString();
    return {};
}

void freqTable::selectStepWrite(int row, int column, int delta)
{
    selectCell(row, column);
    stepCell(row, delta);
    writeCellToParameters(row, column, selectedValue);
}

void freqTable::increaseCell(short row, short column)
{
    stepCellAndMirror(row, column, 1);
}

void freqTable::decreaseCell(short row, short column)
{
    stepCellAndMirror(row, column, -1);
}

void freqTable::stepCellAndMirror(short row, short column, int delta)
{
    selectStepWrite(row, column, delta);
    if (!mirrorsToOther())
        return;
    otherTable->markedColumn = markedColumn;
    otherTable->selectStepWrite(row, column, delta);
}

void freqTable::increaseSelectedCells()
{
    stepSelectedCells(1);
}

void freqTable::decreaseSelectedCells()
{
    stepSelectedCells(-1);
}

// The current cell and then the multiple selection, each once; the linked
// other table steps the same cells from its own values.
void freqTable::stepSelectedCells(int delta)
{
    const QList<Cell> cells = cellsToStep(Cell(currentRow, currentColumn));
    for (const Cell &cell : cells)
        selectStepWrite(cell.first, cell.second, delta);
    if (!mirrorsToOther())
        return;
    otherTable->markedColumn = markedColumn;
    for (const Cell &cell : cells)
        otherTable->selectStepWrite(cell.first, cell.second, delta);
}

// A cell that is current and listed as well moves one step, not two: one press
// of "+" or "-" is one step of every cell the user chose.
QList<freqTable::Cell> freqTable::cellsToStep(const Cell &current) const
{
    QList<Cell> cells { current };
    for (const Cell &cell : selectedCells) {
        if (!cells.contains(cell))
            cells << cell;
    }
    return cells;
}
