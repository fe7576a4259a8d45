/*
 * Drives the slot operations of GenericAmp against fake driver libraries and checks what reaches
 * the drivers and what the slot keeps. A case sets the family and the instrument flags, mostly
 * through liveSlot, arranges a fake's answers with answerOf, fillOf or its fake_fail entry, runs
 * the operation and compares the result, the recorded calls, the maps and the logs. Reading with
 * callsOf or takeRecords also empties the record, so some cases read once beforehand to drop what
 * came earlier. Families differ in where they keep a value, which is why many cases are tables
 * over family codes.
 */
#include "instrument/genericamp.h"

#include <cstddef>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include <QFile>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "instrument/rawrecord.h"
#include "tests/instrument/earlayouts.h"
#include "tests/instrument/genericampfixture.h"
#include "tests/support/hostilexml.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

// Models by housing style; 20 and 21 are marked TC-DAI-Swap.
const char styleLibrary[] = R"(<?xml version="1.0"?>
<root><HA-library><family name="F">
  <model><model-id>1</model-id><style>RIC</style></model>
  <model><model-id>2</model-id><style>BTE</style></model>
  <model><model-id>3</model-id><style>OE</style></model>
  <model><model-id>4</model-id><style>CIC</style></model>
  <model><model-id>5</model-id><style>ITC</style></model>
  <model><model-id>6</model-id><style>CIC ITC</style></model>
  <model><model-id>7</model-id><style>bte</style></model>
</family></HA-library></root>)";

// A slot of the family on the left channel, the programmer already pointing
// there, with a live instrument that passed its detection.
class SlotOperationsTest : public GenericAmpTest
{
protected:
    // Sets these four values and nothing else. Maps, model id, change marks and the sync state
    // left by an earlier step survive a second call in the same case, so a case that needs them
    // neutral resets them itself.
    void liveSlot(int ampType)
    {
        glb_data.currentRLChannel = 0;
        amp->currentAmpType = ampType;
        amp->noLiveInstrument = false;
        amp->instrumentValidated = true;
    }
    // Bytes of a record whose 32-bit word at each offset holds the value.
    static std::string recordBytes(int size, std::initializer_list<std::pair<int, int32_t>> words)
    {
        // Bytes that no word covers stay zero. Offsets count bytes, not words, and each needs four
        // bytes inside the size: recordBytes(56, {{52, 43}}) fills bytes 52 to 55 in the host's
        // byte order.
        std::string bytes(size_t(size), '\0');
        for (const auto &[offset, value] : words)
            std::memcpy(&bytes[size_t(offset)], &value, sizeof value);
        return bytes;
    }
    // Replaces the configuration in the working folder. The file is closed when the function
    // returns, so the content is on disk before the slot looks a model up.
    void useStyles()
    {
        QFile file("krt-conf.xml");
        file.open(QIODevice::WriteOnly);
        file.write(styleLibrary);
    }
    // Gives the fake library the record that its read entries hand out afterwards. The fake is
    // reached through an exported entry, so the argument types in the cast must match that entry
    // exactly.
    void fillOf(const std::string &baseName, const std::string &bytes)
    {
        fakeOf(baseName).entry<void (*)(const char *, int)>("fake_fill")(
            bytes.data(), int(bytes.size()));
    }
};

TEST_F(SlotOperationsTest, InitialisationReachesTheFamiliesOfTheCode)
{
    amp->currentAmpType = 16;
    // A leftover entry, there to show that the initialisation empties the data log.
    amp->dataLog.insert("EventNum", 3);
    answerOf("Tarn", 1);
    answerOf("Velion4", 8);
    // One family code initialises several libraries and merges their answers: 1 from Tarn and 8
    // from Velion4 give 9. The answers are distinct bits, so each library's share can be seen in
    // the result.
    EXPECT_EQ(amp->Initialize(), 9);
    EXPECT_TRUE(amp->dataLog.isEmpty());
    EXPECT_EQ(callsOf("Velion4"), "InitializeDriver();");
    EXPECT_EQ(callsOf("Calder"), "");
    EXPECT_EQ(takeRecords("hardware_access.log").count("|Initialize() result = 9    amp = 16"), 1);
    amp->currentAmpType = 100;
    // Drops the calls recorded for type 16, so that the checks below see those of type 100 alone.
    clearAll();
    EXPECT_EQ(amp->Initialize(), 0);
    EXPECT_EQ(callsOf("Calder"), "Calder_Initialize();");
    EXPECT_EQ(callsOf("TarnNR"), "");
    amp->currentAmpType = 24;
    EXPECT_EQ(amp->Initialize(), 0);
    amp->currentAmpType = 17;
    // A code that belongs to no family answers -2, which differs from the 0 of a family that
    // initialised without trouble.
    EXPECT_EQ(amp->Initialize(), -2);
    clearAll();
    answerOf("Calder", 4);
    // Closing reaches other libraries as well, VarnellEG among them, so only the bit that Calder
    // was told to answer is compared.
    EXPECT_EQ(amp->closeAll() & 4, 4);
    EXPECT_EQ(callsOf("Calder"), "Calder_Close();");
    EXPECT_EQ(callsOf("VarnellEG"), "Close();");
    static_cast<void>(amp->closeAllButCalder()); // The case looks at the calls.
    // The check of the Calder calls after closeAll emptied the record, so an empty text here means
    // that no new Calder call was made.
    EXPECT_EQ(callsOf("Calder"), "");
}

// The Calder log page is read from a live Calder instrument only, and the
// driver is handed the maps again after it; the maps stay as they are.
TEST_F(SlotOperationsTest, TheCalderLogPageKeepsTheMaps)
{
    liveSlot(100);
    // The read fills both maps; with empty ones the comparison at the end would prove nothing.
    ASSERT_EQ(amp->Read(0), 0);
    QMap<QString, int> &program = amp->programMaps[0][100];
    QMap<QString, int> &configuration = amp->configMap[100];
    ASSERT_FALSE(program.isEmpty());
    ASSERT_FALSE(configuration.isEmpty());
    // Moves one value in each map away from what the read delivered. If reading the log page
    // refreshed the maps from the instrument, the changed values would be lost and the comparison
    // would fail.
    ++program.first();
    ++configuration.first();
    // Copies taken after the changes, as program and configuration are references into the slot's
    // own maps and would follow any change made there.
    const mapVars programs = amp->programMaps;
    const configMapVars config = amp->configMap;
    clearAll();
    EXPECT_EQ(amp->readCalderPage1(), 0);
    const std::string calls = callsOf("Calder");
    // Position 0 requires the page read to be the first driver call. The two calls that hand the
    // maps back are only looked for, without fixing their order.
    EXPECT_EQ(calls.find("Calder_Read(1);"), 0u) << calls;
    EXPECT_NE(calls.find("Calder_Set_Config("), std::string::npos) << calls;
    EXPECT_NE(calls.find("Calder_Set_Params("), std::string::npos) << calls;
    EXPECT_TRUE(amp->programMaps == programs);
    EXPECT_TRUE(amp->configMap == config);

    clearAll();
    amp->noLiveInstrument = true;
    EXPECT_EQ(amp->readCalderPage1(), 2) << "a simulated instrument";
    // Also makes the instrument live again, so the -2 below comes from the family and not from the
    // simulated instrument, which answers 2.
    liveSlot(23);
    EXPECT_EQ(amp->readCalderPage1(), -2) << "another family";
    EXPECT_EQ(callsOf("Calder"), "");
}

TEST_F(SlotOperationsTest, SerialNumberForms)
{
    struct Case {
        int style, ampType, r1, r2, r3, r4, r5;
        const char *serial;
    };
    // Styles 0 to 2 write the number with seven digits, with six, or unpadded; r3 is its upper
    // half, so 1 and 2 give 65536 + 2 = 65538. In style 3 the last bit of 0x19 adds 65536 to 5,
    // while 0x18 in style 4 leaves 5. Style 5 reads the words as character pairs, 0x4142 being AB,
    // skips zero words and takes r5 for type 7 but not for type 2. Style 6 does not exist and
    // gives an empty text.
    const Case cases[] = {
        { 0, 16, 70, 0, 1, 2, 0, "6-0065538" },
        { 1, 16, 70, 0, 0, 42, 0, "6-000042" },
        { 2, 16, 70, 0, 0, 42, 0, "6-42" },
        { 3, 16, 1, 0, 0x19, 5, 0, "1-D65541" },
        { 4, 16, 1, 0, 0x18, 5, 0, "1-D5" },
        { 5, 7, 0x4142, 0, 0, 0, 0, "AB" },
        { 5, 7, 0x4142, 0x4344, 0, 0, 0x4546, "ABCDEF" },
        { 5, 2, 0x4142, 0, 0, 0, 0x4546, "AB" },
        { 6, 16, 70, 0, 1, 2, 0, "" },
    };
    for (const Case &c : cases) {
        amp->currentAmpType = c.ampType;
        amp->serialNumberStyle = c.style;
        amp->detectMap = { { "MANF_reserve_1", c.r1 }, { "MANF_reserve_2", c.r2 },
            { "MANF_reserve_3", c.r3 }, { "MANF_reserve_4", c.r4 }, { "MANF_reserve_5", c.r5 } };
        // Builds the number from the detection map and the style; the getter below only hands out
        // the stored text, so the order matters.
        amp->setFullSerialNumber();
        EXPECT_EQ(amp->getFullSerialNumber(), c.serial) << "style " << c.style;
    }
    // Exactly one record is expected, since only the last row has an unknown style.
    EXPECT_EQ(
        takeRecords("leftUi--GenericAmp.log"), "|Set Full Serial Number(): wrong Sn Style found.");
}

