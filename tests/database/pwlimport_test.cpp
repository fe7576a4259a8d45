/*
 * Runs the import from an SQLite file with the older tables into the fixture's main database and
 * compares the rows that arrive. SetUp creates the older tables, a test fills them, and import()
 * or an importer of the test's own reads them through PwlDatabaseSource. Imported clients are
 * expected from number 15 on, so queries and clean-up tell them from the fixture's rows by that
 * number. Tests of refused, locked or unreadable databases take dumpAll() beforehand and expect
 * the same dump afterwards. A replaced clock, program folder or trigger is shared with later
 * steps, so the test that sets it also takes it away.
 */
#include <cstdlib>

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/quilldata.h"
#include "database/familytables.h"
#include "database/pwlimport.h"
#include "database/writetransaction.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "tests/database/damagedfile.h"
#include "tests/database/maintenancetesting.h"
#include "tests/database/otherprogram.h"
#include "tests/database/pwldatabasesource.h"
#include "tests/database/wholeslot.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

// Dates of the older database are local time, and its birthdays are written
// with the system's day and month names.
const bool pinnedTimeAndLanguage = [] {
    // This runs during static initialisation, before any test converts a date. With UTC as local
    // time, the expected seconds do not depend on the machine's time zone, and the C locale gives
    // the birthday text "Sat May 20 1995".
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C");
    return true;
}();

// 20 May 2010, 15:04:05 in UTC: midnight of that day is 1274313600, and 15 hours, 4 minutes and 5
// seconds add 54245.
const quint32 may20At1504 = 1274367845;

// The older program's tables in an SQLite file, read through the same reader as
// its Access file.
class PwlImportTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pinnedTimeAndLanguage);
        MaintenanceTest::SetUp();
        older = std::make_unique<OtherFile>(folder.filePath("pwl.db"));
        older->run("CREATE TABLE Client (ID INTEGER PRIMARY KEY, ClientNumber TEXT, FirstName "
                   "TEXT, LastName TEXT, "
                   "Zip TEXT, City TEXT, DOB TEXT, SSNumber TEXT, Sex TEXT, HomePhone TEXT, "
                   "InsuranceCompany TEXT, "
                   "PolicyNumber TEXT, Physician TEXT, Email TEXT)");
        older->run("CREATE TABLE Session (ID INTEGER PRIMARY KEY, ClientNumber TEXT, SessionID "
                   "TEXT, DateTime)");
        older->run("CREATE TABLE Device (ID INTEGER PRIMARY KEY, ClientNumber TEXT, "
                   "SerialNumber_Left TEXT, "
                   "SerialNumber_Right TEXT)");
        older->run("CREATE TABLE FittingVX (ID INTEGER PRIMARY KEY, ClientNumber TEXT, SessionID "
                   "TEXT, Memory, Ear, "
                   "Aux2 TEXT)");
        older->run("CREATE TABLE DeviceVX (ID INTEGER PRIMARY KEY, ClientNumber TEXT, SessionID "
                   "TEXT, Ear, Aux1 TEXT)");
        // Columns without a type keep what is bound to them, so a level can be stored as a number,
        // a text or NULL and reaches the import in that form. The TEXT columns above turn a bound
        // number into text instead: a Sex of 0 is stored as '0'.
        older->run("CREATE TABLE Audiogram (ID INTEGER PRIMARY KEY, ClientNumber TEXT, DateTime, "
                   "ACL0, ACLM0, ACL3, "
                   "ACLM3, ACR1, ACRM1, BCL10, BCLM10, BCR2)");
    }

    // Adds one client whose last name is "Older" followed by the number, so a test can find it
    // again after the import has given it a new number. The values are bound, so the number may
    // contain an apostrophe.
    void addOlderClient(
        const QString &number, const QVariant &sex, const QString &physician = "Dr. No")
    {
        older->run("INSERT INTO Client (ClientNumber, FirstName, LastName, Zip, City, DOB, "
                   "SSNumber, Sex, HomePhone, "
                   "InsuranceCompany, PolicyNumber, Physician, Email) "
                   "VALUES (?, 'Eve', ?, '1234', 'Town', '1995-05-20', '77', ?, '555', 'Insure', "
                   "'P-9', ?, 'e@x')",
            { number, "Older" + number, sex, physician });
    }

    // Uses a fresh importer for each call and passes on its result alone. A test that needs
    // clientsFound or clientsStored has to keep an importer of its own.
    bool import(ProgressSink *progress = nullptr)
    {
        PwlDatabaseSource source(older->database);
        PwlImport importer;
        return importer.importFrom(source, progress);
    }

    std::unique_ptr<OtherFile> older;
};

