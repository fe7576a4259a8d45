// The fitting table's set-up: its form and tabs, the ear colours of its
// headers, the layout of the channel tables per family, the tab handling and
// the pointer, wheel and keyboard handling.
#include "ui/tuning/freqtable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QWheelEvent>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/decimalsign.h"
#include "ui/widgets/runtimeform.h"
#include "ui_freqtable.h"

using namespace AmpTypeCode;

namespace
{

// The frequency captions of the channel columns, before "All".
struct ColumnCaptions {
    int channels;
    QStringList simple;
    QStringList advanced;
};

const ColumnCaptions columnCaptions[] = {
    { 2, { "750", "4.75k" }, { "375", "1.25k", "2.75k", "5.75k" } },
    { 4, { "750", "4.75k" }, { "375", "1.25k", "2.75k", "5.75k" } },
    { 6, { "750", "3.25k", "5.75k" }, { "375", "1.25k", "2.75k", "3.75k", "4.75k", "6.75k" } },
    { 8, { "250", "1.25k", "3k", "5.75k" },
        { "200", "500", "1k", "1.5k", "2.75k", "3.25k", "4.75k", "6.75k" } },
    { 16, { "250", "1.25k", "2.25k", "3.25k", "4.25k", "5.25k", "6.25k", "7.25k" },
        { "200", "500", "1k", "1.5k", "2k", "2.5k", "3k", "3.5k", "4k", "4.5k", "5k", "5.5k", "6k",
            "6.5k", "7k", "7.5k" } },
};

// The first gain point of each channel column.
QVector<short> channelBandStarts(int channels)
{
    switch (channels) {
    case 2:
    case 4:
        return { 0, 2, 4, 8 };
    case 6:
        return { 0, 2, 4, 6, 8, 10 };
    case 8:
        return { 0, 1, 2, 3, 4, 6, 8, 10 };
    case 16:
        return { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
    default:
        return {};
    }
}

// The caption's width within the style's margins, as the header draws it.
int captionWidth(const QHeaderView &header, int column)
{
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const QString caption = header.model()->headerData(column, Qt::Horizontal).toString();
    return header.fontMetrics().horizontalAdvance(caption) + 2 * margin;
}

// Equal columns that fill the width, what the division leaves over to the
// last; a column whose caption needs more than its share takes what it needs,
// and the others share the rest.
QVector<int> columnWidths(const QHeaderView &header, int width)
{
    const int columns = header.count();
    QVector<int> widths(columns, 0);
    int rest = width;
    int open = columns;
    for (bool taken = true; taken && open > 0;) {
        taken = false;
        const int share = rest / open;
        for (int column = 0; column < columns; ++column) {
            const int needed = captionWidth(header, column);
            if (widths[column] == 0 && needed > share) {
                widths[column] = needed;
                rest -= needed;
                --open;
                taken = true;
            }
        }
    }
    int last = -1;
    for (int column = 0; column < columns; ++column) {
        if (widths[column] == 0) {
            widths[column] = qMax(rest / open, 0);
            last = column;
        }
    }
    if (last >= 0)
        widths[last] += qMax(rest - open * (rest / open), 0);
    return widths;
}

} // namespace

freqTable::freqTable(int side, QWidget *parent)
    : QWidget(parent)
    , firstSlot(side == 0)
    , ui(new Ui_freqTable())
{
    loadForm("freqtable.ui");
    amp = &glb_data.slot(slot());
    TuningArrays &arrays = glb_data.tuningArrays[slot()];
    bandGains = &arrays.bandGain;
    mpoLevels = &arrays.mpo;
    ratios = &arrays.ratio;
    thresholds = &arrays.threshold;
    setHeaderColours();
    mappedTrimmer = 0;
    controlHeld = false;
    buildChannelBandStart();
    readMpoEnable();
    rebuildLayout();

    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &freqTable::tableChanged);
    for (QTableWidget *table : { ui->tableSimple, ui->tableAdvanced }) {
        connect(table, &QTableWidget::itemEntered, this, &freqTable::itemEntered);
        connect(table, &QTableWidget::itemPressed, this, &freqTable::itemPressed);
    }
    connect(ui->tableParams, &QTableWidget::itemEntered, this, &freqTable::itemEnteredParam);
    connect(ui->tableParams, &QTableWidget::itemPressed, this, &freqTable::itemPressedParam);
    connect(
        ui->tableParams, &QTableWidget::cellClicked, this, &freqTable::on_tableSimple_cellClicked);
    connect(
        ui->tableParams, &QTableWidget::itemClicked, this, &freqTable::on_tableSimple_itemClicked);
    adjustSize();
    ui->tableSimple->setMouseTracking(true);
    ui->tableAdvanced->setMouseTracking(true);
    applyStyleSheet(this, "tuningtable.css");
    previousTab = channels() == 2 ? 0 : 1;
}

