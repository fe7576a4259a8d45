#include "instrument/genericamp.h"

#include "app/quilldata.h"
#include "bridge/paramsdictionary.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/amptypecode.h"
#include "instrument/tuningarraylinks.h"
#include "platform/com/comptr.h"
#include "tests/instrument/genericampfixture.h"

namespace
{

// Turning the automatic telecoil on, from two programs in use: a family with
// the program moves its last slot's program behind the two and gives it the
// family's telecoil input; a family without it keeps its programs.
struct AtcCase {
    int ampType;
    const char *inputKey; // null: no ATC program
    int telecoilInput;
    const char *configSwitch; // null: the switch is each program's "Auto_SW"
};

const AtcCase atcCases[] = {
    { 2, nullptr, 0, nullptr },
    { 5, nullptr, 0, nullptr },
    { 1000, nullptr, 0, nullptr },
    { 6, nullptr, 0, nullptr },
    { 7, "input_mux", 0, "Auto_Tcoil" },
    { 8, "input_mux", 2, "ATC" },
    { 9, "input_mux", 2, "ATC" },
    { 16, "input_mux", 2, "ATC" },
    { 18, "input_mux", 2, "ATC" },
    { 10, "input_mux", 2, "ATC" },
    { 20, "input_mux", 2, "ATC" },
    { 19, "input_mux", 2, "ATC" },
    { 21, "input_mux", 0, "ATC" },
    { 1001, "input_mux", 0, "Auto_Telecoil_Enable" },
    { 23, "input_mux", 2, "ATC" },
    { 24, "Input_Mux", 2, "Auto_Telecoil" },
    { 100, "Input_Mode", 1, nullptr },
};

TEST_F(GenericAmpTest, TheAutomaticTelecoilProgramTakesTheFamilysLastSlotAndTelecoilInput)
{
    glb_data.currentRLChannel = 0;
    for (const AtcCase &c : atcCases) {
        SCOPED_TRACE(c.ampType);
        amp->currentAmpType = c.ampType;
        amp->configMap.clear();
        if (c.configSwitch)
            amp->configMap[c.ampType][c.configSwitch] = 0;
        for (int program = 0; program < 5; ++program)
            amp->programMaps[size_t(program)][c.ampType]
                = { { "Marker", program + 1 }, { "Auto_SW", 0 } };
        amp->setProgramCount(2);
        amp->programCount = 2;
        amp->enableATC(1);
        if (!c.inputKey) {
            EXPECT_EQ(amp->getProgramCount(), 2);
            for (int program = 0; program < 5; ++program)
                EXPECT_EQ(amp->programMaps[size_t(program)][c.ampType].value("Marker"), program + 1)
                    << program;
            continue;
        }
        EXPECT_EQ(amp->getProgramCount(), 3);
        EXPECT_EQ(amp->programMaps[2][c.ampType].value("Marker"), 5) << "the last slot's program";
        EXPECT_EQ(amp->programMaps[4][c.ampType].value("Marker"), 3);
        EXPECT_EQ(amp->programMaps[2][c.ampType].value(c.inputKey, -1), c.telecoilInput);
    }
}

// The automatic telecoil program's input is the one the family's own labels
// call "Telecoil", wherever the family has it. Miravo's inputs hold none (its
// second is "Input 2"), and Calder's input has no catalogue row.
TEST_F(GenericAmpTest, TheAutomaticTelecoilInputIsTheFamilysOwnTelecoil)
{
    const QString telecoil = QStringLiteral("Telecoil");
    for (const AtcCase &c : atcCases) {
        if (!c.inputKey)
            continue;
        SCOPED_TRACE(c.ampType);
        amp->currentAmpType = c.ampType;
        const QString key = QString::fromLatin1(c.inputKey);
        if (!findAmpParameter(c.ampType, key)) {
            EXPECT_EQ(c.ampType, AmpTypeCode::typeCalder);
            continue;
        }
        if (ampParamLabelIndex(c.ampType, key, telecoil) < 0) {
            EXPECT_EQ(c.ampType, AmpTypeCode::typeCadmo4);
            continue;
        }
        EXPECT_EQ(ampParamValueLabelRaw(c.ampType, key, amp->telecoilInputCode()), telecoil);
    }
}

} // namespace

