/*
 * Checks how the Velion8 library reads an instrument's image, enforces the maxima of its fields
 * and decodes the manufacturing area of other families. For the image tests the library packs its
 * records, bits are altered in the simulated instrument's memory, and the library state is wiped
 * before the read. The range tests hand records straight to the check functions, with a flag that
 * chooses between refusing and lowering a value. The detection tests queue raw replies, call
 * detectOtherFamily and compare the frames sent and the fields filled. Results seen here are 0 for
 * success, 2 for a failed reading, 3 for a value out of range and 6 for a wrong sum.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "drivers/common/manufacturingfields.h"
#include "drivers/velion8/velion8image.h"
#include "drivers/velion8/velion8read.h"
#include "velion8fixture.h"

namespace
{

// Opens the HiPro interface on channel 0 before a test starts, so left is the instrument under
// test.
class Velion8ReadTest : public Velion8Test
{
protected:
    void SetUp() override
    {
        // The base has to run first: it resets the simulator and installs both instruments, which
        // open() then relies on.
        Velion8Test::SetUp();
        open(drivercommon::typeHipro);
    }

    // The instrument holds the image of records packed by the library, with
    // changes made to single bits afterwards and its sum written again.
    void instrumentHolds(const std::function<void(std::array<uint16_t, 76> &)> &change)
    {
        // Packs the records as they stand, so a test has to set ear().params before it calls this
        // helper; the reset further down discards them.
        velion8::encodeProgramWords();
        std::copy(ear().image.begin(), ear().image.end(), left.memory.begin());
        change(left.memory);
        // The sum has to follow the change, or the read would end with 6 instead of 0.
        left.writeImageChecksum();
        // Wipes records, image and shadow, so that what a later read shows comes from left.memory
        // and not from the packing above. It also puts selectedInterface back to typeNone, hence
        // the new open().
        resetLibrary();
        open(drivercommon::typeHipro);
    }
};

TEST_F(Velion8ReadTest, AGoodReadClampsToTheMaximaAndBecomesTheShadow)
{
    // Set before packing: 20 is the maximum of BEQ1_gain and 7 that of C1_TK, so both have to come
    // through the clamp unchanged.
    ear().params.BEQ1_gain[0] = 20;
    ear().params.C1_TK[2] = 7;
    // Or-ing sets the bits of one field and leaves the other bits of the word as packed. Five set
    // bits make BEQ1_gain 31, which is lowered to 20, while input_mux 15 equals its maximum and
    // stays.
    instrumentHolds([](std::array<uint16_t, 76> &m) {
        m[12] |= 0xF; // program 1: input_mux 15
        m[13] |= 0x1F; // program 1: BEQ1_gain 31
        m[11] |= 31; // program 0: TimeConstants 31
        m[7] |= 7 << 12; // program 0: Noise_Reduction 7
        // The value is spread over the top bits of two words. With both set it is at least 6,
        // which the clamp lowers to 4.
        m[26] |= 0x8000; // VC_Prompt_Mode bits 2 and 1
        m[27] |= 0x8000;
        m[47] |= 7 << 13; // Tone_Level 7
        m[73] = 40; // VC_pos
        m[74] = 23;
        // 0x2107 carries three values: 07 comes out as AlgVer_Minor, 1 as AlgVer_Major, and the
        // leading 2 is left for the language.
        m[75] = 0x2107;
    });
    // Differs from the 23 put into word 74, so the comparison below proves that the read replaced
    // it.
    ear().platformId = 9;
    // Fields above their maxima do not fail a read whose sum is right: they are lowered and the
    // result is still 0.
    ASSERT_EQ(velion8::readInstrument(), 0);
    const Velion8_Params &p = ear().params;
    EXPECT_EQ(p.BEQ1_gain[1], 20);
    EXPECT_EQ(p.BEQ1_gain[0], 20) << "a value at its maximum is kept";
    EXPECT_EQ(p.input_mux[1], 15);
    EXPECT_EQ(p.TimeConstants[0], 8);
    EXPECT_EQ(p.Noise_Reduction[0], 4);
    EXPECT_EQ(p.C1_TK[2], 7);
    const Velion8_Config &c = ear().config;
    EXPECT_EQ(c.VC_Prompt_Mode, 4);
    EXPECT_EQ(c.Tone_Level, 6);
    EXPECT_EQ(c.VC_pos, 31);
    EXPECT_EQ(c.AlgVer_Major, 1);
    EXPECT_EQ(c.AlgVer_Minor, 7);
    EXPECT_EQ(ear().language, velion8::Russian);
    EXPECT_EQ(ear().platformId, 23);
    EXPECT_EQ(ear().image[71], 0) << "the sum word is cleared by the check";
    int changed[18];
    EXPECT_EQ(velion8::changedBlocks(changed), 0) << "the image read is the shadow";
}

TEST_F(Velion8ReadTest, AWrongSumKeepsTheValuesAsReadAndTheOldShadow)
{
    instrumentHolds([](std::array<uint16_t, 76> &m) { m[13] |= 0x1F; });
    // Has to come after instrumentHolds, which has just written a correct sum into word 71. One
    // more makes it wrong, and the cast keeps the result within the 16-bit word.
    left.memory[71] = static_cast<uint16_t>(left.memory[71] + 1);
    // Filled after the library reset inside instrumentHolds, which would have replaced it. The
    // pattern still standing afterwards shows that a failed read does not copy its image here.
    ear().shadow.fill(0x5555);
    EXPECT_EQ(velion8::readInstrument(), 6);
    // The same bits came out as 20 in the good read. After a wrong sum the records do hold new
    // values, but unclamped ones, so the result has to be looked at before they are used.
    EXPECT_EQ(ear().params.BEQ1_gain[1], 31) << "not lowered";
    EXPECT_EQ(ear().shadow[0], 0x5555);
    EXPECT_EQ(ear().platformId, 23);

    // Without a responder on channel 0 no instrument answers, and the read ends with 2, distinct
    // from the 6 of a wrong sum.
    platform::instrumentSimulator().setResponder(0, {});
    EXPECT_EQ(velion8::readInstrument(), 2);
}

TEST_F(Velion8ReadTest, TheChecksRefuseOnlyValuesAboveTheirMaxima)
{
    // One value to set in one of the two records, and the result both checks together must give.
    struct Case {
        const char *what;
        std::function<void(Velion8_Params &, Velion8_Config &)> set;
        int16_t result;
    };
    // Neighbouring values fix a limit exactly: BEQ1_gain 20 passes and 21 gives 3. Negative values
    // pass because there is no lower bound.
    const Case cases[] = {
        { "BEQ1_gain 20", [](Velion8_Params &p, Velion8_Config &) { p.BEQ1_gain[3] = 20; }, 0 },
        { "BEQ1_gain 21", [](Velion8_Params &p, Velion8_Config &) { p.BEQ1_gain[3] = 21; }, 3 },
        { "BEQ1_gain -1", [](Velion8_Params &p, Velion8_Config &) { p.BEQ1_gain[0] = -1; }, 0 },
        { "matrix_gain 48", [](Velion8_Params &p, Velion8_Config &) { p.matrix_gain[4] = 48; }, 3 },
        { "TimeConstants 9", [](Velion8_Params &p, Velion8_Config &) { p.TimeConstants[0] = 9; },
            3 },
        { "VC_Digital_Startup 100",
            [](Velion8_Params &, Velion8_Config &c) { c.VC_Digital_Startup = 100; }, 0 },
        { "VC_Digital_Startup 101",
            [](Velion8_Params &, Velion8_Config &c) { c.VC_Digital_Startup = 101; }, 3 },
        { "AlgVer_Major 300", [](Velion8_Params &, Velion8_Config &c) { c.AlgVer_Major = 300; },
            0 },
        { "test 9999", [](Velion8_Params &, Velion8_Config &c) { c.test = 9999; }, 0 },
        { "reserved1 -1", [](Velion8_Params &, Velion8_Config &c) { c.reserved1 = -1; }, 0 },
        { "MANF_ID 256", [](Velion8_Params &, Velion8_Config &c) { c.MANF_ID = 256; }, 3 },
        { "MANF_reserve_3 65535",
            [](Velion8_Params &, Velion8_Config &c) { c.MANF_reserve_3 = 65535; }, 0 },
        { "MANF_reserve_3 65536",
            [](Velion8_Params &, Velion8_Config &c) { c.MANF_reserve_3 = 65536; }, 3 },
        { "VC_pos 32", [](Velion8_Params &, Velion8_Config &c) { c.VC_pos = 32; }, 3 },
    };
    for (const Case &c : cases) {
        // Zeroed records pass both checks, so the one value set afterwards decides the result.
        Velion8_Params params {};
        Velion8_Config config {};
        c.set(params, config);
        const Velion8_Params givenParams = params;
        const Velion8_Config givenConfig = config;
        // A case touches one record and the check of the other yields 0, so or-ing leaves the
        // result of interest: 3 | 0 is 3.
        EXPECT_EQ(
            velion8::checkParamsRange(params, false) | velion8::checkConfigRange(config, false),
            c.result)
            << c.what;
        // Comparing the bytes of whole records also catches a change to a field the case does not
        // name. With false the checks must not write to the record.
        EXPECT_EQ(std::memcmp(&params, &givenParams, sizeof params), 0) << c.what;
        EXPECT_EQ(std::memcmp(&config, &givenConfig, sizeof config), 0) << c.what;
    }
    Velion8_Config config {};
    config.MANF_reserve_3 = 70000;
    config.MANF_ID = -5;
    // With true the value is lowered in place and the result is 0 rather than 3: 70000 becomes
    // 65535. The negative MANF_ID stays as it is.
    EXPECT_EQ(velion8::checkConfigRange(config, true), 0);
    EXPECT_EQ(config.MANF_reserve_3, 65535);
    EXPECT_EQ(config.MANF_ID, -5);
}

// Every field of both records at its maximum and one above it, in every
// program: the check refuses only the value above and leaves it, the clamp of a
// read lowers it to the maximum.
TEST(Velion8Ranges, EveryFieldUpToItsMaximum)
{
    using P = Velion8_Params;
    // Points to one of the per-program arrays, so a single loop can reach the fields by table. A
    // field added to Velion8_Params is tested here once it has a row of its own.
    struct ProgramField {
        const char *name;
        int16_t (P::*field)[5];
        int16_t max;
    };
    const ProgramField programFields[] = {
        { "input_mux", &P::input_mux, 15 },
        { "preamp_gain0", &P::preamp_gain0, 7 },
        { "preamp_gain1", &P::preamp_gain1, 7 },
        { "C1_Ratio", &P::C1_Ratio, 15 },
        { "C2_Ratio", &P::C2_Ratio, 15 },
        { "C3_Ratio", &P::C3_Ratio, 15 },
        { "C4_Ratio", &P::C4_Ratio, 15 },
        { "C5_Ratio", &P::C5_Ratio, 15 },
        { "C6_Ratio", &P::C6_Ratio, 15 },
        { "C7_Ratio", &P::C7_Ratio, 15 },
        { "C8_Ratio", &P::C8_Ratio, 15 },
        { "C1_TK", &P::C1_TK, 7 },
        { "C2_TK", &P::C2_TK, 7 },
        { "C3_TK", &P::C3_TK, 7 },
        { "C4_TK", &P::C4_TK, 7 },
        { "C5_TK", &P::C5_TK, 7 },
        { "C6_TK", &P::C6_TK, 7 },
        { "C7_TK", &P::C7_TK, 7 },
        { "C8_TK", &P::C8_TK, 7 },
        { "C1_MPO", &P::C1_MPO, 15 },
        { "C2_MPO", &P::C2_MPO, 15 },
        { "C3_MPO", &P::C3_MPO, 15 },
        { "C4_MPO", &P::C4_MPO, 15 },
        { "C5_MPO", &P::C5_MPO, 15 },
        { "C6_MPO", &P::C6_MPO, 15 },
        { "C7_MPO", &P::C7_MPO, 15 },
        { "C8_MPO", &P::C8_MPO, 15 },
        { "BEQ1_gain", &P::BEQ1_gain, 20 },
        { "BEQ2_gain", &P::BEQ2_gain, 20 },
        { "BEQ3_gain", &P::BEQ3_gain, 20 },
        { "BEQ4_gain", &P::BEQ4_gain, 20 },
        { "BEQ5_gain", &P::BEQ5_gain, 20 },
        { "BEQ6_gain", &P::BEQ6_gain, 20 },
        { "BEQ7_gain", &P::BEQ7_gain, 20 },
        { "BEQ8_gain", &P::BEQ8_gain, 20 },
        { "BEQ9_gain", &P::BEQ9_gain, 20 },
        { "BEQ10_gain", &P::BEQ10_gain, 20 },
        { "BEQ11_gain", &P::BEQ11_gain, 20 },
        { "BEQ12_gain", &P::BEQ12_gain, 20 },
        { "matrix_gain", &P::matrix_gain, 47 },
        { "Noise_Reduction", &P::Noise_Reduction, 4 },
        { "FBC_Enable", &P::FBC_Enable, 1 },
        { "TimeConstants", &P::TimeConstants, 8 },
    };
    for (const ProgramField &f : programFields) {
        // One program is set at a time and the others stay 0, so a check that passed over an index
        // would be noticed.
        for (int p = 0; p < 5; ++p) {
            const std::string where = std::string(f.name) + " in program " + std::to_string(p);
            P top {};
            (top.*f.field)[p] = f.max;
            EXPECT_EQ(velion8::checkParamsRange(top, false), 0) << where;
            EXPECT_EQ(velion8::checkParamsRange(top, true), 0) << where;
            EXPECT_EQ((top.*f.field)[p], f.max) << where;
            // The smallest value to be refused, for example 48 for matrix_gain with its maximum of
            // 47. It fits into int16_t for every row, so the cast loses nothing.
            P above {};
            (above.*f.field)[p] = static_cast<int16_t>(f.max + 1);
            EXPECT_EQ(velion8::checkParamsRange(above, false), 3) << where;
            EXPECT_EQ((above.*f.field)[p], f.max + 1) << where << ": the check changes nothing";
            // The record still holds the value above the maximum, because the call before was made
            // with false.
            velion8::checkParamsRange(above, true);
            EXPECT_EQ((above.*f.field)[p], f.max) << where;
        }
    }

    using C = Velion8_Config;
    // Covers the int16_t members. The MANF_reserve fields have a wider type and are reached
    // through manfReserveOf further down.
    struct ConfigField {
        const char *name;
        int16_t C::*field;
        int16_t max;
    };
    // A maximum can be lower than what the bits in the image hold: Tone_Level ends at 6 although
    // its three bits reach 7, so a read can deliver a value that needs lowering.
    const ConfigField configFields[] = {
        { "AutoSave_Enable", &C::AutoSave_Enable, 1 },
        { "ATC", &C::ATC, 1 },
        { "EnableHPmode", &C::EnableHPmode, 1 },
        { "Noise_Level", &C::Noise_Level, 7 },
        { "POL", &C::POL, 3 },
        { "POD", &C::POD, 3 },
        { "AD_Sens", &C::AD_Sens, 3 },
        { "Cal_Input", &C::Cal_Input, 1 },
        { "Dir_Spacing", &C::Dir_Spacing, 7 },
        { "Mic_Cal", &C::Mic_Cal, 31 },
        { "number_of_programs", &C::number_of_programs, 3 }, // two bits in the image
        { "PGM_Startup", &C::PGM_Startup, 4 },
        { "Switch_Mode", &C::Switch_Mode, 2 },
        { "Program_Prompt_Mode", &C::Program_Prompt_Mode, 2 },
        { "Warning_Prompt_Mode", &C::Warning_Prompt_Mode, 2 },
        { "Tone_Frequency", &C::Tone_Frequency, 3 },
        { "Tone_Level", &C::Tone_Level, 6 },
        { "VC_Enable", &C::VC_Enable, 1 },
        { "VC_Analog_Range", &C::VC_Analog_Range, 4 },
        { "VC_Digital_Numsteps", &C::VC_Digital_Numsteps, 5 },
        { "VC_Digital_Startup", &C::VC_Digital_Startup, 100 },
        { "VC_Digital_Stepsize", &C::VC_Digital_Stepsize, 5 },
        { "VC_Mode", &C::VC_Mode, 3 },
        { "VC_pos", &C::VC_pos, 31 },
        { "VC_Prompt_Mode", &C::VC_Prompt_Mode, 4 },
        { "MANF_ID", &C::MANF_ID, 255 },
    };
    for (const ConfigField &f : configFields) {
        C top {};
        top.*f.field = f.max;
        EXPECT_EQ(velion8::checkConfigRange(top, false), 0) << f.name;
        C above {};
        above.*f.field = static_cast<int16_t>(f.max + 1);
        EXPECT_EQ(velion8::checkConfigRange(above, false), 3) << f.name;
        EXPECT_EQ(above.*f.field, f.max + 1) << f.name << ": the check changes nothing";
        velion8::checkConfigRange(above, true);
        EXPECT_EQ(above.*f.field, f.max) << f.name;
    }
    // reserved1's maximum is that of an unsigned word: every short passes.
    for (int16_t C::*unlimited : { &C::AlgVer_Major, &C::AlgVer_Minor, &C::PlatformID,
             &C::reserved1, &C::reserved2, &C::test }) {
        C any {};
        // The largest int16_t: if it passes and is left alone by the clamp, no value of these
        // fields is too high.
        any.*unlimited = 32767;
        EXPECT_EQ(velion8::checkConfigRange(any, true), 0);
        EXPECT_EQ(any.*unlimited, 32767);
    }
    // The index counts from 0 and the names from 1, so k = 9 is MANF_reserve_10. These fields hold
    // 65536 without wrapping, which lets the step past an unsigned word be tested.
    for (int k = 0; k < 10; ++k) {
        C top {};
        drivercommon::manfReserveOf(top, k) = 65535;
        EXPECT_EQ(velion8::checkConfigRange(top, false), 0) << "MANF_reserve_" << k + 1;
        C above {};
        drivercommon::manfReserveOf(above, k) = 65536;
        EXPECT_EQ(velion8::checkConfigRange(above, false), 3) << "MANF_reserve_" << k + 1;
        velion8::checkConfigRange(above, true);
        EXPECT_EQ(drivercommon::manfReserveOf(above, k), 65535) << "MANF_reserve_" << k + 1;
    }
}

// Another family's manufacturing area, each family's replies in its own layout.
class Velion8OtherFamilyTest : public Velion8ReadTest
{
protected:
    // Queues one reply for each frame, in the order the frames are sent, with a header of zeros.
    // The length is that of the layout's frames: 80 elements leave room for four words, 176 for
    // ten.
    void queueFrames(int bits, const std::vector<std::vector<uint16_t>> &replies)
    {
        for (const std::vector<uint16_t> &words : replies)
            platform::instrumentSimulator().queueReply(
                elementReply(headerAndWords(bits, 0, words)));
    }
    // A reference into the library's own record, so a test can plant stale values before the call.
    Generic_Detect_data &detect() { return ear().detect; }
};

TEST_F(Velion8OtherFamilyTest, TheOldestPlatformsSendTwoShortFrames)
{
    // Stale values with different fates: the call clears reserved1 but has to keep ModelID, so it
    // must not wipe the whole record.
    detect().reserved1 = 77;
    detect().ModelID = 12;
    // Low bytes come first: 0x3412 gives MANF_ID 0x12 and reserved2 0x34, and 0x0507 gives version
    // 5.7. The 01 of 0xAB01 becomes Platform_ID while reserved1 stays 0. The reserves run from
    // 0x1111 to 0x4444, and 0x5555 reaches neither MANF_reserve_5 nor reserved4.
    queueFrames(80, { { 0x3412, 0x0507, 0xAB01, 0x1111 }, { 0x2222, 0x3333, 0x4444, 0x5555 } });
    ASSERT_EQ(velion8::detectOtherFamily(5), 0);
    const Frames sent = frames();
    ASSERT_EQ(sent.size(), 2u);
    // A frame is four elements of command, four of frame index, eight of code and then 64 zeros,
    // which are checked in two halves of 32.
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(sent[f].bitCount, 80);
        EXPECT_EQ(sent[f].field(0, 4), 4u);
        EXPECT_EQ(sent[f].field(4, 4), static_cast<uint32_t>(f));
        EXPECT_EQ(sent[f].field(8, 8), 85u);
        EXPECT_EQ(sent[f].field(16, 32) | sent[f].field(48, 32), 0u);
    }
    EXPECT_EQ(detect().MANF_ID, 0x12);
    EXPECT_EQ(detect().reserved2, 0x34);
    EXPECT_EQ(detect().AlgVer_Minor, 7);
    EXPECT_EQ(detect().AlgVer_Major, 5);
    EXPECT_EQ(detect().Platform_ID, 1);
    EXPECT_EQ(detect().reserved1, 0) << "cleared, not in this layout";
    EXPECT_EQ(detect().ModelID, 12) << "kept";
    EXPECT_EQ(detect().MANF_reserve_1, 0x1111);
    EXPECT_EQ(detect().MANF_reserve_4, 0x4444);
    EXPECT_EQ(detect().MANF_reserve_5, 0);
    EXPECT_EQ(detect().reserved4, 0);
}

TEST_F(Velion8OtherFamilyTest, FourFrameLayouts)
{
    // The code is expected in elements 8 to 15 of a frame; the check looks at fields that tell one
    // layout from another.
    struct Case {
        int16_t platform;
        uint32_t code;
        std::function<void(const Generic_Detect_data &)> check;
    };
    // Sixteen distinct words, so a value tells where it came from: 0x2004 is the last word of
    // frame 2. The top bits of 0xB4AB and 0x8A0A are set to show which layouts mask them.
    const std::vector<std::vector<uint16_t>> replies
        = { { 0xB4AB, 0x0302, 0x8A0A, 0x0042 }, { 0x1001, 0x1002, 0x1003, 0x1004 },
              { 0x2001, 0x2002, 0x2003, 0x2004 }, { 0x3001, 0x3002, 0x3003, 0x3004 } };
    // The layouts differ in where the ten reserves begin. Platform 6 starts them at 0x0042, so the
    // tenth is 0x3001; platform 10 starts at 0x1001 and ends at 0x3002; platform 19 starts at
    // 0x1002 and ends at 0x3003.
    const Case cases[] = {
        { 6, 89,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.MANF_ID, 0xAB);
                EXPECT_EQ(d.reserved2, 0xB4);
                EXPECT_EQ(d.Platform_ID, 0x0A);
                EXPECT_EQ(d.MANF_reserve_1, 0x0042);
                EXPECT_EQ(d.MANF_reserve_5, 0x1004);
                EXPECT_EQ(d.MANF_reserve_9, 0x2004);
                EXPECT_EQ(d.MANF_reserve_10, 0x3001);
                EXPECT_EQ(d.reserved3, 0);
            } },
        { 7, 88,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.MANF_ID, 0xAB);
                EXPECT_EQ(d.AlgVer_Minor, 2);
                EXPECT_EQ(d.AlgVer_Major, 3);
                EXPECT_EQ(d.Platform_ID, 0x0A) << "the low byte of reserved1";
                // The field is a signed 16-bit value, so 0x8A0A reads back as -30198. Without the
                // cast the expected value would be 35338 and could not match.
                EXPECT_EQ(d.reserved1, static_cast<int16_t>(0x8A0A));
                EXPECT_EQ(d.reserved2, 0x42);
                EXPECT_EQ(d.reserved3, 0x1001);
                EXPECT_EQ(d.MANF_reserve_3, 0x1004);
                EXPECT_EQ(d.MANF_reserve_7, 0x2004);
                EXPECT_EQ(d.MANF_reserve_10, 0x3003);
            } },
        { 18, 81,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.reserved1, static_cast<int16_t>(0x8A0A));
            } },
        { 10, 84,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.Platform_ID, static_cast<int16_t>(0x8A0A)) << "the whole word";
                EXPECT_EQ(d.reserved1, 0x42);
                EXPECT_EQ(d.reserved2, 0);
                EXPECT_EQ(d.MANF_reserve_1, 0x1001);
                EXPECT_EQ(d.MANF_reserve_8, 0x2004);
                EXPECT_EQ(d.MANF_reserve_10, 0x3002);
            } },
        { 19, 82,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.Platform_ID, 0x34AB) << "fifteen bits";
                EXPECT_EQ(d.reserved1, static_cast<int16_t>(0x8A0A));
                EXPECT_EQ(d.reserved2, 0x42);
                EXPECT_EQ(d.MANF_ID, 0x1001);
                EXPECT_EQ(d.MANF_reserve_1, 0x1002);
                EXPECT_EQ(d.MANF_reserve_10, 0x3003);
            } },
    };
    for (const Case &c : cases) {
        // Without this the four frames of the case before would still be counted.
        clearFrames();
        queueFrames(80, replies);
        ASSERT_EQ(velion8::detectOtherFamily(c.platform), 0) << c.platform;
        ASSERT_EQ(frames().size(), 4u);
        EXPECT_EQ(frames()[3].field(8, 8), c.code);
        EXPECT_EQ(frames()[3].field(4, 4), 3u);
        c.check(detect());
    }
}

TEST_F(Velion8OtherFamilyTest, TheNewestPlatformsSendTwoLongFrames)
{
    struct Case {
        int16_t platform;
        uint32_t header;
    };
    // Command 4, frame index and code: platform 20 with a five-element command.
    const Case cases[] = { { 20, 4u | 0u << 5 | 91u << 9 }, { 21, 4u | 0u << 4 | 92u << 8 } };
    for (const Case &c : cases) {
        clearFrames();
        // The 176 elements are the header and ten words. 0x8015 gives Platform_ID 0x15 without its
        // top bit, and 0x6ABC splits into LayoutVersion 6 and the twelve bits 0xABC of MANF_ID.
        // The second reply has four words, and the elements after them stay 0.
        queueFrames(176, { { 0x8015, 0x0403, 0x6ABC, 0x0777, 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10 } });
        ASSERT_EQ(velion8::detectOtherFamily(c.platform), 0);
        const Frames sent = frames();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].bitCount, 176);
        EXPECT_EQ(sent[0].field(0, 16), c.header) << c.platform;
        // The second frame differs by index 1 at the index position: 0xB604 becomes 0xB624 for
        // platform 20, and 0x5C04 becomes 0x5C14 for platform 21.
        EXPECT_EQ(sent[1].field(0, 16), c.header | (c.platform == 20 ? 1u << 5 : 1u << 4))
            << c.platform;
        const Generic_Detect_data &d = detect();
        EXPECT_EQ(d.Platform_ID, 0x15);
        EXPECT_EQ(d.AlgVer_Minor, 3);
        EXPECT_EQ(d.AlgVer_Major, 4);
        EXPECT_EQ(d.MANF_ID, 0xABC);
        EXPECT_EQ(d.LayoutVersion, 6);
        EXPECT_EQ(d.ModelID, 0x777);
        EXPECT_EQ(d.MANF_reserve_1, 1);
        EXPECT_EQ(d.MANF_reserve_6, 6) << "from the last elements of the long reply";
        EXPECT_EQ(d.MANF_reserve_7, 7);
        EXPECT_EQ(d.MANF_reserve_10, 10);
    }
}

TEST_F(Velion8OtherFamilyTest, APlatformWithoutDetectFramesSendsNothing)
{
    for (int16_t platform : { 2, 17, 23 }) {
        // Planted anew for each platform, so the 0 afterwards shows that the record is cleared
        // even when the result is 2.
        detect().MANF_ID = 5;
        EXPECT_EQ(velion8::detectOtherFamily(platform), 2) << platform;
        EXPECT_EQ(detect().MANF_ID, 0) << "the record is cleared";
    }
    // Covers the three calls together; open() has already dropped the frames sent by opening the
    // interface.
    EXPECT_TRUE(frames().empty());
}

// A frame that does not come back is not decoded, the frames after it are still
// read, and the reading reports the lost frame: an area with a hole is never
// told as read.
TEST_F(Velion8OtherFamilyTest, ALostFrameIsReportedAndTheOthersAreRead)
{
    // The first reply in the queue answers frame 0, so that is the frame lost. The three queued
    // next line up with frames 1 to 3.
    platform::instrumentSimulator().queueReply(platform::SimReply::none());
    queueFrames(80,
        { { 0x1001, 0x1002, 0x1003, 0x1004 }, { 0x2001, 0x2002, 0x2003, 0x2004 },
            { 0x3001, 0x3002, 0x3003, 0x3004 } });
    EXPECT_EQ(velion8::detectOtherFamily(7), 2);
    EXPECT_EQ(frames().size(), 4u);
    EXPECT_EQ(detect().MANF_ID, 0) << "frame 0 was lost";
    // The first word of frame 1 belongs to reserved3 on platform 7: later words keep their places
    // and do not move up into the gap.
    EXPECT_EQ(detect().reserved3, 0x1001);
    EXPECT_EQ(detect().MANF_reserve_10, 0x3003);
}

TEST_F(Velion8OtherFamilyTest, SimulationClearsAndSendsNothing)
{
    // Selected after SetUp has opened HiPro, so detectOtherFamily has to go by the selection at
    // the time of the call. Its 0 then means that nothing failed, not that an area was read.
    velion8::state().selectedInterface = drivercommon::typeSimulation;
    detect().MANF_ID = 5;
    EXPECT_EQ(velion8::detectOtherFamily(7), 0);
    EXPECT_EQ(detect().MANF_ID, 0);
    EXPECT_TRUE(frames().empty());
}

} // namespace
