#include <functional>
#include <memory>

#include <QFile>
#include <QFileInfo>

#include "database/clientexport.h"
#include "database/databasebackup.h"
#include "database/databaseversion.h"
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

// The database as the program's start-up leaves it, with its version row, so
// that its client files carry the version of their forms.
class ClientExportTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        DatabaseVersion::getDatabaseVersion();
    }
    QString clientFile() { return folder.filePath("Client.db"); }
    // A client file of client 12 as this database holds it.
    void exportTwelve() { ASSERT_TRUE(ClientExport::exportClientData(12, clientFile())); }
    // This database without the clients, as another installation's.
    void emptyClients()
    {
        ASSERT_FALSE(DatabaseBackup::deleteAllRecords().isValid());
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
    EXPECT_EQ(QFileInfo(clientFile()).permissions() & 0x0077, 0) << "readable by others";
    QFile raw(clientFile());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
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
    for (const QString &target : { clientFile(), path, folder.filePath("missing/Client.db") }) {
        EXPECT_FALSE(ClientExport::exportClientData(12, target)) << target.toStdString();
    }
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "someone else's file");
    EXPECT_EQ(dumpAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no file left behind";
}

TEST_F(ClientExportTest, AnImportedClientGetsANewNumberWithItsSessionsAndAudiograms)
{
    exportTwelve();
    emptyClients();
    EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
    EXPECT_EQ(scalar("SELECT LastName || '/' || SocialNumber FROM tblPatientInfo WHERE Id = 2")
                  .toString(),
        "Twelve/123-45");
    EXPECT_EQ(dump("tblPatientInstruments"),
        "1|2|3|<null>|0|7|<null>|<null>|<null>|<null>|1700000012|\n");
    EXPECT_EQ(count("ConfigBrisko",
                  "ClientNumber = '2' AND StorageTime = 1700000012 AND TipVentType = 4"),
        1);
    EXPECT_EQ(count("EG_Config", "ClientNumber = '2' AND WhichEar = 1"), 1);
    EXPECT_EQ(scalar("SELECT ACValues FROM tblAudiograms WHERE Client_ID = 2").toString(),
        "10,m45,-15,12");
}

TEST_F(ClientExportTest, AClientWithTheSameSocialNumberIsAskedFor)
{
    exportTwelve();
    emptyClients();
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
    EXPECT_EQ(dumpAll(), before);
    for (int copies : { 1, 2 }) {
        RecordingScreens watcher;
        watcher.answers = { ScreenServices::Yes };
        EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
        EXPECT_EQ(count("tblPatientInfo"), 2);
        EXPECT_EQ(count("tblPatientInstruments", "ClientNumber = '2'"), copies);
        EXPECT_EQ(count("tblAudiograms", "Client_ID = 2"), copies);
    }
}

TEST_F(ClientExportTest, AClientWithoutSocialNumberIsAlwaysNew)
{
    ASSERT_TRUE(ClientExport::exportClientData(14, clientFile()));
    EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
    EXPECT_EQ(scalar("SELECT MAX(Id) FROM tblPatientInfo").toInt(), 15);
    EXPECT_EQ(count("tblPatientInstruments", "ClientNumber = '15'"), 1);
}

TEST_F(ClientExportTest, OnlyTheFirstClientsRowsOfAFileAreTaken)
{
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, clientFile()));
    emptyClients();
    EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
    EXPECT_EQ(count("tblPatientInfo"), 2);
    EXPECT_EQ(count("tblPatientInstruments"), 1);
    EXPECT_EQ(count("Velion16_Fitting", "ClientNumber = '2' AND StorageTime = 1700000012"), 1);
    EXPECT_EQ(count("tblAudiograms"), 1);
}

TEST_F(ClientExportTest, OnlyTheCopiedAudiogramsOfAnOlderFileAreRewritten)
{
    run("UPDATE tblAudiograms SET ACValues = ' 10 -45  0 60 0', BCValues = ' 0 0' WHERE Client_ID "
        "= 12");
    exportTwelve();
    const QString stored = " 10 -45  0 60 0 /  0 0";
    const QString rewritten = "10,m45,-15,60,-15 / -15,-15";
    const struct {
        QString fileVersion;
        QString copied;
    } cases[] = {
        { "2.0", rewritten },
        // A file without a version row counts as different.
        { "", rewritten },
        { "2.3.6", stored },
    };
    QStringList expected { stored };
    for (const auto &c : cases) {
        {
            OtherFile file(clientFile());
            file.run("DELETE FROM tblVersion");
            if (!c.fileVersion.isEmpty())
                file.run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ?, 'x')",
                    { c.fileVersion });
        }
        RecordingScreens watcher;
        watcher.answers = { ScreenServices::Yes };
        EXPECT_EQ(ClientExport::importClientData(clientFile()), QString());
        EXPECT_EQ(watcher.messageTexts().size(), 1);
        QSqlQuery query
            = run("SELECT ACValues, BCValues FROM tblAudiograms WHERE Client_ID = 12 ORDER BY ID");
        QStringList values;
        while (query.next())
            values << query.value(0).toString() + " / " + query.value(1).toString();
        expected << c.copied;
        EXPECT_EQ(values, expected) << "file version '" << c.fileVersion.toStdString() << "'";
    }
}

TEST_F(ClientExportTest, AnImportFromABadFileSaysWhyAndChangesNothing)
{
    // Client 12's instrument rows fill several pages of the file.
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, SerialNumber) "
        "SELECT '12', 0, printf('%0100d', i) FROM n");
    exportTwelve();
    const QString pristine = folder.filePath("pristine.db");
    ASSERT_TRUE(QFile::rename(clientFile(), pristine));
    emptyClients();
    const QString before = dumpAll();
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
                OtherFile(file).run("CREATE TABLE notes (a)");
            },
            "it is not a client file of this program." },
        { "missing", [](const QString &file) { QFile::remove(file); }, "it cannot be opened." },
    };
    for (const auto &c : cases) {
        QFile::remove(clientFile());
        ASSERT_TRUE(QFile::copy(pristine, clientFile()));
        c.damage(clientFile());
        EXPECT_EQ(ClientExport::importClientData(clientFile()),
            "The file \"" + clientFile() + "\" cannot be imported: " + c.reason)
            << c.name;
        EXPECT_EQ(dumpAll(), before) << c.name;
    }
    EXPECT_FALSE(QFile::exists(clientFile())) << "the missing file was made";
}

TEST_F(ClientExportTest, AnImportIntoADatabaseThatCannotTakeItChangesNothing)
{
    exportTwelve();
    emptyClients();
    platform::ManualClock clock;
    platform::setClock(&clock);
    std::unique_ptr<OtherProgram> other;
    const struct {
        const char *name;
        std::function<void()> prepare;
        QString reason;
    } cases[] = {
        { "read-only database",
            [this] {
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
        other.reset();
        closeConnection();
        openConnection();
    }
    platform::setClock(nullptr);
}

} // namespace
