/*
 * Drives the main window's menus from outside: a test prepares settings, files and global state,
 * builds a window, triggers actions by object name and compares what the window, the stored
 * settings and glb_data hold afterwards. The preparation comes before the window is built where
 * start-up behaviour is under test. Message boxes go through MsgBoxScript, which records them for
 * later checks. Configuration, scratch folder and live-instrument state are shared by the tests,
 * so init() sets them up and cleanup() puts them back around every test function and data row.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/ui/onscreencheck.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/dialogs/outputdialog.h"
#include "ui/dialogs/preferences.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/msgboxscript.h"

// What another process or the media service does may take long on a loaded
// machine.
static constexpr int slowProcessMs = 30000;

namespace
{

// Gives a new object per call. As a temporary it is destroyed at the end of the statement, which
// writes pending changes out, so a value set here is there for the window built next.
QSettings userSettings()
{
    return { QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting" };
}

// The file name is relative, so the file lands in the current directory of the moment. Call this
// before building the window whose start depends on it; a second call replaces the first file, as
// the data-driven tests do after init().
void writeConfiguration(int dbType, const QString &leftEar = "left")
{
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write(QString("<root><db-type>%1</db-type><manufacturer-id>7</manufacturer-id>"
                       "<leftear-position>%2</leftear-position></root>")
                   .arg(dbType)
                   .arg(leftEar)
                   .toUtf8());
    // The cached type is set along with the file, so that both say the same whichever is
    // consulted, and no value stays behind from an earlier test.
    glb_data.dbTypeCache = dbType;
    glb_data.manufacturerIdCache = -1;
}

// Creates missing parent folders first; a bare name such as "lang_fr.qm" has the parent ".".
// Opening for writing leaves the file empty, even if it had contents before.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile(path).open(QIODevice::WriteOnly);
}

// A missing action ends the whole test program, so callers use the result without a null check. A
// QVERIFY would not do here, as it only returns from the function it stands in.
QAction *action(QObject &window, const QString &name)
{
    auto *found = window.findChild<QAction *>(name);
    if (!found)
        qFatal("no action %s", qPrintable(name));
    return found;
}

// Gives the entries in menu order with an asterisk after a checked one, so a single comparison
// covers order, texts and check marks: "French*" is the checked French entry.
QStringList languageEntries(MainWindow &window)
{
    QStringList names;
    for (QAction *entry : window.findChild<QMenu *>("menuSelect_Language")->actions())
        names << entry->text() + (entry->isChecked() ? "*" : "");
    return names;
}

// Calls the slot by name through the meta-object, which works for slots that are not public. In
// the window's own thread the call is direct, so its effects are there on return. A misspelt name
// ends the program instead of passing unnoticed.
void call(QObject &window, const char *slot)
{
    if (!QMetaObject::invokeMethod(&window, slot))
        qFatal("no slot %s", slot);
}

// A help viewer in the program folder that keeps what it reads.
const char *const recordingViewer = "#!/bin/sh\nexec cat >> \"$(dirname \"$0\")/stdin\"\n";

// A file not yet created reads as empty, so the function can be polled while the viewer is still
// starting.
QByteArray viewerInput(const QString &folder)
{
    QFile file(QDir(folder).filePath("stdin"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The flag in GenericAmp is the reverse of the parameter. The defaults make setLive(amp, false) a
// full reset that also clears serial number and version.
void setLive(
    GenericAmp &amp, bool live, const QString &serial = QString(), int major = 0, int minor = 0)
{
    amp.noLiveInstrument = !live;
    amp.fullSerialNumber = serial;
    amp.algVerMajor = uint16_t(major);
    amp.algVerMinor = uint16_t(minor);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data supplies
// the rows for the slot of the same name without the ending.
class MainWindowMenusTest : public QObject
{
    Q_OBJECT

private slots:
    // The scratch folder is entered first because the configuration is written to a relative path.
    // The type 0 written here holds unless a test writes another one.
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
        writeConfiguration(0);
    }
    // Runs after a failed test too. Windows are locals of the test functions, so they are already
    // destroyed when the global state they use is reset here.
    void cleanup()
    {
        setLive(glb_data.ha1, false);
        setLive(glb_data.ha2, false);
        glb_data.closeDatabase();
        platform::setProgramFolder("");
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    // Six files yield four entries after English, ordered by language code. The region is dropped
    // from code and name, so zh and zh_TW both appear as "Chinese" with code "zh"; "lang_..x.qm"
    // and "other.qm" yield nothing.
    void theLanguageMenuListsTheTranslationsPresent()
    {
        for (const char *file : { "lang_fr.qm", "lang_de.qm", "lang_zh_TW.qm", "lang_zh.qm",
                 "lang_..x.qm", "other.qm" })
            touch(file);
        MainWindow window;
        QCOMPARE(languageEntries(window),
            QStringList({ "English", "German", "French", "Chinese", "Chinese" }));
        QCOMPARE(window.availableLanguages(), QStringList({ "en", "de", "fr", "zh", "zh" }));
        // With no language stored, none counts as current and no entry is checked, English
        // included.
        QVERIFY(window.currentLanguage().isEmpty());
        action(window, "French")->trigger();
        QCOMPARE(languageEntries(window),
            QStringList({ "English", "German", "French*", "Chinese", "Chinese" }));
        QCOMPARE(window.currentLanguage(), QString("fr"));
        QCOMPARE(userSettings().value("Language").toString(), QString("fr"));
        window.resize(1024, 768);
        window.show();
        auto *menu = window.findChild<QMenu *>("menuSelect_Language");
        // popup() returns at once, whereas exec() would block until the menu closed and leave no
        // chance to take the screenshot.
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(!saveScreenshot(*menu, "mainwindow-language-menu").isEmpty());
        menu->hide();
    }

    // Without a translation there is nothing to leave: no entry, not even English.
    void noTranslationLeavesTheMenuEmpty()
    {
        MainWindow window;
        QCOMPARE(languageEntries(window), QStringList());
        QCOMPARE(window.availableLanguages(), QStringList());
    }

    // English, first in the menu, takes the translation away again.
    void englishLeavesATranslation()
    {
        // A real catalogue is needed here, because an empty file as made by touch() could not
        // change the action's text.
        QFile::copy(KRT_TRANSLATION_QM, "lang_xy.qm");
        MainWindow window;
        window.changeLanguage("xy");
        QTRY_COMPARE(action(window, "actionAbout_Instruments")->text(), QString("Instrument Info"));
        action(window, "English")->trigger();
        QTRY_COMPARE(
            action(window, "actionAbout_Instruments")->text(), QString("About Instruments"));
        QCOMPARE(languageEntries(window).first(), QString("English*"));
        QCOMPARE(window.currentLanguage(), QString("en"));
        QCOMPARE(userSettings().value("Language").toString(), QString("en"));
    }

    // The last row keeps "de" stored and its entry in the menu but expects an empty language: with
    // type 999 the stored choice is not applied at start.
    void theStoredLanguageIsAppliedAtStartOutsideNoah_data()
    {
        QTest::addColumn<int>("dbType");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("language");
        QTest::newRow("German stand-alone") << 0 << "de"
                                            << "German"
                                            << "de";
        QTest::newRow("English stand-alone") << 0 << "en"
                                             << "English"
                                             << "en";
        QTest::newRow("German in NOAH") << 999 << "de"
                                        << "German"
                                        << "";
    }
    void theStoredLanguageIsAppliedAtStartOutsideNoah()
    {
        QFETCH(int, dbType);
        QFETCH(QString, stored);
        QFETCH(QString, entry);
        QFETCH(QString, language);
        touch("lang_de.qm");
        touch("lang_fr.qm");
        // Setting and configuration both have to be in place before the constructor runs, since
        // the start is what is tested.
        userSettings().setValue("Language", stored);
        writeConfiguration(dbType);
        MainWindow window;
        QCOMPARE(window.currentLanguage(), language);
        // The entry is checked exactly when a language was applied. For the 999 row the expected
        // language is empty, so "German" must exist unchecked.
        QCOMPARE(action(window, entry)->isChecked(), !language.isEmpty());
        // Starting must not rewrite the stored choice, even where it is ignored.
        QCOMPARE(userSettings().value("Language").toString(), stored);
    }

    // changeLanguage() called directly has the same effect as choosing the entry: the check mark,
    // the current language and the setting all move from the stored "de" to "fr".
    void noahsLanguageChecksItsEntry()
    {
        touch("lang_de.qm");
        touch("lang_fr.qm");
        userSettings().setValue("Language", "de");
        MainWindow window;
        window.changeLanguage("fr");
        QCOMPARE(languageEntries(window), QStringList({ "English", "German", "French*" }));
        QCOMPARE(window.currentLanguage(), QString("fr"));
        QCOMPARE(userSettings().value("Language").toString(), QString("fr"));
        // A language without a translation file is used and stored all the same.
        window.changeLanguage("hu");
        QCOMPARE(window.currentLanguage(), QString("hu"));
        QCOMPARE(userSettings().value("Language").toString(), QString("hu"));
    }

    // A note of what was done, such as an earlier save, does not outlive the
    // language it was given in.
    void aLanguageSwitchReplacesTheStatusNote()
    {
        QFile::copy(KRT_TRANSLATION_QM, "lang_xy.qm");
        MainWindow window;
        window.replaceStatusTip("Saved to database");
        window.changeLanguage("xy");
        // Delivers the language change events still waiting in the queue, so that the checks below
        // see the window after it has reacted.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(action(window, "actionAbout_Instruments")->text(), QString("Instrument Info"));
        QCOMPARE(window.statusTip(), QString());
        window.replaceStatusTip("In Datenbank gespeichert");
        window.changeLanguage("en");
        QCoreApplication::sendPostedEvents();
        QCOMPARE(action(window, "actionAbout_Instruments")->text(), QString("About Instruments"));
        QCOMPARE(window.statusTip(), QString());
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    }

    void aTranslationIsInstalled()
    {
        QFile::copy(KRT_TRANSLATION_QM, "lang_xy.qm");
        MainWindow window;
        // The untranslated text is checked first, so that the later match proves a change and not
        // a text that was there from the start.
        QCOMPARE(action(window, "actionAbout_Instruments")->text(), QString("About Instruments"));
        window.changeLanguage("xy");
        QTRY_COMPARE(action(window, "actionAbout_Instruments")->text(), QString("Instrument Info"));
        auto *help = window.findChild<QMenu *>("menuHelp");
        help->popup(QPoint(0, 0));
        QVERIFY(!saveScreenshot(*help, "mainwindow-help-menu-translated").isEmpty());
        help->hide();
    }

    // Triggering a checked action unchecks it. That alone must store nothing, emit nothing and
    // leave interfaceType at 0; only checking an entry selects an interface, as 5 for Proxel and
    // then 0 for Hi-Pro show.
    void anUncheckedInterfaceKeepsTheStoredOne()
    {
        MainWindow window;
        QSignalSpy changed(&window, &MainWindow::instrumentChanged);
        QAction *hiPro = action(window, "actionHi_Pro_USB");
        QAction *proxel = action(window, "actionProxel_USB");
        QVERIFY(hiPro->isChecked());
        hiPro->trigger();
        QVERIFY(!hiPro->isChecked());
        QVERIFY(!userSettings().contains("Preferences/interfaceType"));
        QCOMPARE(glb_data.interfaceType, 0);
        QCOMPARE(changed.count(), 0);
        proxel->trigger();
        QCOMPARE(userSettings().value("Preferences/interfaceType").toInt(), 5);
        QCOMPARE(glb_data.interfaceType, 5);
        // The window keeps the entries exclusive: checking one clears the others.
        QVERIFY(!hiPro->isChecked() && !action(window, "actionNoahLink")->isChecked());
        QCOMPARE(changed.count(), 1);
        hiPro->trigger();
        QCOMPARE(glb_data.interfaceType, 0);
        QVERIFY(!proxel->isChecked());
        QCOMPARE(userSettings().value("Preferences/interfaceType").toInt(), 0);
    }

    // Each row pairs an action's object name with the theme name expected in the settings.
    void aThemeIsOnlyStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("theme");
        QTest::newRow("Icy") << "actionIcy"
                             << "Icy";
        QTest::newRow("Blue Glass") << "actionBlue_Glass"
                                    << "Blue Glass";
        QTest::newRow("Red Velvet") << "actionRed_Velvet"
                                    << "Red Velvet";
        QTest::newRow("GrueBleen") << "actionGrueBleen"
                                   << "GrueBleen";
    }
    void aThemeIsOnlyStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, theme);
        // Stored before the window is built, because glb_data.themeName must hold this name
        // afterwards. Triggering an action then changes the setting alone, and the running program
        // keeps "Something".
        userSettings().setValue("Theme/name", "Something");
        MainWindow window;
        action(window, name)->trigger();
        QCOMPARE(userSettings().value("Theme/name").toString(), theme);
        QCOMPARE(glb_data.themeName, QString("Something"));
    }

    // Puts a script named "assistant" into the program folder, so that the commands sent to the
    // help viewer end up in a file the test can read.
    void helpOpensThePageShown()
    {
        QTemporaryDir program;
        platform::setProgramFolder(program.path().toStdString());
        QFile viewer(QDir(program.path()).filePath("assistant"));
        viewer.open(QIODevice::WriteOnly);
        viewer.write(recordingViewer);
        // Closing flushes the buffered script, and a file still open for writing may be refused
        // for execution.
        viewer.close();
        // A newly created file is not executable, and the script could not be started without
        // this.
        viewer.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        {
            // The inner block destroys the window before the temporary folder with the viewer and
            // its output is removed.
            MainWindow window;
            action(window, "actionContents")->trigger();
            // The zero byte ends a command. It is appended separately because a QByteArray built
            // from a literal stops at the first zero.
            const QByteArray index = QByteArray("SetSource qthelp://com.wq/doc/index.html") + '\0';
            QTRY_COMPARE_WITH_TIMEOUT(viewerInput(program.path()), index, slowProcessMs);
            // Moves the window to another page, so that the same menu action must now ask for
            // client.html.
            call(window, "when_butDemographicInfo_clicked");
            action(window, "actionContents")->trigger();
            // The script appends what it reads, so the file must hold the first command followed
            // by the second and nothing else.
            QTRY_COMPARE_WITH_TIMEOUT(viewerInput(program.path()),
                index + QByteArray("SetSource qthelp://com.wq/doc/client.html") + '\0',
                slowProcessMs);
            QCOMPARE(action(window, "actionContents")->shortcut(), QKeySequence(Qt::Key_F1));
        }
    }

    // Slot 0 is the right ear when the position is empty and the left ear when it is "left"; slot
    // 1 is then the right one and is listed first. The version is two whole numbers, so 3 and 10
    // give "3.10". The spaces at the end belong to the expected text.
    void aboutInstrumentsNamesTheLiveOnes_data()
    {
        QTest::addColumn<QString>("leftEar");
        QTest::addColumn<bool>("live0");
        QTest::addColumn<bool>("live1");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << "left" << false << false << "No instruments detected.";
        QTest::newRow("slot 0, default layout")
            << "" << true << false << "\nRight (12A345678) firmware version: 2.7     ";
        QTest::newRow("slot 0, left first")
            << "left" << true << false << "\nLeft (12A345678) firmware version: 2.7     ";
        QTest::newRow("both, slot 1 first") << "left" << true << true
                                            << "\nRight (98B000001) firmware version: 3.10     "
                                               "\nLeft (12A345678) firmware version: 2.7     ";
    }
    void aboutInstrumentsNamesTheLiveOnes()
    {
        QFETCH(QString, leftEar);
        QFETCH(bool, live0);
        QFETCH(bool, live1);
        QFETCH(QString, text);
        writeConfiguration(0, leftEar);
        // Serial numbers and versions are set even for a slot that is not live, so the row "none"
        // shows that the flag alone decides whether an instrument is named.
        setLive(glb_data.ha1, live0, "12A345678", 2, 7);
        setLive(glb_data.ha2, live1, "98B000001", 3, 10);
        MainWindow window;
        action(window, "actionAbout_Instruments")->trigger();
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("Instrument detection"));
        QCOMPARE(shown[0].title, QString("About Instruments"));
        QCOMPARE(shown[0].text, text);
    }

    // A geometry kept from a session on a larger screen, reaching past this
    // one's edges, opens whole on the screen there is; under a window manager
    // on the smallest screen the program serves, title bar and status bar
    // included.
    void aGeometryFromALargerScreenOpensOnThisOne()
    {
        // The stored rectangle starts 300 right and 200 below the corner of the usable area. On
        // one of 1024 x 768 it would reach 1900 x 1100, well past both edges.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget earlier;
        earlier.setGeometry(room.left() + 300, room.top() + 200, 1600, 900);
        userSettings().setValue("MainWindow/geometry", earlier.saveGeometry());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A window manager places and frames the window in its own time, so the result is polled;
        // without one the geometry is final and is checked once.
        if (framedByWindowManager()) {
            QTRY_VERIFY2(
                partlyOffScreenFault(window).isEmpty(), qPrintable(partlyOffScreenFault(window)));
            return;
        }
        const QString fault = offScreenFault(window);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The first start on a screen that cannot hold the window manager's frame
    // around the form's least size of 1024 x 768: the least size gives way to
    // the screen, and the window opens maximised with its title bar and its
    // status bar on the screen, where they stay after a message box and once
    // the window is restored. Without a window manager's frame the form's
    // least size stands.
    void aFirstStartOnTheSmallestScreenOpensMaximisedAndWhole()
    {
        // Removes the whole group, the stored geometry included, which makes this a first start.
        userSettings().remove("MainWindow");
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!framedByWindowManager()) {
            QCOMPARE(window.minimumSize(), QSize(1024, 768));
            QVERIFY(!window.isMaximized());
            return;
        }
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // A precondition of the test: under a window manager on a larger screen it fails here,
        // before the checks that would make no sense there.
        QVERIFY2(room.width() <= 1024 && room.height() <= 768, "the smallest screen");
        QTRY_VERIFY2(
            partlyOffScreenFault(window).isEmpty(), qPrintable(partlyOffScreenFault(window)));
        QTRY_VERIFY(window.isMaximized());
        QCOMPARE(window.frameGeometry(), room);
        // Returns an empty string when the bar lies fully inside the usable area, and otherwise a
        // text for the failure message. The position is mapped anew on every call, so it can be
        // asked again after the window has moved.
        const auto statusBarOnScreen = [&window, &room] {
            const QStatusBar *bar = window.statusBar();
            const QRect shown(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            return room.contains(shown)
                ? QString()
                : "the status bar " + rectText(shown) + " leaves the screen";
        };
        QVERIFY2(statusBarOnScreen().isEmpty(), qPrintable(statusBarOnScreen()));
        QVERIFY(!saveScreenshot(window, "mainwindow-smallest-screen").isEmpty());

        // The window manager shows the box, then hands the window back.
        bool boxShown = false;
        MsgBoxScript::setObserver(
            [&boxShown](QDialog &box) { boxShown = QTest::qWaitForWindowExposed(&box); });
        // The answer has to be queued before the box opens, as the call that shows it returns only
        // once the box is answered.
        MsgBoxScript::queue(MsgBoxScript::PressAccept);
        MsgBox::information("Key", &window, "Title", "A message over the window.", false);
        // The observer holds a reference to the local boxShown, so it is taken away before that
        // variable goes out of scope.
        MsgBoxScript::setObserver({});
        QVERIFY(boxShown);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY2(partlyOffScreenFault(window).isEmpty(), qPrintable(partlyOffScreenFault(window)));
        QVERIFY2(statusBarOnScreen().isEmpty(), qPrintable(statusBarOnScreen()));

        // Restored, once the window manager has placed it anew.
        const QRect maximised = window.geometry();
        window.showNormal();
        // Waiting for a different geometry keeps the checks below from passing on the old
        // maximised placement.
        QTRY_VERIFY(window.geometry() != maximised);
        QTRY_VERIFY2(partlyOffScreenFault(window).isEmpty() && !window.isMaximized(),
            qPrintable(partlyOffScreenFault(window)));
        QVERIFY2(statusBarOnScreen().isEmpty(), qPrintable(statusBarOnScreen()));
    }

    // The sizes offered are those whose frame the screen can show whole: under
    // a window manager on the smallest screen the program serves, none.
    void sizeEntriesLargerThanTheScreenAreDisabled()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (framedByWindowManager())
            QTRY_VERIFY(window.isMaximized());
        auto *menu = window.findChild<QMenu *>("menuSize");
        QVERIFY(menu);
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        // What the frame adds around the contents; zero without a window manager. On a 1024 x 768
        // area a zero frame leaves 1024 x 768 enabled and 1152 x 864 disabled, while a title bar
        // of 20 makes the first 788 high and disables it too.
        const QSize frame = window.frameGeometry().size() - window.size();
        const std::pair<const char *, QSize> entries[]
            = { { "action1024_x_768", { 1024, 768 } }, { "action1152_x_864", { 1152, 864 } },
                  { "action1280_x_1024", { 1280, 900 } }, { "action1600_x_900", { 1600, 900 } } };
        for (const auto &[name, size] : entries) {
            const QSize framed = size + frame;
            QVERIFY2(action(window, name)->isEnabled()
                    == (framed.width() <= screen.width() && framed.height() <= screen.height()),
                name);
            if (framedByWindowManager())
                QVERIFY2(!action(window, name)->isEnabled(), name);
        }
        menu->hide();
    }

    // The second opening deletes the first window before trigger() returns: the QPointer must be
    // null at once, without the test running the event loop.
    void preferencesReplaceTheWindowOfTheLastOpening()
    {
        MainWindow window;
        action(window, "actionPreferences")->trigger();
        QPointer<Preferences> first = window.findChild<Preferences *>();
        QVERIFY(first && first->isVisible());
        action(window, "actionPreferences")->trigger();
        QVERIFY(first.isNull());
        QCOMPARE(window.findChildren<Preferences *>().size(), 1);
        QVERIFY(window.findChild<Preferences *>()->isVisible());
    }

    // The file is looked for beside the test program, not in the scratch folder. Removing it
    // forces the failure: one message names the path, and the history window opens all the same.
    void theRevisionHistoryOpensItsFile()
    {
        const QString path = QCoreApplication::applicationDirPath() + "/RevisionHistory.html";
        QFile::remove(path);
        MainWindow window;
        action(window, "actionRevision_History")->trigger();
        QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, "Unable to open file: " + path);
        QPointer<OutputDialog> history;
        // The dialog is searched for among the top-level widgets, so the test does not depend on
        // its having the main window as parent.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<OutputDialog *>(top))
                history = dialog;
        }
        QVERIFY(history);
        QCOMPARE(history->windowTitle(), QString("Fitting Software Revision History"));
        QCOMPARE(history->windowModality(), Qt::ApplicationModal);
        QVERIFY(history->isVisible());
        history->close();
        // Closing also deletes the dialog, possibly only once the event loop runs, hence the
        // polling.
        QTRY_VERIFY(history.isNull());
    }

private:
    // One object serves the whole run; enter() in init() and leave() in cleanup() must stay
    // paired.
    UiScratchFolder scratch;
};

// Supplies main() with an application object for the tests. The moc file is included below because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowMenusTest)
#include "mainwindowmenus_test.moc"
