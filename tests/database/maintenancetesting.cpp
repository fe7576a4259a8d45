/*
 * Fills the main test database with small sets of rows and turns its tables into text, so that a
 * test can dump them before and after some work and compare two strings. Adding the edge values
 * uses the two global instrument slots for a while and empties them again. OtherFile opens a
 * further file beside it under a connection name of its own, which lives as long as the object.
 */
#include "tests/database/maintenancetesting.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/quilldata.h"
#include "database/audiogramstore.h"
#include "database/clientstore.h"
#include "database/clienttables.h"
#include "database/databasefunctions.h"
#include "database/sessionwriter.h"

// The name carries the path, so several files can be open at once; a second object on the same
// path would take over the first one's connection.
OtherFile::OtherFile(const QString &path)
    : name("otherFile-" + path)
{
    database = QSqlDatabase::addDatabase("QSQLITE", name);
    database.setDatabaseName(path);
    EXPECT_TRUE(database.open());
}

OtherFile::~OtherFile()
{
    database.close();
    // Qt wants no handle left on a connection when it is removed, so the member is emptied before
    // the name is given up.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void OtherFile::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database);
    EXPECT_TRUE(query.prepare(sql)) << sql.toStdString() << query.lastError().text().toStdString();
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    EXPECT_TRUE(query.exec()) << sql.toStdString() << query.lastError().text().toStdString();
}

QVariant OtherFile::scalar(const QString &sql)
{
    QSqlQuery query(database);
    // A failed statement is not reported: like an empty result, it gives an invalid QVariant.
    query.exec(sql);
    return query.next() ? query.value(0) : QVariant();
}

void MaintenanceTest::SetUp()
{
    DatabaseTest::SetUp();
    ASSERT_TRUE(DatabaseFunctions().createTables());
    addClient(12, "Twelve", "123-45");
    addClient(13, "Thirteen", "999");
    // No social number at all: it is stored as NULL, not as an empty text.
    addClient(14, "Fourteen", QVariant());
    for (int client : { 12, 13, 14 }) {
        addSession(client, 1700000000 + client);
        addAudiogram(client, QString("10,m45,-15,%1").arg(client));
    }
}

void MaintenanceTest::addClient(int id, const QString &lastName, const QVariant &socialNumber)
{
    run("INSERT INTO tblPatientInfo (Id, FirstName, LastName, SocialNumber) VALUES (?, 'Ann', ?, "
        "?)",
        { id, lastName, socialNumber });
}

// One storage time ties the rows together, across tables of several families and both ears, though
// the instrument row names ear 0 alone.
void MaintenanceTest::addSession(int client, qint64 storageTime)
{
    run("INSERT INTO tblPatientInstruments (ClientNumber, StorageTime, WhichEar, AmpType, "
        "ModellID) "
        "VALUES (?, ?, 0, '7', '3')",
        { client, storageTime });
    run("INSERT INTO Brisko_Fitting (ClientNumber, StorageTime, ProgramNumber, WhichEar) VALUES "
        "(?, ?, 0, 0)",
        { client, storageTime });
    run("INSERT INTO ConfigBrisko (ClientNumber, StorageTime, WhichEar, TipVentType) VALUES (?, ?, "
        "0, 4)",
        { client, storageTime });
    run("INSERT INTO Velion16_Fitting (ClientNumber, StorageTime, ProgramNumber, WhichEar) VALUES "
        "(?, ?, 1, 0)",
        { client, storageTime });
    run("INSERT INTO EG_Config (ClientNumber, StorageTime, WhichEar) VALUES (?, ?, 1)",
        { client, storageTime });
}

void MaintenanceTest::addAudiogram(int client, const QString &values)
{
    run("INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, Client_ID) "
        "VALUES ('1600000000', ?, ?, ?, ?)",
        { values, values, values, client });
}

// Written as the program writes them: by the client store, the audiogram store
// and the session writer.
void MaintenanceTest::addValuesAtTheirEdges(int client)
{
    const QString empty = QString("-15,").repeated(26).chopped(1);
    QString points = "-10,0,130,55m,-10m,0m,130m";
    // Seven values stand there already; counting up to 25 commas makes 26 values, as many as the
    // empty list has, so -15 is added 19 times.
    while (points.count(',') < 25)
        points += ",-15";
    QString notes;
    while (notes.size() < 20000)
        notes += QString("Zeile ä; \"Zitat\", 'quote'\n");
    notes.truncate(20000);
    const QVariantMap texts = { { "FirstName", "Zoë-Łucja Ærø" },
        { "LastName", "O'Brien \"Twelve\"" }, { "Address", "Rue de l'Église 3; Bâtiment B, 2e" },
        { "Town", "Köln, Ñuñoa; Åsa" }, { "State", "Île-de-France" }, { "ZipCode", "01-234" },
        { "MobNumber", "+49 (0) 170;1" }, { "PhoneNumber", "0,30\n1" },
        { "Email", "zoë@exämple.de" }, { "BirthDay", "Thu Dec 31 2020" },
        { "SocialNumber",
            scalar("SELECT SocialNumber FROM tblPatientInfo WHERE Id = ?", { client }) },
        { "Notes", notes }, { "Gender", "2" } };
    ASSERT_TRUE(ClientStore().update(client, texts));
    // Removes the audiogram that SetUp added, so that the three below are the client's only ones.
    run("DELETE FROM tblAudiograms WHERE Client_ID = ?", { client });
    AudiogramStore audiograms(*glb_data.dbConnection);
    // 1609459199 is 2020-12-31 23:59:59 UTC; the next second begins 2021.
    ASSERT_TRUE(audiograms.add(client, 1609459199, { points, points, empty }));
    ASSERT_TRUE(audiograms.add(client, 1609459200, { empty, empty, empty }));
    ASSERT_TRUE(audiograms.add(client, 1609459201, { "", "", "" }));
    // Two families, every key filled, in sessions either side of the turn of the year.
    resetSlot(glb_data.ha1, 21);
    resetSlot(glb_data.ha2, 24);
    fillFamily(glb_data.ha1, 3);
    fillFamily(glb_data.ha2, 2);
    glb_data.ha1.fullSerialNumber = "SN; \"1\", ü\n2";
    // Ten characters a thousand times: a serial number of 10,000 characters.
    glb_data.ha2.fullSerialNumber = QString("Łódź;\"9\",\n").repeated(1000);
    for (const qint64 time : { 1609459199, 1609459200 }) {
        SessionWriter writer(*glb_data.dbConnection, 3);
        ASSERT_TRUE(writer.storeSession(client, time, std::nullopt, glb_data.ha2, glb_data.ha1));
    }
    // The slots are global: left filled, they would reach whatever the test does next.
    resetSlot(glb_data.ha1, -1);
    resetSlot(glb_data.ha2, -1);
}

QString MaintenanceTest::dump(const QString &table)
{
    QString text;
    QSqlQuery query = run(QString("SELECT * FROM %1 ORDER BY rowid").arg(table));
    while (query.next()) {
        const QSqlRecord row = query.record();
        // A null and an empty text both convert to nothing; the mark keeps them apart in a
        // comparison.
        for (int i = 0; i < row.count(); ++i)
            text += row.value(i).toString() + (row.isNull(i) ? "<null>|" : "|");
        text += "\n";
    }
    return text;
}

QString MaintenanceTest::dumpAll()
{
    QString text;
    // Covers just the tables that clientTables() lists; a change elsewhere does not show.
    for (const ClientTable &client : clientTables())
        text += client.table + ":\n" + dump(client.table);
    return text;
}
