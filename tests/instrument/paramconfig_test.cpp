/*
 * Drives Get_Config and Set_Config of the amp against fake driver libraries and checks which bytes
 * of a configuration record end up under which keys, and the reverse. A test sets currentAmpType,
 * loads the fake with a record, makes the call and then looks at the map, the logs, the call list
 * and the bytes the fake received. The fake must be filled before the call, since a write starts
 * from the record it reads back from the driver. Type 24 has no byte record and exchanges a
 * dictionary with its device object. Amp, maps and fakes stay the same throughout a test, so loops
 * over several types reset what an earlier pass could leave behind.
 */
#include "instrument/genericamp.h"

#include "drivers/common/writeguard.h"
#include "instrument/configrecordlayout.h"
#include "tests/instrument/paramstorefixture.h"
#include "tests/instrument/recordingvelion16.h"

namespace
{

// Ties an amp type to the library that serves it and to the record it exchanges. The read and
// write texts are looked up as substrings of the call log, so they stop where the remaining
// arguments begin.
struct ConfigFamily {
    int ampType;
    const char *base;
    const char *read;
    const char *write;
    // Sizes the record handed to the fake as well as the one fetched back, and has to equal the
    // bytes of the type's layout.
    int bytes;
};

// Some types differ in nothing but their number: 5 and 1000 share entries and size, and so do 10
// and 20. For them the current amp type alone decides under which map the values are filed.
const ConfigFamily configFamilies[] = {
    { 2, "VXdriver", "VX_get_config(1,@", "VX_set_config(1,@", 82 },
    { 5, "VXdriver", "DO2_get_config(1,@", "DO2_set_config(1,@", 48 },
    { 1000, "VXdriver", "DO2_get_config(1,@", "DO2_set_config(1,@", 48 },
    { 6, "LumbraVX3", "VX3_get_config(1,@", "VX3_set_config(1,@", 80 },
    { 7, "Brisko", "Brisko_Get_config(1,@", "Brisko_Set_config(1,@", 88 },
    { 8, "Halcyra450", "Get_config(1,@", "Set_config(1,@", 108 },
    { 9, "Tarn", "Get_config(1,@", "Set_config(1,@", 100 },
    { 10, "Cadmo", "Cadmo_Get_config(1,@", "Cadmo_Set_config(1,@", 92 },
    { 20, "Cadmo", "Cadmo_Get_config(1,@", "Cadmo_Set_config(1,@", 92 },
    { 16, "TarnNR", "Get_config(1,@", "Set_config(1,@", 100 },
    { 18, "Halcyra", "Get_config(1,@", "Set_config(1,@", 100 },
    { 19, "VarnellEG", "Get_config(1,@", "Set_config(1,@", 30 },
    { 21, "Velion4", "Get_config(1,@", "Set_config(1,@", 68 },
    { 23, "Velion8", "Get_config(1,@", "Set_config(1,@", 104 },
    { 100, "Calder", "Calder_Get_Config(@", "Calder_Set_Config(@", 62 },
    { 1001, "Velion6", "Get_config(1,@", "Set_config(1,@", 40 },
};

const ConfigFamily &configFamilyOf(int ampType)
{
    for (const ConfigFamily &family : configFamilies) {
        if (family.ampType == ampType)
            return family;
    }
    // The reference needs a row to point at, so an unlisted type gets the row of type 2 with its
    // 82 bytes. Callers pass listed types; otherwise library and record size would not belong to
    // the type under test.
    return configFamilies[0];
}

// A record of zero bytes with a 16- or 32-bit value at the offset.
std::string configRecordWith(int bytes, int offset = -1, int width = 16, int value = 0)
{
    // Zero everywhere else lets a test recognise a misplaced field: whatever is not zero in the
    // map must come from the one value put in.
    std::string record(size_t(bytes), '\0');
    // The low byte goes first: 70000 is 0x00011170 and becomes 70 11 01 00. With the default
    // offset of -1 the loop does not run and the record stays zero.
    for (int byte = 0; offset >= 0 && byte < width / 8; ++byte)
        record[size_t(offset + byte)] = char((uint32_t(value) >> (8 * byte)) & 0xff);
    return record;
}

// Counterpart of configRecordWith: it collects the bytes low one first and yields the value as the
// map would hold it.
int configValueAt(const std::string &record, int offset, int width)
{
    uint32_t value = 0;
    for (int byte = 0; byte < width / 8; ++byte)
        value |= uint32_t(uint8_t(record[size_t(offset + byte)])) << (8 * byte);
    // Narrowing to the signed type before widening keeps the sign, so ff ff gives -1 and not
    // 65535, while 5a 5a gives 23130.
    return width == 16 ? int(int16_t(value)) : int(int32_t(value));
}

// Adds a read and a write in one call each to the store fixture. Both select the type, prepare the
// fake, check the return code and leave the library's call log in calls.
class ParamConfigTest : public ParamStoreTest
{
public:
    QMap<QString, int> readConfig(int ampType, const std::string &record, short expected = 0)
    {
        // The map is not emptied here, because some tests put keys in beforehand to see whether
        // the read leaves them alone. A test that reads one type repeatedly clears the map itself.
        amp->currentAmpType = ampType;
        fillOf(configFamilyOf(ampType).base, record);
        EXPECT_EQ(amp->Get_Config(), expected);
        calls = callsOf(configFamilyOf(ampType).base);
        return config();
    }

