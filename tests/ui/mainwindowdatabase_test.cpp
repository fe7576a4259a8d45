/*
 * Runs the main window on real SQLite files and checks its start, the work due after its show, the
 * upgrade, backup, restore, client import and export, and the cloud session pickers. A test writes
 * a configuration, makes the window through start(), triggers actions by object name, then
 * compares message boxes, status texts, tables and files. Boxes and file dialogs are answered from
 * replies queued beforehand, and delayed work runs when a manual clock is advanced. Much of the
 * state is global, so init() and cleanup() frame the test rows. A file is damaged only while
 * window and connection are closed.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "app/quilldata.h"
#include "database/backgroundpagecheck.h"
#include "database/clientstore.h"
#include "database/mdbreader/mdbstream.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "tests/support/withoutfilerights.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/filechooserscript.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The path is relative, so the file lands in the current folder, which init() has made the scratch
// folder. It must be written before the window is made; startTellingAll() also resets the cached
// mode and manufacturer, without which the values of an earlier window could stay in force.
void writeConfiguration(int dbType, int manufacturerId)
{
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write(
        QString("<config><db-type>%1</db-type><manufacturer-id>%2</manufacturer-id></config>")
            .arg(dbType)
            .arg(manufacturerId)
            .toUtf8());
}

// Works on the program's own connection, so a window must have opened the database first. A
// statement that fails only prints a warning and hands back a query without rows; the test then
// notices it by a later comparison, not here.
QSqlQuery run(const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(*glb_data.dbConnection);
    query.prepare(statement);
    // Values fill the question marks by position, so their order in the list is the order of the
    // placeholders.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastQuery()));
    // The query stands before its first row: a caller that wants data calls next() itself, as
    // scalar() does.
    return query;
}

// Gives the first column of the first row. With no row, or after a failed statement, the result is
// an invalid QVariant, which reads as 0 or as an empty string; a comparison with 0 would therefore
// not tell a failure from a true zero.
QVariant scalar(const QString &statement)
{
    QSqlQuery query = run(statement);
    return query.next() ? query.value(0) : QVariant();
}

// The id is given by the caller so that a test can open or damage that client by number. The first
// name is fixed, which is why the titles in the tests read "Ann Twelve" or "Ann Thirteen".
void addClient(int id, const QString &lastName)
{
    run("INSERT INTO tblPatientInfo (Id, FirstName, LastName) VALUES (?, 'Ann', ?)",
        { id, lastName });
}

// The older program's form of 10, masked 45, no value, 60, no value.
void makeOlderDatabase()
{
    // Replaces the version row of the database that start() has just made; the version 2.0 is what
    // makes the upgrade find work to do.
    run("INSERT OR REPLACE INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.0', 'KRT 2.0 "
        "Database')");
    addClient(12, "Twelve");
    run("INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, Client_ID) "
        "VALUES ('1600000000', ' 10 -45  0 60 0', '', '', 12)");
}

// The database file of the data folder, written over from the offset on as a
// disk may damage it: with 'Z's over its header, or with noise.
void damageDatabase(qint64 offset, int length)
{
    // The connection has to be closed before this is called, or SQLite could go on with pages it
    // holds in memory. A failed QVERIFY leaves only this helper, not the test that called it, so
    // the test goes on after a failure recorded here.
    QFile file(glb_data.dataFolder() + "KrtDb.db");
    // Opened for reading and writing because WriteOnly alone would cut the file to nothing; here
    // the bytes outside the damaged range must stay.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    QByteArray bytes(length, 'Z');
    // The noise is the same in each run, so a failure can be repeated. The first bytes are 13,
    // then (7919 + 13) % 251 = 151, then (15838 + 13) % 251 = 38. At offset 0 the 'Z's stay, which
    // spoils the header by which SQLite knows its files.
    if (offset > 0)
        for (int i = 0; i < length; ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
    QCOMPARE(file.write(bytes), qint64(length));
}

// Where the leaf page of the table's row begins in the file, and how long it
// is, in a table of one row a page; rows appended in order fill the leaf pages
// in order of their numbers.
QPair<qint64, int> leafPageOfRow(const QString &table, int row)
{
    // Reads the file through a second, named connection, as the callers have closed the program's
    // own. If a query here fails, the page number reads as 0 and the offset becomes negative or
    // zero, which the check in makeClientsOnManyPages() catches.
    QPair<qint64, int> page;
    {
        // The braces around this part end the lives of the connection object and the query before
        // removeDatabase() is called; Qt warns that a connection is still in use if either is
        // left.
        QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "pageFinder");
        file.setDatabaseName(glb_data.dataFolder() + "KrtDb.db");
        file.open();
        QSqlQuery query(file);
        query.exec("PRAGMA page_size");
        query.next();
        page.second = query.value(0).toInt();
        // dbstat is a virtual table of SQLite that lists the pages of a table; it is there only if
        // the SQLite library was built with it. Leaf pages hold the rows themselves, so inner
        // pages of the tree are left out.
        query.prepare("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY "
                      "pageno LIMIT 1 OFFSET ?");
        query.addBindValue(table);
        // Rows count from 1 and OFFSET from 0: for row 1500, 1499 leaf pages are skipped. This is
        // right only with one row on a page.
        query.addBindValue(row - 1);
        query.exec();
        query.next();
        // SQLite numbers its pages from 1, so page 3 of a file with pages of 4096 bytes begins at
        // byte 2 * 4096 = 8192.
        page.first = (query.value(0).toLongLong() - 1) * page.second;
    }
    QSqlDatabase::removeDatabase("pageFinder");
    return page;
}

} // namespace

// The start-up work of a shown window by mode, the database upgrade, and the
// Tools menu's maintenance of the session database, on real database files.
class MainWindowDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test row. The scratch folder is entered first because the
    // paths after it are relative. The scripts and the clock have to be in place before a test
    // makes a window, since a box may come up in its constructor and would otherwise wait for a
    // user.
    void init()
    {
        scratch.enter();
        QDir().mkpath("config");
        // Names the folder docs of the scratch folder as the user's documents folder; the tests
        // look for backups and exports in docs/Acme/Fitting below it.
        QFile dirs("config/user-dirs.dirs");
        dirs.open(QIODevice::WriteOnly);
        dirs.write(
            QString("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(QDir::current().filePath("docs")).toUtf8());
        // Closing writes the buffered text out, so that a later reader finds the whole line.
        dirs.close();
        MsgBoxScript::install();
        FileChooserScript::install();
        // Time stands still for code that asks this clock until a test calls advance(); a delay of
        // seconds is thus tested at its exact end without waiting.
        platform::setClock(&clock);
    }
    // Runs after a failed test too, so the global state is put back here and not at the end of the
    // tests. The window goes first, while the clock, the database and the scripts it may use are
    // still there, and the scratch folder is left last, once the database file in it is closed.
    void cleanup()
    {
        delete window;
        // One test object serves all rows. A pointer left standing would be deleted again after a
        // test that makes no window.
        window = nullptr;
        platform::setClock(nullptr);
        platform::setProgramFolder("");
        glb_data.currentPatientID.clear();
        glb_data.closeDatabase();
        // The switch is static and would otherwise carry over to the next test, where the check is
        // meant to run in the background.
        BackgroundPageCheck::runInCallingThread(false);
        FileChooserScript::uninstall();
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    // Manufacturer 39 gives the cloud edition. Both rows use the same database mode 0, so the
    // differences come from the manufacturer alone.
    void theShowAdaptsTheMenusToTheMode_data()
    {
        QTest::addColumn<int>("manufacturerId");
        QTest::addColumn<bool>("databaseActions");
        QTest::addColumn<bool>("languageMenu");
        QTest::newRow("stand-alone") << 7 << true << true;
        QTest::newRow("cloud edition") << 39 << false << false;
    }
    void theShowAdaptsTheMenusToTheMode()
    {
        QFETCH(int, manufacturerId);
        QFETCH(bool, databaseActions);
        QFETCH(bool, languageMenu);
        start(0, manufacturerId);
        // Set after start() has emptied the list of boxes and before the show, so a box about the
        // library found below was brought up by the show.
        glb_data.NL2fitCapable = false;
        showWindow();
        for (const char *name : { "actionSave", "actionOpen", "actionImport_client_data",
                 "actionBackup", "actionRestore", "actionExport_client_data" })
            QCOMPARE(action(name)->isVisible(), databaseActions);
        // The form keeps the import of the older program's database hidden.
        QVERIFY(!action("actionImport_database_from_PWL")->isVisible());
        // A menu's own isVisible() only tells whether it is popped up. Whether its entry can be
        // seen in the parent menu is a property of its menuAction(), so that is asked here.
        auto *backupMenu = window->findChild<QMenu *>("menuDatabase_Backup");
        QCOMPARE(backupMenu->isEnabled(), databaseActions);
        QCOMPARE(backupMenu->menuAction()->isVisible(), databaseActions);
        QCOMPARE(window->findChild<QMenu *>("menuSelect_Language")->isEnabled(), languageMenu);
        // isHidden() tells of an explicit hide, so the answer does not depend on whether the page
        // that holds the button is the one on show.
        QCOMPARE(window->findChild<QPushButton *>("btnClient")->isHidden(), false);
        // The cloud edition tells of a prescription library that did not load.
        QCOMPARE(MsgBoxScript::shownKeys(),
            manufacturerId == 39 ? QStringList { "Information" } : QStringList());
        if (manufacturerId == 39)
            QCOMPARE(MsgBoxScript::shown()[0].text,
                QString("Something wrong with the NAL-NL2 algorithm. Cannot use it."));
    }

    // The default differs by edition: code 0 for the stand-alone program and 5 for the cloud
    // edition.
    void withoutAStoredInterfaceTheDefaultIsChosenAfterTheShow_data()
    {
        QTest::addColumn<int>("manufacturerId");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("code");
        QTest::newRow("HI-PRO") << 7 << "actionHi_Pro_USB" << 0;
        QTest::newRow("Proxel in the cloud edition") << 39 << "actionProxel_USB" << 5;
    }
    void withoutAStoredInterfaceTheDefaultIsChosenAfterTheShow()
    {
        QFETCH(int, manufacturerId);
        QFETCH(QString, chosen);
        QFETCH(int, code);
        start(0, manufacturerId);
        // -1 stands for no interface chosen. It is set after the constructor has run, so whatever
        // value the constructor may have left does not count.
        glb_data.interfaceType = -1;
        showWindow();
        // Checks both sides of the limit: at 2999 nothing is chosen or stored, and one step later,
        // at 3000, the code, the menu's check mark and the stored setting are all there.
        clock.advance(2999);
        QCOMPARE(glb_data.interfaceType, -1);
        QVERIFY(!settings()->contains("Preferences/interfaceType"));
        clock.advance(1);
        QCOMPARE(glb_data.interfaceType, code);
        QVERIFY(action(chosen)->isChecked());
        QCOMPARE(settings()->value("Preferences/interfaceType").toInt(), code);
    }

    // A choice made before the default is due stays, and the screens hear of
    // the one change only.
    void anInterfaceChosenBeforeTheDefaultStays()
    {
        start(0, 7);
        glb_data.interfaceType = -1;
        showWindow();
        // The spy is attached after the show, so it counts only what the trigger and the default
        // after it cause. Were the default still applied at 3000, the count would be 2 or the code
        // would be 0.
        QSignalSpy changed(window, &MainWindow::instrumentChanged);
        action("actionProxel_USB")->trigger();
        clock.advance(3000);
        QCOMPARE(glb_data.interfaceType, 5);
        QVERIFY(action("actionProxel_USB")->isChecked());
        QVERIFY(!action("actionHi_Pro_USB")->isChecked());
        QCOMPARE(settings()->value("Preferences/interfaceType").toInt(), 5);
        QCOMPARE(changed.count(), 1);
    }

    // The NOAHlink programmer is not offered, also when a show reads it back.
    void aStoredInterfaceIsTakenAtTheShow_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("taken");
        // Code 5 is taken as stored, while 3 is turned into 0, the code of the stand-alone
        // default.
        QTest::newRow("Proxel") << 5 << 5;
        QTest::newRow("NOAHlink") << 3 << 0;
    }
    void aStoredInterfaceIsTakenAtTheShow()
    {
        QFETCH(int, stored);
        QFETCH(int, taken);
        // Stored before the window is made, so it is there whether the constructor or the show
        // reads it; the -1 set below makes sure that the value compared comes from the show.
        settings()->setValue("Preferences/interfaceType", stored);
        start(0, 7);
        glb_data.interfaceType = -1;
        showWindow();
        QCOMPARE(glb_data.interfaceType, taken);
    }

    // Mode 555 starts the upgrade by itself, 2000 on the clock after the show. The test follows it
    // from the announcement through the backup to the converted tables, and checks that the backup
    // still has protected access.
    void theUpgradeModeConvertsAnOlderDatabaseAfterABackup()
    {
        start(555, 7);
        // Has to follow start(), which makes the database and its connection, and precede the
        // show, which sets the upgrade going.
        makeOlderDatabase();
        QStringList shots;
        // The observer sees each box while it is up. The list's size is read before the new name
        // is added, so the pictures are numbered from 1.
        MsgBoxScript::setObserver([&shots](QDialog &box) {
            shots << saveScreenshot(box, QString("database-update-%1").arg(shots.size() + 1));
        });
        showWindow();
        // The upgrade is due at 2000: at 1999 no box has come, and the one step more runs the
        // whole upgrade, whose three boxes are answered by the script within advance().
        clock.advance(1999);
        QCOMPARE(MsgBoxScript::shown().size(), 0);
        clock.advance(1);
        QCOMPARE(MsgBoxScript::shown().size(), 3);
        QCOMPARE(shots.size(), 3);
        // An empty name stands for a picture that could not be written, so one empty entry in the
        // list is a failure.
        QVERIFY2(!shots.contains(QString()), "every box's picture is written");
        QCOMPARE(MsgBoxScript::shownKeys(),
            (QStringList {
                "DatabaseUpdate", "DatabaseBackupSuccesfull", "DatabaseUpdateComplete" }));
        QCOMPARE(MsgBoxScript::shown()[0].text,
            QString("We will update your current database now to be compatible "
                    "with the new version. Database will be backed up "
                    "automatically"));
        const QDir backups(QDir::current().filePath("docs/Acme/Fitting"));
        // The middle of the name is left to a wildcard because it is made at run time; the name
        // found here is then used to build the expected text of the second box.
        const QStringList files = backups.entryList({ "WQ Database backup * .db" }, QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(MsgBoxScript::shown()[1].text,
            "Patient Database successfully backed up at " + backups.filePath(files[0]));
        QCOMPARE(MsgBoxScript::shown()[2].text, QString("Database update completed succesfully "));
        QCOMPARE(scalar("SELECT DatabaseVersion FROM tblVersion").toString(), QString("2.3.6"));
        // Field by field, ' 10 -45  0 60 0' becomes '10,m45,-15,60,-15': 10 and 60 stay, the minus
        // sign of the masked 45 turns into the letter m, and each 0, which meant no value, becomes
        // -15.
        QCOMPARE(
            scalar("SELECT ACValues FROM tblAudiograms").toString(), QString("10,m45,-15,60,-15"));
        QVERIFY(!window->progressDisplay()->isVisible());
        QCOMPARE(window->findChild<QStackedWidget *>("mainScreen")->currentIndex(), int(PageBlank));
        // The backup keeps the older form, for the user only.
        QVERIFY(QFile(backups.filePath(files[0])).permissions() & QFile::ReadOwner);
        QVERIFY(!(QFile(backups.filePath(files[0])).permissions() & QFile::ReadOther));
        MsgBoxScript::setObserver({});
    }

    // The database that start() makes is already of the current version. updateDatabase() is
    // called directly, without the delay after the show, and must return without a box; the
    // missing folder shows that no backup was begun either.
    void aCurrentDatabaseIsLeftAlone()
    {
        start(555, 7);
        window->updateDatabase();
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QVERIFY(!QDir("docs/Acme/Fitting").exists());
    }

    // Without a backup nothing is converted, and the progress display goes.
    void aFailedBackupChangesNothing()
    {
        start(555, 7);
        makeOlderDatabase();
        QDir().mkpath("docs/Acme");
        // A plain file sits where the backup folder should be, so the folder cannot be made and
        // the backup has to fail. This works for any user, unlike taking away rights on a folder.
        QFile blocker("docs/Acme/Fitting");
        blocker.open(QIODevice::WriteOnly);
        blocker.close();
        window->updateDatabase();
        // Only the first and the last box are compared, so the number of boxes between them is
        // left open.
        QCOMPARE(MsgBoxScript::shownKeys().first(), QString("DatabaseUpdate"));
        QCOMPARE(MsgBoxScript::shownKeys().last(), QString("DatabaseUpdateUnSuccesfull"));
        QCOMPARE(MsgBoxScript::shown().last().text, QString("Database update was not succesfull "));
        // Version and values are still those written by makeOlderDatabase(): the conversion must
        // not start before the backup has succeeded.
        QCOMPARE(scalar("SELECT DatabaseVersion FROM tblVersion").toString(), QString("2.0"));
        QCOMPARE(
            scalar("SELECT ACValues FROM tblAudiograms").toString(), QString(" 10 -45  0 60 0"));
        QVERIFY(!window->progressDisplay()->isVisible());
    }

    void theBackupClosesTheClientAndCopiesTheFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("chosen") << "mine.db";
        // An empty target is queued as an empty file name, which the window takes as a cancelled
        // dialog.
        QTest::newRow("cancelled") << "";
    }
    void theBackupClosesTheClientAndCopiesTheFile()
    {
        QFETCH(QString, target);
        start(0, 7);
        addClient(12, "Twelve");
        openClient("12", "Ann Twelve");
        FileChooserScript::queue(target.isEmpty() ? QString() : QDir::current().filePath(target));
        action("actionBackup")->trigger();
        // Checked ahead of the split between the rows: the client is closed even when the dialog
        // is then cancelled, although title and page stay as they were in that case.
        QVERIFY(glb_data.currentPatientID.isEmpty());
        // value(0) gives an empty record if no dialog was asked for, so the comparisons below fail
        // in good order where operator[] would stop the program.
        const FileChoice asked = FileChooserScript::shown().value(0);
        QCOMPARE(asked.save, true);
        QCOMPARE(asked.caption, QString("Select Database"));
        // In the user's own folder, which the program can write to.
        QCOMPARE(asked.name, QDir::current().filePath("docs/Acme/Fitting/Fit-backup.db"));
        QCOMPARE(asked.filter, QString("Database Files (*.db *.DB *.dbf)"));
        if (target.isEmpty()) {
            QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "No Backup file" });
            QCOMPARE(MsgBoxScript::shown()[0].text, QString("No file selected for backup"));
            QVERIFY(window->windowTitle().contains("[Ann Twelve]"));
            QCOMPARE(stackPage(), int(PageAudiogram));
            return;
        }
        QVERIFY(QFile::exists(target));
        const QString done
            = "The database was backed up to " + QDir::current().filePath(target) + ".";
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Backup done" });
        QCOMPARE(MsgBoxScript::shown()[0].text, done);
        QCOMPARE(window->statusTip(), done);
        QVERIFY(!window->windowTitle().contains("["));
        QCOMPARE(stackPage(), int(PageBlank));
        // The navigation still knows the page it showed: Open acts for the
        // audiogram page.
        MsgBoxScript::clear();
        action("actionOpen")->trigger();
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Patient Selection" });
    }

    // A backup that cannot be written names the file and the system's reason,
    // and replaces the status line's note of an earlier save.
    void aFailedBackupSaysWhy()
    {
        start(0, 7);
        window->replaceStatusTip("Saved to database");
        const QString target = QDir::current().filePath("no-such-folder/mine.db");
        FileChooserScript::queue(target);
        action("actionBackup")->trigger();
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Cannot copy Backup file" });
        QCOMPARE(MsgBoxScript::shown()[0].text,
            "Backup file cannot be copied\n\n" + target
                + "\nThe folder or the file does not exist (No such file or directory).");
        QCOMPARE(window->statusTip(), QString("Backup failed"));
        QCOMPARE(window->statusBar()->currentMessage(), QString("Backup failed"));
    }

    // The two answers are those to the overwrite and to the loss of the session. In the first row
    // the second is -1, for no answer, because a No to the first question ends the restore before
    // another is asked. Closing the second box counts as a No.
    void theRestoreAsksTwiceWithAClientOpen_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("restored");
        // The replies are cast to int because a value has to have the very type its column was
        // added with; the test turns them back into replies.
        QTest::newRow("no to the overwrite") << int(MsgBoxScript::PressNo) << -1 << false;
        QTest::newRow("no to losing the session")
            << int(MsgBoxScript::PressYes) << int(MsgBoxScript::PressNo) << false;
        QTest::newRow("closed") << int(MsgBoxScript::PressYes) << int(MsgBoxScript::CloseWindow)
                                << false;
        QTest::newRow("yes to both")
            << int(MsgBoxScript::PressYes) << int(MsgBoxScript::PressYes) << true;
    }
    void theRestoreAsksTwiceWithAClientOpen()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, restored);
        start(0, 7);
        addClient(12, "Twelve");
        const QString backup = QDir::current().filePath("backup.db");
        // The copy is taken between the two clients, so the backup holds client 12 alone. A count
        // of 1 afterwards means the backup is in place, and 2 means the database was left as it
        // was.
        QVERIFY(QFile::copy(glb_data.dataFolder() + "KrtDb.db", backup));
        addClient(13, "Thirteen");
        openClient("13", "Ann Thirteen");
        MsgBoxScript::queue(MsgBoxScript::Reply(first));
        // Replies are used up in the order they are queued, so the overwrite's answer has to go in
        // first.
        if (second >= 0)
            MsgBoxScript::queue(MsgBoxScript::Reply(second));
        FileChooserScript::queue(backup);
        action("actionRestore")->trigger();
        QCOMPARE(MsgBoxScript::shown()[0].title, QString("Database Restore..."));
        // Return alone overwrites nothing.
        for (const ShownMessageBox &box : MsgBoxScript::shown()) {
            // The closing box that reports the restore asks nothing and has no No button, so it is
            // passed over.
            if (!box.buttons.contains("No"))
                continue;
            QCOMPARE(box.defaultButton, QString("No"));
            QCOMPARE(box.focusButton, QString("No"));
        }
        if (second >= 0) {
            QCOMPARE(MsgBoxScript::shown()[1].key, QString("Import session"));
            QCOMPARE(MsgBoxScript::shown()[1].text,
                QString("You are in the middle of a session...you will lose the "
                        "current unsaved data!\n\nContinue import?"));
        }
        QCOMPARE(scalar("SELECT COUNT(*) FROM tblPatientInfo").toInt(), restored ? 1 : 2);
        QCOMPARE(glb_data.currentPatientID.isEmpty(), restored);
        // The file is asked for only after both questions were answered with Yes; in the other
        // rows the queued backup is never fetched.
        QCOMPARE(FileChooserScript::shown().size(), restored ? 1 : 0);
        if (restored) {
            QCOMPARE(FileChooserScript::shown()[0].caption, QString("Restore Database"));
            QCOMPARE(FileChooserScript::shown()[0].filter,
                QString("Database Files backups (*.db *.DB *.back)"));
            QCOMPARE(stackPage(), int(PageBlank));
            QVERIFY(!window->windowTitle().contains("["));
            const QString done = "The database was restored from " + backup + ".";
            QCOMPARE(MsgBoxScript::shownKeys().last(), QString("Restore done"));
            QCOMPARE(MsgBoxScript::shown().last().text, done);
            QCOMPARE(window->statusTip(), done);
        }
    }

    // A file that is no session database leaves every client in place, and the
    // window says why.
    void aForeignFileKeepsTheDatabaseAndIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("restore")
            << "actionRestore" << 2 << "Cannot restore Backup file"
            << "The chosen file <file> cannot be read as a database of this program.\n\nNothing "
               "was restored."
            << "Restore failed";
        QTest::newRow("client import")
            << "actionImport_client_data" << 0 << "Cannot import client"
            << "The file \"<file>\" cannot be imported: it is not a database.\n\n"
               "Nothing was changed."
            << "Import failed";
        QTest::newRow("client export")
            << "actionExport_client_data" << 0 << "Cannot export client"
            << "The client file <file> cannot be written.\n\nA file of this name exists. "
               "Choose a name that is not in use."
            << "Export failed";
    }
    void aForeignFileKeepsTheDatabaseAndIsTold()
    {
        QFETCH(QString, name);
        QFETCH(int, questions);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        start(0, 7);
        addClient(12, "Twelve");
        // A client has to be open for the export to get as far as the file; without one it would
        // stop with a request to select a client.
        openClient("12", QString());
        window->replaceStatusTip("Saved to database");
        QFile foreign("notes.db");
        foreign.open(QIODevice::WriteOnly);
        // The text has no SQLite header, so the restore and the import cannot take it for a
        // database; for the export it is simply a file that is already there.
        foreign.write("these are no tables");
        foreign.close();
        for (int k = 0; k < questions; ++k)
            MsgBoxScript::queue(MsgBoxScript::PressYes);
        FileChooserScript::queue(QDir::current().filePath("notes.db"));
        action(name)->trigger();
        QCOMPARE(scalar("SELECT COUNT(*) FROM tblPatientInfo").toInt(), 1);
        // The questions answered with Yes, and one box that tells of the failure: 3 for the
        // restore, 1 for the import and the export.
        QCOMPARE(MsgBoxScript::shown().size(), questions + 1);
        QCOMPARE(MsgBoxScript::shown().last().key, key);
        QCOMPARE(MsgBoxScript::shown().last().text,
            text.replace("<file>", QDir::current().filePath("notes.db")));
        // The failure replaces the note of an earlier save.
        QCOMPARE(window->statusTip(), tip);
        // The window's statusTip property and the message shown on the status bar are two separate
        // texts, so both are compared.
        QCOMPARE(window->statusBar()->currentMessage(), tip);
        QFile kept("notes.db");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The chosen file keeps its bytes in all three rows, also where the export was given its
        // name as the target.
        QCOMPARE(kept.readAll(), QByteArray("these are no tables"));
    }

    // The window opens on a database it cannot read, after one warning that
    // names the file and the reason in the user's language with SQLite's
    // finding after it, says that a restore mends it, and where the restore is
    // when the mode offers it. The start reads the first pages only.
    void aDatabaseThatCannotBeReadIsToldAtStart_data()
    {
        QTest::addColumn<int>("dbType");
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        // The text has two marks: %1 for the path, filled in by the test, and %2 for the reason,
        // filled in by the rows below.
        const QString english = "The database %1 cannot be read: %2.\nClient records cannot be "
                                "shown or kept until it is restored from a backup.";
        const QString menu = "\nThe restore is in the menu Tools > Database Backup > Restore.";
        const QString notADatabase = "the file is not a database";
        // The two-argument arg() fills both marks in one pass and puts a literal %1 back in place
        // of the first. Two single calls would not do: the second would fill that new %1 with the
        // reason, and no mark would be left for the path.
        QTest::newRow("header overwritten")
            << 0 << "en" << qint64(0) << 100 << english.arg("%1", notADatabase) + menu;
        // The noise covers bytes 4096 to 24575 and leaves the header whole, so SQLite still takes
        // the file for a database but finds it malformed. The rows that overwrite the first 100
        // bytes get the other finding, that it is no database.
        QTest::newRow("20 kB of noise at byte 4096")
            << 0 << "en" << qint64(4096) << 20480
            << english.arg("%1", "the file is damaged (database disk image is malformed)") + menu;
        QTest::newRow("German")
            << 0 << "de" << qint64(0) << 100
            << "Die Datenbank %1 kann nicht gelesen werden: die Datei ist keine Datenbank (file is "
               "not a database).\nKlientendaten können erst angezeigt oder gespeichert werden, "
               "wenn sie aus einer Sicherung wiederhergestellt ist.\nDie Wiederherstellung finden "
               "Sie im Menü Extras > Datenbanksicherung > Wiederherstellen.";
        QTest::newRow("French")
            << 0 << "fr" << qint64(4096) << 20480
            << "La base de données %1 ne peut pas être lue : le fichier est endommagé (database "
               "disk image is malformed).\nLes fiches clients ne peuvent être ni affichées ni "
               "conservées tant qu'elle n'est pas restaurée à partir d'une sauvegarde.\nLa "
               "restauration se trouve dans le menu Outils > Sauvegarde de la base > Restaurer.";
        // Mode 999 does not offer the restore, so the text ends without the line about the menu.
        QTest::newRow("NOAH mode")
            << 999 << "en" << qint64(0) << 100 << english.arg("%1", notADatabase);
    }
    void aDatabaseThatCannotBeReadIsToldAtStart()
    {
        QFETCH(int, dbType);
        QFETCH(QString, language);
        QFETCH(qint64, offset);
        QFETCH(int, length);
        QFETCH(QString, text);
        installLanguages();
        // A first window makes a good database with a client. It is then deleted and the
        // connection closed before the damage is done, so that the second window reads the file
        // afresh.
        start(0, 7);
        addClient(12, "Twelve");
        delete window;
        window = nullptr;
        glb_data.closeDatabase();
        damageDatabase(offset, length);
        writeConfiguration(dbType, 7);
        // The window is made by hand below, since start() would clear the very box this test is
        // about. The cached mode has to be reset for the new configuration to be read.
        glb_data.dbTypeCache = 0;
        settings()->setValue("Language", language);
        QStringList shots;
        MsgBoxScript::setObserver([&shots](QDialog &box) {
            shots << saveScreenshot(
                box, QString("database-unreadable-%1").arg(QTest::currentDataTag()));
        });
        window = new MainWindow;
        // The observer refers to the local list of pictures, so it is taken off as soon as the
        // constructor has returned.
        MsgBoxScript::setObserver({});
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Database unreadable" });
        const ShownMessageBox shown = MsgBoxScript::shown().value(0);
        QCOMPARE(shown.title, QString("Fitting"));
        QCOMPARE(shown.icon, int(QMessageBox::Warning));
        // The remaining %1 of the row's text is filled with the path of the data folder of this
        // run.
        QCOMPARE(shown.text, text.arg(glb_data.dataFolder() + "KrtDb.db"));
        QVERIFY(!shots.contains(QString()));
        // Told once: the check of every page does not run on a file found damaged.
        BackgroundPageCheck::runInCallingThread(true);
        showWindow();
        // Lets queued results arrive, so that a second box, if the check brought one, would be
        // counted on the next line.
        QCoreApplication::processEvents();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
    }

    // Noise on a page that the start does not read is found by the check of
    // every page once the window is shown, and told once: the list's read of
    // that page later adds no second warning.
    void aDamageDeepInALargeFileIsToldOnceAfterTheShow()
    {
        // Leaves no window and a closed database behind, with one damaged page far into the file.
        makeClientsOnManyPages();
        // With the check in the calling thread its outcome is there by the time the events have
        // been processed, and the test does not have to wait for another thread.
        BackgroundPageCheck::runInCallingThread(true);
        // Unlike start(), this keeps the boxes of the constructor; otherwise the check on the next
        // line would be true whatever the start had said.
        startTellingAll(0, 7);
        QVERIFY2(MsgBoxScript::shown().isEmpty(), "the start reads the first pages only");
        showWindow();
        QCoreApplication::processEvents();
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Database unreadable" });
        // Only the beginning of the finding is compared, because the page number and the rest of
        // SQLite's detail depend on the file made here.
        QVERIFY2(
            MsgBoxScript::shown()[0].text.contains("cannot be read: the file is damaged (Page "),
            qPrintable(MsgBoxScript::shown()[0].text));
        QVERIFY(MsgBoxScript::shown()[0].text.endsWith(
            "\nThe restore is in the menu Tools > Database Backup > Restore."));
        // The read stops at the damaged page and so falls short of the 3000 clients, yet the box
        // count on the next line stays at 1.
        QCOMPARE(readWholeClientList(), false);
        QCOMPARE(MsgBoxScript::shown().size(), 1);
    }

    // Before the check of every page has looked, a read or a write that meets
    // a damaged page tells it as the start does, once.
    void aDamagedPageMetByTheWorkIsToldAsAtStart_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("the whole client list read") << "read";
        QTest::newRow("a client's change stored") << "write";
    }
    void aDamagedPageMetByTheWorkIsToldAsAtStart()
    {
        QFETCH(QString, work);
        makeClientsOnManyPages();
        // The window is made but not shown, so the check of every page, which follows the show,
        // has not run. The damage is therefore met first by the read or the write below.
        startTellingAll(0, 7);
        QVERIFY(MsgBoxScript::shown().isEmpty());
        if (work == "read") {
            QCOMPARE(readWholeClientList(), false);
        } else {
            ClientStore store;
            // The update of the client whose page is noise must report its failure to the caller
            // as well as bring up the box.
            QVERIFY(!store.update(damagedClient, { { "FirstName", "Eve" } }));
        }
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Database unreadable" });
        const QString text = MsgBoxScript::shown()[0].text;
        QCOMPARE(text,
            "The database " + glb_data.dataFolder()
                + "KrtDb.db cannot be read: the file is damaged (database disk image is "
                  "malformed).\nClient records cannot be shown or kept until it is restored from "
                  "a backup.\nThe restore is in the menu Tools > Database Backup > Restore.");
        // The damage is met a second time, in both rows, and must not bring up a second box.
        QCOMPARE(readWholeClientList(), false);
        QCOMPARE(MsgBoxScript::shown().size(), 1);
    }

    // A database file that its mode keeps from being written is told at start,
    // before the first save fails. The test holds itself to the file's mode,
    // as an ordinary user is.
    void aReadOnlyDatabaseIsToldAtStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English")
            << "en"
            << "The database %1 can be read but not written: the file is read-only (attempt to "
               "write a readonly database).\nChanges to client records of this session cannot be "
               "kept.";
        QTest::newRow("German")
            << "de"
            << "Die Datenbank %1 kann gelesen, aber nicht geschrieben werden: die Datei ist "
               "schreibgeschützt (attempt to write a readonly database).\nÄnderungen an "
               "Klientendaten dieser Sitzung können nicht gespeichert werden.";
    }
    void aReadOnlyDatabaseIsToldAtStart()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        installLanguages();
        // Stored before any window is made, so that both windows of this test speak the language
        // of the row.
        settings()->setValue("Language", language);
        start(0, 7);
        addClient(12, "Twelve");
        delete window;
        window = nullptr;
        // The connection opened by the first window still had the right to write; only a new one
        // meets the changed mode of the file.
        glb_data.closeDatabase();
        QFile file(glb_data.dataFolder() + "KrtDb.db");
        // Replaces the whole set of rights: everyone may read and nobody may write, the owner
        // included.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        {
            // An account such as root writes to a file whatever its mode, so the rights are given
            // up for as long as this object lives. The braces keep that to the making of the
            // window and end it before the mode is changed back.
            const WithoutFileRights asAUser;
            window = new MainWindow;
        }
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Database read-only" });
        QCOMPARE(MsgBoxScript::shown()[0].text, text.arg(glb_data.dataFolder() + "KrtDb.db"));
        // The client can still be read, which is what the text promises.
        QCOMPARE(scalar("SELECT count(*) FROM tblPatientInfo").toInt(), 1);
    }

    // The window closed while the check of every page reads the file ends the
    // check and hears nothing of it.
    void closingTheWindowWhileTheCheckRunsEndsIt()
    {
        start(0, 7);
        run("CREATE TABLE filler (text TEXT)");
        // Makes 20000 rows of 1000 digits each, about 20 MB, so that the check has enough to read
        // to be still at work when the window is deleted. The recursion counts i up from 1 and
        // stops at 20000.
        run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO filler SELECT printf('%01000d', i) FROM n");
        delete window;
        window = nullptr;
        start(0, 7);
        showWindow();
        // Deleted right after the show, with the check left to run in the background as cleanup()
        // set it. The delete has to end the check, and a result it had already queued must not
        // reach a window that is gone.
        delete window;
        window = nullptr;
        // Anything still queued would be delivered here and show up as a box on the next line.
        QCoreApplication::processEvents();
        QVERIFY(MsgBoxScript::shown().isEmpty());
    }

    // A damaged database is kept aside and a copy of a good backup takes its
    // place: the window says what was done, and the client list shows the
    // backup's clients.
    void aDamagedDatabaseIsReplacedByTheRestoredBackup_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("kept");
        QTest::newRow("English")
            << "en"
            << "The client records cannot be shown: the database cannot be read.\nThe restore is "
               "in the menu Tools > Database Backup > Restore."
            << "The database was restored from %1."
            << "The database %1 could not be read: the file is not a database. It is kept as %2, "
               "and a copy of the backup took its place."
            << "KrtDb damaged *.db";
        QTest::newRow("German")
            << "de"
            << "Die Klientendaten können nicht angezeigt werden: Die Datenbank kann nicht gelesen "
               "werden.\nDie Wiederherstellung finden Sie im Menü Extras > Datenbanksicherung > "
               "Wiederherstellen."
            << "Die Datenbank wurde aus %1 wiederhergestellt."
            << "Die Datenbank %1 konnte nicht gelesen werden: die Datei ist keine Datenbank (file "
               "is not a database). Sie wird als %2 aufbewahrt, und eine Kopie der Sicherung hat "
               "ihren Platz eingenommen."
            << "KrtDb beschädigt *.db";
        QTest::newRow("French")
            << "fr"
            << "Les fiches clients ne peuvent pas être affichées : la base de données ne peut pas "
               "être lue.\nLa restauration se trouve dans le menu Outils > Sauvegarde de la base "
               "> Restaurer."
            << "La base de données a été restaurée à partir de %1."
            << "La base de données %1 n'a pas pu être lue : le fichier n'est pas une base de "
               "données (file is not a database). Elle est conservée sous le nom %2, et une copie "
               "de la sauvegarde a pris sa place."
            << "KrtDb endommagé *.db";
    }
    // The client page says why its list is empty, and where the restore is,
    // until the restore gives it the backup's clients.
    void aDamagedDatabaseIsReplacedByTheRestoredBackup()
    {
        QFETCH(QString, language);
        QFETCH(QString, hint);
        QFETCH(QString, done);
        QFETCH(QString, note);
        QFETCH(QString, kept);
        installLanguages();
        settings()->setValue("Language", language);
        start(0, 7);
        // More clients than the list fetches at once.
        for (int client = 1; client <= 300; ++client)
            addClient(client, client == 12 ? QString("Twelve") : QString("Other %1").arg(client));
        const QString backup = QDir::current().filePath("backup.db");
        QVERIFY(QFile::copy(glb_data.dataFolder() + "KrtDb.db", backup));
        // Added after the copy was taken, so this client must be missing after the restore: 300
        // clients are counted, not 301.
        addClient(301, "Not in the backup");
        delete window;
        window = nullptr;
        glb_data.closeDatabase();
        // Overwrites the header only, so the finding is that the file is no database.
        damageDatabase(0, 100);
        // Clears the warning of the start, which other tests cover; the boxes compared below are
        // those of the restore.
        start(0, 7);
        showWindow();
        window->findChild<QPushButton *>("btnClient")->click();
        auto *unreadable = window->findChild<QLabel *>("labelClientsUnreadable");
        QVERIFY(unreadable->isVisible());
        QCOMPARE(unreadable->text(), hint);
        QVERIFY(!saveScreenshot(*window, "client-page-unreadable-" + language).isEmpty());
        // One Yes is enough here: no client is open, so there is no question about losing a
        // session.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        FileChooserScript::queue(backup);
        QStringList shots;
        MsgBoxScript::setObserver([&shots](QDialog &box) {
            shots << saveScreenshot(box,
                QString("database-replaced-%1-%2").arg(QTest::currentDataTag()).arg(shots.size()));
        });
        action("actionRestore")->trigger();
        MsgBoxScript::setObserver({});
        const QDir data(glb_data.dataFolder());
        const QStringList keptAside = data.entryList({ kept }, QDir::Files);
        // Exactly one file is kept aside, and its name, made at run time, goes into the expected
        // text below.
        QCOMPARE(keptAside.size(), 1);
        QCOMPARE(MsgBoxScript::shownKeys().last(), QString("Restore done"));
        // The status line shows this sentence alone, while the box adds the note about the file
        // kept aside.
        done = done.arg(backup);
        QCOMPARE(MsgBoxScript::shown().last().text,
            done + "\n\n" + note.arg(data.filePath("KrtDb.db"), data.filePath(keptAside[0])));
        QCOMPARE(window->statusTip(), done);
        QCOMPARE(scalar("SELECT count(*) FROM tblPatientInfo").toInt(), 300);
        window->findChild<QPushButton *>("btnClient")->click();
        const auto *list = window->findChild<QTableView *>("tableView");
        QVERIFY(list);
        QAbstractItemModel *shown = list->model();
        // The model hands out its rows in portions, so rowCount() gives the full number only after
        // it was fetched to the end.
        while (shown->canFetchMore(QModelIndex()))
            shown->fetchMore(QModelIndex());
        QCOMPARE(shown->rowCount(), 300);
        // In the list's own order, by last name.
        QCOMPARE(shown->index(0, 2).data().toString(), QString("Other 1"));
        QCOMPARE(shown->index(1, 2).data().toString(), QString("Other 10"));
        QCOMPARE(shown->index(299, 2).data().toString(), QString("Twelve"));
        // The label is the one found before the restore: the same window goes on, and only the
        // hint disappears.
        QVERIFY(!unreadable->isVisible());
        QVERIFY(!saveScreenshot(*window, "database-replaced-clients-" + language).isEmpty());
        QVERIFY(!shots.contains(QString()));
    }

    // A cancelled restore stays on the audiogram page, while the two imports have moved on to the
    // client page. The restore proposes no file name, which its empty last column says.
    void cancelledFileDialogsAreTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("restore") << "actionRestore" << 1 << "Unsuccesful restore"
                                 << "No file selected for restore" << int(PageAudiogram) << "";
        QTest::newRow("client import")
            << "actionImport_client_data" << 0 << "Import failure"
            << "No file selected for import." << int(PageClient) << "docs/Acme/Fitting/Client.db";
        QTest::newRow("PWL import")
            << "actionImport_database_from_PWL" << 1 << "Import failure"
            << "No file selected for import." << int(PageClient) << "docs/Acme/Fitting/*.mdb";
    }
    void cancelledFileDialogsAreTold()
    {
        QFETCH(QString, name);
        QFETCH(int, questions);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, page);
        QFETCH(QString, proposed);
        start(0, 7);
        // Opens the audiogram page without a client, so the restore asks only about the overwrite
        // and not about a session.
        openClient(QString(), QString());
        for (int k = 0; k < questions; ++k)
            MsgBoxScript::queue(MsgBoxScript::PressYes);
        // No file is queued, which the window sees as a dialog closed without a choice.
        action(name)->trigger();
        QCOMPARE(FileChooserScript::shown().size(), 1);
        QCOMPARE(FileChooserScript::shown()[0].name,
            proposed.isEmpty() ? QString() : QDir::current().filePath(proposed));
        QCOMPARE(MsgBoxScript::shown().size(), questions + 1);
        QCOMPARE(MsgBoxScript::shown().last().key, key);
        QCOMPARE(MsgBoxScript::shown().last().text, text);
        QCOMPARE(stackPage(), page);
    }

    // An id that is not a number, such as x7, is treated like no client at all.
    void theExportNeedsAClient_data()
    {
        QTest::addColumn<QString>("client");
        QTest::newRow("none") << "";
        QTest::newRow("not a number") << "x7";
        QTest::newRow("client 12") << "12";
    }
    void theExportNeedsAClient()
    {
        QFETCH(QString, client);
        start(0, 7);
        addClient(12, "Twelve");
        addClient(13, "Thirteen");
        openClient(client, QString());
        const QString target = QDir::current().filePath("Client.db");
        FileChooserScript::queue(target);
        action("actionExport_client_data")->trigger();
        if (client != "12") {
            QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Client Selection" });
            QCOMPARE(MsgBoxScript::shown()[0].text, QString("Please select client first"));
            // The client is asked for before the file, so the target queued above is not fetched,
            // and the user is taken to the client page to choose one.
            QVERIFY(FileChooserScript::shown().isEmpty());
            QCOMPARE(stackPage(), int(PageClient));
            return;
        }
        QCOMPARE(FileChooserScript::shown()[0].caption, QString("Export client data"));
        // In the user's own folder, not in the program's, which may be read-only.
        QCOMPARE(FileChooserScript::shown()[0].name,
            QDir::current().filePath("docs/Acme/Fitting/Client.db"));
        QVERIFY(QFile::exists(target));
        const QString done = "The client's data was exported to " + target + ".";
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Export done" });
        QCOMPARE(MsgBoxScript::shown()[0].text, done);
        QCOMPARE(window->statusTip(), done);
    }

    // The export said the name was in use when the folder could not be written.
    void anExportThatCannotBeWrittenSaysWhy()
    {
        start(0, 7);
        addClient(12, "Twelve");
        openClient("12", QString());
        // The folder "gone" was never made, so the file cannot be created, and the text has to
        // give that reason and not that the name is in use.
        const QString target = QDir::current().filePath("gone/Client.db");
        FileChooserScript::queue(target);
        action("actionExport_client_data")->trigger();
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Cannot export client" });
        QCOMPARE(MsgBoxScript::shown()[0].text,
            "The client file " + target
                + " cannot be written.\n\nThe folder or the file does not exist (No such file or "
                  "directory).");
        QCOMPARE(window->statusTip(), QString("Export failed"));
    }

    // The export makes its file only under a name no file has. Qt's own file
    // dialog, given the name of a file there, therefore does not offer to
    // replace it; the export says why it made nothing, and the file stays.
    void theExportDialogDoesNotOfferToReplaceAFile()
    {
        // Uses Qt's real dialog, which blocks inside trigger() in an event loop of its own. What
        // happens in it must therefore be arranged beforehand with timers, which fire in that
        // loop.
        start(0, 7);
        addClient(12, "Twelve");
        openClient("12", QString());
        const QString target = QDir::current().filePath("docs/Acme/Fitting/Client.db");
        QDir().mkpath(QFileInfo(target).path());
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();
        // Without the script the window opens the real file dialog. The script is installed again
        // right after the trigger, ahead of the checks, so that cleanup() finds it in place even
        // when one of them fails.
        FileChooserScript::uninstall();
        QStringList offered;
        // The timers hang on this object and are dropped with it, so none can fire once the local
        // variables they refer to are gone.
        QObject answering;
        QTimer::singleShot(0, &answering, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                offered << "no file dialog";
                return;
            }
            // A question to replace, if one comes, is taken down and answered Yes.
            QTimer::singleShot(0, &answering, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    offered << box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            dialog->selectFile(target);
            // accept() is protected in QFileDialog, but it is a slot and can be called by its
            // name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        action("actionExport_client_data")->trigger();
        FileChooserScript::install();
        QVERIFY2(offered.isEmpty(), qPrintable(offered.join('\n')));
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Cannot export client" });
        QCOMPARE(MsgBoxScript::shown()[0].text,
            "The client file " + target
                + " cannot be written.\n\nA file of this name exists. Choose a name that is not "
                  "in use.");
        // Opened again to read from disk: the file must still hold what was written to it before
        // the export.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }

    // An exported client comes back as a new client of another database.
    void anExportedClientIsImported()
    {
        start(0, 7);
        addClient(12, "Twelve");
        openClient("12", QString());
        const QString file = QDir::current().filePath("Client.db");
        FileChooserScript::queue(file);
        action("actionExport_client_data")->trigger();
        // Empties the client table, so the name found after the import can only have come from the
        // exported file.
        run("DELETE FROM tblPatientInfo");
        // An instrument holds a change not yet written, as a pre-fitting change
        // leaves it: the notice that asks for the write outlasts the import.
        GenericAmp &amp = glb_data.ha1;
        amp.setAmpType(23);
        amp.setDeviceSync(false);
        window->showWriteNotice();
        // The instrument is global and outlives this test. The guard puts it back when the
        // function is left, also by a failed comparison.
        const auto slotBack = qScopeGuard([&amp] {
            amp.setDeviceSync(true);
            amp.setAmpType(-1);
        });
        FileChooserScript::queue(file);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        action("actionImport_client_data")->trigger();
        // Entry 0 is the dialog of the export and entry 1 that of the import.
        QCOMPARE(FileChooserScript::shown()[1].caption, QString("Import client data"));
        QCOMPARE(FileChooserScript::shown()[1].name,
            QDir::current().filePath("docs/Acme/Fitting/Client.db"));
        QCOMPARE(scalar("SELECT LastName FROM tblPatientInfo").toString(), QString("Twelve"));
        // The notice is still there: the import does not put a note of its own over a request to
        // write the instrument.
        QCOMPARE(window->statusTip(),
            QString("Parameters Changed: please Load and Lock your instrument before going to next "
                    "page."));
    }

    void thePwlImportAsksFirst()
    {
        start(0, 7);
        // The answer is No, so the test ends before any file is asked for; the No is also the
        // default button, so Return alone merges nothing.
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        action("actionImport_database_from_PWL")->trigger();
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Merging Data" });
        QCOMPARE(MsgBoxScript::shown()[0].buttons, (QStringList { "Yes", "No" }));
        QCOMPARE(MsgBoxScript::shown()[0].defaultButton, QString("No"));
        QVERIFY(FileChooserScript::shown().isEmpty());
    }

    // A file that is no Access database imports nothing and says why, instead
    // of the note of a finished import.
    void aPwlFileThatCannotBeOpenedIsTold()
    {
        start(0, 7);
        addClient(12, "Twelve");
        // Points to the folder given by the environment, so that the program's own reader is tried
        // on the file; cleanup() takes the setting back.
        platform::setProgramFolder(qgetenv("KRT_PROGRAM_DIR").toStdString());
        QFile text("notes.mdb");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Client;Eve;Older\n");
        text.close();
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        FileChooserScript::queue(QDir::current().filePath("notes.mdb"));
        action("actionImport_database_from_PWL")->trigger();
        QCOMPARE(FileChooserScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shownKeys(), (QStringList { "Merging Data", "PWL import failure" }));
        QCOMPARE(MsgBoxScript::shown()[1].title, QString("Import failed"));
        QCOMPARE(MsgBoxScript::shown()[1].text,
            QString("Unable to import the database: %1\nThe file is not an Access database.")
                .arg(QDir::current().filePath("notes.mdb")));
        // Client 12 is still the only one, so nothing of the text file was taken in.
        QCOMPARE(scalar("SELECT count(*) FROM tblPatientInfo").toInt(), 1);
    }

    // The import through a stand-in reader that sends an older database of
    // one Client table: an empty one is told, not the note of success.
    void aPwlDatabaseWithoutClientsIsTold_data()
    {
        QTest::addColumn<int>("clients");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("stored");
        QTest::newRow("empty") << 0 << QStringList { "Merging Data", "PWL import empty" } << 1;
        QTest::newRow("one client")
            << 1 << QStringList { "Merging Data", "Client mismatch info" } << 2;
    }
    void aPwlDatabaseWithoutClientsIsTold()
    {
        QFETCH(int, clients);
        QFETCH(QStringList, keys);
        QFETCH(int, stored);
        start(0, 7);
        addClient(12, "Twelve");
        useReaderOfClients(clients);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        FileChooserScript::queue(QDir::current().filePath("older.mdb"));
        action("actionImport_database_from_PWL")->trigger();
        QCOMPARE(MsgBoxScript::shownKeys(), keys);
        if (clients == 0)
            QCOMPARE(MsgBoxScript::shown()[1].text,
                QString("The database %1 holds no clients: nothing was imported.")
                    .arg(QDir::current().filePath("older.mdb")));
        QCOMPARE(scalar("SELECT count(*) FROM tblPatientInfo").toInt(), stored);
    }

    // The sessions of a linked pair are opened one ear at a time.
    void openingCloudSessionsUnlinksTheTuning()
    {
        start(0, 7);
        // Without a connection the opening ends at a message, so no server is needed. The
        // unlinking must have happened nevertheless.
        glb_data.cloudStatus = "NotConnected";
        window->tuningScreen()->setUnlinked(false);
        QVERIFY(window->tuningScreen()->linked);
        window->openCloudSession(0);
        QVERIFY(!window->tuningScreen()->linked);
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Internet Connection problem" });
        // cleanup() does not reset this global value, so the test does.
        glb_data.cloudStatus.clear();
    }

    // Each opening replaces the picker it made before; the two kinds of picker
    // are kept apart.
    void theCloudPickersAreOneEach()
    {
        start(0, 7);
        // Two sessions for side 1: each picker must list both, hence the count of 2 in the loop
        // below.
        glb_data.cloudSides[1].sessionDates
            = QStringList { "17.05.2024 10:00", "16.05.2024 09:00" };
        glb_data.cloudSides[1].sessionPrograms = QStringList { "first", "second" };
        // The second call takes the place of the first call's picker and the third makes one of
        // the other kind, so 2 pickers are left of 3. A replaced picker that was still a child of
        // the window would be found as well and make the number 3.
        window->openCloudSession(1);
        window->openCloudSession(1);
        window->loadSessionSimulateKD("0E00000001", 1);
        const QList<LoadSessionData *> pickers = window->findChildren<LoadSessionData *>();
        QCOMPARE(pickers.size(), 2);
        for (LoadSessionData *picker : pickers) {
            QVERIFY(picker->isVisible());
            QCOMPARE(picker->findChild<QListWidget *>()->count(), 2);
        }
        QVERIFY(MsgBoxScript::shown().isEmpty());
        glb_data.clearCloudSessions2();
    }

    // An empty retrieval forgets the serial number typed for the simulated
    // instrument: that of the slot it was typed for, else that of slot 1.
    void anEmptyRetrievalForgetsTheTypedSerialNumber_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<short>("side");
        QTest::addColumn<QString>("slot0After");
        QTest::addColumn<QString>("slot1After");
        QTest::newRow("typed for slot 0") << "0E00000001" << short(0) << ""
                                          << "0E00000002";
        QTest::newRow("typed for slot 1") << "0E00000002" << short(1) << "0E00000001"
                                          << "";
        QTest::newRow("typed for neither") << "0E00000003" << short(0) << "0E00000001"
                                           << "";
    }
    void anEmptyRetrievalForgetsTheTypedSerialNumber()
    {
        QFETCH(QString, serial);
        QFETCH(short, side);
        QFETCH(QString, slot0After);
        QFETCH(QString, slot1After);
        start(0, 7);
        // Both lists are emptied first, so the retrieval has nothing to show whatever an earlier
        // test left in them.
        glb_data.clearCloudSessions1();
        glb_data.clearCloudSessions2();
        glb_data.ha1.setSimulatedSerialNumber("0E00000001");
        glb_data.ha2.setSimulatedSerialNumber("0E00000002");
        window->loadSessionSimulateKD(serial, side);
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "KDsessionLoadSimulate" });
        QCOMPARE(MsgBoxScript::shown()[0].text,
            QString("No past fitting session data found in cloud database for serial number %1")
                .arg(serial));
        QVERIFY(window->findChildren<LoadSessionData *>().isEmpty());
        QCOMPARE(glb_data.ha1.getSimulatedSerialNumber(), slot0After);
        QCOMPARE(glb_data.ha2.getSimulatedSerialNumber(), slot1After);
        // The two instruments are global, so the serial number that was not forgotten is removed
        // here for the tests that follow.
        glb_data.ha1.clearSimulatedSerialNumber();
        glb_data.ha2.clearSimulatedSerialNumber();
    }

private:
    // Copies the translations into the current folder, so it must run before the window that is to
    // use them is made. QFile::copy() does not overwrite: a second call in the same folder would
    // fail.
    void installLanguages()
    {
        QVERIFY(QFile::copy(GERMAN_QM, "lang_de.qm"));
        QVERIFY(QFile::copy(FRENCH_QM, "lang_fr.qm"));
    }
    // Clients of one page each in a file of some MB; the page of the client in
    // the middle, which sorts last by name, is overwritten with noise. The
    // list's first rows, by name and by number from either end, are whole.
    void makeClientsOnManyPages()
    {
        // This window only serves to create the database with its tables and is gone again before
        // the file is damaged.
        start(0, 7);
        // arg() fills the lowest numbered marks first, here %1 and %2, so the printf formats %04d
        // and %03000d pass through to SQLite unchanged. The 3000 digits of notes keep two rows
        // from sharing a page of 4096 bytes, which leafPageOfRow() relies on.
        run(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO tblPatientInfo (Id, FirstName, LastName, Notes) SELECT i, 'Ann', "
                    "CASE WHEN i = %2 THEN 'Zimmer' ELSE printf('Client %04d', i) END, "
                    "printf('%03000d', i) FROM n")
                .arg(clientsMade)
                .arg(damagedClient));
        delete window;
        window = nullptr;
        glb_data.closeDatabase();
        const QPair<qint64, int> page = leafPageOfRow("tblPatientInfo", damagedClient);
        // The page has to lie well beyond the first pages that the start reads. A page that was
        // not found gives an offset too small to pass here, so the header is not overwritten by
        // mistake.
        QVERIFY(page.first > 1024 * 1024);
        damageDatabase(page.first, page.second);
    }
    // Whether the client page's list reads to its end.
    bool readWholeClientList() const
    {
        // Fetches until the model offers no more rows. A damaged page ends the fetching early, so
        // the count stays below the number made. A window has to exist, but it need not be shown.
        QAbstractItemModel *shown = window->findChild<QTableView *>("tableView")->model();
        while (shown->canFetchMore(QModelIndex()))
            shown->fetchMore(QModelIndex());
        return shown->rowCount() == clientsMade;
    }
    // The window of the mode, without the messages of its start.
    void start(int dbType, int manufacturerId)
    {
        // For tests that look only at what happens later. Those that check the boxes of the start
        // itself call startTellingAll().
        startTellingAll(dbType, manufacturerId);
        MsgBoxScript::clear();
    }
    void startTellingAll(int dbType, int manufacturerId)
    {
        // Drops the boxes of an earlier window, so that what is found afterwards belongs to this
        // start.
        MsgBoxScript::clear();
        writeConfiguration(dbType, manufacturerId);
        // Both values are kept from the last configuration read; setting them back makes the new
        // window take them from the file just written.
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
        // The pointer is simply replaced, so a test that starts a second time deletes its first
        // window before. The last one is deleted by cleanup().
        window = new MainWindow;
    }
    void showWindow()
    {
        window->show();
        // Waits until the window system has put the window on the screen. A failure here ends only
        // this helper, and the test goes on with the failure noted.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // The client as the client screen leaves it, on the audiogram page.
    void openClient(const QString &id, const QString &name)
    {
        // Calls the slot by its name, as the button would. The client's id is set after the page
        // change and the boxes that this brought up are cleared last, so a test starts from an
        // empty list. An empty id stands for no client.
        QVERIFY(QMetaObject::invokeMethod(window, "when_butAudiogram_clicked"));
        glb_data.currentPatientID = id;
        window->setTitlePatientName(name);
        MsgBoxScript::clear();
    }
    int stackPage() const
    {
        return window->findChild<QStackedWidget *>("mainScreen")->currentIndex();
    }
    // A reader program in a program folder of its own that sends a Client
    // table of the given number of clients, whatever file it is given.
    void useReaderOfClients(int clients)
    {
        // Writes the table to a file and puts beside it a shell script that prints that file. Seen
        // from the import, the script takes the place of the reader program.
        QDir().mkpath("program");
        QFile tables("program/tables.bin");
        QVERIFY(tables.open(QIODevice::WriteOnly));
        QDataStream stream(&tables);
        // The version decides how strings and variants are laid out, so it has to be set before
        // the first value is written and be the one the receiving side uses.
        stream.setVersion(mdbstream::version);
        // In order: the opening mark, the kind of answer, the number of tables, the table's name,
        // the number of columns, name and type of each column, and the number of rows. The casts
        // to qint32 fix the width in bytes that QDataStream writes.
        stream << mdbstream::magic << qint32(mdbstream::Read) << qint32(1) << QString("Client")
               << qint32(2) << QString("ClientNumber") << qint32(mdbstream::Whole)
               << QString("LastName") << qint32(mdbstream::Text) << qint32(clients);
        // The rows follow as one value for each column, in the order of the columns. For one
        // client these are 1 and "Older1"; for none the end mark follows at once.
        for (int i = 0; i < clients; ++i)
            stream << QVariant(i + 1) << QVariant(QString("Older%1").arg(i + 1));
        stream << mdbstream::endMark;
        // Has to be closed before the script runs, or part of the data could still be in the
        // buffer.
        tables.close();
        QFile reader("program/krt-mdbreader");
        QVERIFY(reader.open(QIODevice::WriteOnly));
        // Finds the data by the script's own path, since the folder it is started in may be
        // another. The arguments are ignored.
        reader.write("#!/bin/sh\nexec cat \"$(dirname \"$0\")/tables.bin\"\n");
        reader.close();
        // Without the right to execute, the system would refuse to start the script.
        reader.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        platform::setProgramFolder(QDir::current().filePath("program").toStdString());
    }
    // Finds an action by its object name. An unknown name stops the whole program with that name
    // in the message, so the callers use the result without checking for null.
    QAction *action(const QString &name) const
    {
        auto *found = window->findChild<QAction *>(name);
        if (!found)
            qFatal("no action %s", qPrintable(name));
        return found;
    }
    // Opens the settings anew for each use. A value set through the temporary object is written
    // out when that object ends with its statement, and so is there for the window and for the
    // next call.
    static std::unique_ptr<QSettings> settings()
    {
        return std::make_unique<QSettings>(
            QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting");
    }

    UiScratchFolder scratch;
    platform::ManualClock clock;
    // Null while no window exists; the tests own it, and cleanup() deletes what they leave.
    MainWindow *window = nullptr;
    // The recursive insert makes this many clients, and readWholeClientList() takes the same
    // number as the sign of a full read.
    const int clientsMade = 3000;
    // The middle one, so its page lies far from both ends of the file, and the first portions of
    // the list by number do not touch it from either side.
    const int damagedClient = 1500;
};

// Makes a QApplication, as widgets are tested, and runs the private slots. The .moc file is
// included below because a class with Q_OBJECT declared in a .cpp file needs its generated code in
// the same unit.
QTEST_MAIN(MainWindowDatabaseTest)
#include "mainwindowdatabase_test.moc"
