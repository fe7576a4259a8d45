#ifndef UI_TUNING_FREQTABLE_H
#define UI_TUNING_FREQTABLE_H

#include <QWidget>

// The fitting table of one slot (side 0 ha1, side 1 ha2) beneath its graph on
// the tuning screen. This first form holds the members the screen calls; the
// tabs, the channel tables and the cell editing grow here.
class freqTable : public QWidget {
    Q_OBJECT

public:
    freqTable(int side, QWidget *parent);

    void setOtherTable(freqTable *other) { otherTable = other; }
    void updateTables();
    void updateOtherParamsTable();
    void clearMultiSelection();
    short currentTab() const { return tab; }
    void setCurrentTab(short index) { tab = index; }
    void increaseSelectedCells();
    void decreaseSelectedCells();
    int selectCell(int row, int column);
    void increaseCell(int row, int column);
    void decreaseCell(int row, int column);
    QList<int> selectedColumns() const { return {}; }

    int currentRow = 0;
    int currentColumn = 0;
    int markedRow = 0;
    int markedColumn = 0;

private:
    freqTable *otherTable = nullptr;
    bool firstSlot;
    short tab = 0;
};

#endif
