/*
 * Checks what a GenericAmp reports about the model named by its modelId, read from krt-conf.xml in
 * the current folder. GenericAmpModelTest writes that file before each of its tests, which then
 * set currentAmpType and modelId and call the readers. The tests on plain GenericAmpTest need no
 * library: they judge the volume control from configMap and match serial number letters to models.
 */
#include "instrument/genericamp.h"

#include <QFile>

#include "tests/instrument/genericampfixture.h"

namespace
{

// The oddities are deliberate: id 5 occurs twice with different styles, 40000 does not fit a
// short, and one list has a blank before a quote and a comma at its end.
const char modelLibrary[] = R"(<?xml version="1.0"?>
<root><HA-library><family name="F">
  <model><model-id>5</model-id><has-volume-control>0</has-volume-control>
    <has-ATC-capability>1</has-ATC-capability>
    <show-in-config-editor>'VC_MAP','Auto_SW', 'x',</show-in-config-editor>
    <input-mux-list>'Front Mic','Telecoil'</input-mux-list>
    <multiple-receiver-models>1</multiple-receiver-models><TubingType>yes</TubingType>
    <style> BTE </style><serialNumberStyle>3</serialNumberStyle><ship-program-file>a.pgm</ship-program-file></model>
  <model><model-id>6</model-id><has-volume-control>no</has-volume-control><has-ATC-capability>0</has-ATC-capability>
    <multiple-receiver-models>40000</multiple-receiver-models><TubingType>-7</TubingType></model>
  <model><model-id>7</model-id><has-volume-control/></model>
  <model><model-id>5</model-id><style>ITE</style></model>
</family></HA-library></root>)";

class GenericAmpModelTest : public GenericAmpTest
{
protected:
    void SetUp() override
    {
        GenericAmpTest::SetUp();
        QFile file("krt-conf.xml");
        file.open(QIODevice::WriteOnly);
        // The QFile closes as it leaves this scope, so the text is complete on disk before the
        // test body runs.
        file.write(modelLibrary);
    }
};

TEST_F(GenericAmpModelTest, PropertiesAreReadInTheirForms)
{
    amp->currentAmpType = 16;
    amp->modelId = 5;
    EXPECT_FALSE(amp->hasVolumeControl());
    EXPECT_TRUE(amp->hasATCcapability());
    // Splitting at the commas gives four parts, the last one empty. The result fits a cut of one
    // character at each end of a part: in " 'x'" the blank goes instead of the opening quote,
    // which leaves "'x".
    EXPECT_EQ(amp->showInConfigEditor(), (QStringList { "VC_MAP", "Auto_SW", "'x", "" }));
    EXPECT_EQ(amp->getInputMuxNames(), (QStringList { "Front Mic", "Telecoil" }));
    EXPECT_EQ(amp->getInputMuxList(), (QStringList { "Front Mic", "Telecoil" }));
    EXPECT_EQ(amp->hasMultipleReceiverModels(), 1);
    // "yes" is no number and reads as 0.
    EXPECT_EQ(amp->getModelTubingType(), 0);
    EXPECT_EQ(amp->getStyle(), "BTE"); // the first model of the id answers
    EXPECT_EQ(amp->getSerialNumberStyle(), "3");
    EXPECT_EQ(amp->getShipProgramFile(), "a.pgm");

    amp->modelId = 6;
    // The text "no" does not deny the control; the 0 of model 5 does.
    EXPECT_TRUE(amp->hasVolumeControl());
    EXPECT_FALSE(amp->hasATCcapability());
    // 40000 is above 32767, the largest short, and reads as 0, whereas -7 below fits and is kept.
    EXPECT_EQ(amp->hasMultipleReceiverModels(), 0);
    EXPECT_EQ(amp->getModelTubingType(), -7);
    EXPECT_TRUE(amp->showInConfigEditor().isEmpty());

    // Absent and empty elements, an unknown model and no model at all.
    for (int id : { 7, 99, -1 }) {
        amp->modelId = id;
        // A property without a value reads as yes for the two capabilities, as 0 for the number
        // and as empty for texts and lists.
        EXPECT_TRUE(amp->hasVolumeControl()) << id;
        EXPECT_TRUE(amp->hasATCcapability()) << id;
        EXPECT_EQ(amp->hasMultipleReceiverModels(), 0) << id;
        EXPECT_EQ(amp->getStyle(), "") << id;
        EXPECT_TRUE(amp->getInputMuxNames().isEmpty()) << id;
    }
}

