/*
 * Clicks the write and save buttons of the finalization screen and compares what the program
 * reports with what really happened. The evidence comes from the simulated instruments' records of
 * loaded blocks, locks and beeps, from the rows in the database, from the sync flags of the two
 * slots, and from the status line and message boxes. Before a test, init attaches two instruments
 * to the fixture's window and empties their block records; cleanup detaches them again. The tests
 * and the program share glb_data, so a client or mode set there takes effect at the next click.
 */
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "tests/ui/finalizationscreenfixture.h"
#include "tests/ui/liveinstruments.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/finalization/finalization.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Returns -1 when the query cannot run, so a database error never passes for a client without
// rows. A session saved for both slots counts as 2, one row per instrument.
int storedSessionRows(const QString &client)
{
    QSqlQuery query(QSqlDatabase::database("connQuillTest"));
    query.prepare("SELECT COUNT(*) FROM tblPatientInstruments WHERE ClientNumber = ?");
    query.addBindValue(client.toInt());
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// The permanent write on two Velion4 instruments behind the HI-PRO stand-in of
// the instrument simulator, saved to the program's SQLite database.
class FinalizationWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The slots find the delivered libraries from the window's first call on.
        platform::setProgramFolder(REAL_PROGRAM_DIR);
        // The fixture comes first because attach works on it; cleanup goes the other way round and
        // detaches before the fixture leaves.
        fixture.enter();
        writeLiveConfiguration();
        live.attach(fixture);
        // Blocks recorded up to this point are dropped, so a list that is not empty later proves
        // that the test itself wrote to the instrument.
        left.loadedBlocks.clear();
        right.loadedBlocks.clear();
    }
    void cleanup()
    {
        live.detach();
        // The client lives in global data and would otherwise still be selected in the next test.
        glb_data.currentPatientID.clear();
        fixture.leave();
        platform::setProgramFolder("");
    }

    void liveSlotsShowTheirInstrumentControls()
    {
        FinalizationScreen &screen = showFinalization(*fixture.window);
        QVERIFY(child<QPushButton>(screen, "butWriteHa")->isVisible());
        QVERIFY(child<QPushButton>(screen, "butWriteHa")->isEnabled());
        for (int side : { 0, 1 }) {
            Finalization &page = pageOf(screen, side);
            QVERIFY(child<QWidget>(page, "stackedWidgetStatusHa")->isVisible());
            // Page 0 is what a live slot shows before any write; a failed write turns the stack to
            // page 2.
            QCOMPARE(child<QStackedWidget>(page, "stackedWidgetStatusHa")->currentIndex(), 0);
            QCOMPARE(
                child<QStackedWidget>(page, "stackedWidgetMuting")->currentWidget()->objectName(),
                QString("pageMute"));
            QVERIFY(child<QWidget>(page, "btnPlayDemoTone")->isVisible());
        }
        QVERIFY(!saveScreenshot(*fixture.window, "finalization-live").isEmpty());
    }

    // Both instruments are un-muted, written and locked; the session goes to
    // the database of the client; the status says what happened.
    void thePermanentWriteWritesLocksAndSaves_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("messages");
        // With a client the write stores two rows and shows no box about a missing client. Without
        // one the instruments are still written and locked, but no row is stored and one box says
        // so.
        QTest::newRow("with a client") << "3" << 2 << "Loaded, locked and saved to database" << 0;
        QTest::newRow("without a client")
            << "" << 0 << "Loaded and locked, nothing saved: no client is selected" << 1;
    }
    void thePermanentWriteWritesLocksAndSaves()
    {
        QFETCH(QString, client);
        QFETCH(int, rows);
        QFETCH(QString, status);
        QFETCH(int, messages);
        glb_data.currentPatientID = client;
        FinalizationScreen &screen = showFinalization(*fixture.window);
        // The left slot is muted first, so that finding it un-muted after the write shows that the
        // write did it.
        child<QPushButton>(pageOf(screen, 0), "btnMute")->click();
        QVERIFY(glb_data.ha1.isMuted());
        // Both slots start out of step with the database. A flag found in step afterwards can then
        // only come from the save, and without a client it has to stay as set here.
        glb_data.ha1.setDatabaseSync(false);
        glb_data.ha2.setDatabaseSync(false);
        child<QPushButton>(screen, "butWriteHa")->click();
        QVERIFY(!glb_data.ha1.isMuted());
        // The button stack has to follow the instrument: once un-muted, the slot offers muting
        // again.
        QCOMPARE(child<QStackedWidget>(pageOf(screen, 0), "stackedWidgetMuting")
                     ->currentWidget()
                     ->objectName(),
            QString("pageMute"));
        QVERIFY(!left.loadedBlocks.empty());
        QVERIFY(!right.loadedBlocks.empty());
        QVERIFY(left.locks > 0);
        QVERIFY(right.locks > 0);
        // Rows are counted for client 3 in both cases, so the case without a client also shows
        // that nothing was stored under that number.
        QCOMPARE(storedSessionRows("3"), rows);
        QCOMPARE(glb_data.ha1.isDatabaseOutOfSync(), rows == 0);
        // The right slot's database status shows page 1 while nothing is saved and page 0 once the
        // session is stored.
        QCOMPARE(child<QStackedWidget>(pageOf(screen, 1), "stackedWidgetStatusDb")->currentIndex(),
            rows == 0 ? 1 : 0);
        QCOMPARE(fixture.window->statusTip(), status);
        QStringList told;
        // Other boxes may appear during the write, so only those with the key of the missing
        // client are collected. The count is compared before told[0] is read, which keeps the
        // index within the list.
        for (const ShownMessageBox &box : MsgBoxScript::shown()) {
            if (box.key == "Permanent write without client")
                told << box.text;
        }
        QCOMPARE(told.size(), messages);
        if (messages)
            QCOMPARE(told[0],
                QString("Nothing was saved to the database because no client is selected."));
    }

    // "Store in Database" refused after a permanent write that saved: the
    // status line no longer says the session was saved, and the save says why.
    void aRefusedSaveAfterThePermanentWriteIsNotShownAsSaved_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("told");
        QTest::newRow("the database refuses the rows") << "rows"
                                                       << "Session not saved";
        QTest::newRow("no client is selected") << "client"
                                               << "Client not selected";
    }
    void aRefusedSaveAfterThePermanentWriteIsNotShownAsSaved()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, told);
        glb_data.currentPatientID = "3";
        FinalizationScreen &screen = showFinalization(*fixture.window);
        child<QPushButton>(screen, "butWriteHa")->click();
        QCOMPARE(fixture.window->statusTip(), QString("Loaded, locked and saved to database"));
        // The trigger aborts each insert into the session table, so the save fails inside the
        // database while the client stays selected. The other case takes away the client and
        // leaves the database working.
        if (refusal == "rows")
            QVERIFY(QSqlQuery(QSqlDatabase::database("connQuillTest"))
                        .exec("CREATE TRIGGER refuse BEFORE INSERT ON tblPatientInstruments "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        else
            glb_data.currentPatientID.clear();
        // Boxes from the permanent write are forgotten, so the key looked for below must come from
        // the refused save.
        MsgBoxScript::clear();
        child<QPushButton>(screen, "butWriteDb")->click();
        QCOMPARE(fixture.window->statusTip(), QString("Saving to database failed"));
        QVERIFY2(MsgBoxScript::shownKeys().contains(told), qPrintable(told));
        // The two rows of the permanent write are still there: the refused save has neither added
        // to them nor removed them.
        QCOMPARE(storedSessionRows("3"), 2);
        if (refusal == "rows")
            QVERIFY(QSqlQuery(QSqlDatabase::database("connQuillTest")).exec("DROP TRIGGER refuse"));
    }

    // An instrument gone from the programmer is not reported as written.
    void aFailedWriteIsNotReportedAsDone()
    {
        glb_data.currentPatientID = "3";
        FinalizationScreen &screen = showFinalization(*fixture.window);
        // The reset comes after the screen is shown, so the page was built with live instruments
        // and only the write finds them gone.
        platform::instrumentSimulator().reset();
        child<QPushButton>(screen, "butWriteHa")->click();
        QVERIFY(fixture.window->statusTip().startsWith("Writing to the instrument failed, "));
        QCOMPARE(
            child<QStackedWidget>(pageOf(screen, 0), "stackedWidgetStatusHa")->currentIndex(), 2);
    }

    // In cloud mode the session goes to the cloud service, which marks both
    // slots in step with the stored data; no client of the program is needed.
    void inCloudModeTheSessionGoesToTheCloud()
    {
        FinalizationScreen &screen = showFinalization(*fixture.window);
        // The screen is opened before the switch, so only what the click starts runs in cloud mode
        // with the other program folder.
        glb_data.manufacturerIdCache = 39;
        platform::setProgramFolder(CLOUD_STANDIN_DIR);
        // The variable is set for the click alone and removed before the first check, since a
        // failing check leaves the function at once and would skip the removal.
        qputenv("KRT_CLOUD_STORE", QDir::current().filePath("store").toUtf8());
        // Starting out of step makes the two checks after the click prove that the save set the
        // flags.
        glb_data.ha1.setDatabaseSync(false);
        glb_data.ha2.setDatabaseSync(false);
        child<QPushButton>(screen, "butWriteHa")->click();
        qunsetenv("KRT_CLOUD_STORE");
        QVERIFY(!glb_data.ha1.isDatabaseOutOfSync());
        QVERIFY(!glb_data.ha2.isDatabaseOutOfSync());
        QVERIFY(left.locks > 0);
        QCOMPARE(fixture.window->statusTip(), QString("Loaded, locked and saved to database"));
        // No client was selected here, so the absence of the second key shows that cloud mode does
        // not ask for one.
        for (const ShownMessageBox &box : MsgBoxScript::shown())
            QVERIFY2(box.key != "Data transfer fail" && box.key != "Permanent write without client",
                qPrintable(box.key));
    }

    void theDemoPlaysTwoBeepsThenWaits()
    {
        glb_data.ha1.set_a_config_short("Switch_Tone", 1);
        FinalizationScreen &screen = showFinalization(*fixture.window);
        // The clock's total already holds sleeps from opening the screen, so only the growth
        // during the click is measured. A total of 500 before would need at least 2500 after.
        const uint64_t slept = live.clock.sleptMs();
        child<QPushButton>(pageOf(screen, 0), "btnPlayDemoTone")->click();
        QCOMPARE(left.beeps, 2);
        QVERIFY(live.clock.sleptMs() - slept >= 2000);
    }

    void storeInDatabaseSavesTheSession()
    {
        glb_data.currentPatientID = "3";
        FinalizationScreen &screen = showFinalization(*fixture.window);
        child<QPushButton>(screen, "butWriteDb")->click();
        QCOMPARE(storedSessionRows("3"), 2);
        // Saving to the database is separate from writing: the session is stored although no block
        // went to the left instrument.
        QVERIFY(left.loadedBlocks.empty());
    }

private:
    TuningScreenFixture fixture;
    LiveInstruments live;
    // Members are initialised in the order of declaration, so live has to stay above the
    // references that are bound to its instruments.
    platform::Velion4Instrument &left = live.left;
    platform::Velion4Instrument &right = live.right;
};

QTEST_MAIN(FinalizationWriteTest)
#include "finalizationwrite_test.moc"
