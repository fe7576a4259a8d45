/*
 * Reads a client's stored sessions through short prepared queries on the database handle given at
 * construction. The first three queries work on tblPatientInstruments alone, while newestRows
 * takes the family's table names and runs its statements through EarQuery, which binds the client
 * and ear that they share. Nothing is cached, so each call sees the current rows. A query that
 * fails gives the same result as one that finds nothing: 0, an empty list or an empty row.
 */
#include "database/sessionindex.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{

// An empty record has no fields and so gives an empty Row, which is how a stored row that was not
// found reaches the caller.
SessionIndex::Row rowValues(const QSqlRecord &record)
{
    SessionIndex::Row row;
    for (int field = 0; field < record.count(); ++field)
        row.insert(record.fieldName(field), record.value(field));
    return row;
}

// One query of a family table for one ear of the client's save.
class EarQuery
{
public:
    EarQuery(const QSqlDatabase &database, const QString &statement, const QString &table,
        int clientId, int side)
        : query(database)
    {
        // A placeholder can stand only for a value, so the table name is put into the text,
        // quoted, before prepare. Further placeholders such as :storage must be bound before
        // firstRow() executes the query.
        query.prepare(
            statement.arg(database.driver()->escapeIdentifier(table, QSqlDriver::TableName)));
        query.bindValue(":client", clientId);
        query.bindValue(":ear", side);
    }
    void bind(const QString &name, const QVariant &value) { query.bindValue(name, value); }
    // The first row; invalid when there is none.
    QSqlRecord firstRow() { return query.exec() && query.next() ? query.record() : QSqlRecord(); }

private:
    QSqlQuery query;
};

} // namespace

SessionIndex::SessionIndex(const QSqlDatabase &database)
    : database(database)
{
}

int SessionIndex::count(int clientId) const
{
    QSqlQuery query(database);
    // Counts rows of both ears, also those with AmpType -1, so the result can exceed the number of
    // entries from sessions().
    query.prepare("Select Count(ID) from tblPatientInstruments Where ClientNumber = :client");
    query.bindValue(":client", clientId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

QVector<SessionIndex::Entry> SessionIndex::sessions(int clientId) const
{
    QVector<Entry> entries;
    QSqlQuery query(database);
    // DISTINCT merges rows that agree in all three columns: two ears saved at one time with the
    // same model and page give one entry, with different models two.
    query.prepare(
        "SELECT DISTINCT StorageTime,AmpModelName,PageIndex FROM tblPatientInstruments Where "
        "ClientNumber = :client AND AmpType != -1 ORDER BY StorageTime DESC");
    query.bindValue(":client", clientId);
    if (!query.exec())
        return entries;
    while (query.next())
        entries.append(
            { query.value(0).toString(), query.value(1).toString(), query.value(2).toInt() });
    return entries;
}

int SessionIndex::newestAmpType(int clientId, int side) const
{
    QSqlQuery query(database);
    // Newest here means the highest Id, whatever the row's StorageTime.
    query.prepare("SELECT AmpType FROM tblPatientInstruments WHERE ClientNumber = :client AND "
                  "WhichEar = :ear "
                  "ORDER BY Id DESC LIMIT 1");
    query.bindValue(":client", clientId);
    query.bindValue(":ear", side);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

SessionIndex::NewestRows SessionIndex::newestRows(int clientId, const QString &configTable,
    const QString &fittingTable, int side, int maxPrograms) const
{
    // The newest save of this ear: one of the other ear alone would read as all
    // zeros and warn of a mismatch that is none.
    const QVariant storageTime = EarQuery(database,
        "SELECT StorageTime FROM %1 WHERE ClientNumber = :client AND WhichEar = :ear "
        "ORDER BY StorageTime DESC LIMIT 1",
        configTable, clientId, side)
                                     .firstRow()
                                     .value(0);
    EarQuery config(database,
        "SELECT * FROM %1 WHERE ClientNumber = :client AND StorageTime = :storage "
        "AND WhichEar = :ear ORDER BY ID DESC LIMIT 1",
        configTable, clientId, side);
    // Without a configuration row the time is null, and a comparison with null matches no row:
    // config stays empty and the count is 0.
    config.bind(":storage", storageTime);
    EarQuery count(database,
        "SELECT COUNT(ID) AS NumberOfPrograms FROM %1 WHERE ClientNumber = :client "
        "AND StorageTime = :storage AND WhichEar = :ear",
        fittingTable, clientId, side);
    count.bind(":storage", storageTime);
    NewestRows rows;
    rows.config = rowValues(config.firstRow());
    // With 7 stored rows and maxPrograms 5, programs 0 to 4 are read; with 3 rows, 0 to 2.
    const int programs = qMin(count.firstRow().value(0).toInt(), maxPrograms);
    for (int program = 0; program < programs; ++program) {
        EarQuery row(database,
            "SELECT * FROM %1 WHERE ClientNumber = :client AND ProgramNumber = :program "
            "AND WhichEar = :ear AND StorageTime = :storage",
            fittingTable, clientId, side);
        row.bind(":program", program);
        row.bind(":storage", storageTime);
        // Appended even when empty, so that the position in the list stays the program number.
        rows.programs.append(rowValues(row.firstRow()));
    }
    return rows;
}
