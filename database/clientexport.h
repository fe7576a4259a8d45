#ifndef DATABASE_CLIENTEXPORT_H
#define DATABASE_CLIENTEXPORT_H

#include <QString>

class QSqlDatabase;
class QSqlRecord;

// One client carried between installations in a database file of its own: the
// export writes a new file with that client's rows only, the import takes the
// first client of such a file, as a new client or into the one with the same
// social number, with that client's rows.
class ClientExport {
public:
    // False, with no file written, when the target exists or is the database in
    // use, or a step fails. The file is readable by the user only, and the other
    // clients' rows are gone from it, free pages included.
    static bool exportClientData(int clientNumber, const QString &target);
    static void importClientData(const QString &source);

private:
    static bool removeOtherClients(QSqlDatabase &copy, int clientNumber);
    // The client of this database with the file client's social number, 0 for
    // none; proceed tells whether the import goes on (always for a new client).
    static int existingClient(const QSqlRecord &fileClient, bool &proceed);
    // Adds the file's client as a new one; its number, 0 when it cannot be stored.
    static int addClient(const QSqlRecord &fileClient);
    static bool copyClientRows(QSqlDatabase &file, const QString &fileClient, int clientNumber,
                               qint64 &firstAudiogramRow);
};

#endif
