/*
 * Exports one client of a database to a file of its own and imports such files into other
 * databases, checking the result by reading tables and whole dumps. Most tests follow one path:
 * export client 12, replace or empty the database, import, then compare rows, messages and the
 * returned text. An empty returned text means that no error is reported, which also holds for an
 * import the user declined. The database and the client file lie in places shared by the steps of
 * a test, so the order of exporting, emptying and importing matters.
 */
#include <functional>
#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlRecord>

#include "database/clientexport.h"
#include "database/clienttables.h"
#include "database/databasebackup.h"
#include "database/databasefunctions.h"
#include "platform/clock.h"
#include "tests/database/damagedfile.h"
#include "tests/database/maintenancetesting.h"
#include "tests/database/otherprogram.h"
#include "tests/database/writereasons.h"
#include "tests/support/recordingscreens.h"

namespace
{

// Client tables' rows per client number, as "table:client" words.
QStringList clientsIn(OtherFile &file)
{
    // The tables are spelled out here instead of being taken from clientTables(), so the check
    // does not lean on the program's own list. A table that cannot be read adds no words, which
    // makes the comparison fail.
    QStringList found;
    const char *const tables[][2] = { { "tblPatientInfo", "Id" }, { "tblAudiograms", "Client_ID" },
        { "tblPatientInstruments", "ClientNumber" }, { "Brisko_Fitting", "ClientNumber" },
        { "ConfigBrisko", "ClientNumber" }, { "Velion16_Fitting", "ClientNumber" },
        { "EG_Config", "ClientNumber" } };
    for (const auto &table : tables) {
        QSqlQuery query(file.database);
        query.exec(QString("SELECT %2 FROM %1 ORDER BY %2").arg(table[0], table[1]));
        while (query.next())
            found << QString(table[0]) + ":" + query.value(0).toString();
    }
    return found;
}

// Every row of the client in each client table but the client table, as
// "column=value" texts without the row number and the client column, sorted:
// what an import must bring over unchanged.
QMap<QString, QStringList> rowsOfClient(const QSqlDatabase &database, int client)
{
    QMap<QString, QStringList> rows;
    for (const ClientTable &table : clientTables()) {
        if (table.table == "tblPatientInfo")
            continue;
        QSqlQuery query(database);
        // Table and column names cannot be bound as parameters, so they are put into the text and
        // the client number alone is bound.
        query.prepare(
            QString("SELECT * FROM %1 WHERE %2 = ?").arg(table.table, table.clientColumn));
        query.addBindValue(client);
        EXPECT_TRUE(query.exec()) << table.table.toStdString();
        while (query.next()) {
            const QSqlRecord row = query.record();
            QStringList values;
            for (int i = 0; i < row.count(); ++i) {
                const QString name = row.fieldName(i);
                // Both columns may get new numbers in an import and would make equal rows look
                // different. NULL is written as a mark of its own, so that it is not taken for an
                // empty text.
                if (name.compare("ID", Qt::CaseInsensitive) != 0 && name != table.clientColumn)
                    values << name + "=" + (row.isNull(i) ? "<null>" : row.value(i).toString());
            }
            rows[table.table] << values.join('|');
        }
        // Sorting makes the comparison independent of the row order. The access by key also enters
        // a table without rows, as an empty list, so two results have the same keys.
        rows[table.table].sort();
    }
    return rows;
}

int valueCount(const QMap<QString, QStringList> &rows)
{
    // A row of n values is joined by n - 1 bars: "a=1|b=2" has one bar and counts as 2. The sum is
    // for the recorded property and no check depends on it.
    int values = 0;
    for (const QStringList &table : rows)
        for (const QString &row : table)
            values += row.count('|') + 1;
    return values;
}

// The database as the program's start-up leaves it: without a version row, so
// that its client files carry none either.
class ClientExportTest : public MaintenanceTest
{
protected:
    QString clientFile() { return folder.filePath("Client.db"); }
    // A client file of client 12 as this database holds it.
    void exportTwelve() { ASSERT_EQ(ClientExport::exportClientData(12, clientFile()), QString()); }
    // This database without the clients, as another installation's.
    void emptyClients()
    {
        ASSERT_FALSE(DatabaseBackup::deleteAllRecords().isValid());
        // SQLite keeps the last number of each AUTOINCREMENT table here. Without this the numbers
        // would go on from the deleted rows, and the tests count on an imported client becoming
        // number 2, after client 1.
        run("DELETE FROM sqlite_sequence");
        addClient(1, "Other", "555");
    }
};

TEST_F(ClientExportTest, TheExportKeepsTheChosenClientOnly)
{
    exportTwelve();
    OtherFile file(clientFile());
    EXPECT_EQ(clientsIn(file),
        QStringList({ "tblPatientInfo:12", "tblAudiograms:12", "tblPatientInstruments:12",
            "Brisko_Fitting:12", "ConfigBrisko:12", "Velion16_Fitting:12", "EG_Config:12" }));
    // The mask covers the read, write and execute bits of the group and of others.
    EXPECT_EQ(QFileInfo(clientFile()).permissions() & 0x0077, 0) << "readable by others";
    QFile raw(clientFile());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The raw bytes are searched because SQLite can leave deleted rows in unused parts of a file,
    // where no query shows them. Finding "Twelve" proves that names are readable in the bytes, so
    // that the missing "Thirteen" means something.
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains("Thirteen")) << "another client's name is left in the file";
    EXPECT_TRUE(bytes.contains("Twelve"));
    EXPECT_EQ(count("tblPatientInfo"), 3) << "the database in use keeps every client";
}

