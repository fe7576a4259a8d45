/*
 * Feeds hand-built parameter records to GenericAmp::Get_Params and checks which program map each
 * word ends up in. A test builds the record bytes, gives them to the fake library of one family,
 * selects that family by amp type and runs the read; return code, maps and log files are then
 * compared. The family table supplies the library name, expected call and record size that the
 * tests share. Later tests raise the mute and reconnect flags to see gains corrected, and the last
 * one replaces the record by a device that delivers dictionaries. Flags, gains and record must be
 * in place before Get_Params runs.
 */
#include "instrument/genericamp.h"

#include <QFile>

#include "app/quilldata.h"
#include "instrument/paramrecordlayout.h"
#include "platform/programfolder.h"
#include "tests/instrument/fakevelion16.h"
#include "tests/instrument/paramstorefixture.h"

namespace
{

// One row per amp type. bytes is the size of the whole record, keysPerProgram the number of map
// entries that one program gets from it. With one word per key and program the two are tied: 250
// bytes are 125 words, which over five programs make 25 keys.
struct FamilyRecord {
    int ampType;
    const char *base;
    const char *call; // how the read reaches the library
    int bytes;
    int keysPerProgram;
};

// Two rows do not follow the plain division. Type 19 has ten words per field and uses five, so 540
// bytes give 27 keys. Type 1001 has 267 words, of which one is stored nowhere and one goes to all
// five programs: 265 / 5 + 1 = 54.
const FamilyRecord familyRecords[] = {
    { 2, "VXdriver", "VX_get_params(1,@", 232, 29 },
    { 5, "VXdriver", "DO2_get_params(1,@", 216, 27 },
    { 1000, "VXdriver", "DO2_get_params(1,@", 216, 27 },
    { 6, "LumbraVX3", "VX3_get_params(1,@", 216, 27 },
    { 7, "Brisko", "Brisko_Get_params(1,@", 270, 27 },
    { 8, "Halcyra450", "Get_params(1,@", 280, 28 },
    { 9, "Tarn", "Get_params(1,@", 250, 25 },
    { 10, "Cadmo", "Cadmo_Get_params(1,@", 430, 43 },
    { 20, "Cadmo", "Cadmo_Get_params(1,@", 430, 43 },
    { 16, "TarnNR", "Get_params(1,@", 260, 26 },
    { 18, "Halcyra", "Get_params(1,@", 260, 26 },
    { 19, "VarnellEG", "Get_params(1,@", 540, 27 },
    { 21, "Velion4", "Get_params(1,@", 270, 27 },
    { 23, "Velion8", "Get_params(1,@", 430, 43 },
    { 100, "Calder", "Calder_Get_Params(@", 1110, 111 },
    { 1001, "Velion6", "Get_paramsClassic(1,@", 534, 54 },
};

const FamilyRecord &familyOf(int ampType)
{
    // A type without a row falls through to the first one, type 2, so a new case needs its own row
    // before its record can reach the right library.
    for (const FamilyRecord &family : familyRecords) {
        if (family.ampType == ampType)
            return family;
    }
    return familyRecords[0];
}

// A record of zero words with the word at the byte offset set.
std::string recordWith(int bytes, int offset = -1, int16_t value = 0)
{
    std::string record(size_t(bytes), '\0');
    if (offset >= 0) {
        // Words are stored low byte first. The offset may be at most bytes - 2, since two bytes
        // are written; a negative one leaves the record all zero.
        record[size_t(offset)] = char(value & 0xff);
        record[size_t(offset) + 1] = char((value >> 8) & 0xff);
    }
    return record;
}

class ParamReadTest : public ParamStoreTest
{
public:
    // The maps after a read of the record by the family's library.
    mapVars readOf(int ampType, const std::string &record)
    {
        // Emptying the maps keeps entries of an earlier read from passing for new ones. A test
        // that needs earlier map content must therefore call Get_Params itself.
        amp->currentAmpType = ampType;
        amp->programMaps = mapVars();
        fillOf(familyOf(ampType).base, record);
        EXPECT_EQ(amp->Get_Params(), 0);
        return amp->programMaps;
    }
};

TEST_F(ParamReadTest, EveryFamilyReadsItsWholeRecordForEveryProgram)
{
    amp->bulkUpdate = true;
    for (const FamilyRecord &family : familyRecords) {
        SCOPED_TRACE(family.ampType);
        // The assertion ends the test on a null layout, because the next check dereferences it.
        ASSERT_NE(ParamRecordLayout::forAmpType(family.ampType), nullptr);
        EXPECT_EQ(ParamRecordLayout::forAmpType(family.ampType)->wordCount() * 2, family.bytes);
        const mapVars maps = readOf(family.ampType, recordWith(family.bytes));
        EXPECT_NE(callsOf(family.base).find(family.call), std::string::npos);
        const int programs = family.ampType == 2 || family.ampType == 5 || family.ampType == 6
                || family.ampType == 1000
            ? 4
            : 5;
        // The loop covers all five map slots even for the four-program types, whose fifth slot
        // must stay empty. For type 2, 232 bytes are 116 words, and 116 / 4 gives the 29 keys.
        for (int program = 0; program < 5; ++program)
            EXPECT_EQ(maps[size_t(program)].value(family.ampType).size(),
                program < programs ? family.keysPerProgram : 0)
                << program;
    }
    EXPECT_EQ(ParamRecordLayout::forAmpType(24), nullptr);
    EXPECT_EQ(ParamRecordLayout::forAmpType(17), nullptr);
}

// A word of the record lands under exactly one key of one program.
TEST_F(ParamReadTest, EachFieldIsReadAtItsByteOffset)
{
    // An offset is the field's index times the bytes per field, plus two per program. For type 2,
    // channel_crossover is field 6 with four words: 6 * 8 + 2 * 2 = 52. Type 1001 is shifted by
    // its leading word, so input_mux, field 40, lies at 2 + 40 * 10 + 2 * 3 = 408 for program 3.
    struct Case {
        int ampType;
        const char *key;
        int program;
        int offset;
    };
    // clang-format off
    const Case cases[] = {
        {2, "input_mux", 0, 0},            {2, "channel_crossover", 2, 52},  {2, "aux2", 3, 230},
        {5, "expansion", 1, 90},           {1000, "FBC_Enable", 3, 214},     {6, "Noise_Reduction", 1, 90},
        {7, "Noise_Reduction", 0, 110},    {7, "FBC_Enable", 4, 268},        {8, "preamp_gain1", 1, 22},
        {8, "Mic_Cal", 4, 278},            {9, "matrix_gain", 2, 204},       {9, "Mic_Cal", 0, 240},
        {10, "C1_TK", 1, 112},             {20, "TimeConstants", 4, 428},    {23, "TimeConstants", 0, 420},
        {23, "C8_MPO", 2, 264},            {16, "Noise_Reduction", 3, 86},   {16, "Mic_Cal", 4, 258},
        {18, "FB_Notch", 0, 90},           {18, "Mic_Cal", 1, 252},          {19, "input_mux", 4, 8},
        {19, "Time_Constants", 4, 528},    {19, "preamp_gain0", 0, 20},      {21, "input_mux", 2, 194},
        {21, "threshold", 4, 268},         {1001, "BEQ1_gain", 0, 2},        {1001, "input_mux", 3, 408},
        {1001, "TimeConstants6", 4, 530},
    };
    // clang-format on
    amp->bulkUpdate = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.offset));
        const int bytes = familyOf(c.ampType).bytes;
        // The reference is a read of zeros and not a fixed map, because the store may change a
        // value on its way from the record into the maps.
        const mapVars baseline = readOf(c.ampType, recordWith(bytes));
        const mapVars marked = readOf(c.ampType, recordWith(bytes, c.offset, 2));
        for (int program = 0; program < 5; ++program) {
            QMap<QString, int> expected = baseline[size_t(program)].value(c.ampType);
            const QMap<QString, int> found = marked[size_t(program)].value(c.ampType);
            if (program == c.program) {
                // Only a difference is required here. The new value is then copied into the
                // expectation, so the comparison below is left to catch a word that also changed
                // another key or program.
                EXPECT_NE(found.value(c.key), expected.value(c.key));
                expected[c.key] = found.value(c.key);
            }
            EXPECT_EQ(found, expected) << program;
        }
    }
}

