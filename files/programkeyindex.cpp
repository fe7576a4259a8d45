/*
 * Groups line numbers by case-folded key in rising order, so a position in a key's list is the
 * occurrence asked for.
 */
#include "files/programkeyindex.h"

ProgramKeyIndex::ProgramKeyIndex(const QStringList &keys)
{
    for (int i = 0; i < keys.size(); ++i)
        lines[keys[i].toCaseFolded()].append(i);
}

int ProgramKeyIndex::line(const QString &key, int occurrence) const
{
    const auto found = lines.constFind(key.toCaseFolded());
    const int n = qMax(0, occurrence);
    if (found == lines.constEnd() || n >= found->size())
        return -1;
    return found->at(n);
}
