// Applying a Calder model's program file: where it is found, the calibration,
// the device settings, the write, and what a file that cannot be used does.
#include <QFile>
#include <QTemporaryDir>

#include "files/calderprogramfile.h"
#include "tests/files/calderfixture.h"
#include "tests/support/hostilexml.h"

namespace
{

QStringList numbered(int count, int first)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(first + i);
    return items;
}

// The search goes on one character after the start of a match, so it ends once no further match is
// found.
int count(const std::string &text, const std::string &part)
{
    int found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

} // namespace

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CalderProgramFileTest : public CalderTest
{
};

TEST_F(CalderProgramFileTest, TheLastModelWithTheIdNamesTheFile)
{
    struct Case {
        const char *what;
        const char *models;
        const char *file;
    };
    // The id is compared as text, so " 12 " and "012" do not match although both read as the
    // number 12. Models and their file elements are found at any depth, and the last match wins
    // over an earlier one.
    const Case cases[] = {
        { "one model", "<model><model-id>12</model-id><program-file>a.xml</program-file></model>",
            "a.xml" },
        { "the later of two",
            "<model><model-id>12</model-id><program-file>a.xml</program-file></model>"
            "<group><model><model-id>12</model-id><x><program-file>b.xml</program-file></x></"
            "model></group>",
            "b.xml" },
        { "blanks around the id",
            "<model><model-id> 12 </model-id><program-file>a.xml</program-file></model>", "" },
        { "leading zero",
            "<model><model-id>012</model-id><program-file>a.xml</program-file></model>", "" },
        { "another id", "<model><model-id>13</model-id><program-file>a.xml</program-file></model>",
            "" },
        { "no file", "<model><model-id>12</model-id></model>", "" },
    };
    for (const Case &c : cases) {
        writeFile("krt-conf.xml",
            QString("<root><HA-library>%1</HA-library></root>").arg(c.models).toUtf8());
        EXPECT_EQ(CalderProgramFile::fileNameOf(12), c.file) << c.what;
    }
    // A negative id is matched by its text like any other, here in a model directly below the
    // root.
    writeFile("krt-conf.xml",
        "<root><model><model-id>-5</model-id><program-file>n.xml</program-file></model></root>");
    EXPECT_EQ(CalderProgramFile::fileNameOf(-5), "n.xml");
    // A missing configuration gives an empty name, the same answer as a model that is not listed.
    QFile::remove("krt-conf.xml");
    EXPECT_EQ(CalderProgramFile::fileNameOf(12), "");
}

TEST_F(CalderProgramFileTest, TheCalibrationTakesEveryOtherItemAndFiveWords)
{
    // The first two lists are the input and output curves, the other five hold one word each. The
    // curves start at 100 and 200, so a value read back tells which item of which list it came
    // from.
    writeProgramFile(calibrationXml(
        { numbered(64, 100), numbered(64, 200), { "1" }, { "2" }, { "3" }, { "4" }, { "5" } }));
    EXPECT_TRUE(amp->setCalderCalibrationFromFile(12));
    bool received = false;
    const std::vector<int16_t> words = calibration(&received);
    // Fatal, because the lines below index into the words and must not run on an empty vector.
    ASSERT_TRUE(received);
    // The single words do not keep the file's order: the second list's word lands in fourth place,
    // after those of the third and fourth lists.
    EXPECT_EQ(std::vector<int16_t>(words.begin(), words.begin() + 5),
        std::vector<int16_t>({ 1, 3, 4, 2, 5 }));
    // The second item of each pair is the one taken: j = 0 gives item 1, value 101, and j = 31
    // gives item 63, value 163. The output curve follows the 5 words and 32 input values, from
    // word 37 on.
    for (int j = 0; j < 32; ++j) {
        EXPECT_EQ(words[size_t(5 + j)], 100 + 2 * j + 1) << j;
        EXPECT_EQ(words[size_t(37 + j)], 200 + 2 * j + 1) << j;
    }
    const QString log = records("Calder.log");
    EXPECT_TRUE(log.startsWith("|setCalderCalibrationFromFile: sCal.InputCal[0] = 101|"));
    EXPECT_TRUE(log.endsWith("|setCalderCalibrationFromFile: sCal.OutputCal[31] = 263"));
}

TEST_F(CalderProgramFileTest, CalibrationItemsThatAreNoSixteenBitNumbersAreZero)
{
    // The values under test stand at the odd places, the ones that are read; each "x" before them
    // is skipped.
    writeProgramFile(
        calibrationXml({ { "x", "-40", "x", "40000", "x", "12.5", "x", " 7", "x", "32767" } }));
    EXPECT_TRUE(amp->setCalderCalibrationFromFile(12));
    const std::vector<int16_t> words = calibration();
    // 40000 becomes 0 here and is not held at 32767 as a device setting would be. The sixth word
    // is 0 because the list has run out, and the missing lists do not make the call fail.
    EXPECT_EQ(std::vector<int16_t>(words.begin() + 5, words.begin() + 11),
        std::vector<int16_t>({ -40, 0, 0, 7, 32767, 0 }));
}

