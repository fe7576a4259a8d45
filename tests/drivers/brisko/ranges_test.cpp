/*
 * Checks the limits the Brisko driver puts on its parameter and configuration records, with one
 * table of fields for each record type. A row names its field by a pointer to member, so a single
 * loop can take every row through the check, which answers 0 or 3, and the clamp, which changes
 * the record in place. Records start zeroed, so a refusal comes from the one field a trial sets.
 * The program table also carries the factory and test settings, so a changed limit or setting
 * needs its row changed too.
 */
#include <gtest/gtest.h>

#include <string>

#include "drivers/brisko/briskoranges.h"

namespace
{

using namespace brisko;
using P = Brisko_Params;
using C = Brisko_Config;

// Each program field in each program: its largest value passes and one more is
// refused; a read holds programs 0 to 3 at that value (so that a record read
// can be written back) and keeps program 4 and negative values; the factory and
// the test settings fill programs 0 to 3.
TEST(BriskoRanges, EveryProgramFieldWithItsMaximumAndSettings)
{
    struct Field {
        const char *name;
        // Points to a whole array member, one element per program. The parentheses in
        // (top.*f.field)[p] are needed because [] binds tighter than .* does.
        int16_t (P::*field)[programCount];
        int16_t max;
        int16_t factory;
        int16_t test;
    };
    const Field fields[] = {
        { "input_mux", &P::input_mux, 15, 1, 1 },
        { "preamp_gain", &P::preamp_gain, 3, 1, 1 },
        { "CA_ratio", &P::CA_ratio, 15, 0, 0 },
        { "CB_ratio", &P::CB_ratio, 15, 0, 0 },
        { "CC_ratio", &P::CC_ratio, 15, 0, 0 },
        { "CD_ratio", &P::CD_ratio, 15, 0, 0 },
        { "CA_threshold", &P::CA_threshold, 7, 6, 1 },
        { "CB_threshold", &P::CB_threshold, 7, 6, 1 },
        { "CC_threshold", &P::CC_threshold, 7, 6, 1 },
        { "CD_threshold", &P::CD_threshold, 7, 6, 1 },
        { "time_const", &P::time_const, 15, 8, 0 },
        { "Noise_Reduction", &P::Noise_Reduction, 3, 0, 0 },
        { "BEQ1_gain", &P::BEQ1_gain, 20, 12, 17 },
        { "BEQ2_gain", &P::BEQ2_gain, 20, 12, 17 },
        { "BEQ3_gain", &P::BEQ3_gain, 20, 12, 17 },
        { "BEQ4_gain", &P::BEQ4_gain, 20, 12, 17 },
        { "BEQ5_gain", &P::BEQ5_gain, 20, 12, 17 },
        { "BEQ6_gain", &P::BEQ6_gain, 20, 12, 17 },
        { "BEQ7_gain", &P::BEQ7_gain, 20, 12, 17 },
        { "BEQ8_gain", &P::BEQ8_gain, 20, 12, 17 },
        { "BEQ9_gain", &P::BEQ9_gain, 20, 12, 17 },
        { "BEQ10_gain", &P::BEQ10_gain, 20, 12, 17 },
        { "BEQ11_gain", &P::BEQ11_gain, 20, 12, 17 },
        { "BEQ12_gain", &P::BEQ12_gain, 20, 12, 17 },
        { "matrix_gain", &P::matrix_gain, 47, 15, 12 },
        { "MPO_level", &P::MPO_level, 11, 1, 1 },
        { "FBC_Enable", &P::FBC_Enable, 1, 0, 0 },
    };
    for (const Field &f : fields) {
        for (int p = 0; p < programCount; ++p) {
            const std::string where = std::string(f.name) + " in program " + std::to_string(p);
            P top {};
            (top.*f.field)[p] = f.max;
            EXPECT_EQ(checkParams(top), 0) << where;
            P above {};
            (above.*f.field)[p] = static_cast<int16_t>(f.max + 1);
            // The check covers program 4 as well, although the clamp below leaves that program
            // alone. Only the upper limit is checked: -1 passes further down.
            EXPECT_EQ(checkParams(above), 3) << where;

            P read {};
            (read.*f.field)[p] = static_cast<int16_t>(f.max + 1);
            clampParams(read);
            // For matrix_gain, 48 in program 3 comes back as 47, while 48 in program 4 stays 48.
            EXPECT_EQ((read.*f.field)[p], p < settablePrograms ? f.max : f.max + 1) << where;
            P negative {};
            (negative.*f.field)[p] = -1;
            EXPECT_EQ(checkParams(negative), 0) << where;
            clampParams(negative);
            EXPECT_EQ((negative.*f.field)[p], -1) << where;
        }
        // Program 4 gets 99 as a marker before the settings are filled in. No row has 99 as a
        // limit or setting, so finding it afterwards shows that program 4 was not written.
        P factory {};
        P test {};
        (factory.*f.field)[4] = 99;
        (test.*f.field)[4] = 99;
        setFactoryPrograms(factory);
        setToTest(test);
        for (int p = 0; p < settablePrograms; ++p) {
            EXPECT_EQ((factory.*f.field)[p], f.factory) << f.name << " in program " << p;
            EXPECT_EQ((test.*f.field)[p], f.test) << f.name << " in program " << p;
        }
        EXPECT_EQ((factory.*f.field)[4], 99) << f.name;
        EXPECT_EQ((test.*f.field)[4], 99) << f.name;
    }
}

// Each short configuration field: its largest value passes and one more is
// refused; a read holds the fields up to reserved1 at it. The reserved words
// take any short, and test is not looked at.
TEST(BriskoRanges, EveryConfigurationFieldWithItsMaximum)
{
    struct Field {
        const char *name;
        // Points to a single short. The MANF_reserve words must hold 65536 in the trial below,
        // which no short can, so they have a loop of their own.
        int16_t C::*field;
        int16_t max; // -1: any short
        bool heldAfterRead;
    };
    const Field fields[] = {
        { "number_of_programs", &C::number_of_programs, 3, true },
        { "program_switch_mode", &C::program_switch_mode, 1, true },
        { "VC_MAP", &C::VC_MAP, 1, true },
        { "VC_Range", &C::VC_Range, 7, true },
        { "VC_pos", &C::VC_pos, 31, true },
        { "Dir_Spacing", &C::Dir_Spacing, 7, true },
        { "Mic_Cal", &C::Mic_Cal, 31, true },
        { "Cal_Input", &C::Cal_Input, 1, true },
        { "Power_On_Delay", &C::Power_On_Delay, 3, true },
        { "Power_On_Level", &C::Power_On_Level, 3, true },
        { "MANF_ID", &C::MANF_ID, 255, true },
        { "OutMode", &C::OutMode, 1, true },
        { "Switch_Tone", &C::Switch_Tone, 1, true },
        { "Low_Batt_Warning", &C::Low_Batt_Warning, 1, true },
        { "Tone_Frequency", &C::Tone_Frequency, 3, true },
        { "Tone_Level", &C::Tone_Level, 3, true },
        { "Auto_Tcoil", &C::Auto_Tcoil, 1, true },
        { "AlgVer_Major", &C::AlgVer_Major, 255, true },
        { "AlgVer_Minor", &C::AlgVer_Minor, 255, true },
        { "reserved1", &C::reserved1, -1, true },
        { "reserved2", &C::reserved2, -1, false },
        { "reserved3", &C::reserved3, -1, false },
        { "reserved4", &C::reserved4, -1, false },
        { "test", &C::test, -1, false },
    };
    for (const Field &f : fields) {
        // With no limit there is no value one too high to try, so the largest short stands in:
        // 32767 must pass the check and come through the clamp unchanged.
        if (f.max < 0) {
            C any {};
            any.*f.field = 32767;
            EXPECT_EQ(checkConfig(any), 0) << f.name;
            clampConfig(any);
            EXPECT_EQ(any.*f.field, 32767) << f.name;
            continue;
        }
        C top {};
        top.*f.field = f.max;
        EXPECT_EQ(checkConfig(top), 0) << f.name;
        C above {};
        above.*f.field = static_cast<int16_t>(f.max + 1);
        EXPECT_EQ(checkConfig(above), 3) << f.name;
        // The clamp pulls an excess down to the limit, so MANF_ID 256 becomes 255. It does not
        // raise negative values: -1 is still -1 afterwards.
        clampConfig(above);
        EXPECT_EQ(above.*f.field, f.max) << f.name;
        C negative {};
        negative.*f.field = -1;
        EXPECT_EQ(checkConfig(negative), 0) << f.name;
        clampConfig(negative);
        EXPECT_EQ(negative.*f.field, -1) << f.name;
    }
    // These words are limited to the unsigned 16-bit range: 65535 passes, 65536 is refused and
    // clamped back to 65535. The index k counts from 0 but the field names from 1, hence k + 1 in
    // the messages.
    for (int k = 0; k < manfReserveCount; ++k) {
        C top {};
        manfReserve(top, k) = 65535;
        EXPECT_EQ(checkConfig(top), 0) << "MANF_reserve_" << k + 1;
        C above {};
        manfReserve(above, k) = 65536;
        EXPECT_EQ(checkConfig(above), 3) << "MANF_reserve_" << k + 1;
        clampConfig(above);
        EXPECT_EQ(manfReserve(above, k), 65535) << "MANF_reserve_" << k + 1;
    }
}

} // namespace
