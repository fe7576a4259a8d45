/*
 * Answers a session load from what the test has scripted and writes each call to one log.
 */
#include "tests/database/scriptedloadscreens.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"

short ScriptedScreens::detect(GenericAmp &amp, short channel)
{
    calls << QString("detect %1").arg(channel);
    // An ear without an entry gives a default Detection, result -1 and model -1, which counts as
    // no instrument.
    const Detection found = detections.value(amp.getEarIndex());
    amp.modelId = found.modelId;
    amp.noLiveInstrument = found.result < 0;
    // A negative result leaves the amp type as it was.
    if (found.result >= 0)
        amp.setAmpType(found.result);
    return found.result;
}

void ScriptedScreens::readInstrument(GenericAmp &amp)
{
    calls << "read";
    amp.set_a_param(0, "Gain", instrumentGain);
}

void ScriptedScreens::clickSimulate()
{
    calls << "simulate";
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        amp->setAmpType(-1);
        amp->modelId = -1;
        amp->noLiveInstrument = true;
    }
}
