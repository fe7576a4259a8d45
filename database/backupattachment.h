#ifndef DATABASE_BACKUPATTACHMENT_H
#define DATABASE_BACKUPATTACHMENT_H

#include <QSqlDatabase>
#include <QString>

// A backup file attached to a connection under the schema name "backupFile"
// for as long as the object lives, so that one statement reads the backup's
// rows and writes the database's. The caller has found the file to be a
// database already: SQLite would make a file that does not exist.
class BackupAttachment
{
public:
    static const char *const schema;

    BackupAttachment(const QSqlDatabase &database, const QString &path);
    ~BackupAttachment();
    BackupAttachment(const BackupAttachment &) = delete;
    BackupAttachment &operator=(const BackupAttachment &) = delete;

    bool isAttached() const { return attached; }

private:
    QSqlDatabase database;
    bool attached = false;
};

#endif