    // The record that the family's write entry received; the driver's read
    // hands over every byte 0x5a.
    std::string writeConfig(int ampType, short storeModelId = 0, short expected = 0)
    {
        const ConfigFamily &family = configFamilyOf(ampType);
        amp->currentAmpType = ampType;
        // The fill is neither zero nor a value the tests put into the map, so a word the write
        // left alone is recognised as 0x5a5a.
        fillOf(family.base, std::string(size_t(family.bytes), char(0x5a)));
        EXPECT_EQ(amp->Set_Config(storeModelId), expected);
        // The buffer has its full size before the fake copies into it, and the same size is passed
        // along as the length.
        std::string record(size_t(family.bytes), '\0');
        fakeOf(family.base).entry<void (*)(char *, int)>("fake_received")(&record[0], family.bytes);
        calls = callsOf(family.base);
        return record;
    }

    // Holds the log of the latest readConfig or writeConfig; the next of either overwrites it.
    std::string calls;
};

// Must use the same fill byte as writeConfig, because expected records are built from it and
// compared with what that helper returns.
const std::string driverConfig(size_t bytes)
{
    return std::string(bytes, char(0x5a));
}

// Each field's value lands under its own key, 16-bit fields sign-extended and
// 32-bit fields whole.
TEST_F(ParamConfigTest, EachFieldIsReadAtItsOffsetWithItsWidthAndSign)
{
    // Offsets and widths are spelled out here and not asked of the layout, so a field moved in the
    // layout fails this test.
    struct Case {
        int ampType;
        const char *key;
        int offset;
        int width;
    };
    const Case cases[] = {
        { 23, "MANF_reserve_1", 64, 32 },
        { 23, "test", 62, 16 },
        { 23, "VC_Digital_Startup", 40, 16 },
        { 8, "MANF_reserve_1", 68, 32 },
        { 8, "reserved3", 52, 16 },
        { 8, "T3_POS", 62, 16 },
        { 7, "Auto_Tcoil", 32, 16 },
        { 7, "MANF_reserve_10", 84, 32 },
        { 19, "TKCal", 28, 16 },
        { 18, "T3_POS", 58, 16 },
        { 18, "MANF_reserve_1", 60, 32 },
        { 16, "Mic_Expansion", 40, 16 },
        { 16, "MANF_reserve_10", 96, 32 },
        { 9, "T3_POS", 56, 16 },
        { 9, "MANF_reserve_1", 60, 32 },
        { 21, "VC_Pos", 66, 16 },
        { 21, "VC_Startup", 58, 16 },
        { 1001, "VC_StartUp", 36, 16 },
        { 1001, "VC_DigitalStepSize", 38, 16 },
        { 10, "EnableHPMode", 38, 16 },
        { 20, "test", 50, 16 },
        { 10, "MANF_reserve_10", 88, 32 },
        { 2, "aux1", 64, 16 },
        { 2, "reserved1", 68, 32 },
        { 2, "AlgVer_Minor", 80, 16 },
        { 2, "MANF_reserve_4", 60, 32 },
        { 5, "MANF_reserve_1", 18, 16 },
        { 1000, "MANF_reserve_3", 20, 16 },
        { 5, "MANF_reserve_2", 36, 32 },
        { 5, "reserved1", 44, 32 },
        { 6, "test", 38, 16 },
        { 6, "MANF_reserve_10", 76, 32 },
        { 100, "low_batt_thres", 4, 16 },
        { 100, "batt_check_interval", 8, 32 },
        { 100, "sw_beep_duration", 36, 32 },
        { 100, "batt_kill_thres", 20, 16 },
        { 100, "DataLog_enable", 60, 16 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.ampType));
        // Each value exposes a wrong width or sign. Cut to 16 bits, 70000 would arrive as 4464;
        // read without a sign, the 16-bit -1 would arrive as 65535.
        const int value = c.width == 32 ? 70000 : -1;
        // Several cases share a type, and a read keeps keys it does not carry, so leftovers would
        // distort the count of other values below.
        amp->configMap.clear();
        const QMap<QString, int> map = readConfig(
            c.ampType, configRecordWith(configFamilyOf(c.ampType).bytes, c.offset, c.width, value));
        EXPECT_NE(calls.find(configFamilyOf(c.ampType).read), std::string::npos) << calls;
        EXPECT_EQ(map.value(c.key), value);
        // Counts the other keys with a value, which catches a neighbour reading into this field. A
        // field kept under two keys, like the switch mode of type 2, would not pass this count.
        int others = 0;
        for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
            others += entry.key() != QLatin1String(c.key) && entry.value() != 0;
        EXPECT_EQ(others, 0);
    }
}