TEST_F(ClientExportTest, TheExportNeverWritesOverAFile)
{
    QFile other(clientFile());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's file");
    other.close();
    const QString before = dumpAll();
    const QString taken = "A file of this name exists. Choose a name that is not in use.";
    // The system's own reason where it has one, after the user's.
    const std::pair<QString, QString> cases[] = { { clientFile(), taken }, { path, taken },
        { folder.filePath("missing/Client.db"),
            "The folder or the file does not exist (No such file or directory)." } };
    // The targets are a foreign file, the database in use and a folder that does not exist; none
    // may be written or created.
    for (const auto &[target, reason] : cases)
        EXPECT_EQ(ClientExport::exportClientData(12, target), reason) << target.toStdString();
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "someone else's file");
    EXPECT_EQ(dumpAll(), before);
    // Hidden files are counted too, so a leftover whose name starts with a dot would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no file left behind";
}

TEST_F(ClientExportTest, AnImportedClientGetsANewNumberWithItsSessionsAndAudiograms)
{
    exportTwelve();
    emptyClients();
    EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
    // Client 1 is the one emptyClients() added, so the imported client is given number 2.
    EXPECT_EQ(scalar("SELECT LastName || '/' || SocialNumber FROM tblPatientInfo WHERE Id = 2")
                  .toString(),
        "Twelve/123-45");
    EXPECT_EQ(dump("tblPatientInstruments"),
        "1|2|3|<null>|0|7|<null>|<null>|<null>|<null>|1700000012|\n");
    EXPECT_EQ(count("ConfigBrisko",
                  "ClientNumber = '2' AND StorageTime = 1700000012 AND TipVentType = 4"),
        1);
    EXPECT_EQ(count("EG_Config", "ClientNumber = '2' AND WhichEar = 1"), 1);
    // This text is already in the current form and has to arrive unchanged.
    EXPECT_EQ(scalar("SELECT ACValues FROM tblAudiograms WHERE Client_ID = 2").toString(),
        "10,m45,-15,12");
}

TEST_F(ClientExportTest, AClientWithTheSameSocialNumberIsAskedFor)
{
    exportTwelve();
    emptyClients();
    // The last name differs and the social number has a blank and a slash around it, yet the
    // client has to be recognised as the file's "123-45".
    addClient(2, "Again", " 123-45/");
    const QString before = dumpAll();
    {
        RecordingScreens watcher;
        watcher.answers = { ScreenServices::No };
        EXPECT_EQ(ClientExport::importClientData(clientFile()), QString()) << "declined";
        EXPECT_EQ(watcher.messageTexts(),
            QStringList({ "The data in database is newer or same | "
                          "Are you sure you want to import client ?" }));
    }
    // Declining returns the same empty text as a successful import, so the unchanged dump is what
    // shows that nothing was stored.
    EXPECT_EQ(dumpAll(), before);
    // The second import finds every row of the file there already.
    for (int added : { 6, 0 }) {
        // The file holds one row in each of six tables besides the client's own, so the first pass
        // adds 6 records and the second 0. A new recorder for each pass starts the messages from
        // none.
        RecordingScreens watcher;
        watcher.answers = { ScreenServices::Yes };
        EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
        ASSERT_EQ(watcher.messages.size(), 2);
        EXPECT_TRUE(watcher.messages[0].noByDefault) << "Return would take the import";
        EXPECT_EQ(watcher.messageTexts()[1],
            QString("Import client data | The import added %1 records to the client's data.")
                .arg(added));
        // The rows went to the existing client 2; no third client was made, and the second pass
        // doubled nothing.
        EXPECT_EQ(count("tblPatientInfo"), 2);
        EXPECT_EQ(count("tblPatientInstruments", "ClientNumber = '2'"), 1);
        EXPECT_EQ(count("tblAudiograms", "Client_ID = 2"), 1);
        EXPECT_EQ(count("Velion16_Fitting", "ClientNumber = '2'"), 1);
    }
}

