#ifndef TESTS_INSTRUMENT_SHIPPEDMODEL_H
#define TESTS_INSTRUMENT_SHIPPEDMODEL_H

#include <QFile>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "tests/instrument/slotinstruments.h"

// The delivered libraries over the stand-ins, and the shipped configuration
// copied into the working folder and loaded as the model library; false when it
// cannot be copied.
inline bool useShippedLibrary(platform::ManualClock &clock, const char *configuration)
{
    slotinstruments::useStandIns(clock);
    QFile::remove("krt-conf.xml");
    if (!QFile::copy(configuration, "krt-conf.xml"))
        return false;
    glb_data.modelLibrary.load("krt-conf.xml", glb_data);
    return true;
}

// No model library, no instruments and no clock again.
inline void leaveShippedLibrary()
{
    glb_data.modelLibrary.load("absent.xml", glb_data);
    slotinstruments::restoreStandIns();
}

// A model of the loaded model library simulated in a slot as the instrument
// screen's model choice sets it up: identity, transducers and preamplifier
// gains from the model, its factory values, and its microphone and receiver
// responses (the thin tube's receiver when asked) handed to the driver. Shared
// by the shipped-model tests and the quick-fit benchmark.
inline void simulateShippedModel(GenericAmp &amp, const QString &key, bool thinTube)
{
    const ModelLibrary &library = glb_data.modelLibrary;
    amp.noLiveInstrument = true;
    amp.setAmpType(library.ampTypeByKey.value(key));
    amp.setModelId(library.modelIdByKey.value(key));
    amp.microphoneName = library.micByKey.value(key);
    amp.receiverName
        = thinTube ? library.receiverThinTubeByKey.value(key) : library.receiverByKey.value(key);
    amp.telecoilName = library.telecoilByKey.value(key);
    amp.preampGain = library.preampGainByKey.value(key).trimmed().toInt();
    amp.telecoilPreampGain = library.telecoilPreampGainByKey.value(key).trimmed().toInt();
    amp.restoreDefaults(QString());
    amp.setDefaultTubeTipTypes();
    // The cases look at what the responses make of the fit.
    static_cast<void>(amp.Set_Mic_Response(library.microphoneResponse(amp.microphoneName)));
    static_cast<void>(amp.Set_Rec_Response(library.receiverResponse(amp.receiverName)));
}

#endif
