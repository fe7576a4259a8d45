#include "database/databaseversion.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include "database/databasebackup.h"
#include "database/writetransaction.h"

namespace
{

const char *const writeVersionStatement
    = "INSERT OR REPLACE INTO tblVersion (ID,DatabaseVersion, Info) VALUES(1, ?, ?);";

// The older form holds blanks, digits and minus signs only; the current one
// separates its values by commas and marks a masked value with "m", so a text
// in it never passes for an older one and is never rewritten.
bool isOlderForm(const QString &text)
{
    static const QRegularExpression olderForm("^[ 0-9-]+$");
    return olderForm.match(text).hasMatch();
}

// A column's value after the rewrite; NULL and texts in the current form as
// they are.
QVariant rewritten(const QVariant &value)
{
    return value.isNull() ? value : QVariant(DatabaseVersion::currentFormOf(value.toString()));
}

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

QString DatabaseVersion::currentFormOf(const QString &text)
{
    if (!isOlderForm(text))
        return text;
    // The steps in this order; blanks inside the patterns count.
    QString value = text;
    value.replace("    ", " ").replace("   ", " ").replace("  ", " ").replace(' ', ',');
    value.replace(",-", ",m").replace("-", ",-").replace('-', 'm');
    value.replace(",0,", ",-15,");
    value.remove(0, 1);
    return value.replace(",0,", ",-15,").replace(",0", ",-15");
}

bool DatabaseVersion::convertAudiogramValues(const QSqlDatabase &database)
{
    if (!database.isValid())
        return false;
    QSqlQuery rows(database);
    if (!rows.exec("SELECT ID, ACValues, BCValues, UCValues FROM tblAudiograms"))
        return false;
    QVector<QVariantList> changed;
    while (rows.next()) {
        const QVariantList row { rows.value(0), rows.value(1), rows.value(2), rows.value(3) };
        const QVariantList rewrite { row[0], rewritten(row[1]), rewritten(row[2]),
            rewritten(row[3]) };
        if (rewrite != row)
            changed << rewrite;
    }
    if (rows.lastError().isValid())
        return false;
    rows.finish();
    QSqlQuery update(database);
    update.prepare(
        "UPDATE tblAudiograms SET ACValues = ?, BCValues = ?, UCValues = ? WHERE ID = ?");
    for (const QVariantList &row : changed) {
        for (int column = 1; column <= 3; ++column)
            update.bindValue(column - 1, row[column]);
        update.bindValue(3, row[0]);
        if (!update.exec())
            return false;
    }
    return true;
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
    // The rewrite of every row and the new version are stored together or not
    // at all.
    QSqlDatabase connection = database;
    WriteTransaction transaction(connection);
    return transaction.isActive() && convertAudiogramValues(database)
        && writeDatabaseVersion(database) && transaction.commit();
}
