/*
 * Drives an audiogram graph with mouse events, entered numbers and loaded curves, then checks the
 * signals it emits, the points and mask flags it keeps, and the pixels it draws. Each test starts
 * from a new main window and a graph already rendered once. Columns run from 0 to 12, and level
 * -15 stands for "no point" in signals, fields and stored levels alike. Mask flags are indexed by
 * mode, then slot, then position in the curve, whereas curveNodes takes the slot first and then
 * the mode. The graph consults flags of the window and the screen, so a test sets those before the
 * click, entry or paint they influence.
 */
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "app/quilldata.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/mainwindow/mainwindow.h"

using Emitted = QList<QPair<int, int>>;
// Test data travels in QVariant, which needs the type known to Qt's meta-type system. The alias
// also keeps the comma of the pair out of the macro's argument list.
Q_DECLARE_METATYPE(Emitted)

namespace
{

// The two ear colours differ in notation as well as value, and colorsFollowThePhysicalEar expects
// the strings back exactly as written here.
const char *const configuration
    = "<?xml "
      "version=\"1.0\"?><config><company-name>Acme</company-name><app-title>Fitting</app-title>"
      "<leftear-position>Left</leftear-position><leftside-graph-color>#0000ff</"
      "leftside-graph-color>"
      "<rightside-graph-color>red</rightside-graph-color></config>";

// Reduces each recorded valueChanged call to its first two arguments, column and level, so a whole
// sequence can be compared in one step, order and count included.
Emitted emitted(const QSignalSpy &spy)
{
    Emitted values;
    for (const QList<QVariant> &call : spy)
        values.append({ call.at(0).toInt(), call.at(1).toInt() });
    return values;
}

} // namespace

