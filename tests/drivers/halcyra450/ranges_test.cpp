/*
 * Checks the limits on parameter and configuration values, on the way in from a caller and on the
 * way back from an instrument. checkParams and checkConfig return nonzero for a value that is too
 * large and change nothing here, while clampRead lowers such values in place. Both tests walk a
 * table of member pointers and try the maximum and one more for each field in it. A new field
 * needs a row of its own to be covered.
 */
#include <gtest/gtest.h>

#include "drivers/halcyra450/halcyra450ranges.h"

namespace
{

using namespace halcyra450;
using P = Halcyra450_Params;
using C = Halcyra450_Config;

// Each program field: the largest value a caller may set in programs 0 to 3,
// and the largest a read keeps; one more is refused, or held to it.
TEST(Halcyra450Ranges, EachProgramFieldHasItsMaximum)
{
    struct Field {
        int16_t (P::*field)[programCount];
        const char *name;
        int16_t setMax;
        // Kept apart from setMax because a read may leave a value that a caller may not set.
        int16_t readMax;
    };
    // High_Cut is the one row whose limits differ: a read keeps 7, but setting 7 is refused.
    // Parameters taken from a read can therefore fail when they are set again unchanged.
    const Field fields[] = {
        { &P::input_mux, "input_mux", 7, 7 },
        { &P::preamp_gain0, "preamp_gain0", 7, 7 },
        { &P::preamp_gain1, "preamp_gain1", 7, 7 },
        { &P::CA_ratio, "CA_ratio", 6, 6 },
        { &P::CB_ratio, "CB_ratio", 6, 6 },
        { &P::CC_ratio, "CC_ratio", 6, 6 },
        { &P::CD_ratio, "CD_ratio", 6, 6 },
        { &P::threshold, "threshold", 6, 6 },
        { &P::Low_Cut, "Low_Cut", 6, 6 },
        { &P::High_Cut, "High_Cut", 6, 7 },
        { &P::Noise_Reduction, "Noise_Reduction", 3, 3 },
        { &P::BEQ1_gain, "BEQ1_gain", 15, 15 },
        { &P::BEQ2_gain, "BEQ2_gain", 15, 15 },
        { &P::BEQ3_gain, "BEQ3_gain", 15, 15 },
        { &P::BEQ4_gain, "BEQ4_gain", 15, 15 },
        { &P::BEQ5_gain, "BEQ5_gain", 15, 15 },
        { &P::BEQ6_gain, "BEQ6_gain", 15, 15 },
        { &P::BEQ7_gain, "BEQ7_gain", 15, 15 },
        { &P::BEQ8_gain, "BEQ8_gain", 15, 15 },
        { &P::BEQ9_gain, "BEQ9_gain", 15, 15 },
        { &P::BEQ10_gain, "BEQ10_gain", 15, 15 },
        { &P::BEQ11_gain, "BEQ11_gain", 15, 15 },
        { &P::BEQ12_gain, "BEQ12_gain", 15, 15 },
        { &P::matrix_gain, "matrix_gain", 47, 47 },
        { &P::MPO_level, "MPO_level", 6, 6 },
        { &P::FBC_Enable, "FBC_Enable", 1, 1 },
        { &P::Cal_Input, "Cal_Input", 1, 1 },
        { &P::Mic_Cal, "Mic_Cal", 31, 31 },
    };
    for (const Field &f : fields) {
        // A zeroed record passes the check, so the result depends on the one field under test.
        // Index 3 is the last program that is checked.
        P params {};
        (params.*f.field)[3] = f.setMax;
        EXPECT_EQ(checkParams(params), 0) << f.name;
        (params.*f.field)[3] = static_cast<int16_t>(f.setMax + 1);
        EXPECT_NE(checkParams(params), 0) << f.name;
        (params.*f.field)[4] = 100;
        (params.*f.field)[3] = f.setMax;
        // Program 3 is back at its maximum before this call, so the 100 in program 4 is the sole
        // value that could be refused.
        EXPECT_EQ(checkParams(params), 0) << f.name << ": program 4 is not checked";

        P read {};
        C config {};
        (read.*f.field)[2] = static_cast<int16_t>(f.readMax + 1);
        (read.*f.field)[1] = f.readMax;
        // One program is over the limit and its neighbour exactly on it, which shows that clamping
        // lowers the first and leaves the second as it is.
        clampRead(read, config);
        EXPECT_EQ((read.*f.field)[2], f.readMax) << f.name;
        EXPECT_EQ((read.*f.field)[1], f.readMax) << f.name;
    }
}

// Each configuration field: the largest value Set_config accepts and a read
// keeps; one more is refused, or held to it.
TEST(Halcyra450Ranges, EachConfigurationFieldHasItsMaximum)
{
    struct Field {
        int16_t C::*field;
        const char *name;
        int16_t max;
    };
    // MANF_ID stops at 255 because a read takes just the low byte of its word. The map fields stop
    // at 4, although they have three bits in the image.
    const Field fields[] = {
        { &C::number_of_programs, "number_of_programs", 3 },
        { &C::VC_MAP, "VC_MAP", 1 },
        { &C::VC_Range, "VC_Range", 4 },
        { &C::VC_Pos, "VC_Pos", 31 },
        { &C::TK_MAP, "TK_MAP", 4 },
        { &C::HC_MAP, "HC_MAP", 4 },
        { &C::LC_MAP, "LC_MAP", 4 },
        { &C::MPO_MAP, "MPO_MAP", 4 },
        { &C::T1_DIR, "T1_DIR", 1 },
        { &C::T2_DIR, "T2_DIR", 1 },
        { &C::T3_DIR, "T3_DIR", 1 },
        { &C::T4_DIR, "T4_DIR", 1 },
        { &C::Channel_Config, "Channel_Config", 1 },
        { &C::CoilPGM, "CoilPGM", 7 },
        { &C::Dir_Spacing, "Dir_Spacing", 7 },
        { &C::MANF_ID, "MANF_ID", 255 },
        { &C::OutMode, "OutMode", 1 },
        { &C::Switch_Tone, "Switch_Tone", 1 },
        { &C::Low_Batt_Warning, "Low_Batt_Warning", 1 },
        { &C::Tone_Frequency, "Tone_Frequency", 3 },
        { &C::Tone_Level, "Tone_Level", 3 },
        { &C::ATC, "ATC", 1 },
        { &C::TimeConstants, "TimeConstants", 15 },
        { &C::Mic_Expansion, "Mic_Expansion", 1 },
    };
    for (const Field &f : fields) {
        C config {};
        config.*f.field = f.max;
        EXPECT_EQ(checkConfig(config), 0) << f.name;
        // Adding 1 promotes the value to int, so it has to be cast back to the field's type.
        config.*f.field = static_cast<int16_t>(f.max + 1);
        EXPECT_NE(checkConfig(config), 0) << f.name;
        P params {};
        // The configuration still holds one more than the maximum from the refused check above,
        // and that is the value being lowered. The parameters are there because clampRead takes
        // both records.
        clampRead(params, config);
        EXPECT_EQ(config.*f.field, f.max) << f.name;
    }
}

} // namespace
