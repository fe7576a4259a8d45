#ifndef UI_TUNING_FREQTABLE_H
#define UI_TUNING_FREQTABLE_H

#include <memory>

#include <QColor>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QWidget>

struct AmpParameter;
class GenericAmp;
class QTableWidget;
class QTableWidgetItem;
class Tuning;
class TuningGraph;
class Ui_freqTable;

// The fitting table of one slot (side 0 ha1, side 1 ha2) beside its graph on
// the tuning screen. Its tabs show the current program: "Simple" (channels two
// by two), "Advanced" (one column per channel, removed for two channels),
// "Other Params" (further program parameters of the family) and "Config
// Params", which opens or closes the configuration editor and returns to the
// tab before. A channel cell shows a value index of the slot's tuning arrays;
// a step moves the entries the cell stands for through the slot's edit, which
// stores them into the program. An Other Params cell is stored into the
// program at once. While the screen is linked every
// step, selection and tab change is repeated on the other slot's table.
class freqTable : public QWidget
{
    Q_OBJECT

public:
    freqTable(int side, QWidget *parent);
    ~freqTable() override;

    void setOtherTable(freqTable *other) { otherTable = other; }
    // Both channel tables from the tuning arrays of the current program.
    void updateTables();
    // Texts and trimmer colours of the Other Params rows.
    void updateOtherParamsTable();
    // Rebuilds the rows while Other Params is shown (after a trimmer change).
    void refreshOtherParams();
    short currentTab() const;
    void setCurrentTab(short index);
    // The columns of the multiple selection, in the order it was gathered.
    QList<int> selectedColumns() const;
    void clearMultiSelection();

    // The value of a cell of the shown table: a label index for a channel
    // cell, the raw value for an Other Params row.
    int selectCell(int row, int column);
    void increaseCell(short row, short column);
    void decreaseCell(short row, short column);
    // The current cell and the multiple selection.
    void increaseSelectedCells();
    void decreaseSelectedCells();

    int currentRow = -1;
    int currentColumn = -1;
    // The cell last entered, pressed or stepped; the slot's graph highlights
    // the frequency region of its column.
    int markedRow = -1;
    int markedColumn = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_tableSimple_itemClicked(QTableWidgetItem *item);
    void on_tableAdvanced_itemClicked(QTableWidgetItem *item);
    void on_tableSimple_cellClicked(int row, int column);
    void on_tableAdvanced_cellClicked(int row, int column);
    void on_tabWidget_currentChanged(int index);
    void itemEnteredParam(QTableWidgetItem *tableItem);
    void itemEntered(QTableWidgetItem *tableItem);
    void itemPressed(QTableWidgetItem *tableItem);
    void itemPressedParam(QTableWidgetItem *tableItem);
    void tableChanged(int newIndex);

private:
    using Cell = QPair<int, int>;

    // Set-up and layout (freqtable.cpp).
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);
    void setHeaderColours();
    void rebuildLayout();
    void arrangeTabs();
    void setChannelTableHeaders();
    void buildChannelBandStart();
    void readMpoEnable();
    void applySpans();
    void fitCells(QTableWidget *table);
    void showHandling();
    // The tab handling (freqtable.cpp).
    void loadChannelTable(int index);
    void followTab(int index, bool paramsTab);
    void setRegionLayout(int tab);

    // What the table reaches of its screen; null without one.
    static Tuning *screen();
    TuningGraph *ownGraph() const;
    void repaintGraphs(bool both) const;
    int slot() const { return firstSlot ? 0 : 1; }
    int channels() const;
    bool hasChannelLayout() const;
    bool programFits() const;
    int paramsTab() const;
    int configTab() const;
    int simpleAllColumn() const;
    int advancedAllColumn() const;
    int allGainBand() const;
    // Linked screen, the same tab on both tables and both slots present.
    bool mirrorsToOther() const;

    // Channel cells (freqtablecells.cpp).
    void setSimpleCell(int row, int column, int value);
    void setAdvancedCell(int row, int column, int value);
    std::unique_ptr<QTableWidgetItem> makeChannelItem(
        int row, int value, const QString &trimmerKey);
    QString simpleTrimmerKey(int row, int column) const;
    // Whether the family's ratio and threshold rows hold a low-cut and a
    // high-cut channel, which trimmers control one by one.
    bool cutChannelColumns() const;
    void setChannelCellTips();
    QStringList simpleTips(int row) const;
    QStringList advancedTips(int row) const;
    int simpleCellValue(int row, int column) const;
    int advancedCellValue(int row, int column) const;
    QTableWidget *currentTable();
    void refreshAllMpoCell();
    void refreshAllGainCell();
    void refreshAllRatioCell();
    void refreshAllThresholdCell();
    void refreshAllCell(int row, int value);
    static QString rowKey(int row);
    static QStringList rowLabels(int row);

    // Other Params (freqtableparams.cpp).
    void fillOtherParamsTable();
    void appendOtherParamsRow(const AmpParameter &record, QStringList &rowLabels);
    void shareOtherParamsHeight();
    void fitOtherParamsRows();
    bool isConfigWideKey(const QString &key) const;
    int otherParamValue(const QString &key) const;

    // Cell editing (freqtableediting.cpp).
    void stepCell(int row, int delta);
    void stepChannelCell(int row, int delta);
    void stepParamsCell(int row, int delta);
    void writeCellToParameters(int row, int column, int value);
    void showOtherParamValue(int row, int column, int value, bool askTrimmer);
    void refreshEditedCell(int row, int column, int value);
    QString editedCellTrimmerKey(int row, int column) const;
    void selectStepWrite(int row, int column, int delta);
    void stepCellAndMirror(short row, short column, int delta);
    void stepSelectedCells(int delta);
    QList<Cell> cellsToStep(const Cell &current) const;

    // Trimmers (freqtabletrimmers.cpp).
    bool isMappedToTrimmer(const QString &key);
    int trimmerPosition(int trimmer) const;
    static QColor trimmerColor(int trimmer);

    // Cell-to-parameter mappers (freqtablemappers.cpp).
    void stepSimpleCell(int row, int column);
    void stepAdvancedCell(int row, int column);
    bool channelRowLocked(int row, bool simpleTable) const;
    bool channelLocked(int row, int channel) const;
    void stepChannels(int row, const QList<int> &channels);
    void stepGainPoints(const QList<int> &points);
    QList<int> gainPointsOfBand(int band) const;
    QVector<int> *arrayOfRow(int row) const;
    void refreshAfterStep(int row, bool allColumn, bool simpleTable);
    void refreshSimpleRow(int row);
    void refreshAdvancedRow(int row);
    int averageGain(int first, int count) const;
    int averageMpo(int first, int count) const;
    int averageRatio(int first, int count) const;
    int averageThreshold(int first, int count) const;
    static int average(const QVector<int> &array, int first, int count);

    bool mpoEnabled = false;
    bool stepUp = false;
    bool firstSlot;
    int mappedTrimmer = 0;
    bool controlHeld = false;
    QList<Cell> selectedCells;
    freqTable *otherTable = nullptr;
    GenericAmp *amp;
    QVector<int> *bandGains;
    QVector<int> *mpoLevels;
    QVector<int> *ratios;
    QVector<int> *thresholds;
    QStringList otherParamsKeys;
    int selectedValue = 0;
    Ui_freqTable *ui;
    short previousTab = 0;
};

#endif
