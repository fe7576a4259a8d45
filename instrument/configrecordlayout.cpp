/*
 * Describes the configuration record of each instrument family as a list of fields, each with its
 * key, byte offset, bit width and write rule. A build function chains calls on a Builder: fields
 * are appended in record order, rows() then marks how they are written, and layout() copies out
 * the result. The accessors in configrecordlayouts build their layout once and return the same
 * object afterwards. forAmpType() reaches a layout through the family of an instrument code, and
 * field() finds one key in it.
 */
#include "instrument/configrecordlayout.h"

#include <initializer_list>

#include "instrument/family.h"

namespace
{

// Lays a record out field by field from offset 0.
class Builder
{
public:
    // The record size is given, not summed from the fields, so a changed field list needs the
    // matching size constant as well.
    explicit Builder(int bytes)
        : recordBytes(bytes)
    {
    }

    // The order of the keys is the order in the record: a key inserted in the middle moves every
    // later field by two bytes.
    Builder &words(std::initializer_list<const char *> keys) { return add(keys, 16); }
    Builder &longs(std::initializer_list<const char *> keys) { return add(keys, 32); }
    Builder &padding()
    {
        // Skips two bytes without creating a field. The layouts use it after an odd number of
        // 16-bit words, so that the 32-bit fields behind it start at a multiple of 4.
        offset += 2;
        return *this;
    }
    // "MANF_reserve_1" to "MANF_reserve_10", 32 bits each.
    Builder &manufacturerReserves()
    {
        for (int n = 1; n <= 10; ++n)
            append(QStringLiteral("MANF_reserve_%1").arg(n), 32);
        return *this;
    }
    // Changes fields that already exist, so it must follow the calls that append them. A key that
    // matches no field is passed over silently, and the comparison is case-sensitive: "VC_Pos"
    // does not find "VC_pos". Fields named in no call stay Kept, and a later call overrides an
    // earlier one.
    Builder &rows(ConfigWrite write, std::initializer_list<const char *> keys)
    {
        for (const char *key : keys) {
            for (ConfigRecordField &field : fields) {
                if (field.key == QLatin1String(key))
                    field.write = write;
            }
        }
        return *this;
    }
    // Sets a second key for writing and leaves key, offset and width alone. rows() and field() go
    // on comparing the first key.
    Builder &writtenFrom(const char *key, const char *writeKey)
    {
        for (ConfigRecordField &field : fields) {
            if (field.key == QLatin1String(key))
                field.writeKey = QString::fromLatin1(writeKey);
        }
        return *this;
    }
    // Returns a copy, which is why a build function may chain everything on a temporary Builder.
    // The values are matched to the members of ConfigRecordLayout by position, so the order here
    // must follow that struct.
    ConfigRecordLayout layout(const char *modelIdField, TubingRow tubing,
        const char *stepCountKey = "", bool startupQuery = false) const
    {
        return { recordBytes, fields, QString::fromLatin1(modelIdField), tubing,
            QString::fromLatin1(stepCountKey), startupQuery };
    }

private:
    Builder &add(std::initializer_list<const char *> keys, int width)
    {
        for (const char *key : keys)
            append(QString::fromLatin1(key), width);
        return *this;
    }
    void append(const QString &key, int width)
    {
        fields.append({ key, offset, width, ConfigWrite::Kept, QString() });
        // Width is in bits and offset in bytes: a 16-bit field at 6 puts the next one at 8, a
        // 32-bit field at 10.
        offset += width / 8;
    }

