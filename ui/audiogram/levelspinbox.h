#ifndef UI_AUDIOGRAM_LEVELSPINBOX_H
#define UI_AUDIOGRAM_LEVELSPINBOX_H

#include <QSpinBox>

// A level field of the audiogram. What the clinician types is kept whole while
// typing, also beyond the range, and read as a level: a field left empty holds
// no level (the minimum, -15), a level above the range is held at the maximum
// and one below -15 at the lowest level the graph draws (-10). A plain spin box would
// drop the keystroke that leaves the range ("135" would become "13") and give
// an emptied field its old value back.
class LevelSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;
};

#endif
