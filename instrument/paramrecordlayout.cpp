/*
 * Turns ordered lists of field names into record layouts, which translate a field, a program and a
 * value index into a word position and a map key. A build function lists one family's fields, the
 * constructor adds up their sizes into start words, and built() keeps the result for the life of
 * the process behind the accessors of paramrecordlayouts. Since a position is the sum of what
 * precedes it, inserting, dropping or reordering a name moves the words of the fields after it.
 */
#include "instrument/paramrecordlayout.h"

#include <utility>

#include "instrument/family.h"

namespace
{

using Fields = QVector<ParamRecordField>;

// Fields of one value per program, in the order given.
Fields plain(std::initializer_list<const char *> names)
{
    // A name here takes one word per program slot, so the 29 names of buildVo1 at 4 slots make 116
    // words.
    Fields fields;
    for (const char *name : names)
        fields.append({ QString::fromLatin1(name), 1 });
    return fields;
}

// "prefix1suffix" to "prefixNsuffix".
Fields run(const char *prefix, int count, const char *suffix)
{
    // Counts from 1, unlike the [j] keys of keyOf, which count from 0: run("C", 4, "_ratio") gives
    // C1_ratio to C4_ratio.
    Fields fields;
    for (int n = 1; n <= count; ++n)
        fields.append(
            { QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix), 1 });
    return fields;
}

Fields beqGains()
{
    // Twelve separate fields, so the BEQ1_gain of all programs comes before the first BEQ2_gain;
    // Calder's single BEQ field goes program by program instead.
    return run("BEQ", 12, "_gain");
}

Fields compressionHeads()
{
    return plain({ "input_mux", "preamp_gain", "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio",
        "CA_threshold", "CB_threshold", "CC_threshold", "CD_threshold", "time_const" });
}

ParamRecordLayout buildVo1()
{
    return { 4,
        plain({ "input_mux", "preamp_gain", "hp_filter_order", "hp_filter_corner",
            "lp_filter_corner", "feedback_notch", "channel_crossover", "HC_ratio", "HC_threshold",
            "HC_time_const", "HC_expansion", "LC_ratio", "LC_threshold", "LC_time_const",
            "LC_expansion", "EQ1000_gain", "EQ1500_gain", "EQ2000_gain", "EQ2500_gain",
            "EQ3000_gain", "EQ3500_gain", "EQ4000_gain", "EQ4500_gain", "EQ5000_gain",
            "EQ6500_gain", "matrix_gain", "MPO_level", "MPO_time_const", "aux2" }) };
}

// DO2, VX3 and Brisko: the same fields but the one after the time constant.
ParamRecordLayout buildBriskoLike(int programSlots, const char *afterTimeConstant)
{
    // 11 + 1 + 12 + 3 = 27 fields: 108 words for four slots, 135 for five.
    return { programSlots,
        compressionHeads() + plain({ afterTimeConstant }) + beqGains()
            + plain({ "matrix_gain", "MPO_level", "FBC_Enable" }) };
}

ParamRecordLayout buildHalcyra450()
{
    return { 5,
        plain({ "input_mux", "preamp_gain0", "preamp_gain1", "CA_ratio", "CB_ratio", "CC_ratio",
            "CD_ratio", "threshold", "Low_Cut", "High_Cut", "Noise_Reduction" })
            + beqGains()
            + plain({ "matrix_gain", "MPO_level", "FBC_Enable", "Cal_Input", "Mic_Cal" }) };
}

// Tarn, and TarnNR with its noise reduction.
ParamRecordLayout buildTarnRecord(bool withNoiseReduction)
{
    Fields fields = plain({ "input_mux", "preamp_gain0", "preamp_gain1", "CRL", "CRH", "threshold",
        "Low_Cut", "High_Cut" });
    // The place matters: the eight fields before it fill words 0 to 39, so BEQ1_gain starts at
    // word 40 without this field and at 45 with it.
    if (withNoiseReduction)
        fields += plain({ "Noise_Reduction" });
    return { 5,
        fields + beqGains()
            + plain({ "matrix_gain", "MPO_level", "FBC_Enable", "Cal_Input", "Mic_Cal" }) };
}

