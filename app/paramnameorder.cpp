#include "app/paramnameorder.h"

#include <QRegularExpression>

namespace {

bool lowerLess(const QString &a, const QString &b)
{
    return a.toLower() < b.toLower();
}

} // namespace

bool paramNameLessThan(const QString &a, const QString &b)
{
    const QChar firstA = a.isEmpty() ? QChar() : a.at(0);
    const QChar firstB = b.isEmpty() ? QChar() : b.at(0);
    if (firstA != firstB)
        return lowerLess(a, b);

    static const QRegularExpression pattern("(\\D*)(\\d*)_(\\w*)");
    const QRegularExpressionMatch ma = pattern.match(a);
    const QRegularExpressionMatch mb = pattern.match(b);
    if (!ma.hasMatch() || !mb.hasMatch())
        return lowerLess(a, b);

    if (ma.captured(3) == mb.captured(3))
        return ma.captured(2).toInt() < mb.captured(2).toInt();
    return lowerLess(ma.captured(3), mb.captured(3));
}