// Where each family keeps its keys: the count of programs in use and the
// automatic telecoil switch, the keys that detection copies and the family a
// newer algorithm makes of the slot, the parameters that hold the tuning
// arrays, and which preamplifier gain of a telecoil program the telecoil gain
// fixes.
struct KeysCase {
    int ampType;
    const char *programCount;
    const char *atcSwitch; // null: no ATC program, or a switch in the program (Calder)
    int detectedKeys;
    int typeAfterNewerAlgorithm;
    int tuningLinks;
    const char *fourthLink;
    int telecoilGains[2];
};

const KeysCase keysCases[] = {
    { 2, "number_of_programs", nullptr, 10, 2, 15, "LC_threshold", { 10, 10 } },
    { 5, "number_of_programs", nullptr, 10, 5, 21, "CC_ratio", { 10, 10 } },
    { 1000, "number_of_programs", nullptr, 10, 1000, 21, "CC_ratio", { 10, 10 } },
    { 6, "number_of_programs", nullptr, 16, 6, 21, "CC_ratio", { 10, 10 } },
    { 7, "number_of_programs", "Auto_Tcoil", 17, 7, 21, "CC_ratio", { 10, 10 } },
    { 8, "number_of_programs", "ATC", 17, 8, 19, "CC_ratio", { 10, 20 } },
    { 9, "number_of_programs", "ATC", 17, 9, 17, "threshold", { 10, 20 } },
    { 16, "number_of_programs", "ATC", 17, 16, 17, "threshold", { 10, 20 } },
    { 18, "number_of_programs", "ATC", 17, 18, 17, "threshold", { 10, 20 } },
    { 10, "number_of_programs", "ATC", 15, 20, 36, "BEQ1_gain", { 20, 10 } },
    { 20, "number_of_programs", "ATC", 15, 20, 36, "BEQ1_gain", { 10, 10 } }, // no telecoil input
    { 19, "number_of_programs", "ATC", 16, 19, 19, "CR3", { 10, 20 } },
    { 21, "number_of_programs", "ATC", 16, 21, 19, "C3_ratio", { 10, 20 } },
    { 1001, "number_of_programs", "Auto_Telecoil_Enable", 16, 1001, 30, "C2_MPO", { 10, 20 } },
    { 23, "number_of_programs", "ATC", 15, 23, 36, "C2_MPO", { 20, 10 } },
    { 24, "Num_Programs", "Auto_Telecoil", 17, 24, 64, "Comp_Threshold_1", { 20, 10 } },
    { 100, "num_programs", nullptr, 0, 100, 56, "BEQ[3]", { 10, 10 } },
    { -1, "number_of_programs", nullptr, 0, -1, 0, "", { 10, 10 } },
};

TEST_F(GenericAmpTest, EachFamilyKeepsItsKeysWhereItsMapsHoldThem)
{
    glb_data.currentRLChannel = 0;
    for (const KeysCase &c : keysCases) {
        SCOPED_TRACE(c.ampType);
        amp->currentAmpType = c.ampType;
        amp->configMap.clear();
        amp->setProgramCount(3);
        EXPECT_EQ(amp->configMap[c.ampType].value(c.programCount, -1), 2);
        if (c.atcSwitch) {
            amp->configMap[c.ampType][c.atcSwitch] = 1;
            EXPECT_TRUE(amp->isATCenabled());
            amp->configMap[c.ampType][c.atcSwitch] = 0;
            EXPECT_FALSE(amp->isATCenabled());
        }

        const QVector<TuningArrayLink> links = tuningArrayLinks(*amp);
        EXPECT_EQ(links.size(), c.tuningLinks);
        EXPECT_EQ(links.value(3).name.toStdString(), c.fourthLink);

        const QString input = c.ampType == 24 ? "Input_Mux" : "input_mux";
        amp->programMaps[0][c.ampType][input] = ampParamLabelIndex(c.ampType, input, "Telecoil");
        amp->preampGain = 10;
        amp->telecoilPreampGain = 20;
        EXPECT_EQ(amp->preampParamValidate(0, 0), c.telecoilGains[0]);
        EXPECT_EQ(amp->preampParamValidate(0, 1), c.telecoilGains[1]);

        QMap<QString, int> detected;
        const auto info = com::Ptr<ParamsDictionary>::adopt(new ParamsDictionary);
        info->Add("AlgVer_Major", 4);
        static_cast<void>(amp->Detect(detected, info.get())); // The case looks at the keys.
        EXPECT_EQ(detected.size(), c.detectedKeys);
        EXPECT_EQ(amp->ampType(), c.typeAfterNewerAlgorithm);
    }
}
