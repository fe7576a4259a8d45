/*
 * Runs the detection from the click on "Detect" down to simulated instruments and checks what the
 * screen, the slots and the message boxes say afterwards. place() puts an instrument on a channel
 * of the simulator, a test may then spoil its memory or refuse its confirmations, detect() presses
 * the button, and the result is read from glb_data.ha1, glb_data.ha2 and the recorded boxes.
 * Instruments must be placed before the detection that is to find them, and answers to questions
 * must be queued before the question comes up. Programmer, simulator, clock and global settings
 * are shared by all cases, so init() and cleanup() put them back.
 */
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/cloud/cloudstore.h"
#include "platform/velionsim/velion4instrument.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/ui/instrumentscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The pass code of the manufacturer data, and the tube kinds of the models.
const char simulatorConfiguration[] = "<disc-analogue>NDMyMQ==</disc-analogue>";

} // namespace

// Detection on the instrument screen with Velion4 instruments of the simulator
// behind the HI-PRO stand-in and the delivered Velion4 library.
class InstrumentDetectTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The slots find the delivered libraries from the window's first call on.
        platform::setProgramFolder(REAL_PROGRAM_DIR);
        fixture.start(simulatorConfiguration);
        // No instrument and no programmer state of an earlier case may be found by this one.
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        // Time runs on a clock the test holds, not on the computer's.
        platform::setClock(&clock);
        glb_data.currentRLChannel = 4;
        glb_data.interfaceType = 0;
        glb_data.showHelpingMessages = 0;
        // Off by default, so that only the test of automatic muting finds muted instruments.
        glb_data.autoMute = 0;
    }
    void cleanup()
    {
        // The test's own pointers go first, then the connection is closed and the slots return to
        // channels 0 and 1, as some rows set them to a channel that does not exist.
        instruments.clear();
        static_cast<void>(glb_data.ha1.closeAll()); // Teardown: the case is over.
        glb_data.ha1.setSide(0);
        glb_data.ha2.setSide(1);
        fixture.stop();
        platform::instrumentSimulator().reset();
        // The platform was given the address of a member of this object, so it is taken back
        // before the object goes.
        platform::setClock(nullptr);
        glb_data.interfaceType = 0;
    }

    void bothSimulatedInstrumentsAreDetectedAndRead()
    {
        place(0, 210);
        place(1, 212);
        // Both slots first hold a simulated choice, and slot 0 a model of another family. The
        // detection has to replace this and not just fill empty slots.
        screen()->clickSimulate();
        fixture.click(0, "brisko", "B1");
        QStringList statusTexts;
        // The text stands in the status bar only while the detection runs, so the messages are
        // collected as they come.
        connect(fixture.window->statusBar(), &QStatusBar::messageChanged, this,
            [&statusTexts](const QString &text) { statusTexts << text; });
        QSignalSpy changed(screen(), &Instrument::instrumentChanged);

        // Watcher and spy are connected by now, so nothing the detection sends is missed.
        detect();

        QVERIFY(statusTexts.contains("Instrument Detection in Progress..."));
        QCOMPARE(glb_data.ha1.ampType(), 21);
        QCOMPARE(glb_data.ha2.ampType(), 21);
        QVERIFY(!glb_data.ha1.noLiveInstrument);
        QVERIFY(!glb_data.ha2.noLiveInstrument);
        QCOMPARE(screen()->familyModelText(0), QString("Velion4 -> V4 Mini"));
        QCOMPARE(screen()->familyModelText(1), QString("Velion4 -> V4 Power"));
        QCOMPARE(fixture.label(0), QString("Velion4 -> V4 Mini"));
        QCOMPARE(fixture.rows(0), QStringList({ "Velion4", "  V4 Mini | RIC" }));
        QCOMPARE(fixture.rows(1), QStringList({ "Velion4", "  V4 Power | BTE" }));
        // The box with the linked models has to stand in the tree of the detected model; the
        // reprogramming tests work through it.
        QVERIFY(fixture.tree(0)->findChild<QComboBox *>("linkedComboBox0"));
        QCOMPARE(glb_data.ha1.microphoneName, QString("Omni"));
        QVERIFY(screen()->findChild<QStackedWidget *>("stackedWidgetMuting1")->isVisible());
        QVERIFY(!screen()->findChild<QLabel *>("labelNotifyHa1Left")->isHidden());
        QVERIFY(!screen()->findChild<QLabel *>("labelNotifyHa2Right")->isHidden());
        QVERIFY(!glb_data.ha1.holdMute);
        // What was just read from the instrument is not stored as a session yet, so the slot
        // counts as differing from the database.
        QVERIFY(glb_data.ha1.isDatabaseOutOfSync());
        // The simulation reset, then the detection.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(shownBoxes(), QStringList());
        // An empty result would mean that no picture was saved.
        QVERIFY(!saveScreenshot(*fixture.window, "instrument-detected-both-ears").isEmpty());
    }

    void everyProblemIsToldInOneBox_data()
    {
        // In "modelIds" 0 stands for no instrument, and a negative number for an instrument of
        // another manufacturer. "firstBeforeTheChange" says whether the first box comes up before
        // instrumentChanged() is sent, and "ampTypes" what is left in the slots, with -1 for
        // nothing.
        QTest::addColumn<QList<int>>("modelIds");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("firstBeforeTheChange");
        QTest::addColumn<QList<int>>("ampTypes");
        const QString modelIdText
            = "Left instrument cannot be used with this version of fitting software.\n"
              "It is programmed with Model ID not compatible with these products.\n\n";
        QTest::newRow("no programmer")
            << QList<int> { 210, 212 } << QList<int> { 9, 9 }
            << QStringList { "No programmer connected or wrong programmer type selected.\n\n"
                             "Reason given by the driver: vxBadArgument - Function was "
                             "passed invalid data.\n" }
            << false << QList<int> { -1, -1 };
        // A failure of one channel does not cost the other: the left instrument is read and stays,
        // and both sentences of the box name the right ear.
        QTest::newRow("no programmer for the right ear")
            << QList<int> { 210, 212 } << QList<int> { 0, 9 }
            << QStringList { "Right detect found no programmer connected or wrong programmer type "
                             "selected.\n\n"
                             "Right detect, reason given by the driver: vxBadArgument - Function "
                             "was passed "
                             "invalid data.\n" }
            << true << QList<int> { 21, -1 };
        QTest::newRow("no instruments")
            << QList<int> { 0, 0 } << QList<int> { 0, 1 }
            << QStringList { "No instruments detected.\n" } << false << QList<int> { -1, -1 };
        // The row's -7 gives an instrument with model id 7 and manufacturer 7 instead of the usual
        // 5. It is refused for its manufacturer, and the left one stays.
        QTest::newRow("another maker's on the right")
            << QList<int> { 210, -7 } << QList<int> { 0, 1 }
            << QStringList { "Right instrument cannot be used with this version of fitting "
                             "software.\n"
                             "It is programmed for a different manufacturer.\n\n" }
            << true << QList<int> { 21, -1 };
        // Told while the instrument is still there, then dropped: nothing is left.
        QTest::newRow("a model id the library lacks on the left")
            << QList<int> { 999, 0 } << QList<int> { 0, 1 }
            << QStringList { modelIdText, "No instruments detected.\n" } << true
            << QList<int> { -1, -1 };
    }
    void everyProblemIsToldInOneBox()
    {
        QFETCH(QList<int>, modelIds);
        QFETCH(QList<int>, channels);
        QFETCH(QStringList, texts);
        QFETCH(bool, firstBeforeTheChange);
        QFETCH(QList<int>, ampTypes);
        // The sign only chooses the manufacturer, so the id is placed without it: 210 gives model
        // 210 of manufacturer 5.
        for (int channel : { 0, 1 }) {
            if (modelIds[channel] != 0)
                place(channel, std::abs(modelIds[channel]), modelIds[channel] < 0 ? 7 : 5);
        }
        // A channel the programmer does not have cannot be opened.
        glb_data.ha1.setSide(channels[0]);
        // The slots' channels are changed only after the instruments are placed on 0 and 1. In the
        // rows with channel 9 the instruments are there but cannot be reached.
        glb_data.ha2.setSide(channels[1]);
        QSignalSpy changed(screen(), &Instrument::instrumentChanged);
        QList<bool> beforeTheChange;
        // Called for each box while it is up. An empty spy at that moment means that the change
        // has not been announced yet, so one entry per box records the order.
        MsgBoxScript::setObserver([&](QDialog &) { beforeTheChange << changed.isEmpty(); });

        detect();
        // The observer holds references to local variables, so it is removed as soon as the
        // detection is over.
        MsgBoxScript::setObserver(nullptr);

        QStringList expected;
        // One entry of "texts" is one whole box. A row with two entries therefore expects two
        // boxes, in this order.
        for (const QString &text : texts)
            expected << "Information | Detection Results... | " + text;
        QCOMPARE(shownBoxes(), expected);
        // Only the first box is held to the order; a second one may come at another time.
        QCOMPARE(beforeTheChange.first(), firstBeforeTheChange);
        QCOMPARE(QList<int>({ glb_data.ha1.ampType(), glb_data.ha2.ampType() }), ampTypes);
        // Screen and slot must agree: a model text stands there exactly when the slot has a type.
        // In no row does the second slot keep an instrument.
        QCOMPARE(screen()->familyModelText(0).isEmpty(), ampTypes[0] == -1);
        QVERIFY(screen()->familyModelText(1).isEmpty());
    }

    // An instrument found but not read is dropped and its ear named; with no
    // instrument at all on the other ear the HI-PRO's port is the likely cause.
    void aFailedReadIsReportedByEar_data()
    {
        QTest::addColumn<QList<int>>("modelIds");
        QTest::addColumn<QList<bool>>("unreadable");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ampTypes");
        const QString connections
            = "intermittent communication detected.\n\nCheck instrument connections.";
        // The longer text belongs to the rows where neither slot ends with an instrument. If the
        // other ear was read, the programmer's port evidently works and the advice on it is left
        // out.
        const QString port
            = "intermittent communication detected.\n\nCheck instrument connections, and verify "
              "the "
              "Hipro is using a supported COM port (1 through 4) then run the Hipro Configuration "
              "software. Consult the Hipro documentation on how to change the COM port.";
        QTest::newRow("the left one, the right one read")
            << QList<int> { 210, 212 } << QList<bool> { true, false } << "Left " + connections
            << QList<int> { -1, 21 };
        QTest::newRow("the right one, the left one read")
            << QList<int> { 210, 212 } << QList<bool> { false, true } << "Right " + connections
            << QList<int> { 21, -1 };
        // Two failed reads make one sentence naming both ears, not two boxes.
        QTest::newRow("both") << QList<int> { 210, 212 } << QList<bool> { true, true }
                              << "Left and Right " + port << QList<int> { -1, -1 };
        QTest::newRow("the left one, none on the right")
            << QList<int> { 210, 0 } << QList<bool> { true, false } << "Left " + port
            << QList<int> { -1, -1 };
    }
    void aFailedReadIsReportedByEar()
    {
        QFETCH(QList<int>, modelIds);
        QFETCH(QList<bool>, unreadable);
        QFETCH(QString, text);
        QFETCH(QList<int>, ampTypes);
        for (int channel : { 0, 1 }) {
            if (modelIds[channel] == 0)
                continue;
            // The checksums are written in here, so the change to the memory has to follow it. One
            // number raised by one is enough to make them wrong.
            place(channel, modelIds[channel]);
            // A memory whose checksum does not hold cannot be read.
            if (unreadable[channel])
                ++instruments[channel]->memory[37];
        }
        detect();
        // Exactly one box: the ear that was read, or that holds no instrument, gets none of its
        // own.
        QCOMPARE(shownBoxes(), QStringList { "Information | Detection Results... | " + text });
        QCOMPARE(QList<int>({ glb_data.ha1.ampType(), glb_data.ha2.ampType() }), ampTypes);
        for (int slot : { 0, 1 })
            QCOMPARE(screen()->familyModelText(slot).isEmpty(), ampTypes[slot] == -1);
    }

    // With the right ear first, slot 0's problem is told of the right ear, as
    // the page's side label and the stored-session warning name it.
    void theBoxNamesTheEarTheSlotDrives()
    {
        // The instrument stays on channel 0 with a model id the library lacks; only the order of
        // the ears is turned, so only the word "Right" may differ from the left-ear text.
        fixture.window->isLeftEarFirst = false;
        place(0, 999);
        detect();
        // Put back before the comparison, because a failed one leaves the test at once.
        fixture.window->isLeftEarFirst = true;
        QCOMPARE(shownBoxes(),
            QStringList(
                { "Information | Detection Results... | Right instrument cannot be used with this "
                  "version "
                  "of fitting software.\nIt is programmed with Model ID not compatible with these "
                  "products.\n\n",
                    "Information | Detection Results... | No instruments detected.\n" }));
    }

    void aVanishedInstrumentLeavesNoSelection()
    {
        place(0, 210);
        // The first detection must succeed; otherwise the empty slot at the end would prove
        // nothing.
        detect();
        QCOMPARE(screen()->familyModelText(0), QString("Velion4 -> V4 Mini"));
        // The instrument goes from the test's map and from the simulator, as if it had been
        // unplugged between two detections.
        instruments.clear();
        platform::instrumentSimulator().reset();
        // Leaves only the boxes of the second detection.
        MsgBoxScript::clear();
        detect();
        QCOMPARE(glb_data.ha1.ampType(), -1);
        QVERIFY(glb_data.ha1.noLiveInstrument);
        QCOMPARE(screen()->familyModelText(0), QString());
        QCOMPARE(shownBoxes(),
            QStringList { "Information | Detection Results... | No instruments detected.\n" });
    }

    void automaticMutingMutesTheDetectedInstruments()
    {
        place(0, 210);
        glb_data.autoMute = 1;
        detect();
        QVERIFY(glb_data.ha1.isMuted());
        auto *muting = screen()->findChild<QStackedWidget *>("stackedWidgetMuting1");
        // The page offers the opposite of the present state: a muted instrument shows the unmute
        // page, and after the click on "UnMute" the mute page comes up.
        QCOMPARE(muting->currentWidget()->objectName(), QString("pageUnMute1"));
        screen()->findChild<QPushButton *>("butUnMute1")->click();
        QVERIFY(!glb_data.ha1.isMuted());
        QCOMPARE(muting->currentWidget()->objectName(), QString("pageMute1"));
        screen()->findChild<QPushButton *>("butMute1")->click();
        QVERIFY(glb_data.ha1.isMuted());
    }

    void reprogrammingWritesTheLinkedModelOnlyOnYes()
    {
        place(0, 210);
        // Before the detection, so that the instrument already takes the configuration's pass code
        // when it is reprogrammed.
        openManufacturerData(0);
        detect();
        auto *box = fixture.tree(0)->findChild<QComboBox *>("linkedComboBox0");
        QVERIFY(box);
        MsgBoxScript::clear();
        // The answer is queued first, because the question comes up during the signal two lines on
        // and is answered from this queue.
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        box->setCurrentIndex(2);
        // Setting the index by program does not send textActivated(), which Qt keeps for a choice
        // by the user, so the test sends it itself.
        emit box->textActivated(box->itemText(2));
        // After "No" the list shows the old model again and no block has been written to the
        // instrument.
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(instruments[0]->loadedMdaBlocks.empty());
        const ShownMessageBox question = MsgBoxScript::shown().first();
        QCOMPARE(question.key, QString("Instrument reprogram"));
        QCOMPARE(question.title, QString("Reprogram the instrument"));
        QCOMPARE(question.text,
            QString("This will reprogram the instrument with a new model.  After that you will "
                    "need to press detect to use it.\n\nAre you sure you want to reprogram the "
                    "instrument? "));
        QCOMPARE(question.buttons.mid(0, 2), QStringList({ "Yes", "No" }));
        // "No" has both the default and the focus, so a careless Enter writes nothing.
        QCOMPARE(question.defaultButton, QString("No"));
        QCOMPARE(question.focusButton, QString("No"));

        MsgBoxScript::queue(MsgBoxScript::PressYes);
        // Chosen once more, since the refusal put the list back to its first entry.
        box->setCurrentIndex(2);
        emit box->textActivated(box->itemText(2));
        QVERIFY(!instruments[0]->loadedMdaBlocks.empty());
        // The id in the instrument's manufacturer data must be the one the slot now holds, and no
        // longer 210.
        QCOMPARE(instruments[0]->mda[3], uint16_t(glb_data.ha1.getModelId()));
        QVERIFY(glb_data.ha1.getModelId() != 210);
        // The slot is emptied although the write succeeded: the question says that a new detection
        // is needed before the instrument can be used.
        QCOMPARE(screen()->familyModelText(0), QString());
        QCOMPARE(glb_data.ha1.ampType(), -1);
        auto *unselect = fixture.screen->findChild<QWidget *>("frameLeft")
                             ->findChild<QPushButton *>("butUnSelectInstrument");
        QCOMPARE(unselect->toolTip(), QString("No Instrument"));
        QCOMPARE(fixture.window->statusTip(), QString("Reprogramming instrument finished"));
    }

    void aReprogrammingTheInstrumentRefusesIsTold_data()
    {
        QTest::addColumn<bool>("passcodeKnown");
        // The refused pass code stays noted for the next full write to tell,
        // so it comes last.
        QTest::newRow("the burn is refused") << true;
        QTest::newRow("the manufacturer data's pass code is another") << false;
    }
    void aReprogrammingTheInstrumentRefusesIsTold()
    {
        QFETCH(bool, passcodeKnown);
        place(0, 210);
        // Without this the instrument keeps a pass code that does not fit the configuration, and
        // the reprogramming fails at that point instead of at the burn.
        if (passcodeKnown)
            openManufacturerData(0);
        detect();
        auto *box = fixture.tree(0)->findChild<QComboBox *>("linkedComboBox0");
        QVERIFY(box);
        // Taken away only after the detection, so that the instrument is found and read as usual
        // and just the writing meets the refusal.
        instruments[0]->confirmation = 0;
        instruments[0]->mdaConfirmation = 0;
        MsgBoxScript::clear();
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        box->setCurrentIndex(2);
        emit box->textActivated(box->itemText(2));
        QCOMPARE(fixture.window->statusTip(), QString("Reprogramming instrument failed"));
        // The question answered with "Yes", then the box that tells the failure.
        QCOMPARE(MsgBoxScript::shown().size(), 2);
        const ShownMessageBox told = MsgBoxScript::shown().last();
        QCOMPARE(told.key, QString("Instrument not reprogrammed"));
        QCOMPARE(told.title, QString("Reprogramming instrument failed"));
        QCOMPARE(told.text,
            QString("The instrument was not reprogrammed: the new model is not stored in it.\n\n"
                    "Check the instrument and the programmer, press detect, then reprogram "
                    "again."));
    }

    void inCloudModeSerialNumbersAndTheServiceAreChecked()
    {
        // init() has already started the fixture with the plain configuration. It is stopped and
        // started again, because the manufacturer id has to be in the configuration from the
        // start.
        fixture.stop();
        fixture.start(QString(simulatorConfiguration) + "<manufacturer-id>39</manufacturer-id>");
        // The cloud edition's start tells that it has no NAL-NL2 library here.
        MsgBoxScript::clear();
        place(0, 210);
        place(1, 212);
        detect();

        const QString serial = glb_data.ha1.getFullSerialNumber();
        QVERIFY(!serial.isEmpty());
        // The simulator numbers its instruments "1-196612": a digit where a model letter would
        // stand.
        QCOMPARE(serial, QString("1-196612"));
        // A copy of the record, from which keys, titles and texts are compared one after the
        // other.
        const QList<ShownMessageBox> boxes = MsgBoxScript::shown();
        QStringList keys;
        for (const ShownMessageBox &box : boxes)
            keys << box.key;
        // Neither model numbers its instruments with a letter; no cloud library answers.
        QCOMPARE(keys,
            QStringList({ "Instrument mismatch", "Instrument mismatch",
                "Internet Connection problem", "Internet Connection problem" }));
        QCOMPARE(boxes[0].title,
            QString("Error! Left instrument contains an invalid serial number: %1...").arg(serial));
        QCOMPARE(boxes[0].text,
            QString("Instrument has mismatched information programmed in it!\n\nIt has serial "
                    "number \"%1\" that indicates model \"Unknown Model\", but it is programmed as "
                    "model \"V4 Mini\"")
                .arg(serial));
        QVERIFY(boxes[1].title.startsWith(
            "Error! Right instrument contains an invalid serial number: "));
        QVERIFY(boxes[1].text.endsWith("but it is programmed as model: \"V4 Power\""));
        QCOMPARE(boxes[2].title, QString("Warning!  Check Internet Connection"));
        // Both instruments were detected and have serial numbers, yet neither stays in its slot
        // once the checks have failed.
        QCOMPARE(glb_data.cloudStatus, QString("NotConnected"));
        QCOMPARE(glb_data.ha1.ampType(), -1);
        QCOMPARE(glb_data.ha2.ampType(), -1);
    }

    // Each instrument's stored fitting was made for the other ear: the notice
    // of each slot names the ear that slot drives.
    void theSideNoticeNamesTheEarOfEachSlot()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir programs(REAL_PROGRAM_DIR);
        for (const QString &library : programs.entryList({ "lib*.so" }, QDir::Files))
            QVERIFY(QFile::link(programs.filePath(library), folder.filePath(library)));
        QVERIFY(QFile::link(
            QString(CLOUD_STANDIN_DIR) + "/libTidewell.so", folder.filePath("libTidewell.so")));
        qputenv("KRT_CLOUD_STORE", folder.filePath("store").toUtf8());
        fixture.stop();
        platform::setProgramFolder(folder.path().toStdString());
        fixture.start(QString(simulatorConfiguration) + "<manufacturer-id>39</manufacturer-id>");
        place(0, 210);
        place(1, 212);
        // This first detection serves only to learn the serial numbers, under which the records
        // are stored below.
        detect();
        const QString left = glb_data.ha1.getFullSerialNumber();
        const QString right = glb_data.ha2.getFullSerialNumber();
        // The records are kept by serial number, so two equal ones would overwrite each other.
        QVERIFY(!left.isEmpty() && left != right);
        cloudstandin::CloudStore store(folder.filePath("store").toStdString());
        // Stored crosswise: the left instrument as last fitted on the right ear and the right one
        // on the left.
        store.setRecord(left.toStdString(), "right", "history-1");
        store.setRecord(right.toStdString(), "left", "history-2");
        MsgBoxScript::clear();

        detect();
        // Taken back before the comparison, which would leave the test if it failed, and the later
        // cases must not find the store.
        qunsetenv("KRT_CLOUD_STORE");
        QStringList notices;
        for (const ShownMessageBox &box : MsgBoxScript::shown())
            if (box.key == "KDSideValidation")
                notices << box.title + ": " + box.text;
        const QString rest
            = "\n\nSwitch the hearing aid to the other side of the programmer, or press OK if you "
              "want to continue with the current set up.";
        QCOMPARE(notices,
            QStringList({ "Notice: The database indicates that the left hearing aid was previously "
                          "programmed for the right ear."
                    + rest,
                "Notice: The database indicates that the right hearing aid was previously "
                "programmed for the left ear."
                    + rest }));
    }

