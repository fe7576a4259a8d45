/*
 * Reads and changes client records over one connection, and deletes a client's rows from each
 * table that clientTables() names. Inserting and updating differ only in their statement: both go
 * through write(), which binds the values and stores the error of a failure. A successful write()
 * leaves an older error stored, so lastError() has a meaning only right after a call that returned
 * false. The queries that only read leave the stored error alone and answer a failed query as they
 * answer no match.
 */
#include "database/clientstore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "database/clienttablemodel.h"
#include "database/clienttables.h"
#include "database/databasecheck.h"
#include "database/writetransaction.h"

namespace
{

void bindAll(QSqlQuery &query, const QVariantMap &values)
{
    // The key Town fills the placeholder :Town, so the map's keys must be spelled as the
    // statement's placeholders.
    for (auto it = values.begin(); it != values.end(); ++it)
        query.bindValue(":" + it.key(), it.value());
}

} // namespace

ClientStore::ClientStore(const QSqlDatabase &database)
    : database(database)
{
}

bool ClientStore::patientIdTaken(const QString &patientId, int exceptClient) const
{
    QSqlQuery query(database);
    query.prepare(
        "Select Count(Id) as NumberOfTimes from tblPatientInfo Where SocialNumber IS NOT NULL "
        "AND SocialNumber <> '' AND SocialNumber LIKE :id ESCAPE '\\' AND Id <> :client");
    // Without a wildcard LIKE compares the whole text: A_1 is bound as A\_1 and does not match
    // AB1.
    query.bindValue(":id", ClientTableModel::likeLiteral(patientId));
    query.bindValue(":client", exceptClient);
    return query.exec() && query.next() && query.record().value("NumberOfTimes").toInt() != 0;
}

// The database's own upper() does not fold letters beyond ASCII, so it only
// narrows the candidates to names of the same lengths.
bool ClientStore::nameTaken(
    const QString &firstName, const QString &lastName, int exceptClient) const
{
    QSqlQuery query(database);
    query.prepare(
        "Select FirstName, LastName from tblPatientInfo Where length(FirstName) = :firstLength AND "
        "length(LastName) = :lastLength AND Id <> :Id");
    // SQLite's length() counts code points, while QString::size() counts UTF-16 units: a letter
    // beyond U+FFFF is 1 there but 2 here, hence the conversion.
    query.bindValue(":firstLength", firstName.toUcs4().size());
    query.bindValue(":lastLength", lastName.toUcs4().size());
    query.bindValue(":Id", exceptClient);
    if (!query.exec())
        return false;
    while (query.next()) {
        if (query.value(0).toString().compare(firstName, Qt::CaseInsensitive) == 0
            && query.value(1).toString().compare(lastName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool ClientStore::insert(const QVariantMap &values)
{
    return write(
        "INSERT INTO tblPatientInfo (FirstName, LastName, Address, MobNumber, Town, PhoneNumber, "
        "Email, BirthDay, SocialNumber, Notes, State, ZipCode, Gender) VALUES (:FirstName, "
        ":LastName, "
        ":Address, :MobNumber, :Town, :PhoneNumber, :Email, :BirthDay, :SocialNumber, :Notes, "
        ":State, "
        ":ZipCode, :Gender)",
        values);
}

bool ClientStore::update(int clientId, const QVariantMap &values)
{
    QVariantMap withId = values;
    // The Id only selects the row in the WHERE clause; the statement does not change it.
    withId.insert("Id", clientId);
    return write(
        "UPDATE tblPatientInfo SET SocialNumber = :SocialNumber, FirstName = :FirstName, LastName "
        "= "
        ":LastName, Address = :Address, MobNumber = :MobNumber, Town = :Town, PhoneNumber = "
        ":PhoneNumber, Email = :Email, BirthDay = :BirthDay, Notes = :Notes, ZipCode = :ZipCode, "
        "State "
        "= :State, Gender = :Gender WHERE Id = :Id",
        withId);
}

bool ClientStore::write(const QString &statement, const QVariantMap &values)
{
    QSqlQuery query(database);
    query.prepare(statement);
    bindAll(query, values);
    if (query.exec())
        return true;
    error = query.lastError();
    DatabaseCheck::tellDamage(database, error);
    return false;
}

bool ClientStore::remove(int clientId)
{
    bool deleted = database.transaction();
    error = database.lastError();
    for (const ClientTable &table : clientTables()) {
        // A transaction that did not begin ends the loop here too, before anything is deleted, and
        // error keeps the connection's reason.
        if (!deleted)
            break;
        QSqlQuery query(database);
        // Names of tables and columns cannot be bound, so they go into the text from the fixed
        // list; the client's number is bound.
        query.prepare(
            QString("DELETE FROM %1 WHERE %2 = :ID").arg(table.table, table.clientColumn));
        query.bindValue(":ID", clientId);
        deleted = query.exec();
        error = query.lastError();
        // No statement is left active when the transaction is committed or rolled back.
        query.finish();
    }
    if (deleted) {
        deleted = database.commit();
        error = database.lastError();
    }
    if (!deleted) {
        // A failed commit comes here as well. The error was copied before, so the rollback cannot
        // replace the reason.
        database.rollback();
        DatabaseCheck::tellDamage(database, error);
    }
    return deleted;
}

QString ClientStore::lastError() const
{
    return WriteTransaction::reasonAndReport(error);
}

QString ClientStore::highestId() const
{
    QSqlQuery query(database);
    // max() over no rows still returns one row, holding NULL, which becomes the empty text.
    if (query.exec("Select max(ID) from tblPatientInfo") && query.next())
        return query.value(0).toString();
    return QString();
}

QString ClientStore::birthDay(int clientId) const
{
    return clientValue("BirthDay", clientId).toString();
}

int ClientStore::gender(int clientId) const
{
    return clientValue("Gender", clientId).toInt();
}

QVariant ClientStore::clientValue(const QString &column, int clientId) const
{
    QSqlQuery query(database);
    // The column goes into the text unbound, so callers must pass a fixed name, as birthDay() and
    // gender() do.
    query.prepare(QString("Select %1 from tblPatientInfo Where Id = :Client_Id").arg(column));
    query.bindValue(":Client_Id", clientId);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}