TEST_F(PwlImportTest, ClientsFollowTheLargestNumberWithTheirNamesGenderAndNotes)
{
    // A null sex ends as "2" just as "1" does, and the text "x" as "1" just as "0" does. An older
    // "2" leaves the gender NULL, which the query shows as "<null>" to tell it from an empty text.
    const struct {
        QVariant sex;
        QString gender;
    } cases[] = { { QVariant(), "2" }, { "", "2" }, { "0", "1" }, { "1", "2" }, { "x", "1" },
        { "2", "<null>" } };
    // The first client gets a null physician, which is stored as NULL. Its notes must still start
    // with the "Physician: " label, with nothing after it, so that the three lines of the notes
    // stay in place.
    for (int i = 0; i < 6; ++i)
        addOlderClient(QString::number(100 + i), cases[i].sex, i == 0 ? QString() : "Dr. No");
    EXPECT_TRUE(import());
    for (int i = 0; i < 6; ++i) {
        // The new numbers follow the order of the older rows without a gap: older client 100
        // becomes 15 and older client 105 becomes 20.
        QSqlQuery query
            = run("SELECT LastName, ZipCode, Town, SocialNumber, PhoneNumber, Email, BirthDay, "
                  "coalesce(Gender, '<null>'), Notes FROM tblPatientInfo WHERE Id = ?",
                { 15 + i });
        ASSERT_TRUE(query.next()) << i;
        QStringList row;
        for (int column = 0; column < 9; ++column)
            row << query.value(column).toString();
        EXPECT_EQ(row,
            QStringList({ "Older" + QString::number(100 + i), "1234", "Town", "77", "555", "e@x",
                "Sat May 20 1995", cases[i].gender,
                QString("Physician: %1\nPolicy Number: P-9\nInsurance company: Insure")
                    .arg(i == 0 ? "" : "Dr. No") }));
    }
}

// The older tables are linked by client number and session ID, and the rows here include some that
// must find no partner. Client 8 has a device and a session but no Client row, and fitting session
// S1 is not among the sessions of client 7'1, so none of these may arrive.
TEST_F(PwlImportTest, SessionsGiveInstrumentAndFamilyRowsUnderTheNewClient)
{
    // The apostrophe checks that the number survives as a value in the import's look-ups; in the
    // SQL texts below it is doubled, so '7''1' is the same number.
    addOlderClient("7'1", 0);
    older->run("INSERT INTO Device (ClientNumber, SerialNumber_Left, SerialNumber_Right) VALUES "
               "('7''1', 'L1', 'R1'), ('7''1', 'L2', 'R2'), ('8', 'L8', 'R8')");
    older->run("INSERT INTO Session (ClientNumber, SessionID, DateTime) VALUES "
               "('7''1', 'S0000000042', '5/20/2010 3:04:05 PM'), ('7''1', 'Audiogram', '5/20/2010 "
               "3:04:05 PM'), "
               "('8', 'S1', '5/20/2010 3:04:05 PM')");
    older->run("INSERT INTO FittingVX (ClientNumber, SessionID, Memory, Ear, Aux2) VALUES "
               "('7''1', 'S0000000042', 0, 1, '5'), ('7''1', 'S0000000042', 1, 1, '6'), ('7''1', "
               "'S1', 0, 1, '9')");
    older->run("INSERT INTO DeviceVX (ClientNumber, SessionID, Ear, Aux1) VALUES ('7''1', "
               "'S0000000042', 1, '3')");
    import();
    EXPECT_EQ(count("tblPatientInfo"), 4);
    // section() drops the first three lines of the dump, which leaves the two new rows. Both
    // serial numbers come from the first of the client's two devices, and the session named
    // "Audiogram" adds no rows. The time has no 42 seconds added, although the session ID ends in
    // 42, because the date is stored as text.
    EXPECT_EQ(dump("tblPatientInstruments").section('\n', 3),
        QString("4|15|0|R1|1|-1|||1||%1|\n5|15|0|L1|0|-1|||1||%1|\n").arg(may20At1504));
    QSqlQuery fitting = run(
        "SELECT ClientNumber, ProgramNumber, WhichEar, StorageTime, EnvMod, Aux2 FROM VX_Fitting");
    QStringList rows;
    while (fitting.next())
        rows << QStringList({ fitting.value(0).toString(), fitting.value(1).toString(),
                                fitting.value(2).toString(), fitting.value(3).toString(),
                                fitting.value(4).toString(), fitting.value(5).toString() })
                    .join(",");
    const QString time = QString::number(may20At1504);
    // Memory arrives as ProgramNumber and Ear as WhichEar, while both rows share the time of their
    // session. The value '9' is missing since its session S1 belongs to client 8.
    EXPECT_EQ(rows, QStringList({ "15,0,1," + time + ",-1,5", "15,1,1," + time + ",-1,6" }));
    EXPECT_EQ(count("VX_Config",
                  "ClientNumber = '15' AND WhichEar = 1 AND Aux1 = '3' AND StorageTime = ?",
                  { qint64(may20At1504) }),
        1);
    EXPECT_EQ(count("EG_Config"), 3) << "no rows of the families the older program lacks";
}

