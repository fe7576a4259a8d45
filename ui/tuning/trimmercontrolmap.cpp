#include "ui/tuning/trimmercontrolmap.h"

TrimmerControlMap::TrimmerControlMap(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Trimmer Control Mapping"));
}

void TrimmerControlMap::updateTrimMapData() {}
