#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include "database/clienttablemodel.h"

namespace {

// A view shows what the model fetched first; a keystroke waits for this much.
constexpr int firstFetch = 256;

// A database of its own per client count, with names that a two-letter search
// finds in about one client of ten.
QSqlDatabase clientDatabase(int clients)
{
    static int argc = 1;
    static char name[] = "bench_clientsearch";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    const QString connection = QString("clients%1").arg(clients);
    if (QSqlDatabase::contains(connection))
        return QSqlDatabase::database(connection);
    const QString path = QDir::current().filePath(connection + ".db");
    QFile::remove(path);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(path);
    db.open();
    QSqlQuery query(db);
    query.exec("CREATE TABLE tblPatientInfo (Id INTEGER PRIMARY KEY AUTOINCREMENT, FirstName TEXT, LastName TEXT, "
               "Address TEXT, Town TEXT, State TEXT, ZipCode TEXT, MobNumber TEXT, PhoneNumber TEXT, Email TEXT, "
               "BirthDay TEXT, SocialNumber TEXT, Notes TEXT, Gender TEXT)");
    query.exec(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber, Gender) "
                       "SELECT 'Client' || (i % 97), 'Family' || ((i * 7919) % %1), 'P-' || i, '1' FROM n")
                   .arg(clients));
    return db;
}

void BM_SearchKeystroke(benchmark::State &state)
{
    const QSqlDatabase db = clientDatabase(int(state.range(0)));
    ClientTableModel model(db);
    model.setTable("tblPatientInfo");
    model.setSort(model.fieldIndex("LastName"), Qt::AscendingOrder);
    model.select();
    int listed = 0;
    for (auto _ : state) {
        model.setSearch("", "t1", "");
        listed = model.rowCount();
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_SearchKeystroke)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SearchKeystrokeBareQuery(benchmark::State &state)
{
    const QSqlDatabase db = clientDatabase(int(state.range(0)));
    int listed = 0;
    for (auto _ : state) {
        QSqlQuery query(db);
        query.prepare("SELECT * FROM tblPatientInfo WHERE IFNULL(SocialNumber,'') LIKE :sid ESCAPE '\\' AND "
                      "IFNULL(FirstName,'') LIKE :fn ESCAPE '\\' AND IFNULL(LastName,'') LIKE :ln ESCAPE '\\' "
                      "ORDER BY LastName ASC");
        query.bindValue(":sid", "%");
        query.bindValue(":fn", "%t1%");
        query.bindValue(":ln", "%%");
        query.exec();
        listed = 0;
        while (listed < firstFetch && query.next()) {
            benchmark::DoNotOptimize(query.record());
            ++listed;
        }
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_SearchKeystrokeBareQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