TEST_F(ClientExportTest, AClientWithoutSocialNumberIsAlwaysNew)
{
    ASSERT_EQ(ClientExport::exportClientData(14, clientFile()), QString());
    EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
    // The database still holds client 14 itself. Without a social number there is nothing to match
    // by, so the import makes a second client with the next number, 15.
    EXPECT_EQ(scalar("SELECT MAX(Id) FROM tblPatientInfo").toInt(), 15);
    EXPECT_EQ(count("tblPatientInstruments", "ClientNumber = '15'"), 1);
}

TEST_F(ClientExportTest, OnlyTheFirstClientsRowsOfAFileAreTaken)
{
    // A copy of the whole database serves as the client file, so it holds several clients where an
    // export would hold one.
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, clientFile()));
    emptyClients();
    EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
    // One is the client from emptyClients(), the other the single client taken from the file; the
    // storage time below shows that it is client 12.
    EXPECT_EQ(count("tblPatientInfo"), 2);
    EXPECT_EQ(count("tblPatientInstruments"), 1);
    EXPECT_EQ(count("Velion16_Fitting", "ClientNumber = '2' AND StorageTime = 1700000012"), 1);
    EXPECT_EQ(count("tblAudiograms"), 1);
}

// Whatever the file's version row says, a text in the current form is taken
// as it is; one in the older form, from a file of an older version, is
// rewritten, and the client's own audiograms keep theirs.
TEST_F(ClientExportTest, OnlyTheOlderTextsOfTheCopiedAudiogramsAreRewritten)
{
    const QString older = " 10 -45  0 60 0";
    const QString current = "10,m45,-15,60,-15";
    // The AC text is in the older form and the BC text in the current one, so each row shows both
    // treatments. Rewriting turns the blanks into commas, -45 into m45 and 0 into -15, while the 0
    // in the BC text has to stay.
    run("UPDATE tblAudiograms SET ACValues = ?, BCValues = ? WHERE Client_ID = 12",
        { older, "-15,-10,0,130,m20" });
    exportTwelve();
    const struct {
        QString fileVersion;
        QString copied;
    } cases[] = {
        { "2.0", current + " / -15,-10,0,130,m20" },
        { "", current + " / -15,-10,0,130,m20" },
        { "2.3.6", older + " / -15,-10,0,130,m20" },
    };
    // The list starts with the client's own audiogram, which keeps its older text, and grows by
    // one entry a pass: two rows are expected after the first import and four after the third.
    QStringList expected { older + " / -15,-10,0,130,m20" };
    int date = 1600000001;
    for (const auto &c : cases) {
        {
            OtherFile file(clientFile());
            file.run("DELETE FROM tblVersion");
            if (!c.fileVersion.isEmpty())
                file.run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ?, 'x')",
                    { c.fileVersion });
            // A later audiogram each time, so that none is one the client has.
            file.run("UPDATE tblAudiograms SET audiogram_date = ?", { date++ });
        }
        RecordingScreens watcher;
        watcher.answers = { ScreenServices::Yes };
        EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
        // The client is already in this database, so the import asks first and then reports the
        // number of added records.
        EXPECT_EQ(watcher.messageTexts().size(), 2);
        // Row numbers follow the order of the imports, which is the order in which the expected
        // texts are appended.
        QSqlQuery query
            = run("SELECT ACValues, BCValues FROM tblAudiograms WHERE Client_ID = 12 ORDER BY ID");
        QStringList values;
        while (query.next())
            values << query.value(0).toString() + " / " + query.value(1).toString();
        expected << c.copied;
        EXPECT_EQ(values, expected) << "file version '" << c.fileVersion.toStdString() << "'";
    }
}