TEST_F(SlotOperationsTest, TheResponseIsCachedUnderItsKeyOnlyWhenComputed)
{
    liveSlot(16);
    amp->programMaps[0][16] = { { "BEQ1_gain", 3 }, { "matrix_gain", 7 } };
    amp->configMap[16] = { { "VC_Startup", 1 } };
    amp->receiverName = "R1";
    // The driver update that every computation makes completes the maps first.
    EXPECT_EQ(amp->Set_Config(0), 0);
    // The key is built from the maps as they stand after both updates. Built earlier, it would
    // miss the values that the updates add, and the comparison with the cache would fail.
    EXPECT_EQ(amp->Set_Params(), 0);
    // No separator between the type and the level.
    QString key = "1650";
    // QMap yields its values in ascending order of their keys, and each is followed by a space.
    // With only the three values set above, the finished key would read "16503 7 1 R1".
    for (const int value : amp->programMaps[0].value(16))
        key += QString::number(value) + ' ';
    for (const int value : amp->configMap.value(16))
        key += QString::number(value) + ' ';
    key += "R1";
    EXPECT_EQ(amp->Get_FR_Array(50), 0);
    EXPECT_EQ(amp->frArrays.value(50).size(), 65);
    EXPECT_EQ(amp->frArrayCache.keys(), QStringList { key });
    EXPECT_NE(callsOf("TarnNR").find("Get_FR_array(50,"), std::string::npos);
    // Empties the calls of the first computation, so that the empty TarnNR record further down
    // shows that the cached path does without the driver.
    clearAll();
    takeRecords("leftUi--Get_FR_Array.log");
    // The log names the page the main window shows.
    RecordingScreens screens;
    screens.page = PageTuning;
    // The answer -2 tells a cached response from a computed one, which answers 0. It is no failure
    // here: the 65 points are in place all the same.
    EXPECT_EQ(amp->Get_FR_Array(50), -2) << "the cached path";
    EXPECT_EQ(amp->frArrays.value(50).size(), 65);
    EXPECT_EQ(callsOf("TarnNR"), "");
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"),
        "|Get_FR_Array(50) USING CACHED for amp = 16 on P1   for screen 5 on the Left side");
    EXPECT_EQ(takeRecords("leftUi--Get_FR_Array.log"),
        "|Get_FR_Array(50) USING CACHED for amp = 16 on P1   for screen 5 on the Left side"
        "|Get_FR_Array: LEFT receiverName = R1, microphoneName = ");
    // A failed computation is shown but not kept.
    answerOf("TarnNR", 2);
    // Level 80 is part of the key and was not computed before, so this goes to the driver, whose
    // answer 2 is passed on. The cache still holds the level 50 entry alone.
    EXPECT_EQ(amp->Get_FR_Array(80), 2);
    EXPECT_EQ(amp->frArrayCache.size(), 1);
    amp->clearFRArrayCache();
    EXPECT_TRUE(amp->frArrayCache.isEmpty());
}

TEST_F(SlotOperationsTest, TheMicrophoneResponseIsPaddedAndVelion16NeedsAllPoints)
{
    liveSlot(16);
    // Two points, one of them not even a number, are enough for type 16: the driver is still
    // called and the answer is 0.
    EXPECT_EQ(amp->Set_Mic_Response(QStringList { "1.5", "x" }), 0);
    EXPECT_NE(callsOf("TarnNR").find("Set_mic_response("), std::string::npos);
    liveSlot(24);
    QStringList points;
    for (int k = 0; k < 64; ++k)
        points << "1";
    // One point short of the 65 that a response has elsewhere in these tests is refused for type
    // 24, while type 2 takes the same list below.
    EXPECT_EQ(amp->Set_Mic_Response(points), -2);
    liveSlot(2);
    EXPECT_EQ(amp->Set_Mic_Response(points), 0);
    EXPECT_NE(callsOf("VXdriver").find("VX_set_mic_response("), std::string::npos);
}

TEST_F(SlotOperationsTest, TheTubeAndTipWordOfTheConfiguration)
{
    liveSlot(16);
    amp->configMap[16]["MANF_reserve_10"] = 0x1234;
    amp->setManfReservedTipAndTubeInDevice(2, 7);
    // The low six bits hold the types, tip in the upper three and tubing in the lower three: 7 * 8
    // + 2 is 0x3A. The bits above them are kept, so 0x1234 becomes 0x123A.
    EXPECT_EQ(amp->get_a_config("MANF_reserve_10"), 0x123A);
    EXPECT_EQ(amp->getTubingTypeFromConfig(), 2);
    liveSlot(5);
    amp->setManfReservedTipAndTubeInDevice(2, 7);
    // Types 2, 5 and 1000 share this library and have no such field, so the request must end
    // without any driver call.
    EXPECT_EQ(callsOf("VXdriver"), "") << "a family without the field";
}

// The types are read where the write puts them: the manufacturer-data
// families' identity record holds that word at its own offset (the library's
// detection reads the manufacturer data), the others' configuration word as
// the read gave it, not their identity record's word of the manufacturing
// area, which no write reaches. The VX library and Calder hold none; a slot
// without the configuration word, or out of step with its instrument, keeps
// its types (and is not taken to be in step).
TEST_F(SlotOperationsTest, TheTypesAreReadFromTheWordTheWriteFills)
{
    // Where the family's types are expected to be read from: the identity record, the
    // configuration map, or no place at all.
    enum Place { identity, config, none };
    // clang-format off
    const struct {
        int ampType;
        const char *base;
        Place place;
        // Byte offset of the word in the identity record. Rows that read the configuration have
        // one too, as the wrong word is planted there for them.
        int offset;
    } cases[] = {
        {6, "LumbraVX3", config, 52},  {7, "Brisko", config, 52},  {8, "Halcyra450", config, 52},
        {9, "Tarn", config, 52},       {10, "Cadmo", config, 52},  {16, "TarnNR", config, 52},
        {18, "Halcyra", config, 52},   {20, "Cadmo", config, 52},  {23, "Velion8", config, 56},
        {19, "VarnellEG", identity, 52}, {21, "Velion4", identity, 40},
        {1001, "Velion6", identity, 32},
        {2, "VXdriver", none, 52},     {5, "VXdriver", none, 52},  {1000, "VXdriver", none, 52},
        {100, "Calder", none, 52},
    };
    // clang-format on
    // Earhook tubing (3) with a 2 mm vent (5); the other word thin tube (2)
    // and occluded (2).
    const int word = (5 << 3) | 3;
    // As numbers, the expected word is 5 * 8 + 3 = 43 and this one 2 * 8 + 2 = 18. They differ in
    // both parts, so a read from the wrong place shows in the tubing type as well as in the tip
    // type.
    const int otherWord = (2 << 3) | 2;
    // The states in which each family is tried. They matter to the families that read the
    // configuration word; the identity record answers in all three.
    enum Slot { inStep, withoutWord, outOfStep };
    const char *const slotNames[]
        = { " in step", " without the configuration word", " out of step" };
    for (const auto &c : cases) {
        for (const Slot slot : { inStep, withoutWord, outOfStep }) {
            SCOPED_TRACE(std::to_string(c.ampType) + slotNames[slot]);
            clearAll();
            liveSlot(c.ampType);
            amp->deviceUnsynced = slot == outOfStep;
            // Start values that no found word produces, so types that were kept can be told from
            // types that were read.
            amp->tubingType = -2;
            amp->tipVentType = -2;
            amp->configMap[c.ampType].remove("MANF_reserve_10");
            if (slot != withoutWord)
                amp->configMap[c.ampType]["MANF_reserve_10"] = c.place == config ? word : otherWord;
            // The right word goes into the record only for families that read it there. The others
            // find the wrong word, which would turn up as types 2 and 2 instead of 3 and 5.
            fillOf(c.base,
                recordBytes(
                    c.offset + 4, { { c.offset, c.place == identity ? word : otherWord } }));
            // A configuration word counts only while the slot is in step with its instrument,
            // because otherwise it may not be what the instrument holds.
            const bool found = c.place == identity || (c.place == config && slot == inStep);
            EXPECT_EQ(amp->Read_TubeTipTypes(), found ? 0 : -2);
            EXPECT_EQ(amp->tubingType, found ? 3 : -2);
            EXPECT_EQ(amp->tipVentType, found ? 5 : -2);
            // Taking over types that were read is not a change by the user, and marking it as one
            // would make the next write or lock do more than needed.
            EXPECT_FALSE(amp->isTubingTypeChanged() || amp->isTipVentTypeChanged());
            if (c.place == config) {
                EXPECT_EQ(amp->isDeviceOutOfSync(), slot == outOfStep);
            }
            const std::string calls = callsOf(c.base);
            // Only the identity families need a detection call to get the record. The search
            // ignores case because the libraries spell their entries differently.
            EXPECT_EQ(std::regex_search(calls, std::regex("detect", std::regex::icase)),
                c.place == identity)
                << calls;
        }
    }
}

