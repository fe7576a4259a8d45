/*
 * Exercises backing up the session database into a file and restoring it, on real files that the
 * tests write, damage or lock. Each test prepares a state, calls DatabaseBackup, and then compares
 * table dumps, raw file bytes, folder listings or texts. A failed backup reports through message
 * screens, which RecordingScreens collects, while a restore returns its problem and note to the
 * caller. The database in use is damaged only while its connection is closed, and is opened again
 * before the restore. Some tests change state of the whole process, such as the file size limit,
 * and put it back.
 */
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>

#include "app/quilldata.h"
#include "database/clienttables.h"
#include "database/databasebackup.h"
#include "database/databasecheck.h"
#include "database/databasefunctions.h"
#include "database/databaseversion.h"
#include "platform/clock.h"
#include "tests/database/damagedfile.h"
#include "tests/database/maintenancetesting.h"
#include "tests/database/otherprogram.h"
#include "tests/database/writereasons.h"
#include "tests/support/recordingscreens.h"

namespace
{

// A file that cannot be opened gives the same empty array as an empty file, so an empty result
// does not prove that the file exists.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // WriteOnly empties an existing file first, so nothing of a longer old content stays behind
    // the new one. The file is closed, and its buffer written out, when the function returns.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class DatabaseBackupTest : public MaintenanceTest
{
protected:
    QString backupPath() { return folder.filePath("Fit-backup.db"); }
    QString version()
    {
        // In SQL a NULL on either side of || makes the whole result NULL, which toString() turns
        // into an empty string.
        return scalar("SELECT DatabaseVersion || '/' || Info FROM tblVersion WHERE ID = 1")
            .toString();
    }
    // Changes the version row of a backup that already exists; an empty string leaves the table
    // without a row. The Info 'x' is unlike the texts the tests expect, so it would show up in
    // version() if a restore copied the row as it stands.
    void setBackupVersion(const QString &backup)
    {
        OtherFile file(backupPath());
        file.run("DELETE FROM tblVersion");
        if (!backup.isEmpty())
            file.run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ?, 'x')",
                { backup });
    }
};

TEST_F(DatabaseBackupTest, ABackupReplacesTheDestinationWithAPrivateCopy)
{
    writeFile(backupPath(), "an older backup");
    EXPECT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    EXPECT_EQ(contentOf(backupPath()), contentOf(path));
    // Qt gives each class of users one hex digit of the permissions, so 0x0077 covers the group
    // and all others and leaves out the owner's digits.
    EXPECT_EQ(QFileInfo(backupPath()).permissions() & 0x0077, 0) << "readable by others";
    // The two files are the database and its backup. Hidden files are listed as well, so that a
    // leftover whose name starts with a dot would also be counted.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no file left behind";
}

TEST_F(DatabaseBackupTest, ABackupThatCannotBeMadeSaysSoAndTouchesNothing)
{
    writeFile(backupPath(), "an older backup");
    // The destinations cover the database in use, once with another file as the source and once
    // with itself, and a folder that does not exist. The expected text names the source only when
    // that is what is missing.
    const struct {
        QString source;
        QString destination;
        QString message;
    } cases[] = {
        { folder.filePath("missing.db"), backupPath(),
            "Backup | Backup file does not exist\n\n" + folder.filePath("missing.db") },
        { backupPath(), path,
            "Backup | Backup file cannot be copied\n\n" + path
                + "\nThe file is the database in use." },
        { path, path,
            "Backup | Backup file cannot be copied\n\n" + path
                + "\nThe file is the database in use." },
        { path, folder.filePath("missing/backup.db"),
            "Backup | Backup file cannot be copied\n\n" + folder.filePath("missing/backup.db")
                + "\nThe folder or the file does not exist (No such file or directory)." },
    };
    const QString before = dumpAll();
    for (const auto &c : cases) {
        // A new recorder for each case keeps the messages apart: exactly one has to appear per
        // failed backup.
        RecordingScreens watcher;
        EXPECT_FALSE(DatabaseBackup::backupDatabaseFile(c.source, c.destination));
        EXPECT_EQ(watcher.messageTexts(), QStringList({ c.message }))
            << c.destination.toStdString();
    }
    EXPECT_EQ(contentOf(backupPath()), "an older backup");
    EXPECT_EQ(dumpAll(), before) << "the database in use is intact";
}

