/*
 * Drives a Cadmo object against a simulated instrument and compares the driver's parameter maps
 * with the bits in the instrument's image. Read fills the maps, the setters change them in the
 * driver, and only load or loadUpdates carries them to the instrument. The bit tests therefore
 * read first, change one map, load, and look at the image through imageOf and changedBits.
 * Calibration values need a write guard on top, which guarded() adds. The last test runs the whole
 * chain from detection to reading the result back with a second driver.
 */
#include <string>
#include <vector>

#include "cadmotest.h"
#include "chipcore/librarysettings.h"

namespace
{

// First bit of word 71 (71 x 16), which holds the image sum. Comparisons stop before it, because
// the sum changes along with the fields and would add bits to every difference.
constexpr int sumBit = 1136;

// Copies the first bits of the image, one element per bit, so that an index in the result is the
// bit's position in the image.
std::vector<uint32_t> imageOf(const platform::PackedInstrument &instrument, int bits)
{
    std::vector<uint32_t> image;
    for (int i = 0; i < bits; ++i)
        image.push_back(instrument.field(i, 1));
    return image;
}

// Positions at which two images differ, in rising order. The length is taken from the first image,
// so the second must be at least as long.
std::vector<int> changedBits(const std::vector<uint32_t> &from, const std::vector<uint32_t> &to)
{
    std::vector<int> changed;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i] != to[i])
            changed.push_back(static_cast<int>(i));
    }
    return changed;
}

// Positions of the ones of a value whose lowest bit lies at pos, in rising order like the result
// of changedBits, so the two can be compared directly. Value 9 at 876 gives 876 and 879; zero
// gives an empty list. The loop ends after the highest set bit; the values used here need at most
// 16 bits.
std::vector<int> setBits(int pos, uint32_t value)
{
    std::vector<int> bits;
    for (int i = 0; value >> i; ++i) {
        if ((value >> i) & 1u)
            bits.push_back(pos + i);
    }
    return bits;
}

// Works on its own copy, so the caller's map keeps the "test" value it had.
// CalibrationChangesOnlyWithTheWriteGuard relies on that when it goes on using its map.
ParamsMap guarded(ParamsMap mda)
{
    mda["test"] = LibrarySettings::writeGuard();
    return mda;
}

// Fixes the values a driver has before any read, and the number of entries in each map. A
// parameter added to or dropped from a map changes these sizes.
TEST_F(CadmoTest, NewDriverHoldsTheSimulatedInstrument)
{
    const ProgramsMap programs = driver.getParams();
    ASSERT_EQ(programs.size(), 5u);
    for (const auto &program : programs) {
        EXPECT_EQ(program.second.size(), 43u);
        EXPECT_EQ(program.second.at("BEQ7_gain"), 18);
        EXPECT_EQ(program.second.at("matrix_gain"), 15);
        EXPECT_EQ(program.second.at("FBC_Enable"), 1);
        EXPECT_EQ(program.second.at("C8_TK"), 2);
        EXPECT_EQ(program.second.at("C3_MPO"), 1);
        EXPECT_EQ(program.second.at("TimeConstants"), 7);
    }
    const ParamsMap config = driver.getConfig();
    EXPECT_EQ(config.size(), 16u);
    for (const auto &entry : config)
        EXPECT_EQ(entry.second, 0) << entry.first;
    EXPECT_EQ(driver.getMda(0).size(), 21u);
    EXPECT_EQ(driver.getAmpTypeObject(), 10);
    EXPECT_EQ(driver.getPlatformId(), 10);
    EXPECT_EQ(driver.getAutoSave(), 0);
}

