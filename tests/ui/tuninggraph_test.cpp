/*
 * These Qt tests pin down how the tuning graph draws its curves and how pointer input edits band
 * gains. Each case plants amplifier data in the shared glb_data, builds a graph, then either reads
 * exact pixels of the rendered picture or sends mouse events and reads the stored gains back. The
 * main window is built once for the run, while init() and cleanup() empty the shared data around
 * each case. Expected rows and columns follow from one layout, a 510 x 320 plot in a 600 x 400
 * widget, so a change of margins or axis range moves the numbers throughout.
 */
#include <algorithm>
#include <cmath>

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"

namespace
{

// Slot 0 drives the left ear, drawn blue; the right ear is red.
const char *const configuration
    = "<?xml "
      "version=\"1.0\"?><config><company-name>Acme</company-name><app-title>Fitting</app-title>"
      "<leftear-position>Left</leftear-position><leftside-graph-color>#0000ff</"
      "leftside-graph-color>"
      "<rightside-graph-color>#ff0000</rightside-graph-color></config>";

const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
// The same value as Qt::gray. Its blue part is 164, not 160, so isGreyShade() is false for a grid
// pixel and true only for neutral greys.
const QRgb gridGrey = qRgb(160, 160, 164);

// The default of 65 points covers axis indices 0 to 64. The target curves are shorter, so callers
// pass 11 for them.
QVector<float> flat(float value, int points = 65)
{
    return QVector<float>(points, value);
}

// Takes an ear's slot back to having no instrument, with type -1, and drops its curves and
// settings, so a case sees only what it plants itself.
void resetSlot(GenericAmp &amp)
{
    amp.currentAmpType = -1;
    amp.frArrays.clear();
    amp.targetCurve50.clear();
    amp.targetCurve80.clear();
    amp.activeProgram = 0;
    // The loop must take each entry by reference, or it would clear copies and leave the
    // amplifier's maps filled.
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
}

// A graph in a 600 x 400 frame: the plot is 60, 30, 510 x 320, its bottom 350.
struct FramedGraph {
    // The graph gets the frame as its parent, so frame has to be declared, and thereby
    // constructed, before graph. The parent also deletes the graph, which is why there is no
    // destructor here.
    FramedGraph(const QString &mode, int side)
        : graph(new TuningGraph(&frame, mode, side))
    {
        frame.resize(600, 400);
        // Neither widget is shown and no layout sizes the graph, so it needs its own resize for
        // the pixel positions in the cases to hold.
        graph->resize(600, 400);
    }
    // grab() renders the widget without showing it, and each call paints afresh, so a case can
    // change glb_data and take a second picture from the same graph. Pixel positions equal widget
    // positions only at a device pixel ratio of 1.
    QImage image() { return graph->grab().toImage(); }

