#ifndef FILES_PROGRAMKEYINDEX_H
#define FILES_PROGRAMKEYINDEX_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The lines of a program text by key, built once: a key is looked up, in any
// case, in constant time instead of by a scan of every line.
class ProgramKeyIndex
{
public:
    explicit ProgramKeyIndex(const QStringList &keys);

    // The line of the key's occurrence (counted from 0, a negative one as 0); -1
    // when the key has no such occurrence.
    int line(const QString &key, int occurrence = 0) const;

private:
    QHash<QString, QVector<int>> lines;
};

#endif