TEST_F(CadmoTest, EveryFieldLandsOnItsImageBits)
{
    // One changed field: which map it belongs to, the value to store and the image bit where the
    // value's lowest bit must appear. The program index counts only for kind "program".
    struct Case {
        const char *kind;
        int program;
        const char *name;
        int32_t value;
        int bit;
    };
    // Program n starts at bit 192 x n. Configuration fields sit in the gaps the programs leave:
    // after TimeConstants in bits 176 to 180, five of them fill bits 181 to 191, and four single
    // flags take the top bits of words 1 to 4.
    const Case cases[] = {
        { "program", 0, "input_mux", 15, 0 },
        { "program", 0, "preamp_gain0", 7, 4 },
        { "program", 1, "preamp_gain1", 5, 192 + 7 },
        { "program", 0, "BEQ1_gain", 20, 16 },
        { "program", 2, "BEQ4_gain", 17, 384 + 32 },
        { "program", 0, "BEQ12_gain", 19, 74 },
        { "program", 0, "C1_Ratio", 15, 80 },
        { "program", 4, "C8_Ratio", 9, 768 + 108 },
        { "program", 0, "C4_TK", 7, 121 },
        { "program", 0, "Noise_Reduction", 5, 124 },
        { "program", 0, "FBC_Enable", 1, 127 },
        { "program", 3, "C5_TK", 6, 576 + 128 },
        { "program", 0, "C8_TK", 7, 137 },
        { "program", 0, "C1_MPO", 15, 144 },
        { "program", 0, "C8_MPO", 11, 172 },
        { "program", 0, "TimeConstants", 31, 176 },
        { "config", 0, "Switch_Tone", 1, 31 },
        { "config", 0, "Low_Batt_Warning", 1, 47 },
        { "config", 0, "ATC", 1, 63 },
        { "config", 0, "Switch_Mode", 1, 79 },
        { "config", 0, "VC_MAP", 3, 181 },
        { "config", 0, "VC_Range", 5, 183 },
        { "config", 0, "Tone_Frequency", 3, 186 },
        { "config", 0, "Tone_Level", 2, 188 },
        { "config", 0, "number_of_programs", 3, 190 },
        { "config", 0, "EnableHPmode", 1, 223 },
        { "config", 0, "Tone_Reference", 1, 255 },
        { "config", 0, "POL", 3, 378 },
        { "config", 0, "POD", 2, 380 },
        { "config", 0, "AD_Sens", 3, 382 },
        { "config", 0, "Noise_Level", 7, 568 },
        { "mda", 0, "Cal_Input", 1, 239 },
        { "mda", 0, "Mic_Cal", 31, 373 },
        { "mda", 0, "Dir_Spacing", 7, 565 },
        { "mda", 0, "MANF_ID", 200, 952 },
        { "mda", 0, "reserved1", 0xF00D, 960 },
        { "mda", 0, "MANF_reserve_1", 0x1357, 976 },
        { "mda", 0, "MANF_reserve_10", 0x2468, 1120 },
    };
    ASSERT_EQ(driver.read(), 0);
    ASSERT_EQ(driver.load(), 0);
    // Taken after a load, so it shows what this driver writes for unchanged maps. The checks below
    // can only hold if each tested field is zero here: the changed bits are then exactly the ones
    // of the new value.
    const std::vector<uint32_t> baseline = imageOf(instrument, sumBit);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver for each case starts from the instrument's baseline, so no earlier change
        // is carried along in its maps.
        Cadmo changed;
        connect(changed);
        ASSERT_EQ(changed.read(), 0);
        const std::string kind = c.kind;
        if (kind == "program") {
            ProgramsMap programs = changed.getParams();
            programs[c.program][c.name] = c.value;
            ASSERT_EQ(changed.setParams(programs), 0);
        } else if (kind == "config") {
            ParamsMap config = changed.getConfig();
            config[c.name] = c.value;
            ASSERT_EQ(changed.setConfig(config), 0);
        } else {
            ParamsMap mda = changed.getMda(0);
            mda[c.name] = c.value;
            // Calibration fields such as Mic_Cal would be left unchanged without the guard, and
            // the case would find no changed bits.
            ASSERT_EQ(changed.setMda(guarded(mda), 0), 0);
        }
        ASSERT_EQ(changed.load(), 0);
        EXPECT_EQ(changedBits(baseline, imageOf(instrument, sumBit)),
            setBits(c.bit, static_cast<uint32_t>(c.value)));
        // Word 71 was left out of the comparison, so the sum is checked here against one worked
        // out from the image.
        EXPECT_EQ(instrument.imageSum(), instrument.word(71));
        // The instrument is shared by all cases; without this load the next one would also show
        // this case's bits.
        ASSERT_EQ(driver.load(), 0) << "back to the baseline";
    }
}

