#ifndef INSTRUMENT_FAMILYROWS_H
#define INSTRUMENT_FAMILYROWS_H

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "instrument/configrecordlayout.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "instrument/paramrecordlayout.h"
#include "instrument/rawrecord.h"
#include "instrument/recordexchange.h"
#include "instrument/tuningarraylinks.h"

// The shapes that the families' rows (instrument/families/) share, and the
// pieces that more than one family uses (familyrows.cpp).
namespace familyrows
{

// The slot's wrapper of a family, by its class: the rows' templates take it
// as a function of the slot.
template <typename Wrapper> Wrapper &slotWrapper(GenericAmp &amp);
template <> inline ::Cadmo &slotWrapper(GenericAmp &amp)
{
    return amp.ampCadmo;
}
template <> inline ::VX &slotWrapper(GenericAmp &amp)
{
    return amp.ampVX;
}
template <> inline ::Brisko &slotWrapper(GenericAmp &amp)
{
    return amp.ampBrisko;
}
template <> inline ::Halcyra &slotWrapper(GenericAmp &amp)
{
    return amp.ampHalcyra;
}
template <> inline ::Tarn &slotWrapper(GenericAmp &amp)
{
    return amp.ampTarn;
}
template <> inline ::TarnNR &slotWrapper(GenericAmp &amp)
{
    return amp.ampTarnNR;
}
template <> inline ::Varnell_EG &slotWrapper(GenericAmp &amp)
{
    return amp.ampVarnellEG;
}
template <> inline ::LumbraVX3 &slotWrapper(GenericAmp &amp)
{
    return amp.ampLumbraVX3;
}
template <> inline ::Calder &slotWrapper(GenericAmp &amp)
{
    return amp.ampCalder;
}
template <> inline ::Halcyra450 &slotWrapper(GenericAmp &amp)
{
    return amp.ampHalcyra450;
}
template <> inline ::Velion6 &slotWrapper(GenericAmp &amp)
{
    return amp.ampVelion6;
}
template <> inline ::Velion4 &slotWrapper(GenericAmp &amp)
{
    return amp.ampVelion4;
}
template <> inline ::Velion8 &slotWrapper(GenericAmp &amp)
{
    return amp.ampVelion8;
}

// The version of the records that the program speaks to every library.
constexpr int16_t recordVersion = 1;

// A fixed-size record between the buffer and the wrapper's read or write.
template <auto wrapper, auto read, auto write>
short exchange(GenericAmp &amp, void *record, bool toDriver)
{
    return exchangeRecord(wrapper(amp), read, write, record, toDriver);
}

// The wrapper method with the operation's arguments as they stand.
template <auto wrapper, auto method, typename... Args> short call(GenericAmp &amp, Args... args)
{
    return ((wrapper(amp)).*method)(args...);
}

// The wrapper method that takes none of the operation's arguments.
template <auto wrapper, auto method, typename... Args> short callBare(GenericAmp &amp, Args...)
{
    return ((wrapper(amp)).*method)();
}

// A program switch: with audio on by the one method, without by the other.
template <auto wrapper, auto withAudio, auto withoutAudio>
short selectProgram(GenericAmp &amp, short program, bool audioOn)
{
    auto &driver = wrapper(amp);
    return audioOn ? (driver.*withAudio)(program) : (driver.*withoutAudio)(program);
}

// The wrapper class of a slot member.
template <auto wrapper>
using WrapperOf = std::remove_reference_t<decltype(wrapper(std::declval<GenericAmp &>()))>;

// The side the programmer points at, which VarnellEG and Calder pass along.
inline short currentSide(GenericAmp &amp)
{
    short side = 0;
    // Not looked at: a programmer that does not answer fails the call that
    // passes the side.
    static_cast<void>(amp.Get_RL_Channel(&side));
    return side;
}

// A response is 65 values in point order; every family's response record is
// those values, so the buffer passes as whichever record the call takes.
constexpr int responsePoints = 65;
using FloatResponse = std::array<float, responsePoints>;
using IntResponse = std::array<int16_t, responsePoints>;

template <typename Values> struct ResponseRecord {
    Values &values;
    template <typename Record> operator Record *() const
    {
        return reinterpret_cast<Record *>(values.data());
    }
};

inline FloatResponse floatsOf(const QStringList &items)
{
    FloatResponse values {};
    for (int k = 0; k < responsePoints && k < items.size(); ++k)
        values[size_t(k)] = items[k].toFloat();
    return values;
}

inline IntResponse shortsOf(const QStringList &items)
{
    IntResponse values {};
    const FloatResponse floats = floatsOf(items);
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = int16_t(floats[k]);
    return values;
}

// The response record to the wrapper, and with the side where the call takes
// it (sided).
template <auto w, auto method, typename Values, bool sided>
short sendValues(GenericAmp &amp, Values &values)
{
    if constexpr (sided)
        return (w(amp).*method)(ResponseRecord<Values> { values }, currentSide(amp));
    else
        return (w(amp).*method)(ResponseRecord<Values> { values });
}

template <auto w, auto method, bool sided = false>
short sendResponse(GenericAmp &amp, const QStringList &response)
{
    FloatResponse values = floatsOf(response);
    return sendValues<w, method, FloatResponse, sided>(amp, values);
}

template <auto w, auto method, bool sided = false>
short sendIntResponse(GenericAmp &amp, const QStringList &response)
{
    IntResponse values = shortsOf(response);
    return sendValues<w, method, IntResponse, sided>(amp, values);
}

// The response record for the input level from the wrapper.
template <auto w, auto method, typename Values, bool sided>
short fetchValues(GenericAmp &amp, short level, Values &values)
{
    if constexpr (sided)
        return (w(amp).*method)(level, ResponseRecord<Values> { values }, currentSide(amp));
    else
        return (w(amp).*method)(level, ResponseRecord<Values> { values });
}

template <auto w, auto method, bool sided = false>
short modelledResponse(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    FloatResponse values {};
    const short result = fetchValues<w, method, FloatResponse, sided>(amp, inputLevel, values);
    response = QVector<float>(values.begin(), values.end());
    return result;
}

template <auto w, auto method, bool sided = false>
short modelledIntResponse(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    IntResponse values {};
    const short result = fetchValues<w, method, IntResponse, sided>(amp, inputLevel, values);
    for (const int16_t value : values)
        response.append(float(value));
    return result;
}

// The blocks of operations that the wrappers with the library's own
// capitalised names (Brisko to Velion8) answer alike: the fixed-size records,
template <auto w> void addRecords(Family &f)
{
    using W = WrapperOf<w>;
    f.exchangeConfig = exchange<w, &W::Get_config, &W::Set_config>;
    f.exchangeParams = exchange<w, &W::Get_params, &W::Set_params>;
}

// a page read and write,
template <auto w> void addPages(Family &f)
{
    using W = WrapperOf<w>;
    f.read = call<w, &W::Read>;
    f.load = [](GenericAmp &amp, short page, bool) { return w(amp).Load(page); };
}

// the link, the program switch and mute,
template <auto w> void addLink(Family &f)
{
    using W = WrapperOf<w>;
    f.connected = call<w, &W::Connected>;
    f.setRLChannel = call<w, &W::Set_RL_channel>;
    f.getRLChannel = call<w, &W::Get_RL_channel>;
    f.getInterfaceType = call<w, &W::Get_interface_type>;
    f.setPlatformId = call<w, &W::Set_platform_id>;
    f.setActiveProgram = selectProgram<w, &W::Set_active_program, &W::SetProgram>;
    f.getActiveProgram = call<w, &W::Get_active_program>;
    f.mute = call<w, &W::Mute>;
}

// the test calls,
template <auto w> void addTests(Family &f)
{
    using W = WrapperOf<w>;
    f.lastInterfaceError = call<w, &W::Get_last_interface_error>;
    f.testTone = call<w, &W::TestTone>;
    f.eepromData = call<w, &W::GetEEPROMData>;
    f.setToTest = call<w, &W::SetToTest>;
}

// the modelled, microphone and receiver responses,
template <auto w> void addResponses(Family &f)
{
    using W = WrapperOf<w>;
    f.modelledResponse = modelledResponse<w, &W::Get_FR_array>;
    f.setMicResponse = sendResponse<w, &W::Set_mic_response>;
    f.setRecResponse = sendResponse<w, &W::Set_rec_response>;
}

// the same as whole numbers,
template <auto w> void addIntResponses(Family &f)
{
    using W = WrapperOf<w>;
    f.modelledIntResponse = modelledIntResponse<w, &W::Get_IntFR_array>;
    f.setMicResponseInt = sendIntResponse<w, &W::Set_mic_response_Int>;
    f.setRecResponseInt = sendIntResponse<w, &W::Set_rec_response_Int>;
}

// and the validation tones.
template <auto w> void addValidation(Family &f)
{
    using W = WrapperOf<w>;
    f.setValidationMode = call<w, &W::SetValidationMode>;
    f.playTone = call<w, &W::PlayTone>;
}

// The family's record layouts and tuning-array links.
inline void addLayouts(Family &f, const ConfigRecordLayout &(*config)(),
    const ParamRecordLayout &(*params)(), QVector<TuningArrayLink> (*links)(const GenericAmp &))
{
    f.configLayout = config;
    f.paramLayout = params;
    f.tuningLinks = links;
}

inline Family withLayouts(Family f, const ConfigRecordLayout &(*config)(),
    const ParamRecordLayout &(*params)(), QVector<TuningArrayLink> (*links)(const GenericAmp &))
{
    addLayouts(f, config, params, links);
    return f;
}

// Every family library but Calder's, made ready together.
short initializeLibraries(GenericAmp &amp);

// The model id into the configuration (the VX library's and LumbraVX3's
// stored 896 lower above 127), or into the manufacturer data. A model id the
// driver did not take is not written to the instrument, and a write that failed
// is not locked: the lock would make a half-written model permanent.
short writeModelIdToConfig(GenericAmp &amp, short id);
short writeShiftedModelIdToConfig(GenericAmp &amp, short id);
short writeModelIdToMda(GenericAmp &amp, short id);

// The tubing and tip/vent types packed into the low bits of the word, and the
// families that keep that word in the configuration.
int packedTubeTip(int old, int tubing, int tipVent);
void writeTubeTipToConfig(GenericAmp &amp, int tubing, int tipVent);
int tubingFromConfig(GenericAmp &amp);
short tubeTipFromConfig(GenericAmp &amp, int &word);

// Whether the tubing or tip type changed since the last write; a flag as the
// logs write it.
bool typesChanged(const GenericAmp &amp);
const char *yesNo(bool value);

// The event log of the Cadmo and Velion8 libraries: a header of four words and
// 500 event words.
constexpr int eventLogBytes = 2016;
using EventLog = RawRecord<eventLogBytes>;
void storeEventLog(QHash<QString, int> &log, const EventLog &record);

template <typename Record> short readEventLog(GenericAmp &amp, QHash<QString, int> &log)
{
    EventLog record;
    const short result = amp.Get_DataLog(record.as<Record>());
    storeEventLog(log, record);
    return result;
}

// The packed word of the types at that byte offset of the identity record
// that the wrapper's detection fills. Every family's record fits in sixteen
// words, so the buffer passes as whichever record the call takes.
template <auto w, auto detect, int offset> short detectTubeTip(GenericAmp &amp, int &word)
{
    static_assert(offset % 4 == 0 && offset < 64, "a word of the identity record");
    alignas(8) std::array<int32_t, 16> record {};
    const short result = (w(amp).*detect)(ResponseRecord<std::array<int32_t, 16>> { record });
    word = record[offset / 4];
    return result;
}

// The types of the families that keep them in the configuration.
inline void addConfigTubeTip(Family &f)
{
    f.detectTubeTip = tubeTipFromConfig;
    f.writeTubeTip = writeTubeTipToConfig;
    f.readTubing = tubingFromConfig;
}

// A family of the wrappers with capitalised names that takes the records, the
// pages, the link and the test calls as they stand: Brisko, VarnellEG, Velion8
// and the standard families.
template <auto w> Family capitalisedFamily(int ampType)
{
    Family f { ampType };
    addRecords<w>(f);
    addPages<w>(f);
    addLink<w>(f);
    addTests<w>(f);
    return f;
}

// The families that keep the model id and the tubing and tip types in their
// manufacturer data (VarnellEG, Velion4 and Velion6): its read, the model id
// and the types written into it, the word of the types detected and the
// tubing read back.
struct MdaOperations {
    short (*read)(GenericAmp &, short version);
    short (*writeModelId)(GenericAmp &, short version);
    short (*detectTubeTip)(GenericAmp &, int &word);
    void (*writeTubeTip)(GenericAmp &, int tubing, int tipVent);
    int (*readTubing)(GenericAmp &);
};

inline void addManufacturerData(Family &f, const MdaOperations &mda)
{
    f.writeModelId = writeModelIdToMda;
    f.readMda = mda.read;
    f.writeMdaModelId = mda.writeModelId;
    f.detectTubeTip = mda.detectTubeTip;
    f.writeTubeTip = mda.writeTubeTip;
    f.readTubing = mda.readTubing;
}

// A family of all those blocks that locks whole and switches sound on for a
// program, with its factory defaults: Tarn, TarnNR, Halcyra and the Cadmo
// library.
template <auto w, auto configDefaults, auto programDefaults> Family standardFamily(int ampType)
{
    using W = WrapperOf<w>;
    Family f = capitalisedFamily<w>(ampType);
    addResponses<w>(f);
    addIntResponses<w>(f);
    addConfigTubeTip(f);
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = call<w, &W::Audio_on>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    f.configDefaults = configDefaults;
    f.programDefaults = programDefaults;
    return f;
}

// What the VX library and LumbraVX3 answer alike with their lower-case names.
template <auto w> Family lowerCaseFamily(int ampType)
{
    using W = WrapperOf<w>;
    Family f { ampType };
    f.read = call<w, &W::read>;
    f.load = [](GenericAmp &amp, short page, bool) { return w(amp).load(page); };
    f.lock = callBare<w, &W::lock>;
    f.audioOn = callBare<w, &W::audio_on>;
    f.connected = call<w, &W::connected>;
    f.lastInterfaceError = call<w, &W::get_last_interface_error>;
    f.setRLChannel = call<w, &W::set_RL_channel>;
    f.getRLChannel = call<w, &W::get_RL_channel>;
    f.getInterfaceType = call<w, &W::get_interface_type>;
    f.setPlatformId = call<w, &W::set_platform_id>;
    f.setActiveProgram = selectProgram<w, &W::set_active_program, &W::SetProgram>;
    f.getActiveProgram = call<w, &W::get_active_program>;
    f.mute = call<w, &W::mute>;
    f.setToTest = call<w, &W::SetToTest>;
    f.modelledResponse = modelledResponse<w, &W::get_FR_array>;
    f.setMicResponse = sendResponse<w, &W::set_mic_response>;
    f.setRecResponse = sendResponse<w, &W::set_rec_response>;
    f.modelledIntResponse = modelledIntResponse<w, &W::get_IntFR_array>;
    f.setMicResponseInt = sendIntResponse<w, &W::set_mic_response_Int>;
    f.setRecResponseInt = sendIntResponse<w, &W::set_rec_response_Int>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeShiftedModelIdToConfig;
    return f;
}

// Brisko and Cadmo send the start-up position of the volume control first.
template <auto w> short loadAfterVcStart(GenericAmp &amp, short page, bool)
{
    // Not looked at: a family without the setting answers -2, and the write
    // that follows reports whether the instrument took the record.
    static_cast<void>(amp.SetVC_Start(short(amp.get_a_config("VC_Startup")), false));
    return w(amp).Load(page);
}

// The volume control.
// A code's value in dB from the family's table; a code outside it gives 0.
template <size_t count> float codedDb(const float (&table)[count], int code)
{
    return code >= 0 && code < int(count) ? table[code] : 0.0f;
}

// "VC_Range" by the table of ranges that several families share, and a range
// in 31 steps (on "VC_MAP" 1 only).
float commonRange(const GenericAmp &amp);
float stepsOf31(const GenericAmp &amp);
float stepsOf31OnFirstMap(const GenericAmp &amp);

// The older families have a control when "VC_MAP" is set, the Velion families
// when "VC_Enable" is.
bool vcMapped(const GenericAmp &amp);
bool vcEnabled(const GenericAmp &amp);

// A digital control from the algorithm version major.lowest to major.highest.
template <short major, short lowest, short highest> bool digitalFromVersion(const GenericAmp &amp)
{
    const short minor = short(amp.algVerMinor);
    return short(amp.algVerMajor) == major && minor >= lowest && minor <= highest;
}

// A control of the family's moded keys: the analog range, or the digital steps
// of their size.
float modedRange(const GenericAmp &amp);
float modedStep(const GenericAmp &amp);

// Where the family's "VC_MAP" gives the control, and its range by the common
// table in 31 steps; the Velion families' digital control of moded keys.
void addMappedControl(Family &f);
void addVelionControl(Family &f);

// The position that the configuration's "VC_Pos" holds.
int positionInVcPos(const GenericAmp &amp);

// The start-up position that the Velion families keep in the configuration.
template <const char *key> short vcStartFromConfig(GenericAmp &amp, short *position)
{
    *position = short(amp.get_a_config(key));
    return 0;
}

template <const char *key> short vcStartToConfig(GenericAmp &amp, short position, RowNotice &)
{
    amp.set_a_config_short(key, position);
    return 0;
}

inline constexpr char vcStartupKey[] = "VC_Startup";

// The control of the Tarn library, which TarnNR takes with its own versions of
// the digital control.
void addTarnControl(Family &f);

// The values that several families share: the point counts of the bands,
inline constexpr BandPoints fourChannelBands { 2, 2, 4, 4, 12, 0, 0, 0, 12 };
inline constexpr BandPoints eightChannelBands { 1, 1, 1, 1, 2, 2, 2, 2, 12 };

// the keys that detection copies,
inline constexpr DetectionKeys vxDetection {
    { "Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "MANF_ID" }, 4
};
// (Brisko, Halcyra450, Tarn, TarnNR and Halcyra)
inline constexpr DetectionKeys briskoDetection { { "Platform_ID", "AlgVer_Major", "AlgVer_Minor",
                                                     "reserved1", "reserved2", "reserved3",
                                                     "MANF_ID" },
    10 };
// (Velion4 and Velion6)
inline constexpr DetectionKeys velionDetection {
    { "Platform_ID", "AlgVer_Major", "AlgVer_Minor", "LayoutVersion", "MANF_ID", "ModelID" }, 10
};

// the moded volume control of Velion4 and Velion6,
inline constexpr VcModedKeys velion46Keys { "VC_AnalogRange", "VC_DigitalNumSteps",
    "VC_DigitalStepSize" };

// the trimmers of Halcyra (all its rows) and of Halcyra450, Tarn and TarnNR
// (the first four),
inline constexpr TrimmerRow halcyraTrimmerRows[] = {
    { "High_Cut", "High Cut", "HC_MAP" },
    { "Low_Cut", "Low Cut", "LC_MAP" },
    { "threshold", "Compression Threshold", "TK_MAP" },
    { "MPO_level", "AGC-0 Threshold (MPO)", "MPO_MAP" },
    { "FB_Notch", "Feedback Notch Frequency", "FBN_MAP" },
};
inline constexpr TrimmerKeys tarnTrimmers { halcyraTrimmerRows, 4 };

// what the screens make of Tarn's and TarnNR's settings,
inline constexpr ScreenRules tarnScreens
    = ScreenRules {}.withVcSources(VcSources::enable).withVcStepRange(VcStepRange::enabled);

// and the values of the Tarn library's two-channel instruments, which TarnNR
// and Halcyra share.
constexpr FamilyValues tarnValues()
{
    return FamilyValues {}
        .withChannels(2)
        .withProgramSlots(5)
        .withTelecoilInput(2)
        .withTestTone()
        .withFixedCoilProgram()
        .withModelIdKey("reserved3")
        .withTubeTipKey("MANF_reserve_10")
        .withWholeInputEntries()
        .withTrimmers(3)
        .withPreampRule(PreampRule::secondForCoil)
        .withConfigWideKey("TimeConstants")
        .withTrimmerKeys(tarnTrimmers)
        .withDetectionKeys(briskoDetection)
        .withDemoToneKey("Switch_Tone")
        .withVcIndicator(VcIndicator::Shown)
        .withBandPoints(&fourChannelBands);
}

// The values that the families of the event data log share: the Cadmo
// library, Velion8 and Velion16.
constexpr FamilyValues eventLogFamilyValues()
{
    return FamilyValues {}
        .withProgramSlots(5)
        .withTelecoilInput(2)
        .withTestTone()
        .withNl2FamilyOption(2)
        .withTubeTipKey("MANF_reserve_10")
        .withEventDataLog()
        .withPreampRule(PreampRule::eachForItsCoil);
}

} // namespace familyrows

#endif
