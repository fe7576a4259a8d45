#include "tests/database/maintenancetesting.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "database/clienttables.h"
#include "database/databasefunctions.h"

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
    query.exec(sql);
    return query.next() ? query.value(0) : QVariant();
}

void MaintenanceTest::SetUp()
{
    DatabaseTest::SetUp();
    ASSERT_TRUE(DatabaseFunctions().createTables());
    addClient(12, "Twelve", "123-45");
    addClient(13, "Thirteen", "999");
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

void MaintenanceTest::addValuesAtTheirEdges(int client)
{
    const QString empty = QString("-15,").repeated(26).chopped(1);
    QString points = "-10,0,130,55m,-10m,0m,130m";
    while (points.count(',') < 25)
        points += ",-15";
    QString notes;
    while (notes.size() < 20000)
        notes += QString("Zeile ä; \"Zitat\", 'quote'\n");
    notes.truncate(20000);
    run("UPDATE tblPatientInfo SET FirstName = ?, LastName = ?, Address = ?, Town = ?, State = ?, "
        "ZipCode = ?, MobNumber = ?, PhoneNumber = ?, Email = ?, BirthDay = ?, Notes = ?, Gender = "
        "'2' WHERE Id = ?",
        { QString("Zoë-Łucja Ærø"), QString("O'Brien \"Twelve\""),
            QString("Rue de l'Église 3; Bâtiment B, 2e"), QString("Köln, Ñuñoa; Åsa"),
            QString("Île-de-France"), QString("01-234"), QString("+49 (0) 170;1"),
            QString("0,30\n1"), QString("zoë@exämple.de"), QString("Thu Dec 31 2020"), notes,
            client });
    run("DELETE FROM tblAudiograms WHERE Client_ID = ?", { client });
    const struct {
        qint64 date;
        QString values;
    } audiograms[] = { { 1609459199, points }, { 1609459200, empty }, { 1609459201, "" } };
    for (const auto &audiogram : audiograms)
        run("INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, Client_ID) "
            "VALUES (?, ?, ?, ?, ?)",
            { QString::number(audiogram.date), audiogram.values, audiogram.values, empty, client });
    addSession(client, 1609459199);
    addSession(client, 1609459200);
    run("UPDATE tblPatientInstruments SET SerialNumber = ? WHERE ClientNumber = ?",
        { QString("SN; \"1\", ü\n2"), QString::number(client) });
}

QString MaintenanceTest::dump(const QString &table)
{
    QString text;
    QSqlQuery query = run(QString("SELECT * FROM %1 ORDER BY rowid").arg(table));
    while (query.next()) {
        const QSqlRecord row = query.record();
        for (int i = 0; i < row.count(); ++i)
            text += row.value(i).toString() + (row.isNull(i) ? "<null>|" : "|");
        text += "\n";
    }
    return text;
}

QString MaintenanceTest::dumpAll()
{
    QString text;
    for (const ClientTable &client : clientTables())
        text += client.table + ":\n" + dump(client.table);
    return text;
}