TEST_F(CadmoTest, MatrixGainIsSplitIntoFineAndCoarseParts)
{
    ASSERT_EQ(driver.read(), 0);
    ProgramsMap programs = driver.getParams();
    programs[0]["matrix_gain"] = 23;
    ASSERT_EQ(driver.setParams(programs), 0);
    ASSERT_EQ(driver.load(), 0);
    const std::vector<uint32_t> bits = imageOf(instrument, 16);
    // Lowest bit first, 1, 0, 1 is a fine part of 5 and 0, 0, 1 a coarse part of 4. Both pairs in
    // this test agree with (7 - coarse) x 6 + fine: 3 x 6 + 5 = 23 here, and 7 x 6 + 7 = 49 below.
    EXPECT_EQ(std::vector<uint32_t>(bits.begin() + 10, bits.end()),
        (std::vector<uint32_t> { 1, 0, 1, 0, 0, 1 }));
    ASSERT_EQ(driver.read(), 0);
    EXPECT_EQ(driver.getParams().at(0).at("matrix_gain"), 23);

    instrument.setField(192 + 10, 3, 7); // fine 7, coarse 0
    instrument.setField(192 + 13, 3, 0);
    // Fields set directly in the instrument leave the stored sum out of step, so it is renewed
    // before the driver reads.
    instrument.writeImageSum();
    ASSERT_EQ(driver.read(), 0);
    EXPECT_EQ(driver.getParams().at(1).at("matrix_gain"), 49);
}

TEST_F(CadmoTest, ReadsNineteenBlocksAndWritesEighteen)
{
    fillImage(11);
    // The fields set here belong to block 18, bits 1152 to 1215, which lies behind the sum word.
    // The sum needs no renewal after them.
    instrument.setField(1168, 16, 12); // VC_pos
    instrument.setField(1184, 16, 14); // PlatformID
    instrument.setField(1200, 8, 3); // AlgVer_Minor
    instrument.setField(1208, 8, 2); // AlgVer_Major
    instrument.setField(1152, 16, 0xBEEF); // no field; outside the sum
    ASSERT_EQ(driver.read(), 0);
    EXPECT_EQ(blocksOf(takeFrames(), 0),
        (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 }));
    const ParamsMap mda = driver.getMda(0);
    EXPECT_EQ(mda.at("VC_pos"), 12);
    EXPECT_EQ(mda.at("PlatformID"), 14);
    EXPECT_EQ(mda.at("AlgVer_Minor"), 3);
    EXPECT_EQ(mda.at("AlgVer_Major"), 2);
    EXPECT_EQ(mda.at("reserved2"), instrument.word(71));
    EXPECT_EQ(mda.at("test"), 0);

    ParamsMap changed = mda;
    changed["VC_pos"] = 30;
    changed["PlatformID"] = 99;
    // The call succeeds although PlatformID differs: the new identity is passed over, not refused.
    ASSERT_EQ(driver.setMda(changed, 0), 0);
    EXPECT_EQ(driver.getMda(0).at("PlatformID"), 14) << "the identity never changes through setMda";
    ASSERT_EQ(driver.load(), 0);
    const std::vector<int> loaded = blocksOf(takeFrames(), 1);
    EXPECT_EQ(loaded.size(), 18u);
    EXPECT_EQ(loaded.back(), 17);
    // Blocks 0 to 17 were sent, so the 30 given to setMda never reached the instrument.
    EXPECT_EQ(instrument.field(1168, 16), 12u) << "block 18 keeps the instrument's own values";
}