TEST_F(ParamReadTest, VarnellEGsLaterElementsAndVelion6sSingleWords)
{
    amp->bulkUpdate = true;
    // Elements 5 to 9 of every field are no program's.
    std::string record = recordWith(540);
    // Element e of field f is the word at f * 20 + e * 2, so the spare words of field 0 start at
    // byte 10. Setting the low byte alone makes each of them 1.
    for (int field = 0; field < 27; ++field) {
        for (int element = 5; element < 10; ++element)
            record[size_t(field * 20 + element * 2)] = 1;
    }
    const mapVars varnell = readOf(19, record);
    EXPECT_EQ(varnell, readOf(19, recordWith(540)));

    // ActiveProgram (the first word) is kept nowhere; VcPosition (the last)
    // belongs to every program.
    const mapVars baseline = readOf(1001, recordWith(534));
    EXPECT_EQ(readOf(1001, recordWith(534, 0, 3)), baseline);
    const mapVars position = readOf(1001, recordWith(534, 532, 3));
    for (int program = 0; program < 5; ++program) {
        QMap<QString, int> expected = baseline[size_t(program)].value(1001);
        expected["VcPosition"] = 3;
        EXPECT_EQ(position[size_t(program)].value(1001), expected) << program;
    }
}

TEST_F(ParamReadTest, CalderValuesLieAtTheirByteOffsetsProgramByProgram)
{
    // Calder's keys have no catalogue rows, so every word comes through as it is:
    // word w holds w - 300, negative words included.
    std::string record;
    // The 555 words fill the 1110 bytes and no two are equal, so a value taken from a wrong offset
    // shows up. Word 0 is -300, stored as the bytes 0xd4 and 0xfe, which also tests that the sign
    // survives.
    for (int word = 0; word < 555; ++word) {
        const int16_t value = int16_t(word - 300);
        record += char(value & 0xff);
        record += char((value >> 8) & 0xff);
    }
    const mapVars maps = readOf(100, record);
    struct Field {
        const char *name;
        int offset;
        int values;
    };
    // clang-format off
    const Field fields[] = {
        {"Input_Mode", 0, 1},        {"Noise_Gen_Enable", 10, 1},     {"Noise_Gen_Level", 20, 1},
        {"NG_Only", 30, 1},          {"Noise_Gen_Response", 40, 1},   {"Mixing_Ratio", 50, 1},
        {"OMNI_THRES", 60, 1},       {"OPEN_EARMODE", 70, 1},         {"CUTOFF_FREQ", 80, 1},
        {"Num_Channels", 90, 1},     {"XFREQUE", 100, 7},             {"Exp_Ratio", 170, 8},
        {"CT1", 250, 8},             {"CR1", 330, 8},                 {"CT2", 410, 8},
        {"CR2", 490, 8},             {"MPO_Enable", 570, 1},          {"MPO_Level", 580, 8},
        {"BEQ", 660, 32},            {"WDRC_MODE", 980, 1},           {"BiQuad_Filter_Enable", 990, 1},
        {"Input_BiQuad", 1000, 1},   {"Output_BiQuad", 1010, 1},      {"FBC_ENABLED", 1020, 1},
        {"ENR_Enable", 1030, 1},     {"ENR_Config", 1040, 1},         {"INR_Enable", 1050, 1},
        {"INR_Config", 1060, 1},     {"WNR_Enable", 1070, 1},         {"WNR_Config", 1080, 1},
        {"Dual_Mic_Mode", 1090, 1},  {"Auto_SW", 1100, 1},
    };
    // clang-format on
    for (int program = 0; program < 5; ++program) {
        QMap<QString, int> expected;
        for (const Field &field : fields) {
            for (int j = 0; j < field.values; ++j) {
                // Single-valued fields use the bare name as key; arrays get an index, as in
                // CR2[7].
                const QString key = field.values == 1 ? QString(field.name)
                                                      : QString("%1[%2]").arg(field.name).arg(j);
                // Within a field, all values of one program lie together before those of the next.
                // CR2[7] of program 4 is at 490 + 2 * (8 * 4 + 7) = 568, which is word 284 and
                // holds -16.
                expected[key] = (field.offset + 2 * (field.values * program + j)) / 2 - 300;
            }
        }
        EXPECT_EQ(maps[size_t(program)].value(100), expected) << program;
    }
    // Fixed numbers that do not depend on the formula above: byte 50 is word 25, giving -275, and
    // byte 722 is word 361, giving 61.
    EXPECT_EQ(maps[0].value(100).value("Mixing_Ratio"), -275);
    EXPECT_EQ(maps[0].value(100).value("BEQ[31]"), 61);
}