    int recordBytes;
    int offset = 0;
    QVector<ConfigRecordField> fields;
};

// 34 words fill bytes 0 to 67, with no 32-bit field and so no padding. Cal_Input, Mic_Cal, test
// and Active_PGM are named in no rows() call and stay Kept. The step count key must be spelled as
// in the field list, "VC_DigitalNumSteps", which differs from Velion8's "VC_Digital_Numsteps".
ConfigRecordLayout buildVelion4()
{
    return Builder(configrecordbytes::velion4)
        .words({ "ATC", "Auto_Save", "Cal_Input", "Dir_Spacing", "Low_Batt_Warning", "MAP_HC",
            "MAP_LC", "MAP_MPO", "MAP_TK", "Mic_Cal", "number_of_programs", "Power_On_Level",
            "Power_On_Delay", "Program_StartUp", "Out_Mode", "Switch_Mode", "Switch_Tone", "T1_DIR",
            "T2_DIR", "test", "Tone_Frequency", "Tone_Level", "Time_Constants", "VC_AnalogRange",
            "VC_Beep_Enable", "VC_DigitalNumSteps", "VC_DigitalStepSize", "VC_Enable", "VC_Mode",
            "VC_Startup", "Active_PGM", "T1_POS", "T2_POS", "VC_Pos" })
        .rows(ConfigWrite::Always,
            { "ATC", "Auto_Save", "Low_Batt_Warning", "MAP_HC", "MAP_LC", "MAP_MPO", "MAP_TK",
                "number_of_programs", "Power_On_Level", "Power_On_Delay", "Program_StartUp",
                "Out_Mode", "Switch_Mode", "Switch_Tone", "T1_DIR", "T2_DIR", "Tone_Frequency",
                "Tone_Level", "Time_Constants", "VC_AnalogRange", "VC_Beep_Enable",
                "VC_DigitalNumSteps", "VC_DigitalStepSize", "VC_Enable", "VC_Mode", "VC_Startup" })
        .rows(ConfigWrite::Simulated, { "VC_Pos", "T1_POS", "T2_POS", "Dir_Spacing" })
        .layout("", TubingRow::None, "VC_DigitalNumSteps");
}

ConfigRecordLayout buildVelion6()
{
    // The array behind a named initializer list lives as long as the list, so it is still there
    // when rows() reads it further down the chain.
    const std::initializer_list<const char *> always { "Auto_Telecoil_Enable",
        "Low_Battery_Warning", "number_of_programs", "Output_Mode", "Power_On_Delay",
        "Power_On_Level", "Program_Beep_Enable", "Program_StartUp", "Switch_Mode", "Tone_Frequency",
        "Tone_Level", "VC_AnalogRange", "VC_Enable", "VC_Mode", "VC_DigitalNumSteps", "VC_StartUp",
        "VC_DigitalStepSize" };
    // 20 words end at byte 40. 17 of them are written always and Dir_Spacing is Simulated, which
    // leaves Cal_Input and Mic_Cal as Kept.
    return Builder(configrecordbytes::velion6)
        .words({ "Auto_Telecoil_Enable", "Cal_Input", "Dir_Spacing", "Low_Battery_Warning",
            "Mic_Cal", "number_of_programs", "Output_Mode", "Power_On_Delay", "Power_On_Level",
            "Program_Beep_Enable", "Program_StartUp", "Switch_Mode", "Tone_Frequency", "Tone_Level",
            "VC_AnalogRange", "VC_Enable", "VC_Mode", "VC_DigitalNumSteps", "VC_StartUp",
            "VC_DigitalStepSize" })
        .rows(ConfigWrite::Always, always)
        .rows(ConfigWrite::Simulated, { "Dir_Spacing" })
        .layout("", TubingRow::None, "VC_DigitalNumSteps");
}

// 32 words end at byte 64, already a multiple of 4, so the ten 32-bit reserves follow without
// padding and end at 104. This is the one layout with ClearsFlagsWhenSimulated for its tubing row.
ConfigRecordLayout buildVelion8()
{
    return Builder(configrecordbytes::velion8)
        .words({ "AutoSave_Enable", "ATC", "EnableHPmode", "Noise_Level", "POL", "POD", "AD_Sens",
            "Cal_Input", "Dir_Spacing", "Mic_Cal", "number_of_programs", "PGM_Startup",
            "Switch_Mode", "Program_Prompt_Mode", "Warning_Prompt_Mode", "Tone_Frequency",
            "Tone_Level", "VC_Enable", "VC_Analog_Range", "VC_Digital_Numsteps",
            "VC_Digital_Startup", "VC_Digital_Stepsize", "VC_Mode", "VC_pos", "VC_Prompt_Mode",
            "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "PlatformID", "reserved1", "reserved2",
            "test" })
        .manufacturerReserves()
        .rows(ConfigWrite::Always,
            { "number_of_programs", "Switch_Mode", "VC_Mode", "VC_Analog_Range", "AD_Sens",
                "Tone_Frequency", "Tone_Level", "Noise_Level", "ATC", "POL", "POD", "EnableHPmode",
                "AutoSave_Enable", "Program_Prompt_Mode", "Warning_Prompt_Mode", "VC_Prompt_Mode",
                "PGM_Startup", "VC_Enable", "VC_Digital_Numsteps", "VC_Digital_Startup",
                "VC_Digital_Stepsize" })
        .rows(ConfigWrite::Simulated, { "VC_pos", "Dir_Spacing" })
        .layout("reserved1", TubingRow::ClearsFlagsWhenSimulated, "VC_Digital_Numsteps");
}

// 33 words end at byte 66; the padding moves the reserves to 68, and they end at 108. MANF_ID is
// written always here, while the other layouts that have it leave it Kept. The fourth trimmer's
// two fields are marked Skipped, so they differ from the plain Kept of "test" or the reserved
// words.
ConfigRecordLayout buildHalcyra450()
{
    return Builder(configrecordbytes::halcyra450)
        .words({ "number_of_programs", "VC_MAP", "VC_Range", "VC_Pos", "TK_MAP", "HC_MAP", "LC_MAP",
            "MPO_MAP", "T1_DIR", "T2_DIR", "T3_DIR", "T4_DIR", "Channel_Config", "CoilPGM",
            "Dir_Spacing", "MANF_ID", "OutMode", "Switch_Tone", "Low_Batt_Warning",
            "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants", "Mic_Expansion", "reserved1",
            "reserved2", "reserved3", "reserved4", "test", "T1_POS", "T2_POS", "T3_POS", "T4_POS" })
        .padding()
        .manufacturerReserves()
        .rows(ConfigWrite::Always,
            { "number_of_programs", "VC_MAP", "VC_Range", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP",
                "T1_DIR", "T2_DIR", "T3_DIR", "Channel_Config", "CoilPGM", "MANF_ID", "OutMode",
                "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC",
                "TimeConstants", "Mic_Expansion" })
        .rows(ConfigWrite::Simulated, { "VC_Pos", "T1_POS", "T2_POS", "T3_POS", "Dir_Spacing" })
        .rows(ConfigWrite::Skipped, { "T4_DIR", "T4_POS" })
        .layout("reserved3", TubingRow::ClearsFlags);
}

// 24 words end at byte 48 and the reserves run from there to 88. The step count argument is passed
// only to reach the last one: Brisko and Cadmo are the two layouts that turn startupQuery on.
ConfigRecordLayout buildBrisko()
{
    return Builder(configrecordbytes::brisko)
        .words({ "number_of_programs", "program_switch_mode", "VC_MAP", "VC_Range", "VC_pos",
            "Dir_Spacing", "Mic_Cal", "Cal_Input", "Power_On_Delay", "Power_On_Level", "MANF_ID",
            "OutMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level",
            "Auto_Tcoil", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "reserved3",
            "reserved4", "test" })
        .manufacturerReserves()
        .rows(ConfigWrite::Always,
            { "number_of_programs", "program_switch_mode", "VC_MAP", "VC_Range", "Power_On_Delay",
                "Power_On_Level", "OutMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency",
                "Tone_Level", "Auto_Tcoil" })
        .rows(ConfigWrite::Simulated, { "Dir_Spacing", "VC_pos" })
        .layout("reserved3", TubingRow::ClearsFlags, "", true);
}

// 15 words end at byte 30. All but VC_pos are written always, so no field of this record stays
// Kept.
ConfigRecordLayout buildVarnellEG()
{
    return Builder(configrecordbytes::varnellEG)
        .words({ "number_of_programs", "VC_MAP", "VC_Mode", "VC_NumSteps", "VC_Stepsize", "VC_pos",
            "SW_Mode", "OpMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level",
            "ATC", "CoilPGM", "TKCal" })
        .rows(ConfigWrite::Always,
            { "number_of_programs", "VC_MAP", "VC_Mode", "VC_NumSteps", "VC_Stepsize", "SW_Mode",
                "OpMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC",
                "CoilPGM", "TKCal" })
        .rows(ConfigWrite::Simulated, { "VC_pos" })
        .layout("", TubingRow::None, "VC_NumSteps");
}

// 30 words end at byte 60, so the reserves need no padding and end at 100. The word list resembles
// Tarn's but has SW_Mode and FBN_MAP and lacks Mic_Expansion, which shifts the offsets: TK_MAP is
// at 10 here and at 8 there.
ConfigRecordLayout buildHalcyra()
{
    return Builder(configrecordbytes::halcyra)
        .words({ "number_of_programs", "VC_MAP", "VC_Range", "VC_pos", "SW_Mode", "TK_MAP",
            "HC_MAP", "LC_MAP", "MPO_MAP", "FBN_MAP", "T1_DIR", "T2_DIR", "T3_DIR", "CoilPGM",
            "MANF_ID", "OutMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level",
            "ATC", "TimeConstants", "reserved1", "reserved2", "reserved3", "reserved4", "test",
            "T1_POS", "T2_POS", "T3_POS" })
        .manufacturerReserves()
        .rows(ConfigWrite::Always,
            { "number_of_programs", "VC_MAP", "VC_Range", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP",
                "FBN_MAP", "T1_DIR", "T2_DIR", "T3_DIR", "CoilPGM", "OutMode", "Switch_Tone",
                "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants" })
        .rows(ConfigWrite::Simulated, { "VC_pos", "T1_POS", "T2_POS", "T3_POS" })
        .rows(ConfigWrite::Skipped, { "SW_Mode" })
        .layout("reserved3", TubingRow::ClearsFlags);
}

// TarnNR, and Tarn, whose record is TarnNR's.
ConfigRecordLayout buildTarnRecord(int bytes)
{
    // 29 words end at byte 58, the padding moves the reserves to 60, and they end at 100. Only the
    // record size comes from the caller, so a change here alters both families.
    return Builder(bytes)
        .words({ "number_of_programs", "VC_MAP", "VC_Range", "VC_pos", "TK_MAP", "HC_MAP", "LC_MAP",
            "MPO_MAP", "T1_DIR", "T2_DIR", "T3_DIR", "CoilPGM", "MANF_ID", "OutMode", "Switch_Tone",
            "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants",
            "Mic_Expansion", "reserved1", "reserved2", "reserved3", "reserved4", "test", "T1_POS",
            "T2_POS", "T3_POS" })
        .padding()
        .manufacturerReserves()
        .rows(ConfigWrite::Always,
            { "number_of_programs", "VC_MAP", "VC_Range", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP",
                "T1_DIR", "T2_DIR", "T3_DIR", "CoilPGM", "OutMode", "Switch_Tone",
                "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants",
                "Mic_Expansion" })
        .rows(ConfigWrite::Simulated, { "VC_pos", "T1_POS", "T2_POS", "T3_POS" })
        .layout("reserved3", TubingRow::ClearsFlags);
}

// 26 words end at byte 52, and the reserves run to 92. "EnableHPMode" has a capital M, unlike
// Velion8's "EnableHPmode", so the key cannot be shared between the two.
ConfigRecordLayout buildCadmo()
{
    return Builder(configrecordbytes::cadmo)
        .words({ "number_of_programs", "Switch_Mode", "VC_MAP", "VC_Range", "VC_pos", "Dir_Spacing",
            "AD_Sens", "MANF_ID", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level",
            "Tone_Reference", "Noise_Level", "ATC", "POL", "POD", "Cal_Input", "Mic_Cal",
            "EnableHPMode", "PlatformID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2",
            "test" })
        .manufacturerReserves()
        .rows(ConfigWrite::Always,
            { "number_of_programs", "Switch_Mode", "VC_MAP", "VC_Range", "AD_Sens", "Switch_Tone",
                "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "Tone_Reference", "Noise_Level",
                "ATC", "POL", "POD", "EnableHPMode" })
        .rows(ConfigWrite::Simulated, { "Dir_Spacing", "VC_pos" })
        .layout("reserved1", TubingRow::ClearsFlags, "", true);
}

// The VO1 switch mode is read and written under one key, so that a write
// after a read hands the driver what the read gave.
ConfigRecordLayout buildVo1()
{
    // The 32-bit fields are spread here, so the chain alternates. 24 words end at 48, four longs
    // at 64, aux1 takes 64 and 65, and the padding brings reserved1 to 68. The last five words run
    // from 72 to 82. These four reserves are listed by hand because manufacturerReserves() would
    // append ten.
    return Builder(configrecordbytes::vo1)
        .words({ "number_of_programs", "switch_mode", "HPFO_MAP", "HPFC_MAP", "LPF_MAP", "FBN_MAP",
            "HCTH_MAP", "LCTH_MAP", "HCR_MAP", "LCR_MAP", "TG_MAP", "MPO_MAP", "VC_MAP", "aux3",
            "trim_dir_1", "trim_dir_2", "trim_dir_3", "trim_dir_4", "trim_pos_1", "trim_pos_2",
            "trim_pos_3", "trim_pos_4", "VC_pos", "MANF_ID" })
        .longs({ "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4" })
        .words({ "aux1" })
        .padding()
        .longs({ "reserved1" })
        .words({ "reserved2", "reserved3", "test", "AlgVer_Major", "AlgVer_Minor" })
        .writtenFrom("switch_mode", "program_switch_mode")
        .rows(ConfigWrite::Always,
            { "number_of_programs", "switch_mode", "HPFO_MAP", "HPFC_MAP", "LPF_MAP", "FBN_MAP",
                "HCTH_MAP", "LCTH_MAP", "HCR_MAP", "LCR_MAP", "TG_MAP", "MPO_MAP", "VC_MAP",
                "trim_dir_1", "trim_dir_2", "trim_dir_3", "trim_dir_4" })
        .rows(ConfigWrite::Trailing, { "aux1", "aux3" })
        .rows(ConfigWrite::Simulated,
            { "VC_pos", "trim_pos_1", "trim_pos_2", "trim_pos_3", "trim_pos_4" })
        .layout("reserved2", TubingRow::None);
}

// The manufacturer reserves have mixed widths and do not stand together: numbers 1 and 3 are words
// at 18 and 20, numbers 2 and 4 are 32-bit fields at 36 and 40. The 18 words end at 36, so the
// longs need no padding, and reserved1 ends at 48.
ConfigRecordLayout buildDo2()
{
    return Builder(configrecordbytes::do2)
        .words({ "number_of_programs", "program_switch_mode", "VC_MAP", "VC_pos", "Dir_Spacing",
            "Mic_Cal", "Cal_Input", "FB_Filter_Config", "MANF_ID", "MANF_reserve_1",
            "MANF_reserve_3", "OutMode", "reserved2", "reserved3", "test", "AlgVer_Major",
            "AlgVer_Minor", "Switch_Tone" })
        .longs({ "MANF_reserve_2", "MANF_reserve_4", "reserved1" })
        .rows(ConfigWrite::Always,
            { "number_of_programs", "program_switch_mode", "VC_MAP", "FB_Filter_Config" })
        .rows(ConfigWrite::Trailing, { "OutMode", "Switch_Tone" })
        .rows(ConfigWrite::Simulated, { "VC_pos", "Dir_Spacing" })
        .layout("reserved2", TubingRow::None);
}

// 20 words end at byte 40, and the reserves run to 80. OutMode and Switch_Tone are written always
// here, where DO2 marks them Trailing.
ConfigRecordLayout buildVx3()
{
    return Builder(configrecordbytes::vx3)
        .words({ "number_of_programs", "program_switch_mode", "VC_MAP", "VC_pos", "Dir_Spacing",
            "Mic_Cal", "Cal_Input", "FB_Filter_Config", "MANF_ID", "OutMode", "Switch_Tone",
            "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "AlgVer_Major", "AlgVer_Minor",
            "reserved1", "reserved2", "reserved3", "test" })
        .manufacturerReserves()
        .rows(ConfigWrite::Always,
            { "number_of_programs", "program_switch_mode", "VC_MAP", "FB_Filter_Config", "OutMode",
                "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level" })
        .rows(ConfigWrite::Simulated, { "VC_pos", "Dir_Spacing" })
        .layout("reserved2", TubingRow::ClearsFlags);
}

// Two gaps keep the 32-bit fields aligned: three words end at 6 and the longs start at 8, then
// seven words from 20 end at 34 and sw_beep_duration starts at 36. The last eleven words run from
// 40 to 62.
ConfigRecordLayout buildCalder()
{
    Builder builder(configrecordbytes::calder);
    builder.words({ "num_programs", "startup_delay", "low_batt_thres" })
        .padding()
        .longs({ "batt_check_interval", "low_batt_thres_count", "low_batt_beep_duration" })
        .words({ "batt_kill_thres", "sw_mode", "sw_beep_enable", "sw_beep_freq", "sw_beep_level",
            "sw_beep_single", "sw_beep_audio_disable" })
        .padding()
        .longs({ "sw_beep_duration" })
        .words({ "shut_down_beep_number", "warning_beep_freq", "warning_beep_level",
            "warning_beep_number", "user_control_mode", "vc_Range", "vc_step_size",
            "vc_enable_beeps", "rocker_mode", "rocker_long_threshold", "DataLog_enable" });
    // Names all 25 fields, so a field added above has to be added here too or it stays Kept.
    builder.rows(ConfigWrite::Always,
        { "num_programs", "startup_delay", "low_batt_thres", "batt_check_interval",
            "low_batt_thres_count", "low_batt_beep_duration", "batt_kill_thres", "sw_mode",
            "sw_beep_enable", "sw_beep_freq", "sw_beep_level", "sw_beep_single",
            "sw_beep_audio_disable", "sw_beep_duration", "shut_down_beep_number",
            "warning_beep_freq", "warning_beep_level", "warning_beep_number", "user_control_mode",
            "vc_Range", "vc_step_size", "vc_enable_beeps", "rocker_mode", "rocker_long_threshold",
            "DataLog_enable" });
    return builder.layout("", TubingRow::None);
}

ConfigRecordLayout buildTarn()
{
    return buildTarnRecord(configrecordbytes::tarn);
}

ConfigRecordLayout buildTarnNR()
{
    return buildTarnRecord(configrecordbytes::tarnNR);
}

// The layout, built on first use.
template <ConfigRecordLayout (*build)()> const ConfigRecordLayout &built()
{
    // Each build function gives its own instance of the template and so its own static layout. The
    // language makes the first initialisation run once even with several threads, and the
    // reference stays valid until the program ends.
    static const ConfigRecordLayout layout = build();
    return layout;
}

} // namespace

