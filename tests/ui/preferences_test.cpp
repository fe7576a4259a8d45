/*
 * Drives a real Preferences window through its child widgets and checks what it shows, what Ok
 * stores and what Cancel leaves alone. A test puts its starting state into the user settings,
 * glb_data or GenericAmp, builds the window from it, works the widgets and presses a button. It
 * then reads the results back from the same places. Those places outlive a single test, so init
 * and cleanup bracket each test function and each data row. The last test goes through a
 * MainWindow to check that Ok reaches the tuning page as well.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/onscreencheck.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/dialogs/preferences.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Each call builds a fresh QSettings on the same INI file. Instances in one process share their
// pending changes, so a value set through one temporary is seen at once by the next.
QSettings userSettings()
{
    return { QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting" };
}

// Looks through the whole tree of children for both the type and the object name. A renamed widget
// ends the run through qFatal, so callers can use the result without a null check.
template <class T> T *widget(QWidget &window, const char *name)
{
    auto *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

QCheckBox *checkBox(QWidget &window, const char *name)
{
    return widget<QCheckBox>(window, name);
}

// click() runs the connected slots before it returns, so the tests can check stored values on the
// very next line.
void pressOk(QWidget &window)
{
    widget<QDialogButtonBox>(window, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok)->click();
}

void pressCancel(QWidget &window)
{
    widget<QDialogButtonBox>(window, "buttonBoxOkCancel")
        ->button(QDialogButtonBox::Cancel)
        ->click();
}

// Gives -1 for a key that isn't there, which keeps "never written" apart from a stored 0. A check
// for 0 therefore also proves that the key was written.
int stored(const char *key)
{
    return userSettings().value(QString("Preferences/") + key, -1).toInt();
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and those ending in _data,
// which supply the rows for the test of the same name.
class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    // Puts back the globals that tests change directly or through Ok. Some expectations lean on
    // these values: autofitType 1 selects the NAL-NL2 button and the gain of 6 appears in the spin
    // box.
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = 7;
        glb_data.NL2fitCapable = true;
        glb_data.autofitType = 1;
        GenericAmp::setAutoReserveGain(6);
    }
    // Undoes init in reverse order, so the message box script is gone before the scratch folder is
    // left.
    void cleanup()
    {
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    void formTextsAndStartingState()
    {
        Preferences window(nullptr);
        QCOMPARE(window.windowTitle(), QString("Preferences"));
        QCOMPARE(window.size(), QSize(393, 591));
        QCOMPARE(window.windowModality(), Qt::WindowModal);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        // Opened over a window, it is a dialog of it and stays above it.
        QWidget owner;
        // windowHandle() is null until the native window exists, so both windows are shown before
        // their handles are compared. The owner is declared first so that its child dialog is
        // destroyed before it.
        owner.show();
        Preferences over(&owner);
        over.show();
        QCOMPARE(over.windowHandle()->type(), Qt::Dialog);
        QCOMPARE(over.windowHandle()->transientParent(), owner.windowHandle());
        auto *buttons = widget<QDialogButtonBox>(window, "buttonBoxOkCancel");
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("Ok"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
        QCOMPARE(widget<QRadioButton>(window, "radBtnVarnellStandard")->text(),
            QString("NAL Linear + FIG6"));
        QCOMPARE(widget<QRadioButton>(window, "radBtnNALNL2")->text(), QString("NAL-NL2"));
        QCOMPARE(widget<QGroupBox>(window, "groupBoxAutoLoadOrLock")->title(),
            QString("Automated Options"));
        QCOMPARE(widget<QGroupBox>(window, "groupBoxVolumeSettings")->title(),
            QString("Volume Settings"));
        QCOMPARE(
            widget<QGroupBox>(window, "groupBoxHelpingMessages")->title(), QString("Messages"));
        QCOMPARE(widget<QGroupBox>(window, "groupBox")->title(), QString("Tuning Page"));
        QCOMPARE(widget<QGroupBox>(window, "groupBoxClientPage")->title(), QString("Client Page"));
        QCOMPARE(widget<QGroupBox>(window, "groupBoxAutoFitType")->title(),
            QString("Autofit Prescription"));
        QCOMPARE(widget<QLabel>(window, "labelReserveGain")->text(), QString("Reserve Gain"));
        QCOMPARE(widget<QPushButton>(window, "btnShowAllMessages")->text(),
            QString("Reset Hidden Messages"));
        QCOMPARE(checkBox(window, "cBoxAutoMute")->text(), QString("Auto Mute after Detect"));
        QCOMPARE(checkBox(window, "cBoxForcePatientID")->text(),
            QString("Require Patient ID for new patients"));
        // Nothing stored: the defaults.
        QVERIFY(!checkBox(window, "cBoxAutoLoad")->isChecked());
        QVERIFY(checkBox(window, "cBoxHelpingMessages")->isChecked());
        QVERIFY(widget<QRadioButton>(window, "radGainDefaultView")->isChecked());
        // This and the gain of 6 below come from the values init puts in glb_data and GenericAmp,
        // not from the settings.
        QVERIFY(widget<QRadioButton>(window, "radBtnNALNL2")->isChecked());
        QCOMPARE(widget<QSpinBox>(window, "sBoxReserveGain")->value(), 6);
        QVERIFY(!widget<QPushButton>(window, "btnShowAllMessages")->isEnabled());
        // A child of a window that isn't shown is never visible, so the two checks below would
        // pass for no reason without this call.
        window.show();
        QVERIFY(!checkBox(window, "cBoxAutoLock")->isVisible());
        QVERIFY(!checkBox(window, "cBoxAutoDetect")->isVisible());
        QVERIFY(!saveScreenshot(window, "preferences").isEmpty());
    }

    void autoWriteFollowsEitherStoredKey_data()
    {
        QTest::addColumn<int>("autoLoad");
        QTest::addColumn<int>("autoLock");
        QTest::addColumn<bool>("shown");
        QTest::newRow("lock only") << 0 << 1 << true;
        QTest::newRow("load only") << 1 << 0 << true;
        QTest::newRow("neither") << 0 << 0 << false;
    }
    // Placed off the screen, as a larger monitor leaves it, the window opens
    // whole on the screen there is.
    void aWindowOffTheScreenOpensOnIt()
    {
        Preferences window(nullptr);
        window.move(3000, 100);
        window.show();
        // The position is checked only once the window system has exposed the window, as it may
        // not be settled before that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString fault = offScreenFault(window);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // One box stands for two keys: it is ticked if either is 1, and Ok writes its state to both.
    // In the "load only" row 1 and 0 are read, the box is ticked, and both keys and both globals
    // end up as 1.
    void autoWriteFollowsEitherStoredKey()
    {
        QFETCH(int, autoLoad);
        QFETCH(int, autoLock);
        QFETCH(bool, shown);
        userSettings().setValue("Preferences/AutoLoad", autoLoad);
        userSettings().setValue("Preferences/AutoLock", autoLock);
        Preferences window(nullptr);
        QCOMPARE(checkBox(window, "cBoxAutoLoad")->isChecked(), shown);
        pressOk(window);
        QCOMPARE(stored("AutoLoad"), int(shown));
        QCOMPARE(stored("AutoLock"), int(shown));
        QCOMPARE(glb_data.autoLoad, int(shown));
        QCOMPARE(glb_data.autoLock, int(shown));
    }

    void clearingAutoWriteStoresBothOff()
    {
        userSettings().setValue("Preferences/AutoLoad", 1);
        userSettings().setValue("Preferences/AutoLock", 1);
        Preferences window(nullptr);
        QCheckBox *autoLock = checkBox(window, "cBoxAutoLock");
        // Ticked first, so that the unticked state below can only come from clearing the other
        // box. That box starts ticked from the stored 1, so one click clears it.
        autoLock->setChecked(true);
        checkBox(window, "cBoxAutoLoad")->click();
        QVERIFY(!autoLock->isEnabled());
        QVERIFY(!autoLock->isChecked());
        pressOk(window);
        QCOMPARE(stored("AutoLoad"), 0);
        QCOMPARE(stored("AutoLock"), 0);
    }

    // Moves the widgets away from their starting state, so a value that Ok fails to write shows up
    // as a mismatch. AutoLock is expected to be 1 although only cBoxAutoLoad is ticked, as that
    // box drives both keys.
    void okStoresEveryValueAndItsCopy()
    {
        userSettings().setValue("Preferences/AutoDetect", 1);
        Preferences window(nullptr);
        window.show();
        checkBox(window, "cBoxAutoLoad")->setChecked(true);
        checkBox(window, "cBoxAutoMute")->setChecked(true);
        checkBox(window, "cBoxForcePatientID")->setChecked(true);
        checkBox(window, "cBoxHelpingMessages")->setChecked(false);
        widget<QRadioButton>(window, "radOutputDefaultView")->setChecked(true);
        widget<QRadioButton>(window, "radBtnVarnellStandard")->setChecked(true);
        widget<QSpinBox>(window, "sBoxReserveGain")->setValue(9);
        pressOk(window);
        QVERIFY(window.isHidden());
        const QList<QPair<const char *, int>> expected = { { "AutoLoad", 1 }, { "AutoLock", 1 },
            { "ForcePatientID", 1 }, { "ShowHelpingMessages", 0 }, { "AutofitType", 0 },
            { "TuningDefaultView", 1 }, { "AutoReserveGain", 9 },
            // Outside NOAH mode the hidden box stores 0 whatever was stored.
            { "AutoDetect", 0 }, { "AutoMute", 1 } };
        // The key doubles as the failure text, so a failing run names the setting that went wrong.
        for (const auto &[key, value] : expected)
            QVERIFY2(stored(key) == value, key);
        QCOMPARE(glb_data.autoMute, 1);
        QCOMPARE(glb_data.forcePatientID, 1);
        QCOMPARE(glb_data.showHelpingMessages, 0);
        QCOMPARE(glb_data.tuningDefaultView, 1);
        QCOMPARE(glb_data.autofitType, 0);
        QCOMPARE(glb_data.autoDetect, 0);
        QCOMPARE(GenericAmp::autoReserveGain(), 9);
        // A new window starts from what is now in force.
        Preferences again(nullptr);
        QVERIFY(widget<QRadioButton>(again, "radOutputDefaultView")->isChecked());
        QVERIFY(widget<QRadioButton>(again, "radBtnVarnellStandard")->isChecked());
        QCOMPARE(widget<QSpinBox>(again, "sBoxReserveGain")->value(), 9);
    }

    // Asks whether the keys exist rather than what they hold, so even writing an unchanged value
    // would fail. The gain in force stays at init's 6 despite the 2 entered in the box.
    void cancelStoresNothing()
    {
        Preferences window(nullptr);
        window.show();
        checkBox(window, "cBoxAutoMute")->setChecked(true);
        widget<QSpinBox>(window, "sBoxReserveGain")->setValue(2);
        pressCancel(window);
        QVERIFY(window.isHidden());
        QVERIFY(!userSettings().contains("Preferences/AutoMute"));
        QVERIFY(!userSettings().contains("Preferences/AutoReserveGain"));
        QCOMPARE(GenericAmp::autoReserveGain(), 6);
    }

    // The first three columns are the mode, the last three the groups expected to show. Database
    // type 999 shows auto detect and hides the client page, manufacturer 39 hides the client page
    // and the prescription, and a missing NAL-NL2 hides only the prescription.
    void theModeChoosesTheGroups_data()
    {
        QTest::addColumn<int>("dbType");
        QTest::addColumn<int>("manufacturerId");
        QTest::addColumn<bool>("nl2");
        QTest::addColumn<bool>("autoDetect");
        QTest::addColumn<bool>("clientPage");
        QTest::addColumn<bool>("prescription");
        QTest::newRow("stand-alone") << 0 << 7 << true << false << true << true;
        QTest::newRow("NOAH") << 999 << 7 << true << true << false << true;
        QTest::newRow("reduced maker") << 0 << 39 << true << false << false << false;
        QTest::newRow("no NAL-NL2") << 0 << 7 << false << false << true << false;
    }
    void theModeChoosesTheGroups()
    {
        QFETCH(int, dbType);
        QFETCH(int, manufacturerId);
        QFETCH(bool, nl2);
        QFETCH(bool, autoDetect);
        QFETCH(bool, clientPage);
        QFETCH(bool, prescription);
        // The mode has to be in place before the window is built below, since the expected groups
        // follow from it.
        glb_data.dbTypeCache = dbType;
        glb_data.manufacturerIdCache = manufacturerId;
        glb_data.NL2fitCapable = nl2;
        // Differs from init's 1, so the 0 found after Ok shows that the value in force was kept,
        // even in rows where the group is hidden.
        glb_data.autofitType = 0;
        // Stored as 1 in every row, so an unticked box is the work of the mode. Stand-alone reads
        // 1, leaves the box unticked and stores 0; NOAH ticks it and stores 1 again.
        userSettings().setValue("Preferences/AutoDetect", 1);
        userSettings().setValue("Preferences/ForcePatientID", 1);
        Preferences window(nullptr);
        window.show();
        QCOMPARE(checkBox(window, "cBoxAutoDetect")->isVisible(), autoDetect);
        QCOMPARE(checkBox(window, "cBoxAutoDetect")->isChecked(), autoDetect);
        QCOMPARE(widget<QGroupBox>(window, "groupBoxClientPage")->isVisible(), clientPage);
        QCOMPARE(widget<QGroupBox>(window, "groupBoxAutoFitType")->isVisible(), prescription);
        // The row's name becomes part of the picture's name, as in "preferences-NOAH", so the rows
        // don't share one.
        QVERIFY(
            !saveScreenshot(window, QString("preferences-") + QTest::currentDataTag()).isEmpty());
        pressOk(window);
        QCOMPARE(stored("AutoDetect"), int(autoDetect));
        // Hidden boxes keep what was stored or in force.
        QCOMPARE(stored("ForcePatientID"), 1);
        QCOMPARE(stored("AutofitType"), 0);
    }

    // The reset button needs two things: a list that isn't empty and the helping messages box
    // ticked. The test switches the box off and on with the list filled, then empties the list.
    // The click takes effect at once, without waiting for Ok.
    void resetHiddenMessagesClearsTheSilencedList()
    {
        userSettings().setValue("DisabledMsgBoxList", QString("Question,Instrument detection"));
        Preferences window(nullptr);
        auto *reset = widget<QPushButton>(window, "btnShowAllMessages");
        QCheckBox *helping = checkBox(window, "cBoxHelpingMessages");
        QVERIFY(reset->isEnabled());
        helping->setChecked(false);
        QVERIFY(!reset->isEnabled());
        helping->setChecked(true);
        QVERIFY(reset->isEnabled());
        reset->click();
        QCOMPARE(MsgBox::disabledMessageCount(), 0);
        QVERIFY(!reset->isEnabled());
        // Cancel does not bring the list back.
        pressCancel(window);
        QCOMPARE(MsgBox::disabledMessageCount(), 0);
    }

    // Here the list has an entry but the stored 0 unticks the box, so the button must already be
    // off when the window opens, with no click to trigger it.
    void resetHiddenMessagesIsOffWithoutHelpingMessages()
    {
        userSettings().setValue("DisabledMsgBoxList", QString("Question"));
        userSettings().setValue("Preferences/ShowHelpingMessages", 0);
        Preferences window(nullptr);
        QVERIFY(!widget<QPushButton>(window, "btnShowAllMessages")->isEnabled());
    }

    // The spin box stops at 12, so the 20 in force is shown as 12. Ok then writes the shown value,
    // which lowers both the stored gain and the one in force.
    void aReserveGainOutOfRangeIsClamped()
    {
        GenericAmp::setAutoReserveGain(20);
        Preferences window(nullptr);
        QCOMPARE(widget<QSpinBox>(window, "sBoxReserveGain")->value(), 12);
        pressOk(window);
        QCOMPARE(stored("AutoReserveGain"), 12);
        QCOMPARE(GenericAmp::autoReserveGain(), 12);
    }

    // The first sheet puts another rule ahead of the window's own and spreads it over several
    // lines. The second has the same image under a different selector, which must not be picked
    // up.
    void theBackgroundComesFromTheRuleOfTheWindow_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("path");
        QTest::newRow("own rule") << "QWidget { color: red; }\n#Preferences {\n background-image: "
                                     "url(style/images/back.png);\n}"
                                  << "style/images/back.png";
        QTest::newRow("other rule")
            << "#MediaPlayer { background-image: url(style/images/back.png); }"
            << "";
        QTest::newRow("no image") << "#Preferences { color: blue; }"
                                  << "";
    }
    void theBackgroundComesFromTheRuleOfTheWindow()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, path);
        Preferences window(nullptr);
        // Set after construction, so the path has to follow the sheet now in use and not one read
        // when the window was built.
        window.setStyleSheet(sheet);
        QCOMPARE(window.backgroundImagePath(), path);
    }

    // Whatever page is shown, Ok resets the tuning graphs' types and redraws
    // what the page shows.
    void okRefreshesTheScreensOfTheMainWindow_data()
    {
        // The slots are held by name and called through the meta-object, so renaming one still
        // compiles and only fails at the invokeMethod check.
        QTest::addColumn<QString>("pageSlot");
        QTest::addColumn<int>("page");
        QTest::newRow("blank") << "gotoBlankScreen" << int(PageBlank);
        QTest::newRow("pre-fitting") << "when_butPreFitting_clicked" << int(PagePreFitting);
        QTest::newRow("tuning") << "when_butTuning_clicked" << int(PageTuning);
        QTest::newRow("adviser") << "when_butAdjustment_clicked" << int(PageAdviser);
    }
    void okRefreshesTheScreensOfTheMainWindow()
    {
        QFETCH(QString, pageSlot);
        QFETCH(int, page);
        // Carries the same database type 0 and manufacturer 7 that init puts in the caches. It is
        // closed before the main window is built, so the text is fully written by then.
        QFile conf("krt-conf.xml");
        conf.open(QIODevice::WriteOnly);
        conf.write("<root><db-type>0</db-type><manufacturer-id>7</manufacturer-id></root>");
        conf.close();
        glb_data.manufacturerIdCache = -1;
        {
            // The inner block destroys the preferences window, then its parent main window, before
            // the database is closed below.
            MainWindow main;
            QVERIFY(QMetaObject::invokeMethod(&main, qPrintable(pageSlot)));
            QCOMPARE(main.currentPage(), page);
            // Starts listening before Ok is pressed, and the count of 1 also rules out a second
            // signal for the same press.
            QSignalSpy autoLock(&main, &MainWindow::autoLockToggled);
            Preferences window(&main);
            widget<QRadioButton>(window, "radOutputDefaultView")->setChecked(true);
            pressOk(window);
            QCOMPARE(autoLock.count(), 1);
            // The output view chosen above is stored as 1, and both sides' graphs must take that
            // same value.
            QCOMPARE(main.tuningScreen()->graphTypeLeft, 1);
            QCOMPARE(main.tuningScreen()->graphTypeRight, 1);
        }
        glb_data.closeDatabase();
    }

private:
    // One object serves the whole run, with init entering it and cleanup leaving it around each
    // test.
    UiScratchFolder scratch;
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