// A stored curve set is a list of 26 texts, 13 for the left ear and then 13 for the right. Older
// point n goes to position n + 2 of its ear, and a point without a level is "-15".
TEST_F(PwlImportTest, AudiogramsTakeTheirMarkersAndEndInTheCurrentForm)
{
    addOlderClient("9", 1);
    // Left air 10 with its plain marker X and -20 at point 3; right air 45 with
    // another curve's marker; left bone 30 at point 10 with its plain marker >;
    // right bone 20 without a marker column.
    older->run("INSERT INTO Audiogram (ClientNumber, DateTime, ACL0, ACLM0, ACL3, ACLM3, ACR1, "
               "ACRM1, BCL10, BCLM10, "
               "BCR2) VALUES ('9', '2010-05-20T15:04:05', 10, 88, -20, 88, 45, 88, 30, 62, 20)");
    // A date that cannot be read must not cost the client the audiogram: the row is still expected
    // below, with invalidTime as its date.
    older->run("INSERT INTO Audiogram (ClientNumber, DateTime) VALUES ('9', 'not a date')");
    import();
    QSqlQuery query = run("SELECT ACValues, BCValues, UCValues, audiogram_date FROM tblAudiograms "
                          "WHERE Client_ID = 15 "
                          "ORDER BY ID");
    const QString none = "-15";
    auto values = [](QStringList list) { return list.join(","); };
    ASSERT_TRUE(query.next());
    // Point 0 belongs at position 2, and its level is repeated at the two positions before it,
    // which gives "10" three times. The -20 at point 3 would be position 5, but it counts as no
    // level and becomes "-15" in the padding below.
    QStringList leftAir = { "10", "10", "10" };
    QStringList rightAir = { none, none, none, "45m" };
    QStringList leftBone;
    // Point 2 goes to position 4. Without a marker to match the plain symbol the level is taken as
    // masked, hence the "m".
    QStringList rightBone = { none, none, none, none, "20m" };
    while (leftAir.size() < 13)
        leftAir << none;
    while (rightAir.size() < 13)
        rightAir << none;
    // Point 10 is the last position, 12, so the padding comes first here and the level is appended
    // after it.
    while (leftBone.size() < 12)
        leftBone << none;
    leftBone << "30";
    while (rightBone.size() < 13)
        rightBone << none;
    EXPECT_EQ(query.value(0).toString(), values(leftAir + rightAir));
    EXPECT_EQ(query.value(1).toString(), values(leftBone + rightBone));
    EXPECT_EQ(query.value(2).toString(), values(QVector<QString>(26, none).toList()));
    EXPECT_EQ(query.value(3).toLongLong(), may20At1504);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(3).toLongLong(), PwlImport::invalidTime);
    EXPECT_EQ(count("tblAudiograms", "Client_ID = 12"), 1)
        << "other clients' audiograms keep their form";
    // This text has its "m" before the level, where imported values have it behind. It must stay
    // that way, because the import may convert the rows of its new clients alone.
    EXPECT_EQ(scalar("SELECT ACValues FROM tblAudiograms WHERE Client_ID = 12").toString(),
        "10,m45,-15,12");
}

