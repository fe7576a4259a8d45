/*
 * Drives the tuning, pre-fitting, adviser and finalization pages against two simulated Velion4
 * instruments and checks that a press on a real button or chooser reaches the intended instrument
 * and is shown truthfully afterwards. A case usually edits the slots glb_data.ha1 and
 * glb_data.ha2, marks them out of step, clears what the simulated instruments have recorded, and
 * then acts through the page. It compares three places: the blocks and locks the instruments
 * recorded, the state of the slots, and the stack pages or messages on screen. The cases about
 * refused writes, reads and switches break the right instrument only, and MsgBoxScript answers and
 * records the boxes that follow.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/simulator/instrumentsimulator.h"
#include "tests/ui/finalizationscreenfixture.h"
#include "tests/ui/liveinstruments.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/adjustment/adjustment.h"
#include "ui/finalization/finalization.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The expected messages have the form in which the tests join a shown box: key, title and text
// with ": " between them. The leading "Instrument not" matters, because aFailedWriteOrReadIsTold
// picks the boxes out by that start of their key.
const QString notWritten = "Instrument not written: Writing to the instrument failed: The right "
                           "instrument was not written: it does not hold the fitting.\n\nCheck "
                           "the instrument and the programmer, then write again.";
// Shared tail of three of the messages. It has to stand above them, since objects at namespace
// scope in one source file are initialised in the order of their definition.
const QString check = "\n\nCheck the instrument and the programmer, then ";
const QString notMuted = "Instrument not muted: Muting the instrument failed: The right instrument "
                         "was not muted: it still plays."
    + check + "mute again.";
const QString notUnmuted = "Instrument not unmuted: Unmuting the instrument failed: The right "
                           "instrument was not unmuted: it stays muted."
    + check + "unmute again.";
// The message counts programs from 1 while the slot counts from 0: "program 1" is the active
// program 0 that aRefusedSwitchIsTold expects after a refusal.
const QString notSwitched = "Program not switched: Switching the program failed: The right "
                            "instrument did not switch programs: it keeps program 1."
    + check + "choose the program again.";
const QString notRead = "Instrument not read: Reading from the instrument failed: The right "
                        "instrument was not read: it keeps the values it held before.\n\nCheck "
                        "the instrument and the programmer, then read again.";

// Gives the index of the page a stack shows. On the instrument status stacks the cases expect 0
// for a slot in step, 1 for a slot that differs from its instrument and 2 for no connection; on
// the database status stacks 0 is in step and 1 is not.
int stackPage(Tuning &tuning, const char *name)
{
    return child<QStackedWidget>(tuning, name)->currentIndex();
}

} // namespace

// Both slots hold a Velion4 instrument behind the HI-PRO stand-in of the
// instrument simulator, detected and read.
class TuningInstrumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a row does
    // not build on the edits or faults of the one before it. The scratch folder is entered first,
    // and the instruments are attached last, once the configuration is written.
    void init()
    {
        fixture.enter();
        writeLiveConfiguration();
        live.attach(fixture);
    }
    // Qt Test also runs this after a row that failed a check and returned early, so the repair of
    // the instrument belongs here and not at the end of a test.
    void cleanup()
    {
        // The rows "burn" and "refused" set this to 0. The instrument object lives as long as the
        // test class, so the right value is put back before the next row uses it.
        right.confirmation = platform::confirmationWord;
        live.detach();
        fixture.leave();
    }

    void liveHalvesShowTheirInstrumentControls()
    {
        Tuning &tuning = showTuning();
        for (const char *name :
            { "stackedWidgetMuting1", "stackedWidgetMuting2", "stackedWidgetStatusHa1",
                "stackedWidgetStatusHa2", "groupBoxReadWriteLeft", "groupBoxReadWriteRight" })
            QVERIFY2(child<QWidget>(tuning, name)->isVisible(), name);
        QVERIFY(child<QPushButton>(tuning, "butReadLeft")->isEnabled());
        QVERIFY(child<QPushButton>(tuning, "butReadRight")->isEnabled());
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa1"), 0);
        // The page is named after the action it offers: the Mute page in front means that the
        // instrument is playing.
        QCOMPARE(
            child<QStackedWidget>(tuning, "stackedWidgetMuting1")->currentWidget()->objectName(),
            QString("pageMute1"));
        QVERIFY(!saveScreenshot(*fixture.window, "tuning-live").isEmpty());
    }

    // Without a link the pressed button writes its own side only; with a link either button writes
    // both. The last two columns are the expected result for each side.
    void aWriteButtonWritesItsSideOrBothWhenLinked_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("fromLeft");
        QTest::addColumn<bool>("leftWritten");
        QTest::addColumn<bool>("rightWritten");
        QTest::newRow("left alone") << false << true << true << false;
        QTest::newRow("right alone") << false << false << false << true;
        QTest::newRow("linked from the left") << true << true << true << true;
        QTest::newRow("linked from the right") << true << false << true << true;
    }
    void aWriteButtonWritesItsSideOrBothWhenLinked()
    {
        QFETCH(bool, linked);
        QFETCH(bool, fromLeft);
        QFETCH(bool, leftWritten);
        QFETCH(bool, rightWritten);
        Tuning &tuning = showTuning();
        if (linked)
            child<QPushButton>(tuning, "btnLink")->click();
        // Both slots are changed and marked, so that a side the button does not reach has
        // something left to show: its status must stay on page 1.
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            amp->set_current_param("BEQ1_gain", amp->get_current_param("BEQ1_gain") + 1);
            amp->setDeviceSync(false);
        }
        // Detection and reading have locked both already.
        clearWrites();
        child<QPushButton>(tuning, fromLeft ? "butWriteLeft" : "butWriteRight")->click();
        // Loading and locking are recorded separately, and a write has to do both: blocks without
        // a lock would fail the row just as a lock without blocks would.
        QCOMPARE(!left.loadedBlocks.empty(), leftWritten);
        QCOMPARE(left.locks > 0, leftWritten);
        QCOMPARE(!right.loadedBlocks.empty(), rightWritten);
        QCOMPARE(right.locks > 0, rightWritten);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa1"), leftWritten ? 0 : 1);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa2"), rightWritten ? 0 : 1);
    }

    void theWriteNoticeGoesOnceBothInstrumentsHoldTheChange_data()
    {
        // The value is only the stem of a button's name. The test appends the side, so "butWrite"
        // becomes "butWriteLeft" and then "butWriteRight".
        QTest::addColumn<QString>("buttons");
        QTest::newRow("written") << "butWrite";
        QTest::newRow("read back") << "butRead";
    }
    // The notice that asks for the write, as a pre-fitting change gives it,
    // stays while an instrument lacks a change and goes once both hold what
    // the slots hold: written, or read back, which gives the slots what the
    // instruments hold. A client switch or a step that changes nothing then
    // brings back no notice.
    void theWriteNoticeGoesOnceBothInstrumentsHoldTheChange()
    {
        QFETCH(QString, buttons);
        Tuning &tuning = showTuning();
        // With the sides linked, the press on the left button would serve both instruments at once
        // and the state in between, one in step and one not, could not be checked.
        tuning.setUnlinked(true);
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            amp->set_current_param("BEQ1_gain", amp->get_current_param("BEQ1_gain") + 1);
            amp->setDeviceSync(false);
        }
        MainWindow &window = *fixture.window;
        window.showWriteNotice();
        const QString notice
            = "Parameters Changed: please Load and Lock your instrument before going to next page.";
        QCOMPARE(window.statusTip(), notice);

        // Only the left slot is in step after this press. The right one still lacks its change, so
        // the notice has to stay.
        tuning.findChild<QPushButton *>(buttons + "Left")->click();
        QVERIFY(!glb_data.ha1.isDeviceOutOfSync());
        QCOMPARE(window.statusTip(), notice);

        tuning.findChild<QPushButton *>(buttons + "Right")->click();
        QVERIFY(!glb_data.ha2.isDeviceOutOfSync());
        QCOMPARE(window.statusTip(), QString());
        // The status line is checked after each of the two calls, so a failure tells which of them
        // brought the notice back.
        window.setTitlePatientName("Zoe Zimmer");
        QCOMPARE(window.statusTip(), QString());
        window.pushUndo(true);
        QCOMPARE(window.statusTip(), QString());
    }

    // With autoLoad at 1 a press on the write button loads no block and sets no lock. The slot was
    // marked as different beforehand, and the status page still says so after the press, which
    // shows that the press did not pretend to have written.
    void withAutomaticWritingTheButtonsWriteNothing()
    {
        Tuning &tuning = showTuning();
        glb_data.autoLoad = 1;
        glb_data.ha1.setDeviceSync(false);
        clearWrites();
        child<QPushButton>(tuning, "butWriteLeft")->click();
        QVERIFY(left.loadedBlocks.empty());
        QCOMPARE(left.locks, 0);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa1"), 1);
    }

    void aReadBringsTheInstrumentsValuesBack()
    {
        Tuning &tuning = showTuning();
        const int stored = glb_data.ha1.get_current_param("BEQ2_gain");
        glb_data.ha1.set_current_param("BEQ2_gain", stored + 1);
        // The screen's array holds the gain a second time and counts bands from 0, so entry 1
        // belongs to BEQ2_gain. Both copies are changed, because the read has to bring back both.
        glb_data.tuningArrays[0].bandGain[1] = stored + 1;
        // The right slot is edited too, to prove that an unlinked read of the left side does not
        // overwrite it.
        glb_data.ha2.set_current_param(
            "BEQ2_gain", glb_data.ha2.get_current_param("BEQ2_gain") + 1);
        const int rightEdited = glb_data.ha2.get_current_param("BEQ2_gain");
        child<QPushButton>(tuning, "butReadLeft")->click();
        QCOMPARE(glb_data.ha1.get_current_param("BEQ2_gain"), stored);
        QCOMPARE(glb_data.tuningArrays[0].bandGain[1], stored);
        QCOMPARE(glb_data.ha2.get_current_param("BEQ2_gain"), rightEdited);
        QCOMPARE(
            child<QComboBox>(tuning, "cmbProgramHa1")->count(), glb_data.ha1.getProgramCount());
    }

    // The edit is made on the right and the press on the left, so only the link can bring the
    // right value back, in the slot as well as in the screen's array.
    void aLinkedReadReadsBoth()
    {
        Tuning &tuning = showTuning();
        const int stored = glb_data.ha2.get_current_param("BEQ2_gain");
        glb_data.ha2.set_current_param("BEQ2_gain", stored + 1);
        child<QPushButton>(tuning, "btnLink")->click();
        child<QPushButton>(tuning, "butReadLeft")->click();
        QCOMPARE(glb_data.ha2.get_current_param("BEQ2_gain"), stored);
        QCOMPARE(glb_data.tuningArrays[1].bandGain[1], stored);
    }

    // Not connected wins over a difference from the instrument.
    void theInstrumentStatusShowsConnectionAndDifference()
    {
        Tuning &tuning = showTuning();
        glb_data.ha1.setDeviceSync(false);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa1"), 1);
        QCOMPARE(child<QLabel>(tuning, "labelNotifyHa2Left")->statusTip(),
            QString("Data is NOT synchronized with Instrument."));
        // The left slot is still marked as different here, so page 2 proves the precedence. One
        // click on the left status is enough for both stacks to change, although the right one is
        // not touched.
        platform::instrumentSimulator().reset();
        QTest::mouseClick(child<QWidget>(tuning, "stackedWidgetStatusHa1"), Qt::LeftButton);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa1"), 2);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa2"), 2);
        QVERIFY(!saveScreenshot(*fixture.window, "tuning-not-connected").isEmpty());
    }

    // Only the right slot is marked, and the left status is checked alongside it, so a mark that
    // reached both sides would be noticed.
    void theDatabaseStatusFollowsTheInstruments()
    {
        Tuning &tuning = showTuning();
        glb_data.ha2.setDatabaseSync(false);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusDb2"), 1);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusDb1"), 0);
        glb_data.ha2.setDatabaseSync(true);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusDb2"), 0);
    }

    // While another page is in front, a change of the slot leaves the tuning page's status as it
    // was, at 0. Going back to the page brings it to 1, without a further change of the slot.
    void aHiddenScreenCatchesUpWhenShown()
    {
        Tuning &tuning = showTuning();
        fixture.window->when_butInstrumentSelection_clicked();
        glb_data.ha1.setDeviceSync(false);
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa1"), 0);
        fixture.window->when_butTuning_clicked();
        QCOMPARE(stackPage(tuning, "stackedWidgetStatusHa1"), 1);
    }

    void theMuteButtonToggles()
    {
        Tuning &tuning = showTuning();
        QStackedWidget *muting = child<QStackedWidget>(tuning, "stackedWidgetMuting2");
        child<QPushButton>(tuning, "butMute2")->click();
        QVERIFY(glb_data.ha2.isMuted());
        QCOMPARE(muting->currentWidget()->objectName(), QString("pageUnMute2"));
        QCOMPARE(child<QPushButton>(tuning, "butUnMute2")->text(), QString("UnMute"));
        child<QPushButton>(tuning, "butUnMute2")->click();
        QVERIFY(!glb_data.ha2.isMuted());
        QCOMPARE(muting->currentWidget()->objectName(), QString("pageMute2"));
        // Here the state changes without the button: the slot is set directly, and the stack has
        // to follow once the slot announces it.
        glb_data.ha2.setMuted(1);
        glb_data.ha2.emitCheckMuteIcons();
        QCOMPARE(muting->currentWidget()->objectName(), QString("pageUnMute2"));
    }

    // "Save to instrument(s)" on leaving the page: a slot whose write fails
    // stops there, stays out of step with its instrument and is named.
    void aFailedWriteOnLeavingIsToldByEar_data()
    {
        // The two faults fail at different points. A missing instrument records nothing: no blocks
        // and 0 locks. An unconfirmed burn comes after the load, so the blocks are there and 1
        // lock was tried, yet the write still counts as failed.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("rightLoaded");
        QTest::addColumn<int>("rightLocks");
        QTest::newRow("none") << "" << true << 1;
        QTest::newRow("the right instrument is gone") << "gone" << false << 0;
        QTest::newRow("the right burn is not confirmed") << "burn" << true << 1;
    }
    void aFailedWriteOnLeavingIsToldByEar()
    {
        QFETCH(QString, fault);
        QFETCH(bool, rightLoaded);
        QFETCH(int, rightLocks);
        showTuning();
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            amp->set_current_param("BEQ1_gain", amp->get_current_param("BEQ1_gain") + 1);
            amp->setDeviceSync(false);
        }
        fixture.window->pushUndo(false);
        clearWrites();
        // An empty responder at index 1 leaves the right instrument without an answer; index 0 is
        // not touched, so the left write can still succeed.
        if (fault == "gone")
            platform::instrumentSimulator().setResponder(1, {});
        else if (fault == "burn")
            right.confirmation = 0;
        MsgBoxScript::clear();
        // The answer is queued before the call, because the question box is shown and answered
        // within confirmLeavePage.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        fixture.window->confirmLeavePage("Instrument Page");

        QCOMPARE(MsgBoxScript::shown().first().buttons.first(), QString("Save to instrument(s)"));
        // These checks hold for all three rows: a failure on the right must not keep the left
        // instrument from being written and locked, exactly once.
        QVERIFY(!left.loadedBlocks.empty());
        QCOMPARE(left.locks, 1);
        QCOMPARE(!right.loadedBlocks.empty(), rightLoaded);
        QCOMPARE(right.locks, rightLocks);
        QVERIFY(!glb_data.ha1.isDeviceOutOfSync());
        QCOMPARE(glb_data.ha2.isDeviceOutOfSync(), !fault.isEmpty());
        QStringList told;
        // The first box is the question about leaving, so it is skipped. What remains are the
        // messages about the write: none without a fault, exactly one with either fault.
        for (const ShownMessageBox &box : MsgBoxScript::shown().mid(1))
            told << box.key + ": " + box.title + ": " + box.text;
        QCOMPARE(told, fault.isEmpty() ? QStringList() : QStringList { notWritten });
    }

    // The write and read buttons of the tuning, pre-fitting and adviser pages:
    // a press that fails on the right instrument tells so by its ear, the
    // instrument stays out of step and the status line no longer says saved.
    // The adviser writes both instruments.
    void aFailedWriteOrReadIsTold_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        // Plain C strings serve both uses below: addRow formats them with %s, which cannot take a
        // QString, and the stream operator stores them in the QString columns.
        const struct {
            const char *page;
            const char *button;
        } writes[] = { { "tuning", "butWriteRight" }, { "pre-fitting", "butWrite" },
            { "adviser", "btnWriteToDevice" } };
        for (const auto &write : writes) {
            QTest::addRow("%s, written", write.page) << write.page << write.button << ""
                                                     << "";
            QTest::addRow("%s, the burn is refused", write.page)
                << write.page << write.button << "refused" << notWritten;
            QTest::addRow("%s, the instrument is gone", write.page)
                << write.page << write.button << "gone" << notWritten;
        }
        // Reads have no "refused" row, as that fault spoils the confirmation of a burn. A missing
        // instrument is the one fault tried on them.
        for (const auto &read : { std::make_pair("tuning", "butReadRight"),
                 std::make_pair("pre-fitting", "butRead") }) {
            QTest::addRow("%s, read", read.first) << read.first << read.second << ""
                                                  << "";
            QTest::addRow("%s, the instrument is gone", read.first)
                << read.first << read.second << "gone" << notRead;
        }
    }
    void aFailedWriteOrReadIsTold()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, fault);
        QFETCH(QString, told);
        QWidget &shown = showPage(page);
        // Both slots start out of step, so a successful press has to clear the mark on the right
        // one, and a failed press must leave it standing.
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            amp->set_current_param("BEQ1_gain", amp->get_current_param("BEQ1_gain") + 1);
            amp->setDeviceSync(false);
        }
        if (fault == "gone")
            platform::instrumentSimulator().setResponder(1, {});
        else if (fault == "refused")
            right.confirmation = 0;
        // An earlier permanent write and save left its status.
        fixture.window->setStatusTip("Loaded, locked and saved to database");
        MsgBoxScript::clear();
        // The button names on the pre-fitting page carry no side, so the search is limited to the
        // frame of the right side. Elsewhere the name alone is enough.
        QWidget &area = page == "pre-fitting" ? *child<QWidget>(shown, "frameSide2") : shown;
        child<QPushButton>(area, button.toLatin1())->click();

        // Only boxes whose key starts with "Instrument not" are compared, so a message about
        // something else does not decide the row.
        QStringList boxes;
        for (const ShownMessageBox &box : MsgBoxScript::shown())
            if (box.key.startsWith("Instrument not"))
                boxes << box.key + ": " + box.title + ": " + box.text;
        QCOMPARE(boxes, told.isEmpty() ? QStringList() : QStringList { told });
        QCOMPARE(glb_data.ha2.isDeviceOutOfSync(), !fault.isEmpty());
        // The text set above contains "saved". A failed press has to take that word off the status
        // line, while after a successful one it must still be there.
        QCOMPARE(fixture.window->statusTip().contains("saved"), fault.isEmpty());
    }

    // The mute buttons of the tuning and finalization pages and the program
    // choosers of the tuning, pre-fitting and adviser pages: what the right
    // instrument refuses is told by its ear, and the slot, the mute stack and
    // the chooser stay on the state the instrument keeps. The adviser's one
    // chooser serves both sides and keeps the choice.
    void aRefusedSwitchIsTold_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("told");
        const struct {
            const char *page;
            const char *control;
            const QString &told;
        } switches[] = { { "tuning", "butMute2", notMuted }, { "tuning", "butUnMute2", notUnmuted },
            { "finalization", "btnMute", notMuted }, { "finalization", "btnUnMute", notUnmuted },
            { "tuning", "cmbProgramHa2", notSwitched },
            { "pre-fitting", "comboProgramSelect", notSwitched },
            { "adviser", "comboChooseProgram", notSwitched } };
        // Each control gets two rows. An empty expected message means that the instrument answers
        // and the switch goes through; the test derives the fault from this column alone.
        for (const auto &each : switches) {
            QTest::addRow("%s %s, done", each.page, each.control)
                << each.page << each.control << "";
            QTest::addRow("%s %s, the instrument is gone", each.page, each.control)
                << each.page << each.control << each.told;
        }
    }
    void aRefusedSwitchIsTold()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QString, told);
        // What kind of control it is follows from its name: the four mute controls contain "Mute"
        // and the three choosers do not.
        const bool chooser = !control.contains("Mute");
        // Two programs, in the instruments as well.
        if (chooser)
            for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
                // This comes before the page is opened and before the fault is set: the chooser
                // needs a second entry to move to, and storing the configuration needs instruments
                // that still answer.
                amp->setProgramCount(2);
                QCOMPARE(amp->Set_Config(0), short(0));
            }
        QWidget &area = rightArea(page);
        const bool unmute = control.contains("UnMute");
        // An unmute row first has to mute. The name of the opposite button is made from its own,
        // "butUnMute2" giving "butMute2"; the replacement works on a copy, as control is needed
        // again below.
        if (unmute)
            child<QPushButton>(area, QString(control).replace("UnMute", "Mute").toLatin1())
                ->click();
        QVERIFY(glb_data.ha2.isMuted() == unmute);
        // The instrument is taken away only now, after the preparation, so that the switch under
        // test is the first action to meet the fault.
        if (!told.isEmpty())
            platform::instrumentSimulator().setResponder(1, {});
        MsgBoxScript::clear();
        const bool refused = !told.isEmpty();
        const QString picture = "refused-" + page + "-" + control;
        // The observer gets each box while it is open, which is the only time a picture of it can
        // be taken.
        MsgBoxScript::setObserver([refused, picture](QDialog &box) {
            if (refused)
                saveScreenshot(box, picture);
        });
        if (chooser) {
            auto *combo = child<QComboBox>(area, control.toLatin1());
            QVERIFY(combo->count() > 1);
            combo->setFocus();
            // The key press counts as a choice by the user, for which QComboBox sends its
            // activated signal; setCurrentIndex would not send it. Down moves from program 0 to
            // program 1.
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(glb_data.ha2.getActiveProgram(), refused ? 0 : 1);
            if (page != "adviser")
                QCOMPARE(combo->currentIndex(), glb_data.ha2.getActiveProgram());
        } else {
            auto *button = child<QPushButton>(area, control.toLatin1());
            // The button sits on a page, and the page's parent is the stack, so two steps up lead
            // from the button to the stack that has to turn.
            auto *stack = qobject_cast<QStackedWidget *>(button->parentWidget()->parentWidget());
            QVERIFY(stack);
            button->click();
            // Covers four cases in one comparison. Mute done gives false == false, so muted; mute
            // refused gives false == true, so still playing; unmute done gives true == false, so
            // playing; unmute refused gives true == true, so still muted.
            QCOMPARE(glb_data.ha2.isMuted(), unmute == refused);
            // A switch that went through turns the stack to the opposite button's page. After a
            // refusal the pressed button's page must still be in front.
            QCOMPARE(stack->currentWidget() == button->parentWidget(), refused);
        }
        MsgBoxScript::setObserver(nullptr);
        if (refused)
            saveScreenshot(fixture.openWindow(), picture + "-page");
        // All boxes are collected here, without a filter on the key, so a switch that succeeds
        // must show no box at all.
        QStringList boxes;
        for (const ShownMessageBox &box : MsgBoxScript::shown())
            boxes << box.key + ": " + box.title + ": " + box.text;
        QCOMPARE(boxes, refused ? QStringList { told } : QStringList());
    }

private:
    // Where the right instrument's controls of the page are.
    QWidget &rightArea(const QString &page)
    {
        // Index 1 is the right side, as in the simulator's responders and the tuning arrays.
        if (page == "finalization")
            return pageOf(showFinalization(fixture.openWindow()), 1);
        QWidget &shown = showPage(page);
        return page == "pre-fitting" ? *child<QWidget>(shown, "frameSide2") : shown;
    }
    Tuning &showTuning() { return fixture.showTuning(); }
    // Opens the page as a user would, through the main window. A name other than "tuning" or
    // "pre-fitting" leads to the adviser.
    QWidget &showPage(const QString &page)
    {
        MainWindow &window = fixture.openWindow();
        if (page == "tuning")
            return fixture.showTuning();
        if (page == "pre-fitting") {
            window.when_butPreFitting_clicked();
            return *window.preFittingScreen();
        }
        window.when_butAdjustment_clicked();
        return *window.adviserScreen();
    }

    // Empties the records of both instruments, so that the blocks and locks counted afterwards
    // come from the press under test and not from detection or reading.
    void clearWrites()
    {
        for (platform::Velion4Instrument *instrument : { &left, &right }) {
            instrument->loadedBlocks.clear();
            instrument->locks = 0;
        }
    }

    TuningScreenFixture fixture;
    LiveInstruments live;
    // These are references into live, so they have to be declared after it: members are
    // initialised in the order of their declaration.
    platform::Velion4Instrument &left = live.left;
    platform::Velion4Instrument &right = live.right;
};

// Supplies a main function that creates the application object and runs the private slots as
// tests. The moc file is included after it because the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(TuningInstrumentTest)
#include "tuninginstrument_test.moc"
