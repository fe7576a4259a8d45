/*
 * Produces the PGM texts that tests read into a slot, together with the values in them. Three
 * fixed layouts list a family's keys in the order of the file's lines, and layoutLines turns a
 * layout into text by asking a caller's function for each value; familyLines does the same from a
 * family's key rows. inRangeValue and extremeValue compute a value from amp type, name and
 * program, so a test can compute it again when checking the slot. Throughout, program -1 means the
 * configuration, and number_of_programs is one less than the number of programs.
 */
#include "tests/files/pgmlayouts.h"

#include "catalogue/ampparamlookups.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "tests/support/rangeends.h"

namespace
{

// The file writes "BEQ1" where the slot stores "BEQ1_gain"; the first member of a LayoutKey is the
// file's key, the second the stored name.
std::vector<LayoutKey> bandGains()
{
    std::vector<LayoutKey> gains;
    for (int band = 1; band <= 12; ++band)
        gains.push_back({ QString("BEQ%1").arg(band), QString("BEQ%1_gain").arg(band) });
    return gains;
}

// "C1_<kind>" to "C8_<kind>", each its own name.
std::vector<LayoutKey> channelRun(const char *kind)
{
    std::vector<LayoutKey> run;
    for (int channel = 1; channel <= 8; ++channel) {
        const QString key = QString("C%1_%2").arg(channel).arg(kind);
        run.push_back({ key, key });
    }
    return run;
}

// Keeps the order of the parts and of the keys within them, which becomes the order of the lines
// in the file.
std::vector<LayoutKey> joined(std::initializer_list<std::vector<LayoutKey>> parts)
{
    std::vector<LayoutKey> all;
    for (const std::vector<LayoutKey> &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<LayoutKey> same(std::initializer_list<const char *> keys)
{
    std::vector<LayoutKey> list;
    for (const char *key : keys)
        list.push_back({ key, key });
    return list;
}

QString valueLine(const QString &key, int value)
{
    // The equals sign stands inside the quotes and the value outside them, so TKCal with 7 becomes
    // "TKCal = ",7.
    return QString("\"%1 = \",%2").arg(key).arg(value);
}

// The keys of a slot that a family's PGM lists have no entry for. The lists
// are the files' own: they stay as they are.
const KeyGap listGaps[] = {
    { 2, false, "MANF_ID" },
    { 2, false, "switch_mode" },
    { 2, true, "EnvMod" },
    { 2, true, "FBC_Enable" },
    { 5, false, "Cal_Input" },
    { 5, false, "FB_Filter_Config" },
    { 5, false, "MANF_ID" },
    { 5, false, "Mic_Cal" },
    { 5, false, "aux1" },
    { 5, false, "test" },
    { 5, true, "EnvMod" },
    { 5, true, "Mic_Cal" },
    { 6, false, "FB_Filter_Config" },
    { 6, false, "MANF_ID" },
    { 6, true, "EnvMod" },
    { 6, true, "Mic_Cal" },
    { 7, false, "MANF_ID" },
    { 7, false, "VC_Startup" },
    { 7, true, "EnvMod" },
    { 7, true, "MPO1_level" },
    { 7, true, "MPO2_level" },
    { 7, true, "MPO3_level" },
    { 7, true, "MPO4_level" },
    { 7, true, "MPO5_level" },
    { 7, true, "MPO6_level" },
    { 7, true, "MPO7_level" },
    { 7, true, "Preamplifier" },
    { 8, false, "MANF_ID" },
    { 8, true, "EnvMod" },
    { 8, true, "TimeConstants" },
    { 9, false, "Dir_Spacing" },
    { 9, false, "MANF_ID" },
    { 9, false, "Threshold" },
    { 9, true, "Cal_Input" },
    { 9, true, "EnvMod" },
    { 9, true, "TimeConstants" },
    { 10, false, "Cal_Input" },
    { 10, false, "Dir_Spacing" },
    { 10, false, "EnableHPMode" },
    { 10, false, "MANF_ID" },
    { 10, false, "Mic_Cal" },
    { 10, true, "EnvMod" },
    { 10, true, "Mic_Cal" },
    { 16, false, "Dir_Spacing" },
    { 16, false, "MANF_ID" },
    { 16, false, "Threshold" },
    { 16, false, "test" },
    { 16, true, "Cal_Input" },
    { 16, true, "EnvMod" },
    { 16, true, "TimeConstants" },
    { 18, false, "Dir_Spacing" },
    { 18, false, "FBN_MAP" },
    { 18, false, "MANF_ID" },
    { 18, false, "Threshold" },
    { 18, true, "Cal_Input" },
    { 18, true, "EnvMod" },
    { 18, true, "TimeConstants" },
    { 19, true, "Cal_Input" },
    { 19, true, "EnvMod" },
    { 20, false, "Cal_Input" },
    { 20, false, "Dir_Spacing" },
    { 20, false, "EnableHPMode" },
    { 20, false, "MANF_ID" },
    { 20, false, "Mic_Cal" },
    { 20, true, "EnvMod" },
    { 20, true, "Mic_Cal" },
    { 21, true, "EnvMod" },
    { 21, true, "Time_Constants" },
    { 23, false, "Cal_Input" },
    { 23, false, "Dir_Spacing" },
    { 23, false, "Mic_Cal" },
    { 23, true, "EnvMod" },
    { 1000, false, "Cal_Input" },
    { 1000, false, "FB_Filter_Config" },
    { 1000, false, "MANF_ID" },
    { 1000, false, "Mic_Cal" },
    { 1000, true, "EnvMod" },
    { 1000, true, "Mic_Cal" },
    { 1001, true, "EnvMod" },
};

} // namespace

// An empty name marks a line that the file contains but the slot has no name for, here Cal_Input,
// Mic_Cal and the two AlgVer keys. That leaves 16 named configuration keys and 43 program keys, as
// many as the key dictionary has rows for type 10. The layout is built on the first call and lives
// to the end of the program, so the reference stays valid.
const PgmLayout &cadmoLayout()
{
    static const PgmLayout layout {
        10,
        "Cadmo",
        true,
        false,
        joined({ same({ "VC_MAP", "VC_pos", "VC_Range" }), { { "VC_StartupVol", "VC_Startup" } },
            same({ "ATC", "AD_Sens" }), { { "Cal_Input", "" }, { "Mic_Cal", "" } },
            same({ "Switch_Tone", "Switch_Mode", "Low_Batt_Warning", "Tone_Level", "Tone_Frequency",
                "Tone_Reference", "number_of_programs", "Noise_Level", "POD", "POL" }),
            { { "AlgVer_Major", "" }, { "AlgVer_Minor", "" } } }),
        joined({ bandGains(), channelRun("MPO"), channelRun("Ratio"), channelRun("TK"),
            same({ "FBC_Enable", "input_mux", "matrix_gain", "Noise_Reduction", "preamp_gain0",
                "preamp_gain1", "TimeConstants" }) }),
    };
    return layout;
}

// The order here is not that of the dictionary's indexes: BEQ12 has index 11 there, but its line
// is the 39th of a block, after 3 single keys, 24 channel keys and 11 other bands. A reader that
// went by position instead of by key would fail on this layout.
const PgmLayout &velion8Layout()
{
    static const PgmLayout layout {
        23,
        "Velion8",
        true,
        false,
        joined({ { { "AlgVer_Major", "" }, { "AlgVer_Minor", "" } },
            same({ "AutoSave_Enable", "ATC", "EnableHPmode", "Noise_Level", "POL", "POD",
                "AD_Sens" }),
            { { "Cal_Input", "" }, { "Dir_Spacing", "" }, { "Mic_Cal", "" } },
            same({ "number_of_programs", "PGM_Startup", "Switch_Mode", "Program_Prompt_Mode",
                "Warning_Prompt_Mode", "Tone_Frequency", "Tone_Level", "VC_Enable",
                "VC_Analog_Range", "VC_Digital_Numsteps", "VC_Digital_Startup",
                "VC_Digital_Stepsize", "VC_Mode", "VC_pos", "VC_Prompt_Mode" }) }),
        joined({ same({ "input_mux", "preamp_gain0", "preamp_gain1" }), channelRun("Ratio"),
            channelRun("TK"), channelRun("MPO"), bandGains(),
            same({ "matrix_gain", "Noise_Reduction", "FBC_Enable", "TimeConstants" }) }),
    };
    return layout;
}

// Many keys differ from their stored names and contain blanks, such as "Channel 1 Ratio" for CR1,
// so this layout exercises the translation from key to name. Its two flags are the reverse of
// those of the other layouts, so that files with and without a version line, and with either
// program marker, are covered.
const PgmLayout &varnellEgLayout()
{
    static const PgmLayout layout {
        19,
        "VarnellEG",
        false,
        true,
        joined({ same({ "number_of_programs", "VC_MAP", "VC_Mode", "VC_NumSteps", "VC_Stepsize",
                     "VC_pos", "OpMode", "SW_Mode" }),
            { { "Auto T-Coil", "ATC" }, { "Coil Program", "CoilPGM" },
                { "Switch Tone", "Switch_Tone" }, { "Low Batt Warning", "Low_Batt_Warning" },
                { "Tone Frequency", "Tone_Frequency" }, { "Tone Level", "Tone_Level" } },
            same({ "TKCal" }) }),
        joined({ same({ "input_mux" }),
            { { "preamp_gain CH0", "preamp_gain0" }, { "preamp_gain CH1", "preamp_gain1" },
                { "Time Constants", "Time_Constants" }, { "Channel 1 Ratio", "CR1" },
                { "Channel 2 Ratio", "CR2" }, { "Channel 3 Ratio", "CR3" },
                { "Channel 4 Ratio", "CR4" }, { "Channel threshold", "threshold" },
                { "Low Cut", "Low_Cut" }, { "High Cut", "High_Cut" } },
            bandGains(),
            { { "Matrix Gain", "matrix_gain" }, { "MPO_level", "MPO_level" },
                { "FBC", "FBC_Enable" }, { "Noise Reduction", "Noise_Reduction" } } }),
    };
    return layout;
}

// Gives a repeatable value that lies on a step of the parameter's range. The count is always 4, so
// that a reader goes through all five programs.
int inRangeValue(int ampType, const QString &name, int program)
{
    if (name == "number_of_programs")
        return 4;
    // Each character is weighted by its position, so names with the same letters in another order
    // get different seeds. For "CR1" in program 0 the seed is 3 + 67 + 2 * 82 + 3 * 49 = 381; the
    // next program has 384. The configuration, program -1, starts from 0.
    int seed = 3 * (program + 1);
    for (int i = 0; i < name.size(); ++i)
        seed += (i + 1) * name[i].unicode();
    const AmpParameter *parameter = findAmpParameter(ampType, name);
    if (!parameter)
        return seed;
    // The number of steps in the range, both ends included. A range of 0 to 31 in steps of 1 has
    // 32, so seed 381 gives 381 % 32 = 29 and seed 384 gives 0. qMax keeps a step of 0 from
    // dividing by zero.
    const int span = (parameter->max - parameter->min) / qMax(1, parameter->step) + 1;
    return parameter->min + (seed % span) * qMax(1, parameter->step);
}

QStringList layoutLines(
    const PgmLayout &layout, int blocks, const LayoutValues &values, const QStringList &skipKeys)
{
    QStringList lines { QString("\"%1 Parameters\"").arg(layout.family) };
    if (layout.versionLine)
        lines << valueLine("FileFormatVersion", 1);
    // skipKeys is compared with the file's key, not the stored name. A key without a name passes
    // its own text to the value function, so its line still gets a number.
    auto add = [&](const LayoutKey &key, int program) {
        if (!skipKeys.contains(key.key))
            lines << valueLine(key.key, values(key.name.isEmpty() ? key.key : key.name, program));
    };
    for (const LayoutKey &key : layout.config)
        add(key, -1);
    // An empty line and a marker come before each block. Markers count from 1 while the value
    // function gets the program from 0. The number of blocks is independent of the
    // number_of_programs value, which lets a test make the two disagree.
    for (int program = 0; program < blocks; ++program) {
        lines << QString();
        lines << (layout.listingMarker ? QString("\"Program listing = \",%1").arg(program + 1)
                                       : QString("\"Program_%1\"").arg(program + 1));
        for (const LayoutKey &key : layout.program)
            add(key, program);
    }
    return lines;
}

int extremeValue(int ampType, const QString &name, int program)
{
    // The hash spreads the names over four starting points, and each further program moves the
    // turn on by one. The configuration gets a turn from 0 to 3, program 4 one from 5 to 8.
    const int turn = int(qHash(name) % 4) + program + 1;
    const AmpParameter *parameter = findAmpParameter(ampType, name);
    // As many programs as the family has, at most the five a file holds.
    if (name == "number_of_programs")
        return parameter ? std::min(parameter->max, 4) : 4;
    // A name without a catalogue range is given -9 to 9, so that negative numbers are written for
    // it too.
    return parameter ? rangeEnd(parameter->min, parameter->max, parameter->step, turn)
                     : rangeEnd(-9, 9, 1, turn);
}

// Unlike layoutLines, this writes the header exactly as given, without adding the word Parameters,
// has no version line and always writes five blocks.
QStringList familyLines(
    const QString &header, const PgmFamilyKeys &keys, const LayoutValues &values)
{
    QStringList lines { "\"" + header + "\"" };
    // A row without a name is a hole in the family's numbering and gets no line.
    for (const PgmKeyRow &row : keys.config) {
        if (row.name)
            lines << valueLine(row.fileKey(), values(row.name, -1));
    }
    for (int program = 0; program < 5; ++program) {
        lines << QString() << QString("\"Program_%1\"").arg(program + 1);
        for (const PgmKeyRow &row : keys.params) {
            if (row.name)
                lines << valueLine(row.fileKey(), values(row.name, program));
        }
    }
    return lines;
}

bool isModelGain(const QString &name)
{
    return name == "preamp_gain" || name == "preamp_gain0" || name == "preamp_gain1";
}

// Collects what a PGM file cannot bring back into a slot of this type, with the reason for each
// key, so that a comparison of two slots can leave those keys out.
KeysNotCarried pgmListGaps(int ampType)
{
    KeysNotCarried keys;
    addGaps(keys, listGaps, ampType, "no entry in the PGM lists");
    // The position has no row behind it; the reader sets it by the slot's type, for Velion4 once
    // in the configuration and for Velion6 in each program, under a differently spelt name.
    if (ampType == AmpTypeCode::typeVelion4)
        keys.keptByRule["VC_Pos"] = "the reader sets the volume position to 0";
    if (ampType == AmpTypeCode::typeVelion6)
        keys.keptByRule["VcPosition"] = "the reader sets the volume position to 0";
    return keys;
}

// Writes the values a slot holds as a PGM text. The header is the same for every type and cannot
// tell a reader the family, so the amp type has to be given to ReadPGM.
QString familyFileOf(const GenericAmp &slot, const PgmFamilyKeys &keys)
{
    const int code = slot.ampType();
    // A value the slot does not hold is written as -1 and not left out, so each named row has its
    // line. familyLines asks for programs 0 to 4, all of which programMaps must have.
    const auto values = [&slot, code](const QString &name, int program) {
        return program < 0 ? slot.configMap.value(code).value(name, -1)
                           : slot.programMaps[size_t(program)].value(code).value(name, -1);
    };
    // join puts line ends only between the lines, so the last one is added by hand.
    return familyLines("Family Parameters", keys, values).join("\r\n") + "\r\n";
}
