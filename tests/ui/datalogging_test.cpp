#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/velion16sim/velion16instrument.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/ui/instrumentscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/datalog/calderdatalogging.h"
#include "ui/datalog/datalogging.h"
#include "ui/datalog/velion16datalog.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The drivers' interface of a simulated instrument.
constexpr short simulationInterface = 2;

// One event as the instrument writes it: a power-on word is followed by its
// whole clock, every other word holds the low ten bits of the clock.
struct Event {
    int type;
    int time;
    int program = 0;
    int vc = 0;
};

std::vector<uint32_t> wordsOf(const std::vector<Event> &events)
{
    std::vector<uint32_t> words;
    for (const Event &e : events) {
        const uint32_t time = e.type == 1 ? 0 : uint32_t(e.time & 0x3FF);
        words.push_back(uint32_t(e.type << 17) | uint32_t(e.vc << 10) | time
            | (e.program == 4 ? 0x800000u : uint32_t(e.program << 15)));
        if (e.type == 1)
            words.push_back(uint32_t(e.time));
    }
    return words;
}

// Two wearings: program 0 from 100, a push button to program 1 at 130, the
// next power-on at 250 in program 2.
const std::vector<Event> twoWearings = { { 1, 100, 0, 5 }, { 2, 110, 0, 7 }, { 3, 130, 1, 7 },
    { 4, 160, 1, 6 }, { 1, 250, 2, 4 }, { 2, 262, 2, 9 } };
// The second event has no type the instrument writes.
const std::vector<Event> oneCorrupt = { { 2, 10, 0, 3 }, { 5, 20, 0, 3 }, { 3, 30, 1, 3 } };

// A full ring of 100 wearings (500 words), stored from the middle of a wearing on.
std::vector<uint32_t> fullRing()
{
    std::vector<Event> events;
    for (int k = 0; k < 100; ++k) {
        const int base = 1024 * (k + 1);
        events.push_back({ 1, base + 10, k % 5, k % 32 });
        events.push_back({ 2, base + 20, k % 5, (k + 1) % 32 });
        events.push_back({ 3, base + 30, (k + 1) % 5, (k + 1) % 32 });
        events.push_back({ 4, base + 40, (k + 1) % 5, (k + 1) % 32 });
    }
    const std::vector<uint32_t> ordered = wordsOf(events);
    std::vector<uint32_t> stored(ordered.begin() + 188, ordered.end());
    stored.insert(stored.end(), ordered.begin(), ordered.begin() + 188);
    return stored;
}

// The records of a log file without their time stamps; the file is removed.
QStringList takeRecords(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression stamp("^\\[[^\\]]*\\] ");
    QStringList records;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        records << QString(line).remove(stamp);
    file.remove();
    return records;
}

QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

} // namespace

