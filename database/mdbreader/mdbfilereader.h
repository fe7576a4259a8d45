#ifndef DATABASE_MDBREADER_MDBFILEREADER_H
#define DATABASE_MDBREADER_MDBFILEREADER_H

#include <QString>
#include <QVariant>
#include <QVector>

#include "database/mdbreader/mdbstream.h"

struct S_MdbTableDef;

// Reads every user table of an Access file through MDB Tools' library and
// checks that nothing of it is missing: the file's length is a whole number of
// its pages, each table gives as many rows as its definition counts, and each
// memo that is not empty gives its text. The library reads a cut file without
// failing, so these checks are the only sign of one.
class MdbFileReader
{
public:
    struct Table {
        QString name;
        QVector<QString> columns;
        QVector<qint32> kinds;
        QVector<QVector<QVariant>> rows;
    };

    explicit MdbFileReader(const QString &path);

    mdbstream::Outcome outcome() const { return result; }
    void writeTo(QDataStream &stream) const;

private:
    mdbstream::Outcome read(const QString &path);
    mdbstream::Outcome refuse(mdbstream::Outcome outcome, const QString &why);
    // False when the table gives fewer or more rows than it counts, or a row
    // is damaged.
    bool readTable(S_MdbTableDef &definition, Table &table);

    mdbstream::Outcome result = mdbstream::CannotOpen;
    QString why;
    QVector<Table> tables;
};

#endif
