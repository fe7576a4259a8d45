#include <algorithm>
#include <cstdio>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/sessionwriter.h"
#include "instrument/genericamp.h"
#include "platform/velion8sim/velion8instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/ui/englishleft.h"
#include "tests/ui/fittingroad.h"
#include "tests/ui/layoutfaults.h"
#include "tests/ui/screenshot.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/loadaudiogramwidget.h"
#include "ui/datalog/bargraph.h"
#include "ui/datalog/piewidget.h"
#include "ui/dialogs/instrumentreplacement.h"
#include "ui/dialogs/mediaplayer.h"
#include "ui/dialogs/outputdialog.h"
#include "ui/dialogs/preferences.h"
#include "ui/dialogs/retrievesimulatekd.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/tuning/configeditor.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/undostackdisplay.h"
#include "ui/widgets/elidingcombobox.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/msgboxscript.h"
#include "ui/widgets/printdialogscript.h"
#include "ui/widgets/printing.h"

namespace
{

// Every message the run writes, as standard error would show it.
QStringList messages;

// What the offscreen platform says it cannot do (size hints, raising a list,
// grabbing the keyboard) is none of krt's.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (!text.startsWith("This plugin does not support "))
        messages << text;
}

} // namespace

// Every page of the main window and every window the program shows, at the
// main window's smallest size, for two families of different channel counts
// on the simulator: no text is cut, no page scrolls sideways, no button is
// empty; and the whole way writes nothing to standard error. On the way
// through the pages the File menu names what each page opens and saves.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        road.install(
            root.path() + "/" + QTest::currentTestFunction() + "-" + QTest::currentDataTag());
        QFETCH(QString, family);
        if (family == "Velion4")
            giveModelsAutoTelecoil();
        MsgBoxScript::install();
        PrintDialogScript::install();
        messages.clear();
        faults.clear();
        previousHandler = qInstallMessageHandler(keepMessage);
    }
    void cleanup()
    {
        qInstallMessageHandler(previousHandler);
        PrintDialogScript::uninstall();
        MsgBoxScript::uninstall();
        road.uninstall();
        // The next run's window opens the database anew.
        QSqlDatabase::removeDatabase("connQuillTest");
        platform::instrumentSimulator().reset();
        for (auto &instrument : velion6)
            instrument.reset();
        for (auto &instrument : velion8)
            instrument.reset();
    }

    void everyPageFits_data() { families(); }
    // The pages as the fitting reaches them; the data-logging page only where
    // the instruments keep logs.
    void everyPageFits()
    {
        chooseLanguage();
        road.start();
        // The road's own word on a display server without window manager.
        messages.removeAll("the main window did not become active");
        road.window->resize(road.window->minimumSize());
        checkPage("start");
        road.createClient();
        checkPage("client");
        checkChosenClient();
        checkSwitchToGerman("btnClient", "client-chosen", "btnAudiogram");
        // A wide window gives the client list its room.
        road.window->resize(1600, 900);
        checkPage("client-1600");
        road.window->resize(road.window->minimumSize());
        road.enterAudiogram();
        road.saveAudiogram();
        checkPage("audiogram");
        checkHoveredField("l500Spin");
        detect();
        checkPage("instrument");
        road.quickFitAll();
        checkPage("prefitting");
        checkMuted("prefitting");
        checkFourPrograms();
        checkAutoTelecoilRow();
        checkLongestEnvironment();
        const std::pair<const char *, const char *> pages[]
            = { { "btnTuning", "tuning" }, { "btnAdjustments", "adjustment" },
                  { "btnDatalogging", "datalogging" }, { "btnFinalization_2", "finalization" } };
        for (const auto &[button, step] : pages) {
            if (!road.find<QWidget>(button)->isEnabled())
                continue;
            road.goToPage(button);
            checkPage(step);
            if (QLatin1String(step) != QLatin1String("datalogging"))
                checkMuted(step);
            else {
                checkPieLegends(step);
                checkBarLabels(step, false);
            }
            if (QLatin1String(step) == QLatin1String("tuning"))
                checkOtherParams();
            if (QLatin1String(step) == QLatin1String("adjustment"))
                checkSwitchToGerman(button, step, "btnTuning");
        }
        reportFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join("\n")));
    }

    void velion16PagesFit_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("ampType");
        QTest::addColumn<QString>("language");
        for (const QString language : { "", "de", "fr" })
            QTest::newRow(qPrintable(language.isEmpty() ? "Velion16" : "Velion16-" + language))
                << "Velion16" << 24 << language;
    }
    // The pages of two simulated V16 Prime, whose data log is the driver's
    // simulated one; the data-logging page's charts draw their texts whole.
    void velion16PagesFit()
    {
        chooseLanguage();
        road.start();
        messages.removeAll("the main window did not become active");
        road.window->resize(road.window->minimumSize());
        road.createClient();
        road.simulateModels("Velion16", "V16 Prime", "V16 Prime");
        QCOMPARE(glb_data.ha1.ampType(), 24);
        QCOMPARE(glb_data.ha2.ampType(), 24);
        QFETCH(QString, language);
        if (!language.isEmpty())
            englishWordSet = untranslatedWords(language);
        checkPage("instrument");
        const std::pair<const char *, const char *> pages[]
            = { { "btnDatalogging", "datalogging" }, { "btnFinalization_2", "finalization" } };
        for (const auto &[button, step] : pages) {
            road.goToPage(button);
            checkPage(step);
        }
        road.goToPage("btnDatalogging");
        checkPieLegends("datalogging");
        checkBarLabels("datalogging", true);
        reportFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join("\n")));
    }

    void everyWindowFits_data() { families(); }
    void everyWindowFits()
    {
        chooseLanguage();
        road.start();
        // The road's own word on a display server without window manager.
        messages.removeAll("the main window did not become active");
        road.window->resize(road.window->minimumSize());
        road.createClient();
        detect();
        road.goToPage("btnTuning");
        QVERIFY(road.find<QStackedWidget>("mainScreen")->currentWidget()->inherits("Tuning"));
        checkWindow("preferences", new Preferences(road.window));
        checkWindow("output",
            new OutputDialog(road.window, MainWindow::tr("Fitting Software Revision History"), 2048,
                Qt::NonModal));
        checkWindow("soundplayer", new MediaPlayer(road.window, false));
        checkWindow("undostack", new UndoStackDisplay(road.window));
        // With automatic writes on, the dialog warns of the settings it overwrites.
        glb_data.autoLoad = 1;
        checkWindow("replacement", new InstrumentReplacement(road.window));
        glb_data.autoLoad = 0;
        checkWindow("audiogrampicker",
            new LoadAudiogramWidget(road.window, { { 1700000000, "1700000000" } }));
        // Sessions stored on the pages a fitting ends on: the picker's rows name them.
        for (const int page : { int(PageTuning), int(PageFinalization) }) {
            SessionWriter writer(QSqlDatabase::database("connQuillTest"), page);
            QVERIFY(writer.storeSession(glb_data.currentPatientID.toInt(), 1700000000 + page,
                std::nullopt, glb_data.ha2, glb_data.ha1));
        }
        checkWindow("sessionpicker", new LoadSessionData(road.window));
        checkWindow("configeditor", new ConfigEditor(road.window));
        checkWindow("trimmermap", new TrimmerControlMap(road.window));
        checkWindow("trimmerknobs", new TrimmerKnobs(road.window));
        if (trimmerRow())
            assignTrimmers();
        checkWindow("retrievesimulatekd", new RetrieveSimulateKD(road.window));

        MsgBoxScript::setObserver([this](QDialog &box) { check("msgbox", &box); });
        // The question the program asks on leaving with unsaved data, in the language in use.
        MsgBox::questionWithExtra("Key", road.window, MainWindow::tr("Exit"),
            MainWindow::tr("You have unsaved data."), false, true,
            MainWindow::tr("Save to Database"), MainWindow::tr("Proceed without Saving"),
            MsgBox::tr("Cancel"), MainWindow::tr("Save to instrument(s)"));
        // A long question of several lines: the restore's, in the language in use.
        MsgBoxScript::setObserver([this](QDialog &box) { check("msgbox-long", &box); });
        MsgBox::question("Key", road.window, MainWindow::tr("Database Restore..."),
            MainWindow::tr(
                "THIS ACTION WILL OVERWRITE YOUR CURRENT DATABASE!\n\nIf you don't want to lose "
                "the current data, you should back up your current database first.Are you sure "
                "you want to import a database now?"),
            false, true, MsgBox::tr("Yes"), MsgBox::tr("No"), true);
        // The question on leaving the audiogram with edits not saved, and an
        // export that cannot write its file, in the language in use.
        MsgBoxScript::setObserver([this](QDialog &box) { check("msgbox-audiogram", &box); });
        MsgBox::questionYesNoCancel("Key", road.window, Audiogram::tr("Audiogram has changed"),
            Audiogram::tr("Do you want to save the changes to audiogram?"), false,
            MsgBox::tr("Yes"), MsgBox::tr("No"), MsgBox::tr("Cancel"));
        MsgBoxScript::setObserver([this](QDialog &box) { check("msgbox-export", &box); });
        MsgBox::information("Key", road.window, MainWindow::tr("Export client data"),
            MainWindow::tr("The client file %1 cannot be written.")
                    .arg("/home/clinician/Documents/Acme/Fitting/Client.db")
                + "\n\n"
                + QCoreApplication::translate("DatabaseFunctions",
                    "A file of this name exists. Choose a name that is not in use."),
            false);
        // A settings write that the disk took only part of, in the language in use.
        MsgBoxScript::setObserver([this](QDialog &box) { check("msgbox-settings", &box); });
        MsgBox::warning("Key", road.window,
            QCoreApplication::translate("UserSettings", "Settings not saved"),
            QCoreApplication::translate("UserSettings",
                "The settings cannot be saved in %1: %2.\n\nThe file keeps the settings saved "
                "before; the changes made now are not kept.")
                .arg("/home/clinician/Acme/Fitting.ini",
                    QCoreApplication::translate(
                        "SettingsFile", "the disk took only part of the file; it may be full")),
            false);
        PrintDialogScript::setObserver([this](QDialog &dialog) { check("printpreview", &dialog); });
        PrintDialogScript::queueCancel();
        Printing report;
        report.printingPreview();
        QCOMPARE(PrintDialogScript::shown(), QStringList { "QPrintPreviewDialog" });
        reportFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join("\n")));
    }

    // File > Open and File > Save name what the page shown stands for: the
    // client record, the audiograms, or else the fitting session. The tuning
    // page keeps the texts of the page before it. A client or audiogram page
    // comes between two session pages, so each of these sets its own texts.
    void theFileMenuNamesWhatThePageOpensAndSaves_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("ampType");
        QTest::addColumn<QString>("language");
        // Instruments that keep a log, so that the data-logging page is there too.
        QTest::newRow("Velion8") << "Velion8" << 23 << QString();
    }
    void theFileMenuNamesWhatThePageOpensAndSaves()
    {
        chooseLanguage();
        road.start();
        road.createClient();
        road.enterAudiogram();
        road.saveAudiogram();
        const QString client = "Client Record";
        const QString audiograms = "Audiograms";
        const QString session = "Fitting Session";
        const std::pair<const char *, QString> pages[]
            = { { "btnClient", client }, { "btnInstrument", session },
                  { "btnAudiogram", audiograms }, { "btnPrefitting", session },
                  { "btnClient", client }, { "btnTuning", client }, { "btnAdjustments", session },
                  { "btnAudiogram", audiograms }, { "btnDatalogging", session },
                  { "btnClient", client }, { "btnFinalization_2", session },
                  { "btnAudiogram", audiograms }, { "btnTuning", audiograms } };
        detect();
        for (const auto &[button, names] : pages) {
            STEP(road.goToPage(button));
            QCOMPARE(road.window->findChild<QAction *>("actionOpen")->text(), "Open " + names);
            QCOMPARE(road.window->findChild<QAction *>("actionSave")->text(), "Save " + names);
        }
    }

