/*
 * Checks the two fitting tables of the tuning screen by pressing their cells and the adjust
 * buttons, then comparing what the widgets show and what the steps wrote to the instrument state
 * in the global glb_data. A test puts the family and its values into glb_data, lets the fixture
 * show the tuning screen, and then finds tables and buttons by object name; a change made under a
 * shown screen needs a new show or an explicit update call. Slot 0 (ha1, tuningArrays[0]) belongs
 * to tableLeft and slot 1 (ha2, tuningArrays[1]) to tableRight. In both channel tables the rows
 * are MPO, gain, ratio and threshold, so row 2 stands for the ratio throughout.
 */
#include <QAbstractButton>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/tuning.h"

using namespace AmpTypeCode;

namespace
{

// Every catalogue text in another language: the rows' labels no longer say
// which parameter a row is.
class CatalogueTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call this translator empty, and Qt
    // sends no language change for an empty one.
    bool isEmpty() const override { return false; }
    // Answers for the parameter catalogue alone. The prefix is what a test looks for to know that
    // the translation reached the labels.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The null string for any other context makes Qt go on to the next translator and at last
        // to the source text, so tab titles and the like keep their wording.
        return QByteArray(context) == "AmpParameter"
            ? "Übersetzt " + QString::number(qHash(sourceText))
            : QString();
    }
};

// Stand-alone, with the ears' colours of the headers.
void writeTableConfiguration(const QString &leftEar)
{
    // The two colours are repeated as literals in theHeadersTakeTheColoursOfTheirEars; change them
    // in both places. The argument takes the place of %1 and is "left" or "right", the ear that
    // slot 0 drives.
    writeTextFile("krt-conf.xml",
        QString("<root><db-type>0</db-type><manufacturer-id>7</manufacturer-id>"
                "<leftear-position>%1</leftear-position>"
                "<leftside-graph-color>#1f4e9c</leftside-graph-color>"
                "<rightside-graph-color>#d9534f</rightside-graph-color></root>")
            .arg(leftEar)
            .toUtf8());
}

// The titles come in tab order, so a comparison with a list checks the order of the tabs as well
// as their presence.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Reads the columns for Qt::Horizontal and the rows for Qt::Vertical.
QStringList headerTexts(const QTableWidget *table, Qt::Orientation orientation)
{
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
    for (int i = 0; i < count; ++i) {
        const QTableWidgetItem *item = orientation == Qt::Horizontal
            ? table->horizontalHeaderItem(i)
            : table->verticalHeaderItem(i);
        // A section that was never given a header item yields a null pointer. It counts as an
        // empty text, which makes the comparison fail readably instead of crashing the test.
        texts << (item ? item->text() : QString());
    }
    return texts;
}

// A cell without an item and a cell with an empty text come out alike, as an empty string.
QStringList cellTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// The tips of a channel table's cells, column by column, one list of four rows
// per column.
using CellTips = QVector<QStringList>;

// The tips of N channels of four and more: one channel or one pair of channels
// a column, the All column last.
CellTips channelTips(int channels, bool pairs)
{
    // The order is that of the table's rows, because compareTips uses the row number as the index
    // into each column's list.
    const QStringList quantities { "MPO Level", "Gain", "CR Ratio", "Threshold" };
    CellTips tips;
    // Four channels give two columns as pairs and four as single channels; the All column added
    // below makes that 3 and 5, the column counts of the Simple and the Advanced table.
    for (int c = 0; c < (pairs ? channels / 2 : channels); ++c) {
        QStringList column;
        // The channel numbers are filled in first and the quantity last, through the argument call
        // shared by both branches. With pairs, c = 1 gives "Channels 3 & 4: Gain"; without, it
        // gives "Channel 2: Gain".
        for (const QString &quantity : quantities)
            column << (pairs ? QString("Channels %1 & %2: %3").arg(2 * c + 1).arg(2 * c + 2)
                             : QString("Channel %1: %2").arg(c + 1))
                          .arg(quantity);
        tips << column;
    }
    QStringList all;
    for (const QString &quantity : quantities)
        all << "All Channels " + quantity;
    tips << all;
    return tips;
}

// Where a cell has an item, its tool tip and its status tip are the column's
// text of its row.
void compareTips(const QTableWidget *table, const CellTips &tips)
{
    // A failed check in this helper returns from the helper alone: the test is marked as failed,
    // but its next statements still run.
    int items = 0;
    for (int column = 0; column < tips.size(); ++column) {
        for (int row = 0; row < 4; ++row) {
            const QTableWidgetItem *item = table->item(row, column);
            if (!item)
                continue;
            ++items;
            // Table, row and column go into the message, since a failure inside the loop would
            // otherwise not tell which cell it was.
            const QString where
                = QString("%1 row %2 column %3 ").arg(table->objectName()).arg(row).arg(column);
            QVERIFY2(item->toolTip() == tips[column][row],
                qPrintable(where + item->toolTip() + " for " + tips[column][row]));
            QVERIFY2(item->statusTip() == tips[column][row],
                qPrintable(where + item->statusTip() + " for " + tips[column][row]));
        }
    }
    // Cells without an item are skipped above, so a table with no items at all would pass unseen.
    // Two items a column are the least accepted: 6 of the 12 cells when there are three columns.
    QVERIFY2(items >= 2 * tips.size(), qPrintable(table->objectName()));
}