ParamRecordLayout buildHalcyra()
{
    return { 5,
        plain({ "input_mux", "preamp_gain0", "preamp_gain1", "CRL", "CRH", "threshold",
            "Mic_Expansion", "Low_Cut", "High_Cut", "FB_Notch" })
            + beqGains() + plain({ "matrix_gain", "MPO_level", "Cal_Input", "Mic_Cal" }) };
}

// Cadmo, Miravo and Velion8.
ParamRecordLayout buildEightChannels()
{
    // The capital in "_Ratio" counts, since QString keys compare case-sensitively: Velion4 spells
    // its keys "C1_ratio".
    return { 5,
        plain({ "input_mux", "preamp_gain0", "preamp_gain1" }) + run("C", 8, "_Ratio")
            + run("C", 8, "_TK") + run("C", 8, "_MPO") + beqGains()
            + plain({ "matrix_gain", "Noise_Reduction", "FBC_Enable", "TimeConstants" }) };
}

ParamRecordLayout buildVarnellEG()
{
    return { 10,
        plain({ "input_mux", "preamp_gain0", "preamp_gain1", "CR1", "CR2", "CR3", "CR4",
            "threshold", "Low_Cut", "High_Cut", "Noise_Reduction" })
            + beqGains() + plain({ "matrix_gain", "MPO_level", "FBC_Enable", "Time_Constants" }) };
}

ParamRecordLayout buildVelion4()
{
    return { 5,
        beqGains() + run("C", 4, "_ratio")
            + plain({ "Expansion_Enable", "FBC_Enable", "High_Cut", "input_mux", "Low_Cut",
                "matrix_gain", "MPO_level", "Noise_Reduction", "preamp_gain0", "preamp_gain1",
                "threshold" }) };
}

ParamRecordLayout buildVelion6()
{
    // Has no key but must stay in the list: it takes word 0, and without it the fields after it
    // would be read one word too early.
    const Fields activeProgram { { QString(), 0 } };
    // One shared word at the end: 53 fields of 5 words follow word 0, so this is word 266 of a
    // record of 267.
    const Fields vcPosition { { QStringLiteral("VcPosition"), 0 } };
    return { 5,
        activeProgram + beqGains() + run("C", 6, "_ExpTK") + run("C", 6, "_MPO")
            + run("C", 6, "_Ratio") + run("C", 6, "_TK")
            + plain({ "Exp_Attack", "Exp_Ratio", "Exp_Release", "FBC_Enable", "input_mux",
                "matrix_gain", "MPO_Attack", "MPO_Release", "Noise_Reduction", "preamp_gain0",
                "preamp_gain1" })
            + run("TimeConstants", 6, "") + vcPosition };
}

ParamRecordLayout buildCalder()
{
    Fields fields = plain(
        { "Input_Mode", "Noise_Gen_Enable", "Noise_Gen_Level", "NG_Only", "Noise_Gen_Response",
            "Mixing_Ratio", "OMNI_THRES", "OPEN_EARMODE", "CUTOFF_FREQ", "Num_Channels" });
    // The ten fields above take 50 words, so XFREQUE fills words 50 to 84 (7 values for 5
    // programs) and Exp_Ratio starts at 85.
    fields += { { "XFREQUE", 7 }, { "Exp_Ratio", 8 }, { "CT1", 8 }, { "CR1", 8 }, { "CT2", 8 },
        { "CR2", 8 } };
    fields += plain({ "MPO_Enable" });
    fields += { { "MPO_Level", 8 }, { "BEQ", 32 } };
    fields += plain({ "WDRC_MODE", "BiQuad_Filter_Enable", "Input_BiQuad", "Output_BiQuad",
        "FBC_ENABLED", "ENR_Enable", "ENR_Config", "INR_Enable", "INR_Config", "WNR_Enable",
        "WNR_Config", "Dual_Mic_Mode", "Auto_SW" });
    return { 5, fields };
}

