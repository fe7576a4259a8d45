/*
 * Runs the client store, the audiogram store and the session index against a real SQLite database
 * whose tables are made afresh for each test. The tests write through a store or by plain SQL,
 * then read back through the store or by a direct query, so that a store's answer is not its only
 * witness. Client numbers are not passed in: the tests count on the database giving 1, 2, 3 in the
 * order of the inserts. Several tests drop a table, add triggers or reopen the file read-only to
 * bring about a failed write.
 */
#include "database/audiogramstore.h"
#include "database/clientstore.h"
#include "database/clienttables.h"
#include "database/databasefunctions.h"
#include "database/sessionindex.h"
#include "tests/database/databasefixture.h"
#include "tests/database/writereasons.h"

namespace
{

// Gives every field of a client in the form the store takes, all as text, the gender included. The
// patient ID goes under SocialNumber. Tests rely on the fixed birth day and on the default gender
// 2, so that a client passed with gender 1 can be told from the rest.
QVariantMap client(
    const QString &first, const QString &last, const QString &patientId, int gender = 2)
// clang-format off
{
    return {{"FirstName", first}, {"LastName", last},  {"Address", "Main St 1"}, {"MobNumber", "079"},
            {"Town", "Bern"},     {"PhoneNumber", ""}, {"Email", ""},            {"BirthDay", "1950-02-03"},
            {"SocialNumber", patientId}, {"Notes", ""}, {"State", ""},           {"ZipCode", ""},
            {"Gender", QString::number(gender)}};
}
// clang-format on

class StoresTest : public DatabaseTest
{
protected:
    // The tables need the connection, so the base fixture is set up first. A fatal failure here
    // keeps the test body from running, so no test goes on without its tables.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(DatabaseFunctions().createTables());
    }
};

TEST_F(StoresTest, TheClientStoreWritesAndAnswersForOneClient)
{
    ClientStore store;
    // With no client stored the answer is an empty text, not "0".
    EXPECT_EQ(store.highestId(), QString());
    ASSERT_TRUE(store.insert(client("Mary", "Smith", "P-100")));
    ASSERT_TRUE(store.insert(client("John", "Adams", "P-200", 1)));
    EXPECT_EQ(store.highestId(), QString("2"));
    EXPECT_EQ(store.gender(2), 1);
    EXPECT_EQ(store.birthDay(1), QString("1950-02-03"));
    QVariantMap moved = client("Mary", "Jones", "P-101", 1);
    moved["BirthDay"] = "1951-03-04";
    ASSERT_TRUE(store.update(1, moved));
    // Joining the two columns checks both changed fields in one comparison: "Jones" and "P-101"
    // give "JonesP-101".
    EXPECT_EQ(scalar("SELECT LastName || SocialNumber FROM tblPatientInfo WHERE Id = 1").toString(),
        QString("JonesP-101"));
    EXPECT_EQ(store.gender(1), 1);
    EXPECT_EQ(store.birthDay(1), QString("1951-03-04"));
    // No client 9 exists: the gender is then 0 and the birth day empty, which the caller cannot
    // tell from a stored 0 or an empty text.
    EXPECT_EQ(store.gender(9), 0);
    EXPECT_EQ(store.birthDay(9), QString());
}

