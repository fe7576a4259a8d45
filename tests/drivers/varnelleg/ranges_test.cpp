/*
 * Checks the value limits of the VarnellEG records from tables, with one row per field of
 * EG_Params or EG_Config. A row carries a pointer to member, so one loop body can write, clamp and
 * reread whichever field the row names. clampParams and clampConfig handle values being set,
 * clampRead handles values read from an instrument, and setToTest fills in the test setting. They
 * change the record in place, so each limit try starts from a zeroed record and a code can come
 * only from the field under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "drivers/varnelleg/varnellegranges.h"

namespace
{

using namespace varnelleg;
using P = EG_Params;
using C = EG_Config;

// Each program field in each of the ten programs: Set_params keeps its largest
// value and holds one more at it, and a negative value at 0, with the field's
// code; a read keeps its read limit and holds one more at it; the test setting
// fills every program.
TEST(VarnellEGRanges, EveryProgramFieldWithItsLimitsCodeAndTestSetting)
{
    // field points to a member array with one element per program. setMax and readMax are kept
    // apart because a read may keep more than a set does: input_mux is held to 5 when set but to 9
    // when read, Time_Constants to 8 and to 30.
    struct Field {
        const char *name;
        int16_t (P::*field)[programCount];
        int16_t setMax;
        int16_t readMax;
        int16_t code;
        int16_t test;
    };
    const Field fields[] = {
        { "input_mux", &P::input_mux, 5, 9, 1, 1 },
        { "preamp_gain0", &P::preamp_gain0, 7, 7, 2, 4 },
        { "preamp_gain1", &P::preamp_gain1, 7, 7, 3, 4 },
        { "CR1", &P::CR1, 6, 6, 4, 0 },
        { "CR2", &P::CR2, 6, 6, 5, 0 },
        { "CR3", &P::CR3, 6, 6, 6, 0 },
        { "CR4", &P::CR4, 6, 6, 7, 0 },
        { "threshold", &P::threshold, 6, 6, 8, 0 },
        { "Low_Cut", &P::Low_Cut, 6, 6, 9, 0 },
        { "High_Cut", &P::High_Cut, 6, 6, 10, 0 },
        { "Noise_Reduction", &P::Noise_Reduction, 3, 3, 11, 0 },
        { "BEQ1_gain", &P::BEQ1_gain, 15, 15, 12, 15 },
        { "BEQ2_gain", &P::BEQ2_gain, 15, 15, 13, 15 },
        { "BEQ3_gain", &P::BEQ3_gain, 15, 15, 14, 15 },
        { "BEQ4_gain", &P::BEQ4_gain, 15, 15, 15, 15 },
        { "BEQ5_gain", &P::BEQ5_gain, 15, 15, 16, 15 },
        { "BEQ6_gain", &P::BEQ6_gain, 15, 15, 17, 15 },
        { "BEQ7_gain", &P::BEQ7_gain, 15, 15, 18, 15 },
        { "BEQ8_gain", &P::BEQ8_gain, 15, 15, 19, 15 },
        { "BEQ9_gain", &P::BEQ9_gain, 15, 15, 20, 15 },
        { "BEQ10_gain", &P::BEQ10_gain, 15, 15, 21, 15 },
        { "BEQ11_gain", &P::BEQ11_gain, 15, 15, 22, 15 },
        { "BEQ12_gain", &P::BEQ12_gain, 15, 15, 23, 15 },
        { "matrix_gain", &P::matrix_gain, 47, 47, 24, 15 },
        { "MPO_level", &P::MPO_level, 6, 6, 25, 0 },
        { "FBC_Enable", &P::FBC_Enable, 1, 1, 26, 1 },
        { "Time_Constants", &P::Time_Constants, 8, 30, 27, 0 },
    };
    for (const Field &f : fields) {
        for (int p = 0; p < programCount; ++p) {
            const std::string where = std::string(f.name) + " in program " + std::to_string(p);
            struct Try {
                int value;
                int16_t kept;
                int16_t code;
            };
            // value is an int so that setMax + 1 fits the braces without narrowing. For
            // matrix_gain the tries are 47 kept with code 0, 48 held at 47 with code 24, 0 kept
            // with code 0, and -1 held at 0 with code 24.
            const Try tries[] = { { f.setMax, f.setMax, 0 }, { f.setMax + 1, f.setMax, f.code },
                { 0, 0, 0 }, { -1, 0, f.code } };
            for (const Try &t : tries) {
                P params {};
                (params.*f.field)[p] = static_cast<int16_t>(t.value);
                EXPECT_EQ(clampParams(params), t.code) << where << " at " << t.value;
                EXPECT_EQ((params.*f.field)[p], t.kept) << where << " at " << t.value;
            }
            // The braces make the first element an int like the second; a list of int16_t and int
            // would give the loop no single type.
            for (int read : { int { f.readMax }, f.readMax + 1 }) {
                P params {};
                C config {};
                (params.*f.field)[p] = static_cast<int16_t>(read);
                clampRead(params, config);
                EXPECT_EQ((params.*f.field)[p], f.readMax) << where << " read at " << read;
            }
        }
        // One call has to fill all ten programs, so the record is checked program by program after
        // it.
        P test {};
        C config {};
        setToTest(test, config);
        for (int p = 0; p < programCount; ++p)
            EXPECT_EQ((test.*f.field)[p], f.test) << f.name << " in program " << p;
    }
}

// Each configuration field: Set_config keeps its largest value and holds one
// more at it with the field's code, but lets a negative value through; a read
// keeps its read limit and holds one more at it; the test setting leaves
// VC_Mode alone.
TEST(VarnellEGRanges, EveryConfigurationFieldWithItsLimitsCodeAndTestSetting)
{
    // Marks a row whose field setToTest leaves alone; no real test value in the table is negative.
    constexpr int16_t unchanged = -1;
    struct Field {
        const char *name;
        int16_t C::*field;
        int16_t setMax;
        int16_t readMax;
        int16_t code;
        int16_t test;
    };
    // TKCal keeps all five bits of its field on a read.
    const Field fields[] = {
        { "number_of_programs", &C::number_of_programs, 9, 9, 1, 3 },
        { "VC_MAP", &C::VC_MAP, 1, 1, 2, 0 },
        { "VC_Mode", &C::VC_Mode, 2, 2, 3, unchanged },
        { "VC_NumSteps", &C::VC_NumSteps, 5, 5, 4, 5 },
        { "VC_Stepsize", &C::VC_Stepsize, 5, 5, 5, 2 },
        { "VC_pos", &C::VC_pos, 31, 31, 6, 0 },
        { "SW_Mode", &C::SW_Mode, 2, 2, 7, 0 },
        { "OpMode", &C::OpMode, 3, 3, 8, 0 },
        { "Switch_Tone", &C::Switch_Tone, 1, 1, 9, 1 },
        { "Low_Batt_Warning", &C::Low_Batt_Warning, 1, 1, 10, 1 },
        { "Tone_Frequency", &C::Tone_Frequency, 3, 3, 11, 1 },
        { "Tone_Level", &C::Tone_Level, 3, 3, 12, 1 },
        { "ATC", &C::ATC, 1, 1, 13, 0 },
        { "CoilPGM", &C::CoilPGM, 7, 7, 14, 4 },
        { "TKCal", &C::TKCal, 31, 31, 15, 0 },
    };
    for (const Field &f : fields) {
        struct Try {
            int value;
            int16_t kept;
            int16_t code;
        };
        // -1 comes back as -1 with code 0, where clampParams would raise it to 0. For CoilPGM the
        // tries are 7 kept, 8 held at 7 with code 14, and -1 kept.
        const Try tries[]
            = { { f.setMax, f.setMax, 0 }, { f.setMax + 1, f.setMax, f.code }, { -1, -1, 0 } };
        for (const Try &t : tries) {
            C config {};
            config.*f.field = static_cast<int16_t>(t.value);
            EXPECT_EQ(clampConfig(config), t.code) << f.name << " at " << t.value;
            EXPECT_EQ(config.*f.field, t.kept) << f.name << " at " << t.value;
        }
        for (int read : { int { f.readMax }, f.readMax + 1 }) {
            // clampRead takes both records at once, so an empty parameter record goes along.
            P params {};
            C config {};
            config.*f.field = static_cast<int16_t>(read);
            clampRead(params, config);
            EXPECT_EQ(config.*f.field, f.readMax) << f.name << " read at " << read;
        }
        P params {};
        C test {};
        // 77 lies above the limits and test values in the table, so a field left alone can't be
        // mistaken for one that was set.
        test.*f.field = 77;
        setToTest(params, test);
        EXPECT_EQ(test.*f.field, f.test == unchanged ? 77 : f.test) << f.name;
    }
}

} // namespace