TEST_F(ParamReadTest, AFailedReadLeavesTheMapsAsTheyWere)
{
    amp->currentAmpType = 7;
    amp->programMaps[1][7] = { { "matrix_gain", 12 } };
    const mapVars before = amp->programMaps;
    // The record is filled although the call fails, so the unchanged maps show that the result
    // code, not an empty record, kept the data out.
    fillOf("Brisko", recordWith(270, 0, 1));
    answerOf("Brisko", 2);
    EXPECT_EQ(amp->Get_Params(), 2);
    EXPECT_EQ(amp->programMaps, before);
    const QString errors = takeRecords("leftUi--wrapper.result.errors.log");
    // The fake answers every entry so, the channel's too.
    EXPECT_TRUE(
        errors.contains("|Error in Get_Params - vxNoInstrument : no hearing instrument found"));

    // A family without a read, and libraries that are not there.
    amp->currentAmpType = 17;
    slotRecords("GenericAmp.log");
    EXPECT_EQ(amp->Get_Params(), -2);
    EXPECT_TRUE(slotRecords("GenericAmp.log").startsWith("|Get_Params()|Set_RL_channel(0, false)"));
    // The folder is changed before the new GenericAmp is built, so that this object meets a folder
    // without the libraries.
    platform::setProgramFolder(NO_PROGRAM_DIR);
    amp = std::make_unique<GenericAmp>();
    amp->currentAmpType = 1001;
    amp->programMaps[0][1001] = { { "input_mux", 1 } };
    const mapVars kept = amp->programMaps;
    EXPECT_EQ(amp->Get_Params(), -2);
    EXPECT_EQ(amp->programMaps, kept);
    // The earlier takeRecords removed this file, so its absence shows that neither of the -2
    // results was logged as a library error.
    EXPECT_FALSE(QFile::exists("leftUi--wrapper.result.errors.log"));
}