// Every value of an older client arrives as the older database holds it: each
// audiogram point with its own level and masked flag, whatever its sign, texts
// of any letters, separators, line feeds and length, and times at the turn of a
// year.
TEST_F(PwlImportTest, EveryValueOfTheOlderDatabaseArrivesAsItWasStored)
{
    // Left air point 3 with its marker; X (88) is the plain symbol of that curve.
    // The measured 0, -5 and -10 dB keep their levels and masks.
    const struct {
        QVariant value;
        QVariant marker;
        // The text expected in the main database. Since "-15" stands for an empty point, a level
        // of -20 ends as the same text as a null one and loses its mask: -20 with marker 79 gives
        // "-15", whereas -10 with the same marker gives "-10m".
        QString stored;
    } points[] = {
        { 0, 88, "0" },
        { 0, 79, "0m" },
        { -10, 88, "-10" },
        { -10, 79, "-10m" },
        { -5, 79, "-5m" },
        { 5, 88, "5" },
        { 130, 88, "130" },
        { 120, 79, "120m" },
        { 55, QVariant(), "55m" },
        { -20, 88, "-15" },
        { -20, 79, "-15" },
        { QVariant(), 88, "-15" },
        { "", 88, "-15" },
    };
    // The line has 22 characters, so the loop stops after 910 of them at 20020, and truncate()
    // cuts the text to exactly 20000. A limit on length or a wrongly split line anywhere on the
    // way would show in the comparison.
    QString notes;
    while (notes.size() < 20000)
        notes += QString("Zeile ä; \"Zitat\", 'x'\n");
    notes.truncate(20000);
    const QStringList texts = { "Zoë-Łucja Ærø", "O'Brien \"Nine\"", "01-234; 5", "Köln, Ñuñoa",
        "12/34, \"5\"", "+49; 170\n1", notes };
    older->run("INSERT INTO Client (ClientNumber, FirstName, LastName, Zip, City, DOB, SSNumber, "
               "Sex, HomePhone, InsuranceCompany, PolicyNumber, Physician, Email) VALUES ('9', ?, "
               "?, ?, ?, '2020-12-31', ?, '1', ?, 'Ins; \"A\", B', 'P-9\n2', ?, 'zoë@exämple.de')",
        { texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6] });
    // The two sessions lie one second apart on either side of midnight, 1609459199 and 1609459200,
    // so a mistake with 12 AM or with the year moves one of them visibly.
    older->run("INSERT INTO Session (ClientNumber, SessionID, DateTime) VALUES ('9', 'S1', "
               "'12/31/2020 11:59:59 PM')");
    older->run("INSERT INTO Session (ClientNumber, SessionID, DateTime) VALUES ('9', 'S2', "
               "'1/01/2021 12:00:00 AM')");
    for (const auto &point : points)
        older->run("INSERT INTO Audiogram (ClientNumber, DateTime, ACL3, ACLM3) VALUES ('9', "
                   "'2020-12-31T23:59:59', ?, ?)",
            { point.value, point.marker });
    older->run(
        "INSERT INTO Audiogram (ClientNumber, DateTime) VALUES ('9', '2021-01-01T00:00:00')");
    EXPECT_TRUE(import());
    int compared = 0;
    QSqlQuery client = run("SELECT FirstName, LastName, ZipCode, Town, SocialNumber, PhoneNumber, "
                           "Notes, Email, BirthDay, Gender FROM tblPatientInfo WHERE Id = 15");
    ASSERT_TRUE(client.next());
    // The order must match the column list of the query above, because the two are compared by
    // index. The line feed inside the policy number is kept, so "P-9" and "2" stand on separate
    // lines of the notes.
    const QStringList expectedClient = { texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
        "Physician: " + notes + "\nPolicy Number: P-9\n2\nInsurance company: Ins; \"A\", B",
        "zoë@exämple.de", "Thu Dec 31 2020", "2" };
    for (int i = 0; i < expectedClient.size(); ++i, ++compared)
        EXPECT_EQ(client.value(i).toString(), expectedClient[i]) << i;
    client.finish();
    // A session gives more than one instrument row with the same time, hence DISTINCT. The client
    // has no device here, and its sessions must arrive all the same.
    QSqlQuery sessions
        = run("SELECT DISTINCT StorageTime FROM tblPatientInstruments WHERE ClientNumber = '15' "
              "ORDER BY StorageTime");
    for (const qint64 time : { 1609459199, 1609459200 }) {
        ASSERT_TRUE(sessions.next());
        EXPECT_EQ(sessions.value(0).toLongLong(), time);
        ++compared;
    }
    sessions.finish();
    const QString none = QString("-15,").repeated(26).chopped(1);
    QSqlQuery audiograms = run("SELECT audiogram_date, ACValues, BCValues, UCValues FROM "
                               "tblAudiograms WHERE Client_ID = 15 ORDER BY ID");
    for (const auto &point : points) {
        ASSERT_TRUE(audiograms.next());
        QStringList air = none.split(',');
        // The two positions before the first older point plus point 3 make index 5 of the left
        // ear. The positions before it stay "-15", as there is no level at point 0 to repeat.
        air[2 + 3] = point.stored;
        EXPECT_EQ(audiograms.value(0).toLongLong(), 1609459199);
        EXPECT_EQ(audiograms.value(1).toString(), air.join(','))
            << point.value.toString().toStdString() << " " << point.marker.toString().toStdString();
        EXPECT_EQ(audiograms.value(2).toString(), none);
        EXPECT_EQ(audiograms.value(3).toString(), none);
        // One date and three lists of 26 values, which is 79 for each audiogram.
        compared += 1 + 3 * 26;
    }
    ASSERT_TRUE(audiograms.next());
    EXPECT_EQ(audiograms.value(0).toLongLong(), 1609459200);
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(audiograms.value(column).toString(), none) << "the empty audiogram";
    compared += 1 + 3 * 26;
    // With all comparisons reached this is 10 client fields, 2 session times and 14 audiograms of
    // 79 values, 1118 together.
    RecordProperty("valuesCompared", compared);
}

