#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/velionsim/velion4instrument.h"
#include "tests/ui/fittingroad.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/slotfitting.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/undo.h"
#include "ui/widgets/msgboxscript.h"
#include "ui/widgets/printdialogscript.h"

namespace
{

// The quick-fit environment is left out where an instrument is read back: krt
// keeps it in the session, the instrument does not hold it.
QStringList differences(const SlotFitting &was, const SlotFitting &is)
{
    return differences(was, is, { "EnvMod" });
}

// One value of the first program and one of the configuration, each off by
// one, as if the slot held another fitting.
void disturb(GenericAmp &amp)
{
    const auto change = [](configMapVars &values) {
        for (auto page = values.begin(); page != values.end(); ++page) {
            for (auto value = page.value().begin(); value != page.value().end(); ++value) {
                if (value.key() != "EnvMod") {
                    ++value.value();
                    return;
                }
            }
        }
        QFAIL("the slot holds no value");
    };
    change(amp.programMaps[0]);
    change(amp.configMap);
}

int count(const QString &statement)
{
    QSqlQuery query(*glb_data.dbConnection);
    return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
}

// "key | title | text" of every box shown since the last clear.
QStringList shownBoxes()
{
    QStringList boxes;
    for (const ShownMessageBox &box : MsgBoxScript::shown())
        boxes << box.key + " | " + box.title + " | " + box.text;
    return boxes;
}

QString currentPage(MainWindow &window)
{
    return window.findChild<QStackedWidget *>("mainScreen")
        ->currentWidget()
        ->metaObject()
        ->className();
}

// Qt's messages since the capture began.
QStringList qtMessages;

// What the offscreen platform says it cannot do (size hints, raising a list,
// grabbing the keyboard) is none of krt's, nor is the road's own word on a
// display server without window manager.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (!text.startsWith("This plugin does not support ")
        && text != "the main window did not become active")
        qtMessages << text;
}

// Everything the program writes to standard error while it runs: Qt's
// messages, and what is written to the stream itself.
class StandardErrorCapture
{
public:
    void start()
    {
        qtMessages.clear();
        std::fflush(stderr);
        if (!file.open())
            return;
        saved = ::dup(STDERR_FILENO);
        ::dup2(file.handle(), STDERR_FILENO);
        previous = qInstallMessageHandler(keepMessage);
    }
    // The lines written since the start; standard error is itself again.
    QStringList stop()
    {
        if (saved < 0)
            return qtMessages;
        qInstallMessageHandler(previous);
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
        file.seek(0);
        QStringList lines = qtMessages;
        lines += QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
        file.close();
        return lines;
    }

private:
    QTemporaryFile file;
    int saved = -1;
    QtMessageHandler previous = nullptr;
};

} // namespace

