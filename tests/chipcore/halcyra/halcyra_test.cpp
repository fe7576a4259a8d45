/*
 * Runs the Halcyra driver against a simulated packed instrument and checks its parameter maps
 * against the bits of the instrument's image. The fixture writes the image's sum word and then
 * connects the driver. The field tests read, change a map through a setter, load, and then look at
 * the image bits or read them back. Drivers connected in one test share the instrument, so what
 * one loads is what the next one reads. Detection has a buffer of its own, which setDetection()
 * fills together with a checksum.
 */
#include "chipcore/halcyra/halcyra.h"

#include <string>
#include <vector>

#include "chipcore/librarysettings.h"
#include "halcyrakeys.h"
#include "packedsession.h"

namespace
{

using platform::PackedInstrument;

constexpr int imageBits = 768;
// 752 is 47 x 16, so the sum is word 47, the last 16 of the 768 image bits.
constexpr int sumBit = 752;

// The configuration without the "test" entry that the Halcyra configuration
// does not know.
ParamsMap knownConfig(ParamsMap config)
{
    config.erase("test");
    return config;
}

class HalcyraTest : public PackedSession
{
protected:
    HalcyraTest()
        : PackedSession(PackedInstrument::halcyra)
    {
    }

    void SetUp() override
    {
        PackedSession::SetUp();
        // Written before any driver reads, so that the first read meets an image whose sum word
        // agrees with its contents.
        instrument.writeImageSum();
        connect(driver);
    }

    // The instrument's image bits before the sum word.
    std::vector<uint32_t> image() const
    {
        std::vector<uint32_t> bits;
        // Stops before the sum word, because a changed field normally changes the sum too and
        // would show up in changes() as extra differing bits.
        for (int i = 0; i < sumBit; ++i)
            bits.push_back(instrument.field(i, 1));
        return bits;
    }

    // The image bits that differ between two images, with their new values.
    static std::vector<std::pair<int, uint32_t>> changes(
        const std::vector<uint32_t> &from, const std::vector<uint32_t> &to)
    {
        std::vector<std::pair<int, uint32_t>> changed;
        // Both images must have the same length, as the positions of the first index the second;
        // image() gives 752 entries on each call.
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (from[i] != to[i])
                changed.emplace_back(static_cast<int>(i), to[i]);
        }
        return changed;
    }

    // Lists the set bits of a value whose field starts at pos, in the form changes() returns: 13
    // at 128 gives bits 128, 130 and 131, each with the new value 1. Zero bits are left out, so
    // the two lists agree only if the field was 0 in the first image. The value must stay below
    // 2^31, since the loop would otherwise shift a 32-bit number by 32.
    static std::vector<std::pair<int, uint32_t>> bitsOf(int pos, uint32_t value)
    {
        std::vector<std::pair<int, uint32_t>> bits;
        for (int i = 0; value >> i; ++i) {
            if ((value >> i) & 1u)
                bits.emplace_back(pos + i, 1u);
        }
        return bits;
    }

    // The delta is added to the stored checksum: 0 gives an answer that detect() accepts, 1 gives
    // one whose checksum is off by one. The gaps at 0, 80, 160 and 240 are the first 16 bits of
    // the 80-bit frames, which take no field here.
    void setDetection(uint16_t checksumDelta = 0)
    {
        // clang-format off
        const struct {
            int pos;
            int width;
            uint32_t value;
        } fields[] = {{16, 8, 5},       {32, 8, 1},       {40, 8, 2},       {48, 16, 0x0310}, {64, 16, 0x1234},
                      {96, 16, 7},      {112, 16, 100},   {128, 16, 200},   {144, 16, 300},   {176, 16, 400},
                      {192, 16, 500},   {208, 16, 600},   {224, 16, 700},   {256, 16, 800},   {272, 16, 900},
                      {288, 16, 1000}};
        // clang-format on
        uint16_t sum = 0;
        for (const auto &f : fields) {
            instrument.setDetectionField(f.pos, f.width, f.value);
            sum = static_cast<uint16_t>(sum + f.value);
        }
        // The algorithm version enters as minor + 256 x major, not field by field.
        sum = static_cast<uint16_t>(sum - 1 - 2 + 1 + 256 * 2 + checksumDelta);
        // With delta 0 the fields add up to 10959; taking out 1 and 2 and adding 1 + 512 stores
        // 11469. The checksum itself is not part of the sum.
        instrument.setDetectionField(304, 16, sum);
    }

    Halcyra driver;
};

