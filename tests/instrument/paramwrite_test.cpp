/*
 * Checks what GenericAmp::Set_Params sends to a family's library for given program maps. The write
 * first reads the current record from the library, then lays the map values over it, so the fake
 * is filled with a marker word beforehand and a word still holding the marker afterwards was not
 * touched. A test fills the maps, lets writtenBy run the write and fetch the received bytes, and
 * compares them word by word. Other tests cover the swapped ATC slot, a read that fails before the
 * write, the slot counts per type, and a device that takes dictionaries instead of a record.
 */
#include "instrument/genericamp.h"

#include <QFile>

#include "instrument/paramrecordlayout.h"
#include "tests/instrument/paramstorefixture.h"
#include "tests/instrument/recordingvelion16.h"

namespace
{

struct WrittenFamily {
    int ampType;
    const char *base;
    const char *write; // how the write reaches the library
    int bytes;
};

const WrittenFamily writtenFamilies[] = {
    { 2, "VXdriver", "VX_set_params(1,@", 232 },
    { 5, "VXdriver", "DO2_set_params(1,@", 216 },
    { 1000, "VXdriver", "DO2_set_params(1,@", 216 },
    { 6, "LumbraVX3", "VX3_set_params(1,@", 216 },
    { 7, "Brisko", "Brisko_Set_params(1,@", 270 },
    { 8, "Halcyra450", "Set_params(1,@", 280 },
    { 9, "Tarn", "Set_params(1,@", 250 },
    { 10, "Cadmo", "Cadmo_Set_params(1,@", 430 },
    { 20, "Cadmo", "Cadmo_Set_params(1,@", 430 },
    { 16, "TarnNR", "Set_params(1,@", 260 },
    { 18, "Halcyra", "Set_params(1,@", 260 },
    { 19, "VarnellEG", "Set_params(1,@", 540 },
    { 21, "Velion4", "Set_params(1,@", 270 },
    { 23, "Velion8", "Set_params(1,@", 430 },
    { 100, "Calder", "Calder_Set_Params(@", 1110 },
    { 1001, "Velion6", "Set_paramsClassic(1,@", 534 },
};

const WrittenFamily &writtenFamilyOf(int ampType)
{
    // An unlisted type gets the first row, type 2, so a type must be in the table before writtenBy
    // can be used with it.
    for (const WrittenFamily &family : writtenFamilies) {
        if (family.ampType == ampType)
            return family;
    }
    return writtenFamilies[0];
}

// What the driver's read hands over: every word 0x5a5a.
constexpr int16_t driverWord = 0x5a5a;

int16_t wordAt(const std::string &record, int offset)
{
    // Joins two bytes, low one first. The casts to uint8_t matter where char is signed: without
    // them a low byte of 0xd4 would be sign-extended and overwrite the high byte in the OR.
    return int16_t(uint8_t(record[size_t(offset)]) | (uint8_t(record[size_t(offset) + 1]) << 8));
}

class ParamWriteTest : public ParamStoreTest
{
public:
    // The record that the family's write entry received after Set_Params over
    // the maps given; the library's calls are kept in calls.
    std::string writtenBy(int ampType, short expectedResult = 0)
    {
        // The maps are not cleared here, unlike in the read tests, because they are the input of
        // the write. A caller that loops over several cases has to reset them itself.
        const WrittenFamily &family = writtenFamilyOf(ampType);
        amp->currentAmpType = ampType;
        // Must come before Set_Params, which picks these bytes up through its own read.
        fillOf(family.base, std::string(size_t(family.bytes), char(0x5a)));
        EXPECT_EQ(amp->Set_Params(), expectedResult);
        std::string record(size_t(family.bytes), '\0');
        fakeOf(family.base).entry<void (*)(char *, int)>("fake_received")(&record[0], family.bytes);
        calls = callsOf(family.base);
        return record;
    }