// The types go into the configuration word, into the manufacturer data, or
// nowhere, and the tubing type is read back from the same place.
TEST_F(SlotOperationsTest, TheTypesAreKeptWhereTheFamilyKeepsThem)
{
    enum Place { config, mda, nowhere };
    const struct {
        int ampType;
        const char *base;
        Place place;
        // Byte offset of the word in the manufacturer data, used to plant the old word and to find
        // the written one; zero and without meaning for the other rows.
        int mdaOffset;
    } cases[] = {
        { 6, "LumbraVX3", config, 0 },
        { 7, "Brisko", config, 0 },
        { 8, "Halcyra450", config, 0 },
        { 9, "Tarn", config, 0 },
        { 10, "Cadmo", config, 0 },
        { 16, "TarnNR", config, 0 },
        { 18, "Halcyra", config, 0 },
        { 20, "Cadmo", config, 0 },
        { 23, "Velion8", config, 0 },
        { 19, "VarnellEG", mda, int(offsetof(EG_MDA, MANF_reserve_10)) },
        { 21, "Velion4", mda, velion4mda::reserve(5) },
        { 1001, "Velion6", mda, velion6mda::reserve(5) },
        { 2, "VXdriver", nowhere, 0 },
        { 5, "VXdriver", nowhere, 0 },
        { 1000, "VXdriver", nowhere, 0 },
        { 100, "Calder", nowhere, 0 },
    };
    // Matches the entry in any spelling, with or without a family prefix in front of it.
    const std::regex mdaWrite("set_mda", std::regex::icase);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ampType);
        clearAll();
        liveSlot(c.ampType);
        // Removes what the previous rows stored, so that the last check can tell a missing key
        // from an old one.
        amp->configMap.clear();
        if (c.place == config)
            amp->configMap[c.ampType]["MANF_reserve_10"] = 0x1233;
        if (c.place == mda)
            fillOf(c.base, recordBytes(c.mdaOffset + 4, { { c.mdaOffset, 0x1233 } }));
        // The low three bits of 0x1233 are 3, the tubing type. A family without a place for the
        // types answers -2.
        EXPECT_EQ(amp->getTubingTypeFromConfig(), c.place == nowhere ? -2 : 3);
        // Replaces the low six bits by 7 * 8 + 2 = 0x3A and leaves the rest, so 0x1233 becomes
        // 0x123A in whichever place the family uses.
        amp->setManfReservedTipAndTubeInDevice(2, 7);
        // The record that the last entry received: the write's, if any.
        std::string written(size_t(c.mdaOffset + 4), '\0');
        // Fetches back what the fake was given. The buffer ends right after the word of interest,
        // so longer records are cut there.
        fakeOf(c.base).entry<void (*)(char *, int)>("fake_received")(
            &written[0], int(written.size()));
        const std::string calls = callsOf(c.base);
        EXPECT_EQ(std::regex_search(calls, mdaWrite), c.place == mda) << calls;
        if (c.place == mda) {
            int32_t packed = 0;
            std::memcpy(&packed, &written[size_t(c.mdaOffset)], sizeof packed);
            // Only the lower 16 bits carry the word that is compared; the upper half of the field
            // is left out of the check.
            EXPECT_EQ(packed & 0xFFFF, 0x123A) << calls;
        }
        // The default -1 also proves that a family keeping its types elsewhere gets no
        // configuration key as a side effect.
        EXPECT_EQ(amp->configMap.value(c.ampType).value("MANF_reserve_10", -1),
            c.place == config ? 0x123A : -1);
    }
}

TEST_F(SlotOperationsTest, AnUnreadManufacturerRecordIsNotWrittenBack)
{
    liveSlot(19);
    // With every answer 2 the reading of the manufacturer data fails. The record in hand would
    // then not be the instrument's, and sending it back would overwrite good data with it.
    answerOf("VarnellEG", 2);
    amp->setManfReservedTipAndTubeInDevice(2, 7);
    EXPECT_EQ(callsOf("VarnellEG").find("Set_MDA"), std::string::npos);
    amp->modelId = 12;
    answerOf("VarnellEG", 2);
    // Set_MDA reads the record before it changes the id in it, and hands on the answer of the
    // failed read instead of writing.
    EXPECT_EQ(amp->Set_MDA(1), 2);
    EXPECT_EQ(callsOf("VarnellEG").find("Set_MDA"), std::string::npos);
    answerOf("VarnellEG", 0);
    EXPECT_EQ(amp->Set_MDA(1), 0);
    EXPECT_NE(callsOf("VarnellEG").find("Set_MDA(1,"), std::string::npos);
}

TEST_F(SlotOperationsTest, TipVentChoicesByHousingStyle)
{
    struct Case {
        int tubing;
        short code;
        short accepted;
    };
    // No model in the configuration: the widest choice, each accepted code recorded.
    amp->currentAmpType = 16;
    // Without a known style, codes 3 and 1 are replaced by 6, while 5 and 7 stay as they are.
    const Case cases[] = { { 0, 3, 6 }, { 0, 1, 6 }, { 0, 5, 5 }, { 2, 7, 7 } };
    for (const Case &c : cases) {
        amp->tubingType = c.tubing;
        EXPECT_EQ(amp->validateTipTypeKrtSide(c.code), c.accepted) << c.code;
    }
    amp->populateTipVentTypeNameList();
    EXPECT_EQ(amp->getTipVentTypeNameList(),
        (QStringList { "Occluded", "1mm vent", "2mm vent", "3mm vent", "Open Dome" }));
    EXPECT_EQ(GenericAmp::tipVentTypeFromName("Open Dome"), 7);
    // The names are compared with their exact capitals, and a name that is not found gives 0.
    EXPECT_EQ(GenericAmp::tipVentTypeFromName("open dome"), 0);
    EXPECT_EQ(GenericAmp::tubingTypeName(9), "Unknown");
    amp->setSimulatedTypesFromFittingRange("Thin tube open tip");
    EXPECT_EQ(amp->getSimulatedTubingType(), 2);
    EXPECT_EQ(amp->getSimulatedTipVentType(), 7);
    // The same text in small letters is not recognised. Both types fall back to 0 and do not keep
    // the 2 and 7 set just before.
    amp->setSimulatedTypesFromFittingRange("thin tube open tip");
    EXPECT_EQ(amp->getSimulatedTubingType(), 0);
    EXPECT_EQ(amp->getSimulatedTipVentType(), 0);
}

TEST_F(SlotOperationsTest, TipVentChoicesFollowTheHousingStyle)
{
    useStyles();
    amp->currentAmpType = 16;
    struct Case {
        int model, tubing;
        short code, accepted;
    };
    // Model 1 (RIC) turns 3 and 1 into 6 and keeps 4. Model 2 (BTE) depends on the tubing: with a
    // thin tube (2) it keeps 2 and 7 and turns 4 into 2, with an earhook (3) it turns 7 into 6 and
    // keeps 5. Model 3 (OE) gives 7 for either code, and model 4 (CIC) turns 1 into 6.
    const Case cases[] = { { 1, 0, 3, 6 }, { 1, 0, 1, 6 }, { 1, 0, 4, 4 }, { 2, 2, 2, 2 },
        { 2, 2, 7, 7 }, { 2, 2, 4, 2 }, { 2, 3, 7, 6 }, { 2, 3, 5, 5 }, { 3, 0, 2, 7 },
        { 3, 0, 6, 7 }, { 4, 0, 1, 6 } };
    for (const Case &c : cases) {
        amp->modelId = c.model;
        amp->tubingType = c.tubing;
        EXPECT_EQ(amp->validateTipTypeKrtSide(c.code), c.accepted) << c.model << "/" << c.code;
    }
    EXPECT_EQ(takeRecords("errors.log"), "")
        << "a replaced code of an unknown style is not recorded";
    // The loop left model 4 selected, whose CIC style has no rule of its own. Code 5 is accepted
    // as it is, and that is the case that leaves a record.
    amp->validateTipTypeKrtSide(5);
    EXPECT_EQ(takeRecords("errors.log"),
        "|validateTipTypeKrtSide(): model type is unknown!  modelType : CIC");
    amp->modelId = 3;
    amp->populateTipVentTypeNameList();
    EXPECT_EQ(amp->getTipVentTypeNameList(), QStringList { "Open Dome" });
    amp->modelId = 2;
    // With an earhook the open dome drops out of the list, in line with the replacement of code 7
    // by 6 above.
    amp->tubingType = 3;
    amp->populateTipVentTypeNameList();
    EXPECT_EQ(amp->getTipVentTypeNameList(),
        (QStringList { "Occluded", "1mm vent", "2mm vent", "3mm vent" }));
    // A slot without a family keeps its type; a changed type is marked.
    amp->currentAmpType = -1;
    amp->setTipVentTypeKrtSide(7, false);
    EXPECT_FALSE(amp->isTipVentTypeChanged());
    amp->currentAmpType = 16;
    // Code 5 is one that a BTE with an earhook accepts, so it is stored unchanged and the mark
    // comes from the new value.
    amp->setTipVentTypeKrtSide(5, false);
    EXPECT_EQ(amp->getTipVentTypeKrtSide(), 5);
    EXPECT_TRUE(amp->isTipVentTypeChanged());
}