TEST_F(ParamReadTest, Velion6sConvertedRecordIsStoredAndReported)
{
    amp->bulkUpdate = true;
    amp->currentAmpType = 1001;
    fillOf("Velion6", recordWith(534, 408, 2));
    // Unlike the code 2 above, 89 does not discard the record: it is returned and logged, and the
    // word at 408 still reaches input_mux of program 3.
    answerOf("Velion6", 89);
    EXPECT_EQ(amp->Get_Params(), 89);
    EXPECT_EQ(programOf(3).value("input_mux"), 2);
    EXPECT_TRUE(takeRecords("leftUi--wrapper.result.errors.log")
                    .contains("|Error in Get_Params - 89 : UNKNOWN ERROR"));
}

TEST_F(ParamReadTest, AReconnectsReadRechecksTheGainsItRead)
{
    // As the quick reconnect raises them.
    amp->holdMute = true;
    amp->inQuickReconnect = true;
    amp->preampGain = 3;
    glb_data.matrixGainCeilings.insert(QString(), "10");
    // Tarn: preamp_gain0 4 and matrix_gain 5 in program 2, below the model's.
    std::string record = recordWith(250, 1 * 10 + 4, 4);
    // Tarn has ten bytes per field, so byte 204 is field 20 of program 2 and byte 14, set above,
    // is field 1 of the same program.
    record[size_t(20 * 10 + 4)] = 5;
    const mapVars maps = readOf(9, record);
    EXPECT_TRUE(amp->valuesCorrected);
    for (int program = 0; program < 5; ++program) {
        const QMap<QString, int> values = maps[size_t(program)].value(9);
        EXPECT_EQ(values.value("EnvMod"), -1);
        EXPECT_EQ(values.value("preamp_gain0"), 3);
        EXPECT_EQ(values.value("preamp_gain1"), 3);
        EXPECT_EQ(values.value("matrix_gain"), 10);
    }

    // Calder gets EnvMod and no gain check.
    amp->valuesCorrected = false;
    const mapVars calder = readOf(100, recordWith(1110));
    EXPECT_EQ(calder[4].value(100).value("EnvMod"), -1);
    // The 111 keys of the record plus EnvMod.
    EXPECT_EQ(calder[4].value(100).size(), 112);
    EXPECT_FALSE(amp->valuesCorrected);

    // Without the reconnect no EnvMod is stored.
    amp->holdMute = false;
    amp->inQuickReconnect = false;
    EXPECT_FALSE(readOf(9, record)[0].value(9).contains("EnvMod"));
}

