// The profiles of a Calder program file as the programs of a slot.
#include <QDomDocument>

#include "files/calderprofilemapping.h"
#include "files/calderprogramfile.h"
#include "instrument/parametervaluestore.h"
#include "tests/files/calderfixture.h"

// Checks how the profiles of a program document become the values of a slot's programs. map()
// parses a small document, builds the mapping from its first profiles element and a count, stores
// the result in the slot and keeps the telecoil program and the refusals where a test can read
// them. mappedProfile() runs one profile through map() on cleared program maps and hands back
// program 0. A test that calls map() several times clears the maps itself, since storing leaves
// the keys it does not write as they were.
class CalderProfileMappingTest : public ProgramFileTest
{
public:
    // The base fixture is set up before the slot is made. The 100 is also the second index by
    // which the band test reaches program 0's values in programMaps.
    void SetUp() override
    {
        ProgramFileTest::SetUp();
        makeSlot(100);
    }

    // Maps the document's profiles, as many as the count says.
    void map(const QString &inner, int profileCount)
    {
        QDomDocument document;
        // A fatal assertion leaves only this function: after a parse failure the calling test goes
        // on, with the slot unmapped and refused still holding the list of an earlier call.
        ASSERT_TRUE(document.setContent("<calderprogram>" + inner + "</calderprogram>"));
        // The count goes in apart from the elements, so a test can ask for more or fewer profiles
        // than the document holds.
        const CalderProfileMapping mapping(
            document, CalderProgramFile::first(document, "profiles"), profileCount);
        parametervaluestore::store(*amp, mapping.values());
        // programCount is only borrowed here, as the place where a test reads the telecoil
        // program's number.
        amp->programCount = mapping.telecoilProgram();
        // Replaced on every successful call, so a test has to look at it before it maps again.
        refused = mapping.refused();
    }

    // Program 0's values after mapping one profile of the params, without its
    // automatic-telecoil mark.
    QMap<QString, int> mappedProfile(const ParamList &params)
    {
        // Without the clearing, keys stored by an earlier case would stay in program 0 and spoil
        // the comparison of the whole map.
        amp->programMaps = mapVars();
        map(profilesXml(1, { params }), 1);
        QMap<QString, int> values = programOf(0);
        // A document without global profile data makes the first profile the telecoil one, so the
        // mark would turn up in every result and every table row would have to list it.
        values.remove("Auto_SW");
        return values;
    }

    // One text for each value the last map() could not use, empty when there was none.
    QStringList refused;
};

