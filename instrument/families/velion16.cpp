// Velion16: sixteen channels reached through its COM object, which keeps its
// data log without a live instrument and hands its records over as
// dictionaries (genericampconfig.cpp); the Velion volume control.
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "instrument/familyrows.h"
#include "instrument/velion16call.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

namespace familyrows
{

namespace
{

constexpr DetectionKeys velion16Detection { { "Platform_ID", "AlgVer_Build", "AlgVer_Minor",
                                                "AlgVer_Major", "MANF_ID", "ModelID",
                                                "LayoutVersion" },
    10 };
constexpr VcModedKeys velion16Keys { "VC_Analog_Range", "VC_Num_Steps", "VC_Step_Size" };
// Sixteen single points, all of them for the column over every channel.
constexpr BandPoints velion16Bands { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16 };

constexpr FamilyValues velion16Values
    = eventLogFamilyValues()
          .withChannels(16)
          .withModelIdKey("ModelID")
          .withAtcKeys(AtcKeys { "Auto_Telecoil", "Input_Mux", "Num_Programs" })
          .withDetectionKeys(velion16Detection)
          .withDataLog(DataLogKind::object)
          .withVcModedKeys(&velion16Keys)
          .withBandPoints(&velion16Bands);

// A value the Velion16 object answers in place of a result: 0 once asked.
short velion16Value(GenericAmp &amp, const char *member, short *value)
{
    if (!amp.velion16Com)
        return -2;
    *value = velion16Result(amp.velion16Com, member);
    return 0;
}

short velion16Response(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    if (!amp.velion16Com)
        return -2;
    const com::Ptr<com::Object> values
        = comObjectResult(amp.velion16Com, "GetFrequencyResponse", { inputLevel });
    if (!values)
        return -2;
    const int count = com::invoke(values.get(), "Count").value.toInt();
    for (int k = 0; k < count; ++k)
        response.append(com::invoke(values.get(), "Item", { k }).value.toFloat());
    return 0;
}

// The object takes a whole response only, as its text.
short velion16SendResponse(GenericAmp &amp, const char *member, const QStringList &response)
{
    if (response.size() <= 64)
        return -2;
    return velion16Result(amp.velion16Com, member, { response.join(' ') });
}

// The object's log is whatever it answers: what it could give is the log.
short readVelion16DataLog(GenericAmp &amp, QHash<QString, int> &log)
{
    static_cast<void>(velion16Result(amp.velion16Com, "ReadDataLog"));
    const com::Ptr<com::Object> entries = comObjectResult(amp.velion16Com, "GetDataLog");
    const com::Ptr<com::Object> keys = comObjectResult(entries.get(), "Keys");
    const com::Ptr<com::Object> values = comObjectResult(entries.get(), "Values");
    if (!keys || !values)
        return 0;
    const int count = com::invoke(entries.get(), "Count").value.toInt();
    for (int k = 0; k < count; ++k) {
        log.insert(com::invoke(keys.get(), "Item", { k }).value.toString(),
            com::invoke(values.get(), "Item", { k }).value.toInt());
    }
    return 0;
}

// The object's detection information holds the word; there is no driver
// result to report.
short detectVelion16TubeTip(GenericAmp &amp, int &word)
{
    word = velion16Item(amp.velion16Com, "GetDetectionInfo", "MANF_reserve_10");
    return -2;
}

int velion16Tubing(GenericAmp &amp)
{
    return velion16Item(amp.velion16Com, "GetDetectionInfo", "MANF_reserve_10") & 7;
}

// The object keeps its earlier value for each out-of-range (90 programs, 91
// configuration), unknown (93) or missing (94) parameter and takes the others.
RecordAnswer velion16RecordAnswer(short result)
{
    if (result == 90 || result == 91 || result == 93 || result == 94)
        return RecordAnswer::refused;
    return wholeRecordAnswer(result);
}

} // namespace

// Velion16's records travel as COM dictionaries (genericampconfig.cpp).
Family velion16()
{
    Family f { AmpTypeCode::typeVelion16 };
    f.recordAnswer = velion16RecordAnswer;
    f.read = [](GenericAmp &amp, short) { return velion16Result(amp.velion16Com, "Read"); };
    f.load = [](GenericAmp &amp, short, bool) { return velion16Result(amp.velion16Com, "Load"); };
    f.lock = [](GenericAmp &amp, short, RowNotice &) {
        return velion16Result(amp.velion16Com, "Lock");
    };
    f.audioOn = [](GenericAmp &amp, short program) {
        return velion16Result(amp.velion16Com, "AudioOn", { program });
    };
    f.connected = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "Connected"); };
    f.lastInterfaceError
        = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "GetLastInterfaceError"); };
    f.setRLChannel = [](GenericAmp &amp, short side) {
        return velion16Result(amp.velion16Com, "SetRLChannel", { side });
    };
    f.getRLChannel = [](GenericAmp &amp, short *channel) {
        return velion16Value(amp, "GetRLChannel", channel);
    };
    f.getInterfaceType
        = [](GenericAmp &amp, short *type) { return velion16Value(amp, "GetInterfaceType", type); };
    f.setPlatformId = [](GenericAmp &amp, short id) {
        return velion16Result(amp.velion16Com, "SetPlatformId", { id });
    };
    // The COM object switches a program with audio on by its audio call.
    f.setActiveProgram = [](GenericAmp &amp, short program, bool audioOn) {
        return velion16Result(amp.velion16Com, audioOn ? "AudioOn" : "SetProgram", { program });
    };
    f.getActiveProgram = [](GenericAmp &amp, short *program) {
        return velion16Value(amp, "GetActiveProgram", program);
    };
    f.setProgram = [](GenericAmp &amp, short program) {
        return velion16Result(amp.velion16Com, "SetProgram", { program });
    };
    f.mute = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "Mute"); };
    f.testTone = [](GenericAmp &amp, short beeps) {
        return velion16Result(amp.velion16Com, "TestTone", { beeps });
    };
    f.eepromData = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "GetEepromData"); };
    f.setValidationMode = [](GenericAmp &amp, short mode) {
        return velion16Result(amp.velion16Com, "SetValidationMode", { mode });
    };
    f.playTone = [](GenericAmp &amp, short frequency, short level, short duration) {
        return velion16Result(amp.velion16Com, "PlayTone", { frequency, level, duration });
    };
    f.setToTest = [](GenericAmp &amp, short version, short manufacturer) {
        return velion16Result(amp.velion16Com, "SetToTest", { version, manufacturer });
    };
    f.modelledResponse = velion16Response;
    f.setMicResponse = [](GenericAmp &amp, const QStringList &response) {
        return velion16SendResponse(amp, "SetMicResponse_SDF", response);
    };
    f.setRecResponse = [](GenericAmp &amp, const QStringList &response) {
        return velion16SendResponse(amp, "SetRecResponse_SDF", response);
    };
    f.resetDataLog
        = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "ResetDataLog"); };
    // Its COM object needs no initialisation.
    f.initialize = [](GenericAmp &) { return short(0); };
    f.writeModelId = writeModelIdToMda;
    // It writes the types into its configuration and reads them from its
    // detection information.
    f.readDataLog = readVelion16DataLog;
    f.detectTubeTip = detectVelion16TubeTip;
    f.writeTubeTip = writeTubeTipToConfig;
    f.readTubing = velion16Tubing;
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion16;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion16;
    f.tuningLinks = tuningarraylinks::velion16;
    addVelionControl(f);
    f.vcPositionIndex = [](const GenericAmp &amp) {
        return velion16Item(amp.velion16Com, "GetStatus", "VC_Pos");
    };
    f.values = velion16Values;
    return f;
}

} // namespace familyrows