freqTable::~freqTable()
{
    delete ui;
}

void freqTable::loadForm(const QString &fileName)
{
    if (!bindLoadedForm(fileName))
        ui->setupUi(this);
}

// A form file of the style folder must hold every widget the table uses.
bool freqTable::bindLoadedForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    if (!form.isLoaded())
        return false;
    form.bind(ui->tabWidget, "tabWidget");
    form.bind(ui->tblSimple, "tblSimple");
    form.bind(ui->tableSimple, "tableSimple");
    form.bind(ui->tblAdvanced, "tblAdvanced");
    form.bind(ui->tableAdvanced, "tableAdvanced");
    form.bind(ui->tblParams, "tblParams");
    form.bind(ui->tableParams, "tableParams");
    form.bind(ui->tabConfig, "tabConfig");
    return form.finish();
}

// The headers take the colour of the table's ear: white text on the left
// ear's colour, black text on the right ear's. Without a colour for the ear
// they keep the style's background with its button text, which their
// disabled state would otherwise grey.
void freqTable::setHeaderColours()
{
    const bool leftFirst
        = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    const int ear = leftFirst ? slot() : (slot() + 1) % 2;
    const QString colour = AudiogramGraph::sideColor(ear);
    const QString text = ear == 0 ? "white" : "black";
    const QString sheet = colour.isEmpty()
        ? "::section { color : " + palette().color(QPalette::Active, QPalette::ButtonText).name()
            + ";}"
        : "::section { color : " + text + "; background-color : " + colour + ";}";
    // The detailed and parameter tables' headers in the values' small font:
    // the program's larger one, which a sheet of their own would give them,
    // leaves the values a column too narrow for "Disable" or "1250 Hz" at
    // 1024 x 768, and with eight channels "2.75k" wider than its column beside
    // the larger rows' names.
    const QString small
        = QString("QHeaderView { font-size : %1pt; } ").arg(ui->tableParams->font().pointSize());
    ui->tableSimple->horizontalHeader()->setStyleSheet(sheet);
    ui->tableSimple->verticalHeader()->setStyleSheet(sheet);
    for (QTableWidget *table : { ui->tableAdvanced, ui->tableParams }) {
        table->horizontalHeader()->setStyleSheet(small + sheet);
        table->verticalHeader()->setStyleSheet(small + sheet);
    }
}