// A whole fitting through the main window as the program starts it, from the
// new client to the second start that finds the fitting again; and the faults
// a user meets on the way.
class WholeFittingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        road.install(root.path() + "/" + QTest::currentTestFunction());
        MsgBoxScript::install();
        PrintDialogScript::install();
    }
    void cleanup()
    {
        standardError.stop();
        road.uninstall();
        PrintDialogScript::uninstall();
        MsgBoxScript::uninstall();
    }

    // The whole way writes nothing to standard error.
    void aWholeFittingIsStoredAndFoundAgain()
    {
        standardError.start();
        STEP(fitUpToTheWrite());
        STEP(road.writeBothInstruments());
        QVERIFY(!glb_data.ha1.isDeviceOutOfSync());
        QVERIFY(!glb_data.ha2.isDeviceOutOfSync());
        shot("road-09-written");

        STEP(finalize());
        const SlotFitting written[2] = { fittingOf(glb_data.ha1), fittingOf(glb_data.ha2) };
        QCOMPARE(count("SELECT count(*) FROM tblPatientInstruments"), 2);
        QCOMPARE(count("SELECT count(DISTINCT StorageTime) FROM tblPatientInstruments"), 1);
        verifyStoredRows();
        STEP(road.printPreview());
        QCOMPARE(PrintDialogScript::shown(), QStringList { "QPrintPreviewDialog" });
        STEP(closeWindow());

        // The next day: the same installation, the client chosen from the list.
        MsgBoxScript::clear();
        road.start();
        shot("road-11-second-start");
        STEP(chooseClient());
        QTRY_COMPARE(glb_data.ha1.ampType(), 21);
        QTRY_COMPARE(glb_data.ha2.ampType(), 21);
        shot("road-12-client-chosen");
        for (int side = 0; side < 2; ++side) {
            const int *expected = side == 0 ? FittingRoad::leftLevels : FittingRoad::rightLevels;
            QCOMPARE(QList<int>(glb_data.audiogramAC[side], glb_data.audiogramAC[side] + 13),
                QList<int>(expected, expected + 13));
        }
        QCOMPARE(differences(written[0], fittingOf(glb_data.ha1)).join("; "), QString());
        QCOMPARE(differences(written[1], fittingOf(glb_data.ha2)).join("; "), QString());
        // Reading the instruments gives what was written to them, over slots
        // that no longer hold it.
        road.goToPage("btnPrefitting");
        for (int side = 0; side < 2; ++side) {
            STEP(disturb(glb_data.slot(side)));
            QVERIFY(differences(written[side], fittingOf(glb_data.slot(side))).size() == 2);
        }
        for (const char *frame : { "frameSide1", "frameSide2" })
            STEP(FittingRoad::click(
                road.window->findChild<QWidget *>(frame)->findChild<QPushButton *>("butRead")));
        QCOMPARE(differences(written[0], fittingOf(glb_data.ha1)).join("; "), QString());
        QCOMPARE(differences(written[1], fittingOf(glb_data.ha2)).join("; "), QString());
        shot("road-13-read-back");
        const QStringList messages = standardError.stop();
        // Qt Test shortens a long failure message: every line has one of its own.
        for (const QString &message : messages)
            std::printf("standard error: %s\n", qPrintable(message));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join("\n")));
    }

    // Leaving the tuning page for the client page with the fitting neither
    // saved nor written: the Yes answer saves the session and then writes and
    // locks both instruments.
    void leavingWithUnsavedChangesSavesThenWritesAndLocks()
    {
        STEP(fitUpToTheWrite());
        QVERIFY(glb_data.ha1.isDeviceOutOfSync() && glb_data.ha2.isDeviceOutOfSync());
        QVERIFY(glb_data.ha1.isDatabaseOutOfSync() && glb_data.ha2.isDatabaseOutOfSync());
        QCOMPARE(count("SELECT count(*) FROM tblPatientInstruments"), 0);
        const int locks[2] = { road.instruments[0]->locks, road.instruments[1]->locks };
        const SlotFitting fitted[2] = { fittingOf(glb_data.ha1), fittingOf(glb_data.ha2) };
        MsgBoxScript::clear();
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        STEP(road.goToPage("btnClient"));
        shot("road-left-with-yes");
        QCOMPARE(shownBoxes(),
            QStringList { "Save Data | Save Your Data | You chose to go to the Patient Page.  Do "
                          "you want to:" });
        QCOMPARE(MsgBoxScript::shown()[0].buttons,
            (QStringList {
                "Save to Database [and permanently to instrument(s)]", "Proceed without Saving" }));
        QCOMPARE(count("SELECT count(*) FROM tblPatientInstruments"), 2);
        verifyStoredRows();
        QVERIFY(!glb_data.ha1.isDatabaseOutOfSync() && !glb_data.ha2.isDatabaseOutOfSync());
        QVERIFY(!glb_data.ha1.isDeviceOutOfSync() && !glb_data.ha2.isDeviceOutOfSync());
        for (int side = 0; side < 2; ++side) {
            QCOMPARE(road.instruments[side]->locks, locks[side] + 1);
            QCOMPARE(
                differences(fitted[side], fittingOf(glb_data.slot(side))).join("; "), QString());
        }
        // What the instruments now hold is what was fitted.
        road.goToPage("btnPrefitting");
        for (int side = 0; side < 2; ++side)
            STEP(disturb(glb_data.slot(side)));
        for (const char *frame : { "frameSide1", "frameSide2" })
            STEP(FittingRoad::click(
                road.window->findChild<QWidget *>(frame)->findChild<QPushButton *>("butRead")));
        QCOMPARE(differences(fitted[0], fittingOf(glb_data.ha1)).join("; "), QString());
        QCOMPARE(differences(fitted[1], fittingOf(glb_data.ha2)).join("; "), QString());
    }

    // Both instruments are taken off the programmer after a saved session and
    // one more edit: the tuning page's write reports no success, the status
    // icons of both halves say the instruments are not connected, the
    // finalization page's permanent write tells that writing failed, and the
    // saved session stays.
    void anInstrumentTakenAwayBeforeTheWrite()
    {
        STEP(fitUpToTheWrite());
        STEP(road.writeBothInstruments());
        STEP(finalize());
        const QStringList saved = storedRows();
        STEP(editOnceMore());
        road.removeInstruments();
        MsgBoxScript::clear();
        STEP(road.writeBothInstruments());
        shot("road-fault-instrument-gone");
        QVERIFY(glb_data.ha1.isDeviceOutOfSync());
        for (const char *status : { "stackedWidgetStatusHa1", "stackedWidgetStatusHa2" })
            QCOMPARE(road.find<QStackedWidget>(status)->currentIndex(), 2);
        QVERIFY2(!road.window->statusBar()->currentMessage().contains("saved"),
            qPrintable(road.window->statusBar()->currentMessage()));
        QCOMPARE(storedRows(), saved);

        // The permanent write on the finalization page says so, and its save,
        // not over the newest session, keeps that one.
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        STEP(road.finalize());
        shot("road-fault-instrument-gone-finalized");
        QCOMPARE(road.window->statusTip(),
            QString("Writing to the instrument failed, saved to database"));
        QVERIFY(glb_data.ha1.isDeviceOutOfSync());
        const QStringList after = storedRows();
        for (const QString &row : saved)
            QVERIFY2(after.contains(row), qPrintable(row));
    }

    // The database can no longer be written when the user saves over the
    // newest session: the save tells why, and the earlier session is whole.
    void aReadOnlyDatabaseKeepsTheEarlierSession()
    {
        STEP(fitUpToTheWrite());
        STEP(road.writeBothInstruments());
        STEP(finalize());
        const QStringList saved = storedRows();
        QVERIFY(!saved.isEmpty());
        STEP(editOnceMore());
        makeDatabaseReadOnly();
        MsgBoxScript::clear();
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        road.window->statusBar()->clearMessage();
        saveSession();
        shot("road-fault-read-only-database");
        const QStringList boxes = shownBoxes();
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes[0].startsWith("Session OVERWRITE | "), qPrintable(boxes[0]));
        // Return alone overwrites nothing.
        QCOMPARE(MsgBoxScript::shown()[0].defaultButton, QString("No"));
        QVERIFY2(boxes[1].contains(
                     "The database file cannot be written. Check that the file \"KrtDb.db\" in the "
                     "data folder and its folder may be written, and try again."),
            qPrintable(boxes[1]));
        QVERIFY(road.window->statusBar()->currentMessage() != "Session saved");
        QVERIFY(glb_data.ha1.isDatabaseOutOfSync());
        QCOMPARE(storedRows(), saved);
    }

