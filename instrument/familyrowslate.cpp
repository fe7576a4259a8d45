// The rows of VarnellEG, the Velion families and Calder. Velion4, Velion6 and
// VarnellEG write their manufacturer data with a full load and lock; Velion16
// is reached through its COM object.
#include <QVariantList>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "instrument/familyrows.h"
#include "instrument/velion16call.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace familyrows {

// Same three steps as writeModelIdToConfig, but with page 1. That page makes the Velion4 and
// Velion6 loads and locks below include the manufacturer data even when no type has changed.
// Velion16's load and lock ignore the page. The result is that of the lock.
short writeModelIdToMda(GenericAmp &amp, short)
{
    amp.Set_MDA(1);
    amp.Load(1, true, true);
    return amp.Lock(1);
}

namespace {

const char *yesNo(bool value)
{
    return value ? "true" : "false";
}

// Loads and locks both ask this question, so the marks have to live from the load to the lock that
// follows. Clearing them in between would load the manufacturer data without locking it.
bool typesChanged(const GenericAmp &amp)
{
    return amp.tipVentTypeChanged || amp.tubingTypeChanged;
}

void clearTypeChangedMarks(GenericAmp &amp)
{
    amp.tipVentTypeChanged = false;
    amp.tubingTypeChanged = false;
}

void showPasscodeError()
{
    glb_data.screens().critical("MDA Error", GenericAmp::tr("MDA Passcode error!"),
                                GenericAmp::tr("Password for Instrument Manufactures Data set to unknown value. "
                                               "Unable to program device fully!\n"),
                                false);
}

short lockVarnellEg(GenericAmp &amp, short page)
{
    // The marks go only after a successful lock; after a failure they stay, and the next attempt
    // still counts the types as changed.
    const short result = amp.ampVarnellEG.Lock(page);
    if (result == 0)
        clearTypeChangedMarks(amp);
    return result;
}

// Chooses between two loads and does not pass the page on. Page 1 or a changed type gives
// Load(-1), everything else Load(0); so page -1 without a change also ends in Load(0).
short loadVelion4(GenericAmp &amp, short page, bool)
{
    Log("GenericAmp.log", amp.earIndex) << "Load(): KRT side: Vent Type = " << short(amp.tipVentType)
                                        << ", Tubing Type = " << short(amp.tubingType);
    if (typesChanged(amp) || page == 1) {
        Log("GenericAmp.log", amp.earIndex) << "Load(): will load all because: isTipVentTypeChanged() = "
                                            << yesNo(amp.tipVentTypeChanged) << ", isTubingTypeChanged() = "
                                            << yesNo(amp.tubingTypeChanged);
        return amp.ampVelion4.Load(-1);
    }
    return amp.ampVelion4.Load(0);
}

short lockVelion4(GenericAmp &amp, short page)
{
    // Worked out before the lock, because a successful lock clears the marks and the question
    // would then be answered with false.
    const bool full = typesChanged(amp) || page == 1;
    const short result = amp.ampVelion4.Lock(page);
    if (result == 0)
        clearTypeChangedMarks(amp);
    // The message depends on the passcode mark, not on the result of the lock, so it can appear
    // after a successful one. Clearing the mark shows it once for each refusal. After a lock that
    // is not full, the mark waits for the next full one.
    if (full && amp.mdaPasscodeErrorV4) {
        showPasscodeError();
        amp.mdaPasscodeErrorV4 = false;
    }
    return result;
}

// Reads the parts in turn and stops at the first failure, whose result is returned. The
// manufacturer data is read for page -1 only; page 1, which includes it in a load or lock, does
// not do so here.
short readVelion6(GenericAmp &amp, short page)
{
    short result = amp.ampVelion6.ReadParams();
    if (result == 0)
        result = amp.ampVelion6.ReadConfig();
    if (result == 0 && page == -1)
        result = amp.ampVelion6.ReadMDA();
    return result;
}

// Parameters and configuration go out for every page, the manufacturer data only for page 1 or a
// changed type. A failed step ends the sequence, so later parts are not sent after it.
short loadVelion6(GenericAmp &amp, short page, bool)
{
    Log("GenericAmp.log", amp.earIndex) << "Load(): isTipVentTypeChanged() = " << yesNo(amp.tipVentTypeChanged)
                                        << "  isTubingTypeChanged() = " << yesNo(amp.tubingTypeChanged)
                                        << ", isTipVentTypeChanged() = " << yesNo(amp.tipVentTypeChanged);
    short result = amp.ampVelion6.LoadParams();
    if (result == 0)
        result = amp.ampVelion6.LoadConfig();
    if (result == 0 && (typesChanged(amp) || page == 1)) {
        Log("GenericAmp.log", amp.earIndex) << "Load(): loading MDA. KRT side: Vent Type = " << amp.tipVentType
                                            << ", Tubing Type = " << amp.tubingType;
        result = amp.ampVelion6.LoadMDA();
    }
    return result;
}

short lockVelion6(GenericAmp &amp, short page)
{
    short result = amp.ampVelion6.LockParams();
    if (result == 0)
        result = amp.ampVelion6.LockConfig();
    // The same condition as in loadVelion6, so that what was loaded is also locked.
    if (result == 0 && (typesChanged(amp) || page == 1)) {
        result = amp.ampVelion6.LockMDA();
        // Cleared only once the manufacturer data itself is locked. If an earlier part fails, this
        // block is skipped and both the type marks and a passcode mark stay for the next try.
        if (result == 0)
            clearTypeChangedMarks(amp);
        if (amp.mdaPasscodeErrorV6) {
            showPasscodeError();
            amp.mdaPasscodeErrorV6 = false;
        }
    }
    return result;
}

// A changed tubing or tip type goes out with the configuration first.
short loadVelion8(GenericAmp &amp, short page, bool)
{
    // The types of this family lie in its configuration, so that has to be set before the load to
    // go out with it. The marks are cleared here because the row's lock is the library's own and
    // does not know them.
    if (typesChanged(amp)) {
        amp.Set_Config(0);
        clearTypeChangedMarks(amp);
    }
    return amp.ampVelion8.Load(page);
}

// A value the Velion16 object answers in place of a result: 0 once asked.
short velion16Value(GenericAmp &amp, const char *member, short *value)
{
    // Without an object the answer is -2 and the caller's value is left as it was, so it must not
    // be used then.
    if (!amp.velion16Com)
        return -2;
    *value = velion16Result(amp.velion16Com, member);
    return 0;
}

// Appends to the given response and does not empty it first, so a caller wanting just this
// response has to pass an empty one. With no object or no list it returns -2 and adds nothing.
short velion16Response(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    if (!amp.velion16Com)
        return -2;
    const com::Ptr<com::Object> values = comObjectResult(amp.velion16Com, "GetFrequencyResponse", {inputLevel});
    if (!values)
        return -2;
    const int count = com::invoke(values.get(), "Count").value.toInt();
    for (int k = 0; k < count; ++k)
        response.append(com::invoke(values.get(), "Item", {k}).value.toFloat());
    return 0;
}

// The object takes a whole response only, as its text.
short velion16SendResponse(GenericAmp &amp, const char *member, const QStringList &response)
{
    // At least 65 entries are needed; with 64 or fewer the object is not called at all.
    if (response.size() <= 64)
        return -2;
    // The list travels as one string with single spaces between the entries: "1.5" and "2" become
    // "1.5 2".
    return velion16Result(amp.velion16Com, member, {response.join(' ')});
}

// Calder's manufacturer data is read from its page 2 first.
short writeCalderModelId(GenericAmp &amp, short)
{
    // The read comes first, then the record is set and locked. There is no load in between, unlike
    // in writeModelIdToMda, and only the result of the lock is returned.
    amp.Read(2);
    amp.Set_MDA(1);
    return amp.Lock(1);
}

short lockCalder(GenericAmp &amp, short page)
{
    // Both negative pages mean page 0 and then page 2; page 1 is left out and is locked only when
    // asked for by number. If page 0 fails, page 2 is not tried and the failure is returned.
    if (page == -2 || page == -1) {
        const short result = amp.ampCalder.Lock(0);
        return result == 0 ? amp.ampCalder.Lock(2) : result;
    }
    // Pages 0 to 2 go through unchanged, and anything else falls back to page 0: 5 and -3 both
    // lock page 0.
    return amp.ampCalder.Lock(page >= 0 && page <= 2 ? page : 0);
}

// The page plays no part. Activation, when asked for, comes before the load, and its answer does
// not affect the result.
short loadCalder(GenericAmp &amp, short, bool doActivate)
{
    if (doActivate)
        amp.ampCalder.Activate();
    return amp.ampCalder.Load();
}

// Reads into a fixed array and then replaces the caller's response with it, where velion16Response
// appends. The replacement also happens after a failed read, so the result has to be checked
// before the values are used.
short calderResponse(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    FloatResponse values{};
    const short result = amp.ampCalder.get_FR_Array(inputLevel, values.data(), currentSide(amp),
                                                    short(amp.instrumentProgram()));
    response = QVector<float>(values.begin(), values.end());
    return result;
}

// The Calder write takes the record alone.
short exchangeCalderConfig(GenericAmp &amp, void *record, bool toDriver)
{
    // The pointer arrives without a type, so the caller must pass a Calder_Config; nothing here
    // can check that.
    auto *config = static_cast<Calder_Config *>(record);
    return toDriver ? amp.ampCalder.Set_config(config) : amp.ampCalder.Get_config(1, config);
}

} // namespace

