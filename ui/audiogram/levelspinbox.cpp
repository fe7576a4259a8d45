#include "ui/audiogram/levelspinbox.h"

#include <QRegularExpression>

namespace
{

// The lowest level the graph draws; -15 below it means no level.
constexpr int lowestDrawnLevel = -10;

} // namespace

// An empty text (or a lone minus sign) stays open while typing, as in any spin
// box, so that emptying a field by code changes no value; fixup reads it when
// editing ends.
QValidator::State LevelSpinBox::validate(QString &input, int &) const
{
    static const QRegularExpression level("^-?\\d{1,3}$");
    if (input.isEmpty() || input == "-")
        return QValidator::Intermediate;
    return level.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

int LevelSpinBox::valueFromText(const QString &text) const
{
    const int level = text.toInt();
    if (level > maximum())
        return maximum();
    return level < minimum() ? lowestDrawnLevel : level;
}

// A field left empty, or with only a minus sign, holds no level.
void LevelSpinBox::fixup(QString &input) const
{
    if (input.isEmpty() || input == "-")
        input = QString::number(minimum());
}