    std::string calls;
};

// One key of one program reaches exactly its word; every word whose key the
// maps lack keeps the driver's value (never the missing-key -2).
TEST_F(ParamWriteTest, EachKeyFillsItsOwnWordAndTheRestStayAsRead)
{
    struct Case {
        int ampType;
        const char *key;
        int program;
        int offset;
        int value;
    };
    // The offsets follow the record layout of each type. For Calder, the eight values of a program
    // lie together, so CR2[7] of program 4 is at 490 + 2 * (4 * 8 + 7) = 568. The negative values
    // check that the sign is kept.
    const Case cases[] = {
        { 2, "input_mux", 0, 0, 1 },
        { 2, "channel_crossover", 2, 52, 3 },
        { 2, "aux2", 3, 230, 1 },
        { 5, "expansion", 1, 90, 1 },
        { 1000, "FBC_Enable", 3, 214, 1 },
        { 6, "Noise_Reduction", 1, 90, 1 },
        { 7, "Noise_Reduction", 0, 110, 1 },
        { 7, "FBC_Enable", 4, 268, 1 },
        { 8, "preamp_gain1", 1, 22, 1 },
        { 8, "Mic_Cal", 4, 278, 1 },
        { 9, "matrix_gain", 2, 204, 1 },
        { 9, "Mic_Cal", 0, 240, 1 },
        { 10, "C1_TK", 1, 112, 1 },
        { 20, "TimeConstants", 4, 428, 1 },
        { 23, "TimeConstants", 0, 420, 1 },
        { 23, "C8_MPO", 2, 264, 1 },
        { 16, "Noise_Reduction", 3, 86, 1 },
        { 16, "Mic_Cal", 4, 258, 1 },
        { 18, "FB_Notch", 0, 90, 1 },
        { 18, "Mic_Cal", 1, 252, 1 },
        { 19, "input_mux", 4, 8, 1 },
        { 19, "Time_Constants", 4, 528, 1 },
        { 19, "preamp_gain0", 0, 20, 1 },
        { 21, "input_mux", 2, 194, 1 },
        { 21, "threshold", 4, 268, 1 },
        { 1001, "BEQ1_gain", 0, 2, 1 },
        { 1001, "input_mux", 3, 408, 1 },
        { 1001, "TimeConstants6", 4, 530, 1 },
        { 100, "CR2[7]", 4, 568, -300 },
        { 100, "BEQ[31]", 0, 722, 25 },
        { 100, "Mixing_Ratio", 0, 50, -3 },
        { 100, "Auto_SW", 2, 1104, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.offset));
        amp->programMaps = mapVars();
        amp->programMaps[size_t(c.program)][c.ampType][c.key] = c.value;
        const std::string record = writtenBy(c.ampType);
        EXPECT_NE(calls.find(writtenFamilyOf(c.ampType).write), std::string::npos) << calls;
        // Every word is compared, not just the target, so a value that lands in a second place
        // fails as well.
        for (int offset = 0; offset < int(record.size()); offset += 2)
            EXPECT_EQ(wordAt(record, offset), offset == c.offset ? c.value : driverWord) << offset;
    }
}

// Full maps: every program's keys reach every family's record, none of the
// driver's own words (VarnellEG's elements 5 to 9, Velion6's ActiveProgram)
// changes, and a Calder key beyond its array contributes nothing.
TEST_F(ParamWriteTest, EveryProgramOfEveryFamilyIsWrittenOverTheDriversOwnWords)
{
    for (const WrittenFamily &family : writtenFamilies) {
        SCOPED_TRACE(family.ampType);
        const ParamRecordLayout &layout = *ParamRecordLayout::forAmpType(family.ampType);
        amp->programMaps = mapVars();
        // Has to be set before the loop below, because getMaxProgramCount answers for the current
        // type: 4 for the VX types and 5 for the others in the table.
        amp->currentAmpType = family.ampType;
        const QVector<ParamRecordField> &fields = layout.fields();
        for (int program = 0; program < amp->getMaxProgramCount(); ++program) {
            // Each key of the layout gets 0, which differs from the marker word, so a written word
            // can be told from an untouched one. Fields without a name have no key and are
            // skipped; the lower bound of 1 gives a named field at least one key.
            for (int field = 0; field < fields.size(); ++field) {
                for (int j = 0;
                     j < qMax(1, fields[field].valuesPerProgram) && !fields[field].name.isEmpty();
                     ++j)
                    amp->programMaps[size_t(program)][family.ampType][layout.keyOf(field, j)] = 0;
            }
            amp->programMaps[size_t(program)][family.ampType]["BEQ[32]"] = 9;
        }
        // Set explicitly because it decides whether VcPosition is written, and with it the count
        // of 2 expected for type 1001.
        amp->noLiveInstrument = false;
        const std::string record = writtenBy(family.ampType);
        int untouched = 0;
        for (int offset = 0; offset < int(record.size()); offset += 2) {
            untouched += wordAt(record, offset) == driverWord;
        }
        // VarnellEG: 27 fields of 5 spare elements; Velion6: ActiveProgram and,
        // with a connected instrument, VcPosition.
        EXPECT_EQ(untouched, family.ampType == 19 ? 27 * 5 : family.ampType == 1001 ? 2 : 0);
    }
}