// Fields lie inside their record, none over another; every record size is the
// driver's (the outside records' sizes are asserted where they are exchanged).
TEST_F(ParamConfigTest, EveryLayoutFitsItsRecordWithoutOverlaps)
{
    for (const ConfigFamily &family : configFamilies) {
        SCOPED_TRACE(family.ampType);
        const ConfigRecordLayout *layout = ConfigRecordLayout::forAmpType(family.ampType);
        // Stops the test, since the pointer is dereferenced right after.
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->bytes, family.bytes);
        // One counter for each byte of the record, telling how many fields have claimed it so far.
        std::vector<int> owners(size_t(layout->bytes), 0);
        for (const ConfigRecordField &field : layout->fields) {
            // Has to stop the test before the loop below, which would otherwise index past the end
            // of the counters.
            ASSERT_LE(field.offset + field.width / 8, layout->bytes) << field.key.toStdString();
            // The comparison sees the count before this field adds its own, so the second field to
            // claim a byte finds 1 and is the one named. For type 23, a 16-bit field at 62 takes
            // bytes 62 and 63 and leaves 64 free for the 32-bit one.
            for (int byte = field.offset; byte < field.offset + field.width / 8; ++byte)
                EXPECT_EQ(owners[size_t(byte)]++, 0) << field.key.toStdString();
        }
    }
    // Both types have no record layout and yield null, so code that asks for a layout has to test
    // the pointer.
    EXPECT_EQ(ConfigRecordLayout::forAmpType(24), nullptr);
    EXPECT_EQ(ConfigRecordLayout::forAmpType(17), nullptr);
}

TEST_F(ParamConfigTest, TheStepCountIsStoredClampedAndAClampMarksTheValuesCorrected)
{
    struct Case {
        int ampType;
        const char *key;
        int offset;
    };
    const Case cases[] = { { 21, "VC_DigitalNumSteps", 50 }, { 1001, "VC_DigitalNumSteps", 34 },
        { 23, "VC_Digital_Numsteps", 38 }, { 19, "VC_NumSteps", 6 } };
    // Values 0 and 1 pass unchanged. A field of 2 is stored as 1 and one of -1 as 0, and both
    // raise the flag.
    const int counts[][3]
        = { { 0, 0, 0 }, { 1, 1, 0 }, { 2, 1, 1 }, { -1, 0, 1 } }; // field, stored, corrected
    for (const Case &c : cases) {
        for (const auto &count : counts) {
            SCOPED_TRACE(std::to_string(c.ampType) + ": " + std::to_string(count[0]));
            // Lowered before each read, so that the flag seen afterwards speaks for this count and
            // not for the one before.
            amp->valuesCorrected = false;
            const QMap<QString, int> map = readConfig(c.ampType,
                configRecordWith(configFamilyOf(c.ampType).bytes, c.offset, 16, count[0]));
            EXPECT_EQ(map.value(c.key), count[1]);
            EXPECT_EQ(amp->valuesCorrected, count[2] == 1);
        }
    }
}

