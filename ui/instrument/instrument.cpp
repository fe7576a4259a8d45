#include "ui/instrument/instrument.h"

Instrument::Instrument(QWidget *parent)
    : QWidget(parent)
{
}

bool Instrument::isAnyModelSelected() const
{
    return !leftSelection.isEmpty() || !rightSelection.isEmpty();
}
