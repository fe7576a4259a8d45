/*
 * Gives the code that walks the clients' tables one shared list of them, built on first use, and
 * the lookups and texts that go with it. The list's order is the order in which
 * ClientStore::remove() deletes.
 */
#include "database/clienttables.h"

#include <QCoreApplication>
#include <QSqlDriver>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/familytables.h"

const QVector<ClientTable> &clientTables()
{
    static const QVector<ClientTable> tables = [] {
        QVector<ClientTable> list;
        for (const FamilyTables &family : familyTables())
            list << ClientTable { family.fittingTable, "ClientNumber" }
                 << ClientTable { family.configTable, "ClientNumber" };
        list << ClientTable { "tblAudiograms", "Client_ID" }
             << ClientTable { "tblPatientInfo", "Id" }
             << ClientTable { "tblPatientInstruments", "ClientNumber" };
        return list;
    }();
    return tables;
}

QString quotedTable(const QSqlDatabase &database, const QString &table)
{
    return database.driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

void refreshClientList()
{
    glb_data.screens().refreshClientList();
}

int columnIndex(const QSqlRecord &record, const QString &name, int &next)
{
    // With fields A, B, C and next at 2, a search for a tries C, wraps round to A, returns 0 and
    // sets next to 1. A name not found leaves next as it was.
    const int count = record.count();
    for (int step = 0; step < count; ++step) {
        const int i = (next + step) % count;
        if (record.fieldName(i).compare(name, Qt::CaseInsensitive) == 0) {
            next = i + 1;
            return i;
        }
    }
    return -1;
}

QString sessionDatabaseText(const char *text)
{
    // A text without a translation in this context comes back as it was passed.
    return QCoreApplication::translate("DatabaseFunctions", text);
}