    QFrame frame;
    TuningGraph *graph;
};

// Both ends are included: 95 to 465 is 371 pixels, the count a solid line gives. Only exact
// matches count, so a blended edge pixel is left out.
int countInRow(const QImage &image, int y, int from, int to, QRgb colour)
{
    int count = 0;
    for (int x = from; x <= to; ++x)
        count += image.pixel(x, y) == colour;
    return count;
}

bool isGreyShade(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, calling init() and cleanup()
// around each data row. A slot named with the suffix _data supplies the rows for the slot of the
// same name without it.
class TuningGraphTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        scratch.enter();
        // The name is relative, so the scratch folder has to be entered first. The file is closed
        // before the window is built, so its whole content is on disk by then.
        QFile file("krt-conf.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(configuration);
        file.close();
        window = new MainWindow;
        glb_data.buildFrequencyLabels();
    }
    void cleanupTestCase()
    {
        // The window goes before the data it displays is closed, and the scratch folder is left
        // last.
        delete window;
        glb_data.closeDatabase();
        scratch.leave();
    }
    // Runs before every row, not only before every test function, so rows of one table cannot see
    // each other's data.
    void init()
    {
        resetSlot(glb_data.ha1);
        resetSlot(glb_data.ha2);
        glb_data.tuningTables.clear();
        glb_data.coverRanges.clear();
        glb_data.coverRangesThinTube.clear();
        glb_data.multipleReceiverModels.clear();
    }
    // A case that failed half-way leaves nothing to the next.
    // An edit's update of the graphs waits for a quiet spell: it is done here,
    // with no instrument, so that it never runs in the next case over the
    // arrays that case plants. The arrays get back the program's size.
    void cleanup()
    {
        // The instrument cases put a threshold curve on the shared audiogram screen, which
        // outlives them, so it is emptied here.
        window->audiogramScreen()->graphFrame1()->clearCurve(0, 0);
        glb_data.gainCeilingArrays.clear();
        glb_data.ha1.currentAmpType = -1;
        glb_data.ha2.currentAmpType = -1;
        window->tuningScreen()->dataUpdate();
        for (TuningArrays &arrays : glb_data.tuningArrays)
            arrays.bandGain.fill(0, 100);
    }

    void plotRectangle_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("plot");
        QTest::addColumn<int>("centre");
        // The left margin is a tenth of the width and the top margin a thirteenth of the height,
        // 400 / 13 = 30. The plot takes 85 % of the width and 80 % of the height, and its centre
        // is 60 + 510 / 2 = 315.
        QTest::newRow("600 x 400 at the origin")
            << QRect(0, 0, 600, 400) << QRect(60, 30, 510, 320) << 315;
        // Sizes that do not divide evenly show the rounding down: 333 / 10 gives 33, so the left
        // edge is 133, and 283 / 2 gives 141, so the centre is 274.
        QTest::newRow("a page rectangle")
            << QRect(100, 50, 333, 250) << QRect(133, 69, 283, 200) << 274;
    }
    void plotRectangle()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, plot);
        QFETCH(int, centre);
        const TuningGraph::Plot computed(area);
        QCOMPARE(QRect(computed.x0, computed.y0, computed.width, computed.height), plot);
        // bottom() is the top plus the height. QRect::bottom() is one less, so the expected value
        // is added up by hand.
        QCOMPARE(computed.bottom(), plot.top() + plot.height());
        QCOMPARE(computed.centre, centre);
    }

    void axisRangeByMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        // The first three modes span 90 dB and so share a scale of 320 / 90 = 3.56 pixels per dB
        // on a 400-pixel graph. Instrument spans 140 dB, which gives 2.29.
        QTest::newRow("Prefitting") << "Prefitting" << 70.0 << -20.0;
        QTest::newRow("Printing") << "Printing" << 130.0 << 40.0;
        QTest::newRow("Adjustment") << "Adjustment" << 130.0 << 40.0;
        QTest::newRow("Instrument") << "Instrument" << 130.0 << -10.0;
    }
    void axisRangeByMode()
    {
        QFETCH(QString, mode);
        QFETCH(double, top);
        QFETCH(double, bottom);
        const TuningGraph graph(nullptr, mode, 0);
        QCOMPARE(graph.axisRange().top, top);
        QCOMPARE(graph.axisRange().bottom, bottom);
    }

    void regions_data()
    {
        QTest::addColumn<int>("ampType");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("index");
        // The selector passed to regionBound(): 1 asks for the region's start, 2 for its end and 3
        // for its column. Any other selector, or a point outside every region, is answered with
        // -2.
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("expected");
        QTest::newRow("no instrument") << -1 << 0 << 10 << 3 << -2;
        QTest::newRow("a code without regions") << 17 << 0 << 10 << 1 << -2;
        // A region does not contain its end index. The last one ends at 64, so point 63 is the
        // last that belongs to a column.
        QTest::newRow("point 64 is in no region") << 21 << 0 << 64 << 3 << -2;
        QTest::newRow("point 63 is the last column") << 24 << 0 << 63 << 3 << 7;
        QTest::newRow("Velion16: the lower column wins an overlap") << 24 << 0 << 46 << 3 << 2;
        QTest::newRow("Velion16 index 50") << 24 << 0 << 50 << 3 << 3;
        QTest::newRow("Velion16 index 52") << 24 << 0 << 52 << 3 << 3;
        QTest::newRow("Halcyra second table, low") << 18 << 1 << 10 << 3 << 0;
        QTest::newRow("Halcyra second table, high") << 18 << 1 << 40 << 3 << 2;
        QTest::newRow("DO2 1000 second table is two-channel") << 1000 << 1 << 40 << 3 << 2;
        QTest::newRow("DO2 5 second table has four columns") << 5 << 1 << 40 << 3 << 2;
        QTest::newRow("DO2 5 second table, top column") << 5 << 1 << 60 << 3 << 3;
        QTest::newRow("DO2 1000 first table follows type 5") << 1000 << 0 << 40 << 3 << 1;
        // This row and the next ask about the same region: point 47 lies in the one that runs from
        // 46 to 51.
        QTest::newRow("start of the region") << 1001 << 1 << 47 << 1 << 46;
        QTest::newRow("end of the region") << 1001 << 1 << 47 << 2 << 51;
        QTest::newRow("Calder first table") << 100 << 0 << 26 << 3 << 1;
        QTest::newRow("Calder second table") << 100 << 1 << 10 << 3 << 0;
        QTest::newRow("Cadmo second table starts at 250 Hz") << 10 << 1 << 4 << 3 << 1;
        QTest::newRow("a selector of 0") << 21 << 0 << 10 << 0 << -2;
        QTest::newRow("a selector of 4") << 21 << 0 << 10 << 4 << -2;
    }
    void regions()
    {
        QFETCH(int, ampType);
        QFETCH(int, variant);
        QFETCH(int, index);
        QFETCH(int, what);
        QFETCH(int, expected);
        // The type is set before the regions are built and queried, since regionBound() answers
        // for the instrument in the slot of the graph's ear.
        glb_data.ha1.currentAmpType = ampType;
        TuningGraph graph(nullptr, "Tuning", 0);
        graph.regionVariant = variant;
        graph.createFrequencyUpdateRegions();
        QCOMPARE(graph.regionBound(index, what), expected);
    }

    // Every family gets one region per channel column of the matching table,
    // from the first axis point to the last.
    void regionCountsFollowTheChannels()
    {
        // The keys are channel counts and the values are columns. The first table has half as many
        // columns as channels but at least two; the second has one per channel but at least four.
        const QMap<int, int> firstTable { { 2, 2 }, { 4, 2 }, { 6, 3 }, { 8, 4 }, { 16, 8 } };
        const QMap<int, int> secondTable { { 2, 4 }, { 4, 4 }, { 6, 6 }, { 8, 8 }, { 16, 16 } };
        TuningGraph graph(nullptr, "Tuning", 0);
        const QList<int> families { 2, 5, 6, 7, 8, 9, 10, 16, 18, 19, 20, 21, 23, 24, 100, 1000,
            1001 };
        for (int variant : { 0, 1 }) {
            graph.regionVariant = variant;
            graph.createFrequencyUpdateRegions();
            // One build fills the table for every family at once. The instrument type is changed
            // below only to ask how many channels a family has, so the regions need no rebuild
            // inside the inner loop.
            QCOMPARE(graph.regionTable.size(), families.size());
            for (int family : families) {
                glb_data.ha1.currentAmpType = family;
                const int channels = glb_data.ha1.numberOfChannels();
                const auto regions = graph.regionTable.value(QString::number(family));
                QCOMPARE(regions.size(), (variant == 0 ? firstTable : secondTable).value(channels));
                QCOMPARE(regions.first().startIndex, 0);
                QCOMPARE(regions.last().endIndex, 64);
            }
        }
    }

    // The gain view of 70 to -20 dB: grid lines of the level axis every 10 dB,
    // the 50 dB curve in green, the targets in the colour of the left ear.
    void prefittingGainView()
    {
        GenericAmp &amp = glb_data.ha1;
        // The response is an output level, drawn here less its input: 80 - 50 = 30 dB of gain, 40
        // dB below the top. 40 x 320 / 90 = 142 pixels under row 30 gives row 172.
        amp.frArrays[50] = flat(80);
        amp.targetCurve50 = flat(25, 11);
        amp.targetCurve80 = flat(10, 11);
        FramedGraph framed("Prefitting", 0);
        const QImage image = framed.image();
        // These rows are the levels 60, 50, 20, 10 and -10 dB. Column 520 lies right of where the
        // targets stop, so row 243 shows its grid line there although the 10 dB target shares that
        // row.
        for (int y : { 65, 101, 207, 243, 314 })
            QCOMPARE(image.pixel(520, y), gridGrey);
        QCOMPARE(image.pixel(61, 172), green);
        QCOMPARE(image.pixel(300, 172), green);
        QCOMPARE(image.pixel(568, 172), green);
        // Seven pixels above the line there must be no green, which rules out a filled area or a
        // thick band passing for the curve.
        QVERIFY(image.pixel(300, 165) != green);
        // The 25 dB target is 45 dB below the top: 30 + 45 x 320 / 90 = 190.
        QCOMPARE(image.pixel(279, 190), blue);
        // The target for 80 dB is dashed, so part of the row is blue and part is not; the wide
        // bounds leave the dash pattern free. The target for 50 dB is solid and must fill all 371
        // pixels.
        const int dashed = countInRow(image, 243, 95, 465, blue);
        QVERIFY2(dashed > 60 && dashed < 330, qPrintable(QString::number(dashed)));
        QCOMPARE(countInRow(image, 190, 95, 465, blue), 371);
        // 6 kHz and 8 kHz are not drawn.
        QVERIFY(image.pixel(520, 190) != blue);
        // The vertical grid lines are found by contrast with the pixel two columns to the right.
        // Row 320 is clear of the level lines and of the curves planted above.
        for (int x : { 91, 185, 279, 373, 468, 562 })
            QVERIFY2(
                image.pixel(x, 320) != image.pixel(x + 2, 320), qPrintable(QString::number(x)));
    }

    // An ear without an air-conduction threshold draws no target curve, and a
    // line of text at the top of the plot says why; a threshold brings the
    // targets back and the line goes.
    void aSideWithoutThresholdsSaysWhyItHasNoTarget()
    {
        GenericAmp &amp = glb_data.ha1;
        // A pointer into the shared data, not a copy, so the fills below change the thresholds
        // that refreshTargets() reads.
        int *ac = glb_data.audiogramAC[amp.getEarIndex()];
        const auto blueIn = [](const QImage &image, int fromY, int toY) {
            int count = 0;
            for (int y = fromY; y <= toY; ++y)
                count += countInRow(image, y, 61, 569, blue);
            return count;
        };
        // -15 in all 13 entries stands for no threshold measured.
        std::fill(ac, ac + 13, -15);
        amp.refreshTargets();
        FramedGraph framed("Prefitting", 0);
        QImage image = framed.image();
        // Text and targets share the ear's colour, so they are told apart by rows: 31 to 60 hold
        // the message, and 90 to 330 hold the curves.
        QVERIFY(blueIn(image, 31, 60) > 0);
        QCOMPARE(blueIn(image, 90, 330), 0);

        std::fill(ac, ac + 13, 40);
        // The targets are computed here, not while painting, so this call has to come between the
        // new thresholds and the next picture.
        amp.refreshTargets();
        image = framed.image();
        QCOMPARE(blueIn(image, 31, 60), 0);
        QVERIFY(blueIn(image, 90, 330) > 0);
    }

    // A missing level reads as 0 at every point; in the gain view that is far
    // below the plot, so nothing of it shows.
    void missingLevelDrawsBelowThePlot()
    {
        // Only points 0 to 9 exist, reaching column 131. From point 10 on the level reads 0, a
        // gain of -50 dB, which would lie at row 456, well under the plot's bottom at 350.
        glb_data.ha1.frArrays[50] = flat(80, 10);
        FramedGraph framed("Prefitting", 0);
        const QImage image = framed.image();
        QCOMPARE(image.pixel(65, 172), green);
        QVERIFY(image.pixel(300, 172) != green);
        // Row 349 is the last inside the plot. Green there would mean that the curve was held at
        // the edge instead of being cut off. Counting starts at 150 to skip the steep fall after
        // column 131.
        QCOMPARE(countInRow(image, 349, 150, 569, green), 0);
    }

    // The output view of 130 to 40 dB SPL with the targets raised by the input.
    void adjustmentOutputView()
    {
        GenericAmp &amp = glb_data.ha2;
        amp.targetCurve50 = flat(25, 11);
        FramedGraph framed("Adjustment", 1);
        const QImage image = framed.image();
        for (int y : { 65, 101, 136, 314 })
            QCOMPARE(image.pixel(520, y), gridGrey);
        // The target is drawn as output, 25 + 50 = 75 dB, which is 55 dB below the top: 30 + 55 x
        // 320 / 90 = 225. Side 1 is the right ear, hence red.
        QCOMPARE(image.pixel(279, 225), qRgb(255, 0, 0));
    }

    // The fitting range fills the plot from its top down to the range line; a
    // second receiver adds the thin-tube range and colours the legend.
    void instrumentFittingRangeAndAudiogram()
    {
        // The key is asked from the amplifier instead of written out, so it matches what the graph
        // looks up even with no instrument in the slot.
        const QString model = glb_data.ha1.getModelFamilyAndName();
        glb_data.coverRanges[model] = QStringList { "40", "40", "40", "40" };
        AudiogramGraph *audiogram = window->audiogramScreen()->graphFrame1();
        audiogram->setCurve({ 0, 4 }, { 40, 60 }, 0, 0);
        FramedGraph framed("Instrument", 0);
        QImage image = framed.image();
        const QRgb shaded = image.pixel(250, 100);
        const QRgb open = image.pixel(250, 250);
        QVERIFY(isGreyShade(shaded));
        QVERIFY(qRed(shaded) < qRed(open));
        // Levels grow downwards here, from -10 at the top. A threshold of 40 is 50 dB down, 50 x
        // 320 / 140 = 114 pixels, so row 144, and 60 gives row 190. Row 167, halfway, shows that
        // the two points are joined by a straight line.
        QCOMPARE(image.pixel(60, 144), blue);
        QCOMPARE(image.pixel(145, 167), blue);
        QCOMPARE(image.pixel(230, 190), blue);

        glb_data.multipleReceiverModels[model] = QStringList { "1" };
        glb_data.coverRangesThinTube[model] = QStringList { "80", "80", "80", "80" };
        image = framed.image();
        // The first range ends at level 40, row 144, and the thin-tube range at 80, row 235. Row
        // 200 is therefore covered only by the second.
        QVERIFY(image.pixel(250, 200) != open);
    }

    // Levels of 130 fill the whole plot; 150 stays on its bottom edge.
    void fittingRangeReachesTheBottomEdge()
    {
        const QString model = glb_data.ha1.getModelFamilyAndName();
        // 130 is the bottom of the axis. 150 would lie at row 395, so it shows whether levels
        // beyond the axis are held at the edge, row 350.
        glb_data.coverRanges[model] = QStringList { "130", "150", "130", "130" };
        FramedGraph framed("Instrument", 0);
        const QImage shaded = framed.image();
        glb_data.coverRanges.clear();
        const QImage open = framed.image();
        // Both pictures are compared at the same pixel, so the test depends on the darkening
        // alone. Row 345 is just above the plot's bottom edge.
        for (int y : { 100, 345 })
            QVERIFY2(qRed(open.pixel(250, y)) - qRed(shaded.pixel(250, y)) > 20,
                qPrintable(QString::number(y)));
    }

    // The printed graph draws into the page's rectangle only, with an opaque
    // plot; the program active before is active again afterwards.
    void printedProgramsRestoreTheActiveProgram()
    {
        GenericAmp &amp = glb_data.ha2;
        amp.currentAmpType = 21;
        amp.configMap[21]["number_of_programs"] = 2;
        // Starts on the second of two programs, so a graph that printed both and stopped at the
        // first would be noticed.
        amp.activeProgram = 1;
        TuningGraph graph(nullptr, "Printing", 1);
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        graph.drawCurves(painter, QRect(100, 50, 600, 400));
        painter.end();
        QCOMPARE(amp.getActiveProgram(), 1);
        // The first pixel lies outside the page rectangle. The second lies inside the plot, which
        // spans 160 to 670 across and 80 to 400 down.
        QCOMPARE(page.pixel(50, 50), qRgb(255, 255, 255));
        QCOMPARE(page.pixel(300, 240), qRgb(255, 255, 255));
    }

    // On a page of printer resolution the level-axis title is laid out in the
    // page's rectangle, not in the never-shown widget: it runs on well past
    // the widget's own width (its text is some 1100 pixels long here).
    void printedAxisTitleIsWholeAtPrinterResolution()
    {
        GenericAmp &amp = glb_data.ha1;
        amp.currentAmpType = 21;
        amp.configMap[21]["number_of_programs"] = 1;
        TuningGraph graph(nullptr, "Printing", 0);
        QImage page(4400, 2900, QImage::Format_RGB32);
        // 1200 dots per inch, converted to the dots per metre that QImage expects, about 47244.
        // Fonts sized in points grow with it.
        const int dotsPerMetre = int(1200 / 0.0254);
        page.setDotsPerMeterX(dotsPerMetre);
        page.setDotsPerMeterY(dotsPerMetre);
        page.fill(Qt::white);
        QPainter painter(&page);
        const QRect area(200, 100, 4000, 2600);
        graph.drawCurves(painter, area);
        painter.end();
        // The title's row lies between the area's top and the plot's top.
        const int titleLeft = area.left() + area.width() / 10;
        int inked = 0;
        for (int y = area.top() + 40; y < area.top() + area.height() / 13; ++y) {
            // An unshown widget is 640 pixels wide by Qt's default, which puts the sampled columns
            // at 1290 to 1639. A title starting at 600 and some 1100 long covers them; one cut at
            // the widget's width would end near 1240.
            for (int x = titleLeft + graph.width() + 50; x < titleLeft + graph.width() + 400; ++x) {
                const QRgb pixel = page.pixel(x, y);
                // Bounds instead of an exact colour, so that the softened edges of the letters
                // count as ink too.
                inked += qBlue(pixel) > 150 && qRed(pixel) < 100;
            }
        }
        QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
    }

    // A drag of dy pixels upward on a 400-pixel graph is dy x 90 / 320 dB,
    // truncated to whole label steps, on every selected band.
    void bandDragSteps_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QVector<int>>("expected");
        QStringList twoDb;
        for (int gain = -30; gain <= 0; gain += 2)
            twoDb << QString::number(gain);
        // The top label is a word, so the step size cannot be taken from it; the numeric labels
        // before it have to supply the 2 dB.
        twoDb.last() = "Max";
        const QStringList vo1 { "-10.0", "-7.5", "-5.0", "-2.5", "0.0", "2.5", "5.0" };
        // bandGain holds label positions here. 15 x 90 / 320 = 4.2 dB is two whole steps, so bands
        // 3 and 5 go from 5 to 7 and from 1 to 3.
        QTest::newRow("15 px up, 2 dB steps") << twoDb << 15 << QVector<int> { 1, 5, 5, 7, 5, 3 };
        // Two steps down would take band 5 from 1 to -1, so it is held at 0, the first label.
        QTest::newRow("15 px down") << twoDb << -15 << QVector<int> { 1, 5, 5, 3, 5, 0 };
        QTest::newRow("7 px is less than a step")
            << twoDb << 7 << QVector<int> { 1, 5, 5, 5, 5, 1 };
        // 56 dB would be 28 steps; both bands stop at 15, the last of the 16 labels.
        QTest::newRow("past the top label") << twoDb << 200 << QVector<int> { 1, 5, 5, 15, 5, 15 };
        // 30 pixels are 8.4 dB, three steps of 2.5 dB. Band 3 would reach 8 but stops at 6, the
        // last of seven labels, while band 5 goes from 1 to 4.
        QTest::newRow("2.5 dB steps") << vo1 << 30 << QVector<int> { 1, 5, 5, 6, 5, 4 };
        QTest::newRow("no labels, no steps")
            << QStringList {} << 100 << QVector<int> { 1, 5, 5, 5, 5, 1 };
    }
    void bandDragSteps()
    {
        QFETCH(QStringList, labels);
        QFETCH(int, dy);
        QFETCH(QVector<int>, expected);
        glb_data.ha1.currentAmpType = 21;
        glb_data.tuningTables["BEQx"] = labels;
        glb_data.tuningArrays[0].bandGain = { 1, 5, 5, 5, 5, 1 };
        FramedGraph framed("Tuning", 0);
        TuningGraph &graph = *framed.graph;
        QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        // Drag state, selection and hover are planted after the press, so they do not depend on
        // what lay under the pointer. Band 1 is hovered but not selected, and its gain must stay
        // as it is.
        graph.bandDrag = true;
        graph.selectedBands = { 3, 5 };
        graph.hoverBand = 1;
        QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200 - dy));
        QCOMPARE(glb_data.tuningArrays[0].bandGain, expected);
        QVERIFY(!graph.dragging);
        QVERIFY(!graph.bandDrag);
    }

    // A click selects the band hovered last and the region under the press;
    // with Ctrl it adds them once.
    void clicksSelect()
    {
        glb_data.ha1.currentAmpType = 21;
        glb_data.tuningTables["BEQx"] = QStringList { "-30", "-28", "Max" };
        FramedGraph framed("Tuning", 0);
        TuningGraph &graph = *framed.graph;
        const TuningGraph::Plot plot(graph.rect());
        const auto click = [&](int band, int index) {
            graph.hoverBand = band;
            // Turns an axis index into a column: point 10 gives 60 + 510 x 10 / 64 = 139, and
            // point 40 gives 378. These fall in regions 0 and 1.
            const int x = int(plot.x0 + plot.width * index / 64.0);
            QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, QPoint(x, 200));
            // Two pixels of movement must still count as a click, not a drag.
            QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, QPoint(x, 202));
        };
        click(4, 10);
        QCOMPARE(graph.selectedBands, QList<int> { 4 });
        QCOMPARE(graph.clickedRegions, QList<int> { 0 });
        // The mouse events carry no modifier, so the graph's own flag is what makes the next
        // clicks add to the selection.
        graph.ctrlDown = true;
        click(6, 40);
        // The same click again, to show that neither the band nor the region is listed twice.
        click(6, 40);
        QCOMPARE(graph.selectedBands, (QList<int> { 4, 6 }));
        QCOMPARE(graph.clickedRegions, (QList<int> { 0, 1 }));
        graph.ctrlDown = false;
        // A drag keeps a selection of two or more.
        graph.hoverBand = 9;
        QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
        QCOMPARE(graph.selectedBands, (QList<int> { 4, 6 }));
        graph.clearRegionSelection();
        QVERIFY(graph.selectedBands.isEmpty());
    }

    // Other modes and the input/output view take no pointer input.
    void onlyTheTuningGraphIsEdited()
    {
        glb_data.tuningTables["BEQx"] = QStringList { "-30", "-28", "Max" };
        glb_data.tuningArrays[0].bandGain = { 1, 1 };
        FramedGraph framed("Prefitting", 0);
        framed.graph->bandDrag = true;
        framed.graph->selectedBands = { 1 };
        QTest::mousePress(framed.graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QTest::mouseRelease(framed.graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
        QVERIFY(!framed.graph->dragging);
        // In the tuning mode a release clears bandDrag, so finding it still set shows that the
        // release was ignored altogether.
        QVERIFY(framed.graph->bandDrag);
        QCOMPARE(glb_data.tuningArrays[0].bandGain, (QVector<int> { 1, 1 }));
    }

    // Calder handles move their gains in dB, raised to the model's ceilings at
    // most (0 dB where it has none) and lowered to -50 at most.
    void calderBands_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QStringList>("ceilings");
        QTest::addColumn<QVector<int>>("before");
        QTest::addColumn<QVector<int>>("after");
        // Entries 16 to 19 hold 10, 10, 5 and 10, the ceilings of the four gains that handle 12
        // moves.
        const QStringList ceilings { "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
            "0", "0", "0", "0", "10", "10", "5", "10" };
        // 11 px on a 400-pixel graph: 3.09 dB, three 1 dB steps.
        QTest::newRow("handle 12 raised by 3")
            << 12 << 11 << ceilings << QVector<int> { 8, 6, 4, 9 } << QVector<int> { 10, 9, 5, 10 };
        QTest::newRow("handle 12 above its ceiling comes down to it")
            << 12 << 11 << ceilings << QVector<int> { 12, 6, 4, 9 }
            << QVector<int> { 10, 9, 5, 10 };
        QTest::newRow("no ceilings: held at 0 dB")
            << 12 << 11 << QStringList {} << QVector<int> { -5, -1, 4, 9 }
            << QVector<int> { -2, 0, 0, 0 };
        // The first 17 entries reach only index 16, so the first gain keeps its ceiling of 10 and
        // the other three are held at 0: -4 + 3 = -1 passes, while 6 and 9 come down to 0.
        QTest::newRow("a ceiling the list lacks is 0 dB")
            << 12 << 11 << QStringList(ceilings.mid(0, 17)) << QVector<int> { 8, 6, -4, 9 }
            << QVector<int> { 10, 0, -1, 0 };
        QTest::newRow("handle 0 lowered below -50")
            << 0 << -15 << ceilings << QVector<int> { -48, -20, 0, 0 }
            << QVector<int> { -50, -50, 0, 0 };
        // 15 pixels down are 4.2 dB, four steps. Handle 0 moves the first two gains; the other two
        // stay at 0.
        QTest::newRow("handle 0 lowered by 4")
            << 0 << -15 << ceilings << QVector<int> { -40, -20, 0, 0 }
            << QVector<int> { -44, -24, 0, 0 };
    }
    void calderBands()
    {
        QFETCH(int, handle);
        QFETCH(int, dy);
        QFETCH(QStringList, ceilings);
        QFETCH(QVector<int>, before);
        QFETCH(QVector<int>, after);
        glb_data.ha1.currentAmpType = 100;
        // Labels from -50 to 80 in steps of 1 dB. For this family bandGain holds the gains in dB
        // themselves, not positions in this list.
        QStringList labels;
        for (int gain = -50; gain <= 80; ++gain)
            labels << QString::number(gain);
        glb_data.tuningTables["BEQx"] = labels;
        glb_data.gainCeilingArrays[glb_data.ha1.getModelFamilyAndName()] = ceilings;
        // Handle 12 starts at gain 16 and handle 0 at gain 0, so the before and after lists
        // describe a window into the 32 gains.
        const int first = handle == 12 ? 16 : 0;
        QVector<int> gains(32, 0);
        for (int i = 0; i < before.size(); ++i)
            gains[first + i] = before.at(i);
        glb_data.tuningArrays[0].bandGain = gains;
        FramedGraph framed("Tuning", 0);
        QTest::mousePress(framed.graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        framed.graph->bandDrag = true;
        framed.graph->hoverBand = handle;
        QTest::mouseRelease(framed.graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200 - dy));
        QCOMPARE(glb_data.tuningArrays[0].bandGain.mid(first, after.size()), after);
    }
    void screenshots();

private:
    UiScratchFolder scratch;
    // Null until initTestCase() gets that far. If that returns early because the file cannot be
    // opened, deleting the pointer does nothing.
    MainWindow *window = nullptr;
};

