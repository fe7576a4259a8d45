#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/standardtreecombobox.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"

namespace
{

const char *const configuration
    = "<?xml "
      "version=\"1.0\"?><config><company-name>Acme</company-name><app-title>Fitting</app-title>"
      "<leftear-position>Left</leftear-position><leftside-graph-color>#0000ff</"
      "leftside-graph-color>"
      "<rightside-graph-color>#ff0000</rightside-graph-color></config>";

const QRgb blue = qRgb(0, 0, 255);

// Velion4's gain points after a drag of two steps over the second region: its
// channels 3 and 4 start at points 4 and 8 and hold four points each.
const QVector<int> regionDragged { 5, 5, 5, 5, 7, 7, 7, 7, 7, 7, 7, 7 };

QVector<float> flat(float value, int points = 65)
{
    return QVector<float>(points, value);
}

int count(const QImage &image, QRgb colour)
{
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

// Pixel positions on a graph as the screen's layout sized it.
struct Geometry {
    explicit Geometry(TuningGraph &graph)
        : plot((graph.grab(), graph.rect()))
    {
    }
    int x(double index) const { return int(plot.x0 + plot.width * index / 64.0); }
    int gainY(double gain) const { return int(plot.bottom() - plot.height * (gain + 20) / 90.0); }
    int outputY(double level) const
    {
        return int(plot.bottom() - plot.height * (level + 10) / 140.0);
    }
    TuningGraph::Plot plot;
};

} // namespace

// The tuning screen's own graphs, in the size its layout gives them, over an
// instrument whose responses are planted level by level.
class TuningGraphScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        scratch.enter();
        QFile file("krt-conf.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(configuration);
        file.close();
        window = new MainWindow;
        screen = window->tuningScreen();
        QVERIFY(screen);
        glb_data.buildFrequencyLabels();
    }
    void cleanupTestCase()
    {
        delete window;
        glb_data.closeDatabase();
        scratch.leave();
    }
    void init()
    {
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            amp->currentAmpType = 21;
            amp->frArrays.clear();
            amp->activeProgram = 0;
        }
        glb_data.buildTuningTables();
        screen->graphTypeLeft = 0;
        screen->graphTypeRight = 0;
        screen->linked = false;
        for (freqTable *table : { screen->tableLeft, screen->tableRight }) {
            table->markedColumn = -2;
            table->setCurrentTab(0);
            table->setEnabled(true);
        }
        setLevels(0, "50 65 80");
        setLevels(1, "50");
        for (TuningGraph *graph : { screen->graphLeft(), screen->graphRight() }) {
            graph->parentWidget()->resize(600, 400);
            graph->resize(600, 400);
            graph->currentPoint = QPointF(-100, -100);
            graph->pressPoint = QPointF(-100, -100);
            graph->dragging = false;
            graph->bandDrag = false;
            graph->selectedBands.clear();
            graph->clickedRegions.clear();
        }
    }
    // An edit's update of the graphs waits for a quiet spell: it is done here,
    // with no instrument, so that it never runs in the next case over the
    // shorter arrays that case plants. The arrays get back the program's size.
    void cleanup()
    {
        glb_data.ha1.currentAmpType = -1;
        glb_data.ha2.currentAmpType = -1;
        screen->dataUpdate();
        for (TuningArrays &arrays : glb_data.tuningArrays)
            for (QVector<int> TuningArrays::*array : { &TuningArrays::mpo, &TuningArrays::ratio,
                     &TuningArrays::threshold, &TuningArrays::bandGain })
                (arrays.*array).fill(0, 100);
    }

    // The levels of the side's input box in their colours; only the first one
    // carries the band handles.
    void levelCurvesAndHandles()
    {
        glb_data.ha1.frArrays[50] = flat(80);
        glb_data.ha1.frArrays[65] = flat(90);
        glb_data.ha1.frArrays[80] = flat(95);
        TuningGraph *graph = screen->graphLeft();
        const Geometry at(*graph);
        const QImage image = graph->grab().toImage();
        const int middle = at.x(32);
        QCOMPARE(image.pixel(middle, at.gainY(30)), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(middle, at.gainY(25)), qRgb(0xff, 0xbb, 0x00));
        QCOMPARE(image.pixel(middle, at.gainY(15)), qRgb(0x00, 0xcc, 0xff));
        for (const QString &text : glb_data.tuningTables.value("XFREQUEINDEX")) {
            const int x = qMax(at.plot.x0, at.x(text.toInt()) - 2);
            QCOMPARE(image.pixel(x, at.gainY(30) - 3), blue);
            QVERIFY(image.pixel(x, at.gainY(25) - 3) != blue);
        }
        // The right graph reads the right box: one level only.
        glb_data.ha2.frArrays[65] = flat(90);
        QCOMPARE(count(screen->graphRight()->grab().toImage(), qRgb(0xff, 0xbb, 0x00)), 0);
    }

    // The pointer's axis index is mirrored left of the plot; within 6 pixels of
    // a band point the hover box and the band follow it.
    void hover()
    {
        glb_data.ha1.frArrays[50] = flat(80);
        TuningGraph *graph = screen->graphLeft();
        const Geometry at(*graph);
        const auto moveTo = [graph](const QPointF &position) {
            QMouseEvent move(
                QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(graph, &move);
        };
        moveTo(QPointF(at.plot.x0 - 2.7 * at.plot.width / 64, 200));
        QCOMPARE(graph->hoverIndex, 2);
        const QStringList bands = glb_data.tuningTables.value("XFREQUEINDEX");
        const int band = 3;
        const int point = bands.at(band).toInt();
        const int x = at.x(point);
        const int y = at.gainY(30);
        moveTo(QPointF(x + 6, y));
        QVERIFY(graph->hoverBand != band);
        moveTo(QPointF(x + 5, y));
        QCOMPARE(graph->hoverPoint, point);
        QCOMPARE(graph->hoverBand, band);
        QVERIFY(!saveScreenshot(*graph, "tuninggraph-tuning-hover").isEmpty());

        // A press on the handle makes a band drag; 6 pixels beside it a region
        // drag.
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(x + 5, y + 3));
        QVERIFY(graph->bandDrag);
        graph->currentPoint = QPointF(x + 5, y - 40);
        QVERIFY(!saveScreenshot(*graph, "tuninggraph-tuning-banddrag").isEmpty());
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(x + 5, y + 3));
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(x + 6, y));
        QVERIFY(!graph->bandDrag);
        graph->currentPoint = QPointF(x + 6, y - 50);
        QVERIFY(!saveScreenshot(*graph, "tuninggraph-tuning-regiondrag").isEmpty());
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(x + 6, y));
    }

    // A press straight onto a band handle, on a graph that no pointer has
    // moved over, grabs that handle: the drag steps its band and no other.
    void aPressOntoAHandleWithoutAHoverGrabsIt()
    {
        glb_data.ha1.frArrays[50] = flat(80);
        // Steps of 5 dB: a drag of 40 pixels (11.25 dB) is two of them.
        glb_data.tuningTables["BEQx"]
            = QStringList { "-30", "-25", "-20", "-15", "-10", "-5", "Max" };
        glb_data.tuningArrays[0].bandGain = QVector<int>(12, 2);
        TuningGraph *graph = screen->graphLeft();
        // As a graph is made: no handle hovered, the first band named.
        graph->hoverBand = 0;
        graph->hoverPoint = 0;
        graph->overHandle = false;
        const Geometry at(*graph);
        const int band = 3;
        const QPoint handle(
            at.x(glb_data.tuningTables.value("XFREQUEINDEX").at(band).toInt()), at.gainY(30));
        QMouseEvent press(
            QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &press);
        QVERIFY(graph->bandDrag);
        QCOMPARE(graph->hoverBand, band);
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, handle - QPoint(0, 40));
        QVector<int> raised(12, 2);
        raised[band] = 4;
        QCOMPARE(glb_data.tuningArrays[0].bandGain, raised);
    }

    // The table's marked column is shaded over its region; the "All" column
    // over the whole plot, no column nowhere.
    void markedColumnShading_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("high");
        QTest::newRow("the first column") << 0 << true << false;
        QTest::newRow("the last column") << 1 << false << true;
        QTest::newRow("the All column") << 2 << true << true;
        QTest::newRow("no column") << -2 << false << false;
    }
    void markedColumnShading()
    {
        QFETCH(int, column);
        QFETCH(bool, low);
        QFETCH(bool, high);
        TuningGraph *graph = screen->graphLeft();
        const Geometry at(*graph);
        const QImage plain = graph->grab().toImage();
        screen->tableLeft->markedColumn = column;
        const QImage shaded = graph->grab().toImage();
        const int top = at.plot.y0 + 20;
        const int lowX = at.x(10) + 3;
        const int highX = at.x(56) + 3;
        QCOMPARE(qBlue(shaded.pixel(lowX, top)) < qBlue(plain.pixel(lowX, top)), low);
        QCOMPARE(qBlue(shaded.pixel(highX, top)) < qBlue(plain.pixel(highX, top)), high);
        QCOMPARE(qBlue(shaded.pixel(at.plot.x0 + 1, top)) < qBlue(plain.pixel(at.plot.x0 + 1, top)),
            low);
        if (column == 0)
            QVERIFY(!saveScreenshot(*graph, "tuninggraph-tuning-column").isEmpty());
    }

    // One curve per channel that has values: a 16-channel instrument has them
    // for its first eight channels only.
    void inputOutputView()
    {
        glb_data.ha1.currentAmpType = 24;
        for (int j = 0; j < 15; ++j) {
            QVector<float> outputs;
            for (int c = 0; c < 8; ++c)
                outputs.append(float(20 + 10 * c + 3 * j));
            glb_data.ha1.frArrays[j] = outputs;
        }
        screen->graphTypeLeft = 2;
        TuningGraph *graph = screen->graphLeft();
        const Geometry at(*graph);
        const QImage image = graph->grab().toImage();
        QCOMPARE(image.pixel(at.plot.x0 + 1, at.outputY(20)), qRgb(0xff, 0x00, 0x00));
        QVERIFY(count(image, qRgb(0x00, 0x92, 0x3f)) > 100);
        QCOMPARE(count(image, qRgb(0x00, 0xcc, 0xff)), 0);
        QCOMPARE(graph->axisRange().bottom, -10.0);
        QVERIFY(!saveScreenshot(*graph, "tuninggraph-tuning-io").isEmpty());
        // The pointer does nothing on this view.
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QVERIFY(!graph->dragging);
    }

    // A press brings a table off "Other Params" to the page before it.
    void pressFollowsTheTables_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("leftTab");
        QTest::addColumn<int>("rightTab");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("rightAfter");
        QTest::newRow("four channels") << 21 << false << 2 << 2 << 1 << 2;
        QTest::newRow("two channels") << 18 << false << 1 << 1 << 0 << 1;
        QTest::newRow("linked") << 21 << true << 2 << 2 << 1 << 1;
        QTest::newRow("another page stays") << 21 << true << 0 << 1 << 0 << 1;
    }
    void pressFollowsTheTables()
    {
        QFETCH(int, family);
        QFETCH(bool, linked);
        QFETCH(int, leftTab);
        QFETCH(int, rightTab);
        QFETCH(int, leftAfter);
        QFETCH(int, rightAfter);
        glb_data.ha1.currentAmpType = family;
        screen->tableLeft->setCurrentTab(short(leftTab));
        screen->tableRight->setCurrentTab(short(rightTab));
        screen->linked = linked;
        QTest::mousePress(screen->graphLeft(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QCOMPARE(int(screen->tableLeft->currentTab()), leftAfter);
        QCOMPARE(int(screen->tableRight->currentTab()), rightAfter);
        QTest::mouseRelease(screen->graphLeft(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    }

    // A press on one graph ends the other's band selection of two or more.
    void pressClearsTheOtherGraphsBands()
    {
        screen->graphRight()->selectedBands = { 1, 2 };
        screen->graphLeft()->selectedBands = { 3, 4 };
        QTest::mousePress(screen->graphLeft(), Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
        QVERIFY(screen->graphRight()->selectedBands.isEmpty());
        QCOMPARE(screen->graphLeft()->selectedBands, (QList<int> { 3, 4 }));
        QVERIFY(screen->graphLeft()->dragging);
        QTest::mouseRelease(screen->graphLeft(), Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
    }

    // Moving over a region marks its column on the side's table, and on both
    // tables when linked; over point 64 no column is marked.
    void moveMarksTheRegionsColumn()
    {
        TuningGraph *graph = screen->graphLeft();
        const Geometry at(*graph);
        const auto moveTo = [&](int index) {
            const QPoint position(at.x(index), 200);
            graph->currentPoint = position;
            graph->hoverIndex = index;
            QMouseEvent move(
                QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(graph, &move);
        };
        moveTo(40);
        QCOMPARE(screen->tableLeft->markedColumn, 1);
        QCOMPARE(screen->tableRight->markedColumn, -2);
        screen->linked = true;
        moveTo(10);
        QCOMPARE(screen->tableLeft->markedColumn, 0);
        QCOMPARE(screen->tableRight->markedColumn, 0);
        moveTo(64);
        QCOMPARE(screen->tableLeft->markedColumn, -2);
        QCOMPARE(screen->tableRight->markedColumn, 0);
    }

    // A drag away from the handles steps the gain cell of the region under
    // the pointer on the side's table: 15 pixels of the 320-pixel plot are
    // 4.2 dB, two steps of Velion4's 2 dB labels. The other side stays.
    void regionDragStepsTheRegionsGainCell()
    {
        glb_data.tuningArrays[0].bandGain = QVector<int>(12, 5);
        glb_data.tuningArrays[1].bandGain = QVector<int>(12, 5);
        TuningGraph *graph = screen->graphLeft();
        const Geometry at(*graph);
        const QPoint from(at.x(40), 200);
        graph->hoverIndex = 40;
        QMouseEvent move(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &move);
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(!graph->bandDrag);
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 15));
        QCOMPARE(glb_data.tuningArrays[0].bandGain, regionDragged);
        QCOMPARE(glb_data.tuningArrays[1].bandGain, QVector<int>(12, 5));
        QVERIFY(!graph->dragging);
    }

    // A linked band drag steps the same band on the other side, unless its
    // table is disabled: it then stands on a program the screen does not show.
    void linkedBandDrag_data()
    {
        QTest::addColumn<bool>("otherEnabled");
        QTest::addColumn<QVector<int>>("otherAfter");
        QTest::newRow("other side shown") << true << QVector<int> { 3, 3, 15 };
        QTest::newRow("other side disabled") << false << QVector<int> { 3, 3, 14 };
    }
    void linkedBandDrag()
    {
        QFETCH(bool, otherEnabled);
        QFETCH(QVector<int>, otherAfter);
        glb_data.tuningArrays[0].bandGain = { 3, 3, 3 };
        glb_data.tuningArrays[1].bandGain = { 3, 3, 14 };
        const auto rightPrograms = glb_data.ha2.programMaps;
        screen->linked = true;
        screen->tableRight->setEnabled(otherEnabled);
        TuningGraph *graph = screen->graphLeft();
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        graph->bandDrag = true;
        graph->hoverBand = 2;
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 170));
        QCOMPARE(glb_data.tuningArrays[0].bandGain, (QVector<int> { 3, 3, 7 }));
        QCOMPARE(glb_data.tuningArrays[1].bandGain, otherAfter);
        if (!otherEnabled)
            QVERIFY2(glb_data.ha2.programMaps == rightPrograms,
                "the right instrument's programs stay as they were");
    }

private:
    UiScratchFolder scratch;
    MainWindow *window = nullptr;
    Tuning *screen = nullptr;

    void setLevels(int side, const QString &levels)
    {
        auto *box = screen->findChild<StandardTreeComboBox *>(
            side == 0 ? "comboInputLevelLeft" : "comboInputLevelRight");
        QVERIFY(box);
        QSignalBlocker blocker(box->lineEdit());
        box->lineEdit()->setText(levels);
    }
};

QTEST_MAIN(TuningGraphScreenTest)
#include "tuninggraphscreen_test.moc"