ParamRecordLayout buildDo2()
{
    // The wrapper exists because built() takes a build function without parameters as its template
    // argument; the ones below serve the same purpose.
    return buildBriskoLike(4, "expansion");
}

ParamRecordLayout buildVx3()
{
    return buildBriskoLike(4, "Noise_Reduction");
}

ParamRecordLayout buildBrisko()
{
    return buildBriskoLike(5, "Noise_Reduction");
}

ParamRecordLayout buildTarn()
{
    return buildTarnRecord(false);
}

ParamRecordLayout buildTarnNR()
{
    return buildTarnRecord(true);
}

// The layout, built on first use.
template <ParamRecordLayout (*build)()> const ParamRecordLayout &built()
{
    // Each build function makes its own instantiation and so its own static. It is initialised
    // once, even when first calls coincide, and its address stays valid, which lets forAmpType
    // hand out a pointer to it.
    static const ParamRecordLayout layout = build();
    return layout;
}

} // namespace

namespace paramrecordlayouts
{
const ParamRecordLayout &vo1()
{
    return built<buildVo1>();
}
const ParamRecordLayout &do2()
{
    return built<buildDo2>();
}
const ParamRecordLayout &vx3()
{
    return built<buildVx3>();
}
const ParamRecordLayout &brisko()
{
    return built<buildBrisko>();
}
const ParamRecordLayout &halcyra450()
{
    return built<buildHalcyra450>();
}
const ParamRecordLayout &tarn()
{
    return built<buildTarn>();
}
const ParamRecordLayout &tarnNR()
{
    return built<buildTarnNR>();
}
const ParamRecordLayout &halcyra()
{
    return built<buildHalcyra>();
}
const ParamRecordLayout &eightChannels()
{
    return built<buildEightChannels>();
}
const ParamRecordLayout &varnellEG()
{
    return built<buildVarnellEG>();
}
const ParamRecordLayout &velion4()
{
    return built<buildVelion4>();
}
const ParamRecordLayout &velion6()
{
    return built<buildVelion6>();
}
const ParamRecordLayout &calder()
{
    return built<buildCalder>();
}
} // namespace paramrecordlayouts

ParamRecordLayout::ParamRecordLayout(int programSlots, QVector<ParamRecordField> fields)
    : slotCount(programSlots)
    , recordFields(std::move(fields))
{
    int word = 0;
    // Reads the member, not the parameter fields, which has been moved from by now.
    for (const ParamRecordField &field : recordFields) {
        firstWords.append(word);
        // A field for the whole record still takes one word; multiplying its 0 by the slots would
        // make it overlap the next field.
        word += field.valuesPerProgram == 0 ? 1 : field.valuesPerProgram * slotCount;
    }
    // One entry more than there are fields: the position past the last one, which wordCount
    // returns. An empty list gives 0.
    firstWords.append(word);
}

const ParamRecordLayout *ParamRecordLayout::forAmpType(int ampType)
{
    const Family *family = familyOf(ampType);
    // Null both for a type that familyOf does not know and for a family whose row has no layout
    // function. The caller does not own the result.
    return family && family->paramLayout ? &family->paramLayout() : nullptr;
}

int ParamRecordLayout::wordOf(int field, int program, int j) const
{
    const int perProgram = recordFields[field].valuesPerProgram;
    // A shared word is the same for all programs, so program and j are ignored.
    if (perProgram == 0)
        return firstWords[field];
    // Calder's XFREQUE, program 2, value 3: 50 + 7 * 2 + 3 = word 67. Nothing is range-checked: a
    // j of 7 would name the first value of the next program.
    return firstWords[field] + perProgram * program + j;
}

int ParamRecordLayout::wordCount() const
{
    return firstWords.last();
}

QString ParamRecordLayout::keyOf(int field, int j) const
{
    const ParamRecordField &recordField = recordFields[field];
    // Value 3 of XFREQUE is kept under "XFREQUE[3]". Fields of one value ignore j, and a nameless
    // field gives an empty key.
    if (recordField.valuesPerProgram > 1)
        return recordField.name + '[' + QString::number(j) + ']';
    return recordField.name;
}
