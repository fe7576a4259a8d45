#include "cloud/tidewell.h"

#include "files/programkeyindex.h"

// The tokenizer and look-ups of program texts use nothing but their arguments.

namespace
{

QString keyOf(const QString &line)
{
    QString key = line.left(line.indexOf(','));
    key.remove('=');
    key.remove('"');
    return key.trimmed();
}

// The digits after the last comma. A minus sign in front of them is kept: the
// writer marks a value the instrument did not hold with a negative number, and
// no stored value is negative.
int valueOf(const QString &line)
{
    const QString field = line.mid(line.lastIndexOf(',') + 1);
    QString digits;
    for (const QChar c : field) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    bool number = false;
    const int value = digits.toInt(&number);
    if (!number)
        return 0;
    return field.trimmed().startsWith('-') ? -value : value;
}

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
    QStringList lines = text->split('\n');
    if (text->endsWith('\n'))
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        keys->append(keyOf(line));
        values->append(valueOf(line));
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
