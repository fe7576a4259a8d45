#ifndef TESTS_DATABASE_FORMATCOLUMNS_H
#define TESTS_DATABASE_FORMATCOLUMNS_H

#include <QString>
#include <QStringList>
#include <QVector>

// A family table as the session database's format gives it: every column in
// the order of its CREATE statement, the columns that later statements add at
// the end.
struct FormatTable {
    QString name;
    QStringList columns;
};

// The thirty family tables.
const QVector<FormatTable> &formatTables();

// The parameter key that fills a column of a Fitting table: the column's own
// name, letter for letter, except where the format names another.
QString fittingKeyOf(const QString &table, const QString &column);

#endif