// The client's every value, from what this program writes, through an export
// and an import into installations of every kind, from files with and without a
// version row.
TEST_F(ClientExportTest, EveryValueOfTheClientComesBackInEveryKindOfInstallation)
{
    // The edge values have to be in place before the expected rows are read and before the
    // database is copied as the source.
    addValuesAtTheirEdges(12);
    const QMap<QString, QStringList> expected = rowsOfClient(*glb_data.dbConnection, 12);
    const QString client = "SELECT * FROM tblPatientInfo WHERE SocialNumber = '123-45'";
    QSqlQuery clientQuery = run(client);
    ASSERT_TRUE(clientQuery.next());
    const QSqlRecord expectedClient = clientQuery.record();
    // An unfinished query would keep its statement open on the connection that is closed next.
    clientQuery.finish();
    closeConnection();
    const QString source = folder.filePath("source.db");
    ASSERT_TRUE(QFile::copy(path, source));
    // Replaces the database in use by a copy of the given file, or by a new one if the name is
    // empty; opening then creates the file and createTables() fills in the tables. The connection
    // is closed first because the file under it is removed.
    const auto installation = [this](const QString &from) {
        closeConnection();
        QFile::remove(path);
        if (!from.isEmpty()) {
            ASSERT_TRUE(QFile::copy(from, path));
        }
        openConnection();
        ASSERT_TRUE(DatabaseFunctions().createTables());
    };
    // The installation that exported the file holds the client with its rows.
    const struct {
        const char *name;
        bool exporting;
        std::function<void()> prepare;
        // If set, the import has to create the client, and the client's own row is compared as
        // well as its rows in the other tables.
        bool newClient;
        // The number of a client whose rows must stay as they are. 0 is used where the target
        // holds nobody else, and gives empty lists before and after.
        int otherClient;
    } targets[] = {
        { "empty installation", false, [] {}, true, 0 },
        { "installation of others", false,
            [this] {
                addClient(1, "Other", "555");
                addSession(1, 1609459199);
            },
            true, 1 },
        { "the same client without rows", false, [this] { addClient(5, "Twelve", "123-45"); },
            false, 0 },
        { "the same client with its rows", true, [] {}, false, 13 },
    };
    int compared = 0;
    for (const char *version : { "", "2.3.6", "2.0" }) {
        for (const auto &target : targets) {
            SCOPED_TRACE(std::string(target.name) + ", file version '" + version + "'");
            // The pass before left its target database in place, so the source is restored before
            // client 12 can be exported again.
            installation(source);
            QFile::remove(clientFile());
            exportTwelve();
            {
                OtherFile file(clientFile());
                file.run("DELETE FROM tblVersion");
                // An empty version text leaves the file without a version row; the three texts and
                // four targets make twelve passes.
                if (*version)
                    file.run(
                        "INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ?, 'x')",
                        { QString(version) });
            }
            installation(target.exporting ? source : QString());
            target.prepare();
            // Read after the target is prepared and before the import, so that a difference later
            // can come from the import alone.
            const QMap<QString, QStringList> others
                = rowsOfClient(*glb_data.dbConnection, target.otherClient);
            RecordingScreens watcher;
            watcher.answers = { ScreenServices::Yes };
            EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
            QSqlQuery imported = run(client);
            ASSERT_TRUE(imported.next());
            // The client is found by its social number because its Id depends on the target: the
            // third one, for example, already has it as client 5.
            const QSqlRecord row = imported.record();
            imported.finish();
            const QMap<QString, QStringList> copied
                = rowsOfClient(*glb_data.dbConnection, row.value("Id").toInt());
            // The lists have to be equal as a whole, so a row stored twice in the installation
            // that already had it fails as much as a lost one.
            for (auto table = expected.cbegin(); table != expected.cend(); ++table)
                EXPECT_EQ(copied.value(table.key()), table.value()) << table.key().toStdString();
            compared += valueCount(expected);
            EXPECT_TRUE(rowsOfClient(*glb_data.dbConnection, target.otherClient) == others)
                << "another client changed";
            // For a client that was there before, the loop does not run at all. Id is left out
            // because the new installation assigns its own.
            for (int i = 0; target.newClient && i < row.count(); ++i) {
                if (row.fieldName(i) == "Id")
                    continue;
                EXPECT_EQ(row.value(i), expectedClient.value(row.fieldName(i)))
                    << row.fieldName(i).toStdString();
                ++compared;
            }
        }
    }
    RecordProperty("valuesCompared", compared);
}