TEST_F(GenericAmpModelTest, TheOlderFamiliesHaveNoAutomaticTelecoilWhateverTheModelSays)
{
    // Model 5 claims the capability with a 1, so the refusals below come from the family type.
    amp->modelId = 5;
    for (int type : { 2, 5, 6, 1000 }) {
        amp->currentAmpType = type;
        EXPECT_FALSE(amp->hasATCcapability()) << type;
    }
}

TEST_F(GenericAmpModelTest, AMissingFileGivesTheAbsentReadings)
{
    QFile::remove("krt-conf.xml");
    amp->currentAmpType = 16;
    amp->modelId = 5;
    // The file had said 0 for model 5, so this yes is the reading of an absent value.
    EXPECT_TRUE(amp->hasVolumeControl());
    EXPECT_EQ(amp->getShipProgramFile(), "");
}

TEST_F(GenericAmpTest, TheVolumeControlIsJudgedFromTheConfiguration)
{
    struct Case {
        int ampType;
        QMap<QString, int> config;
        bool vc;
    };
    // The deciding key depends on the family: VC_MAP for 16, VC_Enable for 21 and 24, and three
    // values together for 100, where only rocker_mode separates the first two rows.
    const Case cases[] = {
        { 16, { { "VC_MAP", 1 } }, true },
        { 16, { { "VC_MAP", 0 } }, false },
        { 16, {}, true }, // a missing value reads -2
        { 21, { { "VC_Enable", 0 } }, false },
        { 24, { { "VC_Enable", 1 } }, true },
        { 100, { { "vc_Range", 5 }, { "user_control_mode", 3 }, { "rocker_mode", 2 } }, false },
        { 100, { { "vc_Range", 5 }, { "user_control_mode", 3 }, { "rocker_mode", 1 } }, true },
        { 100, { { "vc_Range", 0 }, { "user_control_mode", 1 } }, false },
        { -1, { { "VC_MAP", 1 } }, false },
    };
    for (const Case &c : cases) {
        amp->currentAmpType = c.ampType;
        // The whole map is replaced, so the empty row for 16 does not inherit VC_MAP 0 from the
        // row before it.
        amp->configMap[c.ampType] = c.config;
        EXPECT_EQ(amp->hasVC(), c.vc) << c.ampType;
    }
}

TEST_F(GenericAmpTest, SerialNumberLettersNameTheirModels)
{
    // The digit after the letter does not disturb the match.
    EXPECT_EQ(GenericAmp::modelNameFromSerialLetter("P7"), "BTE power");
    EXPECT_EQ(GenericAmp::modelNameFromSerialLetter("J"), "BTE power plus 2.0");
    EXPECT_EQ(GenericAmp::modelNameFromSerialLetter("I"), "Unknown Model");
    // Letters are matched by case: "P" is known, "p" is not.
    EXPECT_EQ(GenericAmp::modelNameFromSerialLetter("p"), "Unknown Model");
    EXPECT_EQ(GenericAmp::modelNameFromSerialLetter(""), "Unknown Model");
    for (int id : { 145, 1025 }) {
        amp->setModelId(id);
        EXPECT_TRUE(amp->isModelLetterOfModelId("P")) << id;
        EXPECT_FALSE(amp->isModelLetterOfModelId("A")) << id;
    }
    amp->setModelId(-1);
    EXPECT_FALSE(amp->isModelLetterOfModelId("A"));
    EXPECT_FALSE(amp->isModelLetterOfModelId(""));
    amp->setModelId(178);
    EXPECT_TRUE(amp->isModelLetterOfModelId("T"));
}

} // namespace
