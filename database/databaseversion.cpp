#include "database/databaseversion.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "database/databasebackup.h"
#include "database/writetransaction.h"

namespace
{

const char *const writeVersionStatement
    = "INSERT OR REPLACE INTO tblVersion (ID,DatabaseVersion, Info) VALUES(1, ?, ?);";

// The rewrite, in this order; blanks inside the patterns count. Each statement
// ends in ";", before which a row condition can go.
const char *const conversionStatements[] = {
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, '    ', ' ' ) , BCValues = replace( "
    "BCValues, '    ', ' ' ), UCValues = replace( UCValues, '    ', ' ' ); ",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, '   ',  ' ' ) , BCValues = replace( "
    "BCValues, '   ',  ' ' ), UCValues = replace( UCValues, '   ',  ' ' ); ",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, '  ',   ' ' ) , BCValues = replace( "
    "BCValues, '  ',   ' ' ), UCValues = replace( UCValues, '  ',   ' ' ); ",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, ' ',    ',' ) , BCValues = replace( "
    "BCValues, ' ',    ',' ), UCValues = replace( UCValues, ' ',    ',' ); ",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, ',-', ',m')  ,  BCValues = replace( "
    "BCValues, ',-', ',m' ) , UCValues = replace( UCValues, ',-',   ',m');",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, '-', ',-')  ,  BCValues = replace( "
    "BCValues, '-', ',-' ) , UCValues = replace( UCValues,'-', ',-');",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, '-', 'm')  ,  BCValues = replace( "
    "BCValues, '-', 'm' ) , UCValues = replace( UCValues,'-', 'm');",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, ',0,', ',-15,'), BCValues = replace( "
    "BCValues, ',0,', ',-15,' ), UCValues = replace( UCValues, ',0,',',-15,');",
    "UPDATE tblAudiograms SET ACValues = substr(ACValues,2,length(ACValues)-1) , BCValues = "
    "substr(BCValues,2,length(BCValues)-1), UCValues = substr(UCValues,2,length(UCValues)-1); ",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, ',0,', ',-15,'), BCValues = replace( "
    "BCValues, ',0,', ',-15,' ), UCValues = replace( UCValues, ',0,',',-15,'); ",
    "UPDATE tblAudiograms SET ACValues = replace( ACValues, ',0', ',-15'), BCValues = replace( "
    "BCValues, ',0', ',-15' ), UCValues = replace( UCValues, ',0',',-15');",
};

QString firstVersionRow(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    query.exec("SELECT DatabaseVersion from tblVersion order by ID LIMIT 1 ");
    return query.next() ? query.value(0).toString().trimmed() : QString();
}

} // namespace

const char *const DatabaseVersion::current = "2.3.6";

QString DatabaseVersion::getDatabaseVersion(const QSqlDatabase &database)
{
    if (!database.isValid())
        return current;
    const QString version = firstVersionRow(database);
    if (!version.isEmpty())
        return version;
    // A file that cannot take the row now is asked again at the next read.
    static_cast<void>(writeDatabaseVersion(database));
    return current;
}

bool DatabaseVersion::writeDatabaseVersion(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    query.prepare(writeVersionStatement);
    query.addBindValue(QString(current));
    query.addBindValue(QString("KRT %1 Database").arg(current));
    return query.exec();
}

bool DatabaseVersion::convertAudiogramValues(const QSqlDatabase &database)
{
    return runConversion(database, QString(), {});
}

bool DatabaseVersion::convertClientAudiogramValues(int clientNumber, const QSqlDatabase &database)
{
    return runConversion(database, " where Client_ID = ?", { clientNumber });
}

bool DatabaseVersion::convertClientAudiogramRowsFrom(
    int clientNumber, qint64 firstRowId, const QSqlDatabase &database)
{
    return runConversion(
        database, " where Client_ID = ? AND ID >= ?", { clientNumber, firstRowId });
}

bool DatabaseVersion::runConversion(
    const QSqlDatabase &database, const QString &condition, const QVariantList &values)
{
    if (!database.isValid())
        return false;
    QSqlQuery query(database);
    bool succeeded = true;
    for (const char *statement : conversionStatements) {
        QString text(statement);
        text.insert(text.lastIndexOf(';'), condition);
        query.prepare(text);
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        // Every statement counts: a rewrite that stopped half-way must not pass
        // as done, or the version row would seal the half-written values.
        succeeded = query.exec() && succeeded;
    }
    return succeeded;
}

QString DatabaseVersion::versionOf(const QSqlDatabase &database)
{
    const QString version = firstVersionRow(database);
    return version.isEmpty() ? QString(current) : version;
}

QString DatabaseVersion::clientFileVersionOf(const QSqlDatabase &database)
{
    return firstVersionRow(database);
}

bool DatabaseVersion::holdsOlderAudiograms(
    const QString &fileVersion, const QString &databaseVersion)
{
    return fileVersion != databaseVersion && fileVersion != current;
}

bool DatabaseVersion::upgradeDatabase(const QString &backupPath, const QSqlDatabase &database)
{
    if (!database.isValid() || getDatabaseVersion(database) == current)
        return false;
    if (!DatabaseBackup::backupDatabaseFile(database.databaseName(), backupPath))
        return false;
    // A row must never be rewritten twice: the rewrite of every row and the new
    // version are stored together or not at all.
    QSqlDatabase connection = database;
    WriteTransaction transaction(connection);
    return transaction.isActive() && convertAudiogramValues(database)
        && writeDatabaseVersion(database) && transaction.commit();
}
