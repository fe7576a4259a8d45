#include "cloud/tidewell.h"

#include "files/programkeyindex.h"
#include "files/programtext.h"

// The tokenizer and look-ups of program texts use nothing but their arguments.

namespace
{

int lookUp(const QString &key, int occurrence, const ProgramKeyIndex &keys,
    const QList<int> &values, QStringList *missing)
{
    const int line = keys.line(key, occurrence);
    if (line >= 0 && values.value(line, -1) >= 0)
        return values.value(line);
    missing->append(key);
    return 0;
}

} // namespace

int Tidewell::pgmTokenize(QString *text, QStringList *keys, QList<int> *values)
{
    if (text->isEmpty())
        return -1;
    for (const QString &line : ProgramText::lines(*text)) {
        keys->append(ProgramText::keyOf(line));
        // The writer marks a value the instrument did not hold with a negative
        // number, and no stored value is negative: such a value, like a text
        // that is no integer, counts as missing.
        values->append(ProgramText::valueOf(line).value_or(-1));
    }
    return 0;
}

int Tidewell::pgmValue(
    const QString &key, const ProgramKeyIndex &keys, const QList<int> &values, QStringList *missing)
{
    return lookUp(key, 0, keys, values, missing);
}

int Tidewell::pgmValueAt(const QString &key, int occurrence, const ProgramKeyIndex &keys,
    const QList<int> &values, QStringList *missing)
{
    return lookUp(key, occurrence, keys, values, missing);
}