// All three tables for the slot's family; nothing without an instrument.
void freqTable::rebuildLayout()
{
    if (amp->ampType() == typeNone)
        return;
    readMpoEnable();
    arrangeTabs();
    for (QTableWidget *table : { ui->tableSimple, ui->tableAdvanced, ui->tableParams }) {
        table->setRowCount(0);
        table->setColumnCount(0);
    }
    setChannelTableHeaders();
    buildChannelBandStart();
    updateTables();
    setChannelCellTips();
    fillOtherParamsTable();
    for (QTableWidget *table : { ui->tableSimple, ui->tableAdvanced, ui->tableParams }) {
        table->horizontalHeader()->setEnabled(false);
        table->verticalHeader()->setEnabled(false);
        table->setCornerButtonEnabled(false);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    applySpans();
}

// Two channels have no Advanced tab; Config Params stays last.
void freqTable::arrangeTabs()
{
    QTabWidget *tabs = ui->tabWidget;
    const int n = channels();
    if (n == 2 && tabs->count() == 4)
        tabs->removeTab(1);
    // Translated like the form's own title, so a family change does not
    // bring back the English label until the next language change.
    if (n != 2 && tabs->count() == 3)
        tabs->insertTab(1, ui->tblAdvanced, tr("Advanced"));
    tabs->removeTab(tabs->indexOf(ui->tabConfig));
    tabs->addTab(ui->tabConfig, tr("Config Params"));
}

void freqTable::setChannelTableHeaders()
{
    const int n = channels();
    const QStringList rows { tr("MPO (dB)"), tr("Gain (dB)"), tr("Comp Ratio"), tr("TK (dB)") };
    ui->tableSimple->setColumnCount(simpleAllColumn() + 1);
    ui->tableAdvanced->setColumnCount(advancedAllColumn() + 1);
    for (QTableWidget *table : { ui->tableSimple, ui->tableAdvanced }) {
        table->setRowCount(4);
        table->setVerticalHeaderLabels(rows);
    }
    for (const ColumnCaptions &captions : columnCaptions) {
        if (captions.channels != n)
            continue;
        ui->tableSimple->setHorizontalHeaderLabels(
            withDecimalSign(captions.simple) + QStringList { tr("All") });
        ui->tableAdvanced->setHorizontalHeaderLabels(
            withDecimalSign(captions.advanced) + QStringList { tr("All") });
    }
}

void freqTable::buildChannelBandStart()
{
    const QVector<short> starts = channelBandStarts(channels());
    for (int k = 0; k < starts.size(); ++k)
        glb_data.channelFirstBand[k] = starts.at(k);
}

void freqTable::readMpoEnable()
{
    if (amp->ampType() == typeCalder)
        mpoEnabled = amp->get_current_param("MPO_Enable") == 1;
}

// Cells that stand for one value of several channels are joined.
void freqTable::applySpans()
{
    QTableWidget *simple = ui->tableSimple;
    QTableWidget *advanced = ui->tableAdvanced;
    simple->clearSpans();
    advanced->clearSpans();
    switch (amp->ampType()) {
    case typeVO1:
    case typeTarn:
    case typeTarnNr:
    case typeHalcyra:
        advanced->setSpan(0, 0, 1, 5);
        for (int row : { 2, 3 }) {
            advanced->setSpan(row, 0, 1, 2);
            advanced->setSpan(row, 2, 1, 2);
        }
        simple->setSpan(0, 0, 1, 3);
        break;
    case typeDO2:
    case typeVX3:
    case typeBrisko:
    case typeDO2_Special:
        advanced->setSpan(0, 0, 1, 5);
        simple->setSpan(0, 0, 1, 3);
        break;
    case typeHalcyra450:
    case typeVelion4:
    case typeVarnellEg:
        for (int row : { 0, 3 }) {
            advanced->setSpan(row, 0, 1, 5);
            simple->setSpan(row, 0, 1, 3);
        }
        break;
    case typeCalder:
        if (!mpoEnabled) {
            advanced->setSpan(0, 0, 1, 9);
            simple->setSpan(0, 0, 1, 5);
        }
        break;
    default:
        break;
    }
}

void freqTable::updateTables()
{
    if (!programFits() || !hasChannelLayout())
        return;
    const int columns = channels() == 2 ? 4 : channels();
    for (int k = 0; k < columns; ++k) {
        if (k % 2 == 0) {
            for (int row = 0; row < 4; ++row)
                setSimpleCell(row, k / 2, simpleCellValue(row, k / 2));
        }
        for (int row = 0; row < 4; ++row)
            setAdvancedCell(row, k, advancedCellValue(row, k));
    }
    for (int row = 0; row < 4; ++row)
        setSimpleCell(row, simpleAllColumn(), simpleCellValue(row, simpleAllColumn()));
    for (int row = 0; row < 4; ++row)
        setAdvancedCell(row, advancedAllColumn(), advancedCellValue(row, advancedAllColumn()));
}

short freqTable::currentTab() const
{
    return short(ui->tabWidget->currentIndex());
}

void freqTable::setCurrentTab(short index)
{
    ui->tabWidget->setCurrentIndex(index);
}

QList<int> freqTable::selectedColumns() const
{
    QList<int> columns;
    for (const Cell &cell : selectedCells)
        columns << cell.second;
    return columns;
}

// Runs after the tab-change slot on every change of the current tab.
void freqTable::tableChanged(int newIndex)
{
    if (newIndex != 1)
        fitCells(ui->tableSimple);
    if (newIndex != 0)
        fitCells(ui->tableAdvanced);
    if (newIndex == paramsTab())
        fitOtherParamsRows();
    if (newIndex != configTab()) {
        previousTab = short(newIndex);
        return;
    }
    // Linked ears share one editor, which the table of ear index 0 toggles.
    Tuning *tuning = screen();
    if (tuning && !(tuning->linked && amp->getEarIndex() != 0))
        tuning->createConfigEditor();
    ui->tabWidget->setCurrentIndex(previousTab);
}

void freqTable::fitCells(QTableWidget *table)
{
    const int height = table->viewport()->height();
    const int width = table->viewport()->width();
    const int columns = qMax(table->columnCount(), 1);
    // The style's least row height would push the last row below a short view.
    table->verticalHeader()->setMinimumSectionSize(0);
    table->verticalHeader()->setDefaultSectionSize(height / qMax(table->rowCount(), 1));
    table->horizontalHeader()->setDefaultSectionSize(width / columns);
    // The cells fill the view (inside the table's frame), every caption whole:
    // at 1024 x 768 an equal share leaves "1.25k" of eight channels 49 of the
    // 52 pixels it needs beside the German row names. A stretched last section
    // would keep the width it took in a wider view before the page was laid
    // out, and push the All column and the spanned cells out of the view.
    const QVector<int> widths = columnWidths(*table->horizontalHeader(), width);
    for (int column = 0; column < widths.size(); ++column)
        table->horizontalHeader()->resizeSection(column, widths[column]);
}

void freqTable::showEvent(QShowEvent *)
{
    showHandling();
}

void freqTable::showHandling()
{
    amp = &glb_data.slot(slot());
    glb_data.buildTuningTables();
    rebuildLayout();
    tableChanged(ui->tabWidget->currentIndex());
}

void freqTable::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    if (glb_data.screens().currentPage() == PageTuning)
        showHandling();
}