TEST_F(DatabaseBackupTest, ARestoreBringsBackEveryClientTableWithItsRowNumbers)
{
    run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.3.6', 'KRT 2.3.6 "
        "Database')");
    // The backup and the dump are taken before the changes below, which delete a client, add one
    // and delete fittings. The restore therefore has to bring rows back as well as remove some.
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    const QString backedUp = dumpAll();
    run("DELETE FROM tblPatientInfo WHERE Id = 13");
    addClient(20, "Twenty", "1");
    addSession(20, 1800000000);
    run("DELETE FROM Brisko_Fitting WHERE ClientNumber = '12'");

    EXPECT_EQ(DatabaseBackup::importDatabase(backupPath()).problem, QString());
    EXPECT_EQ(dumpAll(), backedUp);
    EXPECT_EQ(count("EG_Config"), 3);
    // Client 20 came after the backup, so a row left under this number would mean that the restore
    // merged the tables instead of replacing their content.
    EXPECT_EQ(count("Velion16_Fitting", "ClientNumber = '20'"), 0);
    EXPECT_EQ(version(), "2.3.6/KRT 2.3.6 Database");
}

// Every value of every client table, from what this program writes, through a
// backup and a restore into a fresh installation and the upgrade check that
// follows at the next start, from backups with and without a version row.
TEST_F(DatabaseBackupTest, EveryValueComesBackFromARestoreIntoAFreshInstallation)
{
    addValuesAtTheirEdges(12);
    const QString stored = dumpAll();
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    for (const char *backupVersion : { "", "2.3.6", "2.0" }) {
        SCOPED_TRACE(std::string("backup version '") + backupVersion + "'");
        // The rounds use one backup file and change nothing in it but the version row, so each has
        // to give the same dump, whatever the upgrade check does for that version.
        setBackupVersion(backupVersion);
        // The connection has to be closed before its file is removed, or it would go on using the
        // deleted file. The new file then gets empty tables for the restore to fill.
        closeConnection();
        ASSERT_TRUE(QFile::remove(path));
        openConnection();
        ASSERT_TRUE(DatabaseFunctions().createTables());
        EXPECT_EQ(DatabaseBackup::importDatabase(backupPath()).problem, QString());
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(DatabaseVersion::upgradeDatabase(folder.filePath("upgrade.db")));
        EXPECT_EQ(dumpAll(), stored);
    }
    // The dump ends each value with a bar, so the number of bars stands for the number of values,
    // compared once for each of the three backup versions.
    RecordProperty("valuesCompared", 3 * stored.count('|'));
}

TEST_F(DatabaseBackupTest, ARestoreFromAFileThatIsNoSessionDatabaseLeavesTheDataIntact)
{
    const QString before = dumpAll();
    writeFile(folder.filePath("text.db"), QByteArray(5000, 'x'));
    {
        OtherFile other(folder.filePath("other.db"));
        other.run("CREATE TABLE notes (a)");
    }
    // The files stand for four ways to be wrong: no SQLite file at all, a sound one without the
    // expected tables, a missing one, and the very database the restore would write into.
    for (const QString &file : { folder.filePath("text.db"), folder.filePath("other.db"),
             folder.filePath("missing.db"), path }) {
        RecordingScreens watcher;
        const RestoreOutcome outcome = DatabaseBackup::importDatabase(file);
        EXPECT_EQ(outcome.problem,
            "The chosen file " + file + " cannot be read as a database of this program.")
            << file.toStdString();
        EXPECT_EQ(outcome.note, QString());
        EXPECT_TRUE(watcher.messages.isEmpty()) << "the caller tells the user";
        EXPECT_EQ(dumpAll(), before) << file.toStdString();
    }
    // SQLite by default creates a missing file when it opens one, so a mistaken choice could leave
    // an empty database behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("missing.db")));
}

