#ifndef UI_WIDGETS_DECIMALSIGN_H
#define UI_WIDGETS_DECIMALSIGN_H

#include <QString>
#include <QStringList>

// A text shown on a page with the decimal sign of the language chosen (the
// default locale): the point between two digits of a number ("2.5 : 1",
// "1.25k", "-0.1") becomes the language's sign. The texts the catalogue holds
// and the values stored keep their point.
QString withDecimalSign(QString text);
QStringList withDecimalSign(const QStringList &texts);

#endif