// Keys outside the family's record (Halcyra has no noise reduction or feedback
// canceller; the VX families no fifth program) reach no word.
TEST_F(ParamWriteTest, KeysOutsideTheFamilysRecordReachNoWord)
{
    for (int program = 0; program < 5; ++program)
        amp->programMaps[size_t(program)][18] = { { "Noise_Reduction", 1 }, { "FBC_Enable", 1 } };
    EXPECT_EQ(writtenBy(18), std::string(260, char(0x5a)));
    // A fifth program would run into foreign memory places: with four words per field, its
    // input_mux would fall on byte 8, the start of the next field, and its aux2 on 224 + 8 = 232,
    // just past the record.
    amp->programMaps[4][2] = { { "input_mux", 1 }, { "aux2", 1 } };
    EXPECT_EQ(writtenBy(2), std::string(232, char(0x5a)));
}

TEST_F(ParamWriteTest, Velion6TakesTheLastProgramsVcPositionOnlyWithoutAnInstrument)
{
    // Program 4 gets a value of its own, 7 against 3, so the check can tell whose VcPosition
    // filled the single word at 532.
    for (int program = 0; program < 5; ++program)
        amp->programMaps[size_t(program)][1001]["VcPosition"] = program == 4 ? 7 : 3;
    amp->noLiveInstrument = true;
    std::string record = writtenBy(1001);
    EXPECT_EQ(wordAt(record, 532), 7);
    EXPECT_EQ(wordAt(record, 0), driverWord);
    amp->noLiveInstrument = false;
    record = writtenBy(1001);
    EXPECT_EQ(wordAt(record, 532), driverWord);
}

// The ATC program (at tempATCprogram - 1 in the maps) travels in the last slot.
TEST_F(ParamWriteTest, TheAtcProgramIsWrittenIntoTheLastSlotAndTheMapsStayAsTheyWere)
{
    struct Case {
        int atc;
        int programCount;
        int slotOfProgram2;
        int slotOfProgram4;
    };
    // In the first case ATC is on with three programs, so map index 2 trades places with index 4
    // in the record: byte 398 holds 2 and byte 394 holds 4. With five programs the ATC program is
    // already last, and with ATC off nothing moves.
    const Case cases[] = { { 1, 3, 4, 2 }, { 1, 5, 2, 4 }, { 0, 3, 2, 4 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.programCount);
        amp->programMaps = mapVars();
        amp->configMap[23]["ATC"] = c.atc;
        amp->programCount = c.programCount;
        amp->programMaps[2][23]["matrix_gain"] = 2;
        amp->programMaps[4][23]["matrix_gain"] = 4;
        const mapVars before = amp->programMaps;
        const std::string record = writtenBy(23);
        EXPECT_EQ(wordAt(record, 390 + 2 * c.slotOfProgram2), 2);
        EXPECT_EQ(wordAt(record, 390 + 2 * c.slotOfProgram4), 4);
        EXPECT_EQ(amp->programMaps, before);
    }
}

