// Calder: eight channels of its own library, with the usage log, the
// manufacturer data that takes a write code, and a volume control of its own.
#include "instrument/calder.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"
#include "instrument/rawrecord.h"

namespace familyrows
{

namespace
{

// The point counts of its bands.
constexpr BandPoints calderBands { 2, 2, 2, 2, 4, 4, 7, 9, 32 };

// Its configuration transfer carries the count of programs as "num_programs";
// the automatic telecoil switch is in the program.
constexpr FamilyValues calderValues
    = FamilyValues {}
          .withChannels(8)
          .withProgramSlots(5)
          .withTelecoilInput(1)
          .withAtcKeys(AtcKeys { nullptr, "Input_Mode", "num_programs" })
          .withDataLog(DataLogKind::usage)
          .withVcIndicator(VcIndicator::Hidden)
          .withBandPoints(&calderBands)
          .withScreens(ScreenRules {}.withGroupedBandHandles());

// The library's records: the words krt reads or writes lie within these.
constexpr int calderDataLogBytes = 180;
constexpr int calderMdaBytes = 432;
constexpr int calderWriteCodeOffset = 416;
constexpr int calderModelIdOffset = 428;
// The library accepts a manufacturer-data write only with this word.
constexpr int32_t calderWriteCode = 0x4D444157;

using CalderLog = RawRecord<calderDataLogBytes>;
using CalderMda = RawRecord<calderMdaBytes>;

// Calder's manufacturer data is read from its page 2 first; a model id is not
// written over data that could not be read, nor locked when the driver refused it.
short writeCalderModelId(GenericAmp &amp, short)
{
    if (const short read = amp.Read(2))
        return read;
    if (const short set = amp.Set_MDA(1))
        return set;
    return amp.Lock(1);
}

short lockCalder(GenericAmp &amp, short page, RowNotice &)
{
    if (page == -2 || page == -1) {
        const short result = amp.ampCalder.Lock(0);
        return result == 0 ? amp.ampCalder.Lock(2) : result;
    }
    return amp.ampCalder.Lock(page >= 0 && page <= 2 ? page : 0);
}

short loadCalder(GenericAmp &amp, short, bool doActivate)
{
    // An activation that failed shows in the write that follows.
    if (doActivate)
        static_cast<void>(amp.ampCalder.Activate());
    return amp.ampCalder.Load();
}

short calderResponse(GenericAmp &amp, short inputLevel, QVector<float> &response)
{
    FloatResponse values {};
    const short result = amp.ampCalder.get_FR_Array(
        inputLevel, values.data(), currentSide(amp), short(amp.instrumentProgram()));
    response = QVector<float>(values.begin(), values.end());
    return result;
}

// The Calder write takes the record alone.
short exchangeCalderConfig(GenericAmp &amp, void *record, bool toDriver)
{
    auto *config = static_cast<Calder_Config *>(record);
    return toDriver ? amp.ampCalder.Set_config(config) : amp.ampCalder.Get_config(1, config);
}

void storeCalderLog(QHash<QString, int> &log, const CalderLog &record)
// clang-format off
{
    const char *const first[] = {"usage_Logg_enabled", "total_time",   "activation_count",
                                 "time_in_mem1",       "time_in_mem2", "time_in_mem3",
                                 "time_in_mem4",       "time_in_mem5", "usage_buffer_enabled"};
    for (int k = 0; k < 9; ++k)
        log.insert(first[k], record.word(4 * k));
    const int activations = record.word(8);
    for (int i = 0; i < 16; ++i) {
        const int ring = ((activations - 3 - i) % 16 + 16) % 16;
        log.insert(QString("usage_buffer%1").arg(i), record.word(36 + 4 * ring));
    }
    const char *const battery[] = {"batt_life_enabled", "new_batt_thres", "old_batt_thres",
                                   "volume_ambient_noise_enabled", "num_of_batt_change"};
    for (int k = 0; k < 5; ++k)
        log.insert(battery[k], record.word(100 + 4 * k));
    for (int i = 0; i < 5; ++i) {
        log.insert(QString("avg_volume%1").arg(i), record.word(120 + 4 * i));
        log.insert(QString("avg_amb_noise%1").arg(i), record.word(140 + 4 * i));
        log.insert(QString("gain_noise_gradient%1").arg(i), record.word(160 + 4 * i));
    }
}
// clang-format on

short readCalderDataLog(GenericAmp &amp, QHash<QString, int> &log)
{
    amp.selectOwnChannel();
    CalderLog record;
    const short result = amp.Get_DataLog(record.as<Calder_DataLog>());
    storeCalderLog(log, record);
    return result;
}

// The Calder library's record has no version.
short setCalderModelId(GenericAmp &amp, short)
{
    CalderMda mda;
    const short read = amp.ampCalder.Get_MDA(mda.as<Calder_MDA>());
    if (read != 0)
        return read;
    mda.setWord(calderWriteCodeOffset, calderWriteCode);
    mda.setWord(calderModelIdOffset, amp.modelId);
    return amp.ampCalder.Set_MDA(mda.as<Calder_MDA>());
}

// Calder's control is its "vc_Range" in dB, 6 to 36 by sixes; none when a
// rocker in mode 2 works the user control.
void addCalderControl(Family &f)
{
    f.hasVc = [](const GenericAmp &amp) {
        if (amp.get_a_config("vc_Range") == 0)
            return false;
        return !(
            amp.get_a_config("user_control_mode") == 3 && amp.get_a_config("rocker_mode") == 2);
    };
    f.vcRangeDb = [](const GenericAmp &amp) {
        const int range = amp.get_a_config("vc_Range");
        return range > 0 && range <= 36 && range % 6 == 0 ? float(range) : 0.0f;
    };
    f.vcStepSizeDb = [](const GenericAmp &amp) {
        if (amp.get_a_config("user_control_mode") == 0)
            return stepsOf31(amp);
        return float(amp.get_a_config("vc_step_size"));
    };
    f.vcPositionIndex = [](const GenericAmp &) { return 0; };
}

} // namespace

Family calder()
{
    constexpr auto w = &slotWrapper<::Calder>;
    using W = Calder;
    Family f { AmpTypeCode::typeCalder };
    f.exchangeConfig = exchangeCalderConfig;
    f.exchangeParams = exchange<w, &W::Get_Params, &W::Set_Params>;
    f.read = call<w, &W::Read>;
    f.load = loadCalder;
    f.lock = lockCalder;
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
    f.initialize = call<w, &W::initialize>;
    f.writeModelId = writeCalderModelId;
    f.readDataLog = readCalderDataLog;
    // Its manufacturer data is read only to write the model id into it.
    f.readMda = [](GenericAmp &, short) { return short(-2); };
    f.writeMdaModelId = setCalderModelId;
    f.configDefaults = &GenericAmp::setConfigDefaultsCalder;
    f.programDefaults = &GenericAmp::setProgramDefaultsCalder;
    addLayouts(
        f, configrecordlayouts::calder, paramrecordlayouts::calder, tuningarraylinks::calder);
    addCalderControl(f);
    f.values = calderValues;
    return f;
}

} // namespace familyrows