void freqTable::resizeEvent(QResizeEvent *)
{
    tableChanged(ui->tabWidget->currentIndex());
}

// The pointer entering an adjust button shows both graphs' regions for the
// table that the button steps.
bool freqTable::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        Tuning *tuning = screen();
        if (tuning && tuning->activeTableSide == slot())
            repaintGraphs(true);
    }
    return false;
}

void freqTable::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        controlHeld = true;
}

void freqTable::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        controlHeld = false;
}

// A press makes the cell current; with Control held the cell current before
// joins the multiple selection (once), otherwise the selection ends.
void freqTable::itemPressed(QTableWidgetItem *tableItem)
{
    if (Tuning *tuning = screen())
        tuning->activeTableSide = quint8(slot());
    if (controlHeld) {
        const Cell previous(currentRow, currentColumn);
        if (previous.first >= 0 && previous.second >= 0 && !selectedCells.contains(previous))
            selectedCells.append(previous);
        QTableWidget *table = currentTable();
        for (const Cell &cell : qAsConst(selectedCells)) {
            if (QTableWidgetItem *item = table->item(cell.first, cell.second))
                item->setSelected(true);
        }
    } else {
        selectedCells.clear();
    }
    currentRow = markedRow = tableItem->row();
    currentColumn = markedColumn = tableItem->column();
}

void freqTable::itemPressedParam(QTableWidgetItem *tableItem)
{
    if (Tuning *tuning = screen())
        tuning->activeTableSide = quint8(slot());
    currentRow = markedRow = tableItem->row();
    currentColumn = markedColumn = tableItem->column();
}

void freqTable::itemEntered(QTableWidgetItem *tableItem)
{
    markedRow = tableItem->row();
    markedColumn = tableItem->column();
    const bool both = mirrorsToOther();
    if (both) {
        otherTable->markedRow = markedRow;
        otherTable->markedColumn = markedColumn;
    }
    repaintGraphs(both);
}

void freqTable::itemEnteredParam(QTableWidgetItem *tableItem)
{
    itemEntered(tableItem);
}