TEST_F(CadmoTest, UpdatesAfterAReadSendNothing)
{
    // Every packer writes back exactly what its unpacker read, the unused bits
    // and the auto-save flag included, so an unchanged driver finds no block to
    // send.
    for (uint32_t seed : { 1u, 5u, 9u, 77u }) {
        SCOPED_TRACE(seed);
        // A driver of its own for each seed keeps the maps of one image from hiding a loss in the
        // next.
        Cadmo reader;
        EXPECT_TRUE(updateAfterRead(reader, seed, 192, 10).empty());
    }
}

TEST_F(CadmoTest, CalibrationChangesOnlyWithTheWriteGuard)
{
    // Stored as 16 bits without a sign; 40000 would turn negative if it passed through a signed
    // 16-bit number on the way.
    instrument.setField(960, 16, 40000); // reserved1 above 32767
    instrument.setField(373, 5, 9); // Mic_Cal
    instrument.writeImageSum();
    ASSERT_EQ(driver.read(), 0);
    ParamsMap mda = driver.getMda(0);
    EXPECT_EQ(mda.at("reserved1"), 40000);
    EXPECT_EQ(driver.setMda(mda, 0), 0) << "what was read passes the limits";
    EXPECT_EQ(driver.getMda(0).at("reserved1"), 40000);

    // The map still carries "test" as it was read, which is not the guard. The call then returns
    // 0, stores the freely writable MANF_reserve_2 and silently keeps the old Mic_Cal and
    // Dir_Spacing.
    mda["Mic_Cal"] = 20;
    mda["Dir_Spacing"] = 3;
    mda["MANF_reserve_2"] = 5;
    ASSERT_EQ(driver.setMda(mda, 0), 0);
    EXPECT_EQ(driver.getMda(0).at("Mic_Cal"), 9);
    EXPECT_EQ(driver.getMda(0).at("Dir_Spacing"), 0);
    EXPECT_EQ(driver.getMda(0).at("MANF_reserve_2"), 5);

    ASSERT_EQ(driver.setMda(guarded(mda), 0), 0);
    EXPECT_EQ(driver.getMda(0).at("Mic_Cal"), 20);
    EXPECT_EQ(driver.getMda(0).at("Dir_Spacing"), 3);
    EXPECT_EQ(driver.getMda(0).at("test"), 0) << "the guard is not kept";

    // A missing "test" is an error, unlike a wrong one, and the whole call then leaves the
    // calibration as it was.
    mda.erase("test");
    mda["Mic_Cal"] = 25;
    EXPECT_EQ(driver.setMda(mda, 0), 94) << "test is missing";
    EXPECT_EQ(driver.getMda(0).at("Mic_Cal"), 20)
        << "a guard given before does not open a later call";
}

TEST_F(CadmoTest, TestSettingChangesTheMapsOnly)
{
    ParamsMap config = driver.getConfig();
    config["number_of_programs"] = 2;
    config["Switch_Mode"] = 1;
    config["ATC"] = 1;
    ASSERT_EQ(driver.setConfig(config), 0);
    // Empties the record of frames, so that the check after setToTest sees only what that call
    // sent.
    takeFrames();
    EXPECT_EQ(driver.setToTest(7), 0);
    EXPECT_TRUE(takeFrames().empty());
    // Comparing the whole map also proves that ATC keeps its 1 while the other two go back to 0.
    config["number_of_programs"] = 0;
    config["Switch_Mode"] = 0;
    EXPECT_EQ(driver.getConfig(), config);
    for (const auto &program : driver.getParams()) {
        EXPECT_EQ(program.second.at("matrix_gain"), 18);
        EXPECT_EQ(program.second.at("FBC_Enable"), 0);
        EXPECT_EQ(program.second.at("BEQ1_gain"), 18);
    }
}

