#ifndef DATABASE_CLIENTSTORE_H
#define DATABASE_CLIENTSTORE_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantMap>

#include "database/mainconnection.h"

// The client records of tblPatientInfo: the duplicate checks of a save, the
// save itself, the deletion of a client with every stored row of that client,
// and what the fitting asks of a client. Values go to the database bound only.
class ClientStore
{
public:
    explicit ClientStore(const QSqlDatabase &database = mainConnection());

    // Whether a client other than exceptClient (0: any) has this Patient ID,
    // compared literally, letters in any case; an empty one is never taken.
    bool patientIdTaken(const QString &patientId, int exceptClient) const;
    // Whether a client other than exceptClient (0: any) has this first and last
    // name, without regard to the case of any letter, also beyond ASCII.
    bool nameTaken(const QString &firstName, const QString &lastName, int exceptClient) const;

    // A new client, or the client's record, from values by column name
    // (FirstName, LastName, Address, MobNumber, Town, PhoneNumber, Email,
    // BirthDay, SocialNumber, Notes, State, ZipCode, Gender). False when the
    // database refused it, with the reason in lastError().
    [[nodiscard]] bool insert(const QVariantMap &values);
    [[nodiscard]] bool update(int clientId, const QVariantMap &values);
    // Every row of the client, its own record included, in one transaction:
    // false, with all of them in place, when a statement fails.
    [[nodiscard]] bool remove(int clientId);
    // Why the last write failed, for the user, with the database's own words.
    [[nodiscard]] QString lastError() const;

    // The highest client Id; empty without clients.
    QString highestId() const;
    // The client's birth day as typed, and gender code (1 male, 2 female; 0 for
    // none or no such client).
    QString birthDay(int clientId) const;
    int gender(int clientId) const;

private:
    [[nodiscard]] bool write(const QString &statement, const QVariantMap &values);
    QVariant clientValue(const QString &column, int clientId) const;

    QSqlDatabase database;
    QSqlError error;
};

#endif
