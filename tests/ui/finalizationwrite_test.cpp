#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QtTest>

#include "app/quilldata.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velion4instrument.h"
#include "tests/ui/finalizationscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/finalization/finalization.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace {

// Stand-alone, manufacturer 5, the manufacturer-data pass code 4321.
void writeLiveConfiguration()
{
    writeTextFile("krt-conf.xml", "<root><db-type>0</db-type><manufacturer-id>5</manufacturer-id>"
                                  "<leftear-position>left</leftear-position>"
                                  "<disc-analogue>NDMyMQ==</disc-analogue></root>");
}

// A Velion4 instrument whose identity carries version 2.3, manufacturer 5 with
// layout 1, model 7 and serial words 1 to 10.
void prepareVelion4(platform::Velion4Instrument &instrument)
{
    instrument.install();
    const uint16_t identity[14] = {21, 0x0203, (1 << 12) | 5, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int w = 0; w < 14; ++w)
        instrument.identity[size_t(w)] = identity[w];
    instrument.writeChecksums();
}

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
class FinalizationWriteTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The slots find the delivered libraries from the window's first call on.
        platform::setProgramFolder(REAL_PROGRAM_DIR);
        fixture.enter();
        writeLiveConfiguration();
        copyProgramStyle();
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        platform::setClock(&clock);
        fixture.openWindow();
        glb_data.interfaceType = 0;
        glb_data.currentRLChannel = 4;
        glb_data.manufacturerIdCache = 5;
        prepareVelion4(left);
        prepareVelion4(right);
        QCOMPARE(glb_data.ha1.openDetectedAmp(0), 21);
        QCOMPARE(glb_data.ha1.Read(-1), short(0));
        QCOMPARE(glb_data.ha2.openDetectedAmp(1), 21);
        QCOMPARE(glb_data.ha2.Read(-1), short(0));
        for (GenericAmp *amp : {&glb_data.ha1, &glb_data.ha2}) {
            amp->activeProgram = 0;
            amp->valuesCorrected = false;
            amp->setDeviceSync(true);
        }
        fixture.window->undo.reset();
        left.loadedBlocks.clear();
        right.loadedBlocks.clear();
    }
    void cleanup()
    {
        platform::instrumentSimulator().reset();
        platform::setClock(nullptr);
        glb_data.manufacturerIdCache = -1;
        glb_data.currentPatientID.clear();
        fixture.leave();
        platform::setProgramFolder("");
    }

    void liveSlotsShowTheirInstrumentControls()
    {
        FinalizationScreen &screen = showFinalization(*fixture.window);
        QVERIFY(child<QPushButton>(screen, "butWriteHa")->isVisible());
        QVERIFY(child<QPushButton>(screen, "butWriteHa")->isEnabled());
        for (int side : {0, 1}) {
            Finalization &page = pageOf(screen, side);
            QVERIFY(child<QWidget>(page, "stackedWidgetStatusHa")->isVisible());
            QCOMPARE(child<QStackedWidget>(page, "stackedWidgetStatusHa")->currentIndex(), 0);
            QCOMPARE(child<QStackedWidget>(page, "stackedWidgetMuting")->currentWidget()->objectName(),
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
        QTest::newRow("with a client") << "3" << 2 << "Loaded, locked and saved to database" << 0;
        QTest::newRow("without a client") << "" << 0 << "Loaded and locked, nothing saved: no client is selected" << 1;
    }
    void thePermanentWriteWritesLocksAndSaves()
    {
        QFETCH(QString, client);
        QFETCH(int, rows);
        QFETCH(QString, status);
        QFETCH(int, messages);
        glb_data.currentPatientID = client;
        FinalizationScreen &screen = showFinalization(*fixture.window);
        child<QPushButton>(pageOf(screen, 0), "btnMute")->click();
        QVERIFY(glb_data.ha1.isMuted());
        glb_data.ha1.setDatabaseSync(false);
        glb_data.ha2.setDatabaseSync(false);
        child<QPushButton>(screen, "butWriteHa")->click();
        QVERIFY(!glb_data.ha1.isMuted());
        QCOMPARE(child<QStackedWidget>(pageOf(screen, 0), "stackedWidgetMuting")->currentWidget()->objectName(),
                 QString("pageMute"));
        QVERIFY(!left.loadedBlocks.empty());
        QVERIFY(!right.loadedBlocks.empty());
        QVERIFY(left.locks > 0);
        QVERIFY(right.locks > 0);
        QCOMPARE(storedSessionRows("3"), rows);
        QCOMPARE(glb_data.ha1.isDatabaseOutOfSync(), rows == 0);
        QCOMPARE(child<QStackedWidget>(pageOf(screen, 1), "stackedWidgetStatusDb")->currentIndex(), rows == 0 ? 1 : 0);
        QCOMPARE(fixture.window->statusTip(), status);
        QStringList told;
        for (const ShownMessageBox &box : MsgBoxScript::shown()) {
            if (box.key == "Permanent write without client")
                told << box.text;
        }
        QCOMPARE(told.size(), messages);
        if (messages)
            QCOMPARE(told[0], QString("Nothing was saved to the database because no client is selected."));
    }

    // An instrument gone from the programmer is not reported as written.
    void aFailedWriteIsNotReportedAsDone()
    {
        glb_data.currentPatientID = "3";
        FinalizationScreen &screen = showFinalization(*fixture.window);
        platform::instrumentSimulator().reset();
        child<QPushButton>(screen, "butWriteHa")->click();
        QVERIFY(fixture.window->statusTip().startsWith("Writing to the instrument failed, "));
        QCOMPARE(child<QStackedWidget>(pageOf(screen, 0), "stackedWidgetStatusHa")->currentIndex(), 2);
    }

    // In cloud mode the session goes to the cloud service, which marks both
    // slots in step with the stored data; no client of the program is needed.
    void inCloudModeTheSessionGoesToTheCloud()
    {
        FinalizationScreen &screen = showFinalization(*fixture.window);
        glb_data.manufacturerIdCache = 39;
        platform::setProgramFolder(CLOUD_STANDIN_DIR);
        qputenv("KRT_CLOUD_STORE", QDir::current().filePath("store").toUtf8());
        glb_data.ha1.setDatabaseSync(false);
        glb_data.ha2.setDatabaseSync(false);
        child<QPushButton>(screen, "butWriteHa")->click();
        qunsetenv("KRT_CLOUD_STORE");
        QVERIFY(!glb_data.ha1.isDatabaseOutOfSync());
        QVERIFY(!glb_data.ha2.isDatabaseOutOfSync());
        QVERIFY(left.locks > 0);
        QCOMPARE(fixture.window->statusTip(), QString("Loaded, locked and saved to database"));
        for (const ShownMessageBox &box : MsgBoxScript::shown())
            QVERIFY2(box.key != "Data transfer fail" && box.key != "Permanent write without client", qPrintable(box.key));
    }

    void theDemoPlaysTwoBeepsThenWaits()
    {
        glb_data.ha1.set_a_config_short("Switch_Tone", 1);
        FinalizationScreen &screen = showFinalization(*fixture.window);
        const uint64_t slept = clock.sleptMs();
        child<QPushButton>(pageOf(screen, 0), "btnPlayDemoTone")->click();
        QCOMPARE(left.beeps, 2);
        QVERIFY(clock.sleptMs() - slept >= 2000);
    }

    void storeInDatabaseSavesTheSession()
    {
        glb_data.currentPatientID = "3";
        FinalizationScreen &screen = showFinalization(*fixture.window);
        child<QPushButton>(screen, "butWriteDb")->click();
        QCOMPARE(storedSessionRows("3"), 2);
        QVERIFY(left.loadedBlocks.empty());
    }

private:
    TuningScreenFixture fixture;
    platform::ManualClock clock;
    platform::Velion4Instrument left{0};
    platform::Velion4Instrument right{1};
};

QTEST_MAIN(FinalizationWriteTest)
#include "finalizationwrite_test.moc"
