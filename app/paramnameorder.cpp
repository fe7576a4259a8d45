#include "app/paramnameorder.h"

#include <QRegularExpression>

#include <tuple>

namespace
{

// Names sort by their first letter (case-blind), then names without an
// underscore before those with one: the first as lower-cased wholes, the others
// by the lower-cased part after the underscore and then the number before it.
// One key per name keeps the order a strict weak order, so any sort may use it.
struct NameKey {
    QString first;
    bool split = false;
    QString text;
    int number = 0;

    bool operator<(const NameKey &other) const
    {
        return std::tie(first, split, text, number)
            < std::tie(other.first, other.split, other.text, other.number);
    }
};

NameKey keyOf(const QString &name)
{
    static const QRegularExpression pattern("(\\D*)(\\d*)_(\\w*)");
    NameKey key;
    key.first = name.left(1).toLower();
    const QRegularExpressionMatch match = pattern.match(name);
    key.split = match.hasMatch();
    key.text = key.split ? match.captured(3).toLower() : name.toLower();
    key.number = key.split ? match.captured(2).toInt() : 0;
    return key;
}

} // namespace

bool paramNameLessThan(const QString &a, const QString &b)
{
    return keyOf(a) < keyOf(b);
}
