// Every statement by which the program finds one client's rows is asked for its
// plan: none may read a client table whole. The statements are the ones the
// readers and writers themselves prepare, taken from SQLite as they run.
#include <functional>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include "app/quilldata.h"
#include "database/audiogramstore.h"
#include "database/clientstore.h"
#include "database/clienttables.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/sessionindex.h"
#include "database/sessionreader.h"
#include "database/sessionwriter.h"
#include "instrument/genericamp.h"
#include "tests/database/databasefixture.h"

namespace
{

sqlite3 *handleOf(const QSqlDatabase &database)
{
    return *static_cast<sqlite3 *const *>(database.driver()->handle().constData());
}

// The text of every statement the connection runs while the recorder lives,
// each once, as it was prepared: with its placeholders, not its values.
class StatementRecorder
{
public:
    explicit StatementRecorder(sqlite3 *handle)
        : handle(handle)
    {
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &StatementRecorder::started, this);
    }
    ~StatementRecorder() { sqlite3_trace_v2(handle, 0, nullptr, nullptr); }

    QStringList statements;

private:
    static int started(unsigned, void *recorder, void *statement, void *)
    {
        QStringList &statements = static_cast<StatementRecorder *>(recorder)->statements;
        const QString text = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        if (!statements.contains(text))
            statements << text;
        return 0;
    }

    sqlite3 *handle;
};

// The steps of the statement's plan that read a client table from its first
// row to its last, by the table itself or by an index in the table's order.
QStringList fullScans(sqlite3 *handle, const QString &statement)
{
    QStringList clientTableNames;
    for (const ClientTable &client : clientTables())
        clientTableNames << client.table.toLower();
    static const QRegularExpression scan("^SCAN (\\w+)");
    sqlite3_stmt *plan = nullptr;
    const QByteArray sql = "EXPLAIN QUERY PLAN " + statement.toUtf8();
    if (sqlite3_prepare_v2(handle, sql.constData(), -1, &plan, nullptr) != SQLITE_OK)
        return { "no plan: " + QString::fromUtf8(sqlite3_errmsg(handle)) };
    QStringList scans;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const QString detail
            = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
        const QRegularExpressionMatch match = scan.match(detail);
        if (match.hasMatch() && clientTableNames.contains(match.captured(1).toLower()))
            scans << detail;
    }
    sqlite3_finalize(plan);
    return scans;
}

class QueryPlanTest : public DatabaseTest
{
protected:
    static constexpr int client = 7;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(DatabaseFunctions().createTables());
        run("INSERT INTO tblPatientInfo (Id, FirstName, LastName, BirthDay, Gender) "
            "VALUES (7, 'Ann', 'Smith', '1950-02-03', '2')");
        ASSERT_TRUE(AudiogramStore().add(client, 1600000000, { "10,20", "15,25", "m,m" }));
        // A session of every family, both slots alike.
        for (const FamilyTables &family : familyTables()) {
            for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
                resetSlot(*amp, family.codes.first());
                fillFamily(*amp, 2);
            }
            glb_data.skipOverwriteQuestion = true;
            ASSERT_TRUE(DatabaseFunctions().saveSession()) << family.configTable.toStdString();
        }
    }
};

TEST_F(QueryPlanTest, NoStatementThatSelectsByClientReadsAClientTableWhole)
{
    const struct {
        const char *work;
        std::function<void()> run;
    } works[] = {
        { "reading the newest session and one by its time",
            [] {
                SessionReader reader;
                for (int ear = 0; ear < 2; ++ear) {
                    int ampType = -1;
                    int modelId = 0;
                    QString receiver;
                    QString microphone;
                    const qint64 time = reader.findSessionRecord(
                        client, ear, 0, ampType, receiver, microphone, modelId);
                    reader.findSessionRecord(
                        client, ear, time, ampType, receiver, microphone, modelId);
                }
            } },
        { "reading the Config and program rows of every family",
            [] {
                SessionReader reader;
                for (const FamilyTables &family : familyTables()) {
                    GenericAmp amp;
                    resetSlot(amp, family.codes.first());
                    // The case looks at what the call leaves, not at its answer.
                    static_cast<void>(
                        reader.readDbConfig(amp, family.codes.first(), client, 1600000000, 0));
                    // The case looks at what the call leaves, not at its answer.
                    static_cast<void>(
                        reader.readDbFitting(amp, family.codes.first(), client, 1600000000, 0));
                }
            } },
        { "listing the sessions",
            [] {
                SessionIndex index;
                index.count(client);
                index.sessions(client);
                for (int ear = 0; ear < 2; ++ear) {
                    index.newestAmpType(client, ear);
                    for (const FamilyTables &family : familyTables())
                        index.newestRows(client, family.configTable, family.fittingTable, ear, 5);
                }
            } },
        { "reading the audiograms",
            [] {
                AudiogramStore store;
                store.count(client);
                store.dates(client);
                store.valueTexts(client, 0);
                store.valueTexts(client, store.latestDate(client));
            } },
        { "reading the client's values",
            [] {
                ClientStore store;
                store.birthDay(client);
                store.gender(client);
            } },
        { "overwriting the newest session",
            [] {
                SessionWriter writer(*glb_data.dbConnection, 0);
                // The case looks at what the call leaves, not at its answer.
                static_cast<void>(writer.storeSession(
                    client, 1700000000, writer.newestSession(client), glb_data.ha2, glb_data.ha1));
            } },
        { "removing the client", [] { static_cast<void>(ClientStore().remove(client)); } },
    };
    sqlite3 *handle = handleOf(*glb_data.dbConnection);
    for (const auto &work : works) {
        QStringList statements;
        {
            StatementRecorder recorder(handle);
            work.run();
            statements = recorder.statements.filter(QRegularExpression(
                "^\\s*(SELECT|DELETE|UPDATE)\\b", QRegularExpression::CaseInsensitiveOption));
        }
        EXPECT_FALSE(statements.isEmpty()) << work.work << ": no statement ran";
        for (const QString &statement : statements)
            EXPECT_EQ(fullScans(handle, statement), QStringList())
                << work.work << ": " << statement.toStdString();
    }
}

} // namespace