// A model whose style names no aid type is fitted as a BTE, and the status line
// says so in the user's language.
TEST_F(SlotOperationsTest, AnUnknownAidTypeIsToldInTheUsersLanguage)
{
    // A translator can only be installed into an existing application object.
    ensureApplication();
    useStyles();
    RecordingScreens screens;
    // Marks texts of this one translation context with "de: ", so the check also fails if the
    // message is looked up under another context.
    MarkingTranslator german("GenericAmp");
    QCoreApplication::installTranslator(&german);
    amp->modelId = 3;
    // Model 3 has the style OE, which names no aid type, and gets 3, the value that a BTE model
    // gets in the next case.
    EXPECT_EQ(amp->getModelTypeForNl2(), 3);
    // The translator lives on this function's stack, so it is taken out of the application before
    // the function ends.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(screens.statusTexts.join("\n").toStdString(),
        "de: No matching aid type for this device. Assuming BTE for NL2 calculations.");
}

TEST_F(SlotOperationsTest, NalNl2InputsFollowTheStyleAndTheTypes)
{
    useStyles();
    amp->currentAmpType = 23;
    struct Case {
        int model, tubing, tipVent;
        int aid, tube, vent, depth;
    };
    // Unusual rows: an OE gives vent 6 even with an occluded tip. A style of "CIC ITC" takes its
    // aid type from CIC and its depth from ITC. A small-letter "bte" gets aid 3 by the fallback
    // but tube 5, where "BTE" with the same thin tube gets 3. A tip type never set, -2, on a thin
    // tube counts as open and gives vent 6.
    const Case cases[] = {
        { 1, 1, 0, 3, 4, 6, 0 },
        { 2, 3, 2, 3, 2, 1, 0 },
        { 2, 2, 7, 3, 3, 6, 0 },
        { 2, 1, 1, 3, 5, 0, 0 },
        { 3, 2, 2, 3, 5, 6, 0 },
        { 4, 2, 2, 0, 5, 1, 0 },
        { 5, 2, 2, 1, 5, 1, 2 },
        { 6, 2, 2, 0, 5, 1, 2 },
        { 7, 2, 2, 3, 5, 1, 0 },
        { 2, 2, -2, 3, 3, 6, 0 },
    };
    for (const Case &c : cases) {
        amp->modelId = c.model;
        amp->tubingType = c.tubing;
        amp->tipVentType = c.tipVent;
        EXPECT_EQ(amp->getModelTypeForNl2(), c.aid) << c.model;
        EXPECT_EQ(amp->getTubingTypeForNl2(), c.tube) << c.model;
        EXPECT_EQ(amp->getVentTypeForNl2(), c.vent) << c.model << "/" << c.tipVent;
        EXPECT_EQ(amp->getFittingDepthForNl2(), c.depth) << c.model;
    }
    // Depends on the family alone: 2 for type 23 and 1 for type 1001, whatever model the loop left
    // selected.
    EXPECT_EQ(amp->getFamilyOptionForNl2(), 2);
    amp->currentAmpType = 1001;
    EXPECT_EQ(amp->getFamilyOptionForNl2(), 1);
}

TEST_F(SlotOperationsTest, TheSnapshotCoversTheCurrentFamilyOnly)
{
    amp->currentAmpType = 2;
    // Each program gets its own number as its gain, so a restore that mixed up the programs would
    // show.
    for (int program = 0; program < 5; ++program)
        amp->programMaps[size_t(program)][2] = { { "matrix_gain", program } };
    amp->programMaps[0][16] = { { "matrix_gain", 40 } };
    amp->configMap[2] = { { "VC_MAP", 1 } };
    amp->saveConfigParams();
    // Overwrites everything the snapshot may bring back; a 9 that remains marks a map that was not
    // restored.
    for (int program = 0; program < 5; ++program)
        amp->programMaps[size_t(program)][2] = { { "matrix_gain", 9 } };
    amp->programMaps[0][16] = { { "matrix_gain", 41 } };
    amp->configMap[2] = { { "VC_MAP", 2 } };
    amp->restoreConfigParams();
    // Type 2 has four programs, so 0 to 3 return to their own numbers while the fifth map keeps
    // its 9. The map of type 16 also keeps its later value, 41, as it is not the current family.
    for (int program = 0; program < 4; ++program)
        EXPECT_EQ(amp->programMaps[size_t(program)][2].value("matrix_gain"), program);
    EXPECT_EQ(amp->programMaps[4][2].value("matrix_gain"), 9) << "a family of four programs";
    EXPECT_EQ(amp->programMaps[0][16].value("matrix_gain"), 41);
    EXPECT_EQ(amp->configMap[2].value("VC_MAP"), 1);
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "|saveConfigParams()|restoreConfigParams()");
}

TEST_F(SlotOperationsTest, EventDataLogKeys)
{
    liveSlot(23);
    // 2016 bytes are 504 words of four bytes: four leading words and 500 event states. Word k
    // holds 1000 + k, so a value tells its position in the record.
    std::string bytes(2016, '\0');
    for (int k = 0; k < 504; ++k) {
        const int32_t value = 1000 + k;
        std::memcpy(&bytes[size_t(4 * k)], &value, sizeof value);
    }
    fillOf("Velion8", bytes);
    // A successful read answers with the family code and not with 0.
    EXPECT_EQ(amp->readDataLog(), 23);
    EXPECT_EQ(amp->dataLog.size(), 504);
    EXPECT_EQ(amp->dataLog.value("DateCode"), 1000);
    EXPECT_EQ(amp->dataLog.value("EventPtr"), 1003);
    EXPECT_EQ(amp->dataLog.value("EventStatus0"), 1004);
    // Word 503, the last of the record, holds 1503, so the numbering of the states starts after
    // the four leading words.
    EXPECT_EQ(amp->dataLog.value("EventStatus499"), 1503);
    amp->noLiveInstrument = true;
    EXPECT_EQ(amp->readDataLog(), -1);
    EXPECT_EQ(amp->dataLog.size(), 504) << "untouched";
    liveSlot(7);
    // A family without an event log answers -2, and the log read earlier from another family stays
    // in the slot.
    EXPECT_EQ(amp->Reset_DataLog(), -2);
    EXPECT_EQ(amp->dataLog.size(), 504);
}

TEST_F(SlotOperationsTest, TheCalderUsageRingStepsBack)
{
    liveSlot(100);
    // 180 bytes are 45 words. The ring's 16 words start at byte 36, after nine others, and hold
    // 100 to 115; the rest of the record is zero.
    std::string bytes(180, '\0');
    for (int k = 0; k < 16; ++k) {
        const int32_t value = 100 + k;
        std::memcpy(&bytes[size_t(36 + 4 * k)], &value, sizeof value);
    }
    fillOf("Calder", bytes);
    EXPECT_EQ(amp->readDataLog(), 100);
    // The entries are numbered backwards through the ring: entry 0 is ring word 13 with 113 and
    // entry 13 is word 0 with 100. The next step wraps round to the end, so entries 14 and 15 are
    // words 15 and 14.
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(amp->dataLog.value(QString("usage_buffer%1").arg(i)), 100 + 13 - i) << i;
    EXPECT_EQ(amp->dataLog.value("usage_buffer14"), 115);
    EXPECT_EQ(amp->dataLog.value("usage_buffer15"), 114);
    // Each of the record's 45 words ends up under its own key: nine before the ring, the 16 of the
    // ring, and two groups of 5 and 15 after it.
    EXPECT_EQ(amp->dataLog.size(), 9 + 16 + 5 + 15);
}