Family varnellEg()
{
    constexpr auto w = &GenericAmp::ampVarnellEG;
    using W = Varnell_EG;
    // Its responses travel with the programmer's side.
    constexpr bool sided = true;
    // The helpers come first and the single fields after them, so that a later assignment wins
    // where both fill the same one. The lock and the sided responses below depend on that order.
    Family f{typeVarnellEg};
    addRecords<w>(f);
    addPages<w>(f);
    addLink<w>(f);
    addTests<w>(f);
    f.lock = lockVarnellEg;
    f.modelledResponse = modelledResponse<w, &W::Get_FR_array, sided>;
    f.setMicResponse = sendResponse<w, &W::Set_mic_response, sided>;
    f.setRecResponse = sendResponse<w, &W::Set_rec_response, sided>;
    f.modelledIntResponse = modelledIntResponse<w, &W::Get_IntFR_array, sided>;
    f.setMicResponseInt = sendIntResponse<w, &W::Set_mic_response_Int, sided>;
    f.setRecResponseInt = sendIntResponse<w, &W::Set_rec_response_Int, sided>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToMda;
    addVarnellEgMda(f);
    f.factoryFile = &GenericAmp::openVarnellEgPgmFile;
    f.configDefaults = &GenericAmp::setConfigDefaultsVarnellEG;
    f.programDefaults = &GenericAmp::setProgramDefaultsVarnellEG;
    addLayouts(f, configrecordlayouts::varnellEG, paramrecordlayouts::varnellEG, tuningarraylinks::varnellEg);
    f.audioOn = call<w, &W::Audio_on>;
    varnellEgControl(f);
    return f;
}