TEST_F(ClientExportTest, AnImportFromABadFileSaysWhyAndChangesNothing)
{
    // Client 12's instrument rows fill several pages of the file.
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, SerialNumber) "
        "SELECT '12', 0, printf('%0100d', i) FROM n");
    exportTwelve();
    const QString pristine = folder.filePath("pristine.db");
    // The export is moved aside and copied back for each case, so the damage of one case does not
    // reach the next.
    ASSERT_TRUE(QFile::rename(clientFile(), pristine));
    emptyClients();
    const QString before = dumpAll();
    // Returns a function that keeps its own copy of the content, since the argument is gone by the
    // time the case runs. The file is closed, and so written out, when the inner function ends.
    const auto replaceBy = [](const QByteArray &content) {
        return [content](const QString &file) {
            QFile::remove(file);
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write(content);
        };
    };
    const struct {
        const char *name;
        std::function<void(const QString &)> damage;
        QString reason;
    } cases[] = {
        { "damaged instrument page",
            [](const QString &file) {
                // The header stays intact here, so the file still opens as a database and the
                // expected reason is damage, unlike the corrupt header below.
                damagedfile::corruptLastPageOf(file, "tblPatientInstruments");
            },
            "it is damaged." },
        { "corrupt header", damagedfile::corruptHeader, "it is not a database." },
        { "truncated", damagedfile::truncate, "it is damaged." },
        { "text", replaceBy(QByteArray(3000, 'x')), "it is not a database." },
        { "no client",
            [](const QString &file) { OtherFile(file).run("DELETE FROM tblPatientInfo"); },
            "it holds no client." },
        { "other database",
            [](const QString &file) {
                QFile::remove(file);
                // This is a valid database with a foreign table, which has to be told apart from a
                // file that is no database at all.
                OtherFile(file).run("CREATE TABLE notes (a)");
            },
            "it is not a client file of this program." },
        { "missing", [](const QString &file) { QFile::remove(file); }, "it cannot be opened." },
    };
    for (const auto &c : cases) {
        // QFile::copy does not replace an existing file, so the one of the previous case is
        // removed first.
        QFile::remove(clientFile());
        ASSERT_TRUE(QFile::copy(pristine, clientFile()));
        c.damage(clientFile());
        EXPECT_EQ(ClientExport::importClientData(clientFile()),
            "The file \"" + clientFile() + "\" cannot be imported: " + c.reason)
            << c.name;
        // The dump from before the loop serves for each case, so a change made by an earlier
        // import would also show up later.
        EXPECT_EQ(dumpAll(), before) << c.name;
    }
    // This relies on the missing file being the last case: the loop leaves no client file, and an
    // import that opened it for writing could have created one.
    EXPECT_FALSE(QFile::exists(clientFile())) << "the missing file was made";
}

TEST_F(ClientExportTest, AnImportIntoADatabaseThatCannotTakeItChangesNothing)
{
    exportTwelve();
    emptyClients();
    platform::ManualClock clock;
    platform::setClock(&clock);
    // Declared outside the cases so that the other program's hold lasts beyond prepare() and
    // through the import.
    std::unique_ptr<OtherProgram> other;
    const struct {
        const char *name;
        std::function<void()> prepare;
        QString reason;
    } cases[] = {
        { "read-only database",
            [this] {
                // The same file is opened again for reading alone, so the import can read the
                // client file but fails when it stores the client.
                closeConnection();
                openConnection("QSQLITE_OPEN_READONLY");
            },
            writereasons::readOnly },
        { "locked database", [&] { other = std::make_unique<OtherProgram>(path); },
            writereasons::locked },
        // Every row is written; a reader of the database keeps the COMMIT from taking place.
        { "commit refused",
            [&] { other = std::make_unique<OtherProgram>(path, OtherProgram::Hold::read); },
            writereasons::locked },
    };
    for (const auto &c : cases) {
        c.prepare();
        const QString before = dumpAll();
        EXPECT_EQ(ClientExport::importClientData(clientFile()),
            "The client cannot be stored in the database. " + c.reason)
            << c.name;
        EXPECT_EQ(dumpAll(), before) << c.name;
        // The hold ends before the database is reopened, and the plain reopening also undoes the
        // read-only connection, so each case starts from a writable database.
        other.reset();
        closeConnection();
        openConnection();
    }
    // The manual clock is a local object, so it is taken out of use before it goes away with the
    // test.
    platform::setClock(nullptr);
}

} // namespace