private:
    // From the first start to the edits on the tuning page, each step checked
    // and pictured.
    void fitUpToTheWrite()
    {
        road.start();
        QCOMPARE(road.window->windowTitle().left(17), QString("Krt Fitting Suite"));
        shot("road-01-start");

        STEP(road.createClient());
        QVERIFY(!glb_data.currentPatientID.isEmpty());
        QCOMPARE(
            count(QString(
                "SELECT count(*) FROM tblPatientInfo WHERE FirstName = '%1' AND LastName = '%2'")
                      .arg(FittingRoad::firstName, FittingRoad::lastName)),
            1);
        shot("road-02-client");

        STEP(road.enterAudiogram());
        for (int ear = 0; ear < 2; ++ear) {
            const int *expected = ear == 0 ? FittingRoad::leftLevels : FittingRoad::rightLevels;
            QCOMPARE(QList<int>(glb_data.audiogramAC[ear], glb_data.audiogramAC[ear] + 13),
                QList<int>(expected, expected + 13));
        }
        STEP(road.saveAudiogram());
        QCOMPARE(count("SELECT count(*) FROM tblAudiograms"), 1);
        shot("road-03-audiogram");

        STEP(road.chooseHiPro());
        QCOMPARE(glb_data.interfaceType, 0);
        shot("road-04-interface");

        STEP(road.simulateModels());
        QCOMPARE(glb_data.ha1.getModelFamilyAndName(), QString("Velion4 -> V4 Mini"));
        QCOMPARE(glb_data.ha2.getModelFamilyAndName(), QString("Velion4 -> V4 Power"));
        QVERIFY(glb_data.ha1.noLiveInstrument && glb_data.ha2.noLiveInstrument);
        shot("road-05-simulated");

        MsgBoxScript::clear();
        STEP(road.detect());
        QCOMPARE(shownBoxes().join("\n"), QString());
        QCOMPARE(glb_data.ha1.ampType(), 21);
        QCOMPARE(glb_data.ha2.ampType(), 21);
        QVERIFY(!glb_data.ha1.noLiveInstrument && !glb_data.ha2.noLiveInstrument);
        // The simulated instruments hold preamplifier step 0; the slots keep
        // their models' gains.
        for (const GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 })
            QCOMPARE(amp->get_a_param(0, "preamp_gain0"), amp->preampGain);
        shot("road-06-detected");

        const SlotFitting detected[2] = { fittingOf(glb_data.ha1), fittingOf(glb_data.ha2) };
        STEP(road.quickFitAll());
        QCOMPARE(currentPage(*road.window), QString("PreFittingScreen"));
        QVERIFY(!(fittingOf(glb_data.ha1) == detected[0]));
        QVERIFY(!(fittingOf(glb_data.ha2) == detected[1]));
        shot("road-07-quick-fit");

        // Each edit becomes one step of the history once its quiet time is over.
        const Undo &history = road.window->undo;
        const int fittedSteps = history.undoCount();
        STEP(road.stepSlider());
        QCOMPARE(currentPage(*road.window), QString("Tuning"));
        road.clock.advance(200);
        QCOMPARE(history.undoCount(), fittedSteps + 1);
        const SlotFitting stepped = fittingOf(glb_data.ha1);
        STEP(road.dragCurve());
        road.clock.advance(200);
        QCOMPARE(history.undoCount(), fittedSteps + 2);
        const SlotFitting edited = fittingOf(glb_data.ha1);
        QVERIFY(!(edited == stepped));
        road.undo();
        QVERIFY(fittingOf(glb_data.ha1) == stepped);
        road.redo();
        QVERIFY(fittingOf(glb_data.ha1) == edited);
        shot("road-08-tuned");
    }

    // One more slider step on the tuning page, a step of the history once its
    // quiet time is over.
    void editOnceMore()
    {
        const int steps = road.window->undo.undoCount();
        STEP(road.stepSlider());
        road.clock.advance(200);
        QCOMPARE(road.window->undo.undoCount(), steps + 1);
    }

    // The permanent write of both instruments and the session save, told in
    // the window's status tip.
    void finalize()
    {
        STEP(road.finalize());
        QCOMPARE(road.window->statusTip(), QString("Loaded, locked and saved to database"));
        QVERIFY(!glb_data.ha1.isDatabaseOutOfSync() && !glb_data.ha2.isDatabaseOutOfSync());
        shot("road-10-finalized");
    }

    void saveSession() { road.window->findChild<QAction *>("actionSave")->trigger(); }

    void closeWindow()
    {
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        QVERIFY(road.window->close());
        road.destroyWindow();
    }

    void chooseClient()
    {
        road.goToPage("btnClient");
        auto *list = road.window->findChild<QTableView *>("tableView");
        QVERIFY(list);
        QTRY_VERIFY(list->model()->rowCount() > 0);
        const QModelIndex first = list->model()->index(0, 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        QCOMPARE(glb_data.currentPatientID.isEmpty(), false);
        // Leaving the client page loads what is stored of the client.
        road.goToPage("btnAudiogram");
    }

    // Each stored column that names a value of the slot holds that value: the
    // configuration row of each ear and its fitting row per program.
    void verifyStoredRows()
    {
        int rows = 0;
        for (const char *table : { "Velion4_Config", "Velion4_Fitting" }) {
            QSqlQuery query(*glb_data.dbConnection);
            QVERIFY(query.exec(QString("SELECT * FROM %1").arg(table)));
            const bool programs = QString(table).endsWith("Fitting");
            while (query.next()) {
                const QSqlRecord row = query.record();
                const int ear = row.value("WhichEar").toInt();
                const GenericAmp &amp = glb_data.ha1.getSide() == ear ? glb_data.ha1 : glb_data.ha2;
                const QMap<QString, int> values = programs
                    ? amp.programMaps[size_t(row.value("ProgramNumber").toInt())].value(21)
                    : amp.configMap.value(21);
                int compared = 0;
                for (int column = 0; column < row.count(); ++column) {
                    if (!values.contains(row.fieldName(column)))
                        continue;
                    QCOMPARE(row.value(column).toInt(), values.value(row.fieldName(column)));
                    ++compared;
                }
                QVERIFY2(compared > 5, table);
                ++rows;
            }
        }
        QCOMPARE(rows, 2 + glb_data.ha1.getProgramCount() + glb_data.ha2.getProgramCount());
    }

    // Every stored instrument, configuration and fitting row as text.
    QStringList storedRows() const
    {
        QStringList rows;
        for (const char *table : { "tblPatientInstruments", "Velion4_Config", "Velion4_Fitting" }) {
            QSqlQuery query(*glb_data.dbConnection);
            query.exec(QString("SELECT * FROM %1 ORDER BY 1").arg(table));
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                rows << QString(table) + ": " + values.join(",");
            }
        }
        return rows;
    }

    // The file loses its write permission and the program's connection is
    // opened anew on it. SQLite opens a file it may not write read-only; the
    // connection is opened so outright, as the test may run as root, whom no
    // file mode stops.
    void makeDatabaseReadOnly()
    {
        QFile file(road.dataFolder + "KrtDb.db");
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QSqlDatabase &database = *glb_data.dbConnection;
        database.close();
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        QVERIFY(database.open());
    }

    // The cases share their first steps: each case's pictures carry its name.
    void shot(const QString &name)
    {
        const QString file = QString("%1-%2").arg(QTest::currentTestFunction(), name);
        QVERIFY2(!saveScreenshot(*road.window, file).isEmpty(), qPrintable(file));
    }

    QTemporaryDir root;
    FittingRoad road;
    StandardErrorCapture standardError;
};

QTEST_MAIN(WholeFittingTest)
#include "wholefitting_test.moc"