// One step of the current cell and the multiple selection per wheel turn.
void freqTable::wheelEvent(QWheelEvent *event)
{
    QTableWidgetItem *item = currentTable()->item(currentRow, currentColumn);
    if (!item || item->row() == -1 || item->column() == -1) {
        event->ignore();
        return;
    }
    if (mirrorsToOther()) {
        otherTable->currentRow = currentRow;
        otherTable->currentColumn = currentColumn;
    }
    markedColumn = currentColumn;
    stepSelectedCells(event->angleDelta().y() > 0 ? 1 : -1);
    if (Tuning *tuning = screen())
        tuning->eventuallyUpdateGraphs();
}

void freqTable::on_tabWidget_currentChanged(int index)
{
    Tuning *tuning = screen();
    if (tuning)
        tuning->disableAdjustButtons();
    const bool params = index == paramsTab();
    loadChannelTable(index);
    followTab(index, params);
    if (tuning && tuning->linked && otherTable && otherTable->isEnabled()) {
        otherTable->setCurrentTab(short(index));
        otherTable->loadChannelTable(index);
        otherTable->followTab(index, params);
    }
}

// The newly shown channel table from the tuning arrays, with its tips.
void freqTable::loadChannelTable(int index)
{
    // Two channels are filled by updateTables alone.
    if (hasChannelLayout() && channels() != 2) {
        for (int row = 0; row < 4; ++row) {
            if (index == 0) {
                for (int column = 0; column <= simpleAllColumn(); ++column)
                    setSimpleCell(row, column, simpleCellValue(row, column));
            } else if (index == 1) {
                for (int column = 0; column <= advancedAllColumn(); ++column)
                    setAdvancedCell(row, column, advancedCellValue(row, column));
            }
        }
    }
    setChannelCellTips();
}

// Other Params shows its rows anew; a channel tab points the graph at the
// frequency regions of its columns.
void freqTable::followTab(int index, bool paramsTab)
{
    if (!hasChannelLayout())
        return;
    if (paramsTab)
        updateOtherParamsTable();
    else
        setRegionLayout(index);
}

void freqTable::setRegionLayout(int tab)
{
    if (TuningGraph *graph = ownGraph()) {
        graph->regionVariant = tab != 0 ? 1 : 0;
        graph->createFrequencyUpdateRegions();
    }
}

Tuning *freqTable::screen()
{
    return glb_mainWindow ? glb_mainWindow->tuningScreen() : nullptr;
}

TuningGraph *freqTable::ownGraph() const
{
    Tuning *tuning = screen();
    if (!tuning)
        return nullptr;
    return firstSlot ? tuning->graphLeft() : tuning->graphRight();
}

void freqTable::repaintGraphs(bool both) const
{
    Tuning *tuning = screen();
    if (!tuning)
        return;
    if (both) {
        tuning->graphLeft()->update();
        tuning->graphRight()->update();
    } else {
        ownGraph()->update();
    }
}

int freqTable::channels() const
{
    return amp->numberOfChannels();
}

bool freqTable::hasChannelLayout() const
{
    switch (channels()) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 16:
        return true;
    default:
        return false;
    }
}

bool freqTable::programFits() const
{
    return amp->getActiveProgram() < amp->getProgramCount();
}

int freqTable::paramsTab() const
{
    return channels() == 2 ? 1 : 2;
}

int freqTable::configTab() const
{
    return paramsTab() + 1;
}

int freqTable::simpleAllColumn() const
{
    return channels() == 2 ? 2 : channels() / 2;
}

int freqTable::advancedAllColumn() const
{
    return channels() == 2 ? 4 : channels();
}

// The band of getBandPointCount that covers every gain point.
int freqTable::allGainBand() const
{
    return channels() == 16 ? 16 : 8;
}

// A disabled other table stands on a program it does not show: it takes no step.
bool freqTable::mirrorsToOther() const
{
    const Tuning *tuning = screen();
    return tuning && tuning->linked && otherTable && otherTable->isEnabled()
        && otherTable->currentTab() == currentTab() && glb_data.ha1.ampType() != typeNone
        && glb_data.ha2.ampType() != typeNone;
}
