/*
 * Swaps the point inside numbers for the default locale's decimal sign, for one text or a whole
 * list.
 */
#include "ui/widgets/decimalsign.h"

#include <QLocale>
#include <QRegularExpression>

QString withDecimalSign(QString text)
{
    const QChar sign = QLocale().decimalPoint();
    if (sign == '.')
        return text;
    // The digits are only looked at, not consumed, so "2.5 : 1." becomes "2,5 : 1." with a comma
    // locale.
    static const QRegularExpression pointInNumber("(?<=\\d)\\.(?=\\d)");
    return text.replace(pointInNumber, QString(sign));
}

QStringList withDecimalSign(const QStringList &texts)
{
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString &text : texts)
        shown << withDecimalSign(text);
    return shown;
}