TEST_F(SlotOperationsTest, TheToneLevelFollowsTheAudiogram)
{
    // The tone level is followed here for this manufacturer together with model 1030; the case
    // ends with a model for which nothing is stored.
    glb_data.manufacturerIdCache = 39;
    liveSlot(16);
    amp->modelId = 1030;
    // Level 9 is cut to 6, and the store keeps the catalogue's maximum, 3.
    const float cases[][4]
        = { { 0, 5, 12, 0 }, { 10, 20, 30, 3 }, { 0, 5, 12, 0 }, { 40, 50, 60, 3 } };
    // The low audiogram comes a second time between the higher ones, to show that the level also
    // goes down again from 3 to 0.
    for (const auto &c : cases) {
        amp->setToneLevelFromAudiogram(c[0], c[1], c[2]);
        EXPECT_EQ(amp->configMap.value(16).value("Tone_Level", -1), int(c[3])) << c[0];
    }
    amp->modelId = 1032;
    // These thresholds gave 0 for model 1030, so the 3 that remains shows that nothing was stored.
    amp->setToneLevelFromAudiogram(0, 5, 12);
    EXPECT_EQ(amp->configMap.value(16).value("Tone_Level"), 3) << "another model: unchanged";
    // The value is global and outlives the case, so it goes back to the neutral -1 that
    // restoreStandIns uses too.
    glb_data.manufacturerIdCache = -1;
}

TEST_F(SlotOperationsTest, ThePasscodeComesFromTheFirstElement)
{
    QFile file("krt-conf.xml");
    file.open(QIODevice::WriteOnly);
    // The first element in document order counts, although it lies deeper than the second, and the
    // line break inside its encoded text must not spoil the decoding.
    file.write("<krt-conf><a><disc-analogue>NDMy\nMQ==</disc-analogue></a><disc-analogue>OTk=</"
               "disc-analogue>"
               "</krt-conf>");
    // Closing writes out what is still buffered; the slot opens the file by itself right
    // afterwards.
    file.close();
    EXPECT_EQ(amp->readMdaPasscode(), 4321);
    amp->setAmpType(21);
    // Both getters return the same code after the family is set, as there is one element for both
    // families.
    EXPECT_EQ(amp->getV4MdaPasscode(), 4321);
    EXPECT_EQ(amp->getV6MdaPasscode(), 4321);
    file.open(QIODevice::WriteOnly);
    file.write("<krt-conf><disc-analogue>YWJj</disc-analogue></krt-conf>");
    file.close();
    // A content that decodes to something other than a number gives 0, the same as no code at all.
    EXPECT_EQ(amp->readMdaPasscode(), 0) << "letters";
    const QString records
        = takeRecords("leftUi--GenericAmp.log") + takeRecords("hardware_access.log");
    // The pass code is confidential, so neither log may contain it, whichever of the calls above
    // wrote there.
    EXPECT_FALSE(records.contains("4321"));
}

TEST_F(SlotOperationsTest, AHostileConfigurationGivesNoPasscodeAndIsShown)
{
    // The documents are made around a usable pass-code element, so a 0 comes from refusing the
    // document and not from a missing element.
    for (const HostileXml::Case &c :
        HostileXml::cases("krt-conf", "<disc-analogue>NDMyMQ==</disc-analogue>")) {
        QFile file("krt-conf.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        // New for each document, so that exactly one message per document is required.
        RecordingScreens screens;
        EXPECT_EQ(amp->readMdaPasscode(), 0) << c.what;
        EXPECT_EQ(screens.messageTexts(),
            QStringList { "Error | Can't load config file. Make sure it's present, and valid." })
            << c.what;
    }
}

TEST_F(SlotOperationsTest, WritesAndLocksNeedALiveValidatedInstrument)
{
    liveSlot(16);
    amp->instrumentValidated = false;
    // An instrument that is present but did not pass its detection answers 10, apart from the 2
    // that stands for no live instrument.
    EXPECT_EQ(amp->Lock(-1), 10);
    amp->noLiveInstrument = true;
    EXPECT_EQ(amp->Read(-1), 2);
    // Both flags now speak against the write, and the missing instrument decides the answer.
    EXPECT_EQ(amp->Load(-1, true, true), 2);
    EXPECT_EQ(amp->Audio_On(), 2);
    EXPECT_EQ(callsOf("TarnNR"), "");
    // A family without a write writes nothing, whatever the validation says.
    liveSlot(-1);
    EXPECT_EQ(amp->Load(-1, true, true), -2);
    // A write that the family does not have must not leave the slot marked as differing from its
    // instrument.
    EXPECT_FALSE(amp->isDeviceOutOfSync());
}

TEST_F(SlotOperationsTest, FamilyWritesAndReadsInTheirOwnSteps)
{
    liveSlot(21);
    EXPECT_EQ(amp->Load(-1, false, true), 0);
    // Page -1 asks for everything, but with unchanged types the driver is given page 0. Once a
    // type has changed the request goes through as -1, and a log line gives the reason.
    EXPECT_NE(callsOf("Velion4").find("Load(0);"), std::string::npos) << "types unchanged";
    amp->tubingTypeChanged = true;
    EXPECT_EQ(amp->Load(-1, false, true), 0);
    EXPECT_NE(callsOf("Velion4").find("Load(-1);"), std::string::npos);
    EXPECT_TRUE(takeRecords("leftUi--GenericAmp.log")
                    .contains("|Load(): will load all because: isTipVentTypeChanged() = false, "
                              "isTubingTypeChanged() = true"));
    // A Velion4 lock of page 0 with unchanged types shows no pass-code box.
    amp->tubingTypeChanged = false;
    amp->mdaPasscodeErrorV4 = true;
    EXPECT_EQ(amp->Lock(0), 0);
    // The mark is still set, which shows that the lock did not get as far as reporting it; a later
    // lock that does can still tell the user.
    EXPECT_TRUE(amp->mdaPasscodeErrorV4);

    liveSlot(23);
    amp->tipVentTypeChanged = true;
    // Makes one named entry of the fake return 2 while its other entries go on answering as
    // before. Here the configuration is taken and the write itself fails.
    fakeOf("Velion8").entry<void (*)(const char *, int16_t)>("fake_fail")("Load", 2);
    EXPECT_EQ(amp->Load(-1, false, true), 2);
    EXPECT_FALSE(amp->isTipVentTypeChanged()) << "cleared before the write, whatever it returns";

    liveSlot(100);
    // The last argument is false here, and with it the write does without activating the program.
    EXPECT_EQ(amp->Load(-1, false, false), 0);
    EXPECT_EQ(callsOf("Calder").find("Calder_Activate"), std::string::npos);

    liveSlot(1001);
    EXPECT_EQ(amp->Read(0), 0);
    std::string calls = callsOf("Velion6");
    EXPECT_NE(calls.find("ReadParams();ReadConfig();"), std::string::npos) << calls;
    // Page 0 stops after the parameters and the configuration. Only the read of the whole
    // instrument below goes on to the manufacturer data.
    EXPECT_EQ(calls.find("ReadMDA"), std::string::npos);
    EXPECT_EQ(amp->Read(-1), 0);
    EXPECT_NE(callsOf("Velion6").find("ReadParams();ReadConfig();ReadMDA();"), std::string::npos);
    amp->muted = true;
    answerOf("Velion6", 2);
    EXPECT_EQ(amp->Audio_On(), 2);
    // The slot counts as unmuted even though the driver answered 2, because the mark is dropped
    // before the driver is asked.
    EXPECT_FALSE(amp->muted) << "cleared before the call";
}

TEST_F(SlotOperationsTest, ACalderLockMapsItsPages)
{
    liveSlot(100);
    EXPECT_EQ(amp->Lock(-1), 0);
    EXPECT_EQ(amp->Lock(5), 0);
    const std::string calls = callsOf("Calder");
    // Locking everything takes two driver calls, for page 0 and page 2. They must follow each
    // other directly.
    EXPECT_NE(calls.find("Calder_Lock(0);Calder_Lock(2);"), std::string::npos) << calls;
    // Page 5 is passed on as page 0. The last lock call on record must be the first Calder_Lock(0)
    // after the Calder_Lock(2), so the second request made that one call and no other.
    EXPECT_EQ(
        calls.rfind("Calder_Lock("), calls.find("Calder_Lock(0);", calls.find("Calder_Lock(2);")));
}

// The calls among the fake's record whose entry is one of the names, in order.
std::string stepsAmong(const std::string &calls, std::initializer_list<const char *> names)
{
    std::string steps;
    // Each call on record ends with a semicolon, and text after the last one is ignored.
    for (size_t start = 0, end; (end = calls.find(';', start)) != std::string::npos;
         start = end + 1) {
        const std::string call = calls.substr(start, end + 1 - start);
        // The opening bracket is part of the comparison, so asking for "Load" does not also match
        // "LoadParams(". A name listed twice would add its call twice.
        for (const char *name : names)
            if (call.compare(0, std::strlen(name) + 1, std::string(name) + "(") == 0)
                steps += call;
    }
    return steps;
}

// A Velion6 read, load or lock runs the parameters, the configuration and, for
// the whole instrument, the manufacturer data one after another, and stops at
// the first step that fails: its result is the answer and nothing after it
// reaches the instrument, which stays out of step with the slot.
TEST_F(SlotOperationsTest, Velion6StepsStopAtTheFirstThatFails)
{
    struct Case {
        const char *failing;
        const char *steps;
    };
    struct Operation {
        const char *name;
        // The lambdas in the table capture nothing, so they convert to this plain function pointer
        // and get the slot as an argument.
        short (*run)(GenericAmp &);
        // The entries that count as steps; other driver calls made along the way, such as handing
        // over the maps, are left out of the comparison.
        std::initializer_list<const char *> entries;
        std::vector<Case> cases;
    };
    // In each row the expected steps end with the failing one, so a later step that still ran
    // would lengthen the text. Page 1 brings load and lock to the manufacturer data, as -1 does
    // for the read.
    const Operation operations[] = {
        { "read", [](GenericAmp &a) { return a.Read(-1); },
            { "ReadParams", "ReadConfig", "ReadMDA" },
            { { "ReadParams", "ReadParams();" }, { "ReadConfig", "ReadParams();ReadConfig();" },
                { "ReadMDA", "ReadParams();ReadConfig();ReadMDA();" } } },
        { "load", [](GenericAmp &a) { return a.Load(1, false, true); },
            { "LoadParams", "LoadConfig", "LoadMDA" },
            { { "LoadParams", "LoadParams();" }, { "LoadConfig", "LoadParams();LoadConfig();" },
                { "LoadMDA", "LoadParams();LoadConfig();LoadMDA();" } } },
        { "lock", [](GenericAmp &a) { return a.Lock(1); },
            { "LockParams", "LockConfig", "LockMDA" },
            { { "LockParams", "LockParams();" }, { "LockConfig", "LockParams();LockConfig();" },
                { "LockMDA", "LockParams();LockConfig();LockMDA();" } } },
    };
    for (const Operation &operation : operations) {
        for (const Case &c : operation.cases) {
            SCOPED_TRACE(std::string(operation.name) + ", " + c.failing + " fails");
            liveSlot(1001);
            // Starts out of step, as a successful operation could clear that state and a failed
            // one must not.
            amp->setDeviceSync(false);
            // Read only to empty the record, as setting up the slot or the round before may have
            // left calls on it.
            callsOf("Velion6");
            fakeOf("Velion6").entry<void (*)(const char *, int16_t)>("fake_fail")(c.failing, 6);
            // The failing step's own answer comes back unchanged and is not turned into a general
            // error code.
            EXPECT_EQ(operation.run(*amp), 6);
            EXPECT_EQ(stepsAmong(callsOf("Velion6"), operation.entries), c.steps);
            EXPECT_TRUE(amp->isDeviceOutOfSync());
        }
    }
}

// Adds up the increments instead of counting the calls, so a step that advances by more than one
// is counted in full.
struct CountedSteps : ProgressSink {
    void next(int increment) override { count += increment; }
    int count = 0;
};

// A permanent write sends the two maps in the order asked for, then writes and
// locks the whole instrument; a failing step leaves the later ones to run, and
// only three successes count as written. The progress steps around each call.
TEST_F(SlotOperationsTest, APermanentWriteSendsBothMapsInItsOrderThenWritesAndLocks)
{
    using Order = PermanentWriteOrder;
    struct Case {
        Order order;
        const char *failing;
        bool written;
        const char *steps;
    };
    // Only the order of the two maps differs between these texts; the write and the lock follow in
    // both. Nothing is missing from them in the failing rows, because a failure does not stop the
    // later steps.
    const char *const configFirst = "Set_config;Set_paramsClassic;LoadParams;LockParams;";
    const char *const programsFirst = "Set_paramsClassic;Set_config;LoadParams;LockParams;";
    const Case cases[] = {
        { Order::ConfigurationFirst, "", true, configFirst },
        { Order::ProgramsFirst, "", true, programsFirst },
        { Order::ConfigurationFirst, "Set_config", false, configFirst },
        { Order::ProgramsFirst, "Set_paramsClassic", false, programsFirst },
        { Order::ConfigurationFirst, "LockParams", false, configFirst },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            std::string(c.order == Order::ProgramsFirst ? "programs first" : "configuration first")
            + ", failing: " + c.failing);
        liveSlot(1001);
        callsOf("Velion6");
        // An empty name matches no entry, so the first two rows run without a failure.
        fakeOf("Velion6").entry<void (*)(const char *, int16_t)>("fake_fail")(c.failing, 6);
        CountedSteps progress;
        EXPECT_EQ(amp->permanentWrite(c.order, &progress), c.written);
        // The progress reaches the same 4 whether or not a step failed, so a display built for
        // four steps still comes to its end.
        EXPECT_EQ(progress.count, 4);
        std::string names;
        const std::string calls = callsOf("Velion6");
        // Cuts each call down to its entry name, since the arguments hold whole maps, and keeps
        // the four entries that matter in the order in which they ran.
        for (size_t start = 0, end; (end = calls.find(';', start)) != std::string::npos;
             start = end + 1) {
            const std::string name = calls.substr(start, calls.find('(', start) - start);
            for (const char *entry :
                { "Set_config", "Set_paramsClassic", "LoadParams", "LockParams" })
                if (name == entry)
                    names += name + ";";
        }
        EXPECT_EQ(names, c.steps);
    }
}