// The older program's family tables with the columns of this database's:
// the import takes every column of the same name.
void createOlderFamilyTables(OtherFile &older, const QSqlDatabase &database)
{
    // This importer reads nothing; it just supplies the map from this database's table names, the
    // keys, to the older names, the values.
    PwlImport names;
    names.fillPWLTableMap();
    for (auto entry = names.pwlTableMap.cbegin(); entry != names.pwlTableMap.cend(); ++entry) {
        // These four stand in for the columns filtered out below: SessionID, Memory and Ear are
        // the older forms of StorageTime, ProgramNumber and WhichEar. The remaining columns,
        // ClientNumber among them, keep their names.
        QStringList columns = { "ID INTEGER PRIMARY KEY", "SessionID TEXT", "Memory", "Ear" };
        const QSqlRecord ours = database.record(entry.key());
        for (int i = 0; i < ours.count(); ++i)
            if (!QStringList({ "ID", "StorageTime", "ProgramNumber", "WhichEar" })
                     .contains(ours.fieldName(i)))
                columns << ours.fieldName(i) + " TEXT";
        // SetUp has already created FittingVX and DeviceVX with a few columns each, and CREATE
        // TABLE would fail while they exist.
        older.run(QString("DROP TABLE IF EXISTS %1").arg(entry.value()));
        older.run(QString("CREATE TABLE %1 (%2)").arg(entry.value(), columns.join(", ")));
    }
}

// The columns a session row has besides its values, which the older tables
// name otherwise.
const QStringList sessionColumns = { "ID", "StorageTime", "ProgramNumber", "WhichEar" };

// A session as the older program keeps it: this database's rows of the
// client's family in the older tables, under session "S1" and the older
// client number.
void copyToOlderTables(OtherFile &older, const QSqlDatabase &database,
    const QHash<QString, QString> &olderTables, const FamilyTables &family, int client,
    const QString &olderNumber)
{
    for (const QString &table : { family.fittingTable, family.configTable }) {
        QSqlQuery rows(database);
        ASSERT_TRUE(rows.exec(
            QString("SELECT * FROM %1 WHERE ClientNumber = '%2'").arg(table).arg(client)));
        while (rows.next()) {
            const QSqlRecord row = rows.record();
            QStringList columns = { "SessionID", "Memory", "Ear" };
            // Names and values grow in step from here on, as they are paired by position in the
            // INSERT. A field that the table lacks gives an invalid QVariant, which is bound as
            // NULL.
            QVariantList values = { "S1", row.value("ProgramNumber"), row.value("WhichEar") };
            for (int i = 0; i < row.count(); ++i) {
                if (sessionColumns.contains(row.fieldName(i)))
                    continue;
                columns << row.fieldName(i);
                // The rows were saved under this database's number and have to carry the older
                // one, or the import would not find them for the client in the older Client table.
                values << (row.fieldName(i) == "ClientNumber" ? QVariant(olderNumber)
                                                              : row.value(i));
            }
            // One placeholder for each column, with the last comma and space cut off: three
            // columns give "?, ?, ?".
            older.run(QString("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(olderTables.value(table), columns.join(", "),
                              QString("?, ").repeated(columns.size()).chopped(2)),
                values);
        }
    }
}

