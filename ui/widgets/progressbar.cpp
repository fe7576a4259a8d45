#include "ui/widgets/progressbar.h"

ProgressBar::ProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setObjectName("progressBar");
}

void ProgressBar::next(int increment)
{
    if (value() + increment > maximum())
        setValue(minimum());
    setValue(value() + increment);
}