TEST_F(DatabaseBackupTest, ABackupWhoseCopyBreaksOffLeavesNoFileBehind)
{
    // A file cannot be renamed over a folder, so this destination lets the copy be written and
    // makes its last step fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.db"));
    const auto filesInFolder
        = [this] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };
    {
        RecordingScreens screens;
        EXPECT_FALSE(DatabaseBackup::backupDatabaseFile(path, folder.filePath("folder.db")))
            << "renamed over a folder";
        EXPECT_EQ(screens.messageTexts(),
            QStringList({ "Backup | Backup file cannot be copied\n\n" + folder.filePath("folder.db")
                + "\nIs a directory." }));
    }
    EXPECT_TRUE(QFileInfo(folder.filePath("folder.db")).isDir());
    // The disk takes no more than the first pages of the copy.
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The limit of 16384 bytes is four pages of 4096. Only the soft limit is lowered, for a
    // process without privileges could not raise the hard one again.
    small.rlim_cur = 16384;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with the error "File too large", which the backup can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool copied = false;
    {
        RecordingScreens screens;
        copied = DatabaseBackup::backupDatabaseFile(path, backupPath());
        // The limit goes back before anything is checked, since it holds for every file the
        // process writes, including a log of the test's own output.
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(screens.messageTexts(),
            QStringList({ "Backup | Backup file cannot be copied\n\n" + backupPath()
                + "\nFile too large." }));
    }
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(copied);
    // The listing leaves out folders, so folder.db does not appear. Neither a broken copy nor an
    // unfinished backup may be there.
    EXPECT_EQ(filesInFolder(), QStringList({ "KrtDb.db" }));
}

TEST_F(DatabaseBackupTest, ARestoreWithoutTheDatabaseOpenTouchesNoFile)
{
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    const QByteArray backup = contentOf(backupPath());
    QSqlDatabase *database = glb_data.dbConnection;
    // The connection itself stays open; only the program's pointer to it is taken away for one
    // call and put back before the checks.
    glb_data.dbConnection = nullptr;
    const QString problem = DatabaseBackup::importDatabase(backupPath()).problem;
    glb_data.dbConnection = database;
    EXPECT_EQ(problem, "The database of this program is not open.");
    EXPECT_EQ(contentOf(backupPath()), backup);
}

TEST_F(DatabaseBackupTest, ARestoreEitherCompletesOrChangesNothingAndSaysWhy)
{
    // Sixteen clients whose rows fill several pages of the client table.
    for (int client = 15; client < 28; ++client) {
        addClient(client, QString("Client %1").arg(client), QVariant());
        addSession(client, 1700000000 + client);
    }
    // The number is padded with zeros to 1500 characters, so a page of 4096 bytes holds two such
    // rows at most. corruptLastPageOf needs a table of at least two leaf pages.
    run("UPDATE tblPatientInfo SET Notes = printf('%01500d', Id)");
    platform::ManualClock clock;
    platform::setClock(&clock);
    // Declared outside the cases because a lock has to last from a case's preparation until after
    // its checks; the loop below releases it with reset().
    std::unique_ptr<OtherProgram> other;
    const QString unreadable
        = "The chosen file " + backupPath() + " cannot be read as a database of this program.";
    const QString cannotWrite = "The backup cannot be written into the database " + path + ". ";
    // The preparation runs once the round's backup exists, so it can spoil either the backup or
    // the database. The problem is compared as a whole text.
    struct Case {
        std::string name;
        std::function<void()> prepare;
        QString problem;
    };
    std::vector<Case> cases = {
        { "damaged client page",
            [this] { damagedfile::corruptLastPageOf(backupPath(), "tblPatientInfo"); },
            "The chosen file " + backupPath()
                + " is damaged: its table tblPatientInfo cannot be read to the end." },
        { "corrupt header", [this] { damagedfile::corruptHeader(backupPath()); }, unreadable },
        { "truncated", [this] { damagedfile::truncate(backupPath()); }, unreadable },
        { "row the database refuses",
            [this] {
                // The backup's table takes any text as its ID. SQLite answers "datatype mismatch"
                // when such a text is put into an INTEGER PRIMARY KEY, so the backup reads well
                // and the failure comes only while rows are written.
                OtherFile file(backupPath());
                file.run("DROP TABLE tblAudiograms");
                file.run("CREATE TABLE tblAudiograms (ID TEXT, Client_ID INTEGER)");
                file.run("INSERT INTO tblAudiograms VALUES ('first', 12)");
            },
            cannotWrite + "The database reported: datatype mismatch" },
        { "read-only database",
            [this] {
                // The option takes effect only when a connection is opened, so the database is
                // closed and opened anew; the end of the round returns to a writable connection.
                closeConnection();
                openConnection("QSQLITE_OPEN_READONLY");
            },
            cannotWrite + writereasons::readOnly },
        { "locked database", [&] { other = std::make_unique<OtherProgram>(path); },
            cannotWrite + writereasons::locked },
        // Every row is copied; a reader of the database keeps the COMMIT from taking place.
        { "commit refused",
            [&] { other = std::make_unique<OtherProgram>(path, OtherProgram::Hold::read); },
            cannotWrite + writereasons::locked },
    };
    // Each client table in turn refuses to be emptied, with a message of its
    // own; every table holds a row, for a trigger runs for each row deleted.
    for (const ClientTable &client : clientTables())
        run(QString("INSERT OR IGNORE INTO \"%1\" (\"%2\") VALUES (15)")
                .arg(client.table, client.clientColumn));
    // The table's name is copied into the lambda, which runs only after this loop is over.
    for (const ClientTable &client : clientTables())
        cases.push_back({ "table that cannot be emptied: " + client.table.toStdString(),
            [this, table = client.table] {
                // One arg() call fills both places of %1, so the error text names the table and
                // shows which one stopped the restore. The trigger has the same name in each case
                // and must be dropped before the next.
                run(QString("CREATE TRIGGER kept BEFORE DELETE ON \"%1\" BEGIN "
                            "SELECT RAISE(ABORT, 'kept in %1'); END")
                        .arg(table));
            },
            cannotWrite + "The database reported: kept in " + client.table });
    for (const auto &c : cases) {
        // A new backup in each round undoes what the previous case did to the file.
        ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
        // This client is missing from the backup, so even a restore that went through would change
        // the dump. It is added before the preparation, after which the database may be locked or
        // read-only.
        addClient(40, "Not in the backup", QVariant());
        c.prepare();
        // The dump is taken after the preparation, so that only changes made by the restore itself
        // can show.
        const QString before = dumpAll();
        EXPECT_EQ(DatabaseBackup::importDatabase(backupPath()).problem, c.problem) << c.name;
        EXPECT_EQ(dumpAll(), before) << c.name;
        // The lock has to go before the cleanup below, which writes to the database.
        other.reset();
        closeConnection();
        openConnection();
        run("DROP TRIGGER IF EXISTS kept");
        run("DELETE FROM tblPatientInfo WHERE Id = 40");
    }
    // The manual clock lives on this function's stack, so no pointer to it may remain after the
    // test.
    platform::setClock(nullptr);
}