// Every key of both slots, for each family the older program knew and each key
// at the ends of its range, from this database's rows in the older tables
// through the import into the slots as the program loads them. The older
// program stored no model, so the import's instrument rows take the family of
// model 0 from the model library; the test's library has none, and the rows
// are given the family the tables hold.
TEST_F(PwlImportTest, EverySlotOfAnOlderSessionComesBackWhole)
{
    PwlImport names;
    names.fillPWLTableMap();
    createOlderFamilyTables(*older, *glb_data.dbConnection);
    const QVector<UncarriedKey> olderProgram = { { {}, "program:EnvMod",
        "the older program had no environment presets: its sessions come with -1" } };
    int compared = 0;
    for (const int code : wholeSlotFamilies) {
        const FamilyTables &family = *familyTablesOf(code);
        if (!names.pwlTableMap.contains(family.fittingTable))
            continue;
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE(QString("family %1, turn %2").arg(code).arg(turn).toStdString());
            // A turn is below 4, so each pair of family and turn has a number of its own: code 1
            // takes 104 to 107 and code 2 starts at 108. copyToOlderTables() therefore finds the
            // rows of this turn alone.
            const int client = 100 + 4 * code + turn;
            glb_data.currentPatientID = QString::number(client);
            const SavedSlots saved = saveWholeSlots(code, turn);
            // The older file is emptied before each turn, since client "9" and session "S1" are
            // used again and rows left from the last turn would be imported with the new ones.
            for (const QString &table : names.pwlTableMap)
                older->run(QString("DELETE FROM %1").arg(table));
            older->run("DELETE FROM Client");
            older->run("DELETE FROM Session");
            addOlderClient("9", 0);
            older->run("INSERT INTO Session (ClientNumber, SessionID, DateTime) VALUES ('9', "
                       "'S1', '5/20/2010 3:04:05 PM')");
            copyToOlderTables(
                *older, *glb_data.dbConnection, names.pwlTableMap, family, client, "9");
            ASSERT_TRUE(import());
            // The import numbers a new client after the largest number present, so the one just
            // added has the maximum.
            const int imported = scalar("SELECT MAX(Id) FROM tblPatientInfo").toInt();
            run("UPDATE tblPatientInstruments SET AmpType = ? WHERE ClientNumber = ?",
                { QString::number(code), imported });
            // The slots were saved under the first number and must now be loaded under the
            // imported one; without this change the saved rows would be compared with themselves.
            glb_data.currentPatientID = QString::number(imported);
            // Joining the differences and comparing with an empty text makes a failure print each
            // of them.
            EXPECT_EQ(
                loadedDifferences(saved, false, compared, olderProgram).join('\n').toStdString(),
                "");
        }
    }
    RecordProperty("valuesCompared", compared);
}

TEST_F(PwlImportTest, SessionTimesFollowThePatternOfTheirText)
{
    const struct {
        QVariant value;
        // Added to a real date value but not to a text: 42 changes nothing for "5/20/2010 3:04:05
        // PM" and moves the QDateTime to 15:04:47.
        int extraSeconds;
        // Seconds since 1970 in 32 unsigned bits, which end in 2106. That rules out the dates in
        // 1960 and 2110, although their texts follow the pattern. A 24-hour text without AM or PM,
        // a "T" before a 12-hour time and a plain number are no dates either.
        quint32 time;
    } cases[] = {
        { "5/20/2010 3:04:05 PM", 42, may20At1504 },
        { "20.05.2010 3:04:05 PM", 42, may20At1504 },
        { "2010-05-20 3:04:05 P", 0, may20At1504 },
        { "2010-05-20 15:04:05", 0, PwlImport::invalidTime },
        { "2010-05-20T3:04:05 PM", 0, PwlImport::invalidTime },
        { "1/01/1960 1:00:00 AM", 0, PwlImport::invalidTime },
        { "5/20/2110 3:04:05 PM", 0, PwlImport::invalidTime },
        { QDateTime(QDate(2010, 5, 20), QTime(15, 4, 5)), 42, may20At1504 + 42 },
        { 12345, 0, PwlImport::invalidTime },
    };
    for (const auto &c : cases) {
        QVariant value = c.value;
        EXPECT_EQ(PwlImport::parsePWLDateTime(value, c.extraSeconds), c.time)
            << c.value.toString().toStdString();
    }
}