// The manufacturer data of a Velion6 is locked when the tube or tip changed or
// the whole instrument is asked for. A pass-code error found while reading it
// is shown then, once; the changes stay marked until their lock succeeds.
TEST_F(SlotOperationsTest, AVelion6PasscodeErrorIsShownWithTheManufacturerDataLock)
{
    const QString box
        = "|critical [MDA Error] MDA Passcode error!: Password for Instrument Manufactures Data "
          "set to unknown value. Unable to program device fully!\n";
    liveSlot(1001);
    amp->mdaPasscodeErrorV6 = true;
    // The types are unchanged and the request is for page 0 only, so the lock succeeds without
    // touching the manufacturer data. The error stays pending and no box appears.
    EXPECT_EQ(amp->Lock(0), 0);
    EXPECT_EQ(stepsAmong(callsOf("Velion6"), { "LockMDA" }), "");
    EXPECT_TRUE(amp->mdaPasscodeErrorV6) << "kept for the lock that reaches the manufacturer data";
    EXPECT_EQ(takeRecords("messages.log"), "");

    // A changed type brings the manufacturer data into the same page 0 lock.
    amp->tubingTypeChanged = true;
    fakeOf("Velion6").entry<void (*)(const char *, int16_t)>("fake_fail")("LockMDA", 6);
    // The box appears although the lock fails afterwards, and the error mark is cleared with it.
    // The change mark is a separate state and stays until a lock succeeds.
    EXPECT_EQ(amp->Lock(0), 6);
    EXPECT_EQ(takeRecords("messages.log"), box);
    EXPECT_FALSE(amp->mdaPasscodeErrorV6);
    EXPECT_TRUE(amp->tubingTypeChanged) << "the failed lock leaves the change to lock again";

    callsOf("Velion6");
    // The failure set up above no longer applies, so the same request now succeeds and clears the
    // change mark.
    EXPECT_EQ(amp->Lock(0), 0);
    EXPECT_EQ(stepsAmong(callsOf("Velion6"), { "LockMDA" }), "LockMDA();");
    EXPECT_FALSE(amp->tubingTypeChanged);
    EXPECT_EQ(takeRecords("messages.log"), "") << "shown once";
}

// A Calder lock of the whole instrument locks page 0, then page 2; a failed
// page 0 ends it with that page's answer.
TEST_F(SlotOperationsTest, ACalderPageZeroLockFailureEndsTheLock)
{
    liveSlot(100);
    // Puts the slot out of step beforehand, so the last check shows that a failed lock does not
    // declare it in step again.
    amp->setDeviceSync(false);
    fakeOf("Calder").entry<void (*)(const char *, int16_t)>("fake_fail")("Calder_Lock", 4);
    EXPECT_EQ(amp->Lock(-1), 4);
    // The missing Calder_Lock(2) shows that page 2 was not tried after page 0 had failed.
    EXPECT_EQ(stepsAmong(callsOf("Calder"), { "Calder_Lock" }), "Calder_Lock(0);");
    EXPECT_TRUE(amp->isDeviceOutOfSync());
}

TEST_F(SlotOperationsTest, TestTonesServeOnlyTheirFamilies)
{
    liveSlot(6);
    EXPECT_FALSE(amp->supportsTestTone());
    liveSlot(16);
    EXPECT_TRUE(amp->supportsTestTone());
    EXPECT_EQ(amp->TestTone(3), 0);
    EXPECT_NE(callsOf("TarnNR").find("TestTone(3);"), std::string::npos);
    for (int type : { 2, 5, 8, 100, 1000 }) {
        liveSlot(type);
        // The request itself refuses with -2, so a caller that did not ask supportsTestTone first
        // still gets a clear answer.
        EXPECT_EQ(amp->TestTone(2), -2) << type;
    }
    // The slot is still the one the loop set up last, type 1000.
    EXPECT_EQ(amp->TestPrompt(1, 2, 3), -2);
    liveSlot(23);
    amp->muted = false;
    EXPECT_EQ(amp->Mute(false), 0);
    // Mute serves both directions, and the mark follows the argument once the driver has answered
    // 0.
    EXPECT_FALSE(amp->muted);
    EXPECT_EQ(amp->Mute(true), 0);
    EXPECT_TRUE(amp->muted);
}