// The three data-logging pages of the main window over the instrument
// simulator behind the HI-PRO stand-in and the delivered libraries.
class DataLoggingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        platform::setProgramFolder(REAL_PROGRAM_DIR);
        fixture.start("<disc-analogue>NDMyMQ==</disc-analogue>");
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        platform::setClock(&clock);
        glb_data.currentRLChannel = 4;
        glb_data.interfaceType = 0;
        glb_data.showHelpingMessages = 0;
        glb_data.autoMute = 0;
    }
    void cleanup()
    {
        static_cast<void>(glb_data.ha1.closeAll()); // Teardown: the case is over.
        glb_data.ha1.dataLog.clear();
        glb_data.ha2.dataLog.clear();
        glb_data.ha1.setSide(0);
        glb_data.ha2.setSide(1);
        glb_data.calderDatalogRead[0] = glb_data.calderDatalogRead[1] = false;
        fixture.stop();
        Log::resetSwitchForTest();
        platform::instrumentSimulator().reset();
        platform::setClock(nullptr);
    }

    void theLogOfEachSideIsReadDecodedAndShown()
    {
        platform::Velion8Instrument left { 0 };
        platform::Velion8Instrument right { 1 };
        putLog(left, wordsOf(twoWearings), 6, 400);
        putLog(right, wordsOf(oneCorrupt), 3, 100);
        detect(glb_data.ha1, 0, 23);
        detect(glb_data.ha2, 1, 23);
        takeRecords("errors.log");

        fixture.window->when_butDatalogging_clicked();

        QCOMPARE(fixture.window->currentPage(), 7);
        QCOMPARE(comboItems(), QStringList({ "Left", "Right" }));
        QCOMPARE(totals(), QStringList({ "6", "66.67", "2", "25.00", "1", "2", "2", "4", "1" }));
        QCOMPARE(listLines(list()),
            QStringList({ "Power On Event: Time = 100 (16.67 hours); Pgm Pos = 0; VC Pos = 5",
                "Volume Control Event: Time = 110 (18.33 hours); Pgm Pos = 0; VC Pos = 7",
                "Push Button Event: Time = 130 (21.67 hours); Pgm Pos = 1; VC Pos = 7",
                "Low Battery Event: Time = 160 (26.67 hours); Pgm Pos = 1; VC Pos = 6",
                "Power On Event: Time = 250 (41.67 hours); Pgm Pos = 2; VC Pos = 4",
                "Volume Control Event: Time = 262 (43.67 hours); Pgm Pos = 2; VC Pos = 9" }));
        DataLogging *page = dataLogging();
        QCOMPARE(page->pieProgramUsage.slices,
            (QMap<QString, int> { { "Program 1", 30 }, { "Program 2", 120 }, { "Program 3", 0 },
                { "Program 4", 0 }, { "Program 5 (ATC)", 0 } }));
        QCOMPARE(page->vcPositionsGraph.barCount, 17);
        QCOMPARE(page->vcPositionsGraph.values.mid(4, 6), QVector<int>({ 1, 1, 1, 1, 0, 1 }));
        QCOMPARE(page->vcPositionsGraph.caption, QString("Average VC Position per wearing is 6.2"));
        QCOMPARE(page->wearTimesGraph.barCount, 24);
        QCOMPARE(page->wearTimesGraph.values.last(), 1);
        QCOMPARE(page->wearTimesGraph.caption, QString("Average time per wearing is 25.0 hours"));
        QCOMPARE(page->wearTimesGraph.labels.first(), QString("01"));
        QVERIFY(takeRecords("errors.log").isEmpty());
        QCOMPARE(takeRecords("leftUi--datalog-parsedFixed.log").size(), 6);
        QVERIFY(!saveScreenshot(*fixture.window, "datalogging-left").isEmpty());

        combo()->setCurrentIndex(1);

        QCOMPARE(totals(), QStringList({ "2", "16.67", "1", "0.00", "1", "1", "0", "1", "0" }));
        QCOMPARE(listLines(list()),
            QStringList({ "Volume Control Event: Time = 10 (1.67 hours); Pgm Pos = 0; VC Pos = 3",
                "Push Button Event: Time = 30 (5.00 hours); Pgm Pos = 1; VC Pos = 3" }));
        const QStringList errors = takeRecords("errors.log");
        QCOMPARE(errors.size(), 2);
        QVERIFY2(
            errors[0].startsWith(
                "Unable to process 33% of the data log read from Right device (1 bad events out "
                "of 3 events). SN: "),
            qPrintable(errors[0]));
        QCOMPARE(errors[1],
            QString(
                "CorruptedEvent: g_Datalogging_Event[1] = 5      %      eventTypeName.size() = 5;  "
                "reason: Event Type out of range"));
        QCOMPARE(takeRecords("rightUi--datalog-parsed.log").size(), 3);
        QCOMPARE(takeRecords("rightUi--datalog-parsedFixed.log").size(), 2);
        QCOMPARE(page->wearTimesGraph.barCount, 12);
        QCOMPARE(page->wearTimesGraph.caption, QString("Average time per wearing is 0.0 hours"));
        QVERIFY(!saveScreenshot(*fixture.window, "datalogging-right-one-rejected").isEmpty());

        // A language change while another page is shown keeps the side and reads nothing.
        fixture.window->when_butInstrumentSelection_clicked();
        const size_t pagesRead = left.datalogPages.size() + right.datalogPages.size();
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &languageChange);
        QCOMPARE(combo()->currentText(), QString("Right"));
        QCOMPARE(left.datalogPages.size() + right.datalogPages.size(), pagesRead);
    }

    // The hours shown on the page and in its event list take the decimal sign
    // of the language chosen at run time.
    void theHoursFollowTheLanguagesDecimalSign_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("hours");
        QTest::addColumn<QString>("firstEvent");
        QTest::addColumn<QString>("vcAverage");
        QTest::newRow("English") << "en" << QStringList { "66.67", "25.00" } << "(16.67 "
                                 << " 6.2";
        QTest::newRow("German") << "de" << QStringList { "66,67", "25,00" } << "(16,67 "
                                << " 6,2";
        QTest::newRow("French") << "fr" << QStringList { "66,67", "25,00" } << "(16,67 "
                                << " 6,2";
    }
    void theHoursFollowTheLanguagesDecimalSign()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, hours);
        QFETCH(QString, firstEvent);
        QFETCH(QString, vcAverage);
        platform::Velion8Instrument left { 0 };
        putLog(left, wordsOf(twoWearings), 6, 400);
        detect(glb_data.ha1, 0, 23);
        fixture.window->when_butDatalogging_clicked();
        const QString file = "lang_" + language + ".qm";
        QVERIFY(language == "en" || QFile::exists(file)
            || QFile::copy(REAL_PROGRAM_DIR "/" + file, file));

        fixture.window->changeLanguage(language);
        settleLanguageSwitch();

        QCOMPARE(QStringList({ totals().at(1), totals().at(3) }), hours);
        QVERIFY2(listLines(list()).value(0).contains(firstEvent),
            qPrintable(listLines(list()).value(0)));
        QVERIFY2(dataLogging()->vcPositionsGraph.caption.endsWith(vcAverage),
            qPrintable(dataLogging()->vcPositionsGraph.caption));
        QVERIFY(!saveScreenshot(*fixture.window, "datalogging-hours-" + language).isEmpty());
        fixture.window->changeLanguage("en");
    }

    // A volume-control event and a push-button event each switch the program
    // they find: the program 0 from 100 to 130, 2 to 150, 3 to 190, 1 to 280
    // and 0 again to the power-on at 300. A volume-control event counts its
    // position even when it keeps it.
    void programChangesOnVolumeControlAndPushButtonEventsAreCounted()
    {
        platform::Velion8Instrument left { 0 };
        const std::vector<Event> events = { { 1, 100, 0, 0 }, { 2, 130, 2, 4 }, { 3, 150, 3, 4 },
            { 2, 190, 1, 6 }, { 2, 200, 1, 6 }, { 3, 280, 0, 7 }, { 1, 300, 0, 7 } };
        putLog(left, wordsOf(events), 7, 400);
        detect(glb_data.ha1, 0, 23);

        fixture.window->when_butDatalogging_clicked();

        QCOMPARE(totals(), QStringList({ "7", "66.67", "3", "33.33", "2", "4", "2", "4", "0" }));
        DataLogging *page = dataLogging();
        QCOMPARE(page->pieProgramUsage.slices,
            (QMap<QString, int> { { "Program 1", 50 }, { "Program 2", 90 }, { "Program 3", 20 },
                { "Program 4", 40 }, { "Program 5 (ATC)", 0 } }));
        QStringList shares;
        for (const auto &line : page->pieProgramUsage.legend())
            shares << line.second;
        QCOMPARE(shares,
            QStringList({ "Program 1 (25%)", "Program 2 (45%)", "Program 3 (10%)",
                "Program 4 (20%)", "Program 5 (ATC) (0%)" }));
        QCOMPARE(page->vcPositionsGraph.values.mid(0, 8), QVector<int>({ 1, 0, 0, 0, 1, 0, 2, 1 }));
        QCOMPARE(page->wearTimesGraph.values.last(), 1);
    }

    void aFullRingDecodesEveryEvent()
    {
        platform::Velion8Instrument left { 0 };
        putLog(left, fullRing(), 400, 1024 * 200);
        detect(glb_data.ha1, 0, 23);

        fixture.window->when_butDatalogging_clicked();

        QCOMPARE(list()->count(), 400);
        QCOMPARE(label("lblvalTotalEvents"), QString("400"));
        QCOMPARE(label("lblvalPowerOnEvents"), QString("100"));
        QCOMPARE(list()->item(0)->text(),
            QString("Power On Event: Time = 1034 (172.33 hours); Pgm Pos = 0; VC Pos = 0"));
        QVERIFY(!saveScreenshot(*fixture.window, "datalogging-full-ring").isEmpty());
    }

    void theFiltersChooseByTypeAndAreKept()
    {
        platform::Velion8Instrument left { 0 };
        putLog(left, wordsOf(twoWearings), 6, 400);
        detect(glb_data.ha1, 0, 23);
        fixture.window->when_butDatalogging_clicked();
        QCOMPARE(comboItems(), QStringList { "Left" });

        box("cbFilterPushButtons")->click();
        QVERIFY(!box("cbFilterAll")->isChecked());
        QCOMPARE(list()->count(), 5); // the other boxes are still checked
        for (const char *name :
            { "cbFilterPowerOn", "cbFilterVolumeControl", "cbFilterLowBattery" })
            box(name)->click();
        QCOMPARE(list()->count(), 0); // nothing checked
        box("cbFilterPowerOn")->click();
        QCOMPARE(list()->count(), 2);
        QVERIFY(list()->item(1)->text().startsWith("Power On Event: Time = 250"));

        box("cbFilterAll")->click();
        QCOMPARE(list()->count(), 6);
        QSettings settings(
            QSettings::IniFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle);
        QCOMPARE(settings.value("DataLogging/cbFilterPowerOn").toBool(), true);
        QCOMPARE(settings.value("DataLogging/cbFilterPushButtons").toBool(), false);
        box("cbFilterAll")->click();
        QCOMPARE(list()->count(), 2); // the saved boxes come back
        QVERIFY(box("cbFilterPowerOn")->isChecked());
        QVERIFY(!box("cbFilterVolumeControl")->isChecked());
    }

    void theResetAsksBeforeTheLogIsCleared()
    {
        platform::Velion8Instrument left { 0 };
        putLog(left, wordsOf(twoWearings), 6, 400);
        detect(glb_data.ha1, 0, 23);
        // Slot 0 drives the right ear.
        fixture.window->isLeftEarFirst = false;
        fixture.window->when_butDatalogging_clicked();
        QCOMPARE(comboItems(), QStringList { "Right" });

        MsgBoxScript::queue(MsgBoxScript::PressNo);
        button("resetAllPB")->click();
        QCOMPARE(left.datalogResets, 0);
        QCOMPARE(label("lblvalTotalEvents"), QString("6"));

        MsgBoxScript::queue(MsgBoxScript::PressYes);
        button("resetAllPB")->click();
        QCOMPARE(left.datalogResets, 1);
        QCOMPARE(label("lblvalTotalEvents"), QString("0"));
        QCOMPARE(list()->count(), 0);
        const QString question
            = "Datalogging changes | Datalogging: Are you sure? | All previous Datalogging info "
              "will be lost.\n\nAre you sure you want to continue?";
        QCOMPARE(shownBoxes(), QStringList({ question, question }));
        QCOMPARE(MsgBoxScript::shown().first().buttons.mid(0, 2), QStringList({ "Yes", "No" }));
        // Return alone erases nothing.
        QCOMPARE(MsgBoxScript::shown().first().defaultButton, QString("No"));
        QCOMPARE(MsgBoxScript::shown().first().focusButton, QString("No"));
    }

    // A reset the instrument refuses is told by the ear the slot drives, and the
    // page goes on showing the log the instrument keeps.
    void aRefusedResetIsToldAndKeepsTheLogShown_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("leftEarFirst");
        QTest::addColumn<QString>("ear");
        for (const char *family : { "Velion8", "Velion16" }) {
            QTest::addRow("%s, slot 0 on the left ear", family) << family << true << "left";
            QTest::addRow("%s, slot 0 on the right ear", family) << family << false << "right";
        }
    }
    void aRefusedResetIsToldAndKeepsTheLogShown()
    {
        QFETCH(QString, family);
        QFETCH(bool, leftEarFirst);
        QFETCH(QString, ear);
        platform::Velion8Instrument velion8 { 0 };
        platform::Velion16Instrument velion16 { 0 };
        const bool isVelion8 = family == "Velion8";
        if (isVelion8) {
            putLog(velion8, wordsOf(twoWearings), 6, 400);
            detect(glb_data.ha1, 0, 23);
        } else {
            slotinstruments::prepareVelion16(velion16);
            // A log that a reset would empty.
            for (size_t w = 0; w < velion16.dataLog.size(); ++w)
                velion16.dataLog[w] = uint32_t(w + 1);
            detect(glb_data.ha1, 0, 24);
        }
        fixture.window->isLeftEarFirst = leftEarFirst;
        fixture.window->when_butDatalogging_clicked();
        QWidget *page
            = fixture.window->findChild<QWidget *>(isVelion8 ? "DataLogging" : "velion16datalog");
        QVERIFY(page && page->isVisible());
        const QHash<QString, int> log = glb_data.ha1.dataLog;
        QVERIFY(!log.isEmpty());
        const QStringList shown = labelTexts(page);
        // The reset's frame goes unanswered.
        platform::instrumentSimulator().queueReply(platform::SimReply::none());
        MsgBoxScript::clear();
        MsgBoxScript::queue(MsgBoxScript::PressYes);

        page->findChild<QPushButton *>(isVelion8 ? "resetAllPB" : "buttResetDL")->click();

        QCOMPARE(shownBoxes().value(1),
            QString("Data log not reset | Resetting the data log failed | The %1 instrument did "
                    "not clear its data log: it keeps the values shown.\n\nCheck the instrument "
                    "and the programmer, then reset the data log again.")
                .arg(ear));
        QCOMPARE(labelTexts(page), shown);
        QCOMPARE(glb_data.ha1.dataLog, log);
        QCOMPARE(velion8.datalogResets + velion16.dataLogResets, 0);
        QVERIFY(!saveScreenshot(*fixture.window, "datalog-reset-refused-" + family + "-" + ear)
                     .isEmpty());
    }

    void aFailedReadSaysSoAndKeepsTheLastReading()
    {
        platform::Velion8Instrument left { 0 };
        putLog(left, wordsOf(twoWearings), 6, 400);
        detect(glb_data.ha1, 0, 23);
        fixture.window->when_butDatalogging_clicked();
        QCOMPARE(label("lblvalTotalEvents"), QString("6"));

        // A page that does not come back fails the record's checksum.
        left.datalog[250] = 1;
        left.writeDatalogChecksum();
        left.silentDatalogPage = 2;
        fixture.window->when_butInstrumentSelection_clicked();
        fixture.window->when_butDatalogging_clicked();

        QCOMPARE(fixture.window->statusBar()->currentMessage(),
            QString("The data log of the Left instrument could not be read: it shows its last "
                    "reading."));
        QCOMPARE(label("lblvalTotalEvents"), QString("6"));
        QCOMPARE(list()->count(), 6);
    }

    void aSimulatedInstrumentHasNoLog()
    {
        InstrumentScreenFixture::makeLive(glb_data.ha1, 23, 230);
        glb_data.ha1.noLiveInstrument = true;

        fixture.window->when_butDatalogging_clicked();

        QCOMPARE(fixture.window->statusBar()->currentMessage(),
            QString(
                "A simulated instrument holds no data log: the Left side shows its last reading."));
        QCOMPARE(totals(), QStringList({ "0", "0.00", "0", "0.00", "0", "0", "0", "0", "0" }));
        QCOMPARE(dataLogging()->vcPositionsGraph.barCount, 17);
        QCOMPARE(dataLogging()->wearTimesGraph.barCount, 12);
        InstrumentScreenFixture::resetSlot(glb_data.ha1);
    }

    // A simulated Velion16 instrument is read like a connected one: the driver
    // gives its simulated log, running times in minutes, battery life in hours.
    void theVelion16PageShowsTheDriversFigures()
    {
        InstrumentScreenFixture::makeLive(glb_data.ha1, 24, 0);
        glb_data.ha1.noLiveInstrument = true;
        QCOMPARE(int(glb_data.ha1.Set_Interface_Type(simulationInterface)), 0);

        fixture.window->when_butDatalogging_clicked();

        QCOMPARE(fixture.window->currentPage(), 8);
        auto *page = qobject_cast<velion16datalog *>(
            fixture.window->findChild<QWidget *>("velion16datalog"));
        QVERIFY(page);
        QCOMPARE(page->findChild<QComboBox *>("comboBoxLRdevice")->count(), 1);
        QCOMPARE(page->findChild<QLabel *>("lblTotalHoursVal")->text(), QString("349"));
        QCOMPARE(page->findChild<QLabel *>("lblAvHoursVal")->text(), QString("100"));
        QCOMPARE(page->findChild<QLabel *>("lblBattChangesVal")->text(), QString("2"));
        QCOMPARE(page->wearTimesGraph.values, QVector<int>({ 3, 5, 4, 8, 18, 6, 1, 0 }));
        // 349 hours since the reset over 45 wearings.
        QCOMPARE(page->wearTimesGraph.caption, QString("Average time per wearing is 7.8 hours"));
        QCOMPARE(page->environmentGraph.values, QVector<int>({ 12, 24, 22, 19, 14 }));
        QCOMPARE(page->environmentGraph.labels,
            QStringList({ "<50", "50 to 60", "60 to 70", "70 to 80", "80+" }));
        for (int average : page->vcSettingsGraph.values)
            QVERIFY(average >= 0);
        QCOMPARE(page->pieProgramUsage.slices,
            (QMap<QString, int> { { "Program 1", 14200 }, { "Program 2", 2470 },
                { "Program 3", 1790 }, { "Program 4", 1290 }, { "Program 5 (ATC)", 1190 } }));
        QVERIFY(!saveScreenshot(*fixture.window, "velion16datalog").isEmpty());
        // At the window's smallest size, in each language: the numbers shown
        // take its decimal sign, the instrument's log keeps its values.
        fixture.window->resize(1024, 768);
        const QHash<QString, int> read = glb_data.ha1.dataLog;
        struct Shown {
            const char *language;
            const char *average;
            const char *shortest;
        };
        for (const Shown shown : { Shown { "en", "7.8", "<0.5" }, Shown { "de", "7,8", "<0,5" },
                 Shown { "fr", "7,8", "<0,5" } }) {
            const QString language = shown.language;
            const QString file = "lang_" + language + ".qm";
            QVERIFY(language == "en" || QFile::exists(file)
                || QFile::copy(REAL_PROGRAM_DIR "/" + file, file));
            fixture.window->changeLanguage(language);
            settleLanguageSwitch();
            QVERIFY2(page->wearTimesGraph.caption.contains(QString(" %1 ").arg(shown.average)),
                qPrintable(language + ": " + page->wearTimesGraph.caption));
            QCOMPARE(page->wearTimesGraph.labels.first(), QString(shown.shortest));
            QCOMPARE(glb_data.ha1.dataLog, read);
            QVERIFY(!saveScreenshot(*fixture.window, "velion16datalog-1024-" + language).isEmpty());
        }
        fixture.window->changeLanguage("en");
        // After a language change the figures stay those of the instrument.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &languageChange);
        QCOMPARE(page->findChild<QLabel *>("lblTotalHoursVal")->text(), QString("349"));
        QCOMPARE(page->findChild<QComboBox *>("comboBoxLRdevice")->currentText(), QString("Left"));

        glb_data.ha1.dataLog.insert("Battery_Changes_count", 7);
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        page->findChild<QPushButton *>("buttResetDL")->click();
        QCOMPARE(glb_data.ha1.dataLog.value("Battery_Changes_count"), 7);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        page->findChild<QPushButton *>("buttResetDL")->click();
        QCOMPARE(page->findChild<QLabel *>("lblBattChangesVal")->text(), QString("2")); // read back
        const QString question
            = "Datalogging changes | Datalogging: Are you sure? | All previous Datalogging info "
              "will be lost.\n\nAre you sure you want to continue?";
        QCOMPARE(shownBoxes(), QStringList({ question, question }));
        // 9999 and -9999 both mean "no value": an empty bar.
        glb_data.ha1.dataLog.insert("Pgm1_VC_dB_avg", -9999);
        glb_data.ha1.dataLog.insert("Pgm2_VC_dB_avg", 9999);
        glb_data.ha1.dataLog.insert("Pgm3_VC_dB_avg", -12);
        glb_data.ha1.dataLog.insert("Pgm4_VC_dB_avg", 9998);
        page->fetchDataLogValues();
        page->displayDataLog();
        QCOMPARE(page->vcSettingsGraph.values.mid(0, 4), QVector<int>({ 0, 0, 12, -9998 }));
        // Ten wearings of 4 to 12 hours in the 50 hours since the reset, the
        // instrument switched on half an hour ago: 5 hours each.
        glb_data.ha1.dataLog.insert("Runtime_Since_Reset_mins", 3000);
        glb_data.ha1.dataLog.insert("Runtime_Since_Power_On_mins", 30);
        const int wearings[8] = { 0, 0, 0, 6, 4, 0, 0, 0 };
        for (int bin = 0; bin < 8; ++bin)
            glb_data.ha1.dataLog.insert(
                QString("Runtime_Histogram_Bin_%1").arg(bin + 1), wearings[bin]);
        page->fetchDataLogValues();
        page->displayDataLog();
        QCOMPARE(page->wearTimesGraph.caption, QString("Average time per wearing is 5.0 hours"));
        QCOMPARE(page->findChild<QLabel *>("lblTotalHoursVal")->text(), QString("50"));
        InstrumentScreenFixture::resetSlot(glb_data.ha1);
    }

    // The page's arithmetic on the table: integer divisions that truncate toward
    // zero, running times in minutes shown as hours, sound levels in tenths of
    // a percent, each program's share of a level added into its bar.
    void theVelion16PageTruncatesItsFiguresTowardZero()
    {
        InstrumentScreenFixture::makeLive(glb_data.ha1, 24, 0);
        glb_data.ha1.noLiveInstrument = true;
        QCOMPARE(int(glb_data.ha1.Set_Interface_Type(simulationInterface)), 0);
        fixture.window->when_butDatalogging_clicked();
        auto *page = qobject_cast<velion16datalog *>(
            fixture.window->findChild<QWidget *>("velion16datalog"));
        QVERIFY(page);
        const auto *total = page->findChild<QLabel *>("lblTotalHoursVal");
        const struct {
            int runtime;
            const char *hours;
            int level70;
            int bar70;
        } cases[] = { { 125, "2", 456, 45 }, { -7, "0", -15, -1 }, { -70, "-1", 9, 0 },
            { 0, "0", 0, 0 } };
        for (const auto &c : cases) {
            glb_data.ha1.dataLog.clear();
            glb_data.ha1.dataLog.insert("Runtime_Since_Reset_mins", c.runtime);
            glb_data.ha1.dataLog.insert("Pgm3_Envir_Lvl_70_pctX10", c.level70);
            page->fetchDataLogValues();
            page->displayDataLog();
            QCOMPARE(total->text(), QString(c.hours));
            QCOMPARE(page->environmentGraph.values, QVector<int>({ 0, 0, c.bar70, 0, 0 }));
        }
        InstrumentScreenFixture::resetSlot(glb_data.ha1);
    }

    void theCalderPageShowsTheTableOfTheSide()
    {
        InstrumentScreenFixture::makeLive(glb_data.ha2, 100, 0);
        glb_data.ha2.dataLog = calderLog();
        fixture.window->when_butDatalogging_clicked();

        QCOMPARE(fixture.window->currentPage(), 9);
        QWidget *page = fixture.window->findChild<QWidget *>("CalderDatalogging");
        const auto *combo = page->findChild<QComboBox *>("comboBoxLeftOrRight");
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentText(), QString("Right"));
        QCOMPARE(edit(page, "efTotalTime")->text(), QString("1200"));
        QCOMPARE(edit(page, "efTime5")->text(), QString("-5"));
        QCOMPARE(edit(page, "efNoBatChange")->text(), QString("3"));
        QCOMPARE(page->findChild<QLabel *>("lblAvgVolume_5")->text(), QString("54"));
        QCOMPARE(page->findChild<QLabel *>("lblGainToNoiseGradient_4")->text(), QString("23"));
        QWidget *usage = page->findChild<QWidget *>("scrollAreaWidgetUsageTimes");
        QCOMPARE(usage->findChildren<QLineEdit *>().size(), 16);
        QCOMPARE(usage->findChildren<QLabel *>().first()->text(), QString("1 (Most Recent)"));
        // The rows keep their height; the list scrolls.
        QTRY_VERIFY(page->findChild<QScrollArea *>("scrollAreaUsageTimes")
                        ->verticalScrollBar()
                        ->isVisible());
        QCOMPARE(page->findChild<QPushButton *>("readDatalogPB")->text(), QString("Read"));
        QVERIFY(!edit(page, "efTotalTime")->isEnabled());
        QVERIFY(!saveScreenshot(*fixture.window, "calderdatalogging").isEmpty());

        // No Calder library is delivered: the read fails and the figures stay.
        page->findChild<QPushButton *>("readDatalogPB")->click();
        QCOMPARE(page->findChild<QPushButton *>("readDatalogPB")->text(), QString("Refresh"));
        QVERIFY(edit(page, "efTotalTime")->isEnabled());
        QCOMPARE(fixture.window->statusBar()->currentMessage(),
            QString("The data log of the Right instrument could not be read: it shows its last "
                    "reading."));
        QCOMPARE(edit(page, "efTotalTime")->text(), QString("1200"));

        MsgBoxScript::queue(MsgBoxScript::PressNo);
        page->findChild<QPushButton *>("resetAllPB")->click();
        QCOMPARE(edit(page, "efTotalTime")->text(), QString("1200")); // nothing is cleared on No
        QCOMPARE(usage->findChildren<QLineEdit *>().size(), 16);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        page->findChild<QPushButton *>("resetAllPB")->click();
        QCOMPARE(edit(page, "efTotalTime")->text(), QString("1200")); // the reset failed
        const QString question
            = "Data Logging | Datalogging: Are you sure? | All previous Datalogging info will be "
              "lost.\n\nAre you sure you want to continue?";
        const QString refused
            = "Data log not reset | Resetting the data log failed | The right instrument did not "
              "clear its data log: it keeps the values shown.\n\nCheck the instrument and the "
              "programmer, then reset the data log again.";
        QCOMPARE(shownBoxes(), QStringList({ question, question, refused }));

        QCheckBox *usageFilter = page->findChild<QCheckBox *>("cbFilterUsage");
        usageFilter->click();
        QVERIFY(!edit(page, "efTotalTime")->isEnabled());
        QVERIFY(!page->findChild<QCheckBox *>("cbFilterAll")->isChecked());
        usageFilter->click();
        QVERIFY(edit(page, "efTotalTime")->isEnabled());
        InstrumentScreenFixture::resetSlot(glb_data.ha2);
    }

    // A form file in the style folder that holds every widget the page uses
    // stands in for the built-in form; one that lacks any leaves the built-in
    // form.
    void aFormFileOfTheStyleFolderIsUsedWhenComplete()
    {
        QDir().mkpath("style");
        QFile::remove("style/datalogging.ui");
        QVERIFY(QFile::copy(DATALOGGING_FORM, "style/datalogging.ui"));
        {
            DataLogging page;
            QCOMPARE(page.layout()->count(), 1);
            QWidget *loaded = page.layout()->itemAt(0)->widget();
            QVERIFY(loaded && loaded->findChild<QComboBox *>("comboBoxLeftOrRight"));
            QCOMPARE(page.pieProgramUsage.parentWidget(),
                loaded->findChild<QWidget *>("widgetProgramUsage"));
            page.findChild<QCheckBox *>("cbFilterPowerOn")->click();
            QVERIFY(!page.findChild<QCheckBox *>("cbFilterAll")->isChecked()); // connected by name
        }
        QFile form("style/datalogging.ui");
        QVERIFY(form.open(QIODevice::WriteOnly | QIODevice::Truncate));
        form.write("<ui version=\"4.0\"><class>DataLogging</class><widget class=\"QWidget\" "
                   "name=\"DataLogging\">"
                   "<widget class=\"QListWidget\" name=\"scrollerRawData\"/></widget></ui>");
        form.close();
        DataLogging page;
        QVERIFY(page.findChild<QFrame *>("frameLeft"));
        QCOMPARE(page.findChildren<QListWidget *>("scrollerRawData").size(), 1);
        QFile::remove("style/datalogging.ui");
    }