// The test makes no read, so these are the values the driver sets up by itself. The configuration
// counts 21 entries because "test" is among them; knownConfig() leaves 20.
TEST_F(HalcyraTest, NewDriverHoldsTheSimulatedInstrument)
{
    const ProgramsMap programs = driver.getParams();
    ASSERT_EQ(programs.size(), 5u);
    for (const auto &program : programs) {
        EXPECT_EQ(program.second.size(), 26u);
        EXPECT_EQ(program.second.at(beq(1)), 12);
        EXPECT_EQ(program.second.at(beq(12)), 12);
        EXPECT_EQ(program.second.at("input_mux"), 1);
        EXPECT_EQ(program.second.at("threshold"), 6);
        EXPECT_EQ(program.second.at("matrix_gain"), 15);
        EXPECT_EQ(program.second.at("MPO_level"), 1);
    }
    const ParamsMap config = driver.getConfig();
    EXPECT_EQ(config.size(), 21u);
    for (const auto &entry : config)
        EXPECT_EQ(entry.second, 0) << entry.first;
    EXPECT_EQ(config.count("test"), 1u);
    EXPECT_EQ(driver.getMda(0).size(), 16u);
    EXPECT_EQ(driver.getAmpTypeObject(), 18);
    EXPECT_EQ(driver.getPlatformId(), 16);
    EXPECT_EQ(driver.getDetectionInfo().size(), 17u);
}

// Each case changes one value and requires that its own bits, and no others, change in the image.
// Programs take 96 bits each, so program p starts at 96 x p, the configuration at 480 and the MDA
// fields at 528. Mic_Cal of program 4, for example, fills bits 475 to 479 with its 31, right up to
// FBN_MAP.
TEST_F(HalcyraTest, EveryFieldLandsOnItsImageBits)
{
    struct Case {
        const char *kind;
        int program;
        const char *name;
        int32_t value;
        int bit;
    };
    const Case cases[] = {
        { "program", 0, "input_mux", 5, 0 },
        { "program", 0, "preamp_gain0", 7, 3 },
        { "program", 0, "preamp_gain1", 6, 6 },
        { "program", 0, "Mic_Expansion", 1, 15 },
        { "program", 1, "BEQ5_gain", 13, 96 + 32 },
        { "program", 0, "CRL", 6, 64 },
        { "program", 0, "CRH", 5, 67 },
        { "program", 0, "FB_Notch", 6, 70 },
        { "program", 0, "threshold", 6, 76 },
        { "program", 0, "Cal_Input", 1, 79 },
        { "program", 2, "Low_Cut", 6, 192 + 80 },
        { "program", 0, "High_Cut", 3, 83 },
        { "program", 0, "MPO_level", 6, 86 },
        { "program", 4, "Mic_Cal", 31, 384 + 91 },
        { "config", 0, "FBN_MAP", 3, 480 },
        { "config", 0, "LC_MAP", 2, 483 },
        { "config", 0, "VC_Range", 4, 486 },
        { "config", 0, "Tone_Level", 3, 489 },
        { "config", 0, "Tone_Frequency", 1, 491 },
        { "config", 0, "MPO_MAP", 3, 496 },
        { "config", 0, "T1_DIR", 1, 502 },
        { "config", 0, "T2_DIR", 1, 503 },
        { "config", 0, "T3_DIR", 1, 504 },
        { "config", 0, "VC_MAP", 1, 506 },
        { "config", 0, "ATC", 1, 507 },
        { "config", 0, "OutMode", 1, 508 },
        { "config", 0, "SW_Mode", 1, 509 },
        { "config", 0, "Low_Batt_Warning", 1, 510 },
        { "config", 0, "Switch_Tone", 1, 511 },
        { "config", 0, "TK_MAP", 3, 512 },
        { "config", 0, "HC_MAP", 3, 515 },
        { "config", 0, "number_of_programs", 3, 518 },
        { "config", 0, "TimeConstants", 15, 520 },
        { "config", 0, "CoilPGM", 4, 525 },
        { "mda", 0, "MANF_ID", 255, 528 },
        { "mda", 0, "reserved1", 0xFFFF, 544 },
        { "mda", 0, "reserved2", 0x8001, 560 },
        { "mda", 0, "reserved3", 0x1234, 576 },
        { "mda", 0, "MANF_reserve_1", 0xABCD, 592 },
        { "mda", 0, "MANF_reserve_10", 0x4321, 736 },
    };
    // The baseline is taken after a load of what was read, so anything a load writes on its own is
    // already in it and does not count as a change.
    ASSERT_EQ(driver.read(), 0);
    ASSERT_EQ(driver.load(), 0);
    const std::vector<uint32_t> baseline = image();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver for each case keeps the values of earlier cases out of this load.
        Halcyra changed;
        connect(changed);
        ASSERT_EQ(changed.read(), 0);
        const std::string kind = c.kind;
        if (kind == "program") {
            ProgramsMap programs = changed.getParams();
            programs[c.program][c.name] = c.value;
            ASSERT_EQ(changed.setParams(programs), 0);
        } else if (kind == "config") {
            ParamsMap config = knownConfig(changed.getConfig());
            config[c.name] = c.value;
            ASSERT_EQ(changed.setConfig(config), 0);
        } else {
            ParamsMap mda = changed.getMda(0);
            mda[c.name] = c.value;
            // Without the guard setMda() would still return 0 but keep the old reserved words, and
            // the reserved cases would then find no changed bits.
            mda["test"] = LibrarySettings::writeGuard();
            ASSERT_EQ(changed.setMda(mda, 0), 0);
        }
        ASSERT_EQ(changed.load(), 0);
        EXPECT_EQ(changes(baseline, image()), bitsOf(c.bit, static_cast<uint32_t>(c.value)));
        EXPECT_EQ(instrument.imageSum(), instrument.word(47));

        // This driver has never held the changed value, so what it returns must have come from the
        // image.
        Halcyra reader;
        connect(reader);
        ASSERT_EQ(reader.read(), 0);
        if (kind == "program")
            EXPECT_EQ(reader.getParams().at(c.program).at(c.name), c.value);
        else if (kind == "config")
            EXPECT_EQ(reader.getConfig().at(c.name), c.value);
        else
            EXPECT_EQ(reader.getMda(0).at(c.name), c.value);
        // The fixture's driver still holds what it read at the start, so its load undoes the case
        // and the next one is compared with the same baseline.
        ASSERT_EQ(driver.load(), 0) << "back to the baseline";
    }
}

