/*
 * Attaches a backup file to the connection on construction and detaches it on destruction. The
 * outcome is kept in attached, so a failed attach is not followed by a detach.
 */
#include "database/backupattachment.h"

#include <QSqlQuery>
#include <QVariant>

const char *const BackupAttachment::schema = "backupFile";

BackupAttachment::BackupAttachment(const QSqlDatabase &database, const QString &path)
    : database(database)
{
    QSqlQuery query(database);
    // The path goes in as a value, whatever characters it holds.
    attached = query.prepare(QString("ATTACH DATABASE ? AS %1").arg(schema));
    query.bindValue(0, path);
    attached = attached && query.exec();
}

BackupAttachment::~BackupAttachment()
{
    if (attached)
        QSqlQuery(database).exec(QString("DETACH DATABASE %1").arg(schema));
}