TEST_F(ParamConfigTest, KeysTheReadDoesNotCarryKeepTheirValues)
{
    // A read merges into the map and does not replace it. The record carries a 3 at offset 22, yet
    // T4_DIR keeps its 7, and T4_POS is still there as well.
    amp->configMap[8] = { { "T4_DIR", 7 }, { "T4_POS", 8 } };
    EXPECT_EQ(readConfig(8, configRecordWith(108, 22, 16, 3)).value("T4_DIR"), 7);
    EXPECT_EQ(config().value("T4_POS"), 8);
    amp->configMap[18] = { { "SW_Mode", 4 } };
    EXPECT_EQ(readConfig(18, configRecordWith(100, 8, 16, 1)).value("SW_Mode"), 4);

    // Brisko, Cadmo and Miravo take the start-up position from its own query;
    // Miravo's map is its own.
    for (int type : { 7, 10, 20 }) {
        // The record read next is all zero, so a start-up position of 3 can only have come through
        // this answer.
        answerOf(configFamilyOf(type).base, 0, 3);
        EXPECT_EQ(
            readConfig(type, configRecordWith(configFamilyOf(type).bytes)).value("VC_Startup"), 3)
            << type;
    }
    // Type 20 shares library, entries and record size with type 10, but its values must not be
    // filed under 10.
    EXPECT_TRUE(amp->configMap.contains(20));

    // VO1 keeps its switch mode under the key that the write takes it from too.
    const QMap<QString, int> vo1 = readConfig(2, configRecordWith(82, 2, 16, 1));
    EXPECT_EQ(vo1.value("switch_mode"), 1);
    EXPECT_EQ(vo1.value("program_switch_mode"), 1);
}

TEST_F(ParamConfigTest, AFailedReadOrATypeWithoutAFamilyLeavesTheMapAsItWas)
{
    amp->configMap[16] = { { "VC_MAP", 2 } };
    answerOf("TarnNR", 7);
    // The record holds a 5, and the whole map is compared, so a changed key and an added one would
    // both show. The driver's code 7 comes back unchanged.
    EXPECT_EQ(readConfig(16, configRecordWith(100, 2, 16, 5), 7),
        (QMap<QString, int> { { "VC_MAP", 2 } }));
    EXPECT_TRUE(slotRecords("wrapper.result.errors.log").contains("Get_Config"));

    // Without a family the amp answers -2 itself and no library is involved. That is why the
    // general log names the error while the wrapper log, whose earlier record has been taken by
    // now, stays empty.
    amp->currentAmpType = -1;
    EXPECT_EQ(amp->Get_Config(), -2);
    EXPECT_EQ(amp->Set_Config(0), -2);
    EXPECT_TRUE(
        slotRecords("GenericAmp.log").contains("GenericAmp::Set_Config() returns Error: -2"));
    EXPECT_TRUE(slotRecords("wrapper.result.errors.log").isEmpty());
}

// With every key in the map: the always-written rows come from the map, the
// simulated-only rows only without a connected instrument, everything else
// (identity, calibration, reserved words, unread fields) as the driver gave it.
TEST_F(ParamConfigTest, EachFamilyWritesItsOwnRowsAndKeepsTheDriversFields)
{
    for (const ConfigFamily &family : configFamilies) {
        for (bool simulated : { false, true }) {
            SCOPED_TRACE(std::to_string(family.ampType) + (simulated ? " simulated" : " live"));
            const ConfigRecordLayout &layout = *ConfigRecordLayout::forAmpType(family.ampType);
            amp->configMap.clear();
            amp->programMaps = mapVars();
            amp->programMaps[4][100]["Auto_SW"] = 0;
            amp->currentAmpType = family.ampType;
            // Uses the key the write looks up, which can differ from the one the read fills, as
            // with the switch mode of type 2. Zero differs from the driver's 0x5a bytes, so the
            // source of each word can be told.
            for (const ConfigRecordField &field : layout.fields)
                amp->configMap[family.ampType][field.keyForWrite()] = 0;
            amp->noLiveInstrument = simulated;
            const std::string record = writeConfig(family.ampType);
            EXPECT_NE(calls.find(family.write), std::string::npos) << calls;
            const std::string driver = driverConfig(size_t(family.bytes));
            for (const ConfigRecordField &field : layout.fields) {
                // Always and Trailing fields come from the map in both passes, Simulated ones just
                // in the pass without an instrument. Fields of another kind must return the
                // driver's bytes.
                const bool fromMap = field.write == ConfigWrite::Always
                    || field.write == ConfigWrite::Trailing
                    || (simulated && field.write == ConfigWrite::Simulated);
                // The expectation is asked of the getter after the write and is no fixed 0, so it
                // follows the value the amp holds by then.
                EXPECT_EQ(configValueAt(record, field.offset, field.width),
                    fromMap ? amp->get_a_config(field.keyForWrite())
                            : configValueAt(driver, field.offset, field.width))
                    << field.key.toStdString();
            }
        }
    }
}