// The gain is fine + 6 x (7 - coarse), with fine from 0 to 5 and coarse from 0 to 7. For 13, 13 /
// 6 is 2 with remainder 1, so fine is 1 and coarse is 7 - 2 = 5. The highest gain, 47, has coarse
// 0, and 0 has coarse 7. Program 3 starts at bit 288, with fine at offset 9 and coarse at offset
// 12.
TEST_F(HalcyraTest, MatrixGainIsSplitIntoFineAndCoarseParts)
{
    struct Case {
        int32_t value;
        uint32_t fine;
        uint32_t coarse;
        int32_t readBack;
    };
    const Case cases[] = { { 47, 5, 0, 47 }, { 0, 0, 7, 0 }, { 13, 1, 5, 13 }, { 15, 3, 5, 15 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(driver.read(), 0);
        ProgramsMap programs = driver.getParams();
        programs[3]["matrix_gain"] = c.value;
        ASSERT_EQ(driver.setParams(programs), 0);
        ASSERT_EQ(driver.load(), 0);
        EXPECT_EQ(instrument.field(288 + 9, 3), c.fine);
        EXPECT_EQ(instrument.field(288 + 12, 3), c.coarse);
        ASSERT_EQ(driver.read(), 0);
        EXPECT_EQ(driver.getParams().at(3).at("matrix_gain"), c.readBack);
    }
}

// Three bits can hold a fine part of 6, which no gain from 0 to 47 produces. It reads as 6 + 6 x 7
// = 48. Splitting 48 again would give fine 0 and coarse 7 - 8 = -1, which is 7 in three bits and
// means gain 0, so the load has to hold the value at 47 first.
TEST_F(HalcyraTest, OutOfTableMatrixPartsReadAsTheyStandAndLoadAsTheMostAttenuation)
{
    instrument.setField(9, 3, 6); // fine part 6, coarse part 0
    instrument.setField(12, 3, 0);
    instrument.writeImageSum();
    ASSERT_EQ(driver.read(), 0);
    EXPECT_EQ(driver.getParams().at(0).at("matrix_gain"), 48);
    ASSERT_EQ(driver.loadUpdates(), 0);
    EXPECT_EQ(instrument.field(9, 3), 5u) << "47, not a wrapped coarse part that would give 0";
    EXPECT_EQ(instrument.field(12, 3), 0u);
}

TEST_F(HalcyraTest, ReservedWordsReadAsUnsignedAndSurviveTheMdaRoundTrip)
{
    instrument.setField(544, 16, 0xFFFF);
    instrument.setField(560, 16, 0x8000);
    instrument.writeImageSum();
    ASSERT_EQ(driver.read(), 0);
    const ParamsMap mda = driver.getMda(0);
    // Taken as signed 16-bit numbers these words would read as -1 and -32768.
    EXPECT_EQ(mda.at("reserved1"), 65535);
    EXPECT_EQ(mda.at("reserved2"), 32768);
    // reserved4 shows the image's sum word, so its value depends on all the other fields.
    EXPECT_EQ(mda.at("reserved4"), instrument.word(47));
    EXPECT_EQ(mda.at("test"), 0);
    EXPECT_EQ(driver.setMda(mda, 0), 0) << "every value read is within the limits";
    EXPECT_EQ(driver.getMda(0), mda);
    ASSERT_EQ(driver.loadUpdates(), 0);
    EXPECT_EQ(instrument.field(544, 16), 0xFFFFu);
}

// A wrong guard does not make the call fail: setMda() returns 0, stores the unreserved
// MANF_reserve_3 and silently leaves reserved2 as it was. The return value alone therefore does
// not tell whether a reserved word was stored.
TEST_F(HalcyraTest, ReservedWordsChangeOnlyWithTheWriteGuard)
{
    ASSERT_EQ(driver.read(), 0);
    ParamsMap mda = driver.getMda(0);
    mda["reserved2"] = 77;
    mda["MANF_reserve_3"] = 33;
    mda["test"] = 1;
    EXPECT_EQ(driver.setMda(mda, 0), 0);
    EXPECT_EQ(driver.getMda(0).at("reserved2"), 0);
    EXPECT_EQ(driver.getMda(0).at("MANF_reserve_3"), 33);

    mda["test"] = LibrarySettings::writeGuard();
    EXPECT_EQ(driver.setMda(mda, 0), 0);
    EXPECT_EQ(driver.getMda(0).at("reserved2"), 77);
    EXPECT_EQ(driver.getMda(0).at("test"), 0) << "the guard is not kept";

    // The copy loses the guard that mda still carries from the call before. A missing entry gives
    // 94, unlike a wrong value, which gives 0.
    ParamsMap unguarded = mda;
    unguarded.erase("test");
    unguarded["reserved1"] = 12;
    EXPECT_EQ(driver.setMda(unguarded, 0), 94) << "test is missing";
    EXPECT_EQ(driver.getMda(0).at("reserved1"), 0)
        << "a guard given before does not open a later call";

    mda["reserved3"] = 70000; // out of range: refused, the others still stored
    mda["reserved2"] = 78;
    EXPECT_EQ(driver.setMda(mda, 0), 95);
    EXPECT_EQ(driver.getMda(0).at("reserved2"), 78);
    EXPECT_EQ(driver.getMda(0).at("reserved3"), 0);
}

TEST_F(HalcyraTest, UpdatesAfterAReadSendNothing)
{
    // Every packer writes back exactly what its unpacker read, the unused bits
    // included, so an unchanged driver finds no block to send.
    for (uint32_t seed : { 1u, 5u, 9u, 77u }) {
        SCOPED_TRACE(seed);
        // A new driver for each seed, so that nothing remembered from the previous image can hide
        // or cause a difference.
        Halcyra reader;
        EXPECT_TRUE(updateAfterRead(reader, seed, 96, 9).empty());
    }
}

TEST_F(HalcyraTest, ValuesThatDoNotFitTheirFieldAreRefused)
{
    ParamsMap config = knownConfig(driver.getConfig());
    // The field starts at bit 518 and TimeConstants at 520, which leaves two bits and a highest
    // value of 3. A 4 needs a third bit and would reach into TimeConstants.
    config["number_of_programs"] = 4;
    EXPECT_EQ(driver.setConfig(config), 91);
    EXPECT_EQ(driver.getConfig().at("number_of_programs"), 0);
}

// Manufacturer numbers are accepted up to 2048, so 2049 and -1 are refused, and 16 is the accepted
// platform. Each refusal, a null target included, gives 3; the loop also checks that the programs
// stay as they were.
TEST_F(HalcyraTest, AutoFitChecksItsIdentifiers)
{
    Halcyra_Target target {};
    struct Case {
        int16_t platformId;
        int16_t manId;
        int16_t result;
    };
    for (const Case c :
        { Case { 16, 2049, 3 }, Case { 16, -1, 3 }, Case { 24, 5, 3 }, Case { 14, 5, 3 } }) {
        SCOPED_TRACE(testing::Message() << c.platformId << "/" << c.manId);
        const ProgramsMap before = driver.getParams();
        // The comparison below asks for exactly one message, so messages from earlier calls have
        // to go first.
        driver.clearErrorQueue();
        EXPECT_EQ(driver.autoFit(c.platformId, c.manId, &target), c.result);
        EXPECT_EQ(driver.getErrorQueue(), MessageQueue { line("Halcyra::autoFit", 3) });
        EXPECT_EQ(driver.getParams(), before);
    }
    EXPECT_EQ(driver.autoFit(16, 2048, nullptr), 3);
    EXPECT_EQ(driver.autoFit(16, 2048, &target), 0);
}

// A fit models with an extra VC_pos entry and with VC_MAP at 1. VC_pos must not reach the driver's
// configuration, and the fitted maps must pass the same setters that check a caller's values.
TEST_F(HalcyraTest, FittedMapsPassTheirOwnValidation)
{
    Halcyra_Target target {};
    for (int k = 0; k < 11; ++k) {
        target.sng50[k] = 20.0f + k;
        target.sng80[k] = 10.0f + k;
    }
    target.MPO = 110;
    ParamsMap config = knownConfig(driver.getConfig());
    config["VC_MAP"] = 1;
    config["VC_Range"] = 3;
    target.ResGain = 10;
    ASSERT_EQ(driver.setConfig(config), 0);
    ASSERT_EQ(driver.autoFit(16, 5, &target), 0);
    EXPECT_EQ(driver.getConfig().count("VC_pos"), 0u);
    EXPECT_EQ(driver.getConfig().at("VC_MAP"), 1);
    EXPECT_EQ(driver.setConfig(knownConfig(driver.getConfig())), 0);
    EXPECT_EQ(driver.setParams(driver.getParams()), 0);
}

TEST_F(HalcyraTest, ResponseIsTheModellersArray)
{
    FrArray quiet;
    quiet.fill(-60.0f); // below the output limit
    driver.setMicResponse(quiet.data());
    float *first = driver.getFRArray(50);
    // Copied before the second call, which refills the same array; afterwards first[20] and
    // second[20] are one element and could not differ.
    const float at50 = first[20];
    float *second = driver.getFRArray(60);
    EXPECT_EQ(first, second);
    EXPECT_NE(second[20], at50);
    EXPECT_EQ(driver.setToTest(7), 1000);
}

// Takes one instrument through the whole sequence of detect, read, fit, load and lock, then lets a
// second driver detect and read it. Equal maps in both drivers show that everything the fit chose
// went through the image and back.
TEST_F(HalcyraTest, InstrumentIsDetectedReadFittedWrittenAndReadBack)
{
    setDetection();
    fillImage(3);
    ASSERT_EQ(driver.detect(), 0);
    EXPECT_EQ(driver.getAmpTypeDetected(), 18);
    EXPECT_EQ(driver.getPlatformId(), 16);
    const DetectionInfoMap info = driver.getDetectionInfo();
    EXPECT_EQ(info.at("MANF_ID"), 5);
    EXPECT_EQ(info.at("reserved2"), 0x1234);
    EXPECT_EQ(info.at("MANF_reserve_10"), 1000);

    ASSERT_EQ(driver.read(), 0);
    Halcyra_Target target {};
    for (int k = 0; k < 11; ++k) {
        target.sng50[k] = 25.0f;
        target.sng80[k] = 15.0f;
    }
    target.MPO = 105;
    ASSERT_EQ(driver.autoFit(16, 5, &target), 0);
    ASSERT_EQ(driver.load(), 0);
    ASSERT_EQ(driver.lock(), 0);

    Halcyra reader;
    connect(reader);
    ASSERT_EQ(reader.detect(), 0);
    ASSERT_EQ(reader.read(), 0);
    EXPECT_EQ(reader.getParams(), driver.getParams());
    EXPECT_EQ(reader.getConfig(), driver.getConfig());
    EXPECT_EQ(reader.getMda(0), driver.getMda(0));

    // The stored checksum is now 11470 instead of 11469. The reader already holds the details of a
    // good detection, so the empty map shows that a failed one discards them.
    setDetection(1);
    EXPECT_EQ(reader.detect(), 6);
    EXPECT_TRUE(reader.getDetectionInfo().empty());
}

} // namespace