// A database in use that cannot be read whole is not restored into: it is kept
// aside as it is, and a copy of the backup takes its place and is opened. The
// restore finds a damage of the first pages as the start does, and one deeper
// in the file once the restore into it fails.
TEST_F(DatabaseBackupTest, ADamagedDatabaseIsKeptAsideAndACopyOfTheBackupTakesItsPlace)
{
    // The noise covers bytes 4096 to 24575, which is pages 2 to 6 of 4096 bytes, and leaves the
    // header alone. The page number in the last reason follows from the rows stored below and
    // moves when their number or size changes. Error code 11 is SQLITE_CORRUPT.
    const struct {
        std::string name;
        std::function<void()> damage;
        QString reason;
    } cases[] = {
        { "20 kB of noise from byte 4096",
            [this] { damagedfile::scatterNoise(path, 4096, 20 * 1024); },
            "the file is damaged (database disk image is malformed)" },
        { "header overwritten", [this] { damagedfile::corruptHeader(path); },
            "the file is not a database" },
        { "last page of the client table overwritten",
            [this] { damagedfile::corruptLastPageOf(path, "tblPatientInfo"); },
            "the file is damaged (Page 95: btreeInitPage() returns error code 11)" },
    };
    addValuesAtTheirEdges(12);
    // More clients than one page of the table holds.
    run("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 140) "
        "INSERT INTO tblPatientInfo (Id, LastName, Notes) SELECT i, 'Client ' || i, "
        "printf('%0300d', i) FROM n");
    // The 41 clients from 100 to 140 carry 300 characters of notes each, about 12300 bytes, which
    // is more than three pages. One backup serves all rounds, since a restore may not change it.
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    const QString backedUp = dumpAll();
    const QByteArray backup = contentOf(backupPath());
    RecordProperty("valuesCompared", 2 * backedUp.count('|'));
    for (const auto &c : cases) {
        addClient(40, "Not in the backup", QVariant());
        closeConnection();
        c.damage();
        // The bytes are read while no connection is open, and later have to be found unchanged in
        // the file kept aside.
        const QByteArray damaged = contentOf(path);
        openConnection();
        RecordingScreens screens;
        const RestoreOutcome outcome = DatabaseBackup::importDatabase(backupPath());
        const QStringList kept
            = QDir(folder.path()).entryList({ "KrtDb damaged *.db" }, QDir::Files);
        // A fatal check, because the next line takes the first entry of the list.
        ASSERT_EQ(kept.size(), 1) << c.name << ": " << outcome.problem.toStdString();
        const QString aside = folder.filePath(kept[0]);
        EXPECT_EQ(outcome.problem, QString()) << c.name;
        EXPECT_EQ(outcome.note,
            "The database " + path + " could not be read: " + c.reason + ". It is kept as " + aside
                + ", and a copy of the backup took its place.")
            << c.name;
        EXPECT_TRUE(screens.messages.isEmpty()) << "the caller tells the user";
        EXPECT_EQ(contentOf(aside), damaged) << c.name;
        EXPECT_EQ(contentOf(backupPath()), backup) << c.name;
        EXPECT_FALSE(DatabaseCheck::damageOf().isValid()) << c.name;
        EXPECT_EQ(dumpAll(), backedUp) << c.name;
        addClient(41, "After the restore", QVariant());
        EXPECT_EQ(count("tblPatientInfo", "Id = 41"), 1) << "the connection writes to the copy";
        run("DELETE FROM tblPatientInfo WHERE Id = 41");
        // The kept file gets a name outside the search pattern, so that the next round again finds
        // exactly one.
        ASSERT_TRUE(QFile::rename(aside, folder.filePath(QString::fromStdString(c.name))));
    }
}

