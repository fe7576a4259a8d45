/*
 * Runs a real MainWindow against a NOAH module that is steered through files in a temporary
 * folder, and checks what the window title, its pages and the scripted message boxes show. The
 * cases share the two instrument slots in glb_data, so init() and cleanup() empty them around each
 * case. A case stores module settings with setNoah(), builds the window with start(), calls
 * launch() where it needs a named client, and then has the Noah binding handle an event, a
 * callback or a question. Replies to message boxes have to be queued before the call that opens
 * them.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "noah/noah.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/dialogs/instrumentreplacement.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/windownoahhost.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Cadmo: a family whose library is not delivered, so nothing reaches a driver.
constexpr int cadmo = 10;

// The path is relative, so the file lands in whatever directory is current; init() calls this
// right after scratch.enter() and before a case builds its window.
void writeConfiguration()
{
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write("<config><db-type>999</db-type><manufacturer-id>7</"
               "manufacturer-id><manf-id-noah>12</manf-id-noah>"
               "<mod-id-noah>34</mod-id-noah><leftear-position>left</leftear-position></config>");
}

// Both slots are globals that outlive a case, so type, maps and unsynced flags are reset by hand.
// A type of -1 stands for no instrument.
void emptySlot(GenericAmp &amp)
{
    amp.currentAmpType = -1;
    amp.noLiveInstrument = true;
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
    amp.deviceUnsynced = false;
    amp.databaseUnsynced = false;
}

} // namespace

// The main window in NOAH mode over the stand-in NOAH module: the launch and
// the module's events and questions reach the window and its screens.
class MainWindowNoahTest : public QObject
{
    Q_OBJECT

private slots:
    // The two cache fields are reset after the configuration is written, so that values from an
    // earlier case do not stand in for the new file. The window itself is not built here, which
    // lets a case add module settings before start().
    void init()
    {
        scratch.enter();
        writeConfiguration();
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
        glb_data.autoDetect = 0;
        // A new folder for each case means that settings, audiogram file and call log of one case
        // cannot reach the next. QTemporaryDir replaces the XXXXXX with random characters.
        noahFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/zerlin-XXXXXX");
        // setNoah() takes the path from noahFolder and not from this variable, so the two have to
        // name the same folder.
        qputenv("ZERLIN_FOLDER", noahFolder->path().toUtf8());
        setNoah("patient/name", "Jane Doe");
        setNoah("launch/info", 0);
        setNoah("launch/kind", 0);
        platform::setProgramFolder(ZERLIN_DIR);
        emptySlot(glb_data.ha1);
        emptySlot(glb_data.ha2);
        MsgBoxScript::install();
        platform::setClock(&clock);
        // This runs an event loop to its end, so it comes while no window of this case exists.
        clearQuitRequest();
    }
    void cleanup()
    {
        // The window goes first, while the clock, the database and the folders it was built with
        // still exist. A case that never reached start() leaves a null pointer here, which delete
        // ignores.
        delete window;
        window = nullptr;
        platform::setClock(nullptr);
        emptySlot(glb_data.ha1);
        emptySlot(glb_data.ha2);
        glb_data.closeDatabase();
        MsgBoxScript::uninstall();
        platform::setProgramFolder("");
        qunsetenv("ZERLIN_FOLDER");
        // Destroying the QTemporaryDir deletes the folder with its files.
        noahFolder.reset();
        scratch.leave();
    }

    // The choice of the replacement dialog reaches the binding that asked.
    void theReplacementChoiceReachesTheBinding()
    {
        start();
        glb_data.ha1.currentAmpType = cadmo;
        glb_data.ha1.fullSerialNumber = "0E00000009";
        InstrumentReplacementRequest request;
        request.showSlot0 = true;
        request.sessionSerial0 = "0E00000001";
        // The timer has to run before the dialog is asked for, because the test gets no control
        // back until runInstrumentReplacement() returns. It fires from the event loop that runs
        // inside that call and looks for the visible dialog on each turn.
        QTimer chooser;
        QString shot = "not taken";
        connect(&chooser, &QTimer::timeout, [&chooser, &shot] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<InstrumentReplacement *>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Stopped before the screenshot and the clicks, so that further event handling
                // cannot enter this function a second time. The stopped timer also tells the case
                // below that the dialog was found.
                chooser.stop();
                shot = saveScreenshot(*dialog, "noah-instrument-replacement");
                dialog->findChild<QRadioButton *>("radioButSession1")->click();
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            }
        });
        chooser.start(0);
        // Starts from the opposite of the expected result, so the false checked below can only
        // come from choosing the session.
        noah().setUseInstrumentDataRight(true);
        WindowNoahHost(*window).runInstrumentReplacement(noah(), request);
        QVERIFY(!chooser.isActive());
        QVERIFY(!noah().useInstrumentDataRight);
        QVERIFY2(QFile::exists(shot), qPrintable(shot));
    }

    void theLaunchResultDecidesWhatFollows_data()
    {
        // The settings are "key=value" words for the module. An empty titles list means that no
        // box may appear, and named tells whether the launch got as far as putting the client into
        // the window title.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("audiogram");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("named");
        QTest::newRow("launched") << QStringList() << QString() << QStringList() << true;
        QTest::newRow("not connected") << QStringList { "results/expConnect=2" } << QString()
                                       << QStringList { "Not connected to Noah!" } << false;
        QTest::newRow("not alive") << QStringList { "results/expCheckNoah=9" } << QString()
                                   << QStringList { "Noah is not alive!" } << false;
        QTest::newRow("negative") << QStringList { "results/expConnect=-7" } << QString()
                                  << QStringList { "Unknown error with Noah!" } << false;
        // A fitting launch without the fitting goes on with the audiogram.
        QTest::newRow("no fitting data") << QStringList { "launch/kind=1", "launch/side=0" }
                                         << QString() << QStringList { "Corrupted data!" } << true;
        QTest::newRow("unreadable audiogram")
            << QStringList() << "<Audiogram" << QStringList { "Corrupted data!" } << false;
    }
    void theLaunchResultDecidesWhatFollows()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, audiogram);
        QFETCH(QStringList, titles);
        QFETCH(bool, named);
        // "launch/kind=1" is split into the key "launch/kind" and the value "1". The second
        // section() call takes everything after the first equals sign.
        for (const QString &setting : settings)
            setNoah(setting.section('=', 0, 0), setting.section('=', 1));
        // A row without audiogram text leaves the file out altogether instead of writing an empty
        // one.
        if (!audiogram.isEmpty()) {
            QFile file(noahFolder->filePath("audiogram-1.xml"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(audiogram.toUtf8());
        }
        start();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The launch waits for the event loop, not for the show.
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList());
        QVERIFY(!window->windowTitle().contains("[Jane Doe]"));
        // The manual clock moves only here. Before this step neither a box nor the client's name
        // was there, so what follows is the result of the launch that runs within it.
        clock.advance(5);
        QCOMPARE(MsgBoxScript::shownTitles(), titles);
        QCOMPARE(window->windowTitle().contains("[Jane Doe]"), named);
        // The last two checks do not depend on the row: they hold after a failed launch as well as
        // after a good one.
        QVERIFY(window->findChild<QPushButton *>("btnClient")->isHidden());
        QVERIFY(window->findChild<QMenu *>("menuSelect_Language")->isEnabled());
    }

    // "Store in Database" in NOAH's database that NOAH refuses for want of a
    // current client asks NOAH to set one and is tried once more.
    void aSaveWithoutAClientIsTriedAgainOnceNoahSetsOne()
    {
        start();
        launch();
        // Stored after launch(), so that the launch itself does not meet this result.
        setNoah("results/setLeftProductNames", 3);
        glb_data.ha1.currentAmpType = cadmo;
        // The type is forced to 999, the db-type of the configuration file, just for the click,
        // and goes back to the 0 that init() sets.
        glb_data.dbTypeCache = 999;
        window->finalizationScreen()->findChild<QPushButton *>("butWriteDb")->click();
        glb_data.dbTypeCache = 0;
        QFile calls(noahFolder->filePath("calls.log"));
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QStringList records = QString::fromUtf8(calls.readAll()).split('\n');
        // The log must show the first try, one request for a client and the second try. As the
        // result of 3 stays in place, the second try is refused too, and a third record would mean
        // that the save keeps on trying.
        QCOMPARE(records.filter("SetPatient()").size(), 1);
        QCOMPARE(records.filter("setLeftProductNames").size(), 2);
        QCOMPARE(MsgBoxScript::shownKeys().size(), 1);
    }

    void noahsEventsReachTheWindow()
    {
        start();
        launch();
        // The new name has to be in the module's settings before the event is handled, since the
        // title is checked directly afterwards.
        setNoah("patient/name", "John Roe");
        noah().setLastEvent(13);
        noah().handleLastNoahEvent();
        QVERIFY(window->windowTitle().contains("[John Roe]"));

        // A new launch shows the instrument page with both slots emptied.
        glb_data.ha1.currentAmpType = cadmo;
        noah().setLastEvent(18);
        noah().handleLastNoahEvent();
        QCOMPARE(stackPage(), int(PageInstrument));
        QCOMPARE(glb_data.ha1.ampType(), -1);
        QVERIFY(window->windowTitle().endsWith("    L: (No Aid)    R: (No Aid)"));
    }

    // The second question names what the window holds unsaved, and its answer
    // keeps the window from asking again.
    void aClientSwitchAsksAboutTheWindowsUnsavedData()
    {
        start();
        launch();
        changeSlot0();
        // Replies are used in the order they are queued: Yes for the change of patient, Accept for
        // the changed parameters.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        MsgBoxScript::queue(MsgBoxScript::PressAccept);
        noah().setLastCallBack(2);
        noah().handleLastNoahCallBack();
        QCOMPARE(MsgBoxScript::shownTitles(),
            (QStringList { "Noah user wants to change patient", "Parameters have changed." }));
        // Without this check the next comparison would also pass if both texts were empty.
        QVERIFY(!MsgBoxScript::shown()[1].text.isEmpty());
        QCOMPARE(MsgBoxScript::shown()[1].text, window->unsavedDataMessage());
        QVERIFY(window->isChangesHandled());
    }

    // NOAH's close request with nothing unsaved ends the run with the geometry
    // kept, without a question.
    void noahsCloseRequestReachesTheExitSequence()
    {
        start();
        launch();
        noah().setLastEvent(25);
        noah().handleLastNoahEvent();
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList { "Noah has asked to disconnect." });
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting");
        QVERIFY(settings.contains("MainWindow/windowState"));
    }

    void noahsQuestionsAreAnsweredOnlyWithTheirButtons_data()
    {
        QTest::addColumn<QString>("key");
        // The key of the expected box doubles as the row's name.
        for (const char *key :
            { "Different data", "NoahAcceptToDisconnect", "NoahCanSwitchPatient" })
            QTest::newRow(key) << QString(key);
    }
    // Escape and the window's close leave the question open, so that neither
    // answers it unchosen: the No pressed after them is its answer. For the
    // launched session that differs from the instrument, No takes the
    // session's data, which the instrument lacks until the next write.
    void noahsQuestionsAreAnsweredOnlyWithTheirButtons()
    {
        QFETCH(QString, key);
        start();
        GenericAmp &amp = glb_data.ha1;
        amp.currentAmpType = cadmo;
        amp.noLiveInstrument = false;
        amp.fullSerialNumber = "0E00000001";
        amp.setModelId(3);
        amp.programMaps[0][cadmo] = { { "Band_x", 2 } };
        // The session agrees with the slot in type, model, serial number, tube and tip, so the one
        // difference left is Band_x: 2 in the instrument and 9 in the session.
        LaunchedSession &session = noah().launchedSession[0];
        session.ampId = cadmo;
        session.modelId = 3;
        session.serialNo = amp.fullSerialNumber;
        session.tubeType = short(amp.getTubingTypeKrtSide());
        session.tipType = short(amp.getTipVentTypeKrtSide());
        session.programParams[0]["Band_x"] = 9;
        // Three replies for one box. A single shown key together with no pending reply proves that
        // Escape and the close were used up by the same box that No then answered.
        MsgBoxScript::queue(MsgBoxScript::PressEscape);
        MsgBoxScript::queue(MsgBoxScript::CloseWindow);
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        if (key == "Different data")
            noah().compareWithConnectedInstruments();
        else if (key == "NoahAcceptToDisconnect")
            QCOMPARE(noah().askAcceptDisconnect(), 0);
        else
            QCOMPARE(noah().askAllowPatientSwitch(), 0);
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { key });
        QCOMPARE(MsgBoxScript::pendingReplies(), 0);
        if (key == "Different data") {
            QCOMPARE(amp.get_a_param(0, "Band_x"), 9);
            QVERIFY(amp.isDeviceOutOfSync());
        }
    }

    void thePageRequestsShowTheirPages()
    {
        start();
        WindowNoahHost host(*window);
        host.showTuning();
        QCOMPARE(stackPage(), int(PageTuning));
        host.showPreFitting();
        QCOMPARE(stackPage(), int(PagePreFitting));
        host.showInstrumentSelection();
        QCOMPARE(stackPage(), int(PageInstrument));
        // Here the slot is given a type first, so that the -1 afterwards shows that the request
        // emptied it.
        glb_data.ha1.currentAmpType = cadmo;
        host.simulateInstruments();
        QCOMPARE(glb_data.ha1.ampType(), -1);
    }

private:
    // A case that ended the run asked the event loops to end; an event loop
    // run to its end starts the next case afresh.
    static void clearQuitRequest()
    {
        // The timer is set before exec() because a quit() called before the loop runs would have
        // no effect on it. It fires on the first turn and ends the loop.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    void setNoah(const QString &key, const QVariant &value) const
    {
        // The settings object lives only for this call; its destructor writes the file, so the
        // value is on disk when setNoah() returns.
        QSettings settings(noahFolder->filePath("zerlin.ini"), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    void start()
    {
        // The window is owned through a plain pointer that cleanup() deletes, so a case calls
        // start() once. Boxes shown by the constructor are dropped from the record.
        window = new MainWindow;
        MsgBoxScript::clear();
    }
    void launch()
    {
        // Launches directly instead of advancing the clock, and forgets the boxes of the launch so
        // that a case counts only its own.
        window->LaunchNoah();
        QVERIFY(window->windowTitle().contains("[Jane Doe]"));
        MsgBoxScript::clear();
    }
    Noah &noah() const { return *window->noahBinding(); }
    int stackPage() const
    {
        return window->findChild<QStackedWidget *>("mainScreen")->currentIndex();
    }
    // A recorded change of slot 0's live instrument, not yet written.
    void changeSlot0()
    {
        GenericAmp &amp = glb_data.ha1;
        amp.currentAmpType = cadmo;
        amp.noLiveInstrument = false;
        amp.programMaps[0][cadmo] = { { "matrix_gain", 0 } };
        // The history starts at a gain of 0 and the push records the 7, which leaves one step to
        // undo. If the value were changed before the reset, it would become the starting point and
        // not a change.
        window->resetUndoHistory();
        amp.programMaps[0][cadmo]["matrix_gain"] = 7;
        window->pushUndo(false);
        amp.deviceUnsynced = true;
    }

    UiScratchFolder scratch;
    // Installed by address in init() and taken out again in cleanup(), after the window is gone.
    platform::ManualClock clock;
    // Held by pointer because each case needs a new folder and a QTemporaryDir cannot be assigned.
    std::unique_ptr<QTemporaryDir> noahFolder;
    MainWindow *window = nullptr;
};

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in this source file, so
// the generated moc code has to be included after it.
QTEST_MAIN(MainWindowNoahTest)
#include "mainwindownoah_test.moc"
