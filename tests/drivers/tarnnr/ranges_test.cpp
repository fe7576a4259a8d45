/*
 * Tests the upper limits of the program and configuration fields from tables that pair a pointer
 * to member with the largest value allowed. A loop over each table puts the limit, then one more,
 * into an otherwise zeroed image. It expects the check functions to return zero or nonzero
 * accordingly, and the clamp functions to bring the excess back to the limit. Since every row
 * starts from a fresh image, a failure belongs to the field it names.
 */
#include <gtest/gtest.h>

#include "drivers/tarnnr/tarnnrranges.h"

namespace
{

using namespace tarnnr;
using P = TarnNR_Params;
using C = TarnNR_Config;

// Each program field: the largest value a caller may set in programs 0 to 3,
// which a read keeps as well; one more is refused, or held to it.
TEST(TarnNRRanges, EachProgramFieldHasItsMaximum)
{
    // The array length is part of the pointer's type, so a row compiles only for a field with one
    // int16_t per program.
    struct Field {
        int16_t (P::*field)[programCount];
        const char *name;
        int16_t max;
    };
    const Field fields[] = {
        { &P::input_mux, "input_mux", 5 },
        { &P::preamp_gain0, "preamp_gain0", 7 },
        { &P::preamp_gain1, "preamp_gain1", 7 },
        { &P::CRL, "CRL", 6 },
        { &P::CRH, "CRH", 6 },
        { &P::threshold, "threshold", 6 },
        { &P::Low_Cut, "Low_Cut", 6 },
        { &P::High_Cut, "High_Cut", 6 },
        { &P::Noise_Reduction, "Noise_Reduction", 3 },
        { &P::BEQ1_gain, "BEQ1_gain", 15 },
        { &P::BEQ2_gain, "BEQ2_gain", 15 },
        { &P::BEQ3_gain, "BEQ3_gain", 15 },
        { &P::BEQ4_gain, "BEQ4_gain", 15 },
        { &P::BEQ5_gain, "BEQ5_gain", 15 },
        { &P::BEQ6_gain, "BEQ6_gain", 15 },
        { &P::BEQ7_gain, "BEQ7_gain", 15 },
        { &P::BEQ8_gain, "BEQ8_gain", 15 },
        { &P::BEQ9_gain, "BEQ9_gain", 15 },
        { &P::BEQ10_gain, "BEQ10_gain", 15 },
        { &P::BEQ11_gain, "BEQ11_gain", 15 },
        { &P::BEQ12_gain, "BEQ12_gain", 15 },
        { &P::matrix_gain, "matrix_gain", 47 },
        { &P::MPO_level, "MPO_level", 6 },
        { &P::FBC_Enable, "FBC_Enable", 1 },
        { &P::Cal_Input, "Cal_Input", 1 },
        { &P::Mic_Cal, "Mic_Cal", 31 },
    };
    for (const Field &f : fields) {
        // All other fields stay zero, so the result hangs on this one. Program 3 is the last one
        // held to the limits, which also shows that the check reaches that far.
        P params {};
        (params.*f.field)[3] = f.max;
        EXPECT_EQ(checkParams(params), 0) << f.name;
        (params.*f.field)[3] = static_cast<int16_t>(f.max + 1);
        EXPECT_NE(checkParams(params), 0) << f.name;

        // One image covers both sides of the boundary: with matrix_gain, 48 goes into programs 2
        // and 4, and after the clamp program 2 holds 47 while program 4 still holds 48.
        P read {};
        (read.*f.field)[2] = static_cast<int16_t>(f.max + 1);
        (read.*f.field)[4] = static_cast<int16_t>(f.max + 1);
        clampParams(read);
        EXPECT_EQ((read.*f.field)[2], f.max) << f.name;
        EXPECT_EQ((read.*f.field)[4], f.max + 1) << f.name << ": program 4 stays as read";
    }
}

// Each checked configuration field: the largest value Set_config accepts, which
// a read keeps as well; one more is refused, or held to it. The telecoil
// positions are not checked, and a read holds them to 6.
TEST(TarnNRRanges, EachConfigurationFieldHasItsMaximum)
{
    struct Field {
        int16_t C::*field;
        const char *name;
        int16_t max;
        // False where checkConfig lets a value above max through and only clampConfig holds it.
        bool checked;
    };
    const Field fields[] = {
        { &C::number_of_programs, "number_of_programs", 4, true },
        { &C::VC_MAP, "VC_MAP", 1, true },
        { &C::VC_Range, "VC_Range", 4, true },
        { &C::VC_pos, "VC_pos", 31, true },
        { &C::TK_MAP, "TK_MAP", 3, true },
        { &C::HC_MAP, "HC_MAP", 3, true },
        { &C::LC_MAP, "LC_MAP", 3, true },
        { &C::MPO_MAP, "MPO_MAP", 3, true },
        { &C::T1_DIR, "T1_DIR", 1, true },
        { &C::T2_DIR, "T2_DIR", 1, true },
        { &C::T3_DIR, "T3_DIR", 1, true },
        { &C::CoilPGM, "CoilPGM", 4, true },
        { &C::MANF_ID, "MANF_ID", 255, true },
        { &C::OutMode, "OutMode", 1, true },
        { &C::Switch_Tone, "Switch_Tone", 1, true },
        { &C::Low_Batt_Warning, "Low_Batt_Warning", 1, true },
        { &C::Tone_Frequency, "Tone_Frequency", 3, true },
        { &C::Tone_Level, "Tone_Level", 3, true },
        { &C::ATC, "ATC", 1, true },
        { &C::TimeConstants, "TimeConstants", 15, true },
        { &C::Mic_Expansion, "Mic_Expansion", 1, true },
        { &C::T1_POS, "T1_POS", 6, false },
        { &C::T2_POS, "T2_POS", 6, false },
        { &C::T3_POS, "T3_POS", 6, false },
    };
    for (const Field &f : fields) {
        C config {};
        config.*f.field = f.max;
        EXPECT_EQ(checkConfig(config), 0) << f.name;
        config.*f.field = static_cast<int16_t>(f.max + 1);
        // One comparison serves both kinds of row: VC_pos at 32 must be refused, T1_POS at 7 must
        // pass.
        EXPECT_EQ(checkConfig(config) != 0, f.checked) << f.name;
        // The value one above the limit is still in place here, so checked and unchecked fields
        // alike must come down to max.
        clampConfig(config);
        EXPECT_EQ(config.*f.field, f.max) << f.name;
    }
}

} // namespace