private:
    // The instrument's log: slots 0 to 3 the header, then the event words.
    static void putLog(platform::Velion8Instrument &instrument, const std::vector<uint32_t> &words,
        int eventNum, int clock)
    {
        slotinstruments::prepareVelion8(instrument);
        instrument.datalog.fill(0);
        instrument.datalog[0] = 77;
        instrument.datalog[1] = uint32_t(clock);
        instrument.datalog[2] = uint32_t(eventNum);
        instrument.datalog[3] = 5;
        for (size_t i = 0; i < words.size(); ++i)
            instrument.datalog[4 + i] = words[i];
        instrument.writeDatalogChecksum();
    }
    static void detect(GenericAmp &amp, int channel, int ampType)
    {
        QCOMPARE(amp.openDetectedAmp(short(channel)), ampType);
    }
    static QHash<QString, int> calderLog()
    {
        QHash<QString, int> log { { "total_time", 1200 }, { "activation_count", 40 },
            { "time_in_mem1", 700 }, { "time_in_mem5", -5 }, { "new_batt_thres", 1150 },
            { "old_batt_thres", 1050 }, { "num_of_batt_change", 3 } };
        for (int i = 0; i < 16; ++i)
            log.insert(QString("usage_buffer%1").arg(i), 100 - i);
        for (int n = 0; n < 5; ++n) {
            log.insert(QString("avg_volume%1").arg(n), 50 + n);
            log.insert(QString("avg_amb_noise%1").arg(n), 60 + n);
            log.insert(QString("gain_noise_gradient%1").arg(n), 20 + n);
        }
        return log;
    }
    DataLogging *dataLogging() const { return fixture.window->findChild<DataLogging *>(); }
    QComboBox *combo() const
    {
        return dataLogging()->findChild<QComboBox *>("comboBoxLeftOrRight");
    }
    QListWidget *list() const { return dataLogging()->findChild<QListWidget *>("scrollerRawData"); }
    QCheckBox *box(const char *name) const { return dataLogging()->findChild<QCheckBox *>(name); }
    QPushButton *button(const char *name) const
    {
        return dataLogging()->findChild<QPushButton *>(name);
    }
    QString label(const char *name) const
    {
        return dataLogging()->findChild<QLabel *>(name)->text();
    }
    // Every label's text on the page, in the order of the widget tree.
    static QStringList labelTexts(QWidget *page)
    {
        QStringList texts;
        for (const QLabel *label : page->findChildren<QLabel *>())
            texts << label->objectName() + ": " + label->text();
        return texts;
    }
    static QLineEdit *edit(QWidget *page, const char *name)
    {
        return page->findChild<QLineEdit *>(name);
    }
    QStringList comboItems() const
    {
        QStringList items;
        for (int i = 0; i < combo()->count(); ++i)
            items << combo()->itemText(i);
        return items;
    }
    // Total events, on time, VC, log hours, push button, program changes,
    // power on, VC position changes, low battery.
    QStringList totals() const
    {
        QStringList texts;
        for (const char *name : { "lblvalTotalEvents", "lblvalONTime", "lblvalVolumeControlEvents",
                 "lblvalTotalHours", "lblvalPushButtonEvents", "lblvalPgmChanges",
                 "lblvalPowerOnEvents", "lblvalVCPosChanges", "lblvalLowBatteryEvents" })
            texts << label(name);
        return texts;
    }

    InstrumentScreenFixture fixture;
    platform::ManualClock clock;
};

QTEST_MAIN(DataLoggingTest)
#include "datalogging_test.moc"