// The program sets up the damaged file at start as far as it can; the older
// backup that takes its place gains the later tables and columns all the same.
TEST_F(DatabaseBackupTest, AnOlderBackupInTheDamagedDatabasesPlaceGainsTheLaterColumns)
{
    {
        // This backup has only two tables, and its VX_Config lacks the columns checked at the end,
        // so whatever else is found there was added after the copy took its place.
        OtherFile older(backupPath());
        older.run("CREATE TABLE tblPatientInfo (Id INTEGER PRIMARY KEY, LastName TEXT)");
        older.run("CREATE TABLE VX_Config (ID INTEGER PRIMARY KEY, ClientNumber TEXT, StorageTime "
                  "DATE, WhichEar INTEGER)");
        older.run("INSERT INTO tblPatientInfo VALUES (5, 'Five')");
        older.run("INSERT INTO VX_Config VALUES (9, '5', 1600000000, 1)");
    }
    closeConnection();
    damagedfile::scatterNoise(path, 4096, 20 * 1024);
    openConnection();
    // How far the setup gets on a damaged file does not matter here, so its answer is dropped.
    static_cast<void>(DatabaseFunctions().createTables());
    const RestoreOutcome outcome = DatabaseBackup::importDatabase(backupPath());
    EXPECT_EQ(outcome.problem, QString());
    // A note shows that the file was exchanged; an ordinary restore into the open database would
    // not have tested this path.
    EXPECT_FALSE(outcome.note.isEmpty());
    EXPECT_FALSE(DatabaseCheck::damageOf().isValid());
    for (const char *column : { "TipVentType", "TubingType" })
        EXPECT_TRUE(columnsOf("VX_Config").contains(column)) << column;
    // The old row keeps its values and has NULL in the column it never had.
    EXPECT_EQ(count("VX_Config", "ID = 9 AND TipVentType IS NULL"), 1);
    EXPECT_EQ(count("tblPatientInfo", "Id = 5 AND LastName = 'Five'"), 1);
    EXPECT_EQ(count("EG_Config"), 0) << "a table the backup lacks is made";
}

