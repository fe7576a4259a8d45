/*
 * Gives a tuning run its surroundings: a small XML configuration on disk and an amplifier set to
 * defaults with its curves emptied.
 */
#include "bench/tuning/benchsetup.h"

#include <QFile>

#include "instrument/genericamp.h"

void writeBenchConfiguration()
{
    // The path is relative, so the working folder must be chosen before this call.
    QFile file("krt-conf.xml");
    if (file.open(QIODevice::WriteOnly))
        file.write("<?xml version=\"1.0\"?><config><company-name>Acme</company-name>"
                   "<app-title>Fitting</app-title><leftear-position>left</leftear-position>"
                   "<leftside-graph-color>blue</leftside-graph-color>"
                   "<rightside-graph-color>red</rightside-graph-color></config>");
}

void simulateVelion4(GenericAmp &amp)
{
    amp.setAmpType(21);
    amp.noLiveInstrument = true;
    amp.applyHardCodedDefaults();
    amp.activeProgram = 0;
    amp.frArrays.clear();
    amp.targetCurve50.clear();
    amp.targetCurve80.clear();
}
