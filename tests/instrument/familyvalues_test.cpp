#include "instrument/genericamp.h"

#include "app/quilldata.h"
#include "bridge/paramsdictionary.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/tuningarraylinks.h"
#include "platform/com/comptr.h"
#include "tests/instrument/genericampfixture.h"

namespace {

// What a slot answers of its family, for every family code and for codes
// that name none.
struct FamilyCase {
    int ampType;
    int channels;
    int programSlots;
    bool atc;
    int telecoilInput;
    bool testTone;
    int nl2FamilyOption;
};

const FamilyCase cases[] = {
    {2, 2, 4, false, 0, false, 1},    {5, 4, 4, false, 0, false, 1},  {1000, 4, 4, false, 0, false, 1},
    {6, 4, 4, false, 0, false, 1},    {7, 4, 5, true, 0, true, 1},    {8, 4, 5, true, 0, false, 1},
    {9, 2, 5, true, 2, true, 1},      {16, 2, 5, true, 2, true, 1},   {18, 2, 5, true, 2, true, 1},
    {10, 8, 5, true, 2, true, 2},     {20, 8, 5, true, 2, true, 2},   {19, 4, 5, true, 2, true, 1},
    {21, 4, 5, true, 0, true, 1},     {1001, 6, 5, true, 0, true, 1}, {23, 8, 5, true, 2, true, 2},
    {24, 16, 5, true, 2, true, 2},    {100, 8, 5, true, 1, false, 1}, {-1, 0, 0, true, 0, false, 1},
    {17, 0, 0, true, 0, false, 1},
};

TEST_F(GenericAmpTest, EachFamilyAnswersItsChannelsProgramsTelecoilAndTones)
{
    for (const FamilyCase &c : cases) {
        amp->currentAmpType = c.ampType;
        EXPECT_EQ(amp->numberOfChannels(), c.channels) << c.ampType;
        EXPECT_EQ(amp->getMaxProgramCount(), c.programSlots) << c.ampType;
        EXPECT_EQ(amp->supportsATC(), c.atc) << c.ampType;
        EXPECT_EQ(amp->telecoilInputCode(), c.telecoilInput) << c.ampType;
        EXPECT_EQ(amp->supportsTestTone(), c.testTone) << c.ampType;
        EXPECT_EQ(amp->getFamilyOptionForNl2(), c.nl2FamilyOption) << c.ampType;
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
    {2, "number_of_programs", nullptr, 10, 2, 15, "LC_threshold", {10, 10}},
    {5, "number_of_programs", nullptr, 10, 5, 21, "CC_ratio", {10, 10}},
    {1000, "number_of_programs", nullptr, 10, 1000, 21, "CC_ratio", {10, 10}},
    {6, "number_of_programs", nullptr, 16, 6, 21, "CC_ratio", {10, 10}},
    {7, "number_of_programs", "Auto_Tcoil", 17, 7, 21, "CC_ratio", {10, 10}},
    {8, "number_of_programs", "ATC", 17, 8, 19, "CC_ratio", {10, 20}},
    {9, "number_of_programs", "ATC", 17, 9, 17, "threshold", {10, 20}},
    {16, "number_of_programs", "ATC", 17, 16, 17, "threshold", {10, 20}},
    {18, "number_of_programs", "ATC", 17, 18, 17, "threshold", {10, 20}},
    {10, "number_of_programs", "ATC", 15, 20, 36, "BEQ1_gain", {20, 10}},
    {20, "number_of_programs", "ATC", 15, 20, 36, "BEQ1_gain", {10, 10}}, // no telecoil input
    {19, "number_of_programs", "ATC", 16, 19, 19, "CR3", {10, 20}},
    {21, "number_of_programs", "ATC", 16, 21, 19, "C3_ratio", {10, 20}},
    {1001, "number_of_programs", "Auto_Telecoil_Enable", 16, 1001, 30, "C2_MPO", {10, 20}},
    {23, "number_of_programs", "ATC", 15, 23, 36, "C2_MPO", {20, 10}},
    {24, "Num_Programs", "Auto_Telecoil", 17, 24, 64, "Comp_Threshold_1", {20, 10}},
    {100, "num_programs", nullptr, 0, 100, 56, "BEQ[3]", {10, 10}},
    {-1, "number_of_programs", nullptr, 0, -1, 0, "", {10, 10}},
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
        amp->Detect(detected, info.get());
        EXPECT_EQ(detected.size(), c.detectedKeys);
        EXPECT_EQ(amp->ampType(), c.typeAfterNewerAlgorithm);
    }
}
