#ifndef DATABASE_SESSIONINDEX_H
#define DATABASE_SESSIONINDEX_H

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "database/mainconnection.h"

// The clients' stored fitting sessions: the instrument rows of
// tblPatientInstruments that list them, and the newest rows of one ear in a
// family's configuration and fitting tables.
class SessionIndex
{
public:
    // One stored session as the list of sessions shows it.
    struct Entry {
        QString storageTime;
        QString modelName;
        int pageIndex = 0;
    };
    // A stored row by column name, compared without regard to case as the
    // database compares it; a column not found reads as a null value.
    class Row
    {
    public:
        void insert(const QString &column, const QVariant &value)
        {
            values.insert(column.toLower(), value);
        }
        QVariant value(const QString &column) const { return values.value(column.toLower()); }
        bool isEmpty() const { return values.isEmpty(); }

    private:
        QVariantMap values;
    };
    // The newest stored rows of one ear: the configuration row and, by program
    // number, the program rows; a row not found is empty.
    struct NewestRows {
        Row config;
        QVector<Row> programs;
    };

    explicit SessionIndex(const QSqlDatabase &database = mainConnection());

    // The client's instrument rows.
    int count(int clientId) const;
    // The client's sessions with an instrument, newest first.
    QVector<Entry> sessions(int clientId) const;
    // The family code of the client's newest instrument row of that ear; 0 when
    // there is none.
    int newestAmpType(int clientId, int side) const;
    // The rows of the client's newest save that holds a configuration row for
    // this ear, with at most maxPrograms program rows. The family's table names
    // go into the statements quoted as names.
    NewestRows newestRows(int clientId, const QString &configTable, const QString &fittingTable,
        int side, int maxPrograms) const;

private:
    QSqlDatabase database;
};

#endif