// Curves shaped like an instrument's responses: a gain that rises to a peak
// near 2.5 kHz and falls off above it, less of it at higher input levels.
void TuningGraphTest::screenshots()
{
    GenericAmp &amp = glb_data.ha1;
    amp.currentAmpType = 21;
    glb_data.buildTuningTables();
    for (int level : { 50, 80, 90 }) {
        QVector<float> response;
        for (int i = 0; i <= 64; ++i)
            response.append(
                float(level + 30 * std::sin(3.14159 * i / 72.0) - (level - 50) * 0.3 + i * 0.1));
        amp.frArrays[level] = response;
    }
    amp.targetCurve50 = { 10, 12, 18, 22, 25, 27, 30, 32, 30, 25, 20 };
    amp.targetCurve80 = { 2, 4, 9, 12, 15, 17, 20, 22, 20, 16, 12 };
    const QString model = amp.getModelFamilyAndName();
    glb_data.coverRanges[model] = QStringList { "20", "35", "55", "70" };
    glb_data.coverRangesThinTube[model] = QStringList { "40", "60", "75", "90" };
    glb_data.multipleReceiverModels[model] = QStringList { "1" };
    window->audiogramScreen()->graphFrame1()->setCurve(
        { 0, 2, 4, 6, 8, 10, 12 }, { 20, 25, 35, 45, 55, 60, 70 }, 0, 0);
    for (const QString mode : { "Prefitting", "Adjustment", "Instrument" }) {
        FramedGraph framed(mode, 0);
        QVERIFY(!saveScreenshot(*framed.graph, "tuninggraph-" + mode.toLower()).isEmpty());
    }
    QImage page(800, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    amp.configMap[21]["number_of_programs"] = 2;
    TuningGraph printing(nullptr, "Printing", 0);
    printing.drawCurves(painter, QRect(100, 50, 600, 400));
    // Painting has to end before the page is turned into a pixmap.
    painter.end();
    // saveScreenshot() is handed a widget, so the printed page is put on a label of its own size.
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(page));
    shown.resize(page.size());
    QVERIFY(!saveScreenshot(shown, "tuninggraph-printing").isEmpty());
    window->audiogramScreen()->graphFrame1()->clearCurve(0, 0);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TuningGraphTest)
#include "tuninggraph_test.moc"
