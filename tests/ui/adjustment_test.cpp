/*
 * Drives the adviser screen inside a real main window. Before each case the fixture is entered, an
 * advice file is written and both slots get known values; ha1 is slot 0 on the left, ha2 slot 1 on
 * the right. A case normally opens the adviser, chooses an observation and then one of its
 * solutions, and presses a side's button. It then checks the slots' parameters, the number of undo
 * steps and the log records. Cases that need other slots or files prepare them before the window
 * is opened.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/slotstate.h"
#include "tests/support/hostilexml.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/adjustment/adjustment.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Velion4 advice: "C1_ratio" runs 0 to 6, "BEQ1_gain" 0 to 15.
const char adviceFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<advice>
  <fitting-advice amptype="21">
    <observationlist>
      <observation description="Too loud">
        <solution description="Compress more" alternate_description=""/>
        <solution description="See a doctor" alternate_description="HI"/>
      </observation>
      <observation description="Too soft">
        <solution description="Lift the bass"/>
      </observation>
    </observationlist>
    <solution_caption_list>
      <solution description="Compress more" caption="Raises the ratio of the first channel."/>
      <solution description="See a doctor" caption="Refer the client."/>
    </solution_caption_list>
    <adjustmentlist>
      <solution description="Compress more">
        <adjustment name="C1_ratio" action="increase"> 2
        </adjustment>
        <adjustment name="Not_A_Parameter" action="increase">1</adjustment>
        <adjustment name="BEQ1_gain" action="decrease">-3</adjustment>
      </solution>
      <solution description="Lift the bass">
        <adjustment name="BEQ1_gain" action="Increase">4</adjustment>
        <adjustment name="C1_ratio"></adjustment>
      </solution>
    </adjustmentlist>
    <category name="Inside a set"><situation description="Never shown" filename="x.wav"/></category>
  </fitting-advice>
  <fitting-advice amptype="1001">
    <observationlist><observation description="Velion6 only"/></observationlist>
  </fitting-advice>
  <category name="Home">
    <situation description="Kitchen" filename="kitchen.wav"/>
    <situation description="Television" filename="tv.wav"/>
  </category>
  <category name="Outside"><situation description="Street" filename="street.wav"/></category>
</advice>
)";

// Only the first column of the outermost items, in the order shown; children are not visited.
QStringList topLevelTexts(const QTreeWidget &tree)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

} // namespace

class AdjustmentTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.enter();
        writeTextFile("fitting-advice_en.xml", adviceFile);
        // The two sides start apart so that one solution shows both outcomes: raising C1_ratio by
        // 2 takes 5 past its limit of 6, but 1 only to 3.
        glb_data.ha1.set_a_param(0, "C1_ratio", 5);
        glb_data.ha1.set_a_param(0, "BEQ1_gain", 7);
        glb_data.ha2.set_a_param(0, "C1_ratio", 1);
        glb_data.ha2.set_a_param(0, "BEQ1_gain", 2);
    }
    void cleanup() { fixture.leave(); }

    void adviceFillsTheTreesForTheFamily()
    {
        Adjustment &screen = showAdviser();
        auto &observations = *child<QTreeWidget>(screen, "treeObservations");
        auto &suggestions = *child<QTreeWidget>(screen, "treeSuggestion");
        auto &situations = *child<QTreeWidget>(screen, "treeSituation");
        QCOMPARE(screen.ampTypeKey, QString("21"));
        QCOMPARE(topLevelTexts(observations), (QStringList { "Too loud", "Too soft" }));
        // The category written inside the family's own set does not appear, only those directly
        // below the root.
        QCOMPARE(topLevelTexts(situations), (QStringList { "Home", "Outside" }));
        QCOMPARE(situations.topLevelItem(0)->childCount(), 2);
        QVERIFY(situations.isHidden());
        QVERIFY(suggestions.topLevelItemCount() == 0);
        // With no solution chosen there is nothing to apply.
        for (const char *name : { "butLeft", "butRight", "butBoth" })
            QVERIFY2(!child<QPushButton>(screen, name)->isEnabled(), name);

        choose(observations, "Too loud");
        QCOMPARE(topLevelTexts(suggestions), (QStringList { "Compress more", "See a doctor" }));
        choose(suggestions, "Compress more");
        QCOMPARE(child<QLabel>(screen, "labelModificationDescription")->text(),
            QString("Raises the ratio of the first channel."));
        for (const char *name : { "butLeft", "butRight", "butBoth" })
            QVERIFY2(child<QPushButton>(screen, name)->isEnabled(), name);
        QVERIFY(!saveScreenshot(*fixture.window, "adjustment-solution-chosen").isEmpty());

        // This solution has a caption but no entry in the adjustment list of the file.
        choose(suggestions, "See a doctor");
        QCOMPARE(child<QLabel>(screen, "labelModificationDescription")->text(),
            QString("Refer the client."));
        for (const char *name : { "butLeft", "butRight", "butBoth" }) {
            QVERIFY2(!child<QPushButton>(screen, name)->isEnabled(), name);
            QVERIFY2(child<QPushButton>(screen, name)->isHidden(), name);
        }

        // Another observation empties the caption and locks the buttons again.
        choose(observations, "Too soft");
        // Only the observation is chosen here; its solution has not been clicked.
        QCOMPARE(topLevelTexts(suggestions), QStringList { "Lift the bass" });
        QCOMPARE(child<QLabel>(screen, "labelModificationDescription")->text(), QString());
    }

    // Each swatch of the legend is a solid line, 2 pixels wide, in the colour
    // in which both graphs draw the response to its input level (green for
    // 50 dB, magenta for 90 dB).
    void theLegendDrawsEachLevelAsItsGraphsDo_data()
    {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("50 dB") << "labelLegend50" << QColor("#00ff00");
        QTest::newRow("90 dB") << "labelLegend90" << QColor("#dd11dd");
    }
    void theLegendDrawsEachLevelAsItsGraphsDo()
    {
        QFETCH(QString, swatch);
        QFETCH(QColor, colour);
        Adjustment &screen = showAdviser();
        QLabel *legend = child<QLabel>(screen, qPrintable(swatch));
        // Checked by itself, because grab() would draw a hidden label as well.
        QVERIFY(legend->isVisible());
        // The line runs across the whole contents width: a label 40 pixels wide inside its margins
        // must have 80 pixels of the colour.
        QCOMPARE(pixelsOf(legend->grab().toImage(), colour), 2 * legend->contentsRect().width());
    }

    void readingTheFileAnew()
    {
        Adjustment &screen = showAdviser();
        // The parts of a key must stay apart: simply joined, "21" with "Compress more" and "2"
        // with "1Compress more" would be the same text.
        const QString key = Adjustment::adviceKey("21", "Compress more", "C1_ratio");
        // The file has a blank before the 2 and a line break after it; the stored text has
        // neither.
        QCOMPARE(screen.adjustmentValues.value(key), QString("2"));
        // The names are kept in file order, even one the family does not know; that one is sorted
        // out only when the solution is applied.
        QCOMPARE(
            screen.adjustmentNamesBySolution.value(Adjustment::adviceKey("21", "Compress more")),
            (QStringList { "C1_ratio", "Not_A_Parameter", "BEQ1_gain" }));
        // The look-up works both ways, from description to file name and back. A text found in
        // neither is returned unchanged, and the situation inside the family's set counts as not
        // found.
        QCOMPARE(screen.situationFileName("Kitchen"), QString("kitchen.wav"));
        QCOMPARE(screen.situationFileName("street.wav"), QString("Street"));
        QCOMPARE(screen.situationFileName("Garden"), QString("Garden"));
        QCOMPARE(screen.situationFileName("Never shown"), QString("Never shown"));
        // A family code that merely begins like another one shares nothing.
        QVERIFY(!screen.solutionCaptions.contains(Adjustment::adviceKey("2", "1Compress more")));

        // A language's own file is read first; nothing of the earlier one stays.
        writeTextFile("fitting-advice_de.xml", R"(<a><fitting-advice amptype="21"><observationlist>
            <observation description="Zu laut"/></observationlist></fitting-advice></a>)");
        screen.readFittingAdvice("fitting-advice_de.xml");
        QCOMPARE(screen.observationsByAmpType.value("21"), QStringList { "Zu laut" });
        QVERIFY(screen.observationsByAmpType.value("1001").isEmpty());
        // The new file has no categories, so an empty list shows that the tables were cleared and
        // not merged.
        QVERIFY(screen.categoryList.isEmpty());
        QCOMPARE(screen.situationFileName("kitchen.wav"), QString("kitchen.wav"));

        // Without any of the files every table is empty.
        QFile::remove("fitting-advice_de.xml");
        // The English file goes too, or the missing German one could be made up for from it.
        QFile::remove("fitting-advice_en.xml");
        screen.readFittingAdvice("fitting-advice_de.xml");
        QVERIFY(screen.observationsByAmpType.isEmpty());
        QVERIFY(screen.adjustmentValues.isEmpty());

        // With neither a French nor an English file there, the one without a language in its name
        // is read.
        writeTextFile("fitting-advice.xml", adviceFile);
        screen.readFittingAdvice("fitting-advice_fr.xml");
        QCOMPARE(screen.categoryList, (QStringList { "Home", "Outside" }));
    }

    // A refused file reads as no file at all; a merely malformed one still
    // gives what came before its error.
    void aHostileFileReadsAsNoFile()
    {
        Adjustment &screen = showAdviser();
        const QByteArray advice = R"(<fitting-advice amptype="21"><observationlist>
            <observation description="Zu laut"/></observationlist></fitting-advice>)";
        for (const HostileXml::Case &c : HostileXml::cases("a", advice)) {
            writeTextFile("fitting-advice_de.xml", c.bytes);
            screen.readFittingAdvice("fitting-advice_de.xml");
            // The English file written in init() is still there, so the empty tables also show
            // that it does not step in for a refused one.
            QVERIFY2(screen.observationsByAmpType.isEmpty(), c.what);
            QVERIFY2(screen.categoryList.isEmpty(), c.what);
        }
        // The end tag does not match the open element, so the error comes only after the complete
        // advice set.
        writeTextFile("fitting-advice_de.xml", "<a>" + advice + "<broken></a>");
        screen.readFittingAdvice("fitting-advice_de.xml");
        QCOMPARE(screen.observationsByAmpType.value("21"), QStringList { "Zu laut" });
        QFile::remove("fitting-advice_de.xml");
    }

    // Slot 0 by its button: clamped, relative and set changes of program 1,
    // and a name the family lacks left out.
    void applyingToOneSide()
    {
        Adjustment &screen = showAdviser();
        const int undoBefore = fixture.window->undo.undoCount();
        chooseSolution(screen, "Too loud", "Compress more");
        // Takes out what was logged so far, so that the later comparison sees the records of the
        // click alone.
        takeRecords("adjustment.log");
        child<QPushButton>(screen, "butLeft")->click();
        // 5 + 2 is 7, held at the upper limit 6. The record below still names 7, the value before
        // it is limited.
        QCOMPARE(glb_data.ha1.get_a_param(0, "C1_ratio"), 6);
        // A decrease by -3 raises the value: 7 - (-3) is 10.
        QCOMPARE(glb_data.ha1.get_a_param(0, "BEQ1_gain"), 10);
        // Applying must not create a key that the family lacks.
        QVERIFY(!glb_data.ha1.programMaps[0][21].contains("Not_A_Parameter"));
        QCOMPARE(glb_data.ha2.get_a_param(0, "C1_ratio"), 1);
        QCOMPARE(takeRecords("adjustment.log"),
            (QStringList { "Adjustment::applySolution(): side 0",
                "Adjustment::applySolution(): increase C1_ratio to value 7",
                "Adjustment::applySolution(): no parameter Not_A_Parameter",
                "Adjustment::applySolution(): decrease BEQ1_gain to value 10" }));
        // Several parameters changed by one click make one undo step.
        QCOMPARE(fixture.window->undo.undoCount(), undoBefore + 1);

        chooseSolution(screen, "Too soft", "Lift the bass");
        // BEQ1_gain stands at 10 here: a real increase by 4 would give 14, while setting it gives
        // 4.
        child<QPushButton>(screen, "butLeft")->click();
        // "Increase" is no increase, and an empty value sets the minimum.
        QCOMPARE(glb_data.ha1.get_a_param(0, "BEQ1_gain"), 4);
        QCOMPARE(glb_data.ha1.get_a_param(0, "C1_ratio"), 0);
    }

    void applyingToBothSidesIsOneUndoStep()
    {
        Adjustment &screen = showAdviser();
        const int undoBefore = fixture.window->undo.undoCount();
        chooseSolution(screen, "Too loud", "Compress more");
        takeRecords("adjustment.log");
        child<QPushButton>(screen, "butBoth")->click();
        // The left side is held at 6, the right one goes from 1 to 3.
        QCOMPARE(glb_data.ha1.get_a_param(0, "C1_ratio"), 6);
        QCOMPARE(glb_data.ha2.get_a_param(0, "C1_ratio"), 3);
        // The second slot is worked on before the first.
        QCOMPARE(takeRecords("adjustment.log").filter("side"),
            (QStringList {
                "Adjustment::applySolution(): side 1", "Adjustment::applySolution(): side 0" }));
        QCOMPARE(fixture.window->undo.undoCount(), undoBefore + 1);
        QVERIFY(!child<QPushButton>(screen, "butBoth")->isChecked());
        // One undo takes back both sides, which it could not if each had made a step of its own.
        fixture.window->on_action_Undo_triggered();
        QCOMPARE(glb_data.ha1.get_a_param(0, "C1_ratio"), 5);
        QCOMPARE(glb_data.ha2.get_a_param(0, "C1_ratio"), 1);
    }

    // A solution whose parameters stand at their limits on both sides changes
    // nothing and is no step: the answer given about the unsaved changes
    // stands, so leaving the page does not ask again for a save or a write.
    void aSolutionThatChangesNothingAsksForNoWrite()
    {
        Adjustment &screen = showAdviser();
        // An earlier edit, not yet saved.
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            // Both values stand at their upper limits: 6 + 2 is held at 6 and 15 + 3 at 15, so the
            // solution cannot move them.
            amp->set_a_param(0, "C1_ratio", 6);
            amp->set_a_param(0, "BEQ1_gain", 15);
        }
        fixture.window->pushUndo(false);
        // A client and a slot that differs from the database set up the question about saving.
        glb_data.currentPatientID = "5";
        glb_data.ha1.setDatabaseSync(false);
        // One answer for one question; No leaves the data unsaved but counts as handled.
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        fixture.window->confirmLeavePage("Instrument Page");
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList { "Save Your Data" });
        QVERIFY(fixture.window->isChangesHandled());
        const int steps = fixture.window->undo.undoCount();
        // Taken after the first question, so that the comparison covers only what the click does.
        const SlotState held[2] = { SlotState::of(glb_data.ha1), SlotState::of(glb_data.ha2) };
        chooseSolution(screen, "Too loud", "Compress more");
        child<QPushButton>(screen, "butBoth")->click();
        QVERIFY(SlotState::of(glb_data.ha1) == held[0]);
        QVERIFY(SlotState::of(glb_data.ha2) == held[1]);
        fixture.window->confirmLeavePage("Instrument Page");
        // The list still holds the one title from before, so leaving a second time asked nothing.
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList { "Save Your Data" });
        QCOMPARE(fixture.window->undo.undoCount(), steps);
        // glb_data is global and outlives the case, so the client is taken out again.
        glb_data.currentPatientID.clear();
    }

    // A program that only the other side has is not changed on this one.
    void aProgramTheSideLacks()
    {
        // Written straight into the maps before the screen is built, which fills its list of
        // programs from them. Index 3 then exists on the first side only.
        glb_data.ha1.configMap[21]["number_of_programs"] = 4;
        glb_data.ha2.configMap[21]["number_of_programs"] = 1;
        Adjustment &screen = showAdviser();
        auto &programs = *child<QComboBox>(screen, "comboChooseProgram");
        QCOMPARE(programs.count(), glb_data.ha1.getProgramCount());
        // Setting the index from code does not emit activated(), so the slots' active programs
        // stay as they are until the signal is sent by hand further down.
        programs.setCurrentIndex(3);
        glb_data.ha1.set_a_param(3, "C1_ratio", 2);
        // A copy of all programs, so that a change in any of them would show, not only in the
        // chosen one.
        const auto secondMaps = glb_data.ha2.programMaps;
        chooseSolution(screen, "Too loud", "Compress more");
        child<QPushButton>(screen, "butBoth")->click();
        // 2 + 2, with no limit in the way.
        QCOMPARE(glb_data.ha1.get_a_param(3, "C1_ratio"), 4);
        QVERIFY(glb_data.ha2.programMaps == secondMaps);
        // Choosing the program switches only the side that has it, and the
        // tuning screen no longer edits both sides together.
        fixture.window->tuningScreen()->setUnlinked(false);
        emit programs.activated(3);
        // Each side is checked, since one index is handed to both.
        QCOMPARE(glb_data.ha1.getActiveProgram(), 3);
        QCOMPARE(glb_data.ha2.getActiveProgram(), 0);
        QVERIFY(!fixture.window->tuningScreen()->linked);
    }

    void onlyTheSecondSlot()
    {
        // The slot is emptied before the window opens. The family must then come from the second
        // slot.
        simulate(glb_data.ha1, -1);
        Adjustment &screen = showAdviser();
        QCOMPARE(screen.ampTypeKey, QString("21"));
        QVERIFY(child<QWidget>(screen, "frameAdjustmentLeft")->isHidden());
        // With one side gone there is nothing to apply to both.
        QVERIFY(child<QPushButton>(screen, "butBoth")->isHidden());
        chooseSolution(screen, "Too loud", "Compress more");
        QVERIFY(child<QPushButton>(screen, "butRight")->isEnabled());
        child<QPushButton>(screen, "butRight")->click();
        // 1 + 2 by the right button alone.
        QCOMPARE(glb_data.ha2.get_a_param(0, "C1_ratio"), 3);
        QVERIFY(!saveScreenshot(*fixture.window, "adjustment-second-slot-only").isEmpty());
    }

    void withoutInstrumentsBackToTheInstrumentScreen()
    {
        simulate(glb_data.ha1, -1);
        simulate(glb_data.ha2, -1);
        // showAdviser() is of no use here: it aborts when the adviser is not visible, which is
        // just what this case expects.
        openWindow().when_butAdjustment_clicked();
        // Keeps the event loop running until the page has changed or the time is up, so the return
        // need not happen within the click.
        QTRY_COMPARE(fixture.window->currentPage(), int(PageInstrument));
        QVERIFY(MsgBoxScript::shown().isEmpty());
    }

    void aMinimisedWindowLeavesTheScreenAsItIs()
    {
        // Only the window's own flag is set; the real window stays as it is.
        openWindow().windowMinimized = true;
        fixture.window->when_butAdjustment_clicked();
        Adjustment &screen = *fixture.window->adviserScreen();
        // The empty family key and the empty program list show that the screen was not filled.
        QVERIFY(screen.ampTypeKey.isEmpty());
        QCOMPARE(child<QComboBox>(screen, "comboChooseProgram")->count(), 0);
        fixture.window->windowMinimized = false;
    }

    // Shown, the adviser takes the whole height of the page area it sits in.
    void theShownAdviserTakesTheHeightOfItsPageArea()
    {
        Adjustment &screen = showAdviser();
        QCOMPARE(screen.height(), screen.parentWidget()->height());
    }

    // The form file's texts stay; the screen works its widgets as it does
    // those of the built-in form.
    void aFormFileReplacesTheBuiltInForm()
    {
        QFile builtIn(ADJUSTMENT_FORM);
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QString form = QString::fromUtf8(builtIn.readAll());
        // The changed text tells the form file apart from the built-in form, which is otherwise
        // the same.
        form.replace("<string>Legend: </string>", "<string>Key: </string>");
        QDir().mkpath("style");
        // The form has to be in place before the window is built.
        writeTextFile("style/adjustment.ui", form.toUtf8());
        Adjustment &screen = showAdviser();
        // Exactly one tree: the built-in form was not laid out beside the one from the file.
        QCOMPARE(screen.findChildren<QTreeWidget *>("treeSuggestion").size(), 1);
        auto *legend = screen.findChild<QLabel *>("label");
        QVERIFY(legend);
        QCOMPARE(legend->text(), QString("Key: "));
        chooseSolution(screen, "Too loud", "Compress more");
        QVERIFY(child<QPushButton>(screen, "butBoth")->isEnabled());
        child<QPushButton>(screen, "butBoth")->click();
        QCOMPARE(glb_data.ha1.get_a_param(0, "C1_ratio"), 6);
        // This event is what makes a screen put its texts in anew; the text from the form file
        // must survive it.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&screen, &change);
        QCOMPARE(legend->text(), QString("Key: "));
    }

    void controlClickCyclesTheIndicators()
    {
        Adjustment &screen = showAdviser();
        auto &database = *child<QStackedWidget>(screen, "stackedWidgetStatusDbLeft");
        auto &instrument = *child<QStackedWidget>(screen, "stackedWidgetStatusHaRight");
        QCOMPARE(database.currentIndex(), 0);
        const int first = instrument.currentIndex();
        // Sent to the screen itself, near its corner.
        QTest::mouseClick(&screen, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
        QCOMPARE(database.currentIndex(), 1);
        // The stack wraps round after three pages: from page 2 it goes on to page 0.
        QCOMPARE(instrument.currentIndex(), (first + 1) % 3);
        // After a click without Control the database stack stands at page 0 again.
        QTest::mouseClick(&screen, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(database.currentIndex(), 0);
    }

    // Each slot's database state shows on its own side: slot 0 on the left stack.
    void eachSlotsStateShowsOnItsSide()
    {
        Adjustment &screen = showAdviser();
        auto &left = *child<QStackedWidget>(screen, "stackedWidgetStatusDbLeft");
        auto &right = *child<QStackedWidget>(screen, "stackedWidgetStatusDbRight");
        for (int slot : { 0, 1 }) {
            // The two slots always get opposite states, and each takes both in turn, so swapped
            // sides could not pass.
            glb_data.slot(slot).setDatabaseSync(false);
            glb_data.slot(1 - slot).setDatabaseSync(true);
            // Page 1 stands for a slot that differs from the database. Nothing is refreshed in
            // between: the screen follows the change by itself.
            QCOMPARE(left.currentIndex(), slot == 0 ? 1 : 0);
            QCOMPARE(right.currentIndex(), slot == 1 ? 1 : 0);
        }
    }

    void aLanguageChangeReadsThatLanguagesAdvice()
    {
        Adjustment &screen = showAdviser();
        // Written after the adviser is shown, so that only the language change can bring it in.
        writeTextFile("fitting-advice_" + fixture.window->currentLanguage().toUtf8() + ".xml",
            R"(<a><fitting-advice amptype="21"><observationlist>
                      <observation description="Whistling"/></observationlist></fitting-advice></a>)");
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&screen, &change);
        QCOMPARE(topLevelTexts(*child<QTreeWidget>(screen, "treeObservations")),
            QStringList { "Whistling" });
        // The new file has no situations, so those of the earlier one must have gone.
        QCOMPARE(child<QTreeWidget>(screen, "treeSituation")->topLevelItemCount(), 0);
    }

    void theWriteButtonFollowsTheLock()
    {
        // The window reads the preference when it is built.
        openWindow();
        // Set after the window was built, which would overwrite it, and before the adviser is
        // shown, which takes its state from it.
        glb_data.autoLock = 1;
        Adjustment &screen = showAdviser();
        auto &write = *child<QPushButton>(screen, "btnWriteToDevice");
        QVERIFY(!write.isEnabled());
        // Simulated instruments have nothing to write to.
        QVERIFY(write.isHidden());
        glb_data.autoLock = 0;
        // Assigning the value tells no one; the signal is what makes the button follow.
        fixture.window->emitAutoLockToggled();
        QVERIFY(write.isEnabled());
    }

private:
    // Made active by the window system's own request, which a virtual X
    // server without a window manager honours as well.
    MainWindow &openWindow()
    {
        // Built once for each case, so a case can open the window first, prepare it, and still
        // call showAdviser() on the same one.
        if (!fixture.window) {
            fixture.window = std::make_unique<MainWindow>();
            fixture.window->show();
            fixture.window->activateWindow();
            if (!QTest::qWaitForWindowActive(fixture.window.get()))
                qFatal("the main window does not become active");
        }
        return *fixture.window;
    }
    Adjustment &showAdviser()
    {
        openWindow().when_butAdjustment_clicked();
        Adjustment *screen = fixture.window->adviserScreen();
        // QVERIFY cannot be used in a function that returns a value, so a failure here ends the
        // whole test program.
        if (!screen->isVisible())
            qFatal("the adviser is not shown");
        return *screen;
    }
    void chooseSolution(Adjustment &screen, const QString &observation, const QString &solution)
    {
        // The order matters: choosing the observation fills the tree in which the solution is then
        // looked for.
        choose(*child<QTreeWidget>(screen, "treeObservations"), observation);
        choose(*child<QTreeWidget>(screen, "treeSuggestion"), solution);
    }

    // One fixture serves all cases, entered and left around each of them.
    TuningScreenFixture fixture;
};

// Supplies main() with a QApplication. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AdjustmentTest)
#include "adjustment_test.moc"
