/*
 * Tests how the main window keeps track of a session: it changes the two instrument slots in
 * glb_data, calls the window's slots and compares titles, pages, actions and message boxes. init()
 * builds a window through start() and cleanup() takes it down through stop(), which also empties
 * the slots and drops the database connection. Cases describe a slot in words that place() turns
 * into fields, and changeSomething() adds the undo step without which the window counts nothing as
 * unsaved. Replies are queued on MsgBoxScript before the call that opens a box, and showPage()
 * discards the boxes raised on the way to a page.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStatusBar>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/audiogram/audiogram.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/tuning/undostackdisplay.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Cadmo: a family whose library is not delivered, so nothing reaches a driver.
constexpr int cadmo = 10;

// Writes the file into the current directory, so it has to run after scratch.enter() and before
// the window is built. Model 1 has a volume control and model 2 has none; the reserve gain cases
// choose between them through setModelId().
void writeConfiguration(int dbType, int manufacturerId, const QString &leftEar)
{
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write(QString("<root><db-type>%1</db-type><manufacturer-id>%2</manufacturer-id>"
                       "<leftear-position>%3</leftear-position><sealed-date-code>2024-05-17 build 9"
                       "</sealed-date-code><HA-library><family>"
                       "<model><model-id>1</model-id><has-volume-control>1</has-volume-control>"
                       "</model><model><model-id>2</model-id>"
                       "<has-volume-control>0</has-volume-control></model>"
                       "</family></HA-library></root>")
                   .arg(dbType)
                   .arg(manufacturerId)
                   .arg(leftEar)
                   .toUtf8());
}

// "" no instrument, "sim" simulated, "live" a detected one; a flag of unsaved
// device (d) and database (b) data may follow, as in "live db".
void place(GenericAmp &amp, const QString &how)
{
    // An empty word gives type -1, and both "" and "sim" count as not live. Everything a former
    // call left in the slot is replaced, so values a case adds itself, such as a serial number or
    // a volume control, have to be set after place().
    amp.currentAmpType = how.isEmpty() ? -1 : cadmo;
    amp.noLiveInstrument = !how.startsWith("live");
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
    // Only a filled slot gets maps. They start with a gain of 0 and without a mapped volume
    // control, the base from which cases make their changes.
    if (amp.currentAmpType != -1) {
        amp.programMaps[0][cadmo] = { { "matrix_gain", 0 } };
        amp.configMap[cadmo] = { { "number_of_programs", 0 }, { "VC_MAP", 0 }, { "VC_Range", 0 } };
    }
    // The two flags are looked for separately, so "live db" and "live d b" both set the two of
    // them, while "live b" sets the database flag alone.
    amp.deviceUnsynced = how.contains(" d");
    amp.databaseUnsynced = how.contains("b");
    amp.setMuted(0);
    amp.clearSimulatedSerialNumber();
}

} // namespace

// The main window's session work: title, unsaved data, the page question, the
// File and Edit actions, the volume-control warning and closing.
class MainWindowSessionTest : public QObject
{
    Q_OBJECT

private slots:
    // The message box script is in place before start() builds the window, so that boxes raised by
    // the constructor are caught as well. The values passed here are the defaults; a case that
    // needs others calls stop() and start() again.
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
        start(0, 7, "left");
    }
    // stop() comes first because the window and its database connection have to be gone before the
    // scratch folder is left.
    void cleanup()
    {
        stop();
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    // The expected prefix takes 3.1 from the softwareVersion that start() sets and the first word
    // of sealed-date-code from the configuration; the build part must not appear. A second word in
    // slot1, as in "sim 4711", is the simulated serial number.
    void theTitleNamesClientAndInstruments_data()
    {
        QTest::addColumn<QString>("leftEar");
        QTest::addColumn<int>("manufacturerId");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("slot0");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<QString>("title");
        const QString start = "Fitting  (3.1 2024-05-17)";
        QTest::newRow("no instruments, slot 0 left")
            << "left" << 7 << ""
            << ""
            << "" << start + "    L: (No Aid)    R: (No Aid)";
        // Slot 0 is named first whichever ear it is on; the configured ear only swaps the letters.
        QTest::newRow("no instruments, slot 0 right")
            << "right" << 7 << ""
            << ""
            << "" << start + "    R: (No Aid)    L: (No Aid)";
        QTest::newRow("client and simulated instruments")
            << "left" << 7 << "Mary Smith"
            << "sim"
            << "sim 4711" << start + "    [Mary Smith]    L:  (Simulated)    R:  (Simulated 4711)";
        // The client is passed to the window in this row too, but with manufacturer id 39 the
        // title must not show it.
        QTest::newRow("the cloud edition leaves the client out")
            << "left" << 39 << "Mary Smith"
            << "live"
            << "" << start + "    L:  (SN-1)    R: (No Aid)";
    }
    void theTitleNamesClientAndInstruments()
    {
        QFETCH(QString, leftEar);
        QFETCH(int, manufacturerId);
        QFETCH(QString, client);
        QFETCH(QString, slot0);
        QFETCH(QString, slot1);
        QFETCH(QString, title);
        // The window of init() was built from the default configuration, so it is replaced by one
        // that read this row's values. stop() has to come first, because start() overwrites the
        // pointer.
        stop();
        start(0, manufacturerId, leftEar);
        place(glb_data.ha1, slot0.section(' ', 0, 0));
        place(glb_data.ha2, slot1.section(' ', 0, 0));
        // Comes after place(), which clears the simulated number. A word without a second part
        // gives an empty number.
        glb_data.ha2.setSimulatedSerialNumber(slot1.section(' ', 1));
        // Set in every row, yet expected only in the title of the live one: a simulated slot must
        // not show the number of a real instrument.
        glb_data.ha1.fullSerialNumber = "SN-1";
        window->setTitlePatientName(client);
        QCOMPARE(window->windowTitle(), title);
    }

    // The state tells which data is unsaved and where. Equal flags in both slots give 1 for device
    // and 2 for database, a mixture gives 3, and a single slot gets a number of its own, such as 4
    // for the device data of slot 0 and 5 for that of slot 1.
    void unsavedDataIsNamedBySlotAndEar_data()
    {
        QTest::addColumn<QString>("slot0");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<bool>("client");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "live"
                                 << "live" << true << 0 << "";
        QTest::newRow("device of both")
            << "live d"
            << "live d" << true << 1 << "You have unsaved data - device (Both sides).";
        QTest::newRow("database of both")
            << "sim b"
            << "sim b" << true << 2 << "You have unsaved data - database (Both sides).";
        QTest::newRow("database of one, device of the other")
            << "live b"
            << "live d" << true << 3 << "You have unsaved data - both, device and database.";
        QTest::newRow("device of slot 0")
            << "live d"
            << "live" << true << 4 << "You have unsaved data - device (Left Side).";
        // The device flag of a simulated slot counts here because the other slot is live. In the
        // last row both slots are simulated, and the same flag gives state 0.
        QTest::newRow("device of a simulated slot 1 beside a live one")
            << "live"
            << "sim d" << true << 5 << "You have unsaved data - device (Right Side).";
        QTest::newRow("database of slot 0")
            << "sim b"
            << "sim" << true << 6 << "You have unsaved data - database (Left Side).";
        // Without a client there is no record to save to, so the database flag alone leaves
        // nothing unsaved.
        QTest::newRow("database without client") << "sim b"
                                                 << "" << false << 0 << "";
        QTest::newRow("device of simulated slots only") << "sim d"
                                                        << "sim d" << true << 0 << "";
    }
    void unsavedDataIsNamedBySlotAndEar()
    {
        QFETCH(QString, slot0);
        QFETCH(QString, slot1);
        QFETCH(bool, client);
        QFETCH(int, state);
        QFETCH(QString, message);
        // The client has to be set before the state is asked for, as the same flags give another
        // answer without one.
        glb_data.currentPatientID = client ? "3" : "";
        changeSomething(slot0, slot1);
        QCOMPARE(window->unsavedDataState(), state);
        QCOMPARE(window->unsavedDataMessage(), message);
    }

    void nothingToUndoIsNothingUnsaved()
    {
        // Both flags are set, but the history is reset afterwards and holds no step. The flags
        // alone must neither change the state nor raise the question.
        place(glb_data.ha1, "live d b");
        window->resetUndoHistory();
        QCOMPARE(window->unsavedDataState(), 0);
        window->confirmLeavePage("Patient Page");
        QCOMPARE(MsgBoxScript::shown().size(), 0);
    }

    void enteringAPageOffersTheSaveThatApplies_data()
    {
        // The choice is the label of the saving button, and an empty choice means that no box may
        // appear.
        QTest::addColumn<QString>("slot0");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<bool>("client");
        QTest::addColumn<QString>("choice");
        // Both kinds of data are unsaved, but without a client only the instrument can be written.
        QTest::newRow("instruments without client") << "live d b"
                                                    << "" << false << "Save to instrument(s)";
        // The reverse of the row above: a simulated instrument cannot be written, so only the
        // database is offered.
        QTest::newRow("database with a simulated instrument") << "sim d b"
                                                              << "" << true << "Save to Database";
        QTest::newRow("database and instruments")
            << "live b"
            << "live d" << true << "Save to Database [and permanently to instrument(s)]";
        // Device data of a simulated slot has nowhere to go, so there is nothing to ask.
        QTest::newRow("a simulated slot's device data") << "sim d"
                                                        << "" << true << "";
    }
    void enteringAPageOffersTheSaveThatApplies()
    {
        QFETCH(QString, slot0);
        QFETCH(QString, slot1);
        QFETCH(bool, client);
        QFETCH(QString, choice);
        glb_data.currentPatientID = client ? "3" : "";
        changeSomething(slot0, slot1);
        // Visits tuning and then the instrument page, so that tuning is the page to return to when
        // the question is closed. These two steps must raise no box themselves, since exactly one
        // is expected in the end.
        window->when_butTuning_clicked();
        window->when_butInstrumentSelection_clicked();
        // Queued after the two page changes, so that the reply is meant for the question of
        // confirmLeavePage().
        MsgBoxScript::queue(MsgBoxScript::CloseWindow);
        window->confirmLeavePage("Instrument Page");
        if (choice.isEmpty()) {
            QCOMPARE(MsgBoxScript::shown().size(), 0);
            return;
        }
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        const ShownMessageBox box = MsgBoxScript::shown().first();
        QCOMPARE(box.key, QString("Save Data"));
        QCOMPARE(box.title, QString("Save Your Data"));
        QCOMPARE(box.text, QString("You chose to go to the Instrument Page.  Do you want to:"));
        QCOMPARE(box.buttons, (QStringList { choice, "Proceed without Saving" }));
        QVERIFY(!box.dontShowOffered);
        // Return writes no instrument: proceeding keeps the edits unsaved.
        QCOMPARE(box.defaultButton,
            choice.contains("instrument") ? QString("Proceed without Saving") : choice);
        // Closed without a choice: back to the page shown before.
        QCOMPARE(window->currentPage(), int(PageInstrument));
        // The way back is not taken inside confirmLeavePage(), as the line above still finds the
        // instrument page. The event loop has to run before tuning shows again.
        QVERIFY(QTest::qWaitFor([this] { return window->currentPage() == PageTuning; }));
    }

    void proceedingWithoutSavingAsksNoMore()
    {
        glb_data.currentPatientID = "3";
        // changeSomething() ends with the handled mark cleared, so the first call below does ask.
        changeSomething("sim b", "");
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->confirmLeavePage("Patient Page");
        QVERIFY(window->isChangesHandled());
        window->confirmLeavePage("Patient Page");
        // Still one box after two calls: the second was silenced by the answer to the first.
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        // A new change asks again.
        glb_data.ha1.programMaps[0][cadmo]["matrix_gain"] = 9;
        // Recording a new step takes the handled mark away. Changing the map alone is not what the
        // test relies on; the push makes the change known to the window.
        window->pushUndo(false);
        QVERIFY(!window->isChangesHandled());
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->confirmLeavePage("Patient Page");
        QCOMPARE(MsgBoxScript::shown().size(), 2);
    }

    // The blank page and the finalization page both stand for the session, while the client and
    // audiogram pages have texts of their own.
    void openAndSaveFollowThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("save");
        QTest::newRow("client") << int(PageClient) << "Open Client Record"
                                << "Save Client Record";
        QTest::newRow("audiogram") << int(PageAudiogram) << "Open Audiograms"
                                   << "Save Audiograms";
        QTest::newRow("blank") << int(PageBlank) << "Open Fitting Session"
                               << "Save Fitting Session";
        QTest::newRow("finalization") << int(PageFinalization) << "Open Fitting Session"
                                      << "Save Fitting Session";
    }
    void openAndSaveFollowThePage()
    {
        QFETCH(int, page);
        QFETCH(QString, open);
        QFETCH(QString, save);
        // The page is passed as a number, so the texts can be checked without showing that page.
        window->setOpenActionText(page);
        window->setSaveActionText(page);
        QCOMPARE(action("actionOpen")->text(), open);
        QCOMPARE(action("actionSave")->text(), save);
    }

    // Each case: the page, the client, the slots, the action; then the boxes
    // shown (by title) and the status message.
    void fileActionsCheckClientAndInstruments_data()
    {
        // The slot column holds the name of the window's slot to call. An empty list of titles
        // means that the action must stay silent.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("slot0");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("save audiograms without client")
            << int(PageAudiogram) << ""
            << ""
            << ""
            << "on_actionSave_triggered" << QStringList { "No patient is selected yet." };
        // An instrument is present here and the client is missing, while the next row has it the
        // other way round, so that each complaint has a single cause.
        QTest::newRow("save a session without client")
            << int(PageTuning) << ""
            << "sim"
            << ""
            << "on_actionSave_triggered" << QStringList { "No patient is selected yet." };
        QTest::newRow("save a session without instruments")
            << int(PageTuning) << "3"
            << ""
            << ""
            << "on_actionSave_triggered" << QStringList { "There is no instrument selected" };
        QTest::newRow("open audiograms without client")
            << int(PageAudiogram) << ""
            << ""
            << ""
            << "on_actionOpen_triggered" << QStringList { "No patient is selected yet." };
        // An id that is no number passes the check for a missing client and must end in the
        // message that nothing was found.
        QTest::newRow("open a session of a client id that is no number")
            << int(PageTuning) << "abc"
            << ""
            << ""
            << "on_actionOpen_triggered"
            << QStringList { "No saved session found for this client." };
        // One simulated and one live instrument cannot be printed together. With both slots empty,
        // as in the next row, no box appears.
        QTest::newRow("print a mixed pair")
            << int(PageTuning) << "3"
            << "sim"
            << "live"
            << "on_action_Print_triggered" << QStringList { "Instrument Selection Problem" };
        QTest::newRow("print without instruments") << int(PageTuning) << "3"
                                                   << ""
                                                   << ""
                                                   << "on_action_Print_triggered" << QStringList();
    }
    void fileActionsCheckClientAndInstruments()
    {
        QFETCH(int, page);
        QFETCH(QString, client);
        QFETCH(QString, slot0);
        QFETCH(QString, slot1);
        QFETCH(QString, slot);
        QFETCH(QStringList, titles);
        place(glb_data.ha1, slot0);
        place(glb_data.ha2, slot1);
        glb_data.currentPatientID = client;
        // Slots and client are set before the page is entered, and showPage() clears the record
        // afterwards, so that only boxes of the action itself are compared.
        showPage(page);
        // The slot is found by name at run time; a misspelt name makes invokeMethod() return false
        // and fails the case here.
        QVERIFY(QMetaObject::invokeMethod(window, slot.toLatin1()));
        QCOMPARE(MsgBoxScript::shownTitles(), titles);
        // None of the rows meets the conditions for a save, so no message may claim one.
        QVERIFY(!window->statusBar()->currentMessage().endsWith("saved"));
    }

    void twoOpensOnASessionPageLeaveOnePicker()
    {
        glb_data.currentPatientID = "12";
        // The session is written straight into the table, under the same client number as
        // currentPatientID, so that there is something to pick. Without it the open action would
        // end in a box and not in a picker.
        QSqlQuery query(*glb_data.dbConnection);
        QVERIFY(query.exec(
            "INSERT INTO tblPatientInstruments (ClientNumber, StorageTime, WhichEar, AmpType, "
            "ModellID) VALUES ('12', 1700000000, 0, '10', '3')"));
        showPage(PageInstrument);
        action("actionOpen")->trigger();
        // The second open comes while the first picker is still there. findChildren() counts
        // hidden ones too, so a picker that was merely hidden would show up as a second.
        action("actionOpen")->trigger();
        QCOMPARE(window->findChildren<LoadSessionData *>().size(), 1);
        QVERIFY(window->findChild<LoadSessionData *>()->isVisible());
        QVERIFY(MsgBoxScript::shown().isEmpty());
    }

    void saveNewSessionOnTheAudiogramPageOnlyArmsTheNextSave()
    {
        glb_data.currentPatientID = "3";
        // Cleared first, so that the true below must come from the action.
        glb_data.skipOverwriteQuestion = false;
        showPage(PageAudiogram);
        QVERIFY(QMetaObject::invokeMethod(window, "on_actionSave_New_Session_triggered"));
        QVERIFY(glb_data.skipOverwriteQuestion);
        QCOMPARE(MsgBoxScript::shown().size(), 0);
        QVERIFY(!window->statusBar()->currentMessage().endsWith("saved"));
    }

    void undoAndRedoFollowTheStacks()
    {
        place(glb_data.ha1, "sim");
        // Makes the gain of 0 the starting point. After the single push below there is one step,
        // so one undo empties that stack and fills the other.
        window->resetUndoHistory();
        QVERIFY(!action("action_Undo")->isEnabled());
        QVERIFY(!action("action_Redo")->isEnabled());
        glb_data.ha1.programMaps[0][cadmo]["matrix_gain"] = 5;
        window->pushUndo(false);
        QVERIFY(action("action_Undo")->isEnabled());
        QVERIFY(!action("action_Redo")->isEnabled());
        window->on_action_Undo_triggered();
        QCOMPARE(glb_data.ha1.programMaps[0][cadmo]["matrix_gain"], 0);
        QVERIFY(!action("action_Undo")->isEnabled());
        QVERIFY(action("action_Redo")->isEnabled());
        window->on_action_Redo_triggered();
        QCOMPARE(glb_data.ha1.programMaps[0][cadmo]["matrix_gain"], 5);
        // Starts again from 5, since the redo has just restored it, and must end at the starting
        // point with nothing more to undo.
        window->undoAll();
        QCOMPARE(glb_data.ha1.programMaps[0][cadmo]["matrix_gain"], 0);
        QVERIFY(!action("action_Undo")->isEnabled());
    }

    void theUndoStackWindowToggles()
    {
        // Connected before the window is opened, because a spy records only the signals sent after
        // its creation.
        QSignalSpy published(window, &MainWindow::populateUndoStack);
        window->on_action_UndoStack_triggered();
        // The display is looked for among the top-level widgets; once one is found the loop keeps
        // it. It stays null if there is none, and the check that follows ends the case before the
        // pointer is used.
        UndoStackDisplay *display = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            display = display ? display : qobject_cast<UndoStackDisplay *>(widget);
        QVERIFY(display && display->isVisible());
        QCOMPARE(published.size(), 1);
        // The second call must hide the display and not delete it, as the pointer is used once
        // more.
        window->on_action_UndoStack_triggered();
        QVERIFY(!display->isVisible());
    }

    void changingTheVolumeControlMutesWithAWarning_data()
    {
        QTest::addColumn<bool>("autoWrite");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QStringList>("texts");
        const QString changed
            = "The instrument has been muted because you have changed the volume control settings.";
        const QString disabled
            = "The instrument has been muted because you have disabled the volume control.";
        QTest::newRow("automatic writing") << true << false << QStringList { changed, disabled };
        QTest::newRow("writing by hand") << false << false << QStringList { changed, disabled };
        // An instrument that is muted beforehand needs no warning, so neither change may raise a
        // box.
        QTest::newRow("already muted") << true << true << QStringList();
    }
    void changingTheVolumeControlMutesWithAWarning()
    {
        QFETCH(bool, autoWrite);
        QFETCH(bool, muted);
        QFETCH(QStringList, texts);
        // autoLoad is the switch for automatic writing that the warning's hint depends on.
        glb_data.autoLoad = autoWrite ? 1 : 0;
        place(glb_data.ha1, "live");
        glb_data.ha1.setMuted(muted ? 1 : 0);
        // No control before and none now: nothing is compared or stored.
        window->VC_Control_Message(0, window);
        QCOMPARE(MsgBoxScript::shown().size(), 0);

        glb_data.ha1.configMap[cadmo]["VC_MAP"] = 1;
        glb_data.ha1.configMap[cadmo]["VC_Range"] = 2;
        // Called twice with the same settings: the first call stores them, so the second finds no
        // difference. Both rows with texts therefore expect two boxes and not three.
        window->VC_Control_Message(0, window);
        window->VC_Control_Message(0, window);
        // Checked in the muted row as well: the new settings are stored even when no box is shown.
        QCOMPARE(glb_data.lastVcEnabled[0], true);
        // A mapped control of range code 2: 30 dB.
        QCOMPARE(glb_data.lastVcRangeDb[0], short(30));
        // Takes the mapping away again, which is the step that leads to the second text, about the
        // disabled control.
        glb_data.ha1.configMap[cadmo]["VC_MAP"] = 0;
        window->VC_Control_Message(0, window);
        QStringList shown;
        for (const ShownMessageBox &box : MsgBoxScript::shown()) {
            QCOMPARE(box.title, QString("Warning: Left Side Muted"));
            QCOMPARE(box.key, QString("Instrument muted"));
            // The hint about writing belongs in the box exactly when writing is done by hand.
            // Either wording will do, as the two texts differ in it.
            QCOMPARE(box.text.contains("write changes to instrument")
                    || box.text.contains("Once written"),
                !autoWrite);
            // Only the first line is kept for comparison, because the lines after it vary with the
            // way of writing.
            shown << box.text.section('\n', 0, 0);
        }
        QCOMPARE(shown, texts);
    }

    // Into pre-fitting from the instrument page, or into tuning from
    // pre-fitting, a live instrument whose volume control stands away from the
    // reserve gain (6 dB) is named; a control of 30 dB moves 30/31 dB a step.
    void theVolumeControlIsAskedForAtTheReserveGain_data()
    {
        // The columns from and to are page numbers as showPage() takes them: 3 is the instrument
        // page, 4 pre-fitting and 5 tuning.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("helping");
        QTest::addColumn<bool>("asked");
        // Position 3 stands at 3 * 30 / 31 = 2.9 dB, which is not the 6 dB of the reserve gain, so
        // the user is asked.
        QTest::newRow("into pre-fitting, 2.9 dB") << 3 << 4 << "live" << 1 << 3 << true << true;
        QTest::newRow("into tuning, 2.9 dB") << 4 << 5 << "live" << 1 << 3 << true << true;
        // Jumping over pre-fitting is not one of the two steps that ask, and neither is going back
        // in the next row, although the position is just as wrong.
        QTest::newRow("straight into tuning") << 3 << 5 << "live" << 1 << 3 << true << false;
        QTest::newRow("back into pre-fitting") << 5 << 4 << "live" << 1 << 3 << true << false;
        // Position 6 is 6 * 30 / 31 = 5.8 dB and rounds to the reserve gain. Position 7 in the
        // next row is 6.8 dB and rounds to 7, one too many.
        QTest::newRow("5.8 dB counts as 6") << 3 << 4 << "live" << 1 << 6 << true << false;
        QTest::newRow("6.8 dB counts as 7") << 3 << 4 << "live" << 1 << 7 << true << true;
        QTest::newRow("helping messages off") << 3 << 4 << "live" << 1 << 3 << false << false;
        QTest::newRow("a simulated instrument") << 3 << 4 << "sim" << 1 << 3 << true << false;
        // Model 2 is the one whose has-volume-control is 0 in the configuration, so its position
        // does not matter.
        QTest::newRow("a model without a control") << 3 << 4 << "live" << 2 << 3 << true << false;
    }
    void theVolumeControlIsAskedForAtTheReserveGain()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, how);
        QFETCH(int, model);
        QFETCH(int, position);
        QFETCH(bool, helping);
        QFETCH(bool, asked);
        GenericAmp::setAutoReserveGain(6);
        glb_data.showHelpingMessages = helping ? 1 : 0;
        // place() rebuilds the configuration map, so the volume control entries have to follow it.
        // Range code 2 gives the 30 dB the table counts with.
        place(glb_data.ha1, how);
        glb_data.ha1.setModelId(model);
        glb_data.ha1.configMap[cadmo]["VC_MAP"] = 1;
        glb_data.ha1.configMap[cadmo]["VC_Range"] = 2;
        glb_data.ha1.configMap[cadmo]["VC_pos"] = position;
        // Entering the first page may raise the same question, as on the way into pre-fitting.
        // showPage() clears the record, so only the step under test counts.
        showPage(from);
        // The table holds just 4 and 5 as targets, so whatever is not 4 means tuning.
        const char *pageSlot = to == 4 ? "when_butPreFitting_clicked" : "when_butTuning_clicked";
        QVERIFY(QMetaObject::invokeMethod(window, pageSlot));
        const QStringList keys = [] {
            QStringList shown;
            for (const ShownMessageBox &box : MsgBoxScript::shown())
                shown << box.key;
            return shown;
        }();
        // Only this key is looked for, so other boxes raised by the page change do not disturb the
        // case.
        QCOMPARE(keys.contains("VcPosition_HelpingMessage"), asked);
        // Neither place() nor start() sets these two values, so they are put back here for the
        // cases that follow.
        glb_data.showHelpingMessages = 1;
        glb_data.ha1.setModelId(0);
    }

    void theFinalWriteRemindsOfTheInstrumentsOwnControls_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("reminded");
        // number_of_programs counts from zero: a value of 1 means two programs, between which the
        // user can choose, and 0 means one.
        QTest::newRow("VarnellEG of two programs")
            << 19 << true << "number_of_programs" << 1 << true;
        QTest::newRow("VarnellEG of one program")
            << 19 << true << "number_of_programs" << 0 << false;
        QTest::newRow("simulated VarnellEG") << 19 << false << "number_of_programs" << 1 << false;
        // For this family the saving of its state decides, and not the number of programs, which
        // stays at 0 in both rows.
        QTest::newRow("Velion8 that saves its state")
            << 23 << true << "AutoSave_Enable" << 1 << true;
        QTest::newRow("Velion8 that does not") << 23 << true << "AutoSave_Enable" << 0 << false;
    }
    void theFinalWriteRemindsOfTheInstrumentsOwnControls()
    {
        QFETCH(int, family);
        QFETCH(bool, live);
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(bool, reminded);
        // Slot 0 is left empty by start(), so the reminder has to come from looking at slot 1.
        GenericAmp &amp = glb_data.ha2;
        amp.currentAmpType = family;
        amp.noLiveInstrument = !live;
        // The map is filled for the row's own family, as the entries place() makes are for cadmo.
        // The one key of the row then overwrites its 0.
        amp.configMap[family] = { { "number_of_programs", 0 }, { "AutoSave_Enable", 0 },
            { "VC_MAP", 0 }, { "VC_Enable", 0 } };
        amp.configMap[family][key] = value;
        window->FinalizationSaveStateMessage();
        QCOMPARE(MsgBoxScript::shownTitles(),
            reminded ? QStringList { "Helping Message" } : QStringList());
        // The first box may be read only when one is expected; in the other rows the list is
        // empty.
        if (reminded)
            QCOMPARE(MsgBoxScript::shown()[0].text,
                QString("After disconnecting, use the controls on the instrument "
                        "to select the desired program and volume control settings."));
    }

    // The question names what is unsaved, a typed audiogram as well, and
    // Return alone keeps the window open.
    void closingNamesTheUnsavedData_data()
    {
        // The text is put together from the parts that apply: device data first, then the
        // audiogram, then the question, with one space between them.
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("audiogram");
        QTest::addColumn<QString>("text");
        const QString question = "Are you sure you want to exit the application?";
        QTest::newRow("device data")
            << true << false << "You have unsaved data - device (Both sides). " + question;
        QTest::newRow("a typed audiogram")
            << false << true << "You have unsaved audiogram changes. " + question;
        QTest::newRow("both") << true << true
                              << "You have unsaved data - device (Both sides). You have unsaved "
                                 "audiogram changes. "
                + question;
    }
    void closingNamesTheUnsavedData()
    {
        QFETCH(bool, device);
        QFETCH(bool, audiogram);
        QFETCH(QString, text);
        // Without this call no undo step exists, so the audiogram row has only the typed value
        // unsaved.
        if (device)
            changeSomething("live d", "live d");
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (audiogram) {
            auto *level = window->audiogramScreen()->findChild<QSpinBox *>("l500Spin");
            // The value is typed and confirmed with Return, so that it reaches the screen as an
            // edit of the user and not as a value set by the program.
            QTest::keyClicks(level, "40");
            QTest::keyClick(level, Qt::Key_Return);
        }
        // The observer is given the open box, the only moment at which it can be pictured. One row
        // is enough for the picture, and its name would be the same in the others.
        MsgBoxScript::setObserver([this](QDialog &box) {
            if (QString(QTest::currentDataTag()) == "both")
                QVERIFY(!saveScreenshot(box, "mainwindow-exit-question").isEmpty());
        });
        // No refuses the close, so the window must still be visible after close() has returned.
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->close();
        QVERIFY(window->isVisible());
        const ShownMessageBox box = MsgBoxScript::shown().last();
        QCOMPARE(box.text, text);
        QCOMPARE(box.buttons, (QStringList { "Yes", "No" }));
        // Default and focus are checked separately, since either of them can decide what Return
        // presses.
        QCOMPARE(box.defaultButton, QString("No"));
        QCOMPARE(box.focusButton, QString("No"));
    }

    void aConfirmedExitKeepsTheWindowForTheNextStart()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A size chosen for this case, so that finding it in the new window shows it was read back
        // from the settings.
        window->resize(1152, 864);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        window->close();
        QVERIFY(!window->isVisible());
        // The comparison is exact: with nothing unsaved a space still stands in front of the
        // question.
        QCOMPARE(MsgBoxScript::shown().last().text,
            QString(" Are you sure you want to exit the application?"));
        // Opened with the same format, scope and names under which the window keeps its geometry;
        // other values would look at a different file.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting");
        QVERIFY(settings.contains("MainWindow/windowState"));
        // Takes down the window and its connection as stop() does, but leaves the configuration
        // alone. The new window goes into the same member, so that cleanup() deletes it.
        delete window;
        glb_data.closeDatabase();
        QSqlDatabase::removeDatabase("connQuillTest");
        window = new MainWindow;
        // The size is compared without showing the window, so it must have been restored by the
        // constructor.
        QCOMPARE(window->size(), QSize(1152, 864));
    }

    void noahsCloseRequestAsksOnlyWithUnsavedData_data()
    {
        QTest::addColumn<QString>("slot0");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("exited");
        // No box is expected here. The queued reply would leave the program open if one did
        // appear, so the exit would fail as well as the count.
        QTest::newRow("nothing unsaved") << "live" << int(MsgBoxScript::CloseWindow) << 0 << true;
        // No declines the saving and not the exit, so the run ends. Closing the box, as in the
        // next row, calls the exit off.
        QTest::newRow("unsaved, No") << "live d" << int(MsgBoxScript::PressNo) << 1 << true;
        QTest::newRow("unsaved, closed")
            << "live d" << int(MsgBoxScript::CloseWindow) << 1 << false;
    }
    void noahsCloseRequestAsksOnlyWithUnsavedData()
    {
        QFETCH(QString, slot0);
        QFETCH(int, reply);
        QFETCH(int, boxes);
        QFETCH(bool, exited);
        changeSomething(slot0, "");
        // The table carries the reply as an int, so it is turned back into the enumeration here.
        MsgBoxScript::queue(MsgBoxScript::Reply(reply));
        window->exitRequestedByNoah();
        QCOMPARE(MsgBoxScript::shown().size(), boxes);
        if (boxes)
            QCOMPARE(MsgBoxScript::shown()[0].text,
                QString("You have unsaved data - device (Left Side). Do you want to save the data "
                        "before you "
                        "exit the application?"));
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting");
        // The window state is written on the way out, so its presence tells whether the exit went
        // through.
        QCOMPARE(settings.contains("MainWindow/windowState"), exited);
    }

private:
    // The configuration and the emptied slots have to be ready before the constructor runs, and
    // the two cache fields are reset so that the new file counts. The stored volume control values
    // go back to no control, because VC_Control_Message() compares with what an earlier case left
    // there.
    void start(int dbType, int manufacturerId, const QString &leftEar)
    {
        writeConfiguration(dbType, manufacturerId, leftEar);
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
        glb_data.softwareVersion = "3.1";
        glb_data.lastVcRangeDb[0] = glb_data.lastVcRangeDb[1] = 0;
        glb_data.lastVcEnabled[0] = glb_data.lastVcEnabled[1] = false;
        place(glb_data.ha1, "");
        place(glb_data.ha2, "");
        window = new MainWindow;
        MsgBoxScript::clear();
    }
    // Safe to repeat within a case: the pointer is null after the first call, and the slots are
    // simply emptied again. The client id is cleared too, since start() does not touch it.
    void stop()
    {
        delete window;
        window = nullptr;
        place(glb_data.ha1, "");
        place(glb_data.ha2, "");
        glb_data.currentPatientID.clear();
        // The connection leaves Qt's list as well: left there, the next
        // window's connection replaces it and the old one is never freed.
        glb_data.closeDatabase();
        QSqlDatabase::removeDatabase("connQuillTest");
    }
    // A recorded change of slot 0, then the slots as the words say.
    void changeSomething(const QString &slot0, const QString &slot1)
    {
        // An undo step needs an instrument to belong to, so an empty word is replaced by "sim"
        // until the step is recorded.
        place(glb_data.ha1, slot0.isEmpty() ? "sim" : slot0);
        place(glb_data.ha2, slot1);
        window->resetUndoHistory();
        glb_data.ha1.programMaps[0][cadmo]["matrix_gain"] = 7;
        window->pushUndo(false);
        // The second place() gives the slot its final state and flags but also sets the gain back
        // to 0. The 7 is written again, so that the slot matches the recorded step.
        place(glb_data.ha1, slot0);
        glb_data.ha1.programMaps[0][cadmo]["matrix_gain"] = 7;
        // Makes sure that the next question is asked, whatever an earlier answer had settled.
        window->clearChangesHandled();
    }
    void showPage(int page)
    {
        // The position in this table is the page number, so the order must not change: 3 is the
        // instrument page and 5 tuning. Numbers from 6 on lead to finalization.
        const char *pageSlots[] = { "gotoBlankScreen", "when_butDemographicInfo_clicked",
            "when_butAudiogram_clicked", "when_butInstrumentSelection_clicked",
            "when_butPreFitting_clicked", "when_butTuning_clicked" };
        if (page < 6)
            QVERIFY(QMetaObject::invokeMethod(window, pageSlots[page]));
        else
            QVERIFY(QMetaObject::invokeMethod(window, "when_butFinalization_clicked"));
        // Drops what entering the page may have raised, so that a case sees only the boxes of its
        // own steps.
        MsgBoxScript::clear();
    }
    QAction *action(const QString &name) const
    {
        auto *found = window->findChild<QAction *>(name);
        // Ends the run at once instead of returning null, because the callers use the result
        // without a check.
        if (!found)
            qFatal("no action %s", qPrintable(name));
        return found;
    }

    UiScratchFolder scratch;
    // Owned by this class and replaced during some cases; stop() deletes it and sets it to null.
    MainWindow *window = nullptr;
};

// Supplies main() with a QApplication, and the moc code included below belongs to the class
// defined in this source file.
QTEST_MAIN(MainWindowSessionTest)
#include "mainwindowsession_test.moc"