namespace configrecordlayouts
{
const ConfigRecordLayout &vo1()
{
    return built<buildVo1>();
}
const ConfigRecordLayout &do2()
{
    return built<buildDo2>();
}
const ConfigRecordLayout &vx3()
{
    return built<buildVx3>();
}
const ConfigRecordLayout &brisko()
{
    return built<buildBrisko>();
}
const ConfigRecordLayout &halcyra450()
{
    return built<buildHalcyra450>();
}
const ConfigRecordLayout &tarn()
{
    return built<buildTarn>();
}
const ConfigRecordLayout &tarnNR()
{
    return built<buildTarnNR>();
}
const ConfigRecordLayout &halcyra()
{
    return built<buildHalcyra>();
}
const ConfigRecordLayout &cadmo()
{
    return built<buildCadmo>();
}
const ConfigRecordLayout &varnellEG()
{
    return built<buildVarnellEG>();
}
const ConfigRecordLayout &velion4()
{
    return built<buildVelion4>();
}
const ConfigRecordLayout &velion6()
{
    return built<buildVelion6>();
}
const ConfigRecordLayout &velion8()
{
    return built<buildVelion8>();
}
const ConfigRecordLayout &calder()
{
    return built<buildCalder>();
}
} // namespace configrecordlayouts

// Null for a code without a family and for a family without a layout, so callers must test the
// result. The pointer is not owned by the caller.
const ConfigRecordLayout *ConfigRecordLayout::forAmpType(int ampType)
{
    const Family *family = familyOf(ampType);
    return family && family->configLayout ? &family->configLayout() : nullptr;
}

// Gives the first field with exactly this key, or null. The pointer leads into the layout's own
// list and lasts only as long as that list is unchanged.
const ConfigRecordField *ConfigRecordLayout::field(const QString &key) const
{
    for (const ConfigRecordField &candidate : fields) {
        if (candidate.key == key)
            return &candidate;
    }
    return nullptr;
}
