/*
 * Drives the tuning page over two instrument slots and checks what it shows, computes and logs.
 * The main path is an edit in glb_data.tuningArrays or in a slot, a request to update, and a quiet
 * spell of 200 ms on a manual clock, after which the page emits updateFrGraph1 and updateFrGraph2
 * and the log holds one request per curve. Slots, settings and style files have to be prepared
 * before the page is built or shown. Tests of the form itself build a bare Tuning without a main
 * window.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/standardtreecombobox.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/msgboxscript.h"

class TuningTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.enter();
        // Set before a test builds its page, so the page's delays run on this clock and pass when
        // a test calls advance(), without real waiting.
        platform::setClock(&clock);
    }
    void cleanup()
    {
        // The fixture leaves first, while the manual clock is still in place; the clock is
        // withdrawn once nothing of the test needs it.
        fixture.leave();
        platform::setClock(nullptr);
    }

    void bothSimulatedHalvesShowTheirControls_data()
    {
        QTest::addColumn<int>("autoLock");
        QTest::newRow("writing by hand") << 0;
        QTest::newRow("automatic locking") << 1;
    }
    void bothSimulatedHalvesShowTheirControls()
    {
        QFETCH(int, autoLock);
        // The temporary QSettings is destroyed at the end of the statement and so writes the value
        // out before the page is shown.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting")
            .setValue("Preferences/AutoLock", autoLock);
        Tuning &tuning = showTuning();
        // isVisible() is true only if all the parents are shown as well, so this needs the page to
        // be on screen, not merely built. The name doubles as the failure message.
        for (const char *name :
            { "frameTuning1", "frameTuning2", "vcSlider1", "vcSlider2", "cmbProgramHa1",
                "cmbProgramHa2", "layoutDataEntryLeft_2", "layoutDataEntryRight_2",
                "stackedWidgetStatusDb1", "stackedWidgetStatusDb2", "stackedWidgetLinkButton" })
            QVERIFY2(child<QWidget>(tuning, name)->isVisible(), name);
        // Nothing stands behind a simulated slot to mute, read or write.
        for (const char *name :
            { "stackedWidgetMuting1", "stackedWidgetMuting2", "stackedWidgetStatusHa1",
                "stackedWidgetStatusHa2", "groupBoxReadWriteLeft", "groupBoxReadWriteRight" })
            QVERIFY2(!child<QWidget>(tuning, name)->isVisible(), name);
        QVERIFY(!child<QPushButton>(tuning, "butReadLeft")->isEnabled());
        QVERIFY(!child<QPushButton>(tuning, "butReadRight")->isEnabled());
        // Reading is disabled in both rows, whereas writing depends on the setting: enabled with
        // 0, disabled with 1.
        QCOMPARE(child<QPushButton>(tuning, "butWriteLeft")->isEnabled(), autoLock == 0);
        QCOMPARE(child<QPushButton>(tuning, "butWriteRight")->isEnabled(), autoLock == 0);
        QCOMPARE(child<QPushButton>(tuning, "butWriteLeft")->toolTip(), QString("Permanent Write"));
        QCOMPARE(
            child<QPushButton>(tuning, "butWriteRight")->statusTip(), QString("Permanent Write"));
        QCOMPARE(child<QPushButton>(tuning, "butReadLeft")->text(), QString());
        QCOMPARE(child<QLabel>(tuning, "lblLeft")->text(), QString("Left"));
        QCOMPARE(child<QLabel>(tuning, "lblRight")->text(), QString("Right"));
        QComboBox *programs = child<QComboBox>(tuning, "cmbProgramHa1");
        QCOMPARE(programs->count(), glb_data.ha1.getProgramCount());
        QCOMPARE(programs->itemText(0), QString("Program 1"));
        QCOMPARE(programs->currentIndex(), 0);
        // The wide spacing matters: the built-in form starts the left box with "50 65 80", so this
        // text is one the page has put together itself.
        QCOMPARE(child<StandardTreeComboBox>(tuning, "comboInputLevelRight")->text(),
            QString("50   65   80 "));
    }

    void theGraphTypeChosenSurvivesLeavingThePage()
    {
        Tuning &tuning = showTuning();
        child<QComboBox>(tuning, "comboGraph_Left")->setCurrentIndex(1);
        // Leaving and returning go through the main window's own handlers. The reference taken
        // before is used again afterwards, so the page object has to outlive the switch.
        window->when_butInstrumentSelection_clicked();
        window->when_butTuning_clicked();
        QCOMPARE(child<QComboBox>(tuning, "comboGraph_Left")->currentIndex(), 1);
        QCOMPARE(tuning.graphTypeLeft, 1);
        QCOMPARE(child<QComboBox>(tuning, "comboGraph_Left")->itemText(1), QString("Output 2CC"));
    }

    void aMissingLeftInstrumentHidesTheLeftHalf()
    {
        // The slot is emptied before the page is shown. The link button is in the list below too,
        // although the right instrument is there, as linking needs two sides.
        simulate(glb_data.ha1, -1);
        Tuning &tuning = showTuning();
        for (const char *name : { "frameTuning1", "vcSlider1", "sliderPos1",
                 "horizontalLayoutViewSelectionLeft_2", "layoutDataEntryLeft_2", "lblLeft",
                 "lineLeftSeparator", "lblGainLeft", "lblOverallLeft", "cmbProgramHa1",
                 "stackedWidgetStatusHa1", "stackedWidgetStatusDb1", "stackedWidgetMuting1",
                 "groupBoxReadWriteLeft", "stackedWidgetLinkButton" })
            QVERIFY2(!child<QWidget>(tuning, name)->isVisible(), name);
        QVERIFY(child<QWidget>(tuning, "frameTuning2")->isVisible());
        // The program box has to be empty as well as hidden, so no program of an absent instrument
        // can be chosen.
        QCOMPARE(child<QComboBox>(tuning, "cmbProgramHa1")->count(), 0);
        QVERIFY(!saveScreenshot(*window, "tuning-right-only").isEmpty());
    }

    void earCaptionsFollowTheEarLayout_data()
    {
        QTest::addColumn<QString>("leftEar");
        QTest::addColumn<QString>("leftCaption");
        QTest::addColumn<QString>("rightCaption");
        QTest::newRow("slot 0 drives the left ear") << "left"
                                                    << "Left"
                                                    << "Right";
        QTest::newRow("slot 0 drives the right ear") << "right"
                                                     << "Right"
                                                     << "Left";
    }
    void earCaptionsFollowTheEarLayout()
    {
        QFETCH(QString, leftEar);
        QFETCH(QString, leftCaption);
        QFETCH(QString, rightCaption);
        // Written before the page is shown, as the captions are expected to be right from the
        // start. The slots stay the same in both rows; just the ear that slot 0 drives changes.
        writeTuningConfiguration(leftEar);
        Tuning &tuning = showTuning();
        QCOMPARE(child<QLabel>(tuning, "lblLeft")->text(), leftCaption);
        QCOMPARE(child<QLabel>(tuning, "lblRight")->text(), rightCaption);
    }

    // The page remembers a live control's range as the main window's warning
    // compares it, so the 46.5 dB control of these families is not taken for
    // a changed one at the next configuration change, which would mute the
    // instrument.
    void aHalfDecibelRangeIsNotTakenForAChangedControl()
    {
        // Both slots are made live: one live and one simulated would bring up the mixed selection
        // warning, and the check for no message box would fail.
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            simulate(*amp, AmpTypeCode::typeDO2);
            amp->noLiveInstrument = false;
            amp->set_a_config_short("VC_MAP", 1);
        }
        // Guards the premise: with a whole number of decibels the rest of the test would prove
        // nothing.
        QCOMPARE(glb_data.ha1.getVCRangeDb(), 46.5f);
        showTuning();
        // 46.5 is cut to 46 on storing. A comparison of the unrounded 46.5 with this 46 would look
        // like a changed control.
        QCOMPARE(glb_data.lastVcRangeDb[0], short(46));
        // Called directly for slot 0, in place of a configuration change; no box and no muting
        // means that the ranges were found equal.
        window->VC_Control_Message(0, window.get());
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QVERIFY(!glb_data.ha1.isMuted());
    }

    void aMixedSelectionWarnsAndReturnsToTheInstruments()
    {
        // Turns slot 1 live while slot 0 stays simulated, which is the mixture the page refuses.
        glb_data.ha2.noLiveInstrument = false;
        showTuning();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        // The box is copied out of the script's list, which keeps each box shown with its key,
        // title and text, so no one has to answer it.
        const ShownMessageBox box = MsgBoxScript::shown().first();
        QCOMPARE(box.key, QString("Instrument selection"));
        QCOMPARE(box.title, QString("Instrument Selection Problem"));
        QCOMPARE(box.text,
            QString("In binaural Instrument Selection, both R/L sides must be either simulated or "
                    "live, but not mixed."));
        QVERIFY(!box.dontShowOffered);
        // qWaitFor() runs the event loop until the page has changed, since that need not have
        // happened when showTuning() returns.
        QVERIFY(
            QTest::qWaitFor([this] { return glb_data.screens().currentPage() == PageInstrument; }));
    }

    void withoutInstrumentsThePageReturnsSilently()
    {
        simulate(glb_data.ha1, -1);
        simulate(glb_data.ha2, -1);
        showTuning();
        QVERIFY(
            QTest::qWaitFor([this] { return glb_data.screens().currentPage() == PageInstrument; }));
        QVERIFY(MsgBoxScript::shown().isEmpty());
    }

    // Edits in quick succession lead to one computation of both sides.
    void editsWaitForAQuietSpellThenComputeOnce()
    {
        Tuning &tuning = showTuning();
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        QSignalSpy right(&tuning, &Tuning::updateFrGraph2);
        // Called for its side effect: what opening the page has logged is taken away, so the later
        // comparison sees this test's requests alone.
        takeRecords("Tuning.log");
        const int steps = window->undo.undoCount();
        const int gain = glb_data.ha1.get_current_param("BEQ1_gain");
        // The edit goes into the page's array, not into the slot; the slot has to receive it
        // through the delayed update.
        glb_data.tuningArrays[0].bandGain[0] = gain + 1;
        // The requests come at 0, 150 and 300 ms, and the loop ends at 450. The wait starts afresh
        // with each request, so the 49 ms below lead to 499, which is 199 after the last one, and
        // the final 1 ms completes the 200.
        for (int edit = 0; edit < 3; ++edit) {
            tuning.eventuallyUpdateGraphs();
            clock.advance(150);
        }
        QCOMPARE(left.count() + right.count(), 0);
        clock.advance(49);
        QCOMPARE(left.count() + right.count(), 0);
        clock.advance(1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(right.count(), 1);
        QCOMPARE(glb_data.ha1.get_current_param("BEQ1_gain"), gain + 1);
        // Three requests, one undo step: the step belongs to the computation, not to the single
        // edits.
        QCOMPARE(window->undo.undoCount(), steps + 1);
        // Both sides are computed, yet only the one whose parameter changed counts as out of step
        // with its instrument.
        QVERIFY(glb_data.ha1.isDeviceOutOfSync());
        QVERIFY(!glb_data.ha2.isDeviceOutOfSync());
        QCOMPARE(takeRecords("Tuning.log"),
            curveRequests("left", { 50, 65, 80 }) + curveRequests("right", { 50, 65, 80 }));
        // Each curve has 65 points, numbered 0 to 64; handle() in the drag test divides by 64 for
        // that reason.
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 })
            for (int level : { 50, 65, 80 })
                QCOMPARE(amp->frArrays.value(level).size(), 65);
        // The program names are whole in their boxes.
        for (const char *name : { "cmbProgramHa1", "cmbProgramHa2" }) {
            auto *combo = child<QComboBox>(tuning, name);
            QStyleOptionComboBox option;
            // initFrom() copies what is common to widgets, such as size and font, but not the
            // combo box's text, which is why that is set separately.
            option.initFrom(combo);
            option.currentText = combo->currentText();
            const QRect field = combo->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            QVERIFY2(field.width() >= combo->fontMetrics().horizontalAdvance(combo->currentText()),
                name);
        }
        QVERIFY(!saveScreenshot(*window, "tuning-both-simulated").isEmpty());
    }

    // Without ear colours in the configuration the fitting tables' headers are
    // drawn in the style's button text, neither white on the light background
    // nor greyed when their side is.
    void withoutEarColoursTheHeadersReadInTheButtonText()
    {
        Tuning &tuning = showTuning();
        // Taken from the active group and used for the disabled pass too, so a header drawn in the
        // disabled group's grey does not match.
        const QColor buttonText = tuning.palette().color(QPalette::Active, QPalette::ButtonText);
        for (freqTable *side : { tuning.tableLeft, tuning.tableRight }) {
            for (bool enabled : { true, false }) {
                side->setEnabled(enabled);
                QTableWidget *table = side->findChild<QTableWidget *>("tableSimple");
                QVERIFY(table);
                // Smoothed letters have few pixels in the exact text colour, so more than 20 of
                // them is enough to show that the captions were drawn in it.
                for (QHeaderView *header : { table->horizontalHeader(), table->verticalHeader() })
                    QVERIFY2(pixelsOf(header->grab().toImage(), buttonText) > 20,
                        enabled ? "enabled" : "greyed");
            }
            side->setEnabled(true);
        }
    }

    // A press straight onto a band handle, with another handle hovered
    // before and no move in between, grabs the handle under the pointer: the
    // drag raises the 2.5 kHz band and leaves the 500 Hz band hovered before.
    void aPressWithoutAMoveGrabsTheHandleUnderIt()
    {
        Tuning &tuning = showTuning();
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        // handle() reads the 50 dB curve from frArrays, so the curves have to be there first; with
        // an empty map each gain would come out as 0 - 50.
        tuning.dataUpdate();
        TuningGraph &graph = *tuning.graphLeft();
        const TuningGraph::Plot plot(graph.rect());
        const TuningGraph::Range range = graph.axisRange();
        // Turns a curve point into a pixel. Point 16 lies at 16/64, a quarter of the plot's width.
        // The gain is the output at 50 dB input less those 50, so 72.8 gives 22; its share of the
        // axis range is measured up from the bottom, because y grows downwards.
        const auto handle = [&](int point) {
            const double gain = std::trunc(glb_data.ha1.frArrays.value(50).value(point)) - 50;
            return QPoint(int(plot.x0 + plot.width * point / 64.0),
                int(plot.bottom()
                    - plot.height * (gain - range.bottom) / (range.top - range.bottom)));
        };
        // Qt names no single button for a move and reports the held ones in buttons, while a
        // release no longer holds its own. repaint() draws at once, so the next event meets a
        // graph already painted in its new state.
        const auto send = [&](QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(&graph, &event);
            graph.repaint();
        };
        const int before500 = glb_data.ha1.get_current_param("BEQ2_gain");
        const int before2500 = glb_data.ha1.get_current_param("BEQ6_gain");
        const QPoint hovered = handle(16);
        const QPoint pressed = handle(44);
        send(QEvent::MouseMove, hovered, Qt::NoButton);
        // Follows the hover at point 16 with no move to point 44, so the graph has to look up the
        // handle at the press itself.
        send(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
        // 30 pixels less in y is upwards, which raises the gain.
        send(QEvent::MouseMove, pressed - QPoint(0, 30), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pressed - QPoint(0, 30), Qt::NoButton);
        // Drops signals emitted so far, so the count below covers the computation that follows the
        // drag.
        left.clear();
        clock.advance(200);
        QCOMPARE(left.count(), 1);
        QVERIFY(glb_data.ha1.get_current_param("BEQ6_gain") > before2500);
        QCOMPARE(glb_data.ha1.get_current_param("BEQ2_gain"), before500);
    }

    void onlyAPresentSideIsComputed()
    {
        // Emptied before the page is shown. The right side must then give neither a signal nor a
        // log record.
        simulate(glb_data.ha2, -1);
        Tuning &tuning = showTuning();
        QSignalSpy right(&tuning, &Tuning::updateFrGraph2);
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        takeRecords("Tuning.log");
        tuning.eventuallyUpdateGraphs();
        clock.advance(200);
        QCOMPARE(left.count(), 1);
        QCOMPARE(right.count(), 0);
        QCOMPARE(takeRecords("Tuning.log"), curveRequests("left", { 50, 65, 80 }));
    }

    void theInputOutputViewComputesFifteenLevels()
    {
        Tuning &tuning = showTuning();
        // Emptied with the page already open, which keeps the right side's requests out of the log
        // compared below.
        simulate(glb_data.ha2, -1);
        // 2 is the index of "I/O Level All" in the graph type box. The member is set directly, so
        // the box itself does not change.
        tuning.graphTypeLeft = 2;
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        takeRecords("Tuning.log");
        tuning.eventuallyUpdateGraphs();
        clock.advance(200);
        QCOMPARE(left.count(), 1);
        QList<int> levels;
        // From 30 to 100 in steps of 5 is (100 - 30) / 5 + 1 = 15 levels.
        for (int level = 30; level <= 100; level += 5)
            levels << level;
        QCOMPARE(takeRecords("Tuning.log"), curveRequests("left", levels));
        const QMap<int, QVector<float>> &responses = glb_data.ha1.frArrays;
        const int points[] = { 4, 16, 28, 35 };
        // One map holds two kinds of entry: keys 30 to 100 have whole curves, keys 0 to 14 four
        // picked points per level, and the two ranges do not meet. For i = 3 and channel 1, entry
        // 3 at index 1 has to equal point 16 of the 45 dB curve.
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(responses.value(i).size(), 4);
            for (int channel = 0; channel < 4; ++channel)
                QCOMPARE(responses.value(i)[channel], responses.value(30 + 5 * i)[points[channel]]);
        }
        QVERIFY(!saveScreenshot(*window, "tuning-io-view").isEmpty());
    }

    void aClampedValueComesBackIntoTheArrays()
    {
        Tuning &tuning = showTuning();
        QSignalSpy left(&tuning, &Tuning::updateFrGraph1);
        // Velion4's MPO levels run from 0 to 6.
        const int maximum = 6;
        // Asks for 11 where 6 is the highest. The slot has to hold 6, and the array must not keep
        // the 11, or the page would show a value the instrument does not have.
        glb_data.tuningArrays[0].mpo[0] = maximum + 5;
        tuning.eventuallyUpdateGraphs();
        clock.advance(200);
        QCOMPARE(left.count(), 1);
        QCOMPARE(glb_data.ha1.get_current_param("MPO_level"), maximum);
        QCOMPARE(glb_data.tuningArrays[0].mpo[0], maximum);
    }

    void aLoadedSessionReachesTheArraysAndTheCurves()
    {
        Tuning &tuning = showTuning();
        QSignalSpy right(&tuning, &Tuning::updateFrGraph2);
        // Set in the slot, the opposite way to an edit. Bands count from 1 in the key and from 0
        // in the array, so BEQ4 is bandGain[3].
        glb_data.ha2.set_current_param("BEQ4_gain", 3);
        tuning.refreshAfterLoad();
        // The array has to be right as soon as refreshAfterLoad() returns; the curve still waits
        // for its 200 ms.
        QCOMPARE(glb_data.tuningArrays[1].bandGain[3], 3);
        clock.advance(200);
        QCOMPARE(right.count(), 1);
    }

    // Values the driver held to its own rules come back from the slot: the
    // arrays, the curves and the Other Params rows show them.
    void valuesTakenFromTheDriverAreShownOnTheOpenPage()
    {
        Tuning &tuning = showTuning();
        QSignalSpy right(&tuning, &Tuning::updateFrGraph2);
        auto *params = child<QTableWidget>(*tuning.tableRight, "tableParams");
        const int velion4 = AmpTypeCode::typeVelion4;
        const QString key = "Time_Constants";
        int row = -1;
        // The row is found by its caption, so the test does not depend on the order of the table.
        // If no caption matches, row stays -1 and the check below stops the test.
        for (int r = 0; r < params->rowCount(); ++r) {
            if (params->verticalHeaderItem(r)->text() == ampParamDisplayName(velion4, key))
                row = r;
        }
        QVERIFY(row >= 0);
        const int shown = glb_data.ha2.get_a_config(key);
        // Picks a value that differs from the current one: 2 if that is 1, otherwise 1.
        const int held = shown == 1 ? 2 : 1;
        // If both values read alike, the table check would pass without any update.
        QVERIFY(ampParamValueLabel(velion4, key, held) != ampParamValueLabel(velion4, key, shown));
        glb_data.ha2.set_current_param("BEQ4_gain", 3);
        glb_data.ha2.set_a_config_short(key, short(held));
        // The slot emits what a driver's answer would cause; the two setters above do not have to
        // announce the change themselves.
        emit glb_data.ha2.valuesTakenFromDriver();
        QCOMPARE(glb_data.tuningArrays[1].bandGain[3], 3);
        QCOMPARE(params->item(row, 0)->text(), ampParamValueLabel(velion4, key, held));
        clock.advance(200);
        QCOMPARE(right.count(), 1);
    }

    void shadingColoursComeFromTheStyleSheet_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("shading");
        QTest::addColumn<QString>("background");
        // #010203 and #040506 in the later rows are the colours the test sets beforehand, so they
        // mean that nothing was taken from the file. A rule for either frame counts, but the text
        // colour has to come first and both declarations need their semicolon.
        QTest::newRow("colour, then background")
            << "#frameTuning2:shading { color: red; background-color: blue; }"
            << "#ff0000"
            << "#0000ff";
        QTest::newRow("hex values")
            << "QFrame#frameTuning1:shading {\n  color: #123456;\n  background-color: #abcdef;\n}"
            << "#123456"
            << "#abcdef";
        QTest::newRow("background first")
            << "#frameTuning2:shading { background-color: blue; color: red; }"
            << "#010203"
            << "#040506";
        QTest::newRow("last declaration without its semicolon")
            << "#frameTuning2:shading { color: red; background-color: blue }"
            << "#010203"
            << "#040506";
        QTest::newRow("no such rule") << "QFrame { color: red; background-color: blue; }"
                                      << "#010203"
                                      << "#040506";
    }
    void shadingColoursComeFromTheStyleSheet()
    {
        QFETCH(QString, css);
        QFETCH(QString, shading);
        QFETCH(QString, background);
        // The path is relative to the working directory, and the file has to be there before
        // Tuning is constructed, as the constructor reads it.
        QDir().mkpath("style");
        writeTextFile("style/tuning.css", css.toUtf8());
        glb_data.shadingColor = QColor("#010203");
        glb_data.shadingBackgroundColor = QColor("#040506");
        Tuning tuning(nullptr);
        QCOMPARE(glb_data.shadingColor.name(), shading);
        QCOMPARE(glb_data.shadingBackgroundColor.name(), background);
        // Colours read from the file become three quarters opaque: 0.75 * 255 = 191.25, rounded to
        // 191. Untouched ones keep the 255 of a plain QColor.
        const int alpha = shading != "#010203" ? qRound(0.75 * 255) : 255;
        QCOMPARE(glb_data.shadingColor.alpha(), alpha);
        QCOMPARE(glb_data.shadingBackgroundColor.alpha(), alpha);
    }

    void theBuiltInFormStartsAsDesigned()
    {
        Tuning tuning(nullptr);
        QCOMPARE(tuning.objectName(), QString("Tuning"));
        // A bare Tuning is never shown here, so these are the form's own pages, before any
        // instrument or configuration has had a say.
        const struct {
            const char *stack;
            int page;
        } pages[] = { { "stackedWidgetStatusDb1", 0 }, { "stackedWidgetStatusHa1", 1 },
            { "stackedWidgetMuting1", 0 }, { "stackedWidgetMuting2", 0 },
            { "stackedWidgetStatusDb2", 1 }, { "stackedWidgetStatusHa2", 1 },
            { "stackedWidgetLinkButton", 0 } };
        for (const auto &page : pages)
            QCOMPARE(child<QStackedWidget>(tuning, page.stack)->currentIndex(), page.page);
        QCOMPARE(child<QPushButton>(tuning, "btnLink")->text(), QString("UnLinked"));
        QCOMPARE(child<QPushButton>(tuning, "btnUnLink")->text(), QString("Linked"));
        QCOMPARE(
            child<QPushButton>(tuning, "butUnMute1")->toolTip(), QString("Unmute the Instrument"));
        QCOMPARE(child<QLabel>(tuning, "labelNotifyHa3Right")->toolTip(),
            QString("Instrument is NOT connected."));
        QCOMPARE(child<QLabel>(tuning, "labelNotifyHa2Left")->statusTip(),
            QString("Data is NOT synchronized with Instrument."));
        QCOMPARE(child<QPushButton>(tuning, "butTrimmerMapping")->toolTip(),
            QString("Trimmer Control Mapping\n\nAllows you to select what function each trimmer "
                    "controls."));
        QCOMPARE(child<QPushButton>(tuning, "butUnMute1")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(child<QPushButton>(tuning, "butMute1")->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(child<QPushButton>(tuning, "btnUnLink")->focusPolicy(), Qt::StrongFocus);
        // The two delays differ, so they are listed per button; the interval of 300 ms is common
        // to both.
        const struct {
            const char *button;
            int delay;
        } repeats[] = { { "adjButtPlus", 750 }, { "adjButtMinus", 700 } };
        for (const auto &repeat : repeats) {
            QToolButton *button = child<QToolButton>(tuning, repeat.button);
            QVERIFY(button->autoRepeat());
            QCOMPARE(button->autoRepeatDelay(), repeat.delay);
            QCOMPARE(button->autoRepeatInterval(), 300);
            QVERIFY(!button->isEnabled());
        }
        QSlider *slider = child<QSlider>(tuning, "vcSlider2");
        QCOMPARE(slider->maximum(), 45);
        QCOMPARE(slider->tickPosition(), QSlider::TicksLeft);
        // Without tracking the slider reports a new value when it is let go, not at each step of a
        // drag.
        QVERIFY(!slider->hasTracking());
        QCOMPARE(child<QLabel>(tuning, "sliderPos1")->text(), QString("Max"));
        QComboBox *types = child<QComboBox>(tuning, "comboGraph_Right");
        QCOMPARE(types->count(), 3);
        QCOMPARE(types->itemText(2), QString("I/O Level All"));
        // isHidden() is needed here: nothing in an unshown page is visible, so isVisible() would
        // tell these widgets from no others.
        for (const char *name :
            { "butTrimmerMapping", "butTrimmerKnobs", "lineTrm1", "labelNotifyDb2Left" })
            QVERIFY2(child<QWidget>(tuning, name)->isHidden(), name);
        for (const char *name : { "butReadLeft", "butReadRight", "butWriteLeft", "butWriteRight" })
            QVERIFY2(!child<QPushButton>(tuning, name)->isEnabled(), name);
        StandardTreeComboBox *levels = child<StandardTreeComboBox>(tuning, "comboInputLevelLeft");
        QCOMPARE(levels->text(), QString("50 65 80"));
        QCOMPARE(levels->focusPolicy(), Qt::NoFocus);
        const QStandardItem *root = levels->itemModel()->item(0);
        QCOMPARE(root->text(), QString(" 40  45  50  55  60  65  70  75  80  85  90 "));
        QCOMPARE(root->rowCount(), 11);
        for (int row = 0; row < root->rowCount(); ++row) {
            const int level = 40 + 5 * row;
            QCOMPARE(root->child(row)->text(), QString::number(level));
            // Row 2 gives 40 + 10 = 50 and row 8 gives 80: those two levels cannot be unticked,
            // while 65, although shown at the start, can.
            QCOMPARE(root->child(row)->isCheckable(), level != 50 && level != 80);
        }
    }

    void aFormFileWithoutTheScreensWidgetsGivesTheBuiltInForm()
    {
        QDir().mkpath("style");
        // A well-formed file with just one of the widgets: it loads, so the page has to notice the
        // gap by looking for what it uses.
        writeTextFile("style/tuning.ui",
            "<ui version=\"4.0\"><class>Tuning</class><widget class=\"QWidget\" "
            "name=\"Tuning\"><widget class=\"QFrame\" name=\"frameTuning1\"/></widget></ui>");
        // Empties the log, so that the one message expected below is the constructor's.
        takeRecords("errors.log");
        Tuning tuning(nullptr);
        // Exactly one frame: the one from the rejected file must not remain beside the built-in
        // form's.
        QCOMPARE(tuning.findChildren<QFrame *>("frameTuning1").size(), 1);
        QVERIFY(tuning.findChild<QSlider *>("vcSlider1"));
        QCOMPARE(takeRecords("errors.log"),
            QStringList {
                "Form file of Tuning lacks widgets the screen uses; the built-in form is used." });
    }

    void aLanguageChangeRestoresTheFormsTexts()
    {
        Tuning tuning(nullptr);
        // Sent by hand with no translator installed, so the texts that come back are the source
        // texts.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&tuning, &languageChange);
        // The form starts this label as "Max", so "0dB" shows that the event has set it anew.
        QCOMPARE(child<QLabel>(tuning, "sliderPos1")->text(), QString("0dB"));
        QCOMPARE(child<QLabel>(tuning, "sliderPos2")->text(), QString("0dB"));
        QCOMPARE(child<QGroupBox>(tuning, "groupBoxReadWriteLeft")->title(), QString());
        QCOMPARE(child<QPushButton>(tuning, "butReadLeft")->text(), QString("Read"));
    }

    void aPressOnADatabaseStatusIsLogged()
    {
        Tuning tuning(nullptr);
        takeRecords("durpel.log");
        // A press without a release is enough, so the record has to be written on the press. The
        // widget's object name ends up in the log line.
        QTest::mousePress(child<QWidget>(tuning, "stackedWidgetStatusDb1"), Qt::LeftButton);
        QCOMPARE(takeRecords("durpel.log"), QStringList { "BLAstackedWidgetStatusDb1" });
    }

private:
    Tuning &showTuning() { return fixture.showTuning(); }

    // Declared ahead of the fixture and therefore destroyed after it, so a page still held there
    // does not outlive its clock.
    platform::ManualClock clock;
    TuningScreenFixture fixture;
    // A reference into the fixture, not a second owner; it has to stay below the fixture, as
    // members are set up in the order they are declared.
    std::unique_ptr<MainWindow> &window = fixture.window;
};

QTEST_MAIN(TuningTest)
#include "tuning_test.moc"
