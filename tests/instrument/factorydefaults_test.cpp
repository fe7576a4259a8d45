/*
 * Restores the factory defaults for one family number after another and compares the stored
 * configuration, the program values, the driver calls and the log records with fixed expectations.
 * Each test sets currentAmpType before restoreDefaults, which picks the family from it. The
 * results stay in configMap, keyed by family, and in programMaps, keyed by program and then
 * family, so one amp can hold several families at once. Logs are drained before a step whose own
 * output matters.
 */
#include "instrument/genericamp.h"

#include "tests/instrument/paramstorefixture.h"

namespace
{

// Expected outcome for one family. The counts show a key added or dropped, and the samples pin the
// values they list.
struct FamilyDefaultsCase {
    int ampType;
    int configKeys;
    int programKeys; // EnvMod included
    QMap<QString, int> configSample;
    QMap<QString, int> programSample;
};

class FactoryDefaultsTest : public ParamStoreTest
{
public:
    void SetUp() override
    {
        ParamStoreTest::SetUp();
        // Both gains are fixed before any restore, in step with the preamp gain values of 4 that
        // the tests below expect.
        amp->preampGain = 4;
        amp->telecoilPreampGain = 4;
    }
};

// Picks out of values just the keys that sample names, so both maps can be compared whole and a
// failure prints them side by side. A key that is absent comes back as -99, a value no expectation
// here uses: asking for VC_MAP in a map without it gives VC_MAP -99, not a 0 that could pass for a
// real default.
QMap<QString, int> sampleOf(const QMap<QString, int> &values, const QMap<QString, int> &sample)
{
    QMap<QString, int> found;
    for (auto entry = sample.constBegin(); entry != sample.constEnd(); ++entry)
        found.insert(entry.key(), values.value(entry.key(), -99));
    return found;
}

TEST_F(FactoryDefaultsTest, EveryFamilyGetsItsConfigurationAndTheSameValuesInEveryProgram)
{
    const FamilyDefaultsCase cases[] = {
        { 2, 20, 31, { { "number_of_programs", 1 }, { "MANF_ID", 0 } },
            { { "channel_crossover", 2 }, { "EQ6500_gain", 4 }, { "input_mux", 3 },
                { "preamp_gain", 4 } } },
        { 5, 10, 28, { { "FB_Filter_Config", 1 }, { "Switch_Tone", 1 } },
            { { "CA_threshold", 6 }, { "BEQ3_gain", 10 }, { "BEQ12_gain", 12 },
                { "preamp_gain", 4 } } },
        { 1000, 10, 28, { { "FB_Filter_Config", 1 } },
            { { "expansion", 0 }, { "time_const", 7 } } },
        { 6, 10, 28, { { "Tone_Level", 3 } },
            { { "CA_threshold", 4 }, { "MPO_level", 1 }, { "Noise_Reduction", 1 } } },
        { 7, 14, 28, { { "Tone_Level", 2 }, { "VC_Range", 2 }, { "VC_Startup", 0 } },
            { { "CD_threshold", 3 }, { "matrix_gain", 15 } } },
        { 9, 20, 26, { { "VC_MAP", 1 }, { "CoilPGM", 4 } },
            { { "Mic_Cal", 20 }, { "threshold", 6 }, { "preamp_gain1", 4 } } },
        { 16, 20, 27, { { "VC_MAP", 0 }, { "Mic_Expansion", 0 } },
            { { "Noise_Reduction", 1 }, { "Low_Cut", 1 } } },
        { 18, 20, 27, { { "FBN_MAP", 0 }, { "Tone_Frequency", 3 } },
            { { "FB_Notch", 1 }, { "Mic_Expansion", 0 } } },
        { 10, 21, 44, { { "VC_pos", 0 }, { "VC_Startup", 0 } },
            { { "C8_TK", 3 }, { "C3_MPO", 2 }, { "BEQ4_gain", 16 } } },
        { 20, 20, 44, { { "EnableHPMode", 0 } }, { { "C1_MPO", 2 }, { "BEQ2_gain", 14 } } },
        { 100, 26, 113, { { "num_programs", 1 }, { "sw_beep_freq", 500 }, { "DataLog_enable", 1 } },
            { { "XFREQUE[6]", 5625 }, { "BEQ[31]", -20 }, { "Mixing_Ratio", -6 },
                { "MPO_Level[7]", 20 }, { "CT2[0]", 5 } } },
        { 19, 14, 29, { { "VC_Mode", 2 }, { "VC_pos", 0 }, { "TKCal", 0 } },
            { { "CR4", 0 }, { "BEQ4_gain", 12 } } },
        { 8, 22, 29, { { "Tone_Frequency", 1 }, { "T3_DIR", 0 } },
            { { "BEQ4_gain", 10 }, { "threshold", 3 } } },
        { 1001, 20, 55, { { "VC_DigitalStepSize", 4 }, { "Switch_Mode", 1 } },
            { { "C6_Ratio", 4 }, { "VcPosition", 0 } } },
        { 21, 30, 28, { { "VC_Pos", 0 }, { "number_of_programs", 2 } },
            { { "C4_ratio", 0 }, { "MPO_level", 1 } } },
        { 23, 25, 44, { { "VC_Mode", 3 }, { "VC_pos", 0 } },
            { { "input_mux", 0 }, { "C8_MPO", 1 }, { "BEQ4_gain", 10 } } },
        { 24, 27, 93, { { "Dir_Mic_Cal", 31 }, { "Num_Programs", 2 } },
            { { "Matrix_Gain", 47 }, { "BEQ_Gain_1", 20 }, { "MPO_Threshold_16", 11 } } },
    };
    for (const FamilyDefaultsCase &c : cases) {
        // Adds the family number to a failure message, since the assertions sit on the same lines
        // for every case.
        SCOPED_TRACE(c.ampType);
        amp->currentAmpType = c.ampType;
        amp->restoreDefaults(QString());
        EXPECT_EQ(config().size(), c.configKeys);
        EXPECT_EQ(sampleOf(config(), c.configSample), c.configSample);
        const QMap<QString, int> first = programOf(0);
        EXPECT_EQ(first.size(), c.programKeys);
        // A lookup of a missing key would give 0, so -1 shows that EnvMod was really stored.
        EXPECT_EQ(first.value("EnvMod"), -1);
        EXPECT_EQ(sampleOf(first, c.programSample), c.programSample);
        // Program 0 has been checked by count and sample; comparing the other programs with it as
        // whole maps carries those checks over to them. The upper bound is asked of amp after the
        // family is set.
        for (int program = 1; program < amp->getMaxProgramCount(); ++program)
            EXPECT_EQ(programOf(program), first) << program;
        EXPECT_EQ(amp->getActiveProgram(), 0);
        EXPECT_TRUE(amp->defaultsLoaded);
    }
}

// The whole factory configuration of the families whose every key has its own
// default: a key whose value is moved, or one too many or too few, shows.
TEST_F(FactoryDefaultsTest, TheWholeConfigurationOfAFamilyIsItsFactoryTable)
{
    // The VC_Startup of 0 under family 7 is not a fixed table value: it is read from the Brisko
    // library, for which this test sets no answer. The start position test below shows the same
    // key becoming 9.
    const struct {
        int ampType;
        QMap<QString, int> configuration;
    } cases[] = {
        { 19,
            { { "number_of_programs", 3 }, { "VC_MAP", 0 }, { "VC_Mode", 2 }, { "VC_NumSteps", 0 },
                { "VC_Stepsize", 0 }, { "VC_pos", 0 }, { "SW_Mode", 0 }, { "Switch_Tone", 1 },
                { "Low_Batt_Warning", 1 }, { "Tone_Frequency", 3 }, { "Tone_Level", 2 },
                { "ATC", 0 }, { "CoilPGM", 0 }, { "TKCal", 0 } } },
        { 8,
            { { "number_of_programs", 3 }, { "VC_MAP", 0 }, { "VC_Range", 0 }, { "TK_MAP", 0 },
                { "HC_MAP", 0 }, { "LC_MAP", 0 }, { "MPO_MAP", 0 }, { "T1_DIR", 0 },
                { "T2_DIR", 0 }, { "T3_DIR", 0 }, { "Channel_Config", 0 }, { "CoilPGM", 0 },
                { "Dir_Spacing", 0 }, { "MANF_ID", 0 }, { "OutMode", 0 }, { "Switch_Tone", 0 },
                { "Low_Batt_Warning", 0 }, { "Tone_Frequency", 1 }, { "Tone_Level", 1 },
                { "ATC", 0 }, { "TimeConstants", 0 }, { "Mic_Expansion", 0 } } },
        { 7,
            { { "number_of_programs", 1 }, { "program_switch_mode", 0 }, { "Dir_Spacing", 0 },
                { "MANF_ID", 0 }, { "Auto_Tcoil", 0 }, { "Low_Batt_Warning", 1 },
                { "Power_On_Delay", 1 }, { "Power_On_Level", 0 }, { "Switch_Tone", 1 },
                { "Tone_Frequency", 3 }, { "Tone_Level", 2 }, { "VC_MAP", 0 }, { "VC_Range", 2 },
                { "VC_Startup", 0 } } },
        { 1001,
            { { "Auto_Telecoil_Enable", 0 }, { "Cal_Input", 0 }, { "Dir_Spacing", 0 },
                { "Low_Battery_Warning", 0 }, { "Mic_Cal", 0 }, { "number_of_programs", 3 },
                { "Output_Mode", 0 }, { "Power_On_Delay", 0 }, { "Power_On_Level", 0 },
                { "Program_Beep_Enable", 0 }, { "Program_StartUp", 0 }, { "Switch_Mode", 1 },
                { "Tone_Frequency", 1 }, { "Tone_Level", 1 }, { "VC_AnalogRange", 0 },
                { "VC_Enable", 0 }, { "VC_Mode", 2 }, { "VC_DigitalNumSteps", 0 },
                { "VC_StartUp", 0 }, { "VC_DigitalStepSize", 4 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ampType);
        amp->currentAmpType = c.ampType;
        amp->restoreDefaults(QString());
        EXPECT_EQ(config(), c.configuration);
    }
}

TEST_F(FactoryDefaultsTest, TheVxFamiliesFillFourProgramsAndDo2AloneGetsItsPlatform)
{
    for (int type : { 2, 5, 1000 }) {
        SCOPED_TRACE(type);
        amp->currentAmpType = type;
        // Plants a marker in program index 4, the fifth program. It must survive the restore,
        // which shows that the fill stops after indexes 0 to 3.
        amp->programMaps[4][type] = { { "untouched", 1 } };
        // The result is dropped on purpose: reading the calls empties the record, so the next read
        // covers this family's restore alone.
        callsOf("VXdriver");
        amp->restoreDefaults(QString());
        EXPECT_EQ(programOf(4), (QMap<QString, int> { { "untouched", 1 } }));
        // Kept in a string because a second read would no longer return these calls, and two
        // searches need them.
        const std::string calls = callsOf("VXdriver");
        EXPECT_NE(calls.find("VX_set_interface_type(2);"), std::string::npos);
        // Compares two truth values, so the platform call must be present for family 5 and absent
        // for 2 and 1000.
        EXPECT_EQ(calls.find("VX_set_platform_id(5);") != std::string::npos, type == 5);
    }
    // Both families are still stored after the loop because the maps are keyed by family. Family
    // 1000 gets the same values as 5 although it sends no platform call.
    EXPECT_EQ(amp->programMaps[0][1000], amp->programMaps[0][5]);
    EXPECT_EQ(amp->configMap[1000], amp->configMap[5]);
}

TEST_F(FactoryDefaultsTest, TheStartPositionComesFromTheLibraryOrIsZero)
{
    amp->currentAmpType = 7;
    // The first number acts as the library's status and the second as the position it hands back:
    // status 0 with 9 stores 9, while status 4 with 9 stores 0.
    answerOf("Brisko", 0, 9);
    amp->restoreDefaults(QString());
    EXPECT_EQ(config().value("VC_Startup"), 9);
    answerOf("Brisko", 4, 9); // a library that fails leaves no position
    amp->restoreDefaults(QString());
    // The previous restore left 9 here, so 0 also shows that a failed query overwrites the old
    // position instead of keeping it.
    EXPECT_EQ(config().value("VC_Startup"), 0);

    amp->currentAmpType = 10;
    answerOf("Cadmo", 0, 6);
    amp->restoreDefaults(QString());
    EXPECT_EQ(config().value("VC_Startup"), 6);
    EXPECT_NE(callsOf("Cadmo").find("Cadmo_GetVC_Start(@"), std::string::npos);
    amp->currentAmpType = 20;
    amp->restoreDefaults(QString());
    // Family 20 also uses the Cadmo library but has no start position, so the answer of 6 set
    // above must not show up as a key, nor the query among the calls.
    EXPECT_FALSE(config().contains("VC_Startup"));
    EXPECT_EQ(callsOf("Cadmo").find("Cadmo_GetVC_Start"), std::string::npos);
    // Matches the counts in the first test, 21 keys for family 10 and 20 for family 20; VC_Startup
    // is the extra one.
    EXPECT_EQ(amp->configMap[20].size() + 1, amp->configMap[10].size());
}

TEST_F(FactoryDefaultsTest, Velion16ValuesAboveTheCatalogueAreLowered)
{
    amp->currentAmpType = 24;
    takeRecords("errors.log");
    amp->restoreDefaults(QString());
    // The zeros merely fill the map, as sampleOf uses the keys of its second argument and ignores
    // the values.
    EXPECT_EQ(sampleOf(config(),
                  { { "Power_On_Program", 0 }, { "VC_Num_Steps", 0 }, { "Pulsegate_Mode", 0 } }),
        (QMap<QString, int> {
            { "Power_On_Program", 3 }, { "VC_Num_Steps", 1 }, { "Pulsegate_Mode", 1 } }));
    // The whole log is compared, so one more value out of range would fail the test. Each record
    // gives the value before it is lowered to the top of its range: 5 becomes 3, 5 becomes 1 and 2
    // becomes 1.
    EXPECT_EQ(takeRecords("errors.log"),
        "|ampParamValidate(Power_On_Program) value = 5; range 0 to 3"
        "|ampParamValidate(VC_Num_Steps) value = 5; range 0 to 1"
        "|ampParamValidate(Pulsegate_Mode) value = 2; range 0 to 1");
}

TEST_F(FactoryDefaultsTest, TheDispatchLeavesTheLastProgramCurrentAndNoFamilyAlone)
{
    amp->currentAmpType = 18;
    // Called directly, the dispatch ends with program 4 selected. The return to program 0 seen in
    // the other tests therefore belongs to restoreDefaults.
    amp->applyHardCodedDefaults();
    EXPECT_EQ(amp->getActiveProgram(), 4);

    // With -1 no family matches. The maps are emptied first, since the values of family 18 would
    // otherwise still be in them; they must stay empty while the interface call, the return to
    // program 0 and the loaded flag still happen.
    amp->currentAmpType = -1;
    amp->programMaps = mapVars();
    amp->configMap.clear();
    callsOf("Brisko");
    amp->restoreDefaults(QString());
    EXPECT_EQ(amp->programMaps, mapVars());
    EXPECT_TRUE(amp->configMap.isEmpty());
    EXPECT_NE(callsOf("Brisko").find("Brisko_Set_interface_type(2);"), std::string::npos);
    EXPECT_EQ(amp->getActiveProgram(), 0);
    EXPECT_TRUE(amp->defaultsLoaded);
}

TEST_F(FactoryDefaultsTest, AProgramFileIsNotReadHereSoTheFactoryDefaultsApply)
{
    amp->currentAmpType = 21;
    amp->restoreDefaults(QString());
    const mapVars programs = amp->programMaps;
    const configMapVars configuration = amp->configMap;
    // Both maps are cleared after copying, so the comparison can hold only if the second restore
    // fills them again.
    amp->programMaps = mapVars();
    amp->configMap.clear();
    amp->restoreDefaults("missing.pgm");
    EXPECT_EQ(amp->programMaps, programs);
    EXPECT_EQ(amp->configMap, configuration);
}

TEST_F(FactoryDefaultsTest, CalderIsConnectedAndItsProgramFileCountsAsAppliedEvenWithoutAFile)
{
    amp->currentAmpType = 100;
    amp->restoreDefaults(QString());
    EXPECT_TRUE(amp->calderDefaultsApplied);
    EXPECT_NE(callsOf("Calder").find("Calder_Connect();"), std::string::npos);
    EXPECT_EQ(programOf(2).value("Input_Mode"), 0);
}

TEST_F(FactoryDefaultsTest, MissingNamesAreErrorsOnceTheDefaultsAreIn)
{
    amp->currentAmpType = 9;
    // The same lookup runs before and after the restore: it leaves no error record at first, and
    // one once the defaults are loaded.
    amp->get_a_param(1, "nothing");
    EXPECT_EQ(slotRecords("errors.log"), "");
    amp->restoreDefaults(QString());
    amp->get_a_param(1, "nothing");
    EXPECT_EQ(
        slotRecords("errors.log"), "|get_a_param(1,nothing) NOT FOUND!!!     Error: bad parameter");
}

TEST_F(FactoryDefaultsTest, ProgramValuesAreStoredInListOrder)
{
    amp->currentAmpType = 8;
    amp->selectProgram(2, false);
    // Discards what selecting the program logged, leaving the records of the one call that
    // follows.
    slotRecords("GenericAmp.log");
    amp->setProgramDefaultsHalcyra450(2);
    QStringList stored;
    // Records begin with a bar, so the split yields an empty first piece; the prefix test drops it
    // along with records of other functions.
    for (const QString &record : slotRecords("GenericAmp.log").split('|'))
        if (record.startsWith("set_a_param("))
            stored << record;
    // Equals the program key count of family 8 in the first test. Counting records instead of keys
    // also reveals a name stored twice, which a map would hide.
    EXPECT_EQ(stored.size(), 29);
    EXPECT_EQ(stored.mid(0, 3),
        (QStringList { "set_a_param(2,input_mux,1)", "set_a_param(2,preamp_gain0,4)",
            "set_a_param(2,preamp_gain1,4)" }));
    EXPECT_EQ(stored.last(), "set_a_param(2,EnvMod,-1)");
}

} // namespace
