// Runs one restore or import into the database file it is given, then ends.
// Like the saving program beside it, it reports every step on its output and
// waits for a line on its input before it goes on, so that the test kills it
// at a step of its choosing: "row <table>" after each row written, "commit"
// just before a transaction commits, "done <problem>" once the work returned.
//   database_maintenance_child <database> restore <backup file>
//   database_maintenance_child <database> client <client file>
//   database_maintenance_child <database> older <older program's tables>
#include <QCoreApplication>
#include <QSqlDatabase>

#include "database/clientexport.h"
#include "database/databasebackup.h"
#include "database/pwlimport.h"
#include "tests/database/pwldatabasesource.h"
#include "tests/database/stephooks.h"

namespace
{

QString importOlderTables(const QSqlDatabase &database, const QString &path)
{
    QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", "olderTables");
    older.setDatabaseName(path);
    if (!older.open())
        return "cannot open " + path;
    PwlDatabaseSource source(older);
    PwlImport importer(database);
    return importer.importFrom(source, nullptr) ? QString() : QString("not every client stored");
}

QString runWork(const QSqlDatabase &database, const QString &work, const QString &file)
{
    if (work == "restore")
        return DatabaseBackup::importDatabase(file, database).problem;
    if (work == "client")
        return ClientExport::importClientData(file, database);
    if (work == "older")
        return importOlderTables(database, file);
    return "unknown work " + work;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "connQuillTest");
    database.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!database.open())
        return 1;
    reportEveryStep(database);
    const QString problem
        = runWork(database, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    reportStep("done", problem.toLocal8Bit().constData());
    return 0;
}
