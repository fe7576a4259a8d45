/*
 * Checks the main window as a whole: its start state for each mode, the page order, the enabled
 * and marked buttons, the layout for different widths, the title, message boxes, progress display
 * and closing. A case first writes the configuration and sets the instrument families, and only
 * then builds a window, because the window takes its start state from them. It then calls slots by
 * name or sends events, and compares pages, texts and button states. The global data and the
 * scripted message boxes are shared by all cases, so init and cleanup put them back around each
 * one.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include <memory>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/windowscreenservices.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgboxscript.h"
#include "ui/widgets/progressbar.h"

namespace
{

// The title before any client or instrument is chosen, slot 0 on the left ear.
QString emptyTitle()
{
    // Both values go into one arg() call, so a percent marker inside the title or the version is
    // not taken for a placeholder.
    return QString("%1  (%2 )    L: (No Aid)    R: (No Aid)")
        .arg(glb_data.appTitle, glb_data.softwareVersion);
}

// Builds a new object for each call, on the same user-scope INI store that the window uses. It
// follows the path in force at the time of the call, so a case that redirects the path has to do
// so first.
QSettings userSettings()
{
    return { QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting" };
}

// The configuration beside the program: the mode, the maker and the ear layout.
void writeConfiguration(int dbType, int manufacturerId, const QString &leftEar = "left")
{
    // The file goes into the current folder, so the scratch folder must be entered first. Opening
    // for writing empties the file, which lets a case replace what init wrote. It has to be in
    // place before the window is built. The rows below use mode 0 for stand-alone, 555 for the
    // database check, 777 for the cloud and 999 for NOAH.
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write(QString("<root><db-type>%1</db-type><manufacturer-id>%2</manufacturer-id>"
                       "<leftear-position>%3</leftear-position></root>")
                   .arg(dbType)
                   .arg(manufacturerId)
                   .arg(leftEar)
                   .toUtf8());
}

// The index within the stack is the page number, so the result can be compared with the Page
// constants directly.
int pageOf(MainWindow &window)
{
    return window.findChild<QStackedWidget *>("mainScreen")->currentIndex();
}

// A wrong name ends the whole run with that name in the output, instead of handing a null pointer
// to the caller. The action lookup below keeps the same rule.
QPushButton *button(MainWindow &window, const QString &name)
{
    auto *found = window.findChild<QPushButton *>(name);
    if (!found)
        qFatal("no button %s", qPrintable(name));
    return found;
}

QAction *action(MainWindow &window, const QString &name)
{
    auto *found = window.findChild<QAction *>(name);
    if (!found)
        qFatal("no action %s", qPrintable(name));
    return found;
}

// Going through the meta-object reaches slots that are not public. The window lives in the calling
// thread, so the slot has finished when this returns. An unknown slot name ends the run.
void call(MainWindow &window, const char *slot)
{
    if (!QMetaObject::invokeMethod(&window, slot))
        qFatal("no slot %s", slot);
}

// Sets the family of slot 0 and slot 1; -1 stands for a slot without an instrument. Call it before
// building the window when the start state should depend on the families.
void setFamilies(int first, int second)
{
    glb_data.ha1.setAmpType(first);
    glb_data.ha2.setAmpType(second);
}

// In page order from left to right. The expected texts in navigationButtonsFitTheWidth are matched
// to this list by index, so a change of order here has to be made there too.
const QStringList pageButtons = { "btnClient", "btnAudiogram", "btnInstrument", "btnPrefitting",
    "btnTuning", "btnAdjustments", "btnDatalogging", "btnFinalization_2" };

// Returns every pressed button, so comparing with a one-entry list also proves that no second
// button stayed marked.
QStringList buttonsDown(MainWindow &window)
{
    QStringList down;
    for (const QString &name : pageButtons) {
        if (button(window, name)->isDown())
            down << name;
    }
    return down;
}

// Whether a named button or action is enabled.
bool enabled(MainWindow &window, const QString &name)
{
    // Buttons are searched first, then actions, so one list in a test row can mix both kinds. A
    // name that is neither ends the run in action().
    if (auto *found = window.findChild<QPushButton *>(name))
        return found->isEnabled();
    return action(window, name)->isEnabled();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The folder comes first, because the configuration written at the end goes into it. The
        // message boxes are scripted before any window exists, since a window may show one while
        // it starts.
        scratch.enter();
        MsgBoxScript::install();
        // glb_data outlives the cases, so the mode, the maker and the families that an earlier
        // case left are put back before a new window reads them.
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
        setFamilies(-1, -1);
        writeConfiguration(0, 7);
    }
    void cleanup()
    {
        setFamilies(-1, -1);
        // The case's windows are locals and already gone here, also after a failed check, which
        // returns from the case. The database is closed before the folder that holds its file is
        // left.
        glb_data.closeDatabase();
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    void preferencesTakeTheirDefaults()
    {
        // Both values differ from the expected ones on purpose: a stored interface type of 3 must
        // end as 0 and a reserve gain of 0 as 6. Without them the checks could pass although the
        // window set nothing.
        userSettings().setValue("Preferences/interfaceType", 3);
        GenericAmp::setAutoReserveGain(0);
        MainWindow window;
        QCOMPARE(glb_mainWindow, &window);
        QCOMPARE(glb_data.showHelpingMessages, 1);
        QCOMPARE(glb_data.autofitType, 1);
        QCOMPARE(glb_data.interfaceType, 0);
        QCOMPARE(GenericAmp::autoReserveGain(), 6);
        QCOMPARE(glb_data.themeName, QString("Red Velvet"));
        // The default theme is also written back to the settings, not just held in memory.
        QCOMPARE(userSettings().value("Theme/name").toString(), QString("Red Velvet"));
        QVERIFY(action(window, "actionHi_Pro_USB")->isChecked());
        QVERIFY(!action(window, "actionNoahLink")->isVisible());
        QVERIFY(!action(window, "actionNoahLink")->isChecked());
        QVERIFY(!window.findChild<QMenu *>("menuSelect_Theme")->menuAction()->isVisible());
        QVERIFY(glb_data.dbConnection && glb_data.dbConnection->isOpen());
    }

    // A home where the data folder cannot be made (below a plain file, which
    // refuses root as well), or a database that cannot be opened: the window
    // still opens, after one warning with the path and the reason.
    void aDataFolderThatCannotBeWrittenIsToldAtStart_data()
    {
        QTest::addColumn<QString>("configurationHome");
        QTest::addColumn<bool>("databaseIsAFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home below a plain file")
            << "plain/config" << false
            << "The data folder %1/plain/config/Acme/ cannot be made or written: the folder or the "
               "file does not exist (Not a directory).\nSettings and client records of this "
               "session cannot be kept.";
        // The expected text stops before the reason, which comes from the database layer and may
        // differ between systems. The comparison below therefore only looks at the start of the
        // message.
        QTest::newRow("database is a folder")
            << "config" << true << "The database %1/config/Acme/KrtDb.db cannot be opened: ";
        QTest::newRow("writable") << "config" << false << "";
    }
    void aDataFolderThatCannotBeWrittenIsToldAtStart()
    {
        QFETCH(QString, configurationHome);
        QFETCH(bool, databaseIsAFolder);
        QFETCH(QString, expected);
        // The temporary object creates an empty file and closes it at the end of the statement. A
        // folder path that runs through it, such as plain/config, can then never be created.
        QFile("plain").open(QIODevice::WriteOnly);
        const QString home = QDir::current().absoluteFilePath(configurationHome);
        // Has to happen before the window is built, because the window derives its data folder
        // from this path.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
        // A folder that already has the database's name blocks opening a file there, while the
        // data folder around it stays writable. So the second warning is tested apart from the
        // first.
        if (databaseIsAFolder)
            QDir().mkpath(home + "/Acme/KrtDb.db");
        MainWindow window;
        window.show();
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        if (expected.isEmpty()) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("Data folder problem"));
        QCOMPARE(shown[0].title, QString("Fitting"));
        QCOMPARE(shown[0].icon, int(QMessageBox::Warning));
        // The placeholder stands for the scratch folder, which is only known at run time. On a
        // mismatch the actual text is printed, since a bare true or false would not show the
        // difference.
        QVERIFY2(
            shown[0].text.startsWith(expected.arg(QDir::currentPath())), qPrintable(shown[0].text));
        QVERIFY(window.isVisible());
    }

    void theStackHoldsEveryPageInOrder()
    {
        MainWindow window;
        // clang-format off
        const QStringList pages = {"mainScreen_EmptyPage", "patientPersonalInfo", "Audiogram",
                                   "Instrument",           "PreFittingScreen",    "Tuning",
                                   "Adjustment",           "DataLogging",         "velion16datalog",
                                   "CalderDatalogging",    "FinalizationScreen"};
        // clang-format on
        auto *stack = window.findChild<QStackedWidget *>("mainScreen");
        QCOMPARE(stack->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            QWidget *page = stack->widget(i);
            // A page counts as the right one by its object name or by its class name, because the
            // list mixes both kinds. The check ties the order in the stack to the page numbers
            // used throughout these cases.
            const bool named
                = page->objectName() == pages[i] || page->metaObject()->className() == pages[i];
            QVERIFY2(named,
                qPrintable(
                    QString("page %1 holds %2").arg(i).arg(page->metaObject()->className())));
        }
        QCOMPARE(window.patientScreen(), stack->widget(PageClient));
        QCOMPARE(window.instrumentScreen(), stack->widget(PageInstrument));
    }

    // Each page shown in turn, the window closed on the last: the pages end
    // with the window, before its own members go.
    void theWindowClosesAfterShowingEveryPage()
    {
        auto window = std::make_unique<MainWindow>();
        window->show();
        auto *stack = window->findChild<QStackedWidget *>("mainScreen");
        // A QPointer becomes null when its object is destroyed, so after the reset each entry
        // tells whether its page ended with the window. A plain pointer could not show that.
        QList<QPointer<QWidget>> pages;
        for (int page = 0; page < stack->count(); ++page) {
            // Switches the stack directly and bypasses the window's navigation, so pages that the
            // current mode or family would refuse are shown as well.
            stack->setCurrentIndex(page);
            QVERIFY(stack->widget(page)->isVisible());
            pages << stack->widget(page);
        }
        window.reset();
        for (const QPointer<QWidget> &page : pages)
            QVERIFY(!page);
    }

    void theStartPageFollowsTheMode_data()
    {
        QTest::addColumn<int>("dbType");
        QTest::addColumn<int>("manufacturerId");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<QStringList>("on");
        // The numbers are the mode, the maker and the start page. The names under off must be
        // disabled and those under on enabled right after the window is built, before any client
        // is chosen or instrument detected.
        QTest::newRow("stand-alone")
            << 0 << 7 << 0 << QStringList { "btnDatalogging" }
            << QStringList { "btnPatientInformation", "btnAudiogram", "btnTuning" };
        QTest::newRow("NOAH") << 999 << 7 << 2
                              << QStringList { "btnPatientInformation", "btnPrefitting",
                                     "actionTuning", "actionNext_Page", "actionPlay_Sounds" }
                              << QStringList { "btnAudiogram", "btnInstrument",
                                     "actionInstrument_Selection" };
        QTest::newRow("database check")
            << 555 << 7 << 1
            << QStringList { "btnFitting", "btnAudiogram", "actionAudiogram",
                   "actionInstrument_Selection", "actionOpen", "actionSave" }
            << QStringList { "btnClient" };
        QTest::newRow("reduced maker") << 0 << 39 << 1
                                       << QStringList { "btnCounseling", "btnPrefitting",
                                              "actionFinalization", "actionPrev_Page" }
                                       << QStringList { "btnAudiogram", "btnInstrument" };
    }
    void theStartPageFollowsTheMode()
    {
        QFETCH(int, dbType);
        QFETCH(int, manufacturerId);
        QFETCH(int, page);
        QFETCH(QStringList, off);
        QFETCH(QStringList, on);
        writeConfiguration(dbType, manufacturerId);
        // The stored value 2 differs from the default 1, so the check further down shows that the
        // window keeps a stored choice, and that maker 39 overrides it with 1.
        userSettings().setValue("Preferences/AutofitType", 2);
        MainWindow window;
        QCOMPARE(pageOf(window), page);
        for (const QString &name : off)
            QVERIFY2(!enabled(window, name), qPrintable(name));
        for (const QString &name : on)
            QVERIFY2(enabled(window, name), qPrintable(name));
        QCOMPARE(action(window, "actionDemographic_Info")->isVisible(), dbType != 999);
        QCOMPARE(glb_data.autofitType, manufacturerId == 39 ? 1 : 2);
        QCOMPARE(action(window, "actionContents")->isVisible(), manufacturerId != 39);
    }

    void earsFollowTheConfiguration_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("leftFirst");
        QTest::newRow("left") << "left" << true;
        QTest::newRow("any case") << "Left" << true;
        QTest::newRow("right") << "right" << false;
        // Writes an empty element. Any text other than left in some spelling of upper and lower
        // case puts slot 0 on the right ear.
        QTest::newRow("missing") << "" << false;
    }
    void earsFollowTheConfiguration()
    {
        QFETCH(QString, position);
        QFETCH(bool, leftFirst);
        writeConfiguration(0, 7, position);
        MainWindow window;
        QCOMPARE(window.isLeftEarFirst, leftFirst);
        // Side 0 is the left ear and 1 the right one. The two slots always take opposite sides, so
        // both are checked.
        QCOMPARE(glb_data.ha1.getSide(), leftFirst ? 0 : 1);
        QCOMPARE(glb_data.ha2.getSide(), leftFirst ? 1 : 0);
    }

    void nl2IsOfferedWhenItsLibraryLoads()
    {
        for (const char *folder : { "/nonexistent", NL2_STANDIN_DIR }) {
            platform::setProgramFolder(folder);
            glb_data.NL2fitCapable = !glb_data.NL2fitCapable;
            {
                MainWindow window;
                QCOMPARE(glb_data.NL2fitCapable, QString(folder) == NL2_STANDIN_DIR);
            }
            // The inner block has already destroyed the window. Closing the database here lets the
            // window of the second pass open its own, as cleanup runs only once, after both
            // passes.
            glb_data.closeDatabase();
        }
    }

    void nextAndPrevFollowThePageOrder_data()
    {
        QTest::addColumn<int>("dbType");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("prev");
        // The page Next and Prev open from the start page (the start page again: nothing).
        QTest::newRow("blank") << 0 << -1 << -1 << "gotoBlankScreen" << 1 << 0;
        QTest::newRow("client") << 0 << -1 << -1 << "when_butDemographicInfo_clicked" << 2 << 1;
        // In stand-alone mode Prev from the audiogram leads to the client page 1. In NOAH mode
        // that page is closed, so the last row expects Prev to stay on 2.
        QTest::newRow("audiogram") << 0 << -1 << -1 << "when_butAudiogram_clicked" << 3 << 1;
        QTest::newRow("instrument")
            << 0 << -1 << -1 << "when_butInstrumentSelection_clicked" << 4 << 2;
        QTest::newRow("pre-fitting") << 0 << -1 << -1 << "when_butPreFitting_clicked" << 5 << 3;
        QTest::newRow("tuning") << 0 << -1 << -1 << "when_butTuning_clicked" << 6 << 4;
        QTest::newRow("adviser, no log")
            << 0 << -1 << -1 << "when_butAdjustment_clicked" << 10 << 5;
        QTest::newRow("finalization, no log")
            << 0 << -1 << -1 << "when_butFinalization_clicked" << 10 << 6;
        // With a Velion8 in the second slot Next goes from the adviser, page 6, to the log on page
        // 7. Without any instrument the same step skips the log pages and lands on 10.
        QTest::newRow("adviser, Velion8")
            << 0 << -1 << 23 << "when_butAdjustment_clicked" << 7 << 5;
        QTest::newRow("finalization, Cadmo")
            << 0 << 10 << -1 << "when_butFinalization_clicked" << 10 << 7;
        QTest::newRow("data log") << 0 << 20 << -1 << "when_butDatalogging_clicked" << 10 << 6;
        // A Velion16 in the first slot alone does not put its log in the way of Next, which goes
        // from 6 straight to 10; the Calder row below behaves the same.
        QTest::newRow("adviser, Velion16 only")
            << 0 << 24 << -1 << "when_butAdjustment_clicked" << 10 << 5;
        QTest::newRow("adviser, Calder only")
            << 0 << 100 << -1 << "when_butAdjustment_clicked" << 10 << 5;
        // The second slot makes a log available; the first slot's family picks its page.
        QTest::newRow("adviser, Velion16 and Velion8")
            << 0 << 24 << 23 << "when_butAdjustment_clicked" << 8 << 5;
        QTest::newRow("Calder log") << 0 << 100 << -1 << "when_butDatalogging_clicked" << 10 << 6;
        QTest::newRow("NOAH blank") << 999 << -1 << -1 << "gotoBlankScreen" << 2 << 0;
        QTest::newRow("NOAH audiogram") << 999 << -1 << -1 << "when_butAudiogram_clicked" << 3 << 2;
    }
    void nextAndPrevFollowThePageOrder()
    {
        QFETCH(int, dbType);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, start);
        QFETCH(int, next);
        QFETCH(int, prev);
        writeConfiguration(dbType, 7);
        setFamilies(first, second);
        MainWindow window;
        // The start page is opened again before Prev, since Next may have moved away from it. Each
        // direction is thus measured from the same page.
        call(window, start.toLatin1());
        call(window, "on_actionNext_Page_triggered");
        QCOMPARE(pageOf(window), next);
        call(window, start.toLatin1());
        call(window, "on_actionPrev_Page_triggered");
        QCOMPARE(pageOf(window), prev);
    }

    void theDataLogButtonOpensTheFamilysPage_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("page");
        QTest::newRow("Cadmo") << 10 << -1 << 7;
        QTest::newRow("Miravo") << 20 << -1 << 7;
        QTest::newRow("Velion8") << 23 << -1 << 7;
        QTest::newRow("Velion16") << 24 << -1 << 8;
        QTest::newRow("Calder") << 100 << -1 << 9;
        QTest::newRow("second slot") << -1 << 24 << 8;
        // When both slots have a log, the first one picks the page: Velion8 gives 7 although the
        // second slot's Velion16 would give 8. The second slot is only asked when the first has
        // none.
        QTest::newRow("first slot decides") << 23 << 24 << 7;
        QTest::newRow("first slot without a log") << 21 << 24 << 8;
        QTest::newRow("second slot without a log") << 24 << 21 << 8;
        QTest::newRow("no log in either slot") << 21 << 21 << int(PageTuning);
        QTest::newRow("no instrument") << -1 << -1 << int(PageTuning);
    }
    void theDataLogButtonOpensTheFamilysPage()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, page);
        setFamilies(first, second);
        MainWindow window;
        // Starting from the tuning page makes a refusal visible: the page stays at PageTuning,
        // which is what the rows without a log expect.
        call(window, "when_butTuning_clicked");
        call(window, "when_butDatalogging_clicked");
        QCOMPARE(pageOf(window), page);
        // A refused change keeps the mark on the page still shown.
        QCOMPARE(buttonsDown(window),
            QStringList { page == PageTuning ? "btnTuning" : "btnDatalogging" });
        // A refused change leaves the page before the tuning page as the one to return to.
        call(window, "gotoMostRecentScreen");
        QCOMPARE(pageOf(window), page == PageTuning ? int(PageBlank) : int(PageTuning));
    }

    void theClientPageIsNeverReachedInNoahMode()
    {
        writeConfiguration(999, 7);
        MainWindow window;
        // Both ways to the client page are tried, the button and the menu action, and neither may
        // leave the instrument page. Going back then gives the audiogram, the start page in this
        // mode, so the refused attempts did not become the page to return to.
        call(window, "when_butInstrumentSelection_clicked");
        button(window, "btnClient")->click();
        call(window, "on_actionDemographic_Info_triggered");
        QCOMPARE(pageOf(window), PageInstrument);
        call(window, "gotoMostRecentScreen");
        QCOMPARE(pageOf(window), PageAudiogram);
    }

    // The window remembers one page and not a history: from client to tuning, the first step back
    // gives the client page and the second stays there.
    void goingBackReturnsToThePreviousPageOnce()
    {
        MainWindow window;
        call(window, "when_butDemographicInfo_clicked");
        call(window, "when_butTuning_clicked");
        call(window, "gotoMostRecentScreen");
        QCOMPARE(pageOf(window), PageClient);
        call(window, "gotoMostRecentScreen");
        QCOMPARE(pageOf(window), PageClient);
    }

    void theShownPageIsMarked_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("marked");
        QTest::newRow("client") << "when_butDemographicInfo_clicked" << -1 << "btnClient";
        QTest::newRow("instrument") << "when_butInstrument_clicked" << -1 << "btnInstrument";
        QTest::newRow("pre-fitting") << "when_butPreFitting_clicked" << -1 << "btnPrefitting";
        QTest::newRow("Velion8 log") << "when_butDatalogging_clicked" << 23 << "btnDatalogging";
        QTest::newRow("Velion16 log") << "when_butDatalogging_clicked" << 24 << "btnDatalogging";
        QTest::newRow("Calder log") << "when_butDatalogging_clicked" << 100 << "btnDatalogging";
        // This slot opens the finalization page, whatever its name suggests; the expected mark
        // shows it.
        QTest::newRow("finalization")
            << "when_proxel_on_datalogging_clicked" << -1 << "btnFinalization_2";
        QTest::newRow("blank") << "gotoBlankScreen" << -1 << "";
    }
    void theShownPageIsMarked()
    {
        QFETCH(QString, slot);
        QFETCH(int, family);
        QFETCH(QString, marked);
        setFamilies(family, -1);
        MainWindow window;
        // Marks another button first, so the comparison also proves that the old mark is taken
        // away. The blank page has no button and has to leave none down.
        call(window, "when_butAudiogram_clicked");
        call(window, slot.toLatin1());
        QCOMPARE(buttonsDown(window), marked.isEmpty() ? QStringList() : QStringList { marked });
    }

    void headerButtonsClickTheirGroupsFirstButton_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("page");
        QTest::newRow("patient") << "btnPatientInformation" << 1;
        QTest::newRow("hearing instrument") << "btnFitting" << 3;
        QTest::newRow("counseling") << "btnCounseling" << 6;
        QTest::newRow("summary") << "btnFinalization" << 10;
    }
    // A header button forwards the click to a button of its group, and a disabled button ignores a
    // click. The second half therefore expects the page to stay blank once the targets are off.
    void headerButtonsClickTheirGroupsFirstButton()
    {
        QFETCH(QString, header);
        QFETCH(int, page);
        MainWindow window;
        button(window, header)->click();
        QCOMPARE(pageOf(window), page);
        call(window, "gotoBlankScreen");
        call(window, "disableMainButtonsAfterDetect");
        // disableMainButtonsAfterDetect leaves the client and instrument buttons alone, so these
        // two targets are switched off by hand.
        button(window, "btnClient")->setEnabled(false);
        button(window, "btnInstrument")->setEnabled(false);
        button(window, header)->click();
        QCOMPARE(pageOf(window), PageBlank);
    }

    void functionKeysNavigate()
    {
        // The Velion8 gives the window a log page; without it F8 would have nowhere to go.
        setFamilies(23, -1);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Shortcuts are only delivered to the active window, so the keys wait until the activation
        // has taken effect.
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
        const struct {
            Qt::Key key;
            // F2 to F9 open fixed pages; F11 goes back and F12 forward. The last four steps depend
            // on the ones before them: from 10 back to 7 and 6, then forward to 7 and 10.
            int page;
        } steps[] = { { Qt::Key_F2, 1 }, { Qt::Key_F3, 2 }, { Qt::Key_F4, 3 }, { Qt::Key_F5, 4 },
            { Qt::Key_F6, 5 }, { Qt::Key_F7, 6 }, { Qt::Key_F8, 7 }, { Qt::Key_F9, 10 },
            { Qt::Key_F11, 7 }, { Qt::Key_F11, 6 }, { Qt::Key_F12, 7 }, { Qt::Key_F12, 10 } };
        for (const auto &step : steps) {
            QTest::keyClick(&window, step.key);
            QCOMPARE(pageOf(window), step.page);
        }
    }

    void buttonStatesFollowTheSession_data()
    {
        QTest::addColumn<int>("dbType");
        // The slots are called in the listed order on one window, and only the state after the
        // last call is checked.
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<QStringList>("on");
        // Shared by two rows: all of these must be on after a detection in the database check
        // mode, and all off when a detection starts in NOAH mode.
        const QStringList afterDetect
            = { "btnPrefitting", "actionPre_Fitting", "btnTuning", "actionTuning", "btnAdjustments",
                  "actionAdjustments", "actionData_Logging", "btnFinalization_2",
                  "actionFinalization", "actionPrev_Page", "actionNext_Page", "actionPlay_Sounds" };
        QTest::newRow("database check: a client is chosen")
            << 555 << QStringList { "enableMainButtonsBeforeDetect" }
            << QStringList { "btnPatientInformation", "actionAudiogram", "btnPrefitting",
                   "actionNext_Page" }
            << QStringList { "btnAudiogram", "btnInstrument", "actionInstrument_Selection",
                   "actionOpen", "actionSave" };
        QTest::newRow("database check: instruments detected")
            << 555
            << QStringList { "enableMainButtonsBeforeDetect", "enableMainButtonsAfterDetect" }
            << QStringList { "btnFitting", "actionAudiogram", "btnDatalogging" } << afterDetect;
        // The buttons are enabled first, so finding them off proves that the second call did it
        // and not the start state.
        QTest::newRow("NOAH: detection starts")
            << 999
            << QStringList { "enableMainButtonsAfterDetect", "disableMainButtonsAfterDetect" }
            << afterDetect << QStringList { "btnAudiogram", "btnInstrument" };
        QTest::newRow("cloud: a client is chosen")
            << 777
            << QStringList { "disableMainMenuButtonsBeforeDetect", "enableMainButtonsBeforeDetect" }
            << QStringList { "btnCounseling" }
            << QStringList { "btnAudiogram", "btnPrefitting", "actionOpen" };
        // Calls the disabling slot before the enabling one, so the buttons expected to be on are
        // not just left over from the start. Here the tuning button comes back as well, while in
        // the database check mode it has to wait for the detection.
        QTest::newRow("stand-alone: a client is chosen")
            << 0
            << QStringList { "disableMainMenuButtonsBeforeDetect", "enableMainButtonsBeforeDetect" }
            << QStringList { "btnFinalization" }
            << QStringList { "btnAudiogram", "btnTuning", "actionSave" };
        QTest::newRow("a family with a log")
            << 0 << QStringList { "showDatallogingButton", "enableMainButtonsAfterDetect" }
            << QStringList {} << QStringList { "btnDatalogging", "actionData_Logging" };
    }
    void buttonStatesFollowTheSession()
    {
        QFETCH(int, dbType);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, off);
        QFETCH(QStringList, on);
        writeConfiguration(dbType, 7);
        MainWindow window;
        for (const QString &slot : calls)
            call(window, slot.toLatin1());
        for (const QString &name : off)
            QVERIFY2(!enabled(window, name), qPrintable(name));
        for (const QString &name : on)
            QVERIFY2(enabled(window, name), qPrintable(name));
    }

    // A change of instruments on the instrument screen rebuilds the title at
    // once.
    void anInstrumentChangeRebuildsTheTitle()
    {
        MainWindow window;
        // A text the window would never build itself. If it is still there after the signal, the
        // title was not rebuilt.
        window.setWindowTitle("stale");
        emit window.instrumentScreen()->instrumentChanged();
        QCOMPARE(window.windowTitle(), emptyTitle());
    }

    // A click on a client in the list chooses that client: the window opens
    // the client's pages.
    void aClickOnAClientOpensTheClientsPages()
    {
        // In this mode the audiogram button starts disabled and waits for a client, so the click
        // has a visible effect.
        writeConfiguration(555, 7);
        MainWindow window;
        QVERIFY(
            QSqlQuery(*glb_data.dbConnection)
                .exec("INSERT INTO tblPatientInfo (FirstName, LastName) VALUES ('Ann', 'Lee')"));
        // The row was inserted behind the screen's back, so the table has to be read again before
        // the model has an index for it.
        window.patientScreen()->refreshTable();
        QVERIFY(!enabled(window, "btnAudiogram"));
        auto *clients = window.patientScreen()->findChild<QTableView *>("tableView");
        // Emits the view's signal in place of a mouse click. The index names row 0, the client
        // just inserted, as the scratch database holds no other.
        emit clients->clicked(clients->model()->index(0, 1));
        QVERIFY(enabled(window, "btnAudiogram"));
        QVERIFY(enabled(window, "btnInstrument"));
    }

    void navigationButtonsFitTheWidth()
    {
        MainWindow window;
        window.show();
        // One window width with what it must give: the text of the client button, the minimum and
        // maximum width of the page buttons, and the minimum of the tuning button, which at 1024
        // stays at 100 while the client button drops to 50.
        struct Step {
            int width;
            const char *client;
            int minimum;
            int maximum;
            int tuningMinimum;
        };
        // Each step starts from what the step before it left; the window was built 1024 wide.
        // clang-format off
        const Step steps[] = {
            {1600, "Selection", 150, 200, 150}, {1281, "Selection", 150, 200, 150},
            {1280, "Select", 150, 200, 150},    {1200, "Select", 150, 200, 150},
            {1152, "Select", 100, 150, 100},    {1100, "Select", 100, 150, 100},
            {1024, "Select", 50, 125, 100},     {1281, "Selection", 150, 200, 150},
        };
        // clang-format on
        for (const Step &step : steps) {
            // The widths sit on both sides of the limits: the long text needs more than 1280, so
            // 1281 has it and 1280 does not, and the button sizes change between 1200 and 1152.
            // The last step returns from the narrowest layout to the widest one, to show that
            // nothing narrow sticks.
            window.resize(step.width, 800);
            const QString at = QString::number(step.width);
            QCOMPARE(window.width(), step.width);
            QCOMPARE(button(window, "btnClient")->text(), QString(step.client));
            // The narrow tool tips, set when the window was built at 1024, stay in a wide window.
            QCOMPARE(button(window, "btnClient")->toolTip(), QString("Patient Selection"));
            QCOMPARE(button(window, "btnClient")->minimumWidth(), step.minimum);
            QCOMPARE(button(window, "btnFinalization_2")->maximumWidth(), step.maximum);
            QCOMPARE(button(window, "btnTuning")->minimumWidth(), step.tuningMinimum);
            QCOMPARE(window.statusBar()->currentMessage(), QString("Size = %1 x 800").arg(at));
        }
        // One text for each entry of pageButtons, in the same order. Selection stands twice, once
        // for the client and once for the instrument button.
        const QStringList narrow
            = { "Select", "Aud", "Select", "PreFit", "Tune", "Advise", "Log", "Finish" };
        const QStringList wide = { "Selection", "Audiogram", "Selection", "PreFitting", "Tuning",
            "Adviser", "Data Log", "Finalization" };
        for (const auto &texts : { narrow, wide }) {
            window.resize(texts == narrow ? 1100 : 1500, 800);
            for (int i = 0; i < pageButtons.size(); ++i)
                QCOMPARE(button(window, pageButtons[i])->text(), texts[i]);
        }
        QCOMPARE(
            button(window, "btnInstrument")->toolTip(), QString("Hearing Instrument Selection"));
        // The window has only been resized so far and not closed, so the geometry is stored
        // without waiting for the close.
        QVERIFY(!userSettings().value("MainWindow/geometry").toByteArray().isEmpty());
    }

    void windowSizeActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024") << "action1024_x_768" << QSize(1024, 768);
        QTest::newRow("1152") << "action1152_x_864" << QSize(1152, 864);
        // The height differs from the one in the action's name: 900 and not 1024.
        QTest::newRow("1280 is 900 high") << "action1280_x_1024" << QSize(1280, 900);
        QTest::newRow("1600") << "action1600_x_900" << QSize(1600, 900);
    }
    void windowSizeActions()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        MainWindow window;
        window.show();
        action(window, name)->trigger();
        QCOMPARE(window.size(), size);
        // Besides the size, each action moves the window to the top left corner of the screen.
        QCOMPARE(window.pos(), QPoint(0, 0));
    }

    void pageTitles()
    {
        // Entry 11 lies one past the last page and -1 before the first; both give an empty title,
        // like the blank page 0. The three log pages share one title.
        const QStringList titles = { "", "Patient Selection Page", "Patient Audiogram Page",
            "Instrument Selection Page", "PreFitting Page", "Tuning Page", "Adviser Page",
            "Dataloging Page", "Dataloging Page", "Dataloging Page", "Finalization Page", "" };
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(MainWindow::screenTitle(i), titles[i]);
        QCOMPARE(MainWindow::screenTitle(-1), QString());
    }

    void aLanguageChangeRestoresTheFormsTexts()
    {
        MainWindow window;
        window.show();
        window.resize(1100, 800);
        // Stands in for a text that was changed while the program ran. No translator is installed,
        // so the language change has to bring back the form's own wording.
        action(window, "actionOpen")->setText("Open Audiogram");
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        QCOMPARE(action(window, "actionOpen")->text(), QString("&Open Session"));
        // The form's texts come back, then the fitted ones replace them again.
        QCOMPARE(button(window, "btnAudiogram")->text(), QString("Aud"));
        QCOMPARE(window.windowTitle(), emptyTitle());
    }

    void theWindowTracksItsMinimisedState()
    {
        MainWindow window;
        window.show();
        call(window, "when_butTuning_clicked");
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(window.windowMinimized);
        // Takes the mark away while the window is minimised. Finding it again after the restore
        // shows that the window marks the shown page anew.
        button(window, "btnTuning")->setDown(false);
        window.setWindowState(Qt::WindowNoState);
        QVERIFY(!window.windowMinimized);
        QCOMPARE(buttonsDown(window), QStringList { "btnTuning" });
    }

    void leavingAWatchedWidgetRebuildsTheTitle()
    {
        MainWindow window;
        // Declared after the window, so it is destroyed first and removes itself from the window's
        // children. In the other order the window would delete a label that lives on the stack.
        QLabel watched(&window);
        watched.installEventFilter(&window);
        window.setWindowTitle("stale");
        platform::ManualClock clock;
        // From here on the delay only passes when the case advances the clock, so the limit can be
        // tested to the millisecond without waiting.
        platform::setClock(&clock);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&watched, &leave);
        // The title is rebuilt 1000 ms after the pointer leaves: at 999 it is still the old one,
        // and one more millisecond changes it.
        clock.advance(999);
        const QString early = window.windowTitle();
        clock.advance(1);
        const QString late = window.windowTitle();
        // The real clock comes back before the checks. A failed check returns at once and would
        // leave the global pointer on a clock that no longer exists.
        platform::setClock(nullptr);
        QCOMPARE(early, QString("stale"));
        QCOMPARE(late, emptyTitle());
    }

    // The window watches the sync indicators of every screen that has them:
    // leaving any of them rebuilds the title a second later.
    void leavingAScreensSyncIndicatorRebuildsTheTitle_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("indicators");
        // Some screens give each ear's indicator its own name, while others repeat one name in
        // each panel. The loop below therefore visits every widget found under a name.
        const QStringList bySide { "stackedWidgetStatusDbLeft", "stackedWidgetStatusDbRight",
            "stackedWidgetStatusHaLeft", "stackedWidgetStatusHaRight" };
        const QStringList perPanel { "stackedWidgetStatusDb", "stackedWidgetStatusHa" };
        QTest::newRow("tuning") << int(PageTuning)
                                << QStringList { "stackedWidgetStatusDb1", "stackedWidgetStatusDb2",
                                       "stackedWidgetStatusHa1", "stackedWidgetStatusHa2" };
        QTest::newRow("pre-fitting") << int(PagePreFitting) << perPanel;
        QTest::newRow("adviser") << int(PageAdviser) << bySide;
        QTest::newRow("instrument") << int(PageInstrument) << bySide;
        QTest::newRow("finalization") << int(PageFinalization) << perPanel;
    }
    void leavingAScreensSyncIndicatorRebuildsTheTitle()
    {
        QFETCH(int, page);
        QFETCH(QStringList, indicators);
        MainWindow window;
        QWidget *screen = window.findChild<QStackedWidget *>("mainScreen")->widget(page);
        platform::ManualClock clock;
        platform::setClock(&clock);
        QStringList unwatched;
        int watched = 0;
        for (const QString &name : indicators) {
            for (QWidget *indicator : screen->findChildren<QWidget *>(name)) {
                // Set anew for each indicator, so a rebuild caused by the one before cannot count
                // for this one.
                window.setWindowTitle("stale");
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(indicator, &leave);
                clock.advance(1000);
                // Failures are collected and not checked on the spot, so the clock is always reset
                // first and one run names every indicator that is not watched.
                if (window.windowTitle() == "stale")
                    unwatched << name;
                ++watched;
            }
        }
        platform::setClock(nullptr);
        QCOMPARE(unwatched, QStringList());
        // A name without a widget is skipped in silence and would leave the list above empty as
        // well. Requiring at least as many visits as names keeps the case from passing with
        // nothing tested.
        QVERIFY(watched >= indicators.size());
    }

    void screenServicesReachTheWindow()
    {
        {
            MainWindow window;
            window.show();
            ScreenServices &screens = glb_data.screens();
            QVERIFY(dynamic_cast<WindowScreenServices *>(&screens));
            // Answers are queued before the box opens, because the call does not return until the
            // box is answered. Each queued press serves the next box.
            MsgBoxScript::queue(MsgBoxScript::PressAccept);
            QVERIFY(
                screens.information("Client not selected", "Client Selection", "No client", false));
            // The extra press picks the third button, Cancel here, and comes back as its own
            // result beside accepted and rejected.
            MsgBoxScript::queue(MsgBoxScript::PressExtra);
            QCOMPARE(screens.question(
                         "Save Data", "Save", "Save first?", false, true, "Yes", "No", "Cancel"),
                int(ScreenServices::Extra));
            MsgBoxScript::queue(MsgBoxScript::PressAccept);
            QCOMPARE(screens.question(
                         "Exit", "Exit", "Save?", false, false, "Save", "Discard", "Later", "Exit"),
                int(ScreenServices::Accepted));
            const QList<ShownMessageBox> shown = MsgBoxScript::shown();
            QCOMPARE(shown.size(), 3);
            QCOMPARE(shown[0].parent, &window);
            QCOMPARE(shown[0].buttons, QStringList { "Ok" });
            QCOMPARE(shown[1].buttons, (QStringList { "Yes", "No", "Cancel" }));
            QCOMPARE(shown[2].buttons, (QStringList { "Save", "Discard", "Later", "Exit" }));

            screens.statusMessage("The value is already at maximum", 3000);
            QCOMPARE(
                window.statusBar()->currentMessage(), QString("The value is already at maximum"));
            call(window, "when_butPreFitting_clicked");
            QCOMPARE(screens.currentPage(), int(PagePreFitting));
            {
                // The display belongs to the lifetime of this object: it shows while the object
                // exists and is hidden when the inner block ends. Whoever asks for progress has to
                // hold on to the result for as long as the work lasts.
                const std::unique_ptr<ProgressSink> progress
                    = screens.progress("Writing to instrument...", 0, 5);
                progress->next(2);
                QVERIFY(window.progressDisplay()->isVisible());
                QCOMPARE(window.progressDisplay()->value(), 2);
                QCOMPARE(window.statusBar()->currentMessage(), QString("Writing to instrument..."));
            }
            QVERIFY(!window.progressDisplay()->isVisible());
        }
        // With the window gone, the services fall back to the ones without a window, and the
        // global pointer is cleared, so code that runs later does not reach a destroyed window.
        QVERIFY(dynamic_cast<HeadlessScreens *>(&glb_data.screens()));
        QCOMPARE(glb_mainWindow, nullptr);
    }

    void theProgressBarWraps_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("values");
        // A step that would pass the maximum starts over at the minimum plus the step: after 5
        // comes 0 + 1 = 1.
        QTest::newRow("write, 0 to 5")
            << 0 << 5 << QList<int> { 1, 1, 1, 1, 1, 1 } << QList<int> { 1, 2, 3, 4, 5, 1 };
        // The count starts at 0 even though the minimum is 1, so the first step gives 4. The third
        // would reach 12, above 9, and becomes 1 + 4 = 5.
        QTest::newRow("write, 1 to 9")
            << 1 << 9 << QList<int> { 4, 4, 4 } << QList<int> { 4, 8, 5 };
        QTest::newRow("larger steps") << 0 << 10 << QList<int> { 7, 7 } << QList<int> { 7, 7 };
    }
    void theProgressBarWraps()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, values);
        MainWindow window;
        window.show();
        // The bar is given no parent, yet its values appear in the display of the main window.
        ProgressBar progress("Reading from instrument...", nullptr, minimum, maximum);
        QList<int> seen;
        for (int step : steps) {
            progress.next(step);
            seen << window.progressDisplay()->value();
        }
        QCOMPARE(seen, values);
    }

    void overlappingProgressBarsShareTheBarAndTheCursor()
    {
        MainWindow window;
        window.show();
        window.resize(1200, 800);
        QStatusBar *status = window.statusBar();
        status->setFixedHeight(32);
        // The layout settles a little after the resize, so this waits for the final size. The
        // geometry below is computed from it.
        QTRY_COMPARE(status->size(), QSize(1200, 32));
        {
            ProgressBar outer("Saving instrument data in Progress...", nullptr, 0, 10);
            QProgressBar *bar = window.progressDisplay();
            // From 900 to 1140 of the bar's 1200, with 4 of its 32 above and below.
            QCOMPARE(bar->geometry(), QRect(900, 4, 240, 24));
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                ProgressBar inner("Writing to instrument...", nullptr, 0, 5);
                QCOMPARE(bar->maximum(), 5);
            }
            // The end of the inner bar hides the shared display and clears the message although
            // the outer one is still running. The wait cursor stays, since each bar holds its own
            // override and only the inner one has been given back.
            QVERIFY(!bar->isVisible());
            QCOMPARE(status->currentMessage(), QString());
            QVERIFY(QApplication::overrideCursor());
            // The outer bar can go on after the inner one has ended; its step shows up in the
            // shared display.
            outer.next();
            QCOMPARE(bar->value(), 1);
        }
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void closingAsksAndNoKeepsTheWindow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window.close();
        QVERIFY(window.isVisible());
        // The list of shown boxes keeps growing, so the last entry is the one this close has
        // brought up.
        QCOMPARE(MsgBoxScript::shown().last().title, QString("Exit"));

        MsgBoxScript::queue(MsgBoxScript::PressYes);
        // Changes the size while the window is open, then closes it with Yes; the geometry has to
        // be in the settings afterwards.
        window.resize(1100, 800);
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(!userSettings().value("MainWindow/geometry").toByteArray().isEmpty());
    }

    void cloudQueueIsResentBeforeTheQuestion_data()
    {
        QTest::addColumn<int>("dbType");
        QTest::addColumn<bool>("resent");
        QTest::newRow("cloud mode") << 777 << true;
        QTest::newRow("database check mode") << 555 << false;
        QTest::newRow("stand-alone") << 0 << false;
    }
    void cloudQueueIsResentBeforeTheQuestion()
    {
        QFETCH(int, dbType);
        QFETCH(bool, resent);
        writeConfiguration(dbType, 7);
        // The file is in place before the log switch is reset and the window is built. The switch
        // is reset again after the window, so the state of this case does not carry over to the
        // next.
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The answer No keeps the window open, which shows that the queue is sent again even
            // when the close is then refused. The block's end destroys the window without asking,
            // since destroying a widget sends no close event.
            MsgBoxScript::queue(MsgBoxScript::PressNo);
            window.close();
            QVERIFY(window.isVisible());
        }
        Log::resetSwitchForTest();
        QFile log("Tidewell.log");
        log.open(QIODevice::ReadOnly);
        // If no log was written, the open fails and the read gives nothing, which is also the
        // expected result for the modes without a cloud.
        QCOMPARE(log.readAll().contains("] sendXMLfilesFromDb()"), resent);
    }

    void screenshots()
    {
        setFamilies(23, -1);
        MainWindow window;
        window.resize(1280, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!saveScreenshot(window, "mainwindow-blank-1280").isEmpty());
        call(window, "when_butTuning_clicked");
        {
            // Kept in its own block, so the progress display is gone again before the next
            // pictures are taken.
            ProgressBar progress("Writing to instrument...", nullptr, 0, 5);
            progress.next(3);
            QVERIFY(!saveScreenshot(window, "mainwindow-tuning-progress-1280").isEmpty());
        }
        // Each width falls into another layout of the navigation buttons: 1280 above, 1024 here
        // and 1600 below.
        window.resize(1024, 768);
        call(window, "when_butInstrumentSelection_clicked");
        QVERIFY(!saveScreenshot(window, "mainwindow-instrument-1024").isEmpty());
        window.resize(1600, 900);
        call(window, "when_butDemographicInfo_clicked");
        QVERIFY(!saveScreenshot(window, "mainwindow-client-1600").isEmpty());
    }

private:
    UiScratchFolder scratch;
};

// Supplies the main function with a QApplication, which the widgets need. The include after it
// brings in the meta-object code, as the test class is declared in a source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