TEST_F(ParamReadTest, ADetectionsReadOnHoldStoresTheModelsGains)
{
    // The detection sequence and the loader of a connected session hold the
    // slot; that is no reconnect, so no EnvMod, and the store's own rules give
    // each program the model's gains.
    amp->holdMute = true;
    amp->preampGain = 3;
    amp->telecoilPreampGain = 6;
    // Tarn: preamp_gain1 of program 1 at the telecoil gain in a microphone
    // program, every other gain 0.
    const mapVars maps = readOf(9, recordWith(250, 2 * 10 + 2, 6));
    for (int program = 0; program < 5; ++program) {
        const QMap<QString, int> &values = maps[size_t(program)].value(9);
        EXPECT_FALSE(values.contains("EnvMod")) << program;
        EXPECT_EQ(values.value("preamp_gain0"), 3) << program;
        EXPECT_EQ(values.value("preamp_gain1"), 3) << program;
    }
    EXPECT_EQ(maps[1].value(9).value("input_mux"), 0);
    // The gains of 0 were neither model gain: the instrument differs from its maps.
    EXPECT_TRUE(amp->valuesCorrected);
}

TEST_F(ParamReadTest, FourProgramFamiliesLeaveTheFifthProgramAlone)
{
    // The entry is set by hand and Get_Params called directly, since readOf would wipe the map
    // that has to survive.
    amp->programMaps[4][6] = { { "input_mux", 2 } };
    amp->currentAmpType = 6;
    fillOf("LumbraVX3", recordWith(216));
    EXPECT_EQ(amp->Get_Params(), 0);
    EXPECT_EQ(programOf(4), (QMap<QString, int> { { "input_mux", 2 } }));
}

TEST_F(ParamReadTest, Velion16ProgramsComeWithEveryKeyUnchecked)
{
    // The old device is released before its pointer is overwritten, as nothing else here keeps
    // hold of it.
    amp->velion16Com->release();
    auto *device = new FakeVelion16;
    amp->velion16Com = device;
    // Program 2 is left out to show that its map is kept, and program 5 lies beyond the five
    // slots. The negative value and the made-up keys must come through unchanged.
    device->programs[0] = { { "Input_Mux", 1 }, { "Zeta", 7 }, { "Alpha", -5 } };
    device->programs[1] = { { "Only", 4 } };
    device->programs[3] = {};
    device->programs[5] = { { "Beyond", 1 } };
    amp->currentAmpType = 24;
    amp->programMaps[2][24] = { { "kept", 2 } };
    // With the slot on hold, the exact comparisons below also prove that no EnvMod is added for
    // this type.
    amp->holdMute = true;
    EXPECT_EQ(amp->Get_Params(), 0);
    EXPECT_EQ(
        programOf(0), (QMap<QString, int> { { "Input_Mux", 1 }, { "Zeta", 7 }, { "Alpha", -5 } }));
    EXPECT_EQ(programOf(1), (QMap<QString, int> { { "Only", 4 } }));
    EXPECT_EQ(programOf(2), (QMap<QString, int> { { "kept", 2 } }));
    EXPECT_TRUE(programOf(3).isEmpty());
    EXPECT_TRUE(programOf(4).isEmpty());
}

} // namespace
