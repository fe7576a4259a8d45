/*
 * Checks the charts of the data-logging pages at three levels: the axis step as a plain function,
 * the data operations through the public fields they fill, and the drawn result through a saved
 * picture. The field tests never show a widget. The last test lays out five charts in placeholders
 * on one page, waits until the page is visible, saves it and reads back one pixel.
 */
#include <QImage>
#include <QtTest>

#include "tests/ui/screenshot.h"
#include "ui/datalog/freqweartimes.h"
#include "ui/datalog/piewidget.h"
#include "ui/datalog/volumecontrolsettings.h"

// The bar graphs and the pie of the data-logging pages, in placeholders as the
// pages hold them.
class DataLogChartsTest : public QObject
{
    Q_OBJECT

private slots:
    // The screens look as the program folder's style draws them.
    void initTestCase() { copyProgramStyle(); }
    void theAxisStepsWithTheLargestValue_data()
    // clang-format off
    {
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<int>("step");
        // The pairs sit on both sides of each threshold: 4.9 still steps by 1, 5 already by 2.
        // From 500 on the step stays at 200, and NaN gets 200 too.
        const QList<QPair<double, int>> cases = {{0, 1},    {4.9, 1},   {5, 2},     {9, 2},    {10, 5},
                                                 {24, 5},   {25, 10},   {49, 10},   {50, 20},  {99, 20},
                                                 {100, 50}, {249, 50},  {250, 100}, {499, 100}, {500, 200},
                                                 {1e6, 200}, {qQNaN(), 200}};
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QString::number(c.first))) << c.first << c.second;
    }
    // clang-format on
    void theAxisStepsWithTheLargestValue()
    {
        QFETCH(double, maxValue);
        QFETCH(int, step);
        QCOMPARE(BarGraph::valueStep(maxValue), step);
    }

    void theDataOperationsFillBarsLabelsAndCaptions()
    {
        FreqWearTimes wear;
        const int bins[3] = { 1, 0, 2 };
        // The bins hold 1 + 0 + 2 = 3 wearings, and 10.5 hours over 3 gives the 3.5 in the
        // caption. Labels count from "01".
        wear.setData(bins, 3, 10.5f);
        QCOMPARE(wear.labels, QStringList({ "01", "02", "03" }));
        QCOMPARE(wear.caption, QString("Average time per wearing is 3.5 hours"));
        QCOMPARE(wear.brush.color(), QColor(Qt::green));
        // Each of the five lists becomes one bar holding its sum: 5 + 5 = 10, 10, 0, 0 and 1 x 5 =
        // 5. An empty list counts as 0.
        wear.setEnvironmentRanges({ 5, 5, 0, 0, 0 }, { 10, 0, 0, 0, 0 }, {}, {}, { 1, 1, 1, 1, 1 });
        QCOMPARE(wear.values, QVector<int>({ 10, 10, 0, 0, 5 }));
        QCOMPARE(wear.caption, QString("Average time per wearing is 3.5 hours")); // kept
        // With no wearings at all the average shows 0.0, although 4 hours are passed in; there is
        // nothing to divide by.
        wear.setWearRanges({ 0, 0, 0, 0, 0, 0, 0, 0 }, 4.0f);
        QCOMPARE(wear.caption, QString("Average time per wearing is 0.0 hours")); // no wearing
        QCOMPARE(wear.labels.mid(0, 2), QStringList({ "<0.5", "0.5 to 2" }));

        // A new graph shows that this operation sets no caption of its own.
        FreqWearTimes environment;
        environment.setEnvironmentRanges({}, {}, {}, {}, {});
        QVERIFY(environment.caption.isEmpty());

        VolumeControlSettings vc;
        // The total is the plain sum, 0 + 2 - 1 + 2 = 3, negative entry included. The caption's
        // 2.0 agrees with the positions weighted by their entries: (1 x 2 - 2 x 1 + 3 x 2) / 3.
        // Positions count from "00", programs from "1".
        const int positions[4] = { 0, 2, -1, 2 };
        vc.setData(positions, 4);
        QCOMPARE(vc.labels, QStringList({ "00", "01", "02", "03" }));
        QCOMPARE(vc.maxValue, 2.0);
        QCOMPARE(vc.total, 3.0);
        QCOMPARE(vc.brush.color(), QColor(Qt::red));
        vc.setProgramValues({ 1, 2, 3, 4, 5 });
        QCOMPARE(vc.labels, QStringList({ "1", "2", "3", "4", "5" }));
        QCOMPARE(vc.caption, QString("Average VC Position per wearing is 2.0")); // kept
    }

    void slicesAreKeptInNameOrder()
    {
        PieWidget pie;
        pie.addSlice("B", 1);
        pie.addSlice("A", 3);
        // Adding a name again replaces its value: "B" ends at 2, not at 1 + 2.
        pie.addSlice("B", 2);
        QCOMPARE(pie.slices.keys(), QStringList({ "A", "B" }));
        QCOMPARE(pie.slices.value("B"), 2);
        pie.clearSlices();
        QVERIFY(pie.slices.isEmpty());
    }

    // Bars and labels under them, a pie with its legend, and charts without data.
    void theChartsAsTheUserSeesThem()
    {
        QWidget page;
        page.resize(900, 300);
        // The page is declared before the placeholders and these before the charts. Locals are
        // destroyed in reverse order, so each child goes before its parent and no parent deletes a
        // widget on the stack.
        QWidget wearPlace(&page), vcPlace(&page), piePlace(&page), emptyPlace(&page),
            narrowPlace(&page);
        wearPlace.setGeometry(0, 0, 300, 150);
        vcPlace.setGeometry(300, 0, 300, 150);
        piePlace.setGeometry(600, 0, 300, 150);
        emptyPlace.setGeometry(0, 150, 300, 150);
        narrowPlace.setGeometry(300, 150, 150, 150);
        FreqWearTimes wear(&wearPlace), empty(&emptyPlace);
        VolumeControlSettings vc(&vcPlace), narrow(&narrowPlace);
        PieWidget pie(&piePlace);
        // The pie is given its placeholder's size here; the bar graphs take theirs themselves, as
        // checked below.
        pie.resize(piePlace.size());
        const int wearBins[12] = { 0, 3, 5, 9, 2, 1, 0, 0, 1, 0, 0, 4 };
        wear.setData(wearBins, 12, 120.0f);
        const int positions[17] = { 0, 0, 1, 4, 7, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 };
        vc.setData(positions, 17);
        // The same 17 bars in half the width show how the labels cope with little room.
        narrow.setData(positions, 17);
        pie.addSlice("Program 1", 300);
        pie.addSlice("Program 2", 100);
        pie.addSlice("Program 3", 60);
        pie.addSlice("Program 4", 40);
        // A slice of 0 adds nothing to the sum of 500 but still belongs to the data behind the
        // legend.
        pie.addSlice("Program 5 (ATC)", 0);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QString path = saveScreenshot(page, "datalog-charts");
        // An empty path stops the test before the picture is loaded.
        QVERIFY(!path.isEmpty());
        QCOMPARE(wear.size(), wearPlace.size()); // the graph takes its placeholder's size
        // The wear chart sits at the page's origin, so its coordinates are also those of the page.
        // In whole numbers the pixel is x = 22 + 11 + 69 = 102 and y = 90.
        const QImage picture(path);
        // The fourth wear bar (9 of a 10-step axis) is green; the pie's
        // first slice is drawn from three o'clock.
        QVERIFY(QColor(picture.pixel(22 + (278 / 12) / 2 + (278 * 3) / 12, 150 - 20 - 40)).green()
            > 200);
    }
};

QTEST_MAIN(DataLogChartsTest)
#include "datalogcharts_test.moc"