// Models of the input tests: 20 and 21 marked TC-DAI-Swap, 20 and 22 with an
// input list, 23 with a list whose only name the catalogue lacks.
const char inputLibrary[] = R"(<?xml version="1.0"?>
<root><HA-library><family name="F">
  <model><model-id>20</model-id><TC-DAI-Swap>1</TC-DAI-Swap>
    <input-mux-list>'Front Mic','Telecoil','DAI','Rear Mic + Telecoil'</input-mux-list></model>
  <model><model-id>21</model-id><TC-DAI-Swap>1</TC-DAI-Swap><telecoil>T1</telecoil></model>
  <model><model-id>22</model-id><input-mux-list>'Front Mic','DAI'</input-mux-list></model>
  <model><model-id>23</model-id><input-mux-list>'Bogus'</input-mux-list></model>
</family></HA-library></root>)";

// Each family writes a model id where it keeps it: into the configuration, or
// into its manufacturer data.
TEST_F(SlotOperationsTest, AModelIdGoesWhereItsFamilyKeepsIt)
{
    struct Case {
        int ampType;
        const char *base;
        bool toMda;
    };
    // clang-format off
    const Case cases[] = {
        {2, "VXdriver", false},    {5, "VXdriver", false},  {1000, "VXdriver", false}, {6, "LumbraVX3", false},
        {7, "Brisko", false},      {8, "Halcyra450", false}, {9, "Tarn", false},        {16, "TarnNR", false},
        {18, "Halcyra", false},    {10, "Cadmo", false},    {20, "Cadmo", false},      {23, "Velion8", false},
        {19, "VarnellEG", true},   {21, "Velion4", true},   {1001, "Velion6", true},   {100, "Calder", true},
    };
    // clang-format on
    const std::regex configWrite("set_config", std::regex::icase);
    // Ignores case and looks anywhere in the text, as the entry has a family prefix in some
    // libraries and none in others.
    const std::regex mdaWrite("set_mda", std::regex::icase);
    for (const Case &c : cases) {
        clearAll();
        liveSlot(c.ampType);
        EXPECT_EQ(amp->writeModelId(5), 0) << c.ampType;
        const std::string calls = callsOf(c.base);
        // Both kinds of write are checked for each family, so an id that reached the right place
        // and also the wrong one would fail.
        EXPECT_EQ(std::regex_search(calls, mdaWrite), c.toMda) << c.ampType << ": " << calls;
        EXPECT_EQ(std::regex_search(calls, configWrite), !c.toMda) << c.ampType << ": " << calls;
    }
}

// A model id is not written past a step that failed: not over manufacturer
// data that could not be read, and not from a record the driver did not take.
TEST_F(SlotOperationsTest, AModelIdIsNotWrittenPastAStepThatFailed)
{
    struct Case {
        int ampType;
        const char *base;
        const char *failing;
        // A regular expression of the entries that must not appear after the failing one; the bar
        // separates alternatives.
        const char *notReached;
    };
    // Calder appears twice because its manufacturer data is read first and then set. A failed read
    // must stop the setting, and a failed setting must stop the lock. The other two rows fail
    // where the driver takes the record, before anything is loaded or locked.
    const Case cases[] = {
        { 100, "Calder", "Calder_Read", "Calder_Set_MDA|Calder_Lock" },
        { 100, "Calder", "Calder_Set_MDA", "Calder_Lock" },
        { 7, "Brisko", "Brisko_Set_config", "Brisko_Load|Brisko_Lock" },
        { 19, "VarnellEG", "Set_MDA", "Load|Lock" },
    };
    for (const Case &c : cases) {
        clearAll();
        liveSlot(c.ampType);
        fakeOf(c.base).entry<void (*)(const char *, int16_t)>("fake_fail")(c.failing, 6);
        EXPECT_EQ(amp->writeModelId(5), 6) << c.failing;
        const std::string calls = callsOf(c.base);
        EXPECT_NE(calls.find(c.failing), std::string::npos) << c.failing << ": " << calls;
        EXPECT_FALSE(std::regex_search(calls, std::regex(c.notReached)))
            << c.failing << ": " << calls;
        // The slot itself takes the new id even though the write did not get through, so the model
        // id alone does not tell whether the instrument has it.
        EXPECT_EQ(amp->getModelId(), 5);
    }
}

// A Velion8 write carries changed types in its configuration; a configuration
// the driver did not take writes nothing and keeps the types to write again.
TEST_F(SlotOperationsTest, AVelion8WriteWhoseTypesWereNotTakenWritesNothing)
{
    liveSlot(23);
    amp->tubingTypeChanged = true;
    fakeOf("Velion8").entry<void (*)(const char *, int16_t)>("fake_fail")("Set_config", 6);
    EXPECT_EQ(amp->Load(-1, false, false), 6);
    // A type mark is cleared only once the driver has taken the configuration that carries the
    // type. A failure of the write itself, after that, does not bring the mark back.
    EXPECT_TRUE(amp->isTubingTypeChanged());
    EXPECT_EQ(callsOf("Velion8").find("Load("), std::string::npos);
    // Also removes the failure set up above, so the second attempt goes through.
    clearAll();
    liveSlot(23);
    amp->tubingTypeChanged = true;
    EXPECT_EQ(amp->Load(-1, false, false), 0);
    EXPECT_FALSE(amp->isTubingTypeChanged());
    EXPECT_NE(callsOf("Velion8").find("Load("), std::string::npos);
}

// The volume control's start-up position goes to the family's library or into
// the configuration, where the family reads it back; the families without it
// answer -2.
TEST_F(SlotOperationsTest, TheStartUpPositionGoesWhereItsFamilyKeepsIt)
{
    struct Case {
        int ampType;
        // At most one of the two is set in a row; with both null the family keeps no start-up
        // position and the answer is -2.
        const char *base; // the library that receives it
        const char *key; // or the configuration key that keeps it
        short result;
    };
    // clang-format off
    const Case cases[] = {
        {7, "Brisko", nullptr, 0},       {10, "Cadmo", nullptr, 0},     {21, nullptr, "VC_Startup", 0},
        {23, nullptr, "VC_Startup", 0},  {1001, nullptr, "VC_StartUp", 0}, {20, nullptr, nullptr, -2},
        {24, nullptr, nullptr, -2},      {2, nullptr, nullptr, -2},     {100, nullptr, nullptr, -2},
    };
    // clang-format on
    for (const Case &c : cases) {
        clearAll();
        liveSlot(c.ampType);
        // Starts empty, so that the last check can require that nothing was stored for families
        // without a key of their own.
        amp->configMap[c.ampType].clear();
        EXPECT_EQ(amp->SetVC_Start(9, false), c.result) << c.ampType;
        // Asks all libraries and not just the expected one, so a position that went to a second
        // family as well would be found.
        for (const char *base : familyBaseNames) {
            // The null check has to come first, because a std::string must not be compared with a
            // null pointer.
            const bool receives = c.base && std::string(base) == c.base;
            EXPECT_EQ(callsOf(base).find("SetVC_Start(9)") != std::string::npos, receives)
                << c.ampType << " " << base;
        }
        if (c.key) {
            // The key is spelled as the family spells it: type 1001 writes VC_StartUp with a
            // capital U, types 21 and 23 write VC_Startup.
            EXPECT_EQ(amp->configMap[c.ampType].value(c.key), 9) << c.ampType;
            // Starts at a value other than 9, so the comparison fails if the getter answers 0
            // without filling it in.
            short position = 0;
            EXPECT_EQ(amp->GetVC_Start(&position), 0);
            EXPECT_EQ(position, 9) << c.ampType;
        } else {
            EXPECT_TRUE(amp->configMap[c.ampType].isEmpty()) << c.ampType;
        }
    }
}