Family velion4()
{
    constexpr auto w = &GenericAmp::ampVelion4;
    using W = Velion4;
    Family f{typeVelion4};
    addRecords<w>(f);
    addLink<w>(f);
    addTests<w>(f);
    addResponses<w>(f);
    // Read, load and lock are set one by one because the load picks its own page and the lock
    // deals with the type and passcode marks.
    f.read = call<w, &W::Read>;
    f.load = loadVelion4;
    f.lock = lockVelion4;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.initialize = initializeLibraries;
    // Page 1 of this call is what makes loadVelion4 load everything and lockVelion4 report a
    // refused passcode.
    f.writeModelId = writeModelIdToMda;
    addVelion4Mda(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion4;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion4;
    addLayouts(f, configrecordlayouts::velion4, paramrecordlayouts::velion4, tuningarraylinks::velion4);
    velion4Control(f);
    velion4ModeRows(f);
    return f;
}

// Velion6 moves its parameters, configuration and manufacturer data apart.
Family velion6()
{
    constexpr auto w = &GenericAmp::ampVelion6;
    using W = Velion6;
    Family f{typeVelion6};
    addLink<w>(f);
    addTests<w>(f);
    addResponses<w>(f);
    // The record exchange is spelled out here, as the parameters go through the calls ending in
    // Classic.
    f.exchangeConfig = exchange<w, &W::Get_config, &W::Set_config>;
    f.exchangeParams = exchange<w, &W::Get_paramsClassic, &W::Set_paramsClassic>;
    // These three belong together: each handles the parts in the same order, and the load and lock
    // decide alike about the manufacturer data.
    f.read = readVelion6;
    f.load = loadVelion6;
    f.lock = lockVelion6;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.setValidationMode = call<w, &W::SetValidationMode>;
    f.playTone = call<w, &W::PlayValidationTone>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToMda;
    addVelion6Mda(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion6;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion6;
    addLayouts(f, configrecordlayouts::velion6, paramrecordlayouts::velion6, tuningarraylinks::velion6);
    velion6Control(f);
    return f;
}

Family velion8()
{
    constexpr auto w = &GenericAmp::ampVelion8;
    using W = Velion8;
    Family f{typeVelion8};
    addRecords<w>(f);
    addPages<w>(f);
    addLink<w>(f);
    addTests<w>(f);
    addValidation<w>(f);
    addResponses<w>(f);
    // Set after the helpers so that a changed type reaches the configuration before the load.
    f.load = loadVelion8;
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.resetDataLog = [](GenericAmp &amp) { return amp.ampVelion8.Reset_DataLog(recordVersion); };
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    // Shares its unpacking with Cadmo; only the record type handed to the driver differs.
    f.readDataLog = readVelion8DataLog;
    addConfigTubeTip<w, &W::Detect, 56>(f);
    f.factoryFile = &GenericAmp::openVelion8PgmFile;
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion8;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion8;
    addLayouts(f, configrecordlayouts::velion8, paramrecordlayouts::eightChannels, tuningarraylinks::velion8);
    velion8Control(f);
    return f;
}

// Velion16's records travel as COM dictionaries (genericampconfig.cpp).
Family velion16()
{
    Family f{typeVelion16};
    // The lambdas capture nothing and take the object from the slot at each call, so an object
    // replaced later is used without building the row again. The read, load and lock drop the
    // page, which means that every call concerns whatever the object itself covers.
    f.read = [](GenericAmp &amp, short) { return velion16Result(amp.velion16Com, "Read"); };
    f.load = [](GenericAmp &amp, short, bool) { return velion16Result(amp.velion16Com, "Load"); };
    f.lock = [](GenericAmp &amp, short) { return velion16Result(amp.velion16Com, "Lock"); };
    f.audioOn = [](GenericAmp &amp, short program) { return velion16Result(amp.velion16Com, "AudioOn", {program}); };
    f.connected = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "Connected"); };
    f.lastInterfaceError = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "GetLastInterfaceError"); };
    f.setRLChannel = [](GenericAmp &amp, short side) { return velion16Result(amp.velion16Com, "SetRLChannel", {side}); };
    // The getters go through velion16Value, since the object returns the value itself where the
    // other libraries fill a pointer and return a result.
    f.getRLChannel = [](GenericAmp &amp, short *channel) { return velion16Value(amp, "GetRLChannel", channel); };
    f.getInterfaceType = [](GenericAmp &amp, short *type) { return velion16Value(amp, "GetInterfaceType", type); };
    f.setPlatformId = [](GenericAmp &amp, short id) { return velion16Result(amp.velion16Com, "SetPlatformId", {id}); };
    // The COM object switches a program with audio on by its audio call.
    f.setActiveProgram = [](GenericAmp &amp, short program, bool audioOn) {
        // One call does both jobs when audio is wanted, so SetProgram is not sent as well in that
        // case.
        return velion16Result(amp.velion16Com, audioOn ? "AudioOn" : "SetProgram", {program});
    };
    f.getActiveProgram = [](GenericAmp &amp, short *program) {
        return velion16Value(amp, "GetActiveProgram", program);
    };
    f.setProgram = [](GenericAmp &amp, short program) {
        return velion16Result(amp.velion16Com, "SetProgram", {program});
    };
    f.mute = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "Mute"); };
    f.testTone = [](GenericAmp &amp, short beeps) { return velion16Result(amp.velion16Com, "TestTone", {beeps}); };
    f.eepromData = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "GetEepromData"); };
    f.setValidationMode = [](GenericAmp &amp, short mode) {
        return velion16Result(amp.velion16Com, "SetValidationMode", {mode});
    };
    f.playTone = [](GenericAmp &amp, short frequency, short level, short duration) {
        return velion16Result(amp.velion16Com, "PlayTone", {frequency, level, duration});
    };
    f.setToTest = [](GenericAmp &amp, short version, short manufacturer) {
        return velion16Result(amp.velion16Com, "SetToTest", {version, manufacturer});
    };
    f.modelledResponse = velion16Response;
    f.setMicResponse = [](GenericAmp &amp, const QStringList &response) {
        return velion16SendResponse(amp, "SetMicResponse_SDF", response);
    };
    f.setRecResponse = [](GenericAmp &amp, const QStringList &response) {
        return velion16SendResponse(amp, "SetRecResponse_SDF", response);
    };
    f.resetDataLog = [](GenericAmp &amp) { return velion16Result(amp.velion16Com, "ResetDataLog"); };
    // Its COM object needs no initialisation.
    f.initialize = [](GenericAmp &) { return short(0); };
    f.writeModelId = writeModelIdToMda;
    addVelion16LogAndTypes(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion16;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion16;
    // Only the tuning links are set, without addLayouts, because there are no binary records here
    // for a layout to describe.
    f.tuningLinks = tuningarraylinks::velion16;
    velion16Control(f);
    return f;
}

