#ifndef DATABASE_PWLIMPORT_H
#define DATABASE_PWLIMPORT_H

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "database/mainconnection.h"

class ProgressSink;
class PwlSource;
class QSqlRecord;

// Adds the clients of the older fitting program, with their sessions and
// audiograms, to the session database. It only adds rows and looks for no
// client that exists already.
class PwlImport
{
public:
    explicit PwlImport(const QSqlDatabase &database = mainConnection());

    // The session time of an unreadable or out-of-range date.
    static constexpr quint32 invalidTime = 4294967295u;

    // Reads the older program's Access file at the path; the progress display,
    // when given, is only advanced. Why the import is not whole, translated:
    // the file is not the older database (nothing is stored then), or not
    // every client of it could be stored. Empty when every client found is
    // stored, also when there is none.
    [[nodiscard]] QString importPWLdatabase(ProgressSink *progress, const QString &path);
    // The import itself, over any reader of the older tables; false when not
    // every client found could be stored.
    [[nodiscard]] bool importFrom(PwlSource &source, ProgressSink *progress);

    void fillPWLTableMap();
    static quint32 parsePWLDateTime(QVariant &value, int extraSeconds);

    // Family table of this database -> the older database's table that fills it.
    QHash<QString, QString> pwlTableMap;
    // The older database's clients of the last import, and those of them that
    // are now stored with all their rows.
    int clientsFound = 0;
    int clientsStored = 0;

private:
    // A client is stored with all its rows or not at all; once the database
    // cannot be written, no later client can be either.
    enum class ClientOutcome { Stored, NotStored, DatabaseUnwritable };
    ClientOutcome importClient(PwlSource &source, const QSqlRecord &client, ProgressSink *progress);
    [[nodiscard]] int addClient(const QSqlRecord &client);
    [[nodiscard]] bool importSession(PwlSource &source, const QString &olderNumber,
        int clientNumber, const QSqlRecord &session, ProgressSink *progress);
    [[nodiscard]] bool addInstrumentRows(
        const QSqlRecord &device, int clientNumber, quint32 sessionTime);
    [[nodiscard]] bool importAudiogram(
        const QSqlRecord &audiogram, int clientNumber, ProgressSink *progress);

    QSqlDatabase database;
};

#endif