private:
    // Both sides hold the same family: the fitting refuses sides of different
    // amplifier types. The Velion4s are the road's own. In English, and in each
    // language the program ships, whose longer texts must fit as well.
    static void families()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("ampType");
        QTest::addColumn<QString>("language");
        // Models that have trimmers: the tuning page offers the map and the knobs.
        // In English and first, before a translated row names its programs.
        QTest::newRow("Velion4-trimmers") << "Velion4" << 21 << QString();
        for (const QString language : { "", "de", "fr" }) {
            const QString suffix = language.isEmpty() ? QString() : "-" + language;
            QTest::newRow(qPrintable("Velion4" + suffix)) << "Velion4" << 21 << language;
            QTest::newRow(qPrintable("Velion6" + suffix)) << "Velion6" << 1001 << language;
            QTest::newRow(qPrintable("Velion8" + suffix)) << "Velion8" << 23 << language;
        }
        // The map and the knobs in German, whose texts are the longest.
        QTest::newRow("Velion4-de-trimmers") << "Velion4" << 21 << QString("de");
    }
    // The Velion4 models with the automatic telecoil, which adds its program's
    // row below the others on the pre-fitting page.
    void giveModelsAutoTelecoil()
    {
        const QString path = road.programFolder + "/krt-conf.xml";
        QFile shipped(path);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        shipped.close();
        for (const QByteArray id : { "210", "212" })
            text.replace("<model-id>" + id + "</model-id>",
                "<model-id>" + id + "</model-id><has-ATC-capability>1</has-ATC-capability>");
        QVERIFY(QFile::remove(path));
        QFile own(path);
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write(text) == text.size());
    }
    static bool trimmerRow() { return QByteArray(QTest::currentDataTag()).endsWith("-trimmers"); }
    // High Cut on the first trimmer and Low Cut on the second, on both sides;
    // then the knobs of both sides over the tuning page.
    void assignTrimmers()
    {
        road.click(road.find<QWidget>("butTrimmerMapping"));
        TrimmerControlMap *map = road.window->tuningScreen()->trimmerControlMap;
        QVERIFY(map && map->isVisible());
        for (const char *box : { "boxPT_110", "boxPT_121", "boxPT_210", "boxPT_221" })
            road.click(map->findChild<QWidget *>(box));
        check("trimmermap-assigned", map);
        road.click(map->findChild<QWidget *>("butClose"));
        road.click(road.find<QWidget>("butTrimmerKnobs"));
        QVERIFY(road.window->tuningScreen()->trimmerKnobs1->isVisible());
        checkPage("tuning-knobs");
    }
    // The language the user chose before, applied as the window is built; a
    // translated window shows none of the English texts it translates.
    void chooseLanguage()
    {
        QFETCH(QString, language);
        englishWordSet.clear();
        QSettings settings(
            QSettings::IniFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle);
        if (language.isEmpty()) {
            // English, whatever an earlier row chose.
            settings.remove("Language");
            return;
        }
        settings.setValue("Language", language);
        englishWordSet = englishWords(TRANSLATIONS_DIR "/lang_" + language + ".ts",
            { glb_data.appTitle, glb_data.companyName });
        QVERIFY(!englishWordSet.isEmpty());
    }
    // The family's instruments on the HI-PRO, detected on the instrument page.
    void detect()
    {
        QFETCH(QString, family);
        QFETCH(int, ampType);
        if (family == "Velion6") {
            for (int channel = 0; channel < 2; ++channel) {
                velion6[channel] = std::make_unique<platform::Velion6Instrument>(channel);
                // The shipped V6 Pro.
                slotinstruments::prepareVelion(*velion6[channel], 20, 200);
            }
        }
        if (family == "Velion8") {
            // Instruments that keep a log: the data-logging page shows it.
            for (int channel = 0; channel < 2; ++channel) {
                velion8[channel] = std::make_unique<platform::Velion8Instrument>(channel);
                slotinstruments::prepareVelion8(*velion8[channel]);
                // The shipped model; a log of an hour without events.
                velion8[channel]->manufacturing[3] = 230;
                velion8[channel]->writeManufacturingChecksum();
                velion8[channel]->datalog = { 77, 600, 0, 5 };
                velion8[channel]->writeDatalogChecksum();
            }
        }
        road.chooseHiPro();
        road.detect();
        QCOMPARE(glb_data.ha1.ampType(), ampType);
        QCOMPARE(glb_data.ha2.ampType(), ampType);
        // The window title names the detected models as they are called.
        QFETCH(QString, language);
        if (!language.isEmpty())
            englishWordSet = untranslatedWords(language);
    }
    // The English words a page in the language must not show, once the
    // instruments are detected.
    QSet<QString> untranslatedWords(const QString &language) const
    {
        return englishWords(TRANSLATIONS_DIR "/lang_" + language + ".ts",
            { glb_data.appTitle, glb_data.companyName,
                road.window->instrumentScreen()->selectedModelName(0),
                road.window->instrumentScreen()->selectedModelName(1) });
    }
    // The faults of the window shown now, each under the name of the family
    // and the step; the picture of it beside the other screens.
    void check(const QString &step, QWidget *window)
    {
        // Rows built in code lay themselves out once their events have run.
        QCoreApplication::processEvents();
        const QString name = QString("%1-%2").arg(QTest::currentDataTag(), step);
        QVERIFY(!saveScreenshot(*window, "layout-" + name).isEmpty());
        for (const QString &fault : layoutFaults(window) + englishLeft(window, englishWordSet))
            faults << name + ": " + fault;
        // The programs' inputs the rows show ("Mikrofon hinten") stand whole in
        // their choosers; a longer environment may end in an ellipsis.
        const QRegularExpression inputs("^comboProgram\\d+$");
        for (const ElidingComboBox *input : window->findChildren<ElidingComboBox *>(inputs))
            if (input->isVisible() && input->cutsChoice())
                faults << name + ": " + nameOf(input)
                        + QString(": the input \"%1\" ends in an ellipsis")
                              .arg(input->currentText());
    }
    // Qt Test shortens a long failure message: every fault has a line of its own.
    void reportFaults() const
    {
        for (const QString &fault : faults)
            std::printf("fault: %s\n", qPrintable(fault));
    }
    void checkPage(const QString &step)
    {
        QVERIFY2(!QTest::currentTestFailed(), qPrintable("the road reaches " + step));
        check(step, road.window);
    }
    // The page with both instruments muted, so that it shows the unmute buttons;
    // then the sound back on.
    void checkMuted(const QString &step)
    {
        const QWidget *page = road.find<QStackedWidget>("mainScreen")->currentWidget();
        // The pages name their buttons btnMute or butMute1 and butMute2.
        const auto buttons = [page](const char *name) {
            QList<QWidget *> shown;
            const QRegularExpression pattern(QString("^(btn|but)%1[12]?$").arg(name));
            for (QWidget *button : page->findChildren<QWidget *>(pattern))
                if (button->isVisible())
                    shown << button;
            return shown;
        };
        const QList<QWidget *> mute = buttons("Mute");
        QVERIFY2(!mute.isEmpty(), qPrintable(step + " shows a mute button"));
        for (QWidget *button : mute)
            road.click(button);
        QCOMPARE(buttons("UnMute").size(), mute.size());
        checkPage(step + "-muted");
        for (QWidget *button : buttons("UnMute"))
            road.click(button);
    }
    // The audiogram field under the pointer as it starts to grow, and once
    // grown: its widest value, 130, fits in both. The growth is held at its
    // start while that page is measured (in every language, which takes
    // longer than the growth), then stepped as time would: past its middle,
    // where the arrows come and lay the page out again, then to its end.
    void checkHoveredField(const char *name)
    {
        auto *field = road.find<QSpinBox>(name);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(field, &enter);
        const QList<QPropertyAnimation *> animations = field->findChildren<QPropertyAnimation *>();
        QCOMPARE(animations.size(), 2);
        for (QPropertyAnimation *animation : animations) {
            animation->pause();
            animation->setCurrentTime(0);
        }
        checkPage("audiogram-hovered");
        for (const double share : { 0.6, 1.0 }) {
            for (QPropertyAnimation *animation : animations)
                animation->setCurrentTime(int(animation->duration() * share));
            QCoreApplication::processEvents();
        }
        checkPage("audiogram-grown");
        // Grown, the field lies over its neighbours, raised above them.
        faults.erase(std::remove_if(faults.begin(), faults.end(),
                         [](const QString &fault) {
                             return fault.contains("-audiogram-grown: ")
                                 && fault.contains(" lies under ");
                         }),
            faults.end());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(field, &leave);
        for (QPropertyAnimation *animation : animations)
            animation->setCurrentTime(animation->duration());
    }
    // Four programs on both sides: every row whole and all four in view
    // without scrolling.
    void checkFourPrograms()
    {
        for (QComboBox *count : road.window->findChildren<QComboBox *>("cmbNoPrograms")) {
            if (!count->isVisible() || count->count() < 4)
                continue;
            // The choice as the user's pick hands it on, without the list that
            // the offscreen platform does not close.
            count->setCurrentIndex(3);
            emit count->activated(3);
        }
        // The rows built anew are shown, the old ones gone.
        QCoreApplication::processEvents();
        checkPage("prefitting-programs");
        const QString name = QString("%1-prefitting-programs").arg(QTest::currentDataTag());
        for (QScrollArea *rows : road.window->findChildren<QScrollArea *>("scrollAreaPrograms"))
            if (rows->isVisible() && rows->verticalScrollBar()->maximum() > 0)
                faults << name
                        + QString(": %1 hides %2 pixels of its rows")
                              .arg(nameOf(rows))
                              .arg(rows->verticalScrollBar()->maximum());
    }
    // Every program the instrument holds on both sides, the automatic
    // telecoil's included: every row whole and all in view without scrolling.
    void checkAutoTelecoilRow()
    {
        QList<QCheckBox *> telecoil;
        for (QCheckBox *box : road.window->findChildren<QCheckBox *>("cBoxAutoTelecoil"))
            if (box->isVisible())
                telecoil << box;
        if (telecoil.isEmpty())
            return;
        for (QCheckBox *box : telecoil)
            if (!box->isChecked())
                road.click(box);
        for (QComboBox *count : road.window->findChildren<QComboBox *>("cmbNoPrograms")) {
            if (!count->isVisible())
                continue;
            count->setCurrentIndex(count->count() - 1);
            emit count->activated(count->count() - 1);
        }
        QCoreApplication::processEvents();
        for (const GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 })
            QCOMPARE(amp->getProgramCount(), amp->getMaxProgramCount());
        checkPage("prefitting-telecoil");
        const QString name = QString("%1-prefitting-telecoil").arg(QTest::currentDataTag());
        // The graph below the list follows its frame as the list takes the
        // frame's room for the added row.
        for (QWidget *frame : road.window->findChildren<QWidget *>("frameGraphTarget")) {
            if (!frame->isVisible())
                continue;
            for (QWidget *graph :
                frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (graph->size() != frame->size())
                    faults << name
                            + QString(": the graph of %1 is %2 pixels high in a frame of %3")
                                  .arg(nameOf(frame))
                                  .arg(graph->height())
                                  .arg(frame->height());
        }
        for (QScrollArea *rows : road.window->findChildren<QScrollArea *>("scrollAreaPrograms")) {
            if (!rows->isVisible())
                continue;
            if (rows->verticalScrollBar()->maximum() > 0)
                faults << name
                        + QString(": %1 hides %2 pixels of its rows")
                              .arg(nameOf(rows))
                              .arg(rows->verticalScrollBar()->maximum());
            // A list given less than its rows' height by the frames around it
            // cuts the last one without a scroll bar.
            for (QComboBox *input : rows->widget()->findChildren<QComboBox *>()) {
                const QRect shown = input->visibleRegion().boundingRect();
                if (input->isVisible() && shown.height() < input->height())
                    faults << name
                            + QString(": %1 shows %2 of its %3 pixels' height")
                                  .arg(nameOf(input))
                                  .arg(shown.height())
                                  .arg(input->height());
            }
        }
    }
    // Every program of both sides quick-fitted for the environment whose name
    // is the longest in the language ("Adaptation automatique", "Starkes
    // Störgeräusch"): the program selector, the all-programs box and every
    // program's row show it whole, or end it in an ellipsis and name it whole
    // in their tips.
    void checkLongestEnvironment()
    {
        for (const char *frame : { "frameSide1", "frameSide2" }) {
            auto *all = road.window->findChild<QWidget *>(frame)->findChild<QComboBox *>(
                "comboZiderAziAll");
            QVERIFY2(all, frame);
            int longest = 1;
            for (int item = 1; item < all->count(); ++item)
                if (all->fontMetrics().horizontalAdvance(all->itemText(item))
                    > all->fontMetrics().horizontalAdvance(all->itemText(longest)))
                    longest = item;
            road.choose(all, longest);
        }
        checkPage("prefitting-longest-environment");
    }
    // The road's client with texts at the limits of the fields, stored and
    // chosen again from the list, which enables the navigation.
    void checkChosenClient()
    {
        const std::pair<const char *, int> fields[] = { { "txtAddress", 50 }, { "txtTown", 30 },
            { "txtState", 30 }, { "txtZipCode", 30 }, { "txtEmail", 30 }, { "txtPhone", 30 },
            { "txtmobile", 30 }, { "txtBirthday", 30 } };
        for (const auto &[name, limit] : fields) {
            auto *field = road.find<QLineEdit>(name);
            QVERIFY2(field, name);
            QTest::keyClicks(field, QString("Hauptstrasse ").repeated(limit / 13 + 1).left(limit));
        }
        road.click(road.find<QWidget>("butSave"));
        auto *list = road.find<QTableView>("tableView");
        QVERIFY(list && list->model()->rowCount() == 1);
        const QRect row = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QVERIFY(!glb_data.currentPatientID.isEmpty());
        QVERIFY(road.find<QWidget>("btnAudiogram")->isEnabled());
        checkPage("client-chosen");
    }
    // The page of an English row after the user switches to German while it
    // is shown, and once more after a visit to another page: in German and
    // whole, as it is when built in German; then English again.
    void checkSwitchToGerman(const char *button, const QString &step, const char *elsewhere)
    {
        QFETCH(QString, language);
        if (!language.isEmpty())
            return;
        englishWordSet = untranslatedWords("de");
        road.window->changeLanguage("de");
        settleLanguageSwitch();
        checkPage(step + "-switched-de");
        road.goToPage(elsewhere);
        road.goToPage(button);
        checkPage(step + "-switched-de-again");
        road.window->changeLanguage("en");
        englishWordSet.clear();
    }
    // Both tables on their tab of the channels in detail, headers and all, and
    // on their tab of the programs' other parameters; then back on the tab
    // they showed.
    void checkOtherParams()
    {
        QList<std::pair<QTabWidget *, int>> shown;
        for (QTabWidget *tabs : road.window->findChildren<QTabWidget *>("tabWidget"))
            if (tabs->isVisible())
                shown.append({ tabs, tabs->currentIndex() });
        QVERIFY(!shown.isEmpty());
        for (const auto &[page, step] : { std::pair { "tblAdvanced", "tuning-advanced" },
                 std::pair { "tblParams", "tuning-params" } }) {
            for (const auto &[tabs, tab] : shown)
                for (int other = 0; other < tabs->count(); ++other)
                    if (tabs->widget(other)->objectName() == page)
                        tabs->setCurrentIndex(other);
            checkPage(step);
        }
        for (const auto &[tabs, tab] : shown)
            tabs->setCurrentIndex(tab);
    }
    // The pie's legend: every line "name (percent%)" whole within the chart.
    void checkPieLegends(const QString &step)
    {
        const QString name = QString("%1-%2").arg(QTest::currentDataTag(), step);
        for (PieWidget *pie : road.window->findChildren<PieWidget *>()) {
            if (!pie->isVisible())
                continue;
            const QFontMetrics metrics(pie->font());
            for (const auto &[place, text] : pie->legend())
                if (!pie->rect().contains(place) || metrics.horizontalAdvance(text) > place.width())
                    faults << name + QString(": %1 legend \"%2\" is cut").arg(nameOf(pie), text);
        }
    }
    // The labels a bar chart draws stand whole within it, and the caption
    // above the bars fits its width. The charts of the Velion16 page name
    // ranges of hours and levels: there every bar has its label, where the
    // positions of a volume control may thin out.
    void checkBarLabels(const QString &step, bool everyBar)
    {
        const QString name = QString("%1-%2").arg(QTest::currentDataTag(), step);
        for (BarGraph *chart : road.window->findChildren<BarGraph *>()) {
            if (!chart->isVisible())
                continue;
            const QFontMetrics metrics(chart->font());
            const auto labels = chart->categoryLabels();
            if (everyBar && labels.size() != chart->barCount)
                faults << name
                        + QString(": %1 labels %2 of its %3 bars")
                              .arg(nameOf(chart))
                              .arg(labels.size())
                              .arg(chart->barCount);
            for (const auto &[place, text] : labels)
                if (!chart->rect().contains(place)
                    || metrics.horizontalAdvance(text) > place.width())
                    faults << name + QString(": %1 label \"%2\" is cut").arg(nameOf(chart), text);
            if (metrics.horizontalAdvance(chart->caption) > chart->width())
                faults << name
                        + QString(": %1 caption \"%2\" is cut").arg(nameOf(chart), chart->caption);
        }
    }
    void checkWindow(const QString &step, QWidget *window)
    {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        check(step, window);
        window->close();
    }

    QTemporaryDir root;
    FittingRoad road;
    std::unique_ptr<platform::Velion6Instrument> velion6[2];
    std::unique_ptr<platform::Velion8Instrument> velion8[2];
    QStringList faults;
    QSet<QString> englishWordSet;
    QtMessageHandler previousHandler = nullptr;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