// The damaged database stays in its place, intact, when the backup fails the
// check too or its copy cannot be made; the message names the file at fault.
TEST_F(DatabaseBackupTest, ADamagedDatabaseThatCannotBeReplacedStaysAsItIs)
{
    for (int client = 15; client < 28; ++client)
        addClient(client, QString("Client %1").arg(client), QVariant());
    // Notes of 1500 characters spread the clients over several pages, as corruptLastPageOf
    // requires, and make the backup larger than the 16384 bytes allowed below.
    run("UPDATE tblPatientInfo SET Notes = printf('%01500d', Id)");
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    const QByteArray backup = contentOf(backupPath());
    closeConnection();
    damagedfile::corruptHeader(path);
    const QByteArray damaged = contentOf(path);
    openConnection();
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignored for the whole loop, so that the write beyond the limit returns an error instead of
    // ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    const struct {
        std::string name;
        std::function<void()> prepare;
        QString problem;
    } cases[] = {
        { "damaged backup",
            [this] { damagedfile::corruptLastPageOf(backupPath(), "tblPatientInfo"); },
            "The chosen file " + backupPath() + " cannot be restored: the file is damaged (" },
        // The disk takes no more than the first pages of the copy.
        { "copy broken off",
            [&] {
                rlimit small = saved;
                small.rlim_cur = 16384;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            },
            "The database " + path
                + " is damaged, and the backup cannot be copied in its place: File too large" },
    };
    for (const auto &c : cases) {
        c.prepare();
        const RestoreOutcome outcome = DatabaseBackup::importDatabase(backupPath());
        // Lifted after each case, also where it was not lowered, because writeFile below has to
        // write the whole backup again.
        setrlimit(RLIMIT_FSIZE, &saved);
        // Only the beginning is compared, since the text after the bracket depends on the page
        // that was hit.
        EXPECT_TRUE(outcome.problem.startsWith(c.problem)) << outcome.problem.toStdString();
        EXPECT_EQ(outcome.note, QString()) << c.name;
        EXPECT_EQ(contentOf(path), damaged) << c.name;
        // Exactly these two names may be left: no unfinished copy, and no database moved aside
        // without a replacement.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({ "Fit-backup.db", "KrtDb.db" }))
            << c.name;
        EXPECT_TRUE(glb_data.dbConnection->isOpen()) << c.name;
        // The first case damages the backup, so the next one needs the sound bytes back to reach
        // the failure of its copy.
        writeFile(backupPath(), backup);
    }
    std::signal(SIGXFSZ, previousHandler);
}

TEST_F(DatabaseBackupTest, ARestoreMarksTheDatabaseWhenTheBackupHoldsOlderAudiograms)
{
    // The older version wins. A 2.0 backup restored into a 2.3.6 database turns its row into
    // "2.0/KRT 2.0 Database", while a 2.3.6 backup does not raise a database marked 2.0. Where
    // 'mine' is still there, the row was left as it was.
    const struct {
        QString current;
        QString backup;
        QString after;
    } cases[] = {
        { "2.3.6", "2.0", "2.0/KRT 2.0 Database" },
        { "2.0", "2.0", "2.0/mine" },
        { "2.0", "2.3.6", "2.0/mine" },
        // A file without a version row holds the current forms.
        { "2.3.6", "", "2.3.6/mine" },
    };
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    for (const auto &c : cases) {
        setBackupVersion(c.backup);
        // Set anew in each round, because the restore before it may have rewritten the row.
        run("INSERT OR REPLACE INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ?, 'mine')",
            { c.current });
        EXPECT_EQ(DatabaseBackup::importDatabase(backupPath()).problem, QString());
        EXPECT_EQ(version(), c.after)
            << c.current.toStdString() << " <- " << c.backup.toStdString();
    }
}

TEST_F(DatabaseBackupTest, ColumnsTheBackupLacksStayEmptyAndColumnsItAddsAreLeftOut)
{
    {
        // The column Future exists only in the backup. A copy that took over its column list
        // unchanged would name a column the database does not have, and fail.
        OtherFile older(backupPath());
        older.run("CREATE TABLE tblPatientInfo (Id INTEGER PRIMARY KEY, LastName TEXT)");
        older.run(
            "CREATE TABLE VX_Config (ID INTEGER PRIMARY KEY, ClientNumber TEXT, StorageTime DATE, "
            "WhichEar INTEGER, Future TEXT)");
        older.run("INSERT INTO tblPatientInfo VALUES (5, 'Five')");
        older.run("INSERT INTO VX_Config VALUES (9, '5', 1600000000, 1, 'new')");
    }
    EXPECT_EQ(DatabaseBackup::importDatabase(backupPath()).problem, QString());
    // The whole table is this one row, so the clients from before the restore are gone. The
    // backup's two values land in their columns by name, Five in the third, and the other twelve
    // are NULL.
    EXPECT_EQ(dump("tblPatientInfo"),
        "5|<null>|Five|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
        "<null>|<null>|<null>|\n");
    EXPECT_EQ(count("VX_Config", "ID = 9 AND TipVentType IS NULL AND TubingType IS NULL"), 1);
    // A table that the backup lacks holds no rows after the restore.
    EXPECT_EQ(count("tblPatientInstruments"), 0);
}

} // namespace
