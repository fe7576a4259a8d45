/*
 * Feeds the velion6 check functions values at their bounds and just beyond them, and compares the
 * return code, the field as corrected in place and the queued messages. For the two program record
 * types, tables of ranges are built from shared row lists and run through checkEveryBound, program
 * by program; rules that tie fields together have tests of their own. Messages travel through the
 * process-wide state() and are drained by takeMessages, so reading them also empties the queue.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "drivers/velion6/velion6checks.h"
#include "drivers/velion6/velion6fields.h"
#include "drivers/velion6/velion6state.h"

namespace
{

using namespace velion6;
using Messages = std::vector<std::pair<std::string, std::string>>;

// Pops until the queue is empty and keeps the order, which the expectations rely on. A second call
// in a row returns nothing. The buffers hold 20 and 100 characters plus the terminator.
Messages takeMessages()
{
    Messages out;
    char name[21];
    char description[101];
    while (state().errors.pop(name, description))
        out.emplace_back(name, description);
    return out;
}

// One field of a program record with its bounds, and another field of the same
// program that the field's cross rule needs at a value of its own for the
// bounds to be reached alone (none when partner is null).
template <typename Record> struct ProgramRange {
    std::string name;
    ShortRow<Record> row;
    int16_t low;
    int16_t high;
    // How far beyond a bound the failing try lies. It is 2 for fields that must be even, since an
    // odd value would add a message of its own.
    int16_t step;
    ShortRow<Record> partner;
    int16_t partnerValue;
};

// Channels count from zero here and from one in the names, so channel 0 with "TK" gives "C1_TK".
// The result is compared with the name in the message and has to match it exactly.
std::string channelName(int channel, const char *suffix)
{
    return "C" + std::to_string(channel + 1) + "_" + suffix;
}

// The upper bound is 20 for both record types; the lower one is 0 for classic records and 10 for
// high/low ones.
template <typename Record> void addBands(std::vector<ProgramRange<Record>> &ranges, int16_t low)
{
    for (int b = 0; b < bandRowCount; ++b)
        ranges.push_back({ "BEQ" + std::to_string(b + 1) + "_gain", bandRows<Record>[b], low, 20, 1,
            nullptr, 0 });
}

template <typename Record>
void addChannels(std::vector<ProgramRange<Record>> &ranges, const char *suffix,
    const ShortRow<Record> (&rows)[channelRowCount], int16_t high)
{
    for (int n = 0; n < channelRowCount; ++n)
        ranges.push_back({ channelName(n, suffix), rows[n], 0, high, 1, nullptr, 0 });
}

// An expansion threshold reaches 15 only above a compression threshold of 12.
template <typename Record> void addExpansion(std::vector<ProgramRange<Record>> &ranges)
{
    // The compression threshold is raised to 15 so that the cross rule stays out of the way. Left
    // at 0, it would cut the expansion threshold further and add a second message.
    for (int n = 0; n < channelRowCount; ++n)
        ranges.push_back(
            { channelName(n, "ExpTK"), expTkRows<Record>[n], 0, 15, 1, tkRows<Record>[n], 15 });
}

template <typename Record> void addCommon(std::vector<ProgramRange<Record>> &ranges)
{
    using R = Record;
    // The member pointers are formed for whichever record type is passed in, so one table serves
    // both. Row order has no effect, as each try starts from a fresh record.
    const ProgramRange<Record> common[] = {
        { "Exp_Attack", &R::Exp_Attack, 0, 7, 1, nullptr, 0 },
        { "Exp_Ratio", &R::Exp_Ratio, 0, 3, 1, nullptr, 0 },
        { "Exp_Release", &R::Exp_Release, 0, 7, 1, nullptr, 0 },
        { "FBC_Enable", &R::FBC_Enable, 0, 1, 1, nullptr, 0 },
        { "input_mux", &R::input_mux, 0, 14, 1, nullptr, 0 },
        { "matrix_gain", &R::matrix_gain, 0, 47, 1, nullptr, 0 },
        { "MPO_Attack", &R::MPO_Attack, 0, 3, 1, nullptr, 0 },
        { "MPO_Release", &R::MPO_Release, 0, 3, 1, nullptr, 0 },
        { "Noise_Reduction", &R::Noise_Reduction, 0, 3, 1, nullptr, 0 },
        { "preamp_gain0", &R::preamp_gain0, 0, 7, 1, nullptr, 0 },
        { "preamp_gain1", &R::preamp_gain1, 0, 7, 1, nullptr, 0 },
        { "TimeConstants1", &R::TimeConstants1, 0, 8, 1, nullptr, 0 },
        { "TimeConstants2", &R::TimeConstants2, 0, 8, 1, nullptr, 0 },
        { "TimeConstants3", &R::TimeConstants3, 0, 8, 1, nullptr, 0 },
        { "TimeConstants4", &R::TimeConstants4, 0, 8, 1, nullptr, 0 },
        { "TimeConstants5", &R::TimeConstants5, 0, 8, 1, nullptr, 0 },
        { "TimeConstants6", &R::TimeConstants6, 0, 8, 1, nullptr, 0 },
    };
    ranges.insert(ranges.end(), std::begin(common), std::end(common));
}

std::vector<ProgramRange<Velion6_ParamsClassic>> classicRanges()
{
    std::vector<ProgramRange<Velion6_ParamsClassic>> ranges;
    addBands(ranges, 0);
    addChannels(ranges, "TK", tkRows<Velion6_ParamsClassic>, 15);
    addExpansion(ranges);
    addChannels(ranges, "MPO", mpoRows<Velion6_ParamsClassic>, 11);
    addChannels(ranges, "Ratio", classicRatioRows, 15);
    addCommon(ranges);
    return ranges;
}

// A LowGain reaches -20 with its HighGain at -20 too, below it, and keeps to
// even values.
std::vector<ProgramRange<Velion6_ParamsHighLowGain>> highLowRanges()
{
    using R = Velion6_ParamsHighLowGain;
    std::vector<ProgramRange<R>> ranges;
    addBands(ranges, 10);
    addChannels(ranges, "MPO", mpoRows<R>, 11);
    addChannels(ranges, "TK", tkRows<R>, 15);
    // A HighGain may not exceed its LowGain, so the default of 0 would break that rule at -20. The
    // step of 2 makes the failing tries 2 and -22. HighGain has no row of its own, because its
    // limits depend on other fields.
    for (int n = 0; n < channelRowCount; ++n)
        ranges.push_back(
            { channelName(n, "LowGain"), lowGainRows<R>[n], -20, 0, 2, highGainRows<R>[n], -20 });
    addExpansion(ranges);
    addCommon(ranges);
    return ranges;
}

// Each bound of every field in every program: the bound itself passes without
// a message, one step beyond it is set back to it with "set too high" or "set
// too low" and the check's failure code.
template <typename Record>
void checkEveryBound(const Record &valid, const std::vector<ProgramRange<Record>> &ranges,
    int16_t (*check)(Record &), int16_t failure)
{
    for (const ProgramRange<Record> &range : ranges) {
        for (int p = 0; p < programCount; ++p) {
            struct Try {
                // An int, because high + step is computed as int and would narrow inside the
                // braces.
                int value;
                int16_t result;
                int16_t kept;
                const char *message;
            };
            // With matrix_gain, 47 and 0 pass silently, while 48 returns to 47 and -1 to 0, each
            // with one message.
            const Try tries[] = {
                { range.high, 0, range.high, nullptr },
                { range.high + range.step, failure, range.high, "set too high" },
                { range.low, 0, range.low, nullptr },
                { range.low - range.step, failure, range.low, "set too low" },
            };
            for (const Try &t : tries) {
                // The check corrects its argument in place, so each try needs a new copy of the
                // valid record.
                Record record = valid;
                if (range.partner)
                    (record.*range.partner)[p] = range.partnerValue;
                (record.*range.row)[p] = static_cast<int16_t>(t.value);
                const std::string where = range.name + " " + std::to_string(t.value)
                    + " in program " + std::to_string(p);
                EXPECT_EQ(check(record), t.result) << where;
                EXPECT_EQ((record.*range.row)[p], t.kept) << where;
                const Messages expected
                    = t.message ? Messages { { range.name, t.message } } : Messages {};
                // An empty expectation at a passing bound also proves that no cross rule fired.
                // Draining here leaves nothing for the next try.
                EXPECT_EQ(takeMessages(), expected) << where;
            }
        }
    }
}

// Records that pass every check, to break one field at a time.
class Velion6ChecksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state outlives a single test, so both values are put in place again before each one.
        state().highReference = 80;
        state().expTkViolation = false;
        for (int p = 0; p < programCount; ++p) {
            // Ten is the lowest band gain the high/low check accepts; a record of zeros would
            // already fail there. The classic record and the configuration pass with zeros.
            for (int b = 0; b < bandRowCount; ++b)
                (highLow.*bandRows<Velion6_ParamsHighLowGain>[b])[p] = 10;
        }
    }

    Velion6_Config config {};
    Velion6_ParamsClassic classic {};
    Velion6_ParamsHighLowGain highLow {};
};

TEST_F(Velion6ChecksTest, ConfigurationFieldsAndTheStartUpPosition)
{
    ASSERT_EQ(checkV6Config(config), 0);
    config.VC_Mode = 1;
    config.VC_DigitalNumSteps = 3;
    // Step code 3 allows (3 + 1) * 5 = 20 positions, so 25 is cut to 20.
    config.VC_StartUp = 25;
    config.Dir_Spacing = 9;
    config.Mic_Cal = -1;
    EXPECT_EQ(checkV6Config(config), 91);
    EXPECT_EQ(config.VC_StartUp, 20);
    EXPECT_EQ(config.Dir_Spacing, 7);
    EXPECT_EQ(config.Mic_Cal, 0);
    // Three faults give three messages but a single code. The start-up position comes last, after
    // the fields with fixed bounds.
    EXPECT_EQ(takeMessages(),
        (Messages { { "Dir_Spacing", "set too high" }, { "Mic_Cal", "set too low" },
            { "VC_StartUp", "set too high for current VC settings" } }));
    // Reuses the same record: the failed check has already corrected the other fields, so only the
    // new mode and position are in question.
    config.VC_Mode = 0;
    config.VC_StartUp = 31;
    EXPECT_EQ(checkV6Config(config), 0) << "the analog control reaches 31";
}

TEST_F(Velion6ChecksTest, EveryConfigurationFieldUpToItsBound)
{
    struct Range {
        const char *name;
        int16_t Velion6_Config::*field;
        int16_t high;
    };
    using C = Velion6_Config;
    // VC_StartUp is left out because its bound moves with the mode and the step code; the next
    // test covers it.
    const Range ranges[] = {
        { "Auto_Telecoil_Enable", &C::Auto_Telecoil_Enable, 1 },
        { "Cal_Input", &C::Cal_Input, 1 },
        { "Dir_Spacing", &C::Dir_Spacing, 7 },
        { "Low_Battery_Warning", &C::Low_Battery_Warning, 1 },
        { "Mic_Cal", &C::Mic_Cal, 31 },
        { "number_of_programs", &C::number_of_programs, 3 },
        { "Output_Mode", &C::Output_Mode, 1 },
        { "Power_On_Delay", &C::Power_On_Delay, 3 },
        { "Power_On_Level", &C::Power_On_Level, 3 },
        { "Program_Beep_Enable", &C::Program_Beep_Enable, 1 },
        { "Program_StartUp", &C::Program_StartUp, 3 },
        { "Switch_Mode", &C::Switch_Mode, 2 },
        { "Tone_Frequency", &C::Tone_Frequency, 3 },
        { "Tone_Level", &C::Tone_Level, 3 },
        { "VC_AnalogRange", &C::VC_AnalogRange, 4 },
        { "VC_DigitalNumSteps", &C::VC_DigitalNumSteps, 5 },
        { "VC_DigitalStepSize", &C::VC_DigitalStepSize, 5 },
        { "VC_Enable", &C::VC_Enable, 1 },
        { "VC_Mode", &C::VC_Mode, 2 },
    };
    // Three separate records, since a check writes its corrections back. The lower bound is 0 for
    // each field listed, so -1 serves as the low try throughout.
    for (const Range &r : ranges) {
        Velion6_Config top {};
        top.*r.field = r.high;
        EXPECT_EQ(checkV6Config(top), 0) << r.name;
        EXPECT_EQ(takeMessages(), Messages {}) << r.name;
        Velion6_Config above {};
        above.*r.field = static_cast<int16_t>(r.high + 1);
        EXPECT_EQ(checkV6Config(above), 91) << r.name;
        EXPECT_EQ(above.*r.field, r.high) << r.name;
        EXPECT_EQ(takeMessages(), (Messages { { r.name, "set too high" } })) << r.name;
        Velion6_Config below {};
        below.*r.field = -1;
        EXPECT_EQ(checkV6Config(below), 91) << r.name;
        EXPECT_EQ(below.*r.field, 0) << r.name;
        EXPECT_EQ(takeMessages(), (Messages { { r.name, "set too low" } })) << r.name;
    }
}

// The start-up position's bound: 31 on the analog control, five positions a
// step-count code on the digital ones.
TEST_F(Velion6ChecksTest, TheStartUpPositionUpToTheControlsBound)
{
    struct Case {
        int16_t mode;
        int16_t numSteps;
        int16_t bound;
    };
    // Codes count from zero: code 0 gives 5 positions and code 4 gives (4 + 1) * 5 = 25. In mode 0
    // the code has no influence, as the first two rows show.
    const Case cases[] = { { 0, 0, 31 }, { 0, 5, 31 }, { 1, 0, 5 }, { 1, 3, 20 }, { 1, 5, 30 },
        { 2, 0, 5 }, { 2, 4, 25 } };
    for (const Case &c : cases) {
        Velion6_Config top {};
        top.VC_Mode = c.mode;
        top.VC_DigitalNumSteps = c.numSteps;
        top.VC_StartUp = c.bound;
        // Copied before the check runs, so both records differ only in the position.
        Velion6_Config above = top;
        EXPECT_EQ(checkV6Config(top), 0) << c.mode << " " << c.numSteps;
        EXPECT_EQ(takeMessages(), Messages {});
        above.VC_StartUp = static_cast<int16_t>(c.bound + 1);
        EXPECT_EQ(checkV6Config(above), 91) << c.mode << " " << c.numSteps;
        EXPECT_EQ(above.VC_StartUp, c.bound);
        EXPECT_EQ(takeMessages(),
            (Messages { { "VC_StartUp", "set too high for current VC settings" } }));
    }
}

TEST_F(Velion6ChecksTest, EveryClassicFieldOfEveryProgramUpToItsBounds)
{
    checkEveryBound(classic, classicRanges(), &checkV6Classic, 90);
}

TEST_F(Velion6ChecksTest, EveryHighLowFieldOfEveryProgramUpToItsBounds)
{
    checkEveryBound(highLow, highLowRanges(), &checkV6HighLow, 90);
}

TEST_F(Velion6ChecksTest, ClassicExpansionBelowCompression)
{
    classic.C2_ExpTK[0] = -1;
    // The expansion code may be at most two above the compression code. With 4 the limit is 6, so
    // 7 is cut and the 6 in program 4 stays; with 12 the limit is 14, so 15 is cut.
    classic.C1_TK[3] = 4;
    classic.C1_ExpTK[3] = 7;
    classic.C1_TK[4] = 4;
    classic.C1_ExpTK[4] = 6;
    classic.C3_TK[4] = 12;
    classic.C3_ExpTK[4] = 15;
    classic.C1_Ratio[2] = 16;
    EXPECT_EQ(checkV6Classic(classic), 90);
    EXPECT_TRUE(state().expTkViolation);
    EXPECT_EQ(classic.C2_ExpTK[0], 0);
    EXPECT_EQ(classic.C1_ExpTK[0], 0);
    EXPECT_EQ(classic.C1_ExpTK[3], 6);
    EXPECT_EQ(classic.C1_ExpTK[4], 6) << "one below the compression level is allowed";
    EXPECT_EQ(classic.C3_ExpTK[4], 14);
    EXPECT_EQ(classic.C1_Ratio[2], 15);
    // Faults against fixed bounds are queued first and the cross rule's messages follow, whichever
    // program they came from. The messages carry no program number.
    EXPECT_EQ(takeMessages(),
        (Messages { { "C2_ExpTK", "set too low" }, { "C1_Ratio", "set too high" },
            { "C1_ExpTK", "set above C1 comp thresh" },
            { "C3_ExpTK", "set above C3 comp thresh" } }));

    Velion6_ParamsClassic quiet {};
    quiet.C5_TK[1] = 0;
    quiet.C5_ExpTK[1] = 0;
    // A band gain of 9 is fine in a classic record, although the high/low check would raise it to
    // 10.
    quiet.BEQ5_gain[1] = 9;
    // Cleared by hand because the check above raised it; otherwise the last expectation could not
    // show that a passing record leaves it alone.
    state().expTkViolation = false;
    EXPECT_EQ(checkV6Classic(quiet), 0);
    EXPECT_FALSE(state().expTkViolation);
}

TEST_F(Velion6ChecksTest, HighLowGainRules)
{
    // Odd and below -20 at once, so this one value produces two messages before it ends at -20.
    highLow.C1_LowGain[0] = -21;
    highLow.C1_HighGain[0] = -20;
    highLow.C2_TK[0] = 0;
    // The check stores the lower limit it worked out, -40, in C2_HighGainMin and then lifts -42 to
    // it.
    highLow.C2_HighGain[0] = -42;
    highLow.C3_HighGain[0] = 2;
    // An odd HighGain is rounded down, from -7 to -8, and adds nothing to the queue.
    highLow.C4_HighGain[0] = -7;
    highLow.BEQ5_gain[0] = 9;
    EXPECT_EQ(checkV6HighLow(highLow), 102) << "the last failed test decides";
    EXPECT_EQ(highLow.C1_LowGain[0], -20);
    EXPECT_EQ(highLow.C2_HighGainMin[0], -40);
    EXPECT_EQ(highLow.C2_HighGain[0], -40);
    EXPECT_EQ(highLow.C3_HighGain[0], 0);
    EXPECT_EQ(highLow.C4_HighGain[0], -8) << "made even without a message";
    EXPECT_EQ(highLow.BEQ5_gain[0], 10);
    EXPECT_EQ(takeMessages(),
        (Messages { { "BEQ5_gain", "set too low" }, { "C1_LowGain", "must be an even value" },
            { "C1_LowGain", "set too low" }, { "C2_HighGain", "set too low" },
            { "C3_HighGain", "can't be set higher than C3_LowGain" } }));
}

TEST_F(Velion6ChecksTest, HighLowResultIsTheLastFailure)
{
    // A HighGain above its LowGain of 0 would give 102 alone, but the matrix gain is tested later
    // and its 90 replaces that code.
    highLow.C1_HighGain[0] = 4;
    highLow.matrix_gain[4] = 50;
    EXPECT_EQ(checkV6HighLow(highLow), 90);
    EXPECT_EQ(highLow.matrix_gain[4], 47);

    // Copied after the check, so the earlier faults are already corrected. The only fault left is
    // a HighGain below its lower limit, which has the code 101.
    Velion6_ParamsHighLowGain low = highLow;
    low.matrix_gain[4] = 0;
    low.C1_HighGain[0] = -60;
    EXPECT_EQ(checkV6HighLow(low), 101);
}

TEST_F(Velion6ChecksTest, EachCheckEmptiesTheQueueFirst)
{
    config.Tone_Level = 4;
    // Leaves the Tone_Level message in the queue on purpose. The passing classic check that
    // follows has to discard it, so messages never mix between checks.
    checkV6Config(config);
    EXPECT_EQ(checkV6Classic(classic), 0);
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