// A 400 x 300 graph in the frame of slot 0 (plot 40, 27, 340 x 252), owned by
// the audiogram screen of a main window, whose edit flags it consults.
class AudiogramGraphTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The configuration has a relative name, so the scratch folder is entered before it is
        // written, and it is written before the main window is built.
        scratch.enter();
        QFile file("krt-conf.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(configuration);
        file.close();
        // Qt Test runs init before every test function and every data row, so flags that one case
        // changes on the window or screen don't reach the next.
        window = new MainWindow;
        screen = window->audiogramScreen();
        frame = new QFrame;
        frame->setObjectName("frameAudiogram1");
        frame->resize(400, 300);
        graph = new AudiogramGraph(frame);
        frame->show();
        // Renders the graph once, so tests that read its geometry or colours straight away see the
        // state after a paint.
        graph->grab();
    }
    void cleanup()
    {
        // The frame has no parent, so it is deleted here. It goes before the window because the
        // graph consults the window's flags.
        delete frame;
        delete window;
        glb_data.closeDatabase();
        scratch.leave();
    }

    void plotFollowsTheWidgetSize()
    {
        QCOMPARE(graph->size(), QSize(400, 300));
        QCOMPARE(QRect(graph->xOrigin, graph->yOrigin, graph->plotWidth, graph->plotHeight),
            QRect(40, 27, 340, 252));
    }

    void clicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Emitted>("expected");
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        // The plot's 252 pixels span levels -10 to 130, or 1.8 pixels a level: y 117 is 90 pixels
        // below the top at 27, hence -10 + 90 / 1.8 = 40. Columns are 340 / 12 = 28.33 pixels
        // apart, so column 2 lies at x 96.67.
        QTest::newRow("level 40 at 250 Hz") << left << QPoint(96, 117) << Emitted { { 2, 40 } };
        QTest::newRow("bottom edge") << left << QPoint(96, 279) << Emitted { { 2, 130 } };
        // The bottom edge is y 27 + 252 = 279 and still counts; one pixel further the press emits
        // nothing.
        QTest::newRow("below the plot") << left << QPoint(96, 280) << Emitted {};
        QTest::newRow("7 above the plot") << left << QPoint(96, 20) << Emitted {};
        // A small margin above the plot is accepted and extrapolated: -10 - 6 / 1.8 = -13.3,
        // emitted as -13.
        QTest::newRow("6 above the plot") << left << QPoint(96, 21) << Emitted { { 2, -13 } };
        // The midpoint between columns 0 and 1 is x 54.17, so pixel 54 still belongs to column 0.
        // Presses beside the plot go to the nearest outer column, as the next two rows show.
        QTest::newRow("halfway takes the lower column")
            << left << QPoint(54, 117) << Emitted { { 0, 40 } };
        QTest::newRow("left of the plot") << left << QPoint(3, 117) << Emitted { { 0, 40 } };
        QTest::newRow("right of the plot") << left << QPoint(398, 117) << Emitted { { 12, 40 } };
        // A right click asks for removal by emitting -15 for the nearest column. Its height
        // doesn't matter, even outside the plot, but the column must hold a point.
        QTest::newRow("right click on a point")
            << right << QPoint(100, 150) << Emitted { { 2, -15 } };
        QTest::newRow("right click far above") << right << QPoint(96, 1) << Emitted { { 2, -15 } };
        QTest::newRow("right click far below")
            << right << QPoint(96, 298) << Emitted { { 2, -15 } };
        QTest::newRow("right click on an empty column") << right << QPoint(125, 150) << Emitted {};
    }
    void clicks()
    {
        QFETCH(int, button);
        QFETCH(QPoint, at);
        QFETCH(Emitted, expected);
        // Gives column 2 the point that the right-click rows need. The edit flag is lowered
        // afterwards, so the final check sees only the effect of the press.
        graph->nodeValueEntered(2, 30, 0, 0);
        window->setAudiogramChanged(false);
        QSignalSpy spy(graph, &AudiogramGraph::valueChanged);
        QTest::mousePress(graph, Qt::MouseButton(button), Qt::NoModifier, at);
        QCOMPARE(emitted(spy), expected);
        // This holds for every row: a press marks the audiogram as changed even when it emits no
        // value.
        QVERIFY(window->audiogramChanged());
    }

    void leftClickStopsReusingTheScreensMasks()
    {
        // Both flags start raised, so the checks below can only pass if the press itself lowers
        // them.
        screen->useReloadMasks = true;
        screen->holdLoadedMasks = true;
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(96, 117));
        QVERIFY(!screen->useReloadMasks);
        QVERIFY(!screen->holdLoadedMasks);
    }

    // A press latches its column for the whole drag: moves then change only the level, however far
    // sideways the pointer goes, until the release.
    void dragKeepsItsColumnUntilReleased()
    {
        graph->nodeValueEntered(0, 30, 0, 0);
        QSignalSpy spy(graph, &AudiogramGraph::valueChanged);
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(41, 117));
        // Drops what the press emitted, so that only the moves are compared.
        spy.clear();
        // For a move Qt reports no causing button; the held left button is in the separate buttons
        // argument, which is what makes this a drag.
        QMouseEvent start(
            QEvent::MouseMove, QPointF(45, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &start);
        QMouseEvent farRight(
            QEvent::MouseMove, QPointF(300, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &farRight);
        QMouseEvent belowPlot(
            QEvent::MouseMove, QPointF(300, 285), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &belowPlot);
        // Both moves at y 150 give -10 + 123 / 1.8 = 58.3, so 58, for column 0, although x 300 is
        // near column 9. The third move, at y 285, is below the edge at 279 and emits nothing.
        QCOMPARE(emitted(spy), (Emitted { { 0, 58 }, { 0, 58 } }));
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
        QVERIFY(!graph->dragLatched);
        spy.clear();
        // With the latch gone, x 150 means column 4, which holds no point, so the move emits
        // nothing.
        QMouseEvent overEmpty(
            QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &overEmpty);
        QCOMPARE(emitted(spy), Emitted {});
    }

    void enteredValuesInsertMoveAndRemovePoints()
    {
        // A new point takes its mask flag from markMasked at the time of entry. Column 1 is
        // entered second but sorts first, and the flags must shift along with the points.
        screen->markMasked = true;
        graph->nodeValueEntered(3, 40, 0, 0);
        screen->markMasked = false;
        graph->nodeValueEntered(1, 20, 0, 0);
        QCOMPARE(graph->curveNodes(0, 0), (QList<QPointF> { { 1, 20 }, { 3, 40 } }));
        QCOMPARE(graph->maskedList[0][0], (QList<bool> { false, true }));
        // Entering a level for an occupied column moves its point and takes the flag anew:
        // markMasked is now off, so the masked point becomes unmasked.
        graph->nodeValueEntered(3, 55, 0, 0);
        QCOMPARE(graph->modeNodes(0, 0), (QList<QPointF> { { 1, 20 }, { 3, 55 } }));
        QCOMPARE(graph->maskedList[0][0], (QList<bool> { false, false }));
        graph->nodeValueEntered(1, -15, 0, 0);
        QCOMPARE(graph->curveNodes(0, 0), (QList<QPointF> { { 3, 55 } }));
        QCOMPARE(graph->maskedList[0][0], (QList<bool> { false }));
        // Level -10 is the lowest tried here that stays a point; -11 already removes it. Entering
        // -15 for column 9, which has no point, changes nothing.
        graph->nodeValueEntered(7, -10, 0, 0);
        QCOMPARE(graph->curveNodes(0, 0).size(), 2);
        graph->nodeValueEntered(7, -11, 0, 0);
        graph->nodeValueEntered(9, -15, 0, 0);
        QCOMPARE(graph->curveNodes(0, 0), (QList<QPointF> { { 3, 55 } }));
    }

    void aLoadHandsOutTheStoredMasksInOrder()
    {
        // Loaded flags are listed by position in the curve, one for each stored point, so the
        // counter has to start at 0. The false in the middle shows that they take precedence over
        // markMasked, which is on.
        screen->loadedMasks[1][0] = { true, false, true };
        screen->useLoadedMasks = true;
        screen->markMasked = true;
        graph->loadCounter = 0;
        graph->setSelectedMode(1);
        graph->setCurve({ 1, 6, 9 }, { 10, 20, 30 }, 0, 1);
        QCOMPARE(graph->maskedList[1][0], (QList<bool> { true, false, true }));
        graph->nodeValueEntered(6, 25, 0, 1);
        QCOMPARE(graph->maskedList[1][0], (QList<bool> { true, false, true }));
        screen->useLoadedMasks = false;
        screen->useReloadMasks = true;
        // While the fields are rewritten, an updated point takes the reloaded
        // flag of its own column.
        screen->reloadMasks[1][0] = QVector<bool>(13, false).toList();
        // Reloaded flags are indexed by column, 13 to a curve, unlike the loaded ones. Only column
        // 6 is set, so columns 1 and 9 lose their masks once they are updated.
        screen->reloadMasks[1][0][6] = true;
        graph->nodeValueEntered(6, 35, 0, 1);
        QCOMPARE(graph->maskedList[1][0], (QList<bool> { true, true, true }));
        graph->nodeValueEntered(1, 35, 0, 1);
        QCOMPARE(graph->maskedList[1][0], (QList<bool> { false, true, true }));
        graph->nodeValueEntered(9, 35, 0, 1);
        QCOMPARE(graph->maskedList[1][0], (QList<bool> { false, true, false }));
    }

    void clearingACurveResetsTheSlotsLevels()
    {
        // The end pointer is one past the last element, so this fills columns 0 to 12. The value
        // 70 differs from -15, which makes a reset visible.
        std::fill(&glb_data.audiogramUC[1][0], &glb_data.audiogramUC[1][0] + 13, 70);
        graph->setAllPoints(2, 1, QPointF(4, 70), 0);
        // The graph-only variant empties the drawn curve and leaves the shared levels at 70;
        // clearCurve below also sets all 13 of them to -15.
        graph->clearCurveGraphOnly(1, 2);
        QVERIFY(graph->curveNodes(1, 2).isEmpty());
        QCOMPARE(glb_data.audiogramUC[1][12], 70);
        graph->setAllPoints(2, 1, QPointF(4, 70), 0);
        graph->clearCurve(1, 2);
        QVERIFY(graph->curveNodes(1, 2).isEmpty());
        for (int column = 0; column < 13; ++column)
            QCOMPARE(glb_data.audiogramUC[1][column], -15);
    }

    void colorsFollowThePhysicalEar()
    {
        QCOMPARE(AudiogramGraph::sideColor(0), QString("#0000ff"));
        QCOMPARE(AudiogramGraph::sideColor(5), QString("red"));
        QCOMPARE(graph->colorEarId0, QColor(Qt::blue));
        // Swapping the ears changes the colour of both slots, and the graph is rendered again
        // before its colour members are read.
        window->isLeftEarFirst = false;
        graph->grab();
        QCOMPARE(graph->colorEarId0, QColor(Qt::red));
        QCOMPARE(graph->colorEarId1, QColor(Qt::blue));
    }

    void cleanThemesGoWithoutTheGradient_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("gradient");
        // The theme name is matched with regard to case: "Clean Slate" drops the gradient, "clean
        // slate" keeps it.
        QTest::newRow("Clean") << "Clean Slate" << false;
        QTest::newRow("clean in lower case") << "clean slate" << true;
        QTest::newRow("another theme") << "Red Velvet" << true;
    }
    void cleanThemesGoWithoutTheGradient()
    {
        QFETCH(QString, theme);
        QFETCH(bool, gradient);
        glb_data.themeName = theme;
        const QImage picture = graph->grab().toImage();
        // The pixel lies in the bottom right corner, outside the plot, which ends at x 380 and y
        // 279, so no grid line or curve can cover it. It has this grey only with the gradient.
        QCOMPARE(picture.pixelColor(397, 297) == QColor(192, 192, 192), gradient);
    }

    void builtInFormOfTheAudiogramScreen()
    {
        Audiogram form;
        form.resize(800, 600);
        form.show();
        // The frame sizes are compared further down, so the form has to be on screen with its
        // layout applied first.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QSpinBox *> fields = form.findChildren<QSpinBox *>();
        // Two ears with 13 columns each make 26 fields.
        QCOMPARE(fields.size(), 26);
        for (QSpinBox *field : fields) {
            QCOMPARE(field->value(), -15);
            QCOMPARE(field->minimum(), -15);
            QCOMPARE(field->maximum(), 130);
            QCOMPARE(field->singleStep(), 5);
        }
        auto *field = form.findChild<QSpinBox *>("r4k_8kSpin");
        // A field at its minimum of -15 shows no text, in line with "no point".
        QCOMPARE(field->text(), QString());
        field->setValue(-10);
        field->stepBy(1);
        QCOMPARE(field->value(), -5);
        for (QPushButton *button : form.findChildren<QPushButton *>()) {
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->isCheckable());
        }
        QCOMPARE(
            form.findChild<QPushButton *>("butCopyDataToLeftEar")->text(), QString("Copy -->"));
        QCOMPARE(form.findChild<QPushButton *>("buttonMask")->toolTip(), QString("Masked Markers"));
        QCOMPARE(form.findChild<QLabel *>("label_27")->text(), QString("8k"));
        QCOMPARE(form.findChild<QLabel *>("label_14")->text(), QString());
        for (const char *name : { "frameAudiogram1", "frameAudiogram2" }) {
            const QSize frame = form.findChild<QFrame *>(name)->size();
            QVERIFY2(frame.width() >= 250 && frame.height() >= 250, name);
        }
        QVERIFY(form.findChild<QFrame *>("frameTextEntries")->height() <= 100);
        QCOMPARE(form.graphFrame1()->parentWidget()->objectName(), QString("frameAudiogram1"));
        QCOMPARE(form.graphFrame2()->size(), form.findChild<QFrame *>("frameAudiogram2")->size());
    }

    void screenshotOfBothEars()
    {
        window->resize(1400, 900);
        window->show();
        window->when_butAudiogram_clicked();
        AudiogramGraph *left = screen->graphFrame1();
        AudiogramGraph *right = screen->graphFrame2();
        left->setCurveGraphOnly({ 0, 2, 4, 6, 8, 10, 12 }, { 10, 20, 35, 45, 60, 70, 80 }, 0, 0);
        left->setCurveGraphOnly({ 4, 6, 8 }, { 25, 35, 50 }, 0, 1);
        left->setCurveGraphOnly({ 6, 10 }, { 100, 110 }, 0, 2);
        // Position 3 in the curve is the point of column 6, since the curve uses every second
        // column. The flag is set after the curve, when the entry exists.
        left->maskedList[0][0][3] = true;
        right->setCurveGraphOnly({ 0, 2, 4, 6, 8, 10, 12 }, { 5, 15, 25, 30, 50, 65, 90 }, 1, 0);
        right->setCurveGraphOnly({ 4, 8 }, { 20, 45 }, 1, 1);
        right->maskedList[0][1][2] = true;
        QVERIFY(!saveScreenshot(*screen, "audiogram_graphs").isEmpty());
        QCOMPARE(screen->graphAt(0), left);
        QCOMPARE(screen->graphAt(1), right);
    }

    // A clinician reads the ear from the symbol: the left ear's air conduction
    // in crosses, the right ear's in circles, whichever slot drives which ear.
    void eachSlotIsDrawnInTheSymbolsOfItsEar_data()
    {
        QTest::addColumn<bool>("leftEarFirst");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("left ear in slot 0") << true << QStringList { "cross", "circle" };
        QTest::newRow("right ear in slot 0") << false << QStringList { "circle", "cross" };
    }
    void eachSlotIsDrawnInTheSymbolsOfItsEar()
    {
        QFETCH(bool, leftEarFirst);
        QFETCH(QStringList, symbols);
        window->isLeftEarFirst = leftEarFirst;
        // Level 55 lies at y 144, between grid lines; columns 3 and 9 at x 125 and 295.
        graph->setCurveGraphOnly({ 3 }, { 55 }, 0, 0);
        // One graph holds the curves of both slots, so a single picture shows both symbols, far
        // enough apart not to touch.
        graph->setCurveGraphOnly({ 9 }, { 55 }, 1, 0);
        const QImage image = graph->grab().toImage();
        // Samples two pixels in the slot's colour: the point itself and the one 7 to its right. A
        // cross colours only the first, a circle only the second; anything else counts as "other"
        // and fails the comparison.
        const auto symbolAt = [&image](int x, const QColor &color) {
            // A cross meets in its point; a circle of radius 7 leaves it clear.
            const bool centre = image.pixelColor(x, 144) == color;
            const bool rim = image.pixelColor(x + 7, 144) == color;
            return centre && !rim ? QString("cross")
                : !centre && rim  ? QString("circle")
                                  : QString("other");
        };
        // The colours are read after the grab, so they are the ones this picture was painted with,
        // also when the right ear is in slot 0.
        QCOMPARE(
            QStringList({ symbolAt(125, graph->colorEarId0), symbolAt(295, graph->colorEarId1) }),
            symbols);
    }

private:
    UiScratchFolder scratch;
    MainWindow *window = nullptr;
    Audiogram *screen = nullptr;
    QFrame *frame = nullptr;
    AudiogramGraph *graph = nullptr;
};

// Provides main with a GUI application. The class with Q_OBJECT is defined in a source file, so
// the moc output is included after it.
QTEST_MAIN(AudiogramGraphTest)
#include "audiogramgraph_test.moc"