TEST_F(ParamWriteTest, AFailedReadIsNotWrittenBackAndItsCodeIsReported)
{
    amp->programMaps[0][8]["matrix_gain"] = 1;
    // Code 8 is what the fake's read returns, so the write has to stop before the Set_params call.
    answerOf("Halcyra450", 8);
    amp->currentAmpType = 8;
    EXPECT_EQ(amp->Set_Params(), 8);
    const std::string calls = callsOf("Halcyra450");
    EXPECT_NE(calls.find("Get_params(1,@"), std::string::npos);
    EXPECT_EQ(calls.find("Set_params("), std::string::npos);
    EXPECT_TRUE(
        slotRecords("GenericAmp.log").contains("GenericAmp::Set_Params() returns Error: 8"));
    EXPECT_TRUE(slotRecords("wrapper.result.errors.log").contains("Set_Params"));

    // A type without a family calls nothing and records no failed call.
    amp->currentAmpType = -1;
    // The logs read above were removed by slotRecords, so the checks below see only what this
    // second call recorded.
    EXPECT_EQ(amp->Set_Params(), -2);
    EXPECT_TRUE(
        slotRecords("GenericAmp.log").contains("GenericAmp::Set_Params() returns Error: -2"));
    EXPECT_TRUE(slotRecords("wrapper.result.errors.log").isEmpty());
}

TEST_F(ParamWriteTest, ProgramSlotCountsOfEveryType)
{
    const int types[]
        = { 2, 5, 6, 1000, 7, 8, 9, 10, 16, 18, 19, 20, 21, 23, 24, 100, 1001, -1, 17 };
    for (int type : types) {
        amp->currentAmpType = type;
        const bool vx = type == 2 || type == 5 || type == 6 || type == 1000;
        const bool known = type != -1 && type != 17;
        // The two counts treat an unknown type differently: this one gives 0, while the count
        // without ATC gives -1. For the VX types both counts are 4.
        EXPECT_EQ(amp->getMaxProgramCount(), vx ? 4 : known ? 5 : 0) << type;
        EXPECT_EQ(amp->getMaxProgramCountNonATC(), known ? 4 : -1) << type;
    }
}

// Each program's dictionary takes the keys that its own map holds; the
// driver's other keys and programs beyond the fifth keep their values.
TEST_F(ParamWriteTest, Velion16ProgramsGoBackAsDictionariesWithTheMapsValues)
{
    amp->velion16Com->release();
    auto *device = new RecordingVelion16;
    amp->velion16Com = device;
    // Six programs are set up, one more than the maps can hold, so the last one shows whether the
    // write leaves it alone.
    for (int program = 0; program < 6; ++program)
        device->programs[program] = { { "Alpha", 1 }, { "Beta", 2 }, { "Last", 3 } };
    amp->currentAmpType = 24;
    for (int program = 0; program < 5; ++program)
        amp->programMaps[size_t(program)][24]
            = { { "Alpha", 10 + program }, { "Last", 30 + program } };
    // Without this key in the map, program 2 must keep the device's own value of 3 for Last.
    amp->programMaps[2][24].remove("Last");
    EXPECT_EQ(amp->Set_Params(), 0);
    // A single write carries all programs together; without it there would be nothing to compare
    // below.
    ASSERT_EQ(device->writes, 1);
    for (int program = 0; program < 6; ++program) {
        QMap<QString, int> expected { { "Alpha", 1 }, { "Beta", 2 }, { "Last", 3 } };
        // Beta is in none of the maps and stays 2. Program 3, for example, ends up with Alpha 13,
        // Beta 2 and Last 33.
        if (program < 5)
            expected = { { "Alpha", 10 + program }, { "Beta", 2 },
                { "Last", program == 2 ? 3 : 30 + program } };
        EXPECT_EQ(device->written.value(program), expected) << program;
    }
    // The device's answer must come back unchanged as the result of Set_Params.
    device->answer = 3;
    EXPECT_EQ(amp->Set_Params(), 3);
}

} // namespace