// The configuration key of the family's ATC switch; empty where it is none.
QString atcSwitchOf(int ampType)
{
    // Types with their own answer are listed, and the rest share the default. A new family without
    // such a switch belongs in the empty group; otherwise the test below would look for a field
    // its layout lacks.
    switch (ampType) {
    case 2:
    case 5:
    case 6:
    case 100:
    case 1000:
        return QString();
    case 7:
        return QStringLiteral("Auto_Tcoil");
    case 1001:
        return QStringLiteral("Auto_Telecoil_Enable");
    default:
        return QStringLiteral("ATC");
    }
}

// A key the map lacks keeps the driver's value: the missing-key -2 never
// reaches a record, and a model id asked of a family without its word changes
// nothing. The map holds only the ATC switch, off.
TEST_F(ParamConfigTest, KeysTheMapLacksGoBackAsTheDriverGaveThem)
{
    amp->modelId = 0x1234;
    amp->programMaps[4][100]["Auto_SW"] = 0;
    for (const ConfigFamily &family : configFamilies) {
        SCOPED_TRACE(family.ampType);
        const ConfigRecordLayout &layout = *ConfigRecordLayout::forAmpType(family.ampType);
        amp->configMap.clear();
        amp->currentAmpType = family.ampType;
        amp->noLiveInstrument = true;
        // Starts as the driver's untouched record; at most the two bytes of the ATC switch are
        // replaced, low byte first.
        std::string expected = driverConfig(size_t(family.bytes));
        const QString atcSwitch = atcSwitchOf(family.ampType);
        if (!atcSwitch.isEmpty()) {
            amp->configMap[family.ampType][atcSwitch] = 0;
            // The name from atcSwitchOf must be a field of this layout, because the result is
            // dereferenced at once.
            const ConfigRecordField &field = *layout.field(atcSwitch);
            const int16_t off = int16_t(amp->get_a_config(atcSwitch));
            expected[size_t(field.offset)] = char(off & 0xff);
            expected[size_t(field.offset) + 1] = char((off >> 8) & 0xff);
        }
        EXPECT_EQ(writeConfig(family.ampType), expected);
        // Compares two truths: asking for the model id leaves the record unchanged exactly when
        // the layout names no field for it. A family with such a field must therefore send
        // something different.
        EXPECT_EQ(writeConfig(family.ampType, 1) == expected, layout.modelIdField.isEmpty());
        // A lookup must not insert what it fails to find, as operator[] of QMap would. The map
        // still holds the switch alone, or nothing.
        EXPECT_EQ(config().size(), atcSwitch.isEmpty() ? 0 : 1);
    }
}

TEST_F(ParamConfigTest, TheModelIdGoesIntoItsWordWithTheWriteGuard)
{
    struct Case {
        int ampType;
        int modelIdOffset;
        int testOffset;
    };
    // In each row the guard word lies four bytes after the model id, for example at 50 after 46.
    const Case cases[] = { { 16, 46, 50 }, { 9, 46, 50 }, { 8, 52, 56 }, { 23, 58, 62 },
        { 10, 46, 50 }, { 20, 46, 50 }, { 2, 72, 76 }, { 5, 24, 28 }, { 1000, 24, 28 },
        { 6, 34, 38 }, { 7, 42, 46 }, { 18, 48, 52 } };
    amp->setModelId(0x1234);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ampType);
        amp->configMap.clear();
        const std::string written = writeConfig(c.ampType, 1);
        EXPECT_EQ(configValueAt(written, c.modelIdOffset, 16), 0x1234);
        EXPECT_EQ(configValueAt(written, c.testOffset, 16), drivercommon::manufacturingWriteGuard);
        // Without the request both words go back as the driver gave them, so the guard does not
        // travel without a model id.
        const std::string plain = writeConfig(c.ampType, 0);
        EXPECT_EQ(configValueAt(plain, c.modelIdOffset, 16), 0x5a5a);
        EXPECT_EQ(configValueAt(plain, c.testOffset, 16), 0x5a5a);
    }
}

