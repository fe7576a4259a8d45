#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QWindow>
#include <QtTest>

#include <ctime>

#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "database/databasefunctions.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "tests/ui/clientscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// 5 March 2015, 13:02:03 UTC.
const qint64 lateSession = 1425560523;
const qint64 earlySession = 1425546000;

bool storeRow(int client, int ear, int ampType, const QString &model, qint64 time, int page)
{
    return clientdatabase::execute(
        "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, AmpType, ModellID, "
        "StorageTime, AmpModelName, PageIndex) VALUES (?, ?, ?, 3, ?, ?, ?)",
        { client, ear, QString::number(ampType), QString::number(time), model, page });
}

QStringList entries(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

} // namespace

class LoadSessionDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    void init()
    {
        fixture.enter();
        platform::setClock(&clock);
        // The picker needs the window's database and screens, not its focus.
        fixture.window = std::make_unique<MainWindow>();
        QVERIFY(clientdatabase::emptyClientTables());
        glb_data.currentPatientID = "1";
        glb_data.skipOverwriteQuestion = true;
        glb_data.ha1.modelId = 3;
        glb_data.ha2.modelId = 3;
    }
    void cleanup()
    {
        delete picker;
        glb_data.currentPatientID.clear();
        glb_data.skipOverwriteQuestion = false;
        fixture.leave();
        platform::setClock(nullptr);
    }

    void listsTheClientsSessionsNewestFirst()
    {
        QVERIFY(storeRow(1, 0, 21, "Model A", earlySession, 0));
        QVERIFY(storeRow(1, 0, 21, "Model A", lateSession, 5));
        QVERIFY(storeRow(1, 1, 21, "Model B", lateSession, 5));
        QVERIFY(storeRow(1, 1, -1, "Empty", lateSession, 5));
        QVERIFY(storeRow(2, 0, 21, "Other client", lateSession, 5));
        picker = new LoadSessionData(fixture.window.get());
        auto &list = *child<QListWidget>(*picker, "listWidget");
        QCOMPARE(entries(list),
            (QStringList { "Model A  ( Mar 5, 2015  01:02:03 pm ) -  Tuning Page",
                "Model B  ( Mar 5, 2015  01:02:03 pm ) -  Tuning Page",
                "Model A  ( Mar 5, 2015  09:00:00 am ) -  " }));
        QCOMPARE(picker->storageTimes,
            (QStringList { QString::number(lateSession), QString::number(lateSession),
                QString::number(earlySession) }));
        QCOMPARE(picker->windowTitle(), QString("Select fitting session"));
        QCOMPARE(child<QPushButton>(*picker, "butLoad")->text(), QString("Load"));
        QCOMPARE(child<QPushButton>(*picker, "butCancel")->text(), QString("Cancel"));
        QCOMPARE(
            child<QLabel>(*picker, "label")->text(), QString("Select fitting session to load."));
        QCOMPARE(picker->windowModality(), Qt::WindowModal);
        picker->show();
        // A dialog of the main window, so it stays above the window it blocks.
        QCOMPARE(picker->windowHandle()->type(), Qt::Dialog);
        QCOMPARE(picker->windowHandle()->transientParent(), fixture.window->windowHandle());
        QVERIFY(!saveScreenshot(*picker, "loadsessiondata-database").isEmpty());

        // Without a chosen entry Load does nothing.
        child<QPushButton>(*picker, "butLoad")->click();
        QVERIFY(picker->isVisible());
        child<QPushButton>(*picker, "butCancel")->click();
        QVERIFY(picker->isHidden());
    }

    void aLoadedSessionCountsAsSaved()
    {
        const qint64 stored = saveSession();
        glb_data.ha1.set_a_param(0, "C1_ratio", 2);
        glb_data.ha1.setDatabaseSync(false);
        picker = new LoadSessionData(fixture.window.get());
        picker->show();
        auto &list = *child<QListWidget>(*picker, "listWidget");
        QCOMPARE(picker->storageTimes, QStringList { QString::number(stored) });
        list.setCurrentRow(0);
        child<QPushButton>(*picker, "butLoad")->click();
        QVERIFY(picker->isHidden());
        QCOMPARE(glb_data.ha1.get_a_param(0, "C1_ratio"), 5);
        QVERIFY(!fixture.window->progressDisplay()->isVisible());
        clock.advance(300);
        QVERIFY(!glb_data.ha1.isDatabaseOutOfSync());
        QVERIFY(MsgBoxScript::shown().isEmpty());
    }

    // The stored model is not the slot's: nothing is loaded and the unsaved
    // state stays.
    void aRefusedLoadKeepsTheUnsavedState()
    {
        saveSession();
        glb_data.ha1.set_a_param(0, "C1_ratio", 2);
        glb_data.ha1.modelId = 4;
        glb_data.ha1.setDatabaseSync(false);
        picker = new LoadSessionData(fixture.window.get());
        picker->show();
        auto &list = *child<QListWidget>(*picker, "listWidget");
        list.setCurrentRow(0);
        emit list.doubleClicked(list.currentIndex());
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown().first().title, QString("Error"));
        QCOMPARE(glb_data.ha1.get_a_param(0, "C1_ratio"), 2);
        clock.advance(1000);
        QVERIFY(glb_data.ha1.isDatabaseOutOfSync());
    }

    // A session of a Velion4 in the first slot and a Velion8 in the second,
    // picked while the second slot holds a Halcyra450 and both hold unsaved
    // edits: the load is refused for the side the second slot drives (the
    // right one, as the shipped ear layout puts it) and neither slot takes a
    // value.
    void aSessionRefusedForOneSideLeavesBothSlotsAsTheyWere()
    {
        simulate(glb_data.ha2, 23);
        glb_data.ha2.modelId = 3;
        // No type change of an earlier case is left for a write to put into
        // the configuration.
        glb_data.ha1.clearTypeChanges();
        glb_data.ha2.clearTypeChanges();
        saveSession();
        simulate(glb_data.ha2, 8);
        glb_data.ha2.modelId = 4;
        glb_data.ha1.set_a_param(0, "C1_ratio", 2);
        glb_data.ha2.set_a_param(0, "CA_ratio", 3);
        fixture.window->pushUndo(false);
        // The timed write of the edits is over before the picker opens.
        clock.advance(1000);
        const QStringList history = fixture.window->undo.stackDescriptions();
        QVERIFY(!history.isEmpty());
        const mapVars programs[2] = { glb_data.ha1.programMaps, glb_data.ha2.programMaps };
        const configMapVars config[2] = { glb_data.ha1.configMap, glb_data.ha2.configMap };
        picker = new LoadSessionData(fixture.window.get());
        picker->show();
        child<QListWidget>(*picker, "listWidget")->setCurrentRow(0);
        child<QPushButton>(*picker, "butLoad")->click();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown().first().title, QString("Error"));
        QVERIFY2(MsgBoxScript::shown().first().text.startsWith(
                     "Unable to load this session because of different instrument on the right "
                     "side."),
            qPrintable(MsgBoxScript::shown().first().text));
        for (const int slot : { 0, 1 }) {
            QVERIFY2(glb_data.slot(slot).programMaps == programs[slot], "a slot took values");
            QVERIFY2(glb_data.slot(slot).configMap == config[slot], "a slot took values");
        }
        clock.advance(1000);
        QVERIFY(glb_data.ha2.isDatabaseOutOfSync());
        QCOMPARE(fixture.window->undo.stackDescriptions(), history);
        // The newest step of the history still holds what the slots hold.
        fixture.window->pushUndo(false);
        QCOMPARE(fixture.window->undo.stackDescriptions(), history);
    }

    // A session loaded from the picker into a simulated Velion8 slot, with
    // another tip type than the slot held: the write that puts the types into
    // MANF_reserve_10 keeps the word's other bits as the session stored them.
    void aLoadedSessionKeepsTheManufacturerWordAboveTheTypes()
    {
        GenericAmp &amp = glb_data.ha1;
        simulate(amp, 23);
        amp.setTipVentTypeKrtSide(5, true);
        amp.set_a_config_short("MANF_reserve_10", -9);
        saveSession();
        amp.setTipVentTypeKrtSide(2, true);
        amp.clearTypeChanges();
        amp.set_a_config_short("MANF_reserve_10", 0);
        picker = new LoadSessionData(fixture.window.get());
        picker->show();
        child<QListWidget>(*picker, "listWidget")->setCurrentRow(0);
        child<QPushButton>(*picker, "butLoad")->click();
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QCOMPARE(amp.getTipVentTypeKrtSide(), 5);
        // The types go into the map, whatever the family's library (absent
        // here) answers; the write finds them there.
        const int word = int(short(
            0xFFC0 | ((amp.getTipVentTypeKrtSide() & 7) << 3) | (amp.getTubingTypeKrtSide() & 7)));
        QCOMPARE(amp.get_a_config("MANF_reserve_10"), word);
        static_cast<void>(amp.Set_Config(0));
        QCOMPARE(amp.get_a_config("MANF_reserve_10"), word);
    }

    void cloudModeListsTheEarsSessions()
    {
        glb_data.cloudSides[1].sessionDates = QStringList { "First", "Second" };
        picker = new LoadSessionData(fixture.window.get());
        picker->setCloudMode(true);
        picker->setCloudSide(1);
        picker->fillCloudSessionList();
        QCOMPARE(entries(*child<QListWidget>(*picker, "listWidget")),
            (QStringList { "First", "Second" }));
        QVERIFY(picker->storageTimes.isEmpty());
        glb_data.cloudSides[1].sessionDates.clear();
    }

    // The cloud's reader takes the session; the picker closes and the loaded
    // state becomes an undo step.
    void aCloudSessionBecomesAnUndoStep()
    {
        glb_data.cloudSides[0].sessionDates = QStringList { "Only" };
        glb_data.cloudSides[0].sessionPrograms = QStringList { "not a parameter file" };
        picker = new LoadSessionData(fixture.window.get());
        picker->setCloudMode(true);
        picker->setCloudSide(0);
        picker->fillCloudSessionList();
        picker->show();
        QSignalSpy published(fixture.window.get(), &MainWindow::populateUndoStack);
        child<QListWidget>(*picker, "listWidget")->setCurrentRow(0);
        child<QPushButton>(*picker, "butLoad")->click();
        QCOMPARE(published.count(), 1);
        QVERIFY(picker->isHidden());
        glb_data.cloudSides[0].sessionDates.clear();
        glb_data.cloudSides[0].sessionPrograms.clear();
    }

    // The slot that drives the ear takes the tip type that the retrieval left
    // for its simulated instrument.
    void aCloudSessionBringsTheRetrievedTipType()
    {
        GenericAmp &amp = glb_data.isLeftEarFirst() ? glb_data.ha1 : glb_data.ha2;
        amp.setAmpType(10);
        amp.noLiveInstrument = true;
        amp.restoreDefaults(QString());
        amp.setTipVentTypeKrtSide(0, false);
        amp.setSimulatedTipVentType("2mm vent");
        const int retrieved = amp.getSimulatedTipVentType();
        QVERIFY(retrieved != amp.getTipVentTypeKrtSide());
        glb_data.cloudSides[0].sessionDates = QStringList { "Only" };
        glb_data.cloudSides[0].sessionPrograms
            = QStringList { Tidewell(nullptr).createPGM(&amp == &glb_data.ha1) };
        picker = new LoadSessionData(fixture.window.get());
        picker->setCloudMode(true);
        picker->setCloudSide(0);
        picker->fillCloudSessionList();
        picker->show();
        child<QListWidget>(*picker, "listWidget")->setCurrentRow(0);
        child<QPushButton>(*picker, "butLoad")->click();
        QCOMPARE(amp.getTipVentTypeKrtSide(), retrieved);
        glb_data.cloudSides[0].sessionDates.clear();
        glb_data.cloudSides[0].sessionPrograms.clear();
        amp.setAmpType(-1);
    }

private:
    qint64 saveSession()
    {
        glb_data.ha1.set_a_param(0, "C1_ratio", 5);
        DatabaseFunctions database;
        if (!database.saveSession())
            qFatal("the session is not saved");
        QSqlQuery query(*glb_data.dbConnection);
        query.exec("SELECT StorageTime FROM tblPatientInstruments");
        return query.next() ? query.value(0).toLongLong() : -1;
    }

    platform::ManualClock clock;
    TuningScreenFixture fixture;
    QPointer<LoadSessionData> picker;
};

QTEST_MAIN(LoadSessionDataTest)
#include "loadsessiondata_test.moc"
