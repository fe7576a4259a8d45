// The word layouts of the configuration and program pages and the status header.
#include <string>

#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"
#include "velion16fixture.h"

namespace
{

// One field of a page, with the value the tests try in it. The limit need not fill the width:
// VC_Prompt_Mode has three bits and a limit of 2, so at its limit it sets only bit 6 of the page.
struct Placed {
    std::string name;
    // Tone_Frequency at 35, for example, is bit 3 of word 1.
    int bit; // 32 * word + bit in the word
    int width;
    // The setters must accept this value, and it must come back unchanged after packing and
    // unpacking.
    int limit;
};

// The configuration page as the instrument lays it out.
std::vector<Placed> configLayout()
{
    // clang-format off
    return {
        {"Switch_Mode", 0, 2, 3},           {"VC_Mode", 2, 2, 3},
        {"VC_Enable", 4, 1, 1},             {"VC_Prompt_Mode", 5, 3, 2},
        {"Program_Prompt_Mode", 8, 2, 2},   {"Warning_Prompt_Mode", 10, 2, 2},
        {"Power_On_VC", 12, 5, 31},         {"Power_On_Program", 17, 3, 5},
        {"VC_Num_Steps", 20, 3, 5},         {"VC_Step_Size", 23, 3, 5},
        {"VC_Analog_Range", 26, 3, 4},      {"Num_Programs", 29, 3, 5},
        {"Prompt_Level", 32, 3, 6},         {"Tone_Frequency", 35, 3, 3},
        {"Dir_Spacing", 39, 3, 7},          {"Dir_Mic_Cal", 42, 5, 31},
        {"Dir_Mic_Cal_Input", 47, 1, 1},    {"ADir_Sensitivity", 48, 2, 3},
        {"Auto_Telecoil", 50, 1, 1},        {"Pulsegate_Mode", 51, 2, 2},
        {"Pulsegate_Sensitivity", 53, 2, 1}, {"Power_On_Level", 55, 2, 3},
        {"Power_On_Delay", 57, 2, 3},       {"Noise_Level", 59, 3, 7},
        {"High_Power_Mode", 62, 1, 1},      {"Auto_Save", 63, 1, 1},
    };
    // clang-format on
}

// A run of numbered names n = first to last, width bits each, packed from bit on.
struct Run {
    // Name n sits at bit + (n - first) * width. BEQ_Gain_6, in the run that starts at 32, lands at
    // 32 + 5 * 5 = 57 and ends at bit 61. Bits 62 and 63 stay free and a new run puts BEQ_Gain_7
    // at 64, because no field crosses from one word into the next.
    const char *prefix;
    int first;
    int last;
    int bit;
    int width;
    int limit;
};

// The program page: single fields, then the runs the page holds them in.
std::vector<Placed> programLayout()
{
    // Bits 16 to 21 are left out on purpose. They hold Matrix_Gain, which is packed in two parts
    // and so does not fit a single Placed entry; MatrixGainSplitsIntoCoarseAndFine covers it.
    std::vector<Placed> layout = {
        { "Input_Mux", 0, 4, 13 },
        { "Preamp_Gain_1", 4, 4, 12 },
        { "Preamp_Gain_2", 8, 4, 12 },
        { "Preamp_Gain_Digital_1", 12, 2, 3 },
        { "Preamp_Gain_Digital_2", 14, 2, 3 },
        { "Feedback_Canceller", 22, 2, 2 },
        { "Noise_Reduction", 24, 3, 4 },
        { "Low_Level_Expansion", 27, 1, 1 },
        { "MPO_Attack", 13 * 32 + 16, 3, 3 },
        { "MPO_Release", 13 * 32 + 19, 3, 3 },
        { "Input_Filter_Low_Cut", 13 * 32 + 28, 4, 9 },
    };
    // clang-format off
    const Run runs[] = {
        {"BEQ_Gain_", 1, 6, 32, 5, 20},          {"BEQ_Gain_", 7, 12, 64, 5, 20},
        {"BEQ_Gain_", 13, 16, 96, 5, 20},        {"Comp_Ratio_", 1, 2, 96 + 20, 6, 35},
        {"Comp_Ratio_", 3, 7, 128, 6, 35},       {"Comp_Ratio_", 8, 12, 160, 6, 35},
        {"Comp_Ratio_", 13, 16, 192, 6, 35},     {"Comp_Time_Consts_", 1, 16, 192 + 24, 4, 8},
        {"Comp_Threshold_", 1, 1, 256 + 24, 5, 31}, {"Comp_Threshold_", 2, 7, 288, 5, 31},
        {"Comp_Threshold_", 8, 13, 320, 5, 31},  {"Comp_Threshold_", 14, 16, 352, 5, 31},
        {"MPO_Threshold_", 1, 4, 352 + 15, 4, 11}, {"MPO_Threshold_", 5, 12, 384, 4, 11},
        {"MPO_Threshold_", 13, 16, 416, 4, 11},
    };
    // clang-format on
    for (const Run &r : runs)
        for (int n = r.first; n <= r.last; ++n)
            layout.push_back({ r.prefix + std::to_string(n), r.bit + (n - r.first) * r.width,
                r.width, r.limit });
    // Eleven single fields and five families of sixteen names give 91 entries.
    return layout;
}

// The page buffer's words as one bit string.
std::vector<int> pageBits(const ProbeVelion16 &driver, int words)
{
    // The lowest bit of word 0 comes first, so index 32 * w + b matches the numbering of
    // Placed::bit and the vectors can be compared directly.
    std::vector<int> bits;
    for (int w = 0; w < words; ++w)
        for (int b = 0; b < 32; ++b)
            bits.push_back((driver.pageWord(w) >> b) & 1);
    return bits;
}

// The bits a value at its place sets, in a page of the given size.
std::vector<int> expectedBits(const Placed &p, uint32_t value, int words)
{
    // Everything outside the field stays 0, so comparing with the whole page also catches a packer
    // that writes elsewhere.
    std::vector<int> bits(static_cast<std::size_t>(words * 32), 0);
    // Bit i of the value goes to bit + i, and bits beyond the width are dropped. VC_Num_Steps at
    // 5, binary 101, sets bits 20 and 22.
    for (int i = 0; i < p.width; ++i)
        bits[p.bit + i] = (value >> i) & 1;
    return bits;
}

// The bits of every field of the layout at its limit, in a page of the given size.
std::vector<int> layoutBits(const std::vector<Placed> &layout, int words)
{
    std::vector<int> bits(static_cast<std::size_t>(words * 32), 0);
    // The fields of a layout share no bit, so OR-ing their separate images gives the same page as
    // packing them one after another.
    for (const Placed &p : layout) {
        const std::vector<int> own = expectedBits(p, p.limit, words);
        for (std::size_t b = 0; b < bits.size(); ++b)
            bits[b] |= own[b];
    }
    return bits;
}

// Starts from the driver's own map so that every name it knows is present, "test" included, and a
// test then sets just the fields it is about.
ParamsMap zeroConfig(const Velion16 &driver)
{
    ParamsMap config = driver.getConfig();
    for (auto &entry : config)
        entry.second = 0;
    return config;
}

// Packs each field with all the others at 0, compares the whole page with the table, then unpacks
// the page in a second driver.
TEST_F(Velion16Test, ConfigurationFieldsPackAloneAtTheirPlaceAndLimit)
{
    const auto layout = configLayout();
    // Guards the table itself: a row lost from it would otherwise just leave its field untested.
    ASSERT_EQ(layout.size(), 26u);
    for (const Placed &p : layout) {
        ProbeVelion16 driver;
        ParamsMap config = zeroConfig(driver);
        config[p.name] = p.limit;
        // The guard value has no place in the page, so the comparison below also shows that it
        // does not leak into the packed words.
        config["test"] = LibrarySettings::writeGuard();
        ASSERT_EQ(driver.setConfig(config), vxOK) << p.name;
        driver.packConfigs();
        EXPECT_EQ(pageBits(driver, 3), expectedBits(p, p.limit, 3)) << p.name;
        // A second driver starts with its own values, so the limit can only reach its map through
        // the page bits. The words are copied whole, as 32 bits from bit 0.
        ProbeVelion16 reader;
        for (int w = 0; w < 3; ++w)
            reader.packValue(driver.pageWord(w), w, 0, 32);
        reader.unpackConfigs();
        EXPECT_EQ(reader.getConfig().at(p.name), p.limit) << p.name;
    }
}

TEST_F(Velion16Test, ProgramFieldsPackAloneAtTheirPlaceAndLimit)
{
    const auto layout = programLayout();
    ASSERT_EQ(layout.size(), 91u) << "every program field but Matrix_Gain";
    for (const Placed &p : layout) {
        ProbeVelion16 driver;
        // Only program 3 gets a value, and it is the one packed below; the page buffer holds one
        // program at a time.
        ProgramsMap programs = zeroPrograms(driver);
        programs[3][p.name] = p.limit;
        // Left at 0, Matrix_Gain would pack as coarse 7 and set bits 19 to 21, which the single
        // field's expected image does not have.
        programs[3]["Matrix_Gain"] = 42; // packs as coarse 0 and fine 0
        ASSERT_EQ(driver.setParams(programs), vxOK) << p.name;
        driver.packParams(3);
        EXPECT_EQ(pageBits(driver, 14), expectedBits(p, p.limit, 14)) << p.name;
        ProbeVelion16 reader;
        // Fourteen words make a program page; the configuration page above has three.
        for (int w = 0; w < 14; ++w)
            reader.packValue(driver.pageWord(w), w, 0, 32);
        reader.unpackParams(3);
        EXPECT_EQ(reader.getParams().at(3).at(p.name), p.limit) << p.name;
        EXPECT_EQ(reader.getParams().at(2), Velion16().getParams().at(2))
            << "only program 3 is unpacked";
    }
}

// Every field of a page at its limit at once: a field wider or placed
// otherwise than the page lays it out reaches into its neighbour's bits.
TEST_F(Velion16Test, AllFieldsOfAPagePackTogetherAtTheirPlacesAndLimits)
{
    const auto configs = configLayout();
    ProbeVelion16 driver;
    ParamsMap config = zeroConfig(driver);
    for (const Placed &p : configs)
        config[p.name] = p.limit;
    config["test"] = LibrarySettings::writeGuard();
    ASSERT_EQ(driver.setConfig(config), vxOK);
    driver.packConfigs();
    // The equality covers the gaps as well, such as bit 38 between Tone_Frequency and Dir_Spacing
    // and the whole of word 2.
    EXPECT_EQ(pageBits(driver, 3), layoutBits(configs, 3));
    ProbeVelion16 configReader;
    for (int w = 0; w < 3; ++w)
        configReader.packValue(driver.pageWord(w), w, 0, 32);
    configReader.unpackConfigs();
    for (const Placed &p : configs)
        EXPECT_EQ(configReader.getConfig().at(p.name), p.limit) << p.name;

    const auto fields = programLayout();
    ProgramsMap programs = zeroPrograms(driver);
    for (const Placed &p : fields)
        programs[3][p.name] = p.limit;
    programs[3]["Matrix_Gain"] = 42; // packs as coarse 0 and fine 0
    ASSERT_EQ(driver.setParams(programs), vxOK);
    // The buffer still holds the configuration page from above, so this comparison also fails if
    // packing a program leaves old bits behind.
    driver.packParams(3);
    EXPECT_EQ(pageBits(driver, 14), layoutBits(fields, 14));
    ProbeVelion16 reader;
    for (int w = 0; w < 14; ++w)
        reader.packValue(driver.pageWord(w), w, 0, 32);
    reader.unpackParams(3);
    for (const Placed &p : fields)
        EXPECT_EQ(reader.getParams().at(3).at(p.name), p.limit) << p.name;
    EXPECT_EQ(reader.getParams().at(3).at("Matrix_Gain"), 42);
}

// The gain is stored as (7 - coarse) * 6 + fine, with coarse in bits 19 to 21 and fine in bits 16
// to 18 of word 0. Coarse counts down, so gain 0 is not an all-zero field.
TEST_F(Velion16Test, MatrixGainSplitsIntoCoarseAndFine)
{
    struct Case {
        int32_t gain;
        uint32_t coarse;
        uint32_t fine;
        int32_t unpacked;
    };
    // The rows sit on the edges of the six-step split. 5 still has coarse 7, while 6 moves to
    // coarse 6 with fine 0. 25 is 4 * 6 + 1, so coarse is 7 - 4 = 3. 47 is 7 * 6 + 5 and uses the
    // last coarse step.
    const Case cases[] = {
        { 0, 7, 0, 0 },
        { 5, 7, 5, 5 },
        { 6, 6, 0, 6 },
        { 25, 3, 1, 25 },
        { 42, 0, 0, 42 },
        { 47, 0, 5, 47 },
    };
    for (const Case &c : cases) {
        ProbeVelion16 driver;
        ProgramsMap programs = zeroPrograms(driver);
        programs[0]["Matrix_Gain"] = c.gain;
        ASSERT_EQ(driver.setParams(programs), vxOK);
        driver.packParams(0);
        EXPECT_EQ(driver.unpackValue(0, 19, 3), c.coarse) << c.gain;
        EXPECT_EQ(driver.unpackValue(0, 16, 3), c.fine) << c.gain;
        driver.unpackParams(0);
        EXPECT_EQ(driver.getParams().at(0).at("Matrix_Gain"), c.unpacked);
    }
    // Coarse 0 with fine 7 is put into the page by hand. It unpacks to 42 + 7 = 49, since
    // unpacking applies the formula without a range check.
    ProbeVelion16 driver;
    driver.packValue(0, 0, 19, 3);
    driver.packValue(7, 0, 16, 3);
    driver.unpackParams(1);
    EXPECT_EQ(driver.getParams().at(1).at("Matrix_Gain"), 49)
        << "a fine part of 7 the packer never writes";
    // The range check sits in setParams, so a map that came out of a page can be refused when it
    // is handed back unchanged.
    EXPECT_EQ(driver.setParams(driver.getParams()), vxProgramParameterOutOfRange);
}

// Fills the buffer with ones before packing, so a gap reads as 0 only if the packer clears it.
TEST_F(Velion16Test, BitsOutsideEveryFieldGoOutAsZero)
{
    std::vector<int> covered(14 * 32, 0);
    for (const Placed &p : programLayout())
        for (int i = 0; i < p.width; ++i)
            covered[p.bit + i] = 1;
    // programLayout leaves these six bits out, so they are marked by hand; coarse and fine
    // together fill them.
    for (int b = 16; b < 22; ++b)
        covered[b] = 1; // Matrix_Gain
    ProbeVelion16 driver;
    for (int w = 0; w < 14; ++w)
        driver.packValue(0xFFFFFFFFu, w, 0, 32);
    driver.packParams(0);
    const std::vector<int> bits = pageBits(driver, 14);
    for (int b = 0; b < 14 * 32; ++b) {
        if (!covered[b]) {
            EXPECT_EQ(bits[b], 0) << "word " << b / 32 << " bit " << b % 32;
        }
    }

    ProbeVelion16 config;
    for (int w = 0; w < 3; ++w)
        config.packValue(0xFFFFFFFFu, w, 0, 32);
    // With every bit set, each field unpacks to the largest number its width holds, which is 7 for
    // the three bits of Noise_Level.
    config.unpackConfigs();
    EXPECT_EQ(config.getConfig().at("Noise_Level"), 7);
    EXPECT_EQ(config.getConfig().at("test"), 0) << "test has no place in the page";
    config.packConfigs();
    // Bit 6 of word 1 is the gap before Dir_Spacing, and word 2 has no field at all. Both were
    // ones before the repack.
    EXPECT_EQ(config.unpackValue(1, 6, 1), 0u);
    EXPECT_EQ(config.pageWord(2), 0u);
}

// Writes to the stored maps directly, because setConfig and setParams would stand between these
// values and the packers.
TEST_F(Velion16Test, PackersTakeLowBitsAndAddMissingNamesWithZero)
{
    ProbeVelion16 driver;
    // 33 is binary 100001. Its low five bits give 1, and the sixth must not spill into
    // Power_On_Program at bit 17.
    driver.storedConfig_["Power_On_VC"] = 33;
    driver.storedConfig_.erase("Noise_Level");
    driver.packConfigs();
    EXPECT_EQ(driver.unpackValue(0, 12, 5), 1u) << "33 in five bits";
    EXPECT_EQ(driver.unpackValue(1, 27, 3), 0u);
    // Packing has put the erased name back into the map with the value 0, so a later at() finds
    // it.
    EXPECT_EQ(driver.getConfig().at("Noise_Level"), 0);

    driver.storedPrograms_[1]["BEQ_Gain_1"] = 33;
    driver.storedPrograms_[1].erase("Noise_Reduction");
    driver.packParams(1);
    EXPECT_EQ(driver.unpackValue(1, 0, 5), 1u);
    EXPECT_EQ(driver.unpackValue(0, 24, 3), 0u);
    EXPECT_EQ(driver.getParams().at(1).at("Noise_Reduction"), 0);

    driver.storedPrograms_.erase(5);
    driver.packParams(5);
    // The 91 fields of programLayout and Matrix_Gain make 92 names.
    EXPECT_EQ(driver.getParams().at(5).size(), 92u) << "a missing program is packed as all zero";
    EXPECT_EQ(driver.unpackValue(0, 19, 3), 7u) << "Matrix_Gain 0";

    // Names without a place in a page are neither reset nor removed when a page is unpacked over
    // the map.
    driver.storedConfig_["test"] = 9;
    driver.storedConfig_["Unnamed"] = 4;
    driver.storedPrograms_[2]["Unnamed"] = 4;
    driver.unpackConfigs();
    driver.unpackParams(2);
    EXPECT_EQ(driver.getConfig().at("test"), 9) << "unpacking leaves names outside the page";
    EXPECT_EQ(driver.getConfig().at("Unnamed"), 4);
    EXPECT_EQ(driver.getParams().at(2).at("Unnamed"), 4);
}

TEST_F(Velion16Test, WordValuesOfTheConfigurationPage)
{
    ProbeVelion16 driver;
    ParamsMap config = zeroConfig(driver);
    config["Switch_Mode"] = 2;
    config["VC_Mode"] = 1;
    config["VC_Enable"] = 1;
    ASSERT_EQ(driver.setConfig(config), vxOK);
    driver.packConfigs();
    // Switch_Mode gives 2, VC_Mode 1 << 2 = 4 and VC_Enable 1 << 4 = 16, together 22.
    EXPECT_EQ(driver.pageWord(0), 22u);
    EXPECT_EQ(driver.pageWord(1), 0u);
    config["Num_Programs"] = 5;
    config["Switch_Mode"] = 0;
    config["VC_Mode"] = 0;
    config["VC_Enable"] = 0;
    ASSERT_EQ(driver.setConfig(config), vxOK);
    driver.packConfigs();
    // 5 << 29. The top bit of the word is set, so the value fits only an unsigned 32-bit number.
    EXPECT_EQ(driver.pageWord(0), 2684354560u);
}

// Changes the simulated instrument between calls and checks that connected() turns its reply into
// the status map.
TEST_F(Velion16Test, StatusHeaderFromTheReplyBytes)
{
    Velion16 driver;
    connect(driver, typeHipro);
    struct Case {
        bool muted;
        uint32_t live;
        uint32_t vcPos;
    };
    // The volume position is tried at both ends of its five bits and in between. The last row's 17
    // is also what the refused reply below must leave in place.
    const Case cases[] = { { true, 0, 31 }, { false, 5, 0 }, { false, 2, 17 } };
    for (const Case &c : cases) {
        instrument.muted = c.muted;
        instrument.liveProgram = c.live;
        instrument.vcPos = c.vcPos;
        driver.connected();
        const ParamsMap status = driver.getStatus();
        EXPECT_EQ(status.at("is_Muted"), c.muted ? 1 : 0);
        EXPECT_EQ(status.at("Live_Program"), static_cast<int32_t>(c.live));
        EXPECT_EQ(status.at("Interface_Type"), typeHipro);
        EXPECT_EQ(status.at("VC_Pos"), static_cast<int32_t>(c.vcPos));
        EXPECT_EQ(status.at("Checksum_Okay"), 1);
    }
    // The position changes together with the flag, so an update from the refused reply would show
    // as 3.
    instrument.checksumOk = false;
    instrument.vcPos = 3;
    EXPECT_EQ(driver.connected(), vxChecksumError);
    EXPECT_EQ(driver.getStatus().at("VC_Pos"), 17) << "a refused reply leaves the status map";
}

} // namespace