TEST_F(PwlImportTest, AClientOfWhomOneRowCannotBeStoredIsLeftOutWholeAndCounted)
{
    // Older client 2 has a session, a device and an audiogram like the others;
    // the main database refuses one of its rows in each case.
    const struct {
        // The part of a trigger that says when it fires. Each condition matches a row of client 2
        // alone: its audiogram level is 2 * 10, so its stored list starts with "20,", while those
        // of the others start with "10," and "30,".
        const char *refusal;
    } cases[] = {
        { "BEFORE INSERT ON tblPatientInfo WHEN NEW.LastName = 'Older2'" },
        { "BEFORE INSERT ON tblPatientInstruments WHEN NEW.SerialNumber = 'L2'" },
        { "BEFORE INSERT ON VX_Fitting WHEN NEW.Aux2 = 'two'" },
        { "BEFORE INSERT ON tblAudiograms WHEN NEW.ACValues LIKE '20,%'" },
    };
    // The refused client stands in the middle, so the test sees both that the client before it is
    // kept and that the import goes on to the one after it.
    for (const char *number : { "1", "2", "3" }) {
        addOlderClient(number, "0");
        older->run("INSERT INTO Device (ClientNumber, SerialNumber_Left, SerialNumber_Right) "
                   "VALUES (?, ?, 'R')",
            { number, QString("L") + number });
        older->run("INSERT INTO Session (ClientNumber, SessionID, DateTime) VALUES (?, 'S1', "
                   "'5/20/2010 3:04:05 PM')",
            { number });
        older->run("INSERT INTO FittingVX (ClientNumber, SessionID, Memory, Ear, Aux2) VALUES (?, "
                   "'S1', 0, 1, ?)",
            { number, QString(number) == "2" ? "two" : "other" });
        older->run("INSERT INTO Audiogram (ClientNumber, DateTime, ACL0, ACLM0) VALUES (?, "
                   "'2010-05-20T15:04:05', ?, "
                   "88)",
            { number, QString(number).toInt() * 10 });
    }
    for (const auto &refused : cases) {
        SCOPED_TRACE(refused.refusal);
        const QString before = dumpAll();
        // RAISE(ABORT) undoes the failing statement but leaves the transaction open. The client's
        // rows written before it, such as its tblPatientInfo row when the audiogram is refused, go
        // away only if the import rolls them back.
        run(QString("CREATE TRIGGER refused %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(refused.refusal));
        PwlDatabaseSource source(older->database);
        PwlImport importer;
        EXPECT_FALSE(importer.importFrom(source, nullptr))
            << "an import that left a client out is no success";
        EXPECT_EQ(importer.clientsFound, 3);
        EXPECT_EQ(importer.clientsStored, 2);
        // Dropped inside the loop, because the next case creates a trigger of the same name and
        // the dumps are to be compared without it.
        run("DROP TRIGGER refused");
        EXPECT_EQ(count("tblPatientInfo", "LastName = 'Older2'"), 0);
        EXPECT_EQ(count("tblPatientInfo", "LastName IN ('Older1', 'Older3')"), 2);
        EXPECT_EQ(count("tblPatientInstruments", "SerialNumber = 'L2'"), 0);
        EXPECT_EQ(count("VX_Fitting", "Aux2 = 'two'"), 0);
        EXPECT_EQ(count("tblAudiograms", "ACValues LIKE '20,%'"), 0);
        EXPECT_EQ(count("tblAudiograms", "Client_ID > 14"), 2)
            << "the stored clients' audiograms are all there";
        // Undo this case's two stored clients for the next.
        for (const char *table :
            { "tblPatientInfo", "tblPatientInstruments", "VX_Fitting", "VX_Config" })
            run(QString("DELETE FROM %1 WHERE %2 > 14")
                    .arg(table, QString(table) == "tblPatientInfo" ? "Id" : "ClientNumber"));
        run("DELETE FROM tblAudiograms WHERE Client_ID > 14");
        // Also catches leftovers in tables that the counts above do not look at, and gives the
        // next case the same starting point.
        EXPECT_EQ(dumpAll(), before);
    }
}

// An empty older database counts as a success and an unreadable one as a failure, but both leave
// the main database as it was.
TEST_F(PwlImportTest, AnEmptyOrUnreadableOlderDatabaseAddsNothing)
{
    const QString before = dumpAll();
    RecordingScreens screens;
    const std::unique_ptr<ProgressSink> progress
        = screens.progress("Importing from PWL database...", 0, 15);
    EXPECT_TRUE(import(progress.get())) << "an empty older database is imported";
    EXPECT_EQ(screens.progressRuns[0].steps, 2);
    QFile::remove(folder.filePath("pwl.db"));
    QFile text(folder.filePath("notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Client;Eve;Older\n");
    text.close();
    // A file that does not exist, a name with the characters of a connection string, which has to
    // be taken as a file name, and a text file with the ending of a database. Each import must
    // return a message rather than an empty text.
    const QString files[] = { folder.filePath("missing.mdb"), folder.filePath("a;DRIVER={SQLite3}"),
        folder.filePath("notes.mdb") };
    platform::setProgramFolder(qgetenv("KRT_PROGRAM_DIR").toStdString());
    for (const QString &file : files) {
        PwlImport importer;
        EXPECT_NE(importer.importPWLdatabase(progress.get(), file), "") << file.toStdString();
    }
    // The program folder is set for the whole process, so it is put back to empty for the tests
    // that follow.
    platform::setProgramFolder(std::string());
    // The empty import made 2 steps and each of the three failed ones adds 2, so the progress
    // moves on even when a file cannot be read.
    EXPECT_EQ(screens.progressRuns[0].steps, 8);
    EXPECT_EQ(dumpAll(), before);
}

TEST_F(PwlImportTest, AnOlderTableThatBreaksOffGivesNoRowsAtAll)
{
    // The long physician texts add up to 12000 characters, which spreads the table over several
    // pages. The rows on the first pages can then be read before the damaged last page is reached.
    for (int client = 0; client < 40; ++client)
        addOlderClient(QString::number(client), "0", QString(300, 'p'));
    // The connection is closed before the file is damaged and opened anew afterwards, so that the
    // pages are read from the file and not from the connection's cache.
    older.reset();
    damagedfile::corruptLastPageOf(folder.filePath("pwl.db"), "Client");
    older = std::make_unique<OtherFile>(folder.filePath("pwl.db"));
    PwlDatabaseSource source(older->database);
    EXPECT_TRUE(source.select("Client", {}).isEmpty());
    const QString before = dumpAll();
    import();
    EXPECT_EQ(dumpAll(), before) << "some of the older clients were taken";
}

// Three clients are waiting, yet the time slept is that of a single wait: an import that cannot
// get the lock gives up as a whole instead of waiting again for each client.
TEST_F(PwlImportTest, ALockedDatabaseIsWaitedForOnceAndTakesNothing)
{
    for (const char *number : { "1", "2", "3" })
        addOlderClient(number, "0");
    const QString before = dumpAll();
    platform::ManualClock clock;
    // The import's waiting goes to this clock, which adds up the time slept. The clock is a local
    // variable, so the pointer is reset before the test ends.
    platform::setClock(&clock);
    {
        // The other program holds the main database for the length of this block and releases it
        // before the dumps are compared.
        OtherProgram other(path);
        EXPECT_FALSE(import());
    }
    platform::setClock(nullptr);
    EXPECT_EQ(clock.sleptMs(), uint64_t(WriteTransaction::lockWaitMs));
    EXPECT_EQ(dumpAll(), before);
}

TEST_F(PwlImportTest, AClientWhoseCommitIsRefusedIsNotCountedAsStored)
{
    // Every row of each client is written; a reader of the main database keeps
    // each client's COMMIT from taking place.
    for (const char *number : { "1", "2" })
        addOlderClient(number, "0");
    const QString before = dumpAll();
    platform::ManualClock clock;
    platform::setClock(&clock);
    PwlImport importer;
    {
        OtherProgram reader(path, OtherProgram::Hold::read);
        PwlDatabaseSource source(older->database);
        EXPECT_FALSE(importer.importFrom(source, nullptr));
    }
    platform::setClock(nullptr);
    EXPECT_EQ(importer.clientsFound, 2);
    EXPECT_EQ(importer.clientsStored, 0);
    // Unlike a database locked from the start, this one lets each client begin and write, so both
    // clients reach their COMMIT and each waits its full time.
    EXPECT_EQ(clock.sleptMs(), uint64_t(2 * WriteTransaction::lockWaitMs))
        << "each commit waited once";
    // The rows were written before the COMMIT was refused, so an equal dump shows that they were
    // rolled back and not left for a later commit.
    EXPECT_EQ(dumpAll(), before);
}

} // namespace