// One param is mapped at a time and the whole map is compared, so a param that stores a second,
// unexpected key fails as well as one that stores the wrong value.
TEST_F(CalderProfileMappingTest, EachParamNameFillsItsParameter)
{
    struct Case {
        QString name;
        QString value;
        // Empty for a param that must store nothing at all, such as an unknown name or one in the
        // wrong case.
        QMap<QString, int> stored;
    };
    // The index comes from the digits in the name: 007 gives 7, and one too large for an int gives
    // 0. A flag is on only for the exact text "true", so "True" and "1" store 0, while the four
    // single inputs set their mode whatever their value. The volume is doubled, 12 to 24, but
    // 40000 does not fit 16 bits and 12.5 is no whole number, so both give 0. A noise threshold
    // must match exactly: 72 gives 3, yet 75 gives 0 and not a neighbour's value.
    const Case cases[] = {
        { "SimplifiedWDRC_BinGains_7", "-12", { { "BEQ[7]", -12 } } },
        { "SimplifiedWDRC_BinGains_007", "4", { { "BEQ[7]", 4 } } },
        { "xSimplifiedWDRC_BinGains_3y", "4", { { "BEQ[3]", 4 } } },
        { "SimplifiedWDRC_BinGains_99999999999", "4", { { "BEQ[0]", 4 } } },
        { "SimplifiedWDRC_EdgeFrequencies_2", "1500", { { "XFREQUE[2]", 1500 } } },
        { "SimplifiedWDRC_Channels_3_CompressionRatio1Config", "150", { { "CR1[3]", 150 } } },
        { "SimplifiedWDRC_Channels_1_Kneepoint1Config", "5", { { "CT1[1]", 5 } } },
        { "SimplifiedWDRC_Channels_1_Kneepoint2Config", "5", { { "CT2[1]", 5 } } },
        { "SimplifiedWDRC_Channels_4_MPOConfig", "90", { { "MPO_Level[4]", 90 } } },
        { "SimplifiedWDRC_Channels_4_ExpansionRatioConfig", "2", { { "Exp_Ratio[4]", 2 } } },
        { "SimplifiedWDRC_Channels_4_CompressionRatio2Config", "2", { { "CR2[4]", 2 } } },
        { "SimplifiedWDRC_Channels_3_Gain", "150", {} },
        { "SimplifiedWDRC_ChannelConfig", "8", { { "Num_Channels", 8 } } },
        { "SimplifiedWDRC_CompressionTimeConstantConfig", "2", { { "WDRC_MODE", 2 } } },
        { "SimplifiedWDRC_OutputLimitingEnabled", "true", { { "MPO_Enable", 1 } } },
        { "SimplifiedWDRC_OutputLimitingEnabled", "True", { { "MPO_Enable", 0 } } },
        { "VC_VolumeHi", "12", { { "vc_Range", 24 } } },
        { "VC_VolumeHi", "-5", { { "vc_Range", -10 } } },
        { "VC_VolumeHi", "40000", { { "vc_Range", 0 } } },
        { "VC_VolumeHi", "12.5", { { "vc_Range", 0 } } },
        { "BEEPS_BeepFreq", "3", { { "sw_beep_freq", 3 } } },
        { "BEEPS_BeepLevel", "12.5", { { "sw_beep_level", 0 } } },
        { "BEEPS_BatteryFlatBeepFreq", "4", { { "warning_beep_freq", 4 } } },
        { "BEEPS_BatteryFlatBeepLevel", "5", { { "warning_beep_level", 5 } } },
        { "DDM_DDMThreshold", "6", { { "OMNI_THRES", 6 } } },
        { "DDM_DDMCutoffFrequency", "7", { { "CUTOFF_FREQ", 7 } } },
        { "DDM_EnableOpenEarMode", "1", { { "OPEN_EARMODE", 0 } } },
        { "TCOILONLY_Enabled", "false", { { "Input_Mode", 1 } } },
        { "DAIONLY_Enabled", "", { { "Input_Mode", 3 } } },
        { "FRONTANDREARMIC_Enabled", "true", { { "Input_Mode", 2 } } },
        { "FRONTMICONLY_Enabled", "true", { { "Input_Mode", 0 } } },
        { "ENRSimplified_Enabled", "true", { { "ENR_Enable", 1 } } },
        { "ENRSimplified_ENRConfig", "2", { { "ENR_Config", 2 } } },
        { "DFBC2Simplified_Enabled", "true", { { "FBC_ENABLED", 1 } } },
        { "ISS_Enabled", "true", { { "INR_Enable", 1 } } },
        { "ISS_ThresholdDb", "65", { { "INR_Config", 4 } } },
        { "ISS_ThresholdDb", "72", { { "INR_Config", 3 } } },
        { "ISS_ThresholdDb", "80", { { "INR_Config", 2 } } },
        { "ISS_ThresholdDb", "85", { { "INR_Config", 1 } } },
        { "ISS_ThresholdDb", "90", { { "INR_Config", 0 } } },
        { "ISS_ThresholdDb", "75", { { "INR_Config", 0 } } },
        { "ISS_ThresholdDb", "", { { "INR_Config", 0 } } },
        { "WNR_Enabled", "true", { { "WNR_Enable", 1 } } },
        { "WNR_SuppressionStrength", "3", { { "WNR_Config", 3 } } },
        { "WNR_DualMicModeIsEnabled", "true", { { "Dual_Mic_Mode", 1 } } },
        { "BiquadFilter_Enabled", "true", { { "BiQuad_Filter_Enable", 1 } } },
        { "BiquadFilter_InputFilter", "9", { { "Input_BiQuad", 9 } } },
        { "BiquadFilter_OutputFilter", "8", { { "Output_BiQuad", 8 } } },
        { "BiquadNoiseGen_Enabled", "true", { { "Noise_Gen_Enable", 1 } } },
        { "BiquadNoiseGen_ExternalAudioMuted", "true", { { "NG_Only", 1 } } },
        { "BiquadNoiseGen_Level", "7", { { "Noise_Gen_Level", 7 } } },
        { "BiquadNoiseGen_FilterResponse", "2", { { "Noise_Gen_Response", 2 } } },
        { "wnr_enabled", "true", {} },
        { QString(), "true", {} },
        { "MixedModePlus_Enabled", "false", {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(mappedProfile({ { c.name, c.value } }), c.stored)
            << qPrintable(c.name) << " " << qPrintable(c.value);
}

// A band's value is a decimal number rounded to the nearest step and held
// within the band's range; a text that is no number leaves the band as it was
// and is refused under the file's own name.
TEST_F(CalderProfileMappingTest, ABandValueIsRoundedAndHeldWithinItsRange)
{
    // Lies outside both ranges, -50 to 80 and 200 to 8000, so neither rounding nor holding a value
    // at an end can produce it by accident.
    constexpr int kept = -1000;
    struct Family {
        const char *name;
        const char *key;
        std::vector<std::pair<const char *, int>> values;
    };
    // Halves round away from zero: 12.5 gives 13 and -0.5 gives -1, while -0.4 gives 0. Infinity
    // counts as a number and is held at 80, but "nan" is refused, as is a decimal comma. Blanks
    // around the number do no harm.
    const Family families[] = {
        { "SimplifiedWDRC_BinGains_3", "BEQ[3]",
            { { "12.5", 13 }, { "12.4", 12 }, { "-0.5", -1 }, { "-0.4", 0 }, { "1e1", 10 },
                { " 7 ", 7 }, { "80", 80 }, { "81", 80 }, { "80.4", 80 }, { "-50", -50 },
                { "-51", -50 }, { "-1e300", -50 }, { "inf", 80 }, { "", kept }, { "twelve", kept },
                { "12,5", kept }, { "nan", kept } } },
        { "SimplifiedWDRC_EdgeFrequencies_2", "XFREQUE[2]",
            { { "1500.5", 1501 }, { "8000", 8000 }, { "40000", 8000 }, { "200", 200 },
                { "-1", 200 }, { "1.5k", kept } } },
    };
    for (const Family &family : families) {
        for (const auto &[value, stored] : family.values) {
            SCOPED_TRACE(std::string(family.name) + " " + value);
            amp->programMaps = mapVars();
            // Has to come after the clearing and before map(): a refused text must leave this
            // value standing, and an accepted one must replace it.
            amp->programMaps[0][100][family.key] = kept;
            map(profilesXml(1, { { { family.name, value } } }), 1);
            EXPECT_EQ(programOf(0).value(family.key), stored);
            // An expected value equal to kept doubles as the mark of a refused text. A number that
            // is merely out of range, such as 81, is held at the end of the range without a
            // refusal.
            EXPECT_EQ(refused,
                stored == kept ? QStringList { QString("%1 of profile 0: \"%2\" is no number")
                                                   .arg(family.name, value) }
                               : QStringList());
        }
    }
}

TEST_F(CalderProfileMappingTest, TheLastInputParamDecidesTheInputMode)
{
    struct Case {
        const char *what;
        ParamList params;
        QMap<QString, int> stored;
    };
    // The mixed mode takes its ratio and rear switch from the two params after it: 30 and "1" give
    // mode 4 with ratio 30, and "0" gives mode 5. Where they are missing, the ratio is 0 and the
    // mode 5. In the last case the telecoil param stands in the rear switch's place and still sets
    // mode 1, while the ratio stays 30.
    const Case cases[] = {
        { "telecoil then front microphone",
            { { "TCOILONLY_Enabled", "true" }, { "FRONTMICONLY_Enabled", "true" } },
            { { "Input_Mode", 0 } } },
        { "mixed with the rear on",
            { { "MixedModePlus_Enabled", "true" }, { "ratio", "30" }, { "rear", "1" } },
            { { "Input_Mode", 4 }, { "Mixing_Ratio", 30 } } },
        { "mixed with the rear off",
            { { "MixedModePlus_Enabled", "true" }, { "ratio", "30" }, { "rear", "0" } },
            { { "Input_Mode", 5 }, { "Mixing_Ratio", 30 } } },
        { "mixed as the last param",
            { { "FRONTMICONLY_Enabled", "" }, { "MixedModePlus_Enabled", "true" } },
            { { "Input_Mode", 5 }, { "Mixing_Ratio", 0 } } },
        { "mixed, then telecoil",
            { { "MixedModePlus_Enabled", "true" }, { "ratio", "30" },
                { "TCOILONLY_Enabled", "x" } },
            { { "Input_Mode", 1 }, { "Mixing_Ratio", 30 } } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(mappedProfile(c.params), c.stored) << c.what;
}

TEST_F(CalderProfileMappingTest, ADirectionalProfileTakesTheModeOfItsPattern)
{
    struct Case {
        const char *enabled;
        const char *adaption;
        const char *thresholdApplied;
        const char *pattern;
        int mode;
    };
    // With the directional part off, the plain two-microphone mode 2 stays. Adaption gives 6
    // whatever the pattern. Without adaption the pattern picks the mode: 0, 2 and 3 give 7, 8 and
    // 9 with the threshold applied, and 13, 11 and 12 without it. A pattern that is no number
    // counts as 0, hence 13.
    const Case cases[] = {
        { "false", "true", "true", "2", 2 },
        { "true", "true", "false", "2", 6 },
        { "true", "false", "true", "2", 8 },
        { "true", "false", "true", "3", 9 },
        { "true", "false", "true", "0", 7 },
        { "true", "false", "false", "2", 11 },
        { "true", "false", "false", "3", 12 },
        { "true", "false", "false", "0", 13 },
        { "true", "false", "false", "1", 10 },
        { "true", "false", "false", "x", 13 },
    };
    for (const Case &c : cases) {
        const QMap<QString, int> values = mappedProfile({ { "FRONTANDREARMIC_Enabled", "true" },
            { "DDM_FixedPolarPattern", c.pattern }, { "DDM_Enabled", c.enabled },
            { "DDM_DDMThresholdIsAppliedToFDM", c.thresholdApplied },
            { "DDM_AdaptionEnabled", c.adaption } });
        // A missing key would read as 0, which no case expects, so it fails too.
        EXPECT_EQ(values.value("Input_Mode"), c.mode)
            << c.enabled << " " << c.adaption << " " << c.thresholdApplied << " " << c.pattern;
    }
}

TEST_F(CalderProfileMappingTest, TheGlobalProfileDataNamesTheTelecoilProgram)
{
    struct Case {
        const char *what;
        QString global;
        std::vector<int> autoSwitch;
        // The marked profile's index plus one, or the number of profiles plus two when none is
        // marked: index 1 gives 2, and with three profiles -1 and 7 both give 5.
        int atcProgram;
    };
    const auto global = [](const char *value) {
        return "<globalprofiledata>" + paramsXml({ { "TCoilProfile", value } })
            + "</globalprofiledata>";
    };
    // A text that is no number reads as index 0 and so marks the first profile, whereas a number
    // outside 0 to 2 marks none.
    const Case cases[] = {
        { "the second profile", global("1"), { 0, 1, 0 }, 2 },
        { "before the first", global("-1"), { 0, 0, 0 }, 5 },
        { "past the last", global("7"), { 0, 0, 0 }, 5 },
        { "not a number: the first profile", global("one"), { 1, 0, 0 }, 1 },
        { "no global profile data: the first profile", "", { 1, 0, 0 }, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        amp->programMaps = mapVars();
        map(profilesXml(3, { {}, {}, {} }) + c.global, 3);
        // The default of -1 tells a missing mark from a mark of 0: every counted program must
        // carry one.
        for (int program = 0; program < 3; ++program)
            EXPECT_EQ(programOf(program).value("Auto_SW", -1), c.autoSwitch[size_t(program)])
                << program;
        EXPECT_EQ(amp->programCount, c.atcProgram);
    }
}

TEST_F(CalderProfileMappingTest, EveryCountedProfileIsMappedWhatTheFileHolds)
{
    // The first profile is switched off in the file; it is mapped all the same,
    // and without global profile data it is the automatic telecoil program.
    const QString inner = "<profiles><profile enabled=\"false\">"
        + paramsXml({ { "BEEPS_BeepFreq", "1" } }) + "</profile><profile>"
        + paramsXml({ { "BEEPS_BeepFreq", "2" } }) + "</profile></profiles>";
    // Three profiles are counted but two are in the file, so program 2 gets nothing but its mark
    // of 0.
    map(inner, 3);
    EXPECT_EQ(programOf(0), (QMap<QString, int> { { "sw_beep_freq", 1 }, { "Auto_SW", 1 } }));
    EXPECT_EQ(programOf(1), (QMap<QString, int> { { "sw_beep_freq", 2 }, { "Auto_SW", 0 } }));
    EXPECT_EQ(programOf(2), (QMap<QString, int> { { "Auto_SW", 0 } }));
    // Cleared so that the marks checked next can only come from a document that has no profiles
    // element at all.
    amp->programMaps = mapVars();
    map("", 2);
    EXPECT_EQ(programOf(1), (QMap<QString, int> { { "Auto_SW", 0 } }));
}

TEST_F(CalderProfileMappingTest, NoProfilesMapsNothingButTheRecords)
{
    // The document does hold a profile; the count of 0 alone keeps it out of the slot.
    map(profilesXml(0, { { { "BEEPS_BeepFreq", "1" } } }), 0);
    for (int program = 0; program < 5; ++program)
        EXPECT_TRUE(programOf(program).isEmpty());
    EXPECT_EQ(records("Calder.log"), "|numberOfPrograms: 0|tempATCprogram: 2");
}