// The cell must hold an item and be visible in a shown table, for its position on the screen is
// where the press goes.
void pressCell(QTableWidget *table, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    const QPoint at = table->visualItemRect(table->item(row, column)).center();
    // Item views take their mouse events through the viewport, and visualItemRect is in the
    // viewport's coordinates, so the events go there and not to the table widget.
    QTest::mousePress(table->viewport(), Qt::LeftButton, modifiers, at);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, modifiers, at);
}

} // namespace

// The fitting tables of the tuning screen over simulated instruments: their
// tabs, rows and columns by family, the Other Params rows, and the steps of
// the adjust buttons on channel cells and parameter rows.
class FreqTableTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again for each of its data rows. Slot 0
    // starts on the left ear; a test that needs another configuration writes it over this one
    // before it shows the screen.
    void init()
    {
        fixture.enter();
        writeTableConfiguration("left");
    }
    void cleanup() { fixture.leave(); }

    // From four channels on, N channels give N / 2 + 1 Simple columns and N + 1 Advanced ones: 16
    // channels give 9 and 17.
    void theTabsAndChannelColumnsFollowTheChannelCount_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("simple");
        QTest::addColumn<QStringList>("advanced");
        const QStringList four = { "Simple", "Advanced", "Other Params", "Config Params" };
        // Two channels get the column captions of four. The Advanced table still exists and can be
        // found by name; what is missing is its tab.
        QTest::newRow("Halcyra, 2 channels")
            << int(typeHalcyra) << QStringList { "Simple", "Other Params", "Config Params" }
            << QStringList { "750", "4.75k", "All" }
            << QStringList { "375", "1.25k", "2.75k", "5.75k", "All" };
        QTest::newRow("Velion4, 4 channels")
            << int(typeVelion4) << four << QStringList { "750", "4.75k", "All" }
            << QStringList { "375", "1.25k", "2.75k", "5.75k", "All" };
        QTest::newRow("Velion6, 6 channels")
            << int(typeVelion6) << four << QStringList { "750", "3.25k", "5.75k", "All" }
            << QStringList { "375", "1.25k", "2.75k", "3.75k", "4.75k", "6.75k", "All" };
        QTest::newRow("Velion8, 8 channels")
            << int(typeVelion8) << four << QStringList { "250", "1.25k", "3k", "5.75k", "All" }
            << QStringList { "200", "500", "1k", "1.5k", "2.75k", "3.25k", "4.75k", "6.75k",
                   "All" };
        QTest::newRow("Velion16, 16 channels")
            << int(typeVelion16) << four
            << QStringList { "250", "1.25k", "2.25k", "3.25k", "4.25k", "5.25k", "6.25k", "7.25k",
                   "All" }
            << QStringList { "200", "500", "1k", "1.5k", "2k", "2.5k", "3k", "3.5k", "4k", "4.5k",
                   "5k", "5.5k", "6k", "6.5k", "7k", "7.5k", "All" };
    }
    void theTabsAndChannelColumnsFollowTheChannelCount()
    {
        QFETCH(int, family);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, simple);
        QFETCH(QStringList, advanced);
        // The family has to be in place before the screen is shown, because tabs and columns are
        // read right after the show.
        simulate(glb_data.ha1, family);
        simulate(glb_data.ha2, family);
        freqTable &table = *fixture.showTuning().tableLeft;
        QCOMPARE(tabTitles(child<QTabWidget>(table, "tabWidget")), tabs);
        for (const char *name : { "tableSimple", "tableAdvanced" })
            QCOMPARE(headerTexts(child<QTableWidget>(table, name), Qt::Vertical),
                (QStringList { "MPO (dB)", "Gain (dB)", "Comp Ratio", "TK (dB)" }));
        QCOMPARE(headerTexts(child<QTableWidget>(table, "tableSimple"), Qt::Horizontal), simple);
        QCOMPARE(
            headerTexts(child<QTableWidget>(table, "tableAdvanced"), Qt::Horizontal), advanced);
        // An item is not enough here: a missing item and an empty text both fail.
        for (const QString &cell : cellTexts(child<QTableWidget>(table, "tableSimple"), 0))
            QVERIFY2(!cell.isEmpty(), "every row of the first column shows a value");
        // The family's number in the name keeps the pictures of the data rows apart.
        QVERIFY(!saveScreenshot(table, QString("freqtable-simple-%1").arg(family)).isEmpty());
    }

    // On the first show of the page at 1024 x 768, every column and row of the
    // Simple table lies inside its view, the All column and the spanned MPO and
    // TK cells with them, the columns fill the view, and each is as wide as its
    // caption needs.
    void theSimpleTableFitsItsViewOnTheFirstShow_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("Velion4") << int(typeVelion4);
        QTest::newRow("Velion8") << int(typeVelion8);
    }
    void theSimpleTableFitsItsViewOnTheFirstShow()
    {
        QFETCH(int, family);
        simulate(glb_data.ha1, family);
        simulate(glb_data.ha2, family);
        // The size is set before the page is shown, so that the very first layout is the one
        // measured, without a later resize that could correct it.
        fixture.openWindow().resize(1024, 768);
        Tuning &tuning = fixture.showTuning();
        QTableWidget *simple = child<QTableWidget>(*tuning.tableLeft, "tableSimple");
        const QSize view = simple->viewport()->size();
        QHeaderView *columns = simple->horizontalHeader();
        QHeaderView *rows = simple->verticalHeader();
        // The last column is the All column.
        const int last = simple->columnCount() - 1;
        // The right edge of the last column must meet the view's edge exactly: less would leave a
        // gap, more would push the All column out of sight.
        QCOMPARE(columns->sectionViewportPosition(last) + columns->sectionSize(last), view.width());
        // Widths are whole pixels, so the last column may take up the rest of the division, at
        // most one pixel less than the number of columns. With three columns in 401 pixels the
        // widths are 133, 133 and 135, and 133 >= 135 - 2 holds.
        for (int column = 0; column < last; ++column)
            QVERIFY2(columns->sectionSize(column) >= columns->sectionSize(last) - last,
                qPrintable(QString("column %1 is as wide as the others").arg(column)));
        // The margin is asked from the header's own style, so the needed width follows the
        // platform the test runs on.
        const int margin = columns->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, columns);
        for (int column = 0; column <= last; ++column) {
            const QString caption = simple->horizontalHeaderItem(column)->text();
            // A caption needs its text width in the header's font and the margin on both sides.
            const int needed = columns->fontMetrics().horizontalAdvance(caption) + 2 * margin;
            QVERIFY2(columns->sectionSize(column) >= needed,
                qPrintable(QString("\"%1\" gets %2 of %3 pixels")
                               .arg(caption)
                               .arg(columns->sectionSize(column))
                               .arg(needed)));
        }
        // Position plus height of the last row. Unlike the columns, the rows need not fill the
        // view; they just must not run out of it.
        const int bottom = rows->sectionViewportPosition(simple->rowCount() - 1)
            + rows->sectionSize(simple->rowCount() - 1);
        QVERIFY2(bottom <= view.height(),
            qPrintable(QString("rows end at %1 of %2").arg(bottom).arg(view.height())));
        QVERIFY(!saveScreenshot(*fixture.window, QString("tuning-first-show-%1").arg(family))
                     .isEmpty());
    }

    // A family changed under a shown screen gets its tabs on the next show.
    // Once the user turns to a tab, every channel cell tells which channel and
    // which quantity it holds; cells written later carry no tips until the
    // next turn.
    void everyChannelCellCarriesItsTips_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<CellTips>("simple");
        QTest::addColumn<CellTips>("advanced");
        const QStringList channel1 { "Channel 1: MPO Level", "Channel 1: Gain",
            "Channel 1: Low CR Ratio", "Channel 1: Low Cut Threshold" };
        const QStringList channel2 { "Channel 2: MPO Level", "Channel 2: Gain",
            "Channel 2: High CR Ratio", "Channel 2: High Cut Threshold" };
        const QStringList all { "All Channels MPO Level", "All Channels Gain",
            "All Channels CR Ratio", "All Channels Threshold" };
        // In the Simple table of a two-channel family the gain row, index 1, says "Channels" even
        // for a single channel; the other three rows use the same texts as the Advanced table.
        QStringList simple1 = channel1;
        simple1[1] = "Channels 1: Gain";
        QStringList simple2 = channel2;
        simple2[1] = "Channels 2: Gain";
        // Each of the two channels fills two neighbouring Advanced columns, so its tips are
        // expected twice before the All column.
        QTest::newRow("Halcyra, 2 channels")
            << int(typeHalcyra) << CellTips { simple1, simple2, all }
            << CellTips { channel1, channel1, channel2, channel2, all };
        const struct {
            const char *name;
            int family;
            int channels;
        } families[] = { { "Velion4, 4 channels", typeVelion4, 4 },
            { "Velion6, 6 channels", typeVelion6, 6 }, { "Velion8, 8 channels", typeVelion8, 8 },
            { "Velion16, 16 channels", typeVelion16, 16 } };
        // The same channel count yields both expectations: pairs of channels for the Simple table,
        // single channels for the Advanced one.
        for (const auto &f : families)
            QTest::newRow(f.name) << f.family << channelTips(f.channels, true)
                                  << channelTips(f.channels, false);
    }
    void everyChannelCellCarriesItsTips()
    {
        QFETCH(int, family);
        QFETCH(CellTips, simple);
        QFETCH(CellTips, advanced);
        simulate(glb_data.ha1, family);
        simulate(glb_data.ha2, family);
        freqTable &table = *fixture.showTuning().tableLeft;
        auto *tabs = child<QTabWidget>(table, "tabWidget");
        // The tips come with a turn of the tabs, and selecting the tab that is already current
        // emits no change. Going to tab 1 and back therefore makes a real turn and ends on Simple.
        // Tab 1 is Other Params for two channels and Advanced otherwise.
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        auto *simpleTable = child<QTableWidget>(table, "tableSimple");
        compareTips(simpleTable, simple);
        // The Advanced table is checked as well, although Simple is the open tab and a two-channel
        // family shows no Advanced tab at all.
        compareTips(child<QTableWidget>(table, "tableAdvanced"), advanced);
        // The update gives the cells new items, and the tips went with the old ones. The gain cell
        // of the first column stands for the rest.
        table.updateTables();
        QCOMPARE(simpleTable->item(1, 0)->toolTip(), QString());
        QCOMPARE(simpleTable->item(1, 0)->statusTip(), QString());
    }

    // Starts with the family that has no Advanced tab and changes to one that has it, so the tab
    // must be put back into a tab widget that has already been shown without it.
    void theAdvancedTabComesBackForFourChannels()
    {
        simulate(glb_data.ha1, typeHalcyra);
        Tuning &tuning = fixture.showTuning();
        // The page is left before the family changes, so that the click on Tuning below is a new
        // show of the page and not a click on the page already open.
        fixture.window->when_butInstrumentSelection_clicked();
        simulate(glb_data.ha1, typeVelion4);
        fixture.window->when_butTuning_clicked();
        QCOMPARE(tabTitles(child<QTabWidget>(*tuning.tableLeft, "tabWidget")),
            (QStringList { "Simple", "Advanced", "Other Params", "Config Params" }));
    }

    // The lists are in row order, which other tests rely on when they press a row by number: for
    // Halcyra, row 1 is the high cut and row 4 the compression mode.
    void otherParamsListsTheFamilysFurtherParameters_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Halcyra") << int(typeHalcyra)
                                 << QStringList { "Low Cut", "High Cut", "Feedback Notch Filter",
                                        "Mic Expansion", "Compression Mode (All Programs)" };
        QTest::newRow("VarnellEG")
            << int(typeVarnellEg)
            << QStringList { "Low Cut Corner Frequency", "High Cut Corner Frequency",
                   "Noise Reduction", "Feedback Management", "Compression Mode" };
        QTest::newRow("Velion8") << int(typeVelion8)
                                 << QStringList { "Noise Reduction", "Feedback Management",
                                        "Compression Mode" };
        QTest::newRow("Velion4") << int(typeVelion4)
                                 << QStringList { "Expansion Enable", "Feedback Management",
                                        "Low Pass Filter", "High Pass Filter", "Noise Reduction",
                                        "Compression Mode (All Programs)" };
        // A family without further parameters must give an empty table, while its one column
        // header is still there.
        QTest::newRow("Calder") << int(typeCalder) << QStringList {};
    }
    void otherParamsListsTheFamilysFurtherParameters()
    {
        QFETCH(int, family);
        QFETCH(QStringList, rows);
        simulate(glb_data.ha1, family);
        simulate(glb_data.ha2, family);
        freqTable &table = *fixture.showTuning().tableLeft;
        auto *params = child<QTableWidget>(table, "tableParams");
        QCOMPARE(headerTexts(params, Qt::Vertical), rows);
        QCOMPARE(headerTexts(params, Qt::Horizontal), QStringList { "   Value   " });
        // The page is chosen by its widget and not by index, because the index depends on the
        // family: 1 for Halcyra without the Advanced tab, 2 for a family with it.
        child<QTabWidget>(table, "tabWidget")->setCurrentWidget(child<QWidget>(table, "tblParams"));
        QVERIFY(!saveScreenshot(table, QString("freqtable-params-%1").arg(family)).isEmpty());
    }

    // The compression mode of all programs lives in the configuration; the
    // filters change with the program.
    void theCompressionModeOfAllProgramsIsOneValue()
    {
        simulate(glb_data.ha1, typeHalcyra);
        // The configuration says 1 and program 1 says 0. A table that read the program's entry
        // would change its text with the program and fail the first comparison below.
        glb_data.ha1.set_a_config_short("TimeConstants", 1);
        glb_data.ha1.programMaps[1][typeHalcyra]["TimeConstants"] = 0;
        // The low cut differs between the two programs, as the counter-check: it proves that the
        // table really followed the change of program.
        glb_data.ha1.programMaps[0][typeHalcyra]["Low_Cut"] = 0;
        glb_data.ha1.programMaps[1][typeHalcyra]["Low_Cut"] = 2;
        glb_data.ha1.set_a_config_short("number_of_programs", 1);
        freqTable &table = *fixture.showTuning().tableLeft;
        auto *params = child<QTableWidget>(table, "tableParams");
        QStringList shown;
        for (int program : { 0, 1 }) {
            // The program is set directly in the instrument, which does not redraw anything by
            // itself here; the table is updated by hand before it is read.
            glb_data.ha1.activeProgram = program;
            table.updateOtherParamsTable();
            // Row 0 is the low cut and row 4 the compression mode in Halcyra's list. The slash
            // joins both into one text that the comparisons take apart again.
            shown << params->item(0, 0)->text() + "/" + params->item(4, 0)->text();
        }
        // Everything after the first slash is the compression mode, which has to stay; the part
        // before it is the low cut, which has to change.
        QCOMPARE(shown[0].section('/', 1), shown[1].section('/', 1));
        QVERIFY(shown[0].section('/', 0, 0) != shown[1].section('/', 0, 0));
    }

    // Only the families whose configuration holds the time constant for every
    // program show that value; the others show the program's own.
    void theTimeConstantComesFromWhereTheFamilyKeepsIt_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("configWide");
        QTest::newRow("Halcyra450") << int(typeHalcyra450) << "TimeConstants" << true;
        QTest::newRow("Tarn") << int(typeTarn) << "TimeConstants" << true;
        QTest::newRow("TarnNR") << int(typeTarnNr) << "TimeConstants" << true;
        QTest::newRow("Velion4") << int(typeVelion4) << "Time_Constants" << true;
        QTest::newRow("VarnellEG") << int(typeVarnellEg) << "Time_Constants" << false;
        QTest::newRow("Velion8") << int(typeVelion8) << "TimeConstants" << false;
    }
    void theTimeConstantComesFromWhereTheFamilyKeepsIt()
    {
        QFETCH(int, family);
        QFETCH(QString, key);
        QFETCH(bool, configWide);
        simulate(glb_data.ha1, family);
        // Configuration and program get different values, so the text shown tells which of the two
        // was read.
        glb_data.ha1.set_a_config_short(key, 1);
        glb_data.ha1.programMaps[0][family][key] = 0;
        glb_data.ha1.activeProgram = 0;
        freqTable &table = *fixture.showTuning().tableLeft;
        auto *params = child<QTableWidget>(table, "tableParams");
        // The row is looked up by the parameter's display name, because its position differs from
        // family to family.
        const int row = headerTexts(params, Qt::Vertical).indexOf(ampParamDisplayName(family, key));
        QVERIFY(row >= 0);
        // If both values had the same label, the last comparison would pass whichever place the
        // table read.
        QVERIFY(ampParamValueLabel(family, key, 0) != ampParamValueLabel(family, key, 1));
        table.updateOtherParamsTable();
        // Tarn, for example, must show the label of 1 from the configuration, and Velion8 the
        // label of 0 from program 0.
        QCOMPARE(params->item(row, 0)->text(), ampParamValueLabel(family, key, configWide ? 1 : 0));
    }

    // Column 0 of the Simple tab stands for channels 1 and 2; the Control-
    // pressed current cell is stepped once, never twice.
    void aStepMovesTheCellsChannelsByOneEntry()
    {
        Tuning &tuning = fixture.showTuning();
        freqTable &table = *tuning.tableLeft;
        auto *simple = child<QTableWidget>(table, "tableSimple");
        // A reference to the live array, which the steps change; the line below takes a copy,
        // which keeps the values from before.
        QVector<int> &ratios = glb_data.tuningArrays[0].ratio;
        const QVector<int> before = ratios;
        const QVector<int> otherBefore = glb_data.tuningArrays[1].ratio;
        // Row 2 is the ratio, and column 0 covers the entries 0 and 1 of the array.
        pressCell(simple, 2, 0);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        QCOMPARE(ratios.mid(0, 4),
            (QVector<int> { before[0] + 1, before[1] + 1, before[2], before[3] }));
        // Control is sent as a key event to the table widget as well as with the mouse press,
        // since a modifier on a simulated mouse event brings no key event with it.
        QTest::keyPress(&table, Qt::Key_Control);
        pressCell(simple, 2, 0, Qt::ControlModifier);
        QTest::keyRelease(&table, Qt::Key_Control);
        // The column was already selected by the plain press, so a second entry for it would show
        // up here as a list of two.
        QCOMPARE(table.selectedColumns(), QList<int> { 0 });
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        // Counted from the values before the first step: two clicks make +2, while a cell counted
        // twice in the second click would make +3.
        QCOMPARE(ratios.mid(0, 4),
            (QVector<int> { before[0] + 2, before[1] + 2, before[2], before[3] }));
        // The tables are not linked here, so the other side keeps its values.
        QCOMPARE(glb_data.tuningArrays[1].ratio, otherBefore);
    }

    void theAllColumnStepsEveryChannel()
    {
        Tuning &tuning = fixture.showTuning();
        auto *simple = child<QTableWidget>(*tuning.tableLeft, "tableSimple");
        QVector<int> &ratios = glb_data.tuningArrays[0].ratio;
        const QVector<int> before = ratios;
        const QVector<int> otherBefore = glb_data.tuningArrays[1].ratio;
        // With four channels the Simple table has two columns of pairs, 0 and 1, and column 2 is
        // All.
        pressCell(simple, 2, 2);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        QCOMPARE(ratios.mid(0, 4),
            (QVector<int> { before[0] + 1, before[1] + 1, before[2] + 1, before[3] + 1 }));
        QCOMPARE(glb_data.tuningArrays[1].ratio, otherBefore);
    }

    // Under a translation the rows are still told apart by their keys: the
    // compression mode of all programs is stored in the configuration and the
    // high cut steps down on "+".
    void otherParamsStepsByKeyWhateverTheLanguage()
    {
        // Lives on the stack of the test. If a check fails and returns early, its destructor takes
        // it out of the application, so the following tests run untranslated.
        CatalogueTranslator translator;
        // Installed before the screen is shown, so that the rows are labelled in the other
        // language from the start.
        QCoreApplication::installTranslator(&translator);
        simulate(glb_data.ha1, typeHalcyra);
        simulate(glb_data.ha2, typeHalcyra);
        // The start value leaves room on both sides, so a step in the wrong direction shows as 4
        // and not as an unchanged value.
        glb_data.ha1.programMaps[0][typeHalcyra]["High_Cut"] = 3;
        glb_data.ha1.set_a_config_short("TimeConstants", 0);
        Tuning &tuning = fixture.showTuning();
        freqTable &table = *tuning.tableLeft;
        child<QTabWidget>(table, "tabWidget")->setCurrentWidget(child<QWidget>(table, "tblParams"));
        auto *params = child<QTableWidget>(table, "tableParams");
        // Makes sure that the labels really are translated; with the source texts still in place
        // the test would say nothing about the keys.
        QVERIFY(headerTexts(params, Qt::Vertical).first().startsWith("Übersetzt"));
        // Row 4 is the compression mode of all programs; it steps up from 0 to 1.
        pressCell(params, 4, 0);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        // Row 1 is the high cut, which goes from 3 to 2 on the same button.
        pressCell(params, 1, 0);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(glb_data.ha1.get_a_config("TimeConstants"), 1);
        // The step must not leave a copy of the value in the program, where it would compete with
        // the one in the configuration.
        QVERIFY(!glb_data.ha1.programMaps[0][typeHalcyra].contains("TimeConstants"));
        QCOMPARE(glb_data.ha1.get_current_param("High_Cut"), 2);
    }

    // The text colour also stands for the ear: white means that slot 0 drives the left ear, and
    // the test derives both sides' expectations from it.
    void theHeadersTakeTheColoursOfTheirEars_data()
    {
        QTest::addColumn<QString>("leftEar");
        QTest::addColumn<QString>("slot0Text");
        QTest::newRow("slot 0 drives the left ear") << "left"
                                                    << "white";
        QTest::newRow("slot 0 drives the right ear") << "right"
                                                     << "black";
    }
    // Drawn, enabled and greyed alike: the header's background shaded in its
    // ear's colour, its texts white on the left ear's, black on the right ear's.
    void theHeadersTakeTheColoursOfTheirEars()
    {
        QFETCH(QString, leftEar);
        QFETCH(QString, slot0Text);
        // Replaces the configuration written by init, before the screen is shown.
        writeTableConfiguration(leftEar);
        Tuning &tuning = fixture.showTuning();
        const QColor leftColour("#1f4e9c");
        const QColor rightColour("#d9534f");
        const bool slot0Left = slot0Text == "white";
        // The colours belong to the ears and not to the slots. With slot 0 on the right ear,
        // tableLeft is expected in #d9534f with black texts and tableRight in #1f4e9c with white
        // ones.
        const struct {
            freqTable *table;
            QColor background;
            QColor text;
        } sides[] = {
            { tuning.tableLeft, slot0Left ? leftColour : rightColour,
                slot0Left ? Qt::white : Qt::black },
            { tuning.tableRight, slot0Left ? rightColour : leftColour,
                slot0Left ? Qt::black : Qt::white },
        };
        for (const auto &side : sides) {
            for (bool enabled : { true, false }) {
                // Disabling the whole table widget disables the headers inside it too, and the
                // drawing must not change its colours for that.
                side.table->setEnabled(enabled);
                QTableWidget *table = child<QTableWidget>(*side.table, "tableSimple");
                for (QHeaderView *header : { table->horizontalHeader(), table->verticalHeader() }) {
                    const QImage image = header->grab().toImage();
                    const QString where = QString(side.table == tuning.tableLeft ? "left" : "right")
                        + (enabled ? " enabled" : " greyed");
                    // The background is shaded, so its pixels are counted by hue and not by the
                    // exact colour; more than half of the header's area must have it.
                    QVERIFY2(
                        pixelsOfHue(image, side.background) > image.width() * image.height() / 2,
                        qPrintable(where));
                    // The texts are searched by their exact colour. Letters cover little of a
                    // header and their edges are blended, so a small count is enough.
                    QVERIFY2(pixelsOf(image, side.text) > 20, qPrintable(where));
                }
            }
            // The loop above ends with the table disabled, so it is enabled again.
            side.table->setEnabled(true);
        }
    }

    // A span of 1 is a cell on its own. The joined MPO row reaches over 9 Advanced and 5 Simple
    // columns, the counts of eight channels with the All column included.
    void aCalderWithoutMpoJoinsItsMpoRow_data()
    {
        QTest::addColumn<int>("mpoEnable");
        QTest::addColumn<int>("advancedSpan");
        QTest::addColumn<int>("simpleSpan");
        QTest::newRow("MPO off") << 0 << 9 << 5;
        QTest::newRow("MPO on") << 1 << 1 << 1;
    }
    void aCalderWithoutMpoJoinsItsMpoRow()
    {
        QFETCH(int, mpoEnable);
        QFETCH(int, advancedSpan);
        QFETCH(int, simpleSpan);
        simulate(glb_data.ha1, typeCalder);
        // Set before the screen is shown, because the spans are read straight after the show
        // without another update.
        glb_data.ha1.programMaps[0][typeCalder]["MPO_Enable"] = mpoEnable;
        freqTable &table = *fixture.showTuning().tableLeft;
        QCOMPARE(child<QTableWidget>(table, "tableAdvanced")->columnSpan(0, 0), advancedSpan);
        QCOMPARE(child<QTableWidget>(table, "tableSimple")->columnSpan(0, 0), simpleSpan);
    }

    // Every update gives each cell a new item, which the table owns: after a
    // hundred the tables hold one item a cell, whatever the channel count.
    void aHundredUpdatesLeaveOneItemACell_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("Halcyra, 2 channels") << int(typeHalcyra);
        QTest::newRow("Velion4, 4 channels") << int(typeVelion4);
        QTest::newRow("Velion16, 16 channels") << int(typeVelion16);
    }
    void aHundredUpdatesLeaveOneItemACell()
    {
        QFETCH(int, family);
        simulate(glb_data.ha1, family);
        simulate(glb_data.ha2, family);
        Tuning &tuning = fixture.showTuning();
        // QTableWidget owns its items and deletes the old one when a cell is given a new one, so
        // the repeated updates need no clean-up here.
        for (int update = 0; update < 100; ++update) {
            tuning.tableLeft->updateTables();
            tuning.tableRight->updateTables();
        }
        for (freqTable *table : { tuning.tableLeft, tuning.tableRight }) {
            for (const char *name : { "tableSimple", "tableAdvanced" }) {
                const auto *cells = child<QTableWidget>(*table, name);
                int items = 0;
                for (int row = 0; row < cells->rowCount(); ++row) {
                    for (int column = 0; column < cells->columnCount(); ++column)
                        items += cells->item(row, column) != nullptr;
                }
                // item() returns at most one item a cell, so the sum can reach rows times columns
                // only if no cell was left without one. A table of 4 rows and 3 columns must give
                // 12.
                QCOMPARE(items, cells->rowCount() * cells->columnCount());
            }
        }
    }

    // "+" on the MPO row lowers the index into Velion4's list "Max", "-4" ..
    // "-24": the list starts at its highest setting. The steps stop at both
    // ends of the list.
    void theMpoRowStepsTheOtherWayWithinItsList()
    {
        Tuning &tuning = fixture.showTuning();
        auto *simple = child<QTableWidget>(*tuning.tableLeft, "tableSimple");
        QVector<int> &mpo = glb_data.tuningArrays[0].mpo;
        auto *plus = child<QAbstractButton>(tuning, "adjButtPlus");
        auto *minus = child<QAbstractButton>(tuning, "adjButtMinus");
        pressCell(simple, 0, 0);
        // One step down first, so that the index is above 0 wherever the setting started and the
        // step up below has room to move.
        minus->click();
        const int start = mpo[0];
        QVERIFY(start > 0);
        plus->click();
        QCOMPARE(mpo[0], start - 1);
        // The list has seven entries, index 0 for "Max" to index 6 for "-24". Ten clicks are more
        // than the way from one end to the other, so some of them meet the end and must change
        // nothing.
        for (int step = 0; step < 10; ++step)
            plus->click();
        QCOMPARE(mpo[0], 0);
        QCOMPARE(simple->item(0, 0)->text(), QString("Max"));
        for (int step = 0; step < 10; ++step)
            minus->click();
        // Index 6 is the last entry; the entries go down in steps of 4, and 6 times 4 is 24.
        QCOMPARE(mpo[0], 6);
        QCOMPARE(simple->item(0, 0)->text(), QString("-24"));
    }

    // Linked, a step on one table steps the same cells of the other from its
    // own values; unlinked, the other stays.
    void theLinkedOtherTableStepsTheSameCells()
    {
        Tuning &tuning = fixture.showTuning();
        auto *simple = child<QTableWidget>(*tuning.tableLeft, "tableSimple");
        QVector<int> &left = glb_data.tuningArrays[0].ratio;
        QVector<int> &right = glb_data.tuningArrays[1].ratio;
        // The right side starts one entry below the left, so a step from its own value can be told
        // from a copy: with 5 and 4 the step gives 6 and 5, a copy would give 6 and 6.
        right[0] = left[0] - 1;
        right[1] = left[1] - 1;
        const QVector<int> leftBefore = left;
        const QVector<int> rightBefore = right;
        // The flag is set directly; aDisabledOtherTableTakesNoStep links through the button
        // instead.
        tuning.linked = true;
        pressCell(simple, 2, 0);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        QCOMPARE(left.mid(0, 4),
            (QVector<int> { leftBefore[0] + 1, leftBefore[1] + 1, leftBefore[2], leftBefore[3] }));
        QCOMPARE(right.mid(0, 4),
            (QVector<int> {
                rightBefore[0] + 1, rightBefore[1] + 1, rightBefore[2], rightBefore[3] }));
        tuning.linked = false;
        // The cell is still selected from the first press, so the click steps it again: the left
        // side reaches +2 and the right stays at +1.
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        QCOMPARE(left[0], leftBefore[0] + 2);
        QCOMPARE(right[0], rightBefore[0] + 1);
    }

    // Linked, with the left ear on a program the right instrument lacks, the
    // right table is disabled and shows a program the step must not reach.
    void aDisabledOtherTableTakesNoStep()
    {
        // Four programs against three: index 3 is the fourth program, which the right instrument
        // does not have.
        glb_data.ha1.setProgramCount(4);
        glb_data.ha2.setProgramCount(3);
        Tuning &tuning = fixture.showTuning();
        child<QAbstractButton>(tuning, "btnLink")->click();
        // Calls the slot of the program choice directly, in place of a selection in the combo box.
        tuning.on_comboChooseProgram_activated1(3);
        // The precondition of the case: the rest has meaning only while the right table is
        // disabled.
        QVERIFY(!tuning.tableRight->isEnabled());
        QVector<int> &left = glb_data.tuningArrays[0].ratio;
        const QVector<int> leftBefore = left;
        const QVector<int> rightBefore = glb_data.tuningArrays[1].ratio;
        // A copy of the right instrument's whole program maps. Comparing it at the end catches a
        // write to any program, also one that the table does not show.
        const auto rightProgram = glb_data.ha2.programMaps;
        pressCell(child<QTableWidget>(*tuning.tableLeft, "tableSimple"), 2, 0);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        QCOMPARE(left[0], leftBefore[0] + 1);
        QCOMPARE(glb_data.tuningArrays[1].ratio, rightBefore);
        QVERIFY2(glb_data.ha2.programMaps == rightProgram,
            "the right instrument's programs stay as they were");
    }

    // A trimmer that holds the MPO of a model with trimmers keeps the row
    // where it is and marks the cell in the trimmer's colour; the row next to
    // it still steps.
    void aTrimmerHeldRowIsNotStepped()
    {
        // Names model 7 as one with trimmers; the instrument's modelId below must be the same
        // number for this entry to apply.
        writeTuningConfiguration("left",
            "<family><model><model-id>7</model-id><has-trimmers>1</has-trimmers></model></family>");
        glb_data.ha1.modelId = 7;
        // A trimmer is assigned to the MPO through the instrument's configuration, before the
        // tables are filled.
        glb_data.ha1.set_a_config_short("MAP_MPO", 2);
        Tuning &tuning = fixture.showTuning();
        // Without this the test would fail further down for a reason that is hard to see, should
        // the configuration not be found for the model.
        QVERIFY(glb_data.ha1.hasTrimmers());
        auto *simple = child<QTableWidget>(*tuning.tableLeft, "tableSimple");
        const QVector<int> mpo = glb_data.tuningArrays[0].mpo;
        const QString shown = simple->item(0, 0)->text();
        pressCell(simple, 0, 0);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        // Values, text and colour are checked apart: the array shows that nothing was stepped, the
        // text that the display did not run ahead of it.
        QCOMPARE(glb_data.tuningArrays[0].mpo, mpo);
        QCOMPARE(simple->item(0, 0)->text(), shown);
        QCOMPARE(simple->item(0, 0)->background().color(), QColor("yellow"));
        const QVector<int> ratios = glb_data.tuningArrays[0].ratio;
        // The ratio row of the same column still steps, so the lock is on the parameter and not on
        // the column or the whole table.
        pressCell(simple, 2, 0);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        QCOMPARE(glb_data.tuningArrays[0].ratio[0], ratios[0] + 1);
    }

    // A trimmer locks the cells of the parameter it drives, by the key where
    // the instrument's family names that trimmer; a trimmer on another
    // parameter, or one named by another family's key, leaves the cell to step.
    void aTrimmerLocksTheCellsOfWhatItDrives_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("mapKey");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("locked");
        // The row picks the quantity: 0 the MPO, 2 the ratio, 3 the threshold. The same threshold
        // cell is locked by "MAP_TK" on Velion4 and by "TK_MAP" on Halcyra.
        QTest::newRow("Velion4 threshold") << int(typeVelion4) << "MAP_TK" << 3 << 0 << true;
        QTest::newRow("Velion4, the threshold by another family's key")
            << int(typeVelion4) << "TK_MAP" << 3 << 0 << false;
        QTest::newRow("Halcyra threshold") << int(typeHalcyra) << "TK_MAP" << 3 << 0 << true;
        QTest::newRow("Halcyra MPO") << int(typeHalcyra) << "MPO_MAP" << 0 << 0 << true;
        // Here the low cut is in column 0 and the high cut in column 1, each with a trimmer key of
        // its own, so the column matters as well as the row.
        QTest::newRow("VO1 low-cut ratio") << int(typeVO1) << "LCR_MAP" << 2 << 0 << true;
        QTest::newRow("VO1 high-cut threshold") << int(typeVO1) << "HCTH_MAP" << 3 << 1 << true;
        QTest::newRow("VO1 high-cut ratio, the low-cut one driven")
            << int(typeVO1) << "LCR_MAP" << 2 << 1 << false;
    }

    void aTrimmerLocksTheCellsOfWhatItDrives()
    {
        QFETCH(int, family);
        QFETCH(QString, mapKey);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, locked);
        writeTuningConfiguration("left",
            "<family><model><model-id>7</model-id><has-trimmers>1</has-trimmers></model></family>");
        simulate(glb_data.ha1, family);
        glb_data.ha1.modelId = 7;
        glb_data.ha1.set_a_config_short(mapKey, 1);
        Tuning &tuning = fixture.showTuning();
        QVERIFY(glb_data.ha1.hasTrimmers());
        auto *simple = child<QTableWidget>(*tuning.tableLeft, "tableSimple");
        // Pointers to members indexed by the table's row, so their order must stay that of the
        // rows: MPO, gain, ratio, threshold.
        static QVector<int> TuningArrays::*const arrays[] = { &TuningArrays::mpo,
            &TuningArrays::bandGain, &TuningArrays::ratio, &TuningArrays::threshold };
        // A reference, so that it shows the values after the click, next to the copy taken before
        // it.
        const QVector<int> &entries = glb_data.tuningArrays[0].*arrays[row];
        const QVector<int> before = entries;
        pressCell(simple, row, column);
        child<QAbstractButton>(tuning, "adjButtPlus")->click();
        // Locked means that no entry changed. A cell that already stands at the end of its list
        // would not change either, so a row expected to step needs a start value with room for it.
        QCOMPARE(entries == before, locked);
    }

    // Values change through the adjust buttons, so neither a double click nor typing may open an
    // editor in a cell.
    void theTablesAcceptNoTypedEdits()
    {
        freqTable &table = *fixture.showTuning().tableLeft;
        for (const char *name : { "tableSimple", "tableAdvanced", "tableParams" })
            QCOMPARE(child<QTableWidget>(table, name)->editTriggers(),
                QAbstractItemView::NoEditTriggers);
        QCOMPARE(child<QTabWidget>(table, "tabWidget")->tabPosition(), QTabWidget::South);
        child<QTabWidget>(table, "tabWidget")
            ->setCurrentWidget(child<QWidget>(table, "tblAdvanced"));
        QVERIFY(!saveScreenshot(table, "freqtable-advanced-21").isEmpty());
    }

private:
    // QtTest runs all the test functions on one object of this class, so they share this fixture;
    // init and cleanup enter and leave it around each run.
    TuningScreenFixture fixture;
};

// Creates the application object and runs the private slots as tests. The class with Q_OBJECT is
// defined in this source file, so its generated moc code is included below.
QTEST_MAIN(FreqTableTest)
#include "freqtable_test.moc"
