#ifndef DATABASE_DATABASEFUNCTIONS_H
#define DATABASE_DATABASEFUNCTIONS_H

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include "database/mainconnection.h"

// The session database on one connection, the global data object's main one
// unless told otherwise: its schema, set up by an explicit call (the main
// window's at start-up), the family tables, the parameters a comparison passes
// over, and the save of a fitting session under the current client. Built on
// the stack by each user for one task.
class DatabaseFunctions : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseFunctions(const QSqlDatabase &database = mainConnection());
    ~DatabaseFunctions() override;

    // Schema: the whole script and then the indexes of the client tables in one
    // transaction, or nothing of it; false, with the reason logged, when it
    // cannot be set up. Another program's lock is waited for at most waitMs.
    [[nodiscard]] bool createTables(int waitMs = 0);
    // The script unless it has run in full on this connection's file already:
    // a file that another program held at start-up is set up by the next use
    // that writes to it.
    [[nodiscard]] bool ensureTables(int waitMs = 0);
    static QStringList readCreateScript();
    static QString getConfigTableName(int ampTypeCode);
    static QString getFittingTableName(int ampTypeCode);

    // Parameters left out of comparisons: the instrument's one list.
    static bool isExcludedFromCompare(int ampTypeCode, const QString &name);

    // Saving a session of both slots under the current client, in one transaction.
    // True only when the whole session is stored; otherwise nothing of it is, the
    // user has been told why, and the caller confirms nothing.
    [[nodiscard]] bool saveSession();
    bool askOverwriteSession();

private:
    bool schemaInPlace() const;
    [[nodiscard]] bool schemaFailed(const QSqlError &error);
    // Tells the user why nothing of the session was stored; false.
    [[nodiscard]] bool refuseSave(const QSqlError &error);

    QSqlDatabase database;
    // Why the schema could not be set up, from the last attempt.
    QSqlError schemaError;
};

#endif
