/*
 * Checks how Velion4 stores parameter and configuration records that break a range or a rule,
 * working in simulation unless a test selects an interface. Set_params and Set_config correct the
 * caller's record in place from the stored one, queue a message per fault and answer with a code:
 * 90 for parameters, 91 for a configuration range, 103 for the trimmer rule. Tests therefore store
 * a known record first, send a wrong one, and then look at the result, the corrected field and the
 * queue. messages() drains that queue, so a second call finds only what was queued since.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "simulationtest.h"

namespace
{

// Pairs of field name and description, in the order the queue gives them out.
typedef std::vector<std::pair<std::string, std::string>> Messages;

// The range checks in simulation on the left ear, whose stored records are the
// ones a check puts back.
class Velion4ChecksTest : public Velion4SimulationTest
{
protected:
    // Asks haveAnyParamErrors before each fetch, because GetNextParamError answers 0 on an empty
    // queue too and could not end the loop. The buffers have room for 20 and 100 characters and
    // the terminator.
    Messages messages()
    {
        Messages all;
        while (VELION4(haveAnyParamErrors)()) {
            char name[21];
            char description[101];
            EXPECT_EQ(VELION4(GetNextParamError)(name, description), 0);
            all.emplace_back(name, description);
        }
        return all;
    }

    Velion4_Config storedConfig()
    {
        Velion4_Config c {};
        EXPECT_EQ(VELION4(Get_config)(1, &c), 0);
        return c;
    }

    // Takes the record by value, since Set_config may write corrections into what it is given and
    // the caller's copy has to stay as it was.
    void storeConfig(Velion4_Config c) { ASSERT_EQ(VELION4(Set_config)(1, &c), 0); }
};

TEST_F(Velion4ChecksTest, AParameterOutOfRangeGetsTheStoredValueBack)
{
    Velion4_Params p {};
    ASSERT_EQ(VELION4(Get_params)(1, &p), 0);
    p.preamp_gain1[2] = -1;
    p.BEQ3_gain[4] = 16;
    p.matrix_gain[0] = 47;
    // The answer 90 does not mean that nothing was stored: the two bad fields go back to 4 and 12,
    // while the valid matrix_gain of 47 from the same record is kept.
    EXPECT_EQ(VELION4(Set_params)(1, &p), 90);
    EXPECT_EQ(p.preamp_gain1[2], 4) << "the caller's record is corrected in place";
    Velion4_Params stored {};
    ASSERT_EQ(VELION4(Get_params)(1, &stored), 0);
    EXPECT_EQ(stored.preamp_gain1[2], 4);
    EXPECT_EQ(stored.BEQ3_gain[4], 12);
    EXPECT_EQ(stored.matrix_gain[0], 47);
    EXPECT_EQ(messages(),
        (Messages { { "preamp_gain1", "set too low" }, { "BEQ3_gain", "set too high" } }))
        << "programs in order, each walked field by field";
    // The corrected record passes as it is, so a caller can send it again without further changes.
    EXPECT_EQ(VELION4(Set_params)(1, &stored), 0);
    EXPECT_TRUE(messages().empty());
}

// Every program field in every program: its top value is stored without a
// message; one above it or below 0, the field gets the stored value (the top
// value stored just before) back with "set too high" or "set too low" and the
// check answers 90.
TEST_F(Velion4ChecksTest, EveryProgramFieldUpToItsBound)
{
    using P = Velion4_Params;
    // field points to an array of five, one element per program; high is the largest value
    // accepted, and the lower bound is 0 throughout.
    struct Range {
        const char *name;
        int16_t (P::*field)[5];
        int16_t high;
    };
    const Range ranges[] = {
        { "BEQ1_gain", &P::BEQ1_gain, 15 },
        { "BEQ2_gain", &P::BEQ2_gain, 15 },
        { "BEQ3_gain", &P::BEQ3_gain, 15 },
        { "BEQ4_gain", &P::BEQ4_gain, 15 },
        { "BEQ5_gain", &P::BEQ5_gain, 15 },
        { "BEQ6_gain", &P::BEQ6_gain, 15 },
        { "BEQ7_gain", &P::BEQ7_gain, 15 },
        { "BEQ8_gain", &P::BEQ8_gain, 15 },
        { "BEQ9_gain", &P::BEQ9_gain, 15 },
        { "BEQ10_gain", &P::BEQ10_gain, 15 },
        { "BEQ11_gain", &P::BEQ11_gain, 15 },
        { "BEQ12_gain", &P::BEQ12_gain, 15 },
        { "C1_ratio", &P::C1_ratio, 6 },
        { "C2_ratio", &P::C2_ratio, 6 },
        { "C3_ratio", &P::C3_ratio, 6 },
        { "C4_ratio", &P::C4_ratio, 6 },
        { "Expansion_Enable", &P::Expansion_Enable, 1 },
        { "FBC_Enable", &P::FBC_Enable, 1 },
        { "High_Cut", &P::High_Cut, 6 },
        { "input_mux", &P::input_mux, 6 },
        { "Low_Cut", &P::Low_Cut, 6 },
        { "matrix_gain", &P::matrix_gain, 47 },
        { "MPO_level", &P::MPO_level, 6 },
        { "Noise_Reduction", &P::Noise_Reduction, 3 },
        { "preamp_gain0", &P::preamp_gain0, 7 },
        { "preamp_gain1", &P::preamp_gain1, 7 },
        { "threshold", &P::threshold, 6 },
    };
    // The starting record, from which the tries are built so that they differ from it in one
    // element only.
    P stored {};
    ASSERT_EQ(VELION4(Get_params)(1, &stored), 0);
    for (const Range &r : ranges) {
        for (int program = 0; program < 5; ++program) {
            const std::string where
                = std::string(r.name) + " in program " + std::to_string(program);
            for (int beyond : { r.high + 1, -1 }) {
                // Storing the top value first makes the put-back visible. For matrix_gain 47 is
                // stored, then 48 comes back as 47 with "set too high", and -1 also as 47 with
                // "set too low", where a plain clamp would give 0.
                P top = stored;
                (top.*r.field)[program] = r.high;
                EXPECT_EQ(VELION4(Set_params)(1, &top), 0) << where;
                EXPECT_TRUE(messages().empty()) << where;
                P wrong = stored;
                (wrong.*r.field)[program] = static_cast<int16_t>(beyond);
                EXPECT_EQ(VELION4(Set_params)(1, &wrong), 90) << where << " at " << beyond;
                EXPECT_EQ((wrong.*r.field)[program], r.high) << where << ": the stored value";
                EXPECT_EQ(messages(),
                    (Messages { { r.name, beyond < 0 ? "set too low" : "set too high" } }))
                    << where;
            }
            // Puts the starting record back, so the next program or field does not begin with this
            // one at its top value.
            ASSERT_EQ(VELION4(Set_params)(1, &stored), 0);
        }
    }
}

// Every plain configuration field: the same, with 91.
TEST_F(Velion4ChecksTest, EveryConfigurationFieldUpToItsBound)
{
    using C = Velion4_Config;
    // As in the program table, but a configuration field is a single value, so there is no loop
    // over programs.
    struct Range {
        const char *name;
        int16_t C::*field;
        int16_t high;
    };
    // VC_Startup, Program_StartUp and the position fields are absent because their bounds or
    // handling depend on other settings; they have tests of their own below.
    const Range ranges[] = {
        { "ATC", &C::ATC, 1 },
        { "Auto_Save", &C::Auto_Save, 1 },
        { "Cal_Input", &C::Cal_Input, 1 },
        { "Dir_Spacing", &C::Dir_Spacing, 7 },
        { "Low_Batt_Warning", &C::Low_Batt_Warning, 1 },
        { "MAP_HC", &C::MAP_HC, 2 },
        { "MAP_LC", &C::MAP_LC, 2 },
        { "MAP_MPO", &C::MAP_MPO, 2 },
        { "MAP_TK", &C::MAP_TK, 2 },
        { "Mic_Cal", &C::Mic_Cal, 31 },
        { "number_of_programs", &C::number_of_programs, 3 },
        { "Power_On_Level", &C::Power_On_Level, 3 },
        { "Power_On_Delay", &C::Power_On_Delay, 3 },
        { "Out_Mode", &C::Out_Mode, 1 },
        { "Switch_Mode", &C::Switch_Mode, 2 },
        { "Switch_Tone", &C::Switch_Tone, 1 },
        { "T1_DIR", &C::T1_DIR, 1 },
        { "T2_DIR", &C::T2_DIR, 1 },
        { "Tone_Frequency", &C::Tone_Frequency, 3 },
        { "Tone_Level", &C::Tone_Level, 3 },
        { "Time_Constants", &C::Time_Constants, 8 },
        { "VC_AnalogRange", &C::VC_AnalogRange, 4 },
        { "VC_Beep_Enable", &C::VC_Beep_Enable, 1 },
        { "VC_DigitalNumSteps", &C::VC_DigitalNumSteps, 5 },
        { "VC_DigitalStepSize", &C::VC_DigitalStepSize, 5 },
        { "VC_Enable", &C::VC_Enable, 1 },
        { "VC_Mode", &C::VC_Mode, 2 },
    };
    const C stored = storedConfig();
    for (const Range &r : ranges) {
        for (int beyond : { r.high + 1, -1 }) {
            // Only one MAP field is raised at a time, so the trimmer rule stays quiet as long as
            // no other stored map has the same value other than 0.
            C top = stored;
            top.*r.field = r.high;
            EXPECT_EQ(VELION4(Set_config)(1, &top), 0) << r.name;
            EXPECT_TRUE(messages().empty()) << r.name;
            C wrong = stored;
            wrong.*r.field = static_cast<int16_t>(beyond);
            EXPECT_EQ(VELION4(Set_config)(1, &wrong), 91) << r.name << " at " << beyond;
            EXPECT_EQ(wrong.*r.field, r.high) << r.name << ": the stored value";
            EXPECT_EQ(
                messages(), (Messages { { r.name, beyond < 0 ? "set too low" : "set too high" } }))
                << r.name;
        }
        storeConfig(stored);
    }
}

TEST_F(Velion4ChecksTest, TrimmerRule)
{
    // The four maps as sent, the MAP_HC stored beforehand, and the messages expected; an empty
    // list stands for a record that is accepted.
    struct Case {
        int16_t hc, lc, mpo, tk, storedHc;
        Messages expected;
    };
    // Two maps with the same value clash unless it is 0, so four zeros pass. A map is reported
    // once, with the first later map it matches: with HC, MPO and TK all at 1, HC names MPO and
    // MPO names TK, but HC does not also name TK.
    const Case cases[] = {
        { 1, 1, 0, 0, 0, { { "MAP_HC", "mapped to same trimmer as MAP_LC" } } },
        { 1, 0, 1, 1, 2,
            { { "MAP_HC", "mapped to same trimmer as MAP_MPO" },
                { "MAP_MPO", "mapped to same trimmer as MAP_TK" } } },
        { 0, 0, 0, 0, 0, {} },
        { 1, 2, 0, 0, 0, {} },
    };
    for (const Case &c : cases) {
        // The record to fall back on is stored first. It is zero but for MAP_HC, so in the second
        // case MAP_HC returns to 2 and the other marked maps to 0.
        Velion4_Config stored {};
        stored.MAP_HC = c.storedHc;
        storeConfig(stored);
        Velion4_Config config {};
        config.MAP_HC = c.hc;
        config.MAP_LC = c.lc;
        config.MAP_MPO = c.mpo;
        config.MAP_TK = c.tk;
        EXPECT_EQ(VELION4(Set_config)(1, &config), c.expected.empty() ? 0 : 103);
        EXPECT_EQ(messages(), c.expected);
        // An accepted record is not corrected, so the fallback values below do not apply to it.
        if (c.expected.empty())
            continue;
        EXPECT_EQ(config.MAP_HC, c.storedHc) << "every marked map gets its stored value";
        EXPECT_EQ(config.MAP_LC, 0);
        EXPECT_EQ(config.MAP_MPO, 0);
        EXPECT_EQ(config.MAP_TK, 0);
    }
}

TEST_F(Velion4ChecksTest, ALaterRangeFailureDecidesTheResult)
{
    Velion4_Config config {};
    config.MAP_HC = 1;
    config.MAP_LC = 1;
    // 4 is one above the bound of Tone_Level. The trimmer clash alone would give 103, but the
    // range failure found after it turns the result into 91, and both messages stay queued.
    config.Tone_Level = 4;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    EXPECT_EQ(messages(),
        (Messages {
            { "MAP_HC", "mapped to same trimmer as MAP_LC" }, { "Tone_Level", "set too high" } }));
}

TEST_F(Velion4ChecksTest, StartUpProgramMustExist)
{
    // The start-up program is limited by number_of_programs in the same record, here 1, so 3 is
    // too high. The stored value is put back only if it fits that limit too: a stored 1 returns as
    // 1, but a stored 2 becomes 0.
    for (int16_t storedStartUp : { 2, 1 }) {
        Velion4_Config stored {};
        stored.number_of_programs = 3;
        stored.Program_StartUp = storedStartUp;
        storeConfig(stored);
        Velion4_Config config {};
        config.number_of_programs = 1;
        config.Program_StartUp = 3;
        EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
        EXPECT_EQ(config.Program_StartUp, storedStartUp == 2 ? 0 : 1);
        EXPECT_EQ(messages(), (Messages { { "Program_StartUp", "set too high" } }));
    }
}

TEST_F(Velion4ChecksTest, VolumeControlBounds)
{
    Velion4_Config config {};
    config.VC_Startup = 31;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 0);
    config.VC_Startup = 32;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    // 31 comes back because the call before this one stored it.
    EXPECT_EQ(config.VC_Startup, 31);
    EXPECT_EQ(messages(), (Messages { { "VC_Startup", "set too high" } }));

    // VC_Startup at 15 passes with these volume control settings, while VC_Pos at 16 is too high.
    // T2_POS was assigned last but is reported first, so the messages follow the order of the
    // checks and not of the assignments.
    config.VC_Mode = 1;
    config.VC_DigitalNumSteps = 2;
    config.VC_Startup = 15;
    config.VC_Pos = 16;
    config.T2_POS = 7;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91) << "in simulation the positions are checked";
    EXPECT_EQ(
        messages(), (Messages { { "T2_POS", "set too high" }, { "VC_Pos", "set too high" } }));
    EXPECT_EQ(storedConfig().VC_Pos, 0);
}

TEST_F(Velion4ChecksTest, AnInstrumentReportsItsOwnPositions)
{
    // With an interface selected, positions in the caller's record are replaced and not checked,
    // so even 200 gives neither an error nor a message.
    ASSERT_EQ(VELION4(Set_interface_type)(5), 0) << "held, not opened";
    Velion4_Config config {};
    config.T1_POS = 9;
    config.VC_Pos = 200;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 0);
    EXPECT_EQ(config.T1_POS, 0) << "overwritten without a message";
    EXPECT_EQ(config.VC_Pos, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Velion4ChecksTest, QueueEmptiesOnInitialisationAndOnEachStore)
{
    Velion4_Config config {};
    config.ATC = 2;
    config.Auto_Save = -3;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    // The call above already put both fields back in config, so this time only ATC is out of
    // range.
    config.ATC = 5;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    EXPECT_EQ(VELION4(haveAnyParamErrors)(), 1);
    // Messages are still waiting unread here, which makes the 0 after the initialisation mean
    // something.
    ASSERT_EQ(VELION4(InitializeDriver)(), 0);
    EXPECT_EQ(VELION4(haveAnyParamErrors)(), 0);
    config.ATC = 5;
    config.Auto_Save = -3;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    EXPECT_EQ(messages(), (Messages { { "ATC", "set too high" }, { "Auto_Save", "set too low" } }));
    // The buffers start with text so that the empty strings below must have been written by the
    // call. It answers 0 just as it does when there is a message.
    char name[21] = "x";
    char description[101] = "y";
    EXPECT_EQ(VELION4(GetNextParamError)(name, description), 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(description, "");
}

} // namespace