Family calder()
{
    constexpr auto w = &GenericAmp::ampCalder;
    using W = Calder;
    Family f{typeCalder};
    // Goes through its own function because the library's read takes an extra argument that its
    // write lacks.
    f.exchangeConfig = exchangeCalderConfig;
    f.exchangeParams = exchange<w, &W::Get_Params, &W::Set_Params>;
    f.read = call<w, &W::Read>;
    f.load = loadCalder;
    f.lock = lockCalder;
    // Activation stands in for switching the audio on; loadCalder uses the same call when asked to
    // activate.
    f.audioOn = callBare<w, &W::Activate>;
    f.connected = call<w, &W::connect>;
    f.setRLChannel = call<w, &W::Set_RL_channel>;
    f.getRLChannel = call<w, &W::Get_RL_channel>;
    f.getInterfaceType = call<w, &W::Get_interface_type>;
    f.setActiveProgram = call<w, &W::Set_active_program>;
    f.getActiveProgram = call<w, &W::Get_active_program>;
    f.mute = call<w, &W::Mute>;
    f.modelledResponse = calderResponse;
    f.resetDataLog = call<w, &W::Reset_DataLog>;
    // The library's own call, because initializeLibraries does not start Calder.
    f.initialize = call<w, &W::initialize>;
    f.writeModelId = writeCalderModelId;
    addCalderLogAndMda(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsCalder;
    f.programDefaults = &GenericAmp::setProgramDefaultsCalder;
    addLayouts(f, configrecordlayouts::calder, paramrecordlayouts::calder, tuningarraylinks::calder);
    calderControl(f);
    return f;
}

} // namespace familyrows