TEST_F(CalderProgramFileTest, DeviceSettingsGoToTheConfiguration)
{
    struct Case {
        const char *what;
        ParamList device;
        std::vector<ParamList> groups;
        QMap<QString, int> expected;
    };
    // Only the second group counts, and its values are taken by place: logging flag, long
    // threshold, rocker mode. Logging switched on also turns the volume control mode from 2 into
    // 3. A setting given twice keeps its last value, so the switching mode is 2. 65540 is held at
    // 32767 and does not wrap round to 4.
    const Case cases[] = {
        { "texts and flags",
            { { "BatteryCheckInterval", "30" }, { "ProfileBeepsEnabled", "true" },
                { "ProfileMaskingMode", "True" }, { "SwitchingMode", "1" },
                { "SwitchingMode", "2" }, { "Unknown", "9" }, { QString(), "4" } },
            {},
            { { "batt_check_interval", 30 }, { "sw_beep_enable", 1 },
                { "sw_beep_audio_disable", 0 }, { "sw_mode", 2 }, { "rocker_long_threshold", 0 },
                { "rocker_mode", 0 }, { "startup_delay", 0 } } },
        { "the second group switches data logging on", { { "VolumeControlMode", "2" } },
            { { { "x", "1" } }, { { "a", "true" }, { "b", "40" }, { "c", "3" } } },
            { { "user_control_mode", 3 }, { "DataLog_enable", 1 }, { "rocker_long_threshold", 40 },
                { "rocker_mode", 3 }, { "startup_delay", 0 } } },
        // The configuration holds 16-bit words: a text beyond them is held at
        // the nearer end, as a number is.
        { "texts beyond a 16-bit word",
            { { "BatteryFlatKillVoltage", "40000" }, { "SwitchingMode", "-40000" },
                { "DigitalVCStepSize", "32767" }, { "NumShutdownBeeps", "-32768" } },
            { {}, { { "a", "x" }, { "b", "99999999999" }, { "c", "65540" } } },
            { { "batt_kill_thres", 32767 }, { "sw_mode", -32768 }, { "vc_step_size", 32767 },
                { "shut_down_beep_number", -32768 }, { "rocker_long_threshold", 32767 },
                { "rocker_mode", 32767 }, { "startup_delay", 0 } } },
        { "a group value other than true changes neither", { { "VolumeControlMode", "2" } },
            { {}, { { "a", "True" }, { "b", "40" }, { "c", "3" } } },
            { { "user_control_mode", 2 }, { "rocker_long_threshold", 40 }, { "rocker_mode", 3 },
                { "startup_delay", 0 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new slot, because the whole configuration is compared and keys from
        // the case before would count as differences.
        makeSlot(100);
        amp->modelId = 12;
        writeProgramFile(profilesXml(0, {}) + deviceXml(c.device) + groupsXml(c.groups));
        EXPECT_TRUE(amp->setCalderParamsFromFile(12));
        QMap<QString, int> configuration = config();
        // Left out because the tables list only what the device settings, the groups and the
        // global data give.
        configuration.remove("num_programs");
        EXPECT_EQ(configuration, c.expected);
    }
}

TEST_F(CalderProgramFileTest, TheStartUpDelayIsTheSecondGlobalParam)
{
    // The delay is found by its place, not its name; the first param is the telecoil profile's
    // index, here -1 for none.
    writeProgramFile(profilesXml(1, { {} }) + "<globalprofiledata>"
        + paramsXml({ { "atc", "-1" }, { "delay", "6" } }) + "</globalprofiledata>");
    EXPECT_TRUE(amp->setCalderParamsFromFile(12));
    EXPECT_EQ(config().value("startup_delay"), 6);
    const QString log = records("Calder.log");
    EXPECT_TRUE(log.startsWith(
        "|setCalderParamsFromFile: modelId = 12|setCalderParamsFromFile: filename = calder.xml"
        "|numberOfPrograms: 1|tempATCprogram: 3"))
        << qPrintable(log);
}

// A band value that is no number is told in the log by its name in the file.
TEST_F(CalderProgramFileTest, ARefusedBandValueIsLoggedByItsName)
{
    writeProgramFile(profilesXml(2, { {}, { { "SimplifiedWDRC_BinGains_4", "loud" } } }));
    EXPECT_TRUE(amp->setCalderParamsFromFile(12));
    const QString log = records("Calder.log");
    // Profiles are numbered from 0, so the second one is profile 1. The recorded telecoil number
    // is the profile count plus two, 2 + 2 = 4, even though the first profile is the telecoil one
    // when global data is absent.
    EXPECT_TRUE(log.endsWith("|tempATCprogram: 4|setCalderParamsFromFile: refused "
                             "SimplifiedWDRC_BinGains_4 of profile 1: \"loud\" is no number"))
        << qPrintable(log);
}

TEST_F(CalderProgramFileTest, AppliedFileIsWrittenToTheInstrument)
{
    makeLive();
    writeProgramFile(calibrationXml({ numbered(64, 1) })
        + profilesXml(2, { { { "BEEPS_BeepFreq", "3" } }, {} })
        + deviceXml({ { "SwitchingMode", "1" } }));
    EXPECT_EQ(amp->loadCalderProgramFile(12), 0);
    const std::string sequence = calls();
    const std::vector<std::string> order
        = { "Calder_Set_Calibration()", "Calder_Get_Config()", "Calder_Set_Config()",
              "Calder_Get_Params()", "Calder_Set_Params()", "Calder_Activate()", "Calder_Load()" };
    // Each search starts where the last call was found, so the calls must come in this order,
    // though others may stand between them. The assertion is fatal because a failed search would
    // leave no valid place to go on from.
    size_t at = 0;
    for (const std::string &call : order) {
        at = sequence.find(call, at);
        ASSERT_NE(at, std::string::npos) << call << " in\n" << sequence;
    }
    EXPECT_EQ(programOf(0).value("sw_beep_freq"), 3);
    EXPECT_EQ(config().value("sw_mode"), 1);
}

TEST_F(CalderProgramFileTest, AFileThatCannotBeUsedSendsNothing)
{
    struct Case {
        std::string what;
        QByteArray conf;
        QByteArray file;
        QString error;
    };
    const auto confNaming = [](const QString &name) {
        return QString(
            "<root><model><model-id>12</model-id><program-file>%1</program-file></model></root>")
            .arg(name)
            .toUtf8();
    };
    const QByteArray calderModel = confNaming("calder.xml");
    const QString notInFolder = "the program file is not a file of the program folder: ";
    // Holds a calibration that can be read, so the cases with a bad name or a link fail for where
    // the file lies and not for what is in it.
    const QByteArray usable
        = "<calderprogram>" + calibrationXml({ { "1", "2" } }).toUtf8() + "</calderprogram>";
    QTemporaryDir outside;
    // A null byte array means that the file is not written at all, an empty one that it is written
    // with no content. An empty error text checks only that the calibration step reported the
    // failure.
    std::vector<Case> cases = {
        { "an empty program-file",
            "<root><model><model-id>12</model-id><program-file/></model></root>", "<a/>",
            "the model names no program file: " },
        { "another model",
            "<root><model><model-id>13</model-id><program-file>calder.xml</program-file></model></"
            "root>",
            "<a/>", "the model names no program file: " },
        { "no configuration", QByteArray(), "<a/>", "the model names no program file: " },
        { "no file", calderModel, QByteArray(), "" },
        { "not XML", calderModel, "<calibration><listitem>", "" },
        { "empty", calderModel, "", "" },
        { "a name that climbs out", confNaming("../calder.xml"), usable, notInFolder },
        { "an absolute name", confNaming(folder + "/calder.xml"), usable, notInFolder },
        { "a link out of the folder", confNaming("linked.xml"), usable, notInFolder },
    };
    // Cuts off the 15 characters of the opening tag and the 16 of the closing one, 31 in all,
    // since the root's name is passed separately.
    for (const HostileXml::Case &hostile :
        HostileXml::cases("calderprogram", usable.mid(15, usable.size() - 31)))
        cases.push_back({ std::string("a program file: ") + hostile.what, calderModel,
            hostile.bytes, hostile.reason });
    // Here the tags take 6 and 7 characters, 13 in all. The program file itself is usable, so the
    // failure comes from the configuration alone.
    for (const HostileXml::Case &hostile :
        HostileXml::cases("root", calderModel.mid(6, calderModel.size() - 13)))
        cases.push_back({ std::string("a configuration: ") + hostile.what, hostile.bytes, usable,
            "the model names no program file: " });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeSlot(100);
        amp->modelId = 12;
        makeLive();
        amp->restoreDefaults(QString());
        // Restoring the defaults sends calls of its own; they are dropped so that the check for no
        // calls sees only the load.
        standIn.entry<void (*)()>("calderstandin_clear")();
        // Reading the log also empties it, so the text checked later starts with the load's own
        // records.
        records("Calder.log");
        // A case that writes no file must not find the one left by the case before.
        QFile::remove("krt-conf.xml");
        QFile::remove("calder.xml");
        QFile::remove("linked.xml");
        if (!c.conf.isNull())
            writeFile("krt-conf.xml", c.conf);
        if (!c.file.isNull())
            writeFile("calder.xml", c.file);
        // QFile::copy does not overwrite, so the old copy has to go first or the link would lead
        // to an earlier case's content.
        QFile::remove(outside.filePath("calder.xml"));
        QFile::copy("calder.xml", outside.filePath("calder.xml"));
        QFile::link(outside.filePath("calder.xml"), "linked.xml");
        // Copies taken before the load: a load that fails must leave both maps as they were, with
        // no part of the file applied.
        const mapVars programs = amp->programMaps;
        const configMapVars configuration = amp->configMap;
        EXPECT_EQ(amp->loadCalderProgramFile(12), 3);
        EXPECT_EQ(calls(), "");
        EXPECT_EQ(amp->programMaps, programs);
        EXPECT_EQ(amp->configMap, configuration);
        const QString log = records("Calder.log");
        EXPECT_TRUE(log.startsWith("|setCalderCalibrationFromFile: error = " + c.error))
            << qPrintable(log);
        EXPECT_TRUE(log.endsWith("modelId:12")) << qPrintable(log);
    }
}

TEST_F(CalderProgramFileTest, RestoringDefaultsAppliesTheFileOverTheFactoryDefaults)
{
    makeLive();
    writeProgramFile(profilesXml(1, { { { "WNR_Enabled", "true" } } }));
    amp->restoreDefaults(QString());
    EXPECT_TRUE(amp->calderDefaultsApplied);
    EXPECT_EQ(programOf(0).value("WNR_Enable"), 1);
    const std::string sequence = calls();
    EXPECT_LT(sequence.find("Calder_Connect()"), sequence.find("Calder_Set_Calibration()"));
    // The defaults and the file's values reach the instrument with one load, not one for each.
    EXPECT_EQ(count(sequence, "Calder_Load()"), 1);
}

TEST_F(CalderProgramFileTest, NoMoreProfilesAreMappedThanTheSlotHasPrograms)
{
    // Seven profiles with levels 10 to 16 for a slot of five programs: 10 to 14 are stored, 15 and
    // 16 are dropped, and the huge count in the file is cut to 5.
    std::vector<ParamList> profiles;
    for (int p = 0; p < 7; ++p)
        profiles.push_back({ { "BEEPS_BeepLevel", QString::number(10 + p) } });
    // No profile is the automatic telecoil one, so none moves.
    writeProgramFile(profilesXml(2147483647, profiles) + "<globalprofiledata>"
        + paramsXml({ { "atc", "-1" } }) + "</globalprofiledata>");
    EXPECT_TRUE(amp->setCalderParamsFromFile(12));
    for (int program = 0; program < 5; ++program)
        EXPECT_EQ(programOf(program).value("sw_beep_level"), 10 + program);
    EXPECT_TRUE(records("Calder.log").contains("|numberOfPrograms: 5|"));
    // A profile mapped beyond the last program would show up here as a failed parameter write.
    EXPECT_FALSE(records("leftUi--errors.log").contains("set_a_param("));
}

TEST_F(CalderProgramFileTest, AQuickReconnectReadsTheInstrumentBack)
{
    makeLive();
    EXPECT_EQ(amp->Load(-1, false, false), 0);
    standIn.entry<void (*)()>("calderstandin_clear")();
    // A change made in the slot only; reading the instrument back must replace it.
    amp->programMaps[0][100]["EnvMod"] = 3;
    amp->CalderQuickReconnect();
    const std::string sequence = calls();
    // Position 0 means that the record begins with these four calls, with nothing before or
    // between them.
    EXPECT_EQ(
        sequence.find("Calder_Close()\nCalder_Initialize()\nCalder_Connect()\nCalder_Detect()\n"),
        0u)
        << sequence;
    EXPECT_NE(sequence.find("Calder_Read(0)"), std::string::npos);
    // The read back was the reconnect's: each program is marked unadjusted.
    EXPECT_EQ(programOf(0).value("EnvMod"), -1);
    EXPECT_FALSE(amp->holdMute);
    EXPECT_FALSE(amp->inQuickReconnect);
    EXPECT_EQ(records("Calder.log"), "|CalderQuickReconnect(): Amptype = 100");

    // Makes detection report 2, so the reconnect stops with an error. Both flags must be down
    // again on this way out too, or the slot would stay muted and in reconnect.
    standIn.entry<void (*)(const char *, int16_t)>("calderstandin_set_result")("Calder_Detect", 2);
    amp->CalderQuickReconnect();
    EXPECT_FALSE(amp->holdMute);
    EXPECT_FALSE(amp->inQuickReconnect);
    EXPECT_EQ(records("Calder.log"),
        "|CalderQuickReconnect(): ERROR...The detect for the rewrite didn't work.");
}
