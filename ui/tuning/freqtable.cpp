#include "ui/tuning/freqtable.h"

freqTable::freqTable(int side, QWidget *parent)
    : QWidget(parent)
    , firstSlot(side == 0)
{
}

void freqTable::updateTables() {}

void freqTable::updateOtherParamsTable() {}

void freqTable::clearMultiSelection() {}

void freqTable::increaseSelectedCells() {}

void freqTable::decreaseSelectedCells() {}

int freqTable::selectCell(int, int)
{
    return 0;
}

void freqTable::increaseCell(int, int) {}

void freqTable::decreaseCell(int, int) {}
