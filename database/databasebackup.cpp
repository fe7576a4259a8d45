#include "database/databasebackup.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include "app/quilldata.h"
#include "database/clienttables.h"
#include "database/databasefunctions.h"
#include "database/databaseversion.h"
#include "database/sideconnection.h"
#include "database/tableinserter.h"

namespace {

void showBackupMessage(const char *key, const char *text)
{
    glb_data.screens().information(key, QObject::tr("Backup"), QObject::tr(text), false);
}

bool samePath(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    const QString left = a.exists() ? a.canonicalFilePath() : a.absoluteFilePath();
    const QString right = b.exists() ? b.canonicalFilePath() : b.absoluteFilePath();
    return left == right;
}

// Copies the source into a new file of the destination's folder, readable by
// the user only, and gives it the destination's name.
bool copyBeside(const QString &source, const QString &destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile output(QFileInfo(destination).absoluteDir().filePath(".backup-XXXXXX"));
    if (!output.open())
        return false;
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 16);
        if (block.isEmpty() || output.write(block) != block.size())
            return false;
    }
    if (!output.flush())
        return false;
    // rename() replaces an existing destination in one step.
    if (std::rename(QFile::encodeName(output.fileName()).constData(), QFile::encodeName(destination).constData()) != 0)
        return false;
    output.setAutoRemove(false);
    return true;
}

} // namespace

bool DatabaseBackup::backupDatabaseFile(const QString &source, const QString &destination)
{
    if (!QFileInfo::exists(source)) {
        showBackupMessage("No Backup", "Backup file does not exist");
        return false;
    }
    if (samePath(source, destination) || isDatabaseInUse(destination) || !copyBeside(source, destination)) {
        showBackupMessage("Cannot copy Backup file", "Backup file cannot be copied");
        return false;
    }
    return true;
}

bool DatabaseBackup::isDatabaseInUse(const QString &path)
{
    return glb_data.dbConnection && samePath(path, glb_data.dbConnection->databaseName());
}

bool DatabaseBackup::importDatabase(const QString &backupPath)
{
    if (!glb_data.dbConnection)
        return false;
    const DatabaseFunctions schema;
    bool restored = false;
    {
        SideConnection backup("importClientData", backupPath, false);
        if (!isDatabaseInUse(backupPath) && backup.holdsSessionTables() && glb_data.dbConnection->transaction()) {
            deleteAllRecords();
            restored = copyClientTables(backup.database());
            if (restored) {
                const QString backupVersion = DatabaseVersion::versionOf(backup.database());
                if (DatabaseVersion::holdsOlderAudiograms(backupVersion,
                                                          DatabaseVersion::versionOf(*glb_data.dbConnection))) {
                    QSqlQuery query(*glb_data.dbConnection);
                    restored = query.exec("INSERT OR REPLACE INTO tblVersion (ID,DatabaseVersion, Info) "
                                          "VALUES(1,'2.0','KRT 2.0 Database');");
                }
            }
            restored = restored && glb_data.dbConnection->commit();
            if (!restored)
                glb_data.dbConnection->rollback();
        }
    }
    if (!restored)
        glb_data.screens().information("Cannot restore Backup file", QObject::tr("Restore"),
                                       QObject::tr("The chosen file cannot be read as a database of this program.\n\n"
                                                   "Nothing was restored."),
                                       false);
    refreshClientList();
    return restored;
}

bool DatabaseBackup::copyClientTables(QSqlDatabase &backup)
{
    const QStringList backupTables = backup.tables();
    for (const ClientTable &client : clientTables()) {
        if (!backupTables.contains(client.table, Qt::CaseInsensitive))
            continue;
        const QSqlRecord source = backup.record(client.table);
        const QStringList columns =
            TableInserter::sharedColumns(glb_data.dbConnection->record(client.table), source, true);
        TableInserter inserter(*glb_data.dbConnection, client.table, columns);
        QSqlQuery rows(backup);
        rows.setForwardOnly(true);
        if (!rows.exec(QString("SELECT * FROM \"%1\"").arg(client.table)))
            return false;
        while (rows.next())
            if (!inserter.insert(rows.record()))
                return false;
    }
    return true;
}

void DatabaseBackup::deleteAllRecords()
{
    if (!glb_data.dbConnection)
        return;
    QSqlQuery query(*glb_data.dbConnection);
    for (const ClientTable &client : clientTables())
        query.exec(QString("DELETE FROM %1;").arg(client.table));
    query.clear();
    query.finish();
}
