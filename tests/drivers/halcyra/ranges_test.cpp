/*
 * Walks tables of pointers to members through the range functions, so that one loop body serves
 * many fields of the parameter and configuration records. A probe sets a single value in a record
 * that is otherwise 0, which the checks accept, so a refusal can come from that value alone.
 * checkParams and checkConfig answer 0 or 3 and are called before clampParams and clampConfig,
 * which change the record in place; this order lets one record serve both. A limit changed in the
 * driver has to be changed in these tables too.
 */
#include <gtest/gtest.h>

#include <string>

#include "drivers/common/manufacturingfields.h"
#include "drivers/halcyra/halcyraranges.h"

namespace
{

using namespace halcyra;
using P = Halcyra_Params;
using C = Halcyra_Config;

// Each program field in each program: its largest value passes and one more is
// refused in programs 0 to 3, program 4 not being looked at; a read holds
// programs 0 to 3 at that value and keeps program 4 and negative values; the
// test setting fills programs 0 to 3.
TEST(HalcyraRanges, EveryProgramFieldWithItsMaximumAndTestSetting)
{
    // The member pointer names a whole per-program array, so (record.*field)[p] reaches the value
    // of one program. max is the largest accepted value, test the one setToTest writes.
    struct Field {
        const char *name;
        int16_t (P::*field)[programCount];
        int16_t max;
        int16_t test;
    };
    // The microphone expansion and the feedback notch are off in the test setting.
    const Field fields[] = {
        { "input_mux", &P::input_mux, 5, 1 },
        { "preamp_gain0", &P::preamp_gain0, 7, 4 },
        { "preamp_gain1", &P::preamp_gain1, 7, 4 },
        { "CRL", &P::CRL, 6, 0 },
        { "CRH", &P::CRH, 6, 0 },
        { "threshold", &P::threshold, 6, 1 },
        { "Mic_Expansion", &P::Mic_Expansion, 1, 0 },
        { "Low_Cut", &P::Low_Cut, 6, 0 },
        { "High_Cut", &P::High_Cut, 6, 0 },
        { "FB_Notch", &P::FB_Notch, 6, 0 },
        { "BEQ1_gain", &P::BEQ1_gain, 15, 15 },
        { "BEQ2_gain", &P::BEQ2_gain, 15, 15 },
        { "BEQ3_gain", &P::BEQ3_gain, 15, 15 },
        { "BEQ4_gain", &P::BEQ4_gain, 15, 15 },
        { "BEQ5_gain", &P::BEQ5_gain, 15, 15 },
        { "BEQ6_gain", &P::BEQ6_gain, 15, 15 },
        { "BEQ7_gain", &P::BEQ7_gain, 15, 15 },
        { "BEQ8_gain", &P::BEQ8_gain, 15, 15 },
        { "BEQ9_gain", &P::BEQ9_gain, 15, 15 },
        { "BEQ10_gain", &P::BEQ10_gain, 15, 15 },
        { "BEQ11_gain", &P::BEQ11_gain, 15, 15 },
        { "BEQ12_gain", &P::BEQ12_gain, 15, 15 },
        { "matrix_gain", &P::matrix_gain, 47, 12 },
        { "MPO_level", &P::MPO_level, 6, 0 },
        { "Cal_Input", &P::Cal_Input, 1, 0 },
        { "Mic_Cal", &P::Mic_Cal, 31, 0 },
    };
    for (const Field &f : fields) {
        // Runs to programCount, not checkedPrograms, so that program 4 takes part and shows that
        // neither the check nor the clamp acts on it.
        for (int p = 0; p < programCount; ++p) {
            const std::string where = std::string(f.name) + " in program " + std::to_string(p);
            const bool checked = p < checkedPrograms;
            P top {};
            (top.*f.field)[p] = f.max;
            EXPECT_EQ(checkParams(top), 0) << where;
            // For matrix_gain this is 48: in programs 0 to 3 it is refused with 3 and clamped to
            // 47, in program 4 the check answers 0 and 48 is still there after the clamp.
            P above {};
            (above.*f.field)[p] = static_cast<int16_t>(f.max + 1);
            EXPECT_EQ(checkParams(above), checked ? 3 : 0) << where;
            clampParams(above);
            EXPECT_EQ((above.*f.field)[p], checked ? f.max : f.max + 1) << where;
            // The limits are upper ones: -1 passes the check, and the clamp does not lift it to 0.
            P negative {};
            (negative.*f.field)[p] = -1;
            EXPECT_EQ(checkParams(negative), 0) << where;
            clampParams(negative);
            EXPECT_EQ((negative.*f.field)[p], -1) << where;
        }
        // 99 marks the program that setToTest must leave alone. It lies above the largest maximum
        // in the table, 47, so it cannot be mistaken for a test value.
        P test {};
        (test.*f.field)[4] = 99;
        setToTest(test);
        for (int p = 0; p < checkedPrograms; ++p)
            EXPECT_EQ((test.*f.field)[p], f.test) << f.name << " in program " << p;
        EXPECT_EQ((test.*f.field)[4], 99) << f.name;
    }
}

// Each short configuration field: the largest value Set_config accepts (one
// more is refused) and the largest a read keeps (one more is held at it). The
// manufacturing words, the checksum and test take any short; the trimmer
// positions are not checked but held after a read.
TEST(HalcyraRanges, EveryConfigurationFieldWithItsMaximum)
{
    // Marks a column without a limit. The real limits are positive, so -1 cannot be confused with
    // one.
    constexpr int16_t any = -1;
    // The two limits are separate because a field can go unchecked when it is set and still be
    // held after a read: T1_POS has any and 6.
    struct Field {
        const char *name;
        int16_t C::*field;
        int16_t setMax;
        int16_t readMax;
    };
    const Field fields[] = {
        { "number_of_programs", &C::number_of_programs, 3, 3 }, // two bits in the image
        { "VC_MAP", &C::VC_MAP, 1, 1 },
        { "VC_Range", &C::VC_Range, 4, 4 },
        { "VC_pos", &C::VC_pos, 31, 31 },
        { "SW_Mode", &C::SW_Mode, 1, 1 },
        { "TK_MAP", &C::TK_MAP, 3, 3 },
        { "HC_MAP", &C::HC_MAP, 3, 3 },
        { "LC_MAP", &C::LC_MAP, 3, 3 },
        { "MPO_MAP", &C::MPO_MAP, 3, 3 },
        { "FBN_MAP", &C::FBN_MAP, 3, 3 },
        { "T1_DIR", &C::T1_DIR, 1, 1 },
        { "T2_DIR", &C::T2_DIR, 1, 1 },
        { "T3_DIR", &C::T3_DIR, 1, 1 },
        { "CoilPGM", &C::CoilPGM, 4, 4 },
        { "MANF_ID", &C::MANF_ID, 255, 255 },
        { "OutMode", &C::OutMode, 1, 1 },
        { "Switch_Tone", &C::Switch_Tone, 1, 1 },
        { "Low_Batt_Warning", &C::Low_Batt_Warning, 1, 1 },
        { "Tone_Frequency", &C::Tone_Frequency, 3, 3 },
        { "Tone_Level", &C::Tone_Level, 3, 3 },
        { "ATC", &C::ATC, 1, 1 },
        { "TimeConstants", &C::TimeConstants, 15, 15 },
        { "reserved1", &C::reserved1, any, any },
        { "reserved2", &C::reserved2, any, any },
        { "reserved3", &C::reserved3, any, any },
        { "reserved4", &C::reserved4, any, any },
        { "test", &C::test, any, any },
        { "T1_POS", &C::T1_POS, any, 6 },
        { "T2_POS", &C::T2_POS, any, 6 },
        { "T3_POS", &C::T3_POS, any, 6 },
    };
    for (const Field &f : fields) {
        // Where both limits are equal the same value is tried twice. A field with any in both
        // columns skips this loop and is covered by the probe below.
        for (int16_t limit : { f.setMax, f.readMax }) {
            if (limit == any)
                continue;
            C top {};
            top.*f.field = limit;
            EXPECT_EQ(checkConfig(top), 0) << f.name << " at " << limit;
            clampConfig(top);
            EXPECT_EQ(top.*f.field, limit) << f.name;
        }
        C above {};
        // The probe is one above the set limit or, without one, above the read limit. VC_Range
        // gives 5, refused and clamped to 4; T1_POS gives 7, accepted but clamped to 6; reserved1
        // gives 32767, accepted and kept. The base 32766 is chosen so that adding 1 still fits an
        // int16_t.
        const int16_t tried = f.setMax != any ? f.setMax : f.readMax != any ? f.readMax : 32766;
        above.*f.field = static_cast<int16_t>(tried + 1);
        EXPECT_EQ(checkConfig(above), f.setMax != any ? 3 : 0) << f.name;
        clampConfig(above);
        EXPECT_EQ(above.*f.field, f.readMax != any ? f.readMax : tried + 1) << f.name;
        C negative {};
        negative.*f.field = -1;
        EXPECT_EQ(checkConfig(negative), 0) << f.name;
        clampConfig(negative);
        EXPECT_EQ(negative.*f.field, -1) << f.name;
    }
    // The reserve words hold values beyond int16_t, so they do not fit the table's member pointer
    // type and are reached by index instead. k counts from 0, the names in the messages from 1.
    // The limit is that of an unsigned 16-bit word: 65535 passes, 65536 is refused and clamped
    // back to 65535.
    for (int k = 0; k < manfReserveCount; ++k) {
        C top {};
        drivercommon::manfReserveOf(top, k) = 65535;
        EXPECT_EQ(checkConfig(top), 0) << "MANF_reserve_" << k + 1;
        C above {};
        drivercommon::manfReserveOf(above, k) = 65536;
        EXPECT_EQ(checkConfig(above), 3) << "MANF_reserve_" << k + 1;
        clampConfig(above);
        EXPECT_EQ(drivercommon::manfReserveOf(above, k), 65535) << "MANF_reserve_" << k + 1;
    }
}

} // namespace
