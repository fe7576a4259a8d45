/*
 * Drives the tuning page through its own widgets and checks what reaches the two instruments in
 * glb_data, and the reverse. A test prepares ceilings, programs or models, shows the page through
 * the fixture, finds widgets by object name and then clicks, drags or emits signals as a user
 * would. The results are read from the gains, labels, tables, signal counts and log records.
 * Delayed updates depend on a manual clock, so a test advances that clock before it counts them.
 * Ceilings and model ids are global and are reset after every run.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "tests/ui/instrumentchange.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/configeditor.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/standardtreecombobox.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/tuning/undo.h"

namespace
{

int matrixGain(GenericAmp &amp)
{
    return amp.get_current_param("matrix_gain");
}

// The slot's current program listens to the telecoil.
void useTelecoil(GenericAmp &amp)
{
    // The index is looked up by label in family 21, so the slot must hold an instrument of that
    // family for the value to fit.
    amp.set_current_param("input_mux", ampParamTrLabelIndex(21, "input_mux", "Telecoil"));
}

// A model of the family with trimmers (model id 7) beside one without the
// element (model id 8).
const QString trimmerModels
    = "<family><model><model-id>7</model-id><has-trimmers>1</has-trimmers></model>"
      "<model><model-id>8</model-id></model></family>";

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false lets the event go on to the widget, so it still paints while it is being
    // counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TuningControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // The manual clock replaces the platform's clock before any test shows the page, so delays
    // started there run on simulated time.
    void init()
    {
        fixture.enter();
        platform::setClock(&clock);
    }
    void cleanup()
    {
        glb_data.matrixGainCeilings.clear();
        glb_data.telecoilMatrixGainCeilings.clear();
        glb_data.ha1.modelId = 0;
        glb_data.ha2.modelId = 0;
        fixture.leave();
        // The clock belongs to this test object, so the platform must let go of the pointer before
        // the object is destroyed; it does so after the fixture has left.
        platform::setClock(nullptr);
    }

    // The slider shows the distance from the ceiling: value = gain - ceiling and maximum = 47 -
    // ceiling. With a ceiling of 10 and a gain of 16 that gives 6 of 37, labelled "-6 dB", and 0
    // reads "Max". An empty or non-numeric ceiling counts as 0, so the range is the full 47 and
    // the value equals the gain.
    void slidersStandBelowTheModelsCeiling_data()
    {
        QTest::addColumn<QString>("ceiling");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("six below the ceiling") << "10" << 16 << 37 << 6 << "-6 dB";
        QTest::newRow("at the ceiling") << "10" << 10 << 37 << 0 << "Max";
        QTest::newRow("no ceiling") << "" << 20 << 47 << 20 << "-20 dB";
        QTest::newRow("a ceiling that is no number") << "high" << 12 << 47 << 12 << "-12 dB";
    }
    void slidersStandBelowTheModelsCeiling()
    {
        QFETCH(QString, ceiling);
        QFETCH(int, gain);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, label);
        fixture.openWindow();
        // Ceilings are keyed by family and model name, and they are entered before the page is
        // shown so that its first slider range already uses them.
        glb_data.matrixGainCeilings.insert(glb_data.ha1.getModelFamilyAndName(), ceiling);
        glb_data.ha1.set_current_param("matrix_gain", gain);
        Tuning &tuning = showTuning();
        QSlider *slider = child<QSlider>(tuning, "vcSlider1");
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->value(), value);
        QCOMPARE(child<QLabel>(tuning, "sliderPos1")->text(), label);
        // Showing the page sets the slider in code; that must not write a gain back to the
        // instrument.
        QCOMPARE(matrixGain(glb_data.ha1), gain);
    }

    // Each logged record is a ceiling that was applied. The left program uses the general ceiling
    // of 10, the right one listens to the telecoil and uses 4, so its slider ends at 47 - 4 = 43
    // and shows 16 - 4 = 12.
    void aTelecoilProgramTakesTheTelecoilCeiling()
    {
        fixture.openWindow();
        glb_data.matrixGainCeilings.insert(glb_data.ha2.getModelFamilyAndName(), "10");
        glb_data.telecoilMatrixGainCeilings.insert(glb_data.ha2.getModelFamilyAndName(), "4");
        glb_data.ha2.set_current_param("matrix_gain", 16);
        useTelecoil(glb_data.ha2);
        Tuning &tuning = showTuning();
        // Taking the records here discards those written while the page was being shown, so the
        // next comparison sees a single call.
        takeRecords("matrix.log");
        tuning.setSliderProperties();
        QCOMPARE(takeRecords("matrix.log"), (QStringList { "10", "4" }));
        QCOMPARE(child<QSlider>(tuning, "vcSlider2")->maximum(), 43);
        QCOMPARE(child<QLabel>(tuning, "sliderPos2")->text(), QString("-12 dB"));
        // This variant handles the right side alone, hence one record, while slidersUpdate below
        // applies no ceiling.
        tuning.setSliderProperties2();
        QCOMPARE(takeRecords("matrix.log"), QStringList { "4" });
        tuning.slidersUpdate();
        QCOMPARE(takeRecords("matrix.log"), QStringList {});
    }

    // The values shown anew after an undo give the slider the range of the
    // program it shows, and no gain goes back: a telecoil program keeps a
    // gain that the microphone's range cannot hold.
    void aRefreshTakesTheShownProgramsRangeAndKeepsTheGain()
    {
        fixture.openWindow();
        const QString model = glb_data.ha1.getModelFamilyAndName();
        glb_data.matrixGainCeilings.insert(model, "10");
        glb_data.telecoilMatrixGainCeilings.insert(model, "4");
        glb_data.ha1.set_current_param("matrix_gain", 45);
        Tuning &tuning = showTuning();
        QSlider *slider = child<QSlider>(tuning, "vcSlider1");
        QCOMPARE(slider->maximum(), 37);
        QCOMPARE(slider->value(), 35);
        useTelecoil(glb_data.ha1);
        // The range has to change before the value. The new position is 45 - 4 = 41, and a slider
        // still ending at 37 would clamp it to 37 and show the wrong gain.
        emit fixture.window->undo.displayNewValues();
        QCOMPARE(slider->maximum(), 43);
        QCOMPARE(slider->value(), 41);
        QCOMPARE(child<QLabel>(tuning, "sliderPos1")->text(), QString("-41 dB"));
        QCOMPARE(matrixGain(glb_data.ha1), 45);
    }

    // A slider value of 12 under a ceiling of 10 writes a gain of 22. At 0 the gain equals the
    // ceiling itself, not zero.
    void anUnlinkedSliderSetsItsOwnGainOnly()
    {
        fixture.openWindow();
        glb_data.matrixGainCeilings.insert(glb_data.ha1.getModelFamilyAndName(), "10");
        Tuning &tuning = showTuning();
        const int right = matrixGain(glb_data.ha2);
        child<QSlider>(tuning, "vcSlider1")->setValue(12);
        QCOMPARE(matrixGain(glb_data.ha1), 22);
        QCOMPARE(matrixGain(glb_data.ha2), right);
        QCOMPARE(child<QLabel>(tuning, "sliderPos1")->text(), QString("-12 dB"));
        child<QSlider>(tuning, "vcSlider1")->setValue(0);
        QCOMPARE(child<QLabel>(tuning, "sliderPos1")->text(), QString("Max"));
        QCOMPARE(matrixGain(glb_data.ha1), 10);
    }

    // Linked at 4 and 6, a drag of the left slider to 7 takes the right one to
    // 9; the release sets both gains and keeps the difference.
    void linkedSlidersMoveTogether()
    {
        Tuning &tuning = showTuning();
        QSlider *left = child<QSlider>(tuning, "vcSlider1");
        QSlider *right = child<QSlider>(tuning, "vcSlider2");
        left->setValue(4);
        right->setValue(6);
        child<QPushButton>(tuning, "btnLink")->click();
        // The offset is left minus right, here 4 - 6 = -2, and is taken at the moment of linking.
        // The follower's position is the moved slider's position minus that offset, so 7 gives 9.
        QCOMPARE(tuning.sliderOffset, -2);
        // Pressing the slider down and then moving its position stands in for a mouse drag.
        // Releasing it emits sliderReleased, which a plain setValue does not.
        left->setSliderDown(true);
        left->setSliderPosition(7);
        QCOMPARE(right->sliderPosition(), 9);
        QCOMPARE(child<QLabel>(tuning, "sliderPos2")->text(), QString("-9 dB"));
        // During the drag the follower moves on screen, but its instrument keeps the old gain
        // until the release.
        QCOMPARE(matrixGain(glb_data.ha2), 6);
        left->setSliderDown(false);
        QCOMPARE(matrixGain(glb_data.ha1), 7);
        QCOMPARE(matrixGain(glb_data.ha2), 9);
        QCOMPARE(tuning.sliderOffset, -2);
    }

    // Linked at 40 and 45 the offset is -5, so a left position of 44 asks for 49 on the right. The
    // slider stops at 47 and the offset becomes 44 - 47 = -3, which means the old difference is
    // not restored when the left slider moves back.
    void aLinkedFollowerStopsAtItsEnd()
    {
        Tuning &tuning = showTuning();
        QSlider *left = child<QSlider>(tuning, "vcSlider1");
        QSlider *right = child<QSlider>(tuning, "vcSlider2");
        left->setValue(40);
        right->setValue(45);
        child<QPushButton>(tuning, "btnLink")->click();
        left->setSliderDown(true);
        left->setSliderPosition(44);
        QCOMPARE(right->sliderPosition(), 47);
        QCOMPARE(tuning.sliderOffset, -3);
        left->setSliderDown(false);
        QCOMPARE(matrixGain(glb_data.ha1), 44);
        QCOMPARE(matrixGain(glb_data.ha2), 47);
    }

    // A slider is disabled when its side lacks the linked program, so a step on the other side
    // must change neither its position nor its gain.
    void aLinkedButDisabledSliderStaysPut()
    {
        Tuning &tuning = showTuning();
        QSlider *left = child<QSlider>(tuning, "vcSlider1");
        QSlider *right = child<QSlider>(tuning, "vcSlider2");
        right->setValue(6);
        child<QPushButton>(tuning, "btnLink")->click();
        right->setEnabled(false);
        // A single step reaches the page without any press or release, so this covers the path
        // beside the drag.
        left->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(right->value(), 6);
        QCOMPARE(matrixGain(glb_data.ha2), 6);
    }

    // The new program's band gain goes straight into the map, so the 5 can reach slot 1 of the
    // arrays only if choosing the program loads them again. The left graph is then asked for once,
    // with one curve for each of the levels 50, 65 and 80.
    void aProgramChoiceShowsThatProgram()
    {
        Tuning &tuning = showTuning();
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        takeRecords("Tuning.log");
        glb_data.ha1.programMaps[1][21]["BEQ2_gain"] = 5;
        // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal
        // is invoked directly. The int argument picks the overload that carries the index.
        QMetaObject::invokeMethod(
            child<QComboBox>(tuning, "cmbProgramHa1"), "activated", Q_ARG(int, 1));
        QCOMPARE(glb_data.ha1.getActiveProgram(), 1);
        QCOMPARE(glb_data.ha2.getActiveProgram(), 0);
        QCOMPARE(glb_data.tuningArrays[0].bandGain[1], 5);
        QCOMPARE(left.count(), 1);
        QCOMPARE(takeRecords("Tuning.log"), curveRequests("left", { 50, 65, 80 }));
    }

    // Linked, a program the other instrument lacks leaves that instrument on
    // its own program with its table and slider disabled; unlinking gives it
    // its last program.
    void aLinkedProgramTheOtherSideLacksDisablesIt()
    {
        glb_data.ha1.setProgramCount(4);
        // Programs count from 0, so index 3 is the fourth program on the left and the right side
        // ends at 2.
        glb_data.ha2.setProgramCount(3);
        Tuning &tuning = showTuning();
        child<QPushButton>(tuning, "btnLink")->click();
        tuning.on_comboChooseProgram_activated1(3);
        QCOMPARE(glb_data.ha1.getActiveProgram(), 3);
        QCOMPARE(glb_data.ha2.getActiveProgram(), 0);
        // An index of -1 leaves the box blank, so it does not suggest that the right side follows
        // the chosen program.
        QCOMPARE(child<QComboBox>(tuning, "cmbProgramHa2")->currentIndex(), -1);
        QVERIFY(!tuning.tableRight->isEnabled());
        QVERIFY(!child<QSlider>(tuning, "vcSlider2")->isEnabled());
        child<QPushButton>(tuning, "btnUnLink")->click();
        QVERIFY(!tuning.linked);
        QVERIFY(tuning.tableRight->isEnabled());
        QVERIFY(child<QSlider>(tuning, "vcSlider2")->isEnabled());
        // Unlinking moves the right side from program 0 to its last one, 2, and leaves the left
        // side on 3.
        QCOMPARE(glb_data.ha2.getActiveProgram(), 2);
        QCOMPARE(child<QComboBox>(tuning, "cmbProgramHa2")->currentIndex(), 2);
        QCOMPARE(glb_data.ha1.getActiveProgram(), 3);
    }

    // The choice is made on the right here, so the link is shown to work in that direction too.
    void aLinkedProgramBothHaveSwitchesBoth()
    {
        Tuning &tuning = showTuning();
        child<QPushButton>(tuning, "btnLink")->click();
        tuning.on_comboChooseProgram_activated2(2);
        QCOMPARE(glb_data.ha1.getActiveProgram(), 2);
        QCOMPARE(glb_data.ha2.getActiveProgram(), 2);
        QCOMPARE(child<QComboBox>(tuning, "cmbProgramHa1")->currentIndex(), 2);
        QVERIFY(tuning.tableLeft->isEnabled());
    }

    // Index 2 is the view that hides the level box, and index 1 brings it back.
    void theInputOutputViewHidesItsLevelChoice()
    {
        Tuning &tuning = showTuning();
        QComboBox *types = child<QComboBox>(tuning, "comboGraph_Right");
        StandardTreeComboBox *levels = child<StandardTreeComboBox>(tuning, "comboInputLevelRight");
        QSignalSpy right(&tuning, &Tuning::updateFrGraph2);
        types->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, so the page would not hear of the change
        // without this call. The text argument picks the other overload of the signal.
        QMetaObject::invokeMethod(types, "activated", Q_ARG(QString, types->currentText()));
        QCOMPARE(tuning.graphTypeRight, 2);
        QVERIFY(levels->isHidden());
        // Moves simulated time on so that the delayed graph update is due; the test itself does
        // not wait.
        clock.advance(200);
        QCOMPARE(right.count(), 1);
        QCOMPARE(glb_data.ha2.frArrays.value(14).size(), 4);
        QVERIFY(!saveScreenshot(*fixture.window, "tuning-linked-io-view").isEmpty());
        types->setCurrentIndex(1);
        QMetaObject::invokeMethod(types, "activated", Q_ARG(QString, types->currentText()));
        QCOMPARE(tuning.graphTypeRight, 1);
        QVERIFY(!levels->isHidden());
    }

    // Whichever way the state changes, the button shown names it.
    void theLinkButtonsShowTheState()
    {
        Tuning &tuning = showTuning();
        QStackedWidget *stack = child<QStackedWidget>(tuning, "stackedWidgetLinkButton");
        // The text is read from the page on top of the stack, so it tells what the user sees and
        // not what the linked flag says.
        auto shownText
            = [stack] { return stack->currentWidget()->findChild<QPushButton *>()->text(); };
        tuning.tableLeft->setCurrentTab(2);
        child<QPushButton>(tuning, "btnLink")->click();
        QVERIFY(tuning.linked);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(shownText(), QString("Linked"));
        // Linking brings the right table to the left one's tab at once. QCOMPARE needs both sides
        // to have the same type, hence the cast to short.
        QCOMPARE(tuning.tableRight->currentTab(), short(2));
        // Linked, the right table follows a tab change of the left one.
        tuning.tableLeft->setCurrentTab(1);
        QCOMPARE(tuning.tableRight->currentTab(), short(1));
        child<QPushButton>(tuning, "btnUnLink")->click();
        QVERIFY(!tuning.linked);
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(shownText(), QString("Unlinked"));
        tuning.tableLeft->setCurrentTab(0);
        // Unlinked, the right table keeps tab 1 while the left one goes to 0. That difference is
        // what lets the next link show that it aligns the tabs again.
        QCOMPARE(tuning.tableRight->currentTab(), short(1));
        // The argument means unlinked, so false links the sides. It must have the same effect as
        // the button, including the tab and the page of the stack.
        tuning.setUnlinked(false);
        QVERIFY(tuning.linked);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(shownText(), QString("Linked"));
        QCOMPARE(tuning.tableRight->currentTab(), short(0));
        tuning.setUnlinked(true);
        QVERIFY(!tuning.linked);
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(shownText(), QString("Unlinked"));
    }

    void theStepButtonsStepThePressedTable()
    {
        Tuning &tuning = showTuning();
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        // Side 1 is the right table. The side and its current cell are set before the buttons are
        // enabled, since the step acts on the cell of the active table.
        tuning.activeTableSide = 1;
        const int leftMarked = tuning.tableLeft->markedColumn;
        tuning.tableRight->currentRow = 2;
        tuning.tableRight->currentColumn = 3;
        tuning.enableAdjustButtons();
        child<QToolButton>(tuning, "adjButtMinus")->click();
        QCOMPARE(tuning.tableRight->markedRow, 2);
        QCOMPARE(tuning.tableRight->markedColumn, 3);
        QCOMPARE(tuning.tableLeft->markedColumn, leftMarked);
        clock.advance(200);
        // The step was made in the right table, yet the left graph's signal is expected once as
        // well.
        QCOMPARE(left.count(), 1);
        tuning.disableAdjustButtons();
        QVERIFY(!child<QToolButton>(tuning, "adjButtPlus")->isEnabled());
    }

    void theUndoButtonTakesBackTheLastStep()
    {
        Tuning &tuning = showTuning();
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        const int gain = matrixGain(glb_data.ha1);
        // No ceiling is set, so slider value and gain are the same number and two steps up raise
        // the gain by 2.
        child<QSlider>(tuning, "vcSlider1")->setValue(gain + 2);
        clock.advance(200);
        QCOMPARE(left.count(), 1);
        QVERIFY(child<QPushButton>(tuning, "butUndo")->isEnabled());
        child<QPushButton>(tuning, "butUndo")->click();
        QCOMPARE(matrixGain(glb_data.ha1), gain);
        // The slider is checked as well as the gain, because an undo has to bring back both the
        // stored value and what the page shows.
        QCOMPARE(child<QSlider>(tuning, "vcSlider1")->value(), gain);
    }

    // Trimmer windows need a family that supports them and a model marked for them in the
    // configuration. Model 8 fails the second condition, and family 1001 fails the first although
    // model 7 is marked.
    void trimmerModelsGetTheirWindows_data()
    {
        QTest::addColumn<int>("leftFamily");
        QTest::addColumn<int>("rightFamily");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("right only, with trimmers") << -1 << 21 << 7 << true;
        QTest::newRow("both, with trimmers") << 21 << 21 << 7 << true;
        QTest::newRow("model without the element") << 21 << 21 << 8 << false;
        QTest::newRow("family without trimmers") << 1001 << 1001 << 7 << false;
    }
    void trimmerModelsGetTheirWindows()
    {
        QFETCH(int, leftFamily);
        QFETCH(int, rightFamily);
        QFETCH(int, model);
        QFETCH(bool, buttons);
        // The configuration, families and model ids are all in place before the page is shown,
        // because the page decides then which trimmer windows to create.
        writeTuningConfiguration("left", trimmerModels);
        simulate(glb_data.ha1, leftFamily);
        simulate(glb_data.ha2, rightFamily);
        glb_data.ha1.modelId = model;
        glb_data.ha2.modelId = model;
        Tuning &tuning = showTuning();
        for (const char *name : { "butTrimmerMapping", "butTrimmerKnobs", "lineTrm1", "lineTrm2" })
            QCOMPARE(child<QWidget>(tuning, name)->isVisible(), buttons);
        QCOMPARE(tuning.trimmerControlMap != nullptr, buttons);
        // Knobs belong to one side, so an empty left slot gets none, while the control map exists
        // once for the page.
        QCOMPARE(tuning.trimmerKnobs1 != nullptr, buttons && leftFamily != -1);
        QCOMPARE(tuning.trimmerKnobs2 != nullptr, buttons);
    }

    // The rows come from a shared helper that also declares the sender column, so each way of
    // announcing an instrument change is run through the same test.
    void trimmerWindowsGoWithAnInstrumentChange_data() { addInstrumentChangeSenders(); }
    void trimmerWindowsGoWithAnInstrumentChange()
    {
        QFETCH(InstrumentChangeFrom, sender);
        writeTuningConfiguration("left", trimmerModels);
        glb_data.ha1.modelId = 7;
        // An assigned trimmer enables the knobs button.
        glb_data.ha1.set_a_config_short("MAP_LC", 1);
        Tuning &tuning = showTuning();
        // A QPointer turns null when its object is destroyed, so these copies can follow the
        // windows after the page has dropped its own pointers.
        QPointer<TrimmerControlMap> map = tuning.trimmerControlMap;
        QPointer<TrimmerKnobs> knobs = tuning.trimmerKnobs1;
        QVERIFY(knobs->isHidden());
        child<QPushButton>(tuning, "butTrimmerKnobs")->click();
        QVERIFY(!knobs->isHidden());
        QVERIFY(!tuning.trimmerKnobs2->isHidden());
        child<QPushButton>(tuning, "butTrimmerMapping")->click();
        QVERIFY(map->isVisible());
        QVERIFY2(!knobs->isHidden(), "the knob button toggles once per click");
        // Disabling the button must also hide the knobs, since the user could no longer close them
        // with it.
        tuning.enableButTrimmerKnobs(false);
        QVERIFY(knobs->isHidden());
        QVERIFY(!child<QPushButton>(tuning, "butTrimmerKnobs")->isEnabled());
        announceInstrumentChange(*fixture.window, sender);
        QVERIFY(!tuning.trimmerControlMap);
        QVERIFY(!tuning.trimmerKnobs1);
        QVERIFY(!tuning.trimmerKnobs2);
        // The page clears its pointers at once, but the windows are deleted later by the event
        // loop, so the test has to wait for that.
        QVERIFY(QTest::qWaitFor([&map, &knobs] { return map.isNull() && knobs.isNull(); }));
        QApplication::setActiveWindow(fixture.window.get());
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        // Leaving for the instrument page and coming back builds the windows again for the
        // instruments now present.
        fixture.window->when_butInstrumentSelection_clicked();
        fixture.window->when_butTuning_clicked();
        QVERIFY(tuning.trimmerControlMap);
        QVERIFY(tuning.trimmerKnobs1);
    }

    // Both response graphs are drawn anew for other instruments.
    void graphsRepaintOnAnInstrumentChange_data() { addInstrumentChangeSenders(); }
    void graphsRepaintOnAnInstrumentChange()
    {
        QFETCH(InstrumentChangeFrom, sender);
        Tuning &tuning = showTuning();
        // Paints left over from showing the page are handled before the counters exist, so those
        // counted later follow the announced change.
        QApplication::processEvents();
        PaintCounter left(tuning.graphLeft());
        PaintCounter right(tuning.graphRight());
        announceInstrumentChange(*fixture.window, sender);
        QApplication::processEvents();
        QVERIFY(left.paints > 0);
        QVERIFY(right.paints > 0);
    }

    void theConfigurationEditorOpensAndCloses()
    {
        Tuning &tuning = showTuning();
        tuning.createConfigEditor();
        QPointer<ConfigEditor> editor = tuning.configEditor;
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QString("Parameter Adjustments"));
        QVERIFY(editor->isVisible());
        // The same call opens and closes the editor: it creates one when there is none and
        // otherwise removes the one that is open.
        tuning.createConfigEditor();
        QVERIFY(!tuning.configEditor);
        QVERIFY(QTest::qWaitFor([&editor] { return editor.isNull(); }));
        tuning.createConfigEditor();
        editor = tuning.configEditor;
        // Closing the window directly must clear the page's pointer too, or the next call would
        // take the editor for open and fail to create one.
        editor->close();
        QVERIFY(!tuning.configEditor);
        QVERIFY(QTest::qWaitFor([&editor] { return editor.isNull(); }));
        tuning.createConfigEditor();
        fixture.window->when_butInstrumentSelection_clicked();
        QVERIFY2(!tuning.configEditor, "leaving for the instrument page closes the editor");
        fixture.window->when_butTuning_clicked();
        tuning.createConfigEditor();
        QApplication::setActiveWindow(fixture.window.get());
        // The editor is a window of its own, so the test waits until the main window is active
        // again before it changes the page.
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        fixture.window->when_butPreFitting_clicked();
        QVERIFY2(!tuning.configEditor, "hiding the page closes the editor");
    }

    void theWriteButtonsFollowAutomaticLocking()
    {
        Tuning &tuning = showTuning();
        // The flag is set before the signal is emitted because the buttons take their state from
        // it when the signal arrives. A lock of 1 disables both write buttons and 0 enables them.
        glb_data.autoLock = 1;
        fixture.window->emitAutoLockToggled();
        QVERIFY(!child<QPushButton>(tuning, "butWriteLeft")->isEnabled());
        QVERIFY(!child<QPushButton>(tuning, "butWriteRight")->isEnabled());
        glb_data.autoLock = 0;
        fixture.window->emitAutoLockToggled();
        QVERIFY(child<QPushButton>(tuning, "butWriteLeft")->isEnabled());
        QVERIFY(child<QPushButton>(tuning, "butWriteRight")->isEnabled());
    }

private:
    Tuning &showTuning() { return fixture.showTuning(); }

    // Declared before the fixture, so it is destroyed after it and outlives whatever the fixture
    // still holds.
    platform::ManualClock clock;
    TuningScreenFixture fixture;
};

QTEST_MAIN(TuningControlsTest)
#include "tuningcontrols_test.moc"
