/*
 * Reads and adds a client's rows in tblAudiograms over one connection. The reads return no sign of
 * failure: a query that fails gives the same 0 or empty result as a client without audiograms.
 * Only add() tells its caller of a refusal, and keeps the reason for lastError().
 */
#include "database/audiogramstore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "database/databasecheck.h"
#include "database/writetransaction.h"

AudiogramStore::AudiogramStore(const QSqlDatabase &database)
    : database(database)
{
}

int AudiogramStore::count(int clientId) const
{
    QSqlQuery query(database);
    query.prepare("Select Count(ID) from tblAudiograms Where Client_ID = :client");
    query.bindValue(":client", clientId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// The 0 for no audiogram is also the date by which valueTexts picks the last stored one, so
// passing it on is allowed.
long AudiogramStore::latestDate(int clientId) const
{
    QSqlQuery query(database);
    query.prepare("SELECT audiogram_date FROM tblAudiograms Where Client_ID = :client ORDER BY "
                  "audiogram_date "
                  "DESC LIMIT 1");
    query.bindValue(":client", clientId);
    if (query.exec() && query.next())
        return query.value(0).toString().toLong();
    return 0;
}

QStringList AudiogramStore::dates(int clientId) const
{
    QStringList list;
    QSqlQuery query(database);
    query.prepare("SELECT audiogram_date FROM tblAudiograms Where Client_ID = :client ORDER BY "
                  "audiogram_date DESC");
    query.bindValue(":client", clientId);
    if (query.exec()) {
        while (query.next())
            list << query.value(0).toString();
    }
    return list;
}

// Last means the highest ID, not the newest date. For a client without rows max(ID) is NULL, which
// toInt() turns into 0.
int AudiogramStore::lastRowId(int clientId) const
{
    if (clientId == 0)
        return 0;
    QSqlQuery query(database);
    query.prepare("Select max(ID) from tblAudiograms Where Client_ID = :client");
    query.bindValue(":client", clientId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// The list has three entries even when nothing is found, so it can be indexed by type: 0 for AC, 1
// for BC, 2 for UC. Should several rows share the date, the last one read wins.
QStringList AudiogramStore::valueTexts(int clientId, long date) const
{
    QStringList texts { QString(), QString(), QString() };
    QSqlQuery query(database);
    if (date == 0) {
        query.prepare("Select ACValues,BCValues,UCValues from tblAudiograms Where ID = :id_aud");
        query.bindValue(":id_aud", lastRowId(clientId));
    } else {
        query.prepare("Select ACValues,BCValues,UCValues from tblAudiograms Where audiogram_date = "
                      ":date  and "
                      "Client_ID = :id");
        // Bound as uint, the type in which add() stores the date.
        query.bindValue(":date", static_cast<uint>(date));
        query.bindValue(":id", clientId);
    }
    if (query.exec()) {
        while (query.next()) {
            for (int type = 0; type < 3; ++type)
                texts[type] = query.value(type).toString().trimmed();
        }
    }
    DatabaseCheck::tellDamage(database, query.lastError());
    return texts;
}

bool AudiogramStore::add(int clientId, uint savedAt, const QStringList &texts)
{
    QSqlQuery query(database);
    query.prepare("INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, "
                  "Client_ID) VALUES "
                  "(:audiogram_date,:ACValues, :BCValues,:UCValues,:Client_ID)");
    query.bindValue(":audiogram_date", savedAt);
    // value() gives an empty text for an entry that a shorter list lacks.
    query.bindValue(":ACValues", texts.value(0));
    query.bindValue(":BCValues", texts.value(1));
    query.bindValue(":UCValues", texts.value(2));
    query.bindValue(":Client_ID", clientId);
    if (query.exec())
        return true;
    DatabaseCheck::tellDamage(database, query.lastError());
    error = WriteTransaction::reasonAndReport(query.lastError());
    return false;
}