// A write the database refuses is told in the user's words, with what the
// database itself reported after them; a reason that is the database's report
// already is not repeated.
TEST_F(StoresTest, ARefusedWriteSaysWhyAndWhatTheDatabaseReported)
{
    // Written while the file still takes writes. Client 1 must exist, because SQLite fires UPDATE
    // and DELETE triggers per affected row and a statement that meets no row would not be refused.
    ASSERT_TRUE(ClientStore().insert(client("Mary", "Smith", "P-100")));
    const QString readOnly = QString(writereasons::readOnly)
        + "\nThe database reported: attempt to write a readonly database";
    const QString kept = "The database reported: kept";
    // A null refusal means the file is reopened read-only; otherwise the text becomes the body of
    // the triggers. The read-only case comes first because triggers are stored in the file and
    // stay there for whatever case follows.
    const struct {
        const char *name;
        const char *refusal;
        QString reason;
    } cases[] = {
        { "read-only file", nullptr, readOnly },
        { "trigger", "SELECT RAISE(ABORT, 'kept')", kept },
    };
    for (const auto &c : cases) {
        if (c.refusal) {
            // Three events on two tables make six triggers, named for example
            // refuseINSERTtblPatientInfo. RAISE(ABORT) undoes the statement and hands "kept" to
            // the caller as the database's error text.
            for (const char *event : { "INSERT", "UPDATE", "DELETE" })
                for (const char *table : { "tblPatientInfo", "tblAudiograms" })
                    run(QString("CREATE TRIGGER refuse%1%2 BEFORE %1 ON %2 BEGIN %3; END")
                            .arg(event, table, c.refusal));
        } else {
            closeConnection();
            openConnection("QSQLITE_OPEN_READONLY");
        }
        {
            // The block ends the lives of both stores before the connection they work on is
            // closed.
            ClientStore clients;
            EXPECT_FALSE(clients.insert(client("John", "Adams", "P-200")));
            EXPECT_EQ(clients.lastError(), c.reason) << c.name << " insert";
            EXPECT_FALSE(clients.update(1, client("Mary", "Jones", "P-101")));
            EXPECT_EQ(clients.lastError(), c.reason) << c.name << " update";
            EXPECT_FALSE(clients.remove(1));
            EXPECT_EQ(clients.lastError(), c.reason) << c.name << " remove";
            AudiogramStore audiograms;
            EXPECT_FALSE(audiograms.add(1, 1000, { "10,20", "", "" }));
            EXPECT_EQ(audiograms.lastError(), c.reason) << c.name << " audiogram";
        }
        // Reopening without the option makes the database writable again, which the next case
        // needs to create its triggers.
        closeConnection();
        openConnection();
    }
    // One Smith left shows that neither the update to Jones nor the removal took effect in either
    // case.
    EXPECT_EQ(count("tblPatientInfo", "LastName = 'Smith'"), 1);
}

TEST_F(StoresTest, DuplicatesAreFoundLiterallyAndBesideTheClientItself)
{
    ClientStore store;
    ASSERT_TRUE(store.insert(client("Élodie", "Ström", "P_1%")));
    ASSERT_TRUE(store.insert(client("Anna", "Miller", "")));
    // The second value is the client left out of the search; 0 leaves out none. If the stored P_1%
    // were taken as a LIKE pattern, PX1% and P_1x would both match it, so they must come back as
    // free. Letter case does not count, so p_1% is taken. An empty ID is never a duplicate,
    // although client 2 has one.
    struct Case {
        const char *patientId;
        int except;
        bool taken;
    };
    for (const Case &c :
        { Case { "P_1%", 0, true }, Case { "p_1%", 0, true }, Case { "PX1%", 0, false },
            Case { "P_1x", 0, false }, Case { "P_1%", 1, false }, Case { "", 0, false } })
        EXPECT_EQ(store.patientIdTaken(c.patientId, c.except), c.taken)
            << c.patientId << " " << c.except;
    // SQLite's own case folding covers ASCII letters only, so É and Ö need folding of another
    // kind. Accents still count: Elodie Strom is a different name.
    EXPECT_TRUE(store.nameTaken("ÉLODIE", "STRÖM", 0));
    EXPECT_FALSE(store.nameTaken("ÉLODIE", "STRÖM", 1));
    EXPECT_FALSE(store.nameTaken("Elodie", "Strom", 0));
}