TEST_F(ParamConfigTest, APendingTubingChangeTravelsInItsWordAndClearsTheFlagsOnceTaken)
{
    struct Case {
        int ampType;
        bool simulated;
        short storeModelId;
        int offset; // of MANF_reserve_10
        // Whether the record carries the map's word; if not, the driver's four bytes must come
        // back.
        bool taken;
        // Whether the write lowers the tubing flag.
        bool cleared;
    };
    // Taking the word and clearing the flag are separate outcomes. A live type 23 sends the word
    // but keeps the flag, and clears it once simulated. Type 16, asked to store the model id, does
    // neither. Type 2 has no such word, so its offset of -1 skips the record check.
    const Case cases[] = {
        { 7, false, 0, 84, true, true },
        { 7, true, 0, 84, true, true },
        { 23, false, 0, 100, true, false },
        { 23, true, 0, 100, true, true },
        { 16, false, 1, 96, false, false },
        { 10, false, 0, 88, true, true },
        { 6, false, 0, 76, true, true },
        { 8, false, 0, 104, true, true },
        { 2, false, 0, -1, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ampType);
        amp->configMap.clear();
        amp->configMap[c.ampType]["MANF_reserve_10"] = 0;
        amp->noLiveInstrument = c.simulated;
        amp->tubingType = 3;
        amp->tipVentType = 2;
        amp->tubingTypeChanged = true;
        amp->tipVentTypeChanged = false;
        const std::string record = writeConfig(c.ampType, c.storeModelId);
        if (c.offset >= 0) {
            // The map is consulted after the write, because the write itself puts the new types
            // into the map's word before sending it.
            EXPECT_EQ(configValueAt(record, c.offset, 32),
                c.taken ? config().value("MANF_reserve_10")
                        : configValueAt(driverConfig(4), 0, 32));
        }
        EXPECT_EQ(amp->tubingTypeChanged, !c.cleared);
    }
}

// A refused write keeps the change pending: the next write carries the word again.
TEST_F(ParamConfigTest, ARefusedWriteKeepsTheFlagsAndTheNextWriteCarriesTheWordAgain)
{
    amp->noLiveInstrument = false;
    amp->configMap[7]["MANF_reserve_10"] = 0;
    amp->tubingType = 3;
    amp->tipVentType = 2;
    amp->tipVentTypeChanged = true;
    // Makes the write entry answer 3. The second write below expects 0, so the failure must not
    // outlast the first.
    fakeOf("Brisko").entry<void (*)(const char *, int16_t)>("fake_fail")("Brisko_Set_config", 3);
    writeConfig(7, 0, 3);
    EXPECT_TRUE(amp->tipVentTypeChanged);
    EXPECT_TRUE(
        slotRecords("GenericAmp.log").contains("GenericAmp::Set_Config() returns Error: 3"));
    // Taken after the refusal: the map already holds the word to be sent, and the second write has
    // to deliver this very value.
    const int word = config().value("MANF_reserve_10");
    const std::string record = writeConfig(7);
    EXPECT_EQ(configValueAt(record, 84, 32), word);
    EXPECT_FALSE(amp->tipVentTypeChanged);
}

