#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include "database/clienttablemodel.h"
#include "database/databasefunctions.h"

namespace
{

// A view shows what the model fetched first; a keystroke waits for this much.
constexpr int firstFetch = 256;

// A database of the program's own schema per client count, with first names
// that a two-letter search finds in about one client of nine, and last names
// of which one in a few thousand holds a given run of four digits.
QSqlDatabase clientDatabase(int clients)
{
    const QString connection = QString("clients%1").arg(clients);
    if (QSqlDatabase::contains(connection))
        return QSqlDatabase::database(connection);
    const QString path = QDir::current().filePath(connection + ".db");
    QFile::remove(path);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(path);
    db.open();
    benchmark::DoNotOptimize(DatabaseFunctions(db).createTables());
    QSqlQuery query(db);
    query.exec(
        QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber, Gender) "
                "SELECT 'Client' || (i % 97), 'Family' || ((i * 7919) % %1), 'P-' || i, '1' FROM n")
            .arg(clients));
    return db;
}

// What the user typed into the search boxes.
struct Search {
    const char *firstName;
    const char *lastName;
};
const Search commonTerm { "t1", "" };
const Search rareTerm { "", "y1234" };

// The keystroke as the client list runs it: the model's new selection, sorted
// by last name, and the rows a view shows first.
void BM_SearchKeystroke(benchmark::State &state, Search search)
{
    const QSqlDatabase db = clientDatabase(int(state.range(0)));
    ClientTableModel model(db);
    model.setTable("tblPatientInfo");
    model.setSort(model.fieldIndex("LastName"), Qt::AscendingOrder);
    benchmark::DoNotOptimize(model.select());
    int listed = 0;
    for (auto _ : state) {
        model.setSearch("", search.firstName, search.lastName);
        listed = model.rowCount();
    }
    state.counters["listed"] = listed;
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, common, commonTerm)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, rare, rareTerm)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The bare LIKE query on the same database, for the box that holds the term,
// the first rows read as the view reads them.
void BM_SearchKeystrokeBareQuery(benchmark::State &state, Search search)
{
    const QSqlDatabase db = clientDatabase(int(state.range(0)));
    const bool byFirstName = *search.firstName != 0;
    const QString statement
        = QString("SELECT * FROM tblPatientInfo WHERE IFNULL(%1,'') LIKE ? ESCAPE '\\' "
                  "ORDER BY LastName ASC")
              .arg(byFirstName ? "FirstName" : "LastName");
    const QString pattern = QString("%%1%").arg(byFirstName ? search.firstName : search.lastName);
    int listed = 0;
    for (auto _ : state) {
        QSqlQuery query(db);
        query.prepare(statement);
        query.bindValue(0, pattern);
        query.exec();
        listed = 0;
        while (listed < firstFetch && query.next()) {
            benchmark::DoNotOptimize(query.record());
            ++listed;
        }
    }
    state.counters["listed"] = listed;
}
BENCHMARK_CAPTURE(BM_SearchKeystrokeBareQuery, common, commonTerm)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystrokeBareQuery, rare, rareTerm)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The client databases go while Qt's SQL can still free what they keep.
    for (const QString &connection : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(connection);
    return 0;
}
