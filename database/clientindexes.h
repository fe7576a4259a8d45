#ifndef DATABASE_CLIENTINDEXES_H
#define DATABASE_CLIENTINDEXES_H

#include <QString>
#include <QStringList>
#include <QVector>

// An index of the session database. Indexes change no table, column or stored
// value: a file with them is read and written as one without, and a file
// without them gains them when the schema is set up.
struct ClientIndex {
    QString name;
    QString table;
    QStringList columns;
};

// By them a client's rows are found without reading every client's: in each
// family table and in the instruments of the sessions by client, slot and
// storage time, the audiograms by client and date. The client list comes in its
// order of last names, its search narrowing it within the index.
const QVector<ClientIndex> &clientIndexes();

#endif
