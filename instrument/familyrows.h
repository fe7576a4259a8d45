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
#include "instrument/recordexchange.h"
#include "instrument/tuningarraylinks.h"

// The rows of the family table and the shapes their operations share.
namespace familyrows {

// The version of the records that the program speaks to every library.
constexpr int16_t recordVersion = 1;

// A fixed-size record between the buffer and the wrapper's read or write.
template <auto wrapper, auto read, auto write> short exchange(GenericAmp &amp, void *record, bool toDriver)
{
    return exchangeRecord(amp.*wrapper, read, write, record, toDriver);
}

// The wrapper method with the operation's arguments as they stand.
template <auto wrapper, auto method, typename... Args> short call(GenericAmp &amp, Args... args)
{
    return ((amp.*wrapper).*method)(args...);
}

// The wrapper method that takes none of the operation's arguments.
template <auto wrapper, auto method, typename... Args> short callBare(GenericAmp &amp, Args...)
{
    return ((amp.*wrapper).*method)();
}

// A program switch: with audio on by the one method, without by the other.
template <auto wrapper, auto withAudio, auto withoutAudio>
short selectProgram(GenericAmp &amp, short program, bool audioOn)
{
    auto &driver = amp.*wrapper;
    return audioOn ? (driver.*withAudio)(program) : (driver.*withoutAudio)(program);
}

// The wrapper class of a slot member.
template <auto wrapper>
using WrapperOf = std::remove_reference_t<decltype(std::declval<GenericAmp &>().*wrapper)>;

// The side the programmer points at, which VarnellEG and Calder pass along.
inline short currentSide(GenericAmp &amp)
{
    short side = 0;
    amp.Get_RL_Channel(&side);
    return side;
}

// A response is 65 values in point order; every family's response record is
// those values, so the buffer passes as whichever record the call takes.
constexpr int responsePoints = 65;
using FloatResponse = std::array<float, responsePoints>;
using IntResponse = std::array<int16_t, responsePoints>;

template <typename Values> struct ResponseRecord {
    Values &values;
    template <typename Record> operator Record *() const { return reinterpret_cast<Record *>(values.data()); }
};

inline FloatResponse floatsOf(const QStringList &items)
{
    FloatResponse values{};
    for (int k = 0; k < responsePoints && k < items.size(); ++k)
        values[size_t(k)] = items[k].toFloat();
    return values;
}

inline IntResponse shortsOf(const QStringList &items)
{
    IntResponse values{};
    const FloatResponse floats = floatsOf(items);
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = int16_t(floats[k]);
    return values;
}

// The response record to the wrapper, and with the side where the call takes
// it (sided).
template <auto w, auto method, typename Values, bool sided> short sendValues(GenericAmp &amp, Values &values)
{
    if constexpr (sided)
        return ((amp.*w).*method)(ResponseRecord<Values>{values}, currentSide(amp));
    else
        return ((amp.*w).*method)(ResponseRecord<Values>{values});
}

template <auto w, auto method, bool sided = false> short sendResponse(GenericAmp &amp, const QStringList &response)
{
    FloatResponse values = floatsOf(response);
    return sendValues<w, method, FloatResponse, sided>(amp, values);
}

template <auto w, auto method, bool sided = false> short sendIntResponse(GenericAmp &amp, const QStringList &response)
{
    IntResponse values = shortsOf(response);
    return sendValues<w, method, IntResponse, sided>(amp, values);
}

// The response record for the input level from the wrapper.
template <auto w, auto method, typename Values, bool sided> short fetchValues(GenericAmp &amp, short level, Values &values)
{
    if constexpr (sided)
        return ((amp.*w).*method)(level, ResponseRecord<Values>{values}, currentSide(amp));
    else
        return ((amp.*w).*method)(level, ResponseRecord<Values>{values});
}

template <auto w, auto method, bool sided = false>
short modelledResponse(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    FloatResponse values{};
    const short result = fetchValues<w, method, FloatResponse, sided>(amp, inputLevel, values);
    response = QVector<float>(values.begin(), values.end());
    return result;
}

template <auto w, auto method, bool sided = false>
short modelledIntResponse(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    IntResponse values{};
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
    f.load = [](GenericAmp &amp, short page, bool) { return (amp.*w).Load(page); };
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
inline void addLayouts(Family &f, const ConfigRecordLayout &(*config)(), const ParamRecordLayout &(*params)(),
                       QVector<TuningArrayLink> (*links)(const GenericAmp &))
{
    f.configLayout = config;
    f.paramLayout = params;
    f.tuningLinks = links;
}

inline Family withLayouts(Family f, const ConfigRecordLayout &(*config)(), const ParamRecordLayout &(*params)(),
                          QVector<TuningArrayLink> (*links)(const GenericAmp &))
{
    addLayouts(f, config, params, links);
    return f;
}

// Every family library but Calder's, made ready together.
short initializeLibraries(GenericAmp &amp);

// The model id into the configuration (the VX library's and LumbraVX3's
// stored 896 lower above 127), or into the manufacturer data.
short writeModelIdToConfig(GenericAmp &amp, short id);
short writeShiftedModelIdToConfig(GenericAmp &amp, short id);
short writeModelIdToMda(GenericAmp &amp, short id);

// Data log, manufacturer data, tubing and tip (familyrowsdatalog.cpp): the
// event logs of the Cadmo library and of Velion8,
short readCadmoDataLog(GenericAmp &amp, QHash<QString, int> &log);
short readVelion8DataLog(GenericAmp &amp, QHash<QString, int> &log);

// the tubing and tip/vent types in the configuration,
void writeTubeTipToConfig(GenericAmp &amp, int tubing, int tipVent);
int tubingFromConfig(GenericAmp &amp);

// the manufacturer data of VarnellEG, Velion4 and Velion6 (the model id, and
// the types there), Velion16's data log and types, and Calder's data log and
// manufacturer data.
void addVarnellEgMda(Family &f);
void addVelion4Mda(Family &f);
void addVelion6Mda(Family &f);
void addVelion16LogAndTypes(Family &f);
void addCalderLogAndMda(Family &f);

// The packed word of the types at that byte offset of the identity record
// that the wrapper's detection fills. Every family's record fits in sixteen
// words, so the buffer passes as whichever record the call takes.
template <auto w, auto detect, int offset> short detectTubeTip(GenericAmp &amp, int &word)
{
    static_assert(offset % 4 == 0 && offset < 64, "a word of the identity record");
    alignas(8) std::array<int32_t, 16> record{};
    const short result = ((amp.*w).*detect)(ResponseRecord<std::array<int32_t, 16>>{record});
    word = record[offset / 4];
    return result;
}

// The types of the families that keep them in the configuration.
template <auto w, auto detect, int offset = 52> void addConfigTubeTip(Family &f)
{
    f.detectTubeTip = detectTubeTip<w, detect, offset>;
    f.writeTubeTip = writeTubeTipToConfig;
    f.readTubing = tubingFromConfig;
}

// A family of all those blocks that locks whole and switches sound on for a
// program, with its factory defaults: Tarn, TarnNR, Halcyra and the Cadmo
// library.
template <auto w, auto configDefaults, auto programDefaults> Family standardFamily(int ampType)
{
    using W = WrapperOf<w>;
    Family f{ampType};
    addRecords<w>(f);
    addPages<w>(f);
    addLink<w>(f);
    addTests<w>(f);
    addResponses<w>(f);
    addIntResponses<w>(f);
    addConfigTubeTip<w, &W::Detect>(f);
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = call<w, &W::Audio_on>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    f.configDefaults = configDefaults;
    f.programDefaults = programDefaults;
    return f;
}

// The volume control of each family (familyrowsvc.cpp): DO2's serves its
// special form too.
void vo1Control(Family &f);
void do2Control(Family &f);
void vx3Control(Family &f);
void briskoControl(Family &f);
void halcyra450Control(Family &f);
void tarnControl(Family &f);
void tarnNrControl(Family &f);
void halcyraControl(Family &f);
void cadmoControl(Family &f);
void cadmo4Control(Family &f);
void varnellEgControl(Family &f);
void velion4Control(Family &f);
void velion6Control(Family &f);
void velion8Control(Family &f);
void velion16Control(Family &f);
void calderControl(Family &f);

// What the screens ask of a family beyond its values (familyrowsscreens.cpp).
void velion4ModeRows(Family &f);

// One row per family code.
Family vo1();
Family do2(int ampType);
Family vx3();
Family brisko();
Family halcyra450();
Family cadmo(int ampType);
Family varnellEg();
Family velion4();
Family velion6();
Family velion8();
Family velion16();
Family calder();

} // namespace familyrows

#endif
