#ifndef DATABASE_CLIENTEXPORT_H
#define DATABASE_CLIENTEXPORT_H

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "database/mainconnection.h"

class QSqlError;
class QSqlRecord;
class SideConnection;
struct ClientTable;

// One client carried between installations in a database file of its own: the
// export writes a new file with that client's rows only, the import takes the
// first client of such a file, as a new client or into the one with the same
// social number, with that client's rows.
class ClientExport
{
public:
    // Why the file was not written, for the user (the system's own reason where
    // it has one); empty once it is written. Nothing is written when the target
    // exists or is the database in use, or a step fails. The file is readable
    // by the user only, and the other clients' rows are gone from it, free pages
    // included.
    [[nodiscard]] static QString exportClientData(
        int clientNumber, const QString &target, const QSqlDatabase &database = mainConnection());
    // Takes the file's first client in with its rows, but for the rows that
    // client has already, and tells the user how many rows it added. What kept
    // it out, for the user, and then nothing changed; empty when it was taken in
    // or the user declined.
    [[nodiscard]] static QString importClientData(
        const QString &source, const QSqlDatabase &database = mainConnection());

private:
    // Empties the file at path of every client but the one, free pages
    // included; the system's reason when it cannot, else empty.
    [[nodiscard]] static QString keepOnlyClient(const QString &path, int clientNumber);
    // Each returns what went wrong, for the user; empty when nothing did.
    [[nodiscard]] static QString importFrom(
        QSqlDatabase &database, SideConnection &file, const QString &source);
    [[nodiscard]] static QString readFirstClient(
        SideConnection &file, const QString &source, QSqlRecord &client);
    // The file's client number, the one it is taken in under, and whether the
    // file's audiogram texts may be in the older form.
    struct CopiedClient {
        QString fileNumber;
        int number = 0;
        bool olderAudiograms = false;
    };
    // Counts the rows it adds in added.
    [[nodiscard]] static QString copyClientRows(QSqlDatabase &database, QSqlDatabase &file,
        const QString &source, const CopiedClient &client, int &added);
    // The rows of the table that the client has in this database.
    static QVector<QSqlRecord> rowsOf(
        QSqlDatabase &database, const ClientTable &table, int clientNumber);
    // Whether one of the held rows has the row's values in the columns, the
    // client column aside.
    static bool isHeld(const QSqlRecord &row, const QVector<QSqlRecord> &held,
        const QStringList &columns, const QString &clientColumn);
    // The client of this database with the file client's social number, 0 for
    // none; proceed tells whether the import goes on (always for a new client).
    static int existingClient(
        QSqlDatabase &database, const QSqlRecord &fileClient, bool &proceed, QSqlError &error);
    // Adds the file's client as a new one; its number, 0 when it cannot be stored.
    [[nodiscard]] static int addClient(
        QSqlDatabase &database, const QSqlRecord &fileClient, QSqlError &error);
    [[nodiscard]] static QString fileProblem(const QString &source, const QString &reason);
    [[nodiscard]] static QString unreadable(const QSqlError &error);
    [[nodiscard]] static QString cannotStore(const QSqlError &error);
};

#endif