// A read that fails, as every read of a family without a library does: a slot
// without an instrument has the changed types written once the word in its
// map holds them, so that a word given back since (as an undo gives it) stays
// as it is; a live slot keeps them for the write that reaches its instrument.
TEST_F(ParamConfigTest, WithoutAnInstrumentTheTypesAreWrittenOnceTheWordHoldsThem)
{
    // The low three bits hold the tubing type and the bits above them the tip vent type. With vent
    // 2 this gives 0x40 + 16 + 2 = 82 for tubing 2, and 83 for tubing 3 below.
    const int thinTube = 0x40 | 2 << 3 | 2;
    const int earhook = 0x40 | 2 << 3 | 3;
    for (const bool simulated : { true, false }) {
        SCOPED_TRACE(simulated ? "without an instrument" : "live");
        // Both passes use type 10 and the same library, so the second must not see records or
        // values of the first.
        clearAll();
        amp->configMap.clear();
        amp->configMap[10]["MANF_reserve_10"] = thinTube;
        amp->noLiveInstrument = simulated;
        amp->tubingType = 3;
        amp->tipVentType = 2;
        amp->tubingTypeChanged = true;
        amp->tipVentTypeChanged = false;
        amp->currentAmpType = 10;
        // A write reads first. With the read failing, Set_Config returns -1 and the write entry is
        // never reached, which the last check of the pass confirms.
        fakeOf("Cadmo").entry<void (*)(const char *, int16_t)>("fake_fail")("Cadmo_Get_config", -1);
        EXPECT_EQ(amp->Set_Config(0), -1);
        EXPECT_EQ(config().value("MANF_reserve_10"), earhook);
        EXPECT_EQ(amp->isTubingTypeChanged(), !simulated);
        // Puts the old word back, as an undo would. Without an instrument the flag is already down
        // and 82 stays; live, the change is still pending and the second call turns it into 83
        // again.
        amp->configMap[10]["MANF_reserve_10"] = thinTube;
        EXPECT_EQ(amp->Set_Config(0), -1);
        EXPECT_EQ(config().value("MANF_reserve_10"), simulated ? thinTube : earhook);
        EXPECT_EQ(callsOf("Cadmo").find("Cadmo_Set_config"), std::string::npos);
    }
}

TEST_F(ParamConfigTest, WithTheAtcProgramOnTheDriverCountsOnlyTheRegularPrograms)
{
    amp->configMap[23] = { { "ATC", 1 }, { "number_of_programs", 4 } };
    amp->programCount = 5;
    const std::string record = writeConfig(23);
    // The record gets 3, one less than the 4 in the map, for the ATC program. The map keeps its 4,
    // so the reduction applies to the outgoing record alone.
    EXPECT_EQ(configValueAt(record, 20, 16), 3);
    EXPECT_EQ(config().value("number_of_programs"), 4);
}

TEST_F(ParamConfigTest, Vo1WritesTheSwitchModeItRead)
{
    readConfig(2, configRecordWith(82, 2, 16, 1));
    EXPECT_EQ(configValueAt(writeConfig(2), 2, 16), 1);
    // Changing this key by itself has no effect on the record, because the write takes the word
    // from program_switch_mode, which still holds 1.
    amp->configMap[2]["switch_mode"] = 0;
    EXPECT_EQ(configValueAt(writeConfig(2), 2, 16), 1);
    amp->configMap[2]["program_switch_mode"] = 0;
    EXPECT_EQ(configValueAt(writeConfig(2), 2, 16), 0);
}

// Velion16: every key of the dictionary is read; those the map holds are
// written back, the others keep the instrument's values.
TEST_F(ParamConfigTest, Velion16ConfigurationTravelsAsItsDictionary)
{
    // The previous object is let go before its pointer is overwritten; afterwards nothing here
    // could reach it.
    amp->velion16Com->release();
    auto *device = new RecordingVelion16;
    amp->velion16Com = device;
    device->config = { { "Zeta", 1 }, { "Num_Programs", 3 }, { "Last", -4 } };
    amp->currentAmpType = 24;
    EXPECT_EQ(amp->Get_Config(), 0);
    EXPECT_EQ(
        config(), (QMap<QString, int> { { "Zeta", 1 }, { "Num_Programs", 3 }, { "Last", -4 } }));

    // The device's dictionary decides which keys travel. Zeta goes out as 5, Last is absent from
    // the map and keeps -4, and Auto_Telecoil is unknown to the device and is dropped. The model
    // id request adds no entry.
    amp->configMap[24] = { { "Zeta", 5 }, { "Auto_Telecoil", 0 }, { "Num_Programs", 3 } };
    EXPECT_EQ(amp->Set_Config(1), 0);
    EXPECT_EQ(device->writtenConfig,
        (QMap<QString, int> { { "Zeta", 5 }, { "Num_Programs", 3 }, { "Last", -4 } }));
    device->answer = 6;
    EXPECT_EQ(amp->Set_Config(0), 6);
}

} // namespace
