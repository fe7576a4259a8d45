#include "ui/tuning/trimmerknobs.h"

TrimmerKnobs::TrimmerKnobs(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void TrimmerKnobs::readTrimPositions() {}

void TrimmerKnobs::trimmerAssignedChanged(int, const QString &, const QString &) {}