private:
    Instrument *screen() const { return fixture.screen; }

    // A Velion4 instrument of the model id and manufacturer on the channel.
    void place(int channel, int modelId, uint16_t manufacturer = 5)
    {
        // Held by a shared pointer, so that the tests can change the instrument's memory and read
        // what was written to it after it was placed.
        auto instrument = std::make_shared<platform::Velion4Instrument>(channel);
        slotinstruments::prepareVelion(*instrument, 21, uint16_t(modelId));
        // The manufacturer fills the low bits beside a fixed bit 12: 5 gives 4096 + 5 = 4101, and
        // 7 gives 4103. The manufacturer data carries the same number, so both places name one
        // manufacturer.
        instrument->identity[2] = uint16_t((1 << 12) | manufacturer);
        instrument->mda[2] = instrument->identity[2];
        // Last, because the checksums have to cover the values set just before.
        instrument->writeChecksums();
        instruments[channel] = instrument;
    }
    // The instrument's manufacturer data opens with the configuration's pass code.
    void openManufacturerData(int channel)
    {
        instruments[channel]->mda[98] = 4321;
        // The pass code was written after place() had made the checksums, so they are made anew;
        // otherwise the instrument could not be read.
        instruments[channel]->writeChecksums();
    }
    // The whole detection, its boxes included, runs within the click, so the callers can check the
    // result in the next line.
    void detect() { screen()->findChild<QPushButton *>("butDetectHA")->click(); }

    InstrumentScreenFixture fixture;
    platform::ManualClock clock;
    // By channel. An entry is there only for a channel that place() has filled, so a test may
    // reach into the map only after that.
    QMap<int, std::shared_ptr<platform::Velion4Instrument>> instruments;
};

QTEST_MAIN(InstrumentDetectTest)
#include "instrumentdetect_test.moc"
