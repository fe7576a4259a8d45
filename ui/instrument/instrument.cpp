#include "ui/instrument/instrument.h"

#include "app/quilldata.h"

Instrument::Instrument(QWidget *parent)
    : QWidget(parent)
{
}

bool Instrument::isAnyModelSelected() const
{
    return !leftSelection.isEmpty() || !rightSelection.isEmpty();
}

void Instrument::clickSimulate()
{
    for (GenericAmp *amp : {&glb_data.ha1, &glb_data.ha2}) {
        amp->setAmpType(-1);
        amp->modelId = -1;
        amp->noLiveInstrument = true;
    }
    leftSelection.clear();
    rightSelection.clear();
    glb_data.skipOverwriteQuestion = true;
}