// Both fields are two bits wide, at 186 and 188, so 3 is the largest value. A 4 would set the bit
// after the field: Tone_Frequency would spill into Tone_Level, and Tone_Level into
// number_of_programs. The old value stays after the refusal.
TEST_F(CadmoTest, ToneSettingsThatDoNotFitTheirFieldsAreRefused)
{
    for (const char *name : { "Tone_Frequency", "Tone_Level" }) {
        ParamsMap config = driver.getConfig();
        config[name] = 4;
        EXPECT_EQ(driver.setConfig(config), 91) << name;
        EXPECT_EQ(driver.getConfig().at(name), 0) << name;
    }
}

// Follows the flag from the setter through loadUpdates into the image and back through another
// driver's read. A value other than the accepted 1 is answered with 3 and logged, and a driver
// without an interface answers 1 and keeps 0.
TEST_F(CadmoTest, AutoSaveTravelsInBit573)
{
    ASSERT_EQ(driver.read(), 0);
    takeFrames();
    EXPECT_EQ(driver.setAutoSave(2), 3);
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { line("Cadmo::setAutoSave", 3) });
    ASSERT_EQ(driver.setAutoSave(1), 0);
    EXPECT_TRUE(takeFrames().empty()) << "kept for the next load";
    ASSERT_EQ(driver.loadUpdates(), 0);
    EXPECT_EQ(instrument.field(573, 1), 1u);

    Cadmo reader;
    connect(reader);
    ASSERT_EQ(reader.read(), 0);
    EXPECT_EQ(reader.getAutoSave(), 1);

    Cadmo unconnected;
    EXPECT_EQ(unconnected.setAutoSave(1), 1);
    EXPECT_EQ(unconnected.getAutoSave(), 0);
}

TEST_F(CadmoTest, InstrumentIsDetectedReadFittedWrittenAndReadBack)
{
    // clang-format off
    const struct {
        int pos;
        int width;
        uint32_t value;
    } fields[] = {{16, 8, 5},     {32, 8, 1},     {40, 8, 2},     {48, 16, 14},   {64, 16, 0x4242},
                  {96, 16, 11},   {112, 16, 12},  {128, 16, 13},  {144, 16, 14},  {176, 16, 15},
                  {192, 16, 16},  {208, 16, 17},  {224, 16, 18},  {256, 16, 19},  {272, 16, 20}};
    // clang-format on
    uint16_t sum = 0;
    for (const auto &f : fields) {
        instrument.setDetectionField(f.pos, f.width, f.value);
        sum = static_cast<uint16_t>(sum + f.value);
    }
    // The sum is taken over 16-bit words, but the loop added the two bytes at 32 and 40 as
    // separate numbers. They are taken out and put back as one word, 1 + 256 x 2 = 513, which
    // turns 17139 into 17649.
    instrument.setDetectionField(304, 16, static_cast<uint16_t>(sum - 1 - 2 + 1 + 256 * 2));
    fillImage(5);
    ASSERT_EQ(driver.detect(), 0);
    EXPECT_EQ(driver.getAmpTypeDetected(), 10);
    // Detection replaces the 10 that a new driver reports.
    EXPECT_EQ(driver.getPlatformId(), 14);
    ASSERT_EQ(driver.read(), 0);

    Cadmo_Target target {};
    for (int k = 0; k < 11; ++k) {
        target.sng50[k] = 20.0f;
        target.sng80[k] = 10.0f;
    }
    target.MPO = 110;
    // The fit changes only the driver's maps; the load after it brings the result into the
    // instrument, where the second driver finds it.
    ASSERT_EQ(driver.autoFit(14, 5, &target), 0);
    ASSERT_EQ(driver.load(), 0);
    ASSERT_EQ(driver.lock(), 0);

    Cadmo reader;
    connect(reader);
    ASSERT_EQ(reader.detect(), 0);
    ASSERT_EQ(reader.read(), 0);
    EXPECT_EQ(reader.getParams(), driver.getParams());
    EXPECT_EQ(reader.getConfig(), driver.getConfig());
}

} // namespace