// Cadmo sends a start-up position that differs from the one read, for a model
// with a volume control, and tells of it on a map above 1.
TEST_F(SlotOperationsTest, CadmoSendsAChangedStartUpPositionAndTellsOfItAboveMapOne)
{
    struct Case {
        const char *what;
        int map;
        // The position that was read earlier. The case sends 9, so 4 means a change and 9 means
        // none.
        int readStartup;
        bool modelHasControl;
        bool sent;
        bool told;
    };
    // Each row after the second changes one condition of it, which shows that the send needs both
    // a different position and a model with a control. Map 1 holds back the notice only, not the
    // send.
    const Case cases[] = {
        { "map 1", 1, 4, true, true, false },
        { "map 2", 2, 4, true, true, true },
        { "unchanged", 2, 9, true, false, false },
        { "no control", 2, 4, false, false, false },
    };
    const QString told
        = "|warning [Cadmo_SetVC_Start] Right Instrument Volume Changed: A new VC Startup value "
          "has been loaded to the Right instrument. The volume control is now at the VC start up "
          "level.\n\nRead the Right instrument to see the new response.";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile file("krt-conf.xml");
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("<root><HA-library><family name=\"F\"><model><model-id>3</model-id>"
                              "<has-volume-control>")
            + (c.modelHasControl ? "1" : "0")
            + "</has-volume-control></model></family></HA-library></root>");
        file.close();
        clearAll();
        liveSlot(10);
        amp->modelId = 3;
        amp->vcStartup = c.readStartup;
        amp->configMap[10] = { { "VC_MAP", c.map }, { "VC_Startup", 9 } };
        // A position that is not sent answers -2, the same as in a family without the function.
        EXPECT_EQ(amp->SetVC_Start(9, false), c.sent ? 0 : -2);
        EXPECT_EQ(callsOf("Cadmo").find("SetVC_Start(9)") != std::string::npos, c.sent);
        EXPECT_EQ(takeRecords("messages.log"), c.told ? told : "");
    }
}

// The start-up notice names the ear the slot drives, from the ear layout of
// "krt-conf.xml", for either slot.
TEST_F(SlotOperationsTest, TheStartUpNoticeNamesTheEarTheSlotDrives)
{
    for (const EarLayoutCase &c : earLayoutCases) {
        SCOPED_TRACE(c.name());
        ASSERT_TRUE(writeEarLayout(c.layout,
            "<HA-library><family name=\"F\"><model><model-id>3</model-id>"
            "<has-volume-control>1</has-volume-control></model></family></HA-library>"));
        clearAll();
        liveSlot(10);
        amp->setEarIndex(c.slot);
        amp->modelId = 3;
        amp->vcStartup = 4;
        // Map 2, and a position of 9 against the 4 read before, are the conditions under which the
        // notice appears, so only the name of the ear varies between the cases.
        amp->configMap[10] = { { "VC_MAP", 2 }, { "VC_Startup", 9 } };
        EXPECT_EQ(amp->SetVC_Start(9, false), 0);
        // QString::arg replaces each occurrence of %1, so one argument fills in all three places.
        EXPECT_EQ(takeRecords("messages.log"),
            QString("|warning [Cadmo_SetVC_Start] %1 Instrument Volume Changed: A new VC Startup "
                    "value has been loaded to the %1 instrument. The volume control is now at the "
                    "VC start up level.\n\nRead the %1 instrument to see the new response.")
                .arg(c.ear));
    }
}

class InputSelectionTest : public SlotOperationsTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the configuration written below is the one the case
        // finds.
        SlotOperationsTest::SetUp();
        QFile file("krt-conf.xml");
        file.open(QIODevice::WriteOnly);
        file.write(inputLibrary);
    }
    // Sets the family and the model, as the exchange depends on both, and leaves the maps alone.
    // Direction 1 also checks the value against the model's input list, which direction 0 does not
    // do in these cases.
    short swapped(int ampType, int model, short value, int direction)
    {
        amp->currentAmpType = ampType;
        amp->modelId = model;
        return amp->swapTcDaiInputMux(value, direction);
    }
};

TEST_F(InputSelectionTest, TelecoilAndDaiExchangeForMarkedModels)
{
    struct Case {
        int ampType, model;
        short value;
        int direction;
        short result;
        bool corrected;
    };
    // The exchanged codes depend on the family: 0 and 2 for types 7 and 8, 1 and 2 for types 2 and
    // 23, and also 11 and 12 for type 23. Other codes pass unchanged. Model 22 is not marked, so
    // nothing is exchanged, but direction 1 replaces 0, which its list lacks, by 1. Model 23 lists
    // no known name; 0 stays, yet it counts as corrected and leaves a log line.
    const Case cases[] = {
        { 8, 21, 0, 0, 2, false },
        { 8, 21, 2, 1, 0, false },
        { 8, 21, 5, 0, 5, false },
        { 7, 20, 13, 1, 1, true },
        { 7, 20, 0, 1, 2, false },
        { 23, 21, 1, 0, 2, false },
        { 23, 21, 2, 0, 1, false },
        { 23, 21, 11, 0, 12, false },
        { 23, 21, 12, 0, 11, false },
        { 23, 21, 13, 0, 13, false },
        { 2, 21, 1, 0, 2, false },
        { 2, 21, 2, 0, 1, false },
        { 2, 21, 3, 0, 3, false },
        { 7, 22, 0, 0, 0, false },
        { 7, 22, 0, 1, 1, true },
        { 7, 22, 2, 1, 2, false },
        { 7, 23, 0, 1, 0, true },
    };
    for (const Case &c : cases) {
        // Cleared for each row, so a correction made in an earlier one is not counted again.
        amp->valuesCorrected = false;
        EXPECT_EQ(swapped(c.ampType, c.model, c.value, c.direction), c.result)
            << c.ampType << "/" << c.model << "/" << c.value << "/" << c.direction;
        EXPECT_EQ(amp->valuesCorrected, c.corrected)
            << c.ampType << "/" << c.model << "/" << c.value;
    }
    EXPECT_TRUE(takeRecords("leftUi--GenericAmp.log")
                    .contains("swapTcDaiInputMux(): no value for the input"));
}

TEST_F(InputSelectionTest, TelecoilTestsAndPreampGains)
{
    amp->currentAmpType = 16;
    amp->modelId = 21;
    // Model 21 is marked for the exchange, so for this program 2 stands for the telecoil.
    amp->programMaps[0][16]["input_mux"] = 2;
    amp->programMaps[1][16]["input_mux"] = 4;
    amp->programMaps[2][16]["input_mux"] = 1;
    EXPECT_TRUE(amp->isTelecoilProgram(0));
    EXPECT_FALSE(amp->isTelecoilProgram(1));
    EXPECT_TRUE(amp->isTelecoilInput(1)) << "Front Mic + Telecoil";
    EXPECT_TRUE(amp->isDirOrMixedInput(1));
    EXPECT_FALSE(amp->isTelecoilInput(2));
    amp->activeProgram = 0;
    // With -2 the question is about the active program, which was set to 0 just before.
    EXPECT_TRUE(amp->isTelecoilProgram(-2));
    EXPECT_TRUE(amp->hasTelecoil());
    EXPECT_FALSE(amp->hasTrimmers());
    // Type 100 answers no to both questions, although the maps of type 16 are still in the slot.
    amp->currentAmpType = 100;
    EXPECT_FALSE(amp->isTelecoilProgram(0));
    EXPECT_FALSE(amp->isTelecoilInput(0));
    amp->currentAmpType = 24;
    // Type 24 spells this key with capitals, unlike the input_mux of type 16 above.
    amp->programMaps[0][24]["Input_Mux"] = 2;
    amp->preampGain = 3;
    amp->telecoilPreampGain = 9;
    amp->setPreampGains(0);
    // Both gains take the telecoil's 9 and not the 3 of the ordinary preamplifier, because the
    // program's input is the telecoil.
    EXPECT_EQ(amp->programMaps[0][24].value("Preamp_Gain_1"), 9);
    EXPECT_EQ(amp->programMaps[0][24].value("Preamp_Gain_2"), 9);
}

TEST_F(InputSelectionTest, VolumeControlStartPositions)
// clang-format off
{
    struct Case {
        int ampType, vcMap, vcRange;
        short value, position;
    };
    // On map 3, type 10 limits the position to 15, 10 or 5 for ranges 0, 2 and 4, so 12 in range 2
    // becomes 10. On map 1 low positions are replaced: 2 in range 4 gives 31, and 1 and 4 in range
    // 1 give 8 and 31, while 9 stays. Type 21 keeps 20 on map 3, range 0, where type 10 cuts it to
    // 15.
    const Case cases[] = {{10, 3, 0, 3, 3},  {10, 3, 0, 20, 15}, {10, 3, 2, 12, 10}, {10, 3, 4, 6, 5},
                          {10, 1, 4, 2, 31}, {10, 1, 4, 3, 3},   {10, 1, 1, 1, 8},   {10, 1, 1, 4, 31},
                          {10, 1, 1, 9, 9},  {21, 3, 0, 20, 20}, {16, -2, -2, 1, 8}, {16, -2, -2, 4, 31}};
    for (const Case &c : cases) {
        amp->currentAmpType = c.ampType;
        amp->configMap[c.ampType].clear();
        // The value -2 leaves both keys out of the configuration. Type 16 then gives 8 and 31 for
        // 1 and 4, the same as type 10 on map 1 with range 1.
        if (c.vcMap >= 0) {
            amp->configMap[c.ampType]["VC_MAP"] = c.vcMap;
            amp->configMap[c.ampType]["VC_Range"] = c.vcRange;
        }
        EXPECT_EQ(amp->validateVcPosition(c.value), c.position)
            << c.ampType << " map " << c.vcMap << " range " << c.vcRange << " value " << c.value;
    }
}
// clang-format on

} // namespace