TEST_F(StoresTest, RemovingAClientTakesEveryRowOfItAndNoOther)
{
    ClientStore store;
    ASSERT_TRUE(store.insert(client("Mary", "Smith", "P-100")));
    ASSERT_TRUE(store.insert(client("John", "Adams", "P-200")));
    // Both clients get one row in each table, so after one removal a count of 1 tells a right
    // deletion from none (2) and from one that ignores the client (0). The client's column is not
    // named alike everywhere: Client_ID here, ClientNumber there.
    for (int id : { 1, 2 }) {
        run("INSERT INTO tblAudiograms (audiogram_date, Client_ID) VALUES (1, ?)", { id });
        run("INSERT INTO tblPatientInstruments (ClientNumber, AmpType) VALUES (?, 21)", { id });
        run("INSERT INTO Velion4_Config (ClientNumber, WhichEar) VALUES (?, 0)", { id });
    }
    ASSERT_TRUE(store.remove(1));
    for (const char *table : { "tblAudiograms", "tblPatientInstruments", "Velion4_Config" })
        EXPECT_EQ(count(table), 1) << table;
    EXPECT_EQ(count("tblPatientInfo", "Id = 2"), 1);
    // A missing table makes the removal fail part of the way. Client 2 and its audiogram must both
    // still be there: a removal is done whole or not at all.
    run("DROP TABLE Velion4_Config");
    EXPECT_FALSE(store.remove(2));
    EXPECT_EQ(count("tblPatientInfo"), 1);
    EXPECT_EQ(count("tblAudiograms"), 1);
}

// The client form suggests the highest client number plus one; after the
// highest client is removed that is the removed client's number. Neither a
// database of this program, whose numbers are never given twice, nor one of an
// older schema that gives the number again, lets the new client inherit a row.
TEST_F(StoresTest, ANewClientGivenARemovedClientsNumberInheritsNoneOfItsRows)
{
    // After client 3 is removed, the next insert gets 4 where used numbers are remembered. A plain
    // INTEGER PRIMARY KEY takes the highest remaining number plus one, 2 + 1 = 3.
    const struct {
        const char *schema;
        const char *table;
        int newId;
    } cases[] = {
        { "this program's", nullptr, 4 },
        { "an older",
            "CREATE TABLE tblPatientInfo (Id INTEGER PRIMARY KEY, FirstName TEXT, LastName TEXT, "
            "Address TEXT, Town TEXT, State TEXT, ZipCode TEXT, MobNumber TEXT, PhoneNumber TEXT, "
            "Email TEXT, BirthDay TEXT, SocialNumber TEXT, Notes TEXT, Gender TEXT)",
            3 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.schema) + " schema");
        for (const ClientTable &table : clientTables())
            run(QString("DROP TABLE %1").arg(table.table));
        // Numbering has to start at 1 again in each case, since the rows below are tied to client
        // 3 by that number.
        run("DELETE FROM sqlite_sequence");
        ASSERT_TRUE(DatabaseFunctions().createTables());
        if (c.table) {
            // Only the client table is exchanged; the other tables keep the present schema.
            run("DROP TABLE tblPatientInfo");
            run(c.table);
        }
        ClientStore store;
        for (const char *number : { "1", "2", "3" })
            ASSERT_TRUE(store.insert(client("Ann", QString("Client ") + number, number)));
        for (const ClientTable &table : clientTables())
            if (table.table != "tblPatientInfo")
                run(QString("INSERT INTO %1 (%2) VALUES (?)").arg(table.table, table.clientColumn),
                    { 3 });
        ASSERT_TRUE(store.remove(3));
        // With client 3 gone the highest number is 2, so the suggestion is 3. It is stored as
        // Bob's patient ID, while the database picks his Id itself.
        const QString suggested = QString::number(store.highestId().toInt() + 1);
        EXPECT_EQ(suggested, "3");
        ASSERT_TRUE(store.insert(client("Bob", "New", suggested)));
        EXPECT_EQ(store.highestId().toInt(), c.newId);
        for (const ClientTable &table : clientTables()) {
            // The number is sought as an integer and as text, because a column may hold either,
            // and also under the new Id. The expected count is a bool used as a number: 1 in
            // tblPatientInfo, for Bob, and 0 in every other table.
            const QString where = QString("%1 IN (3, '3', ?)").arg(table.clientColumn);
            EXPECT_EQ(count(table.table, where, { c.newId }), table.table == "tblPatientInfo")
                << table.table.toStdString();
        }
    }
}

TEST_F(StoresTest, AudiogramsComeBackByDateOrTheLastStored)
{
    AudiogramStore store;
    EXPECT_EQ(store.latestDate(7), 0);
    EXPECT_EQ(store.valueTexts(7, 0), (QStringList { "", "", "" }));
    ASSERT_TRUE(store.add(7, 2000, { "ac2", "bc2", "uc2" }));
    // The older date is stored last, which sets "last stored" apart from "newest date". Asking for
    // date 0 gives this row, with the blanks around ac1 trimmed, while latestDate still answers
    // 2000.
    ASSERT_TRUE(store.add(7, 1000, { " ac1 ", "bc1", "uc1" }));
    ASSERT_TRUE(store.add(8, 3000, { "other", "", "" }));
    EXPECT_EQ(store.count(7), 2);
    EXPECT_EQ(store.latestDate(7), 2000);
    EXPECT_EQ(store.dates(7), (QStringList { "2000", "1000" }));
    EXPECT_EQ(store.valueTexts(7, 2000), (QStringList { "ac2", "bc2", "uc2" }));
    EXPECT_EQ(store.valueTexts(7, 0), (QStringList { "ac1", "bc1", "uc1" }));
    run("DROP TABLE tblAudiograms");
    EXPECT_FALSE(store.add(7, 4000, { "", "", "" }));
    EXPECT_FALSE(store.lastError().isEmpty());
}

TEST_F(StoresTest, TheSessionIndexListsSessionsAndTheNewestRowsOfAnEar)
{
    // Client 7 has four rows but two listed sessions: the two ears at 100 make one, and the row at
    // 300, with no model name and type -1, is counted but not listed. That row still decides
    // newestAmpType for ear 0; a client without rows gives 0.
    for (const QVariantList &row : { QVariantList { 7, 100, "Velion4 A", 3, 21, 0 },
             QVariantList { 7, 100, "Velion4 A", 3, 21, 1 },
             QVariantList { 7, 200, "Velion4 B", 5, 21, 0 }, QVariantList { 7, 300, "", 0, -1, 0 },
             QVariantList { 8, 400, "Other", 1, 23, 0 } })
        run("INSERT INTO tblPatientInstruments (ClientNumber, StorageTime, AmpModelName, "
            "PageIndex, AmpType, "
            "WhichEar) VALUES (?, ?, ?, ?, ?, ?)",
            row);
    SessionIndex index;
    EXPECT_EQ(index.count(7), 4);
    const QVector<SessionIndex::Entry> sessions = index.sessions(7);
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions[0].storageTime, QString("200"));
    EXPECT_EQ(sessions[0].modelName, QString("Velion4 B"));
    EXPECT_EQ(sessions[0].pageIndex, 5);
    EXPECT_EQ(sessions[1].storageTime, QString("100"));
    EXPECT_EQ(index.newestAmpType(7, 0), -1);
    EXPECT_EQ(index.newestAmpType(7, 1), 21);
    EXPECT_EQ(index.newestAmpType(9, 0), 0);

    // ATC is 1 for time 100 and 2 for time 200, so the value read back tells which row was taken.
    for (int time : { 100, 200 })
        run("INSERT INTO Velion4_Config (ClientNumber, StorageTime, WhichEar, ATC) VALUES (7, ?, "
            "0, ?)",
            { time, time / 100 });
    for (int program : { 0, 1, 2 })
        run("INSERT INTO Velion4_Fitting (ClientNumber, StorageTime, WhichEar, ProgramNumber, "
            "BEQ1_gain) "
            "VALUES (7, 200, 0, ?, ?)",
            { program, program + 10 });
    // The last argument limits the programs: three are stored with gains 10, 11 and 12, and the
    // first two come back.
    const SessionIndex::NewestRows rows
        = index.newestRows(7, "Velion4_Config", "Velion4_Fitting", 0, 2);
    EXPECT_EQ(rows.config.value("ATC").toInt(), 2);
    EXPECT_EQ(rows.config.value("atc").toInt(), 2) << "columns are named in any case";
    EXPECT_TRUE(rows.config.value("Auto_Save").isNull());
    ASSERT_EQ(rows.programs.size(), 2);
    EXPECT_EQ(rows.programs[1].value("BEQ1_gain").toInt(), 11);
    // Ear 1 has an instrument row but none in these two tables, so both results are empty.
    const SessionIndex::NewestRows none
        = index.newestRows(7, "Velion4_Config", "Velion4_Fitting", 1, 5);
    EXPECT_TRUE(none.config.isEmpty());
    EXPECT_TRUE(none.programs.isEmpty());
}

} // namespace
