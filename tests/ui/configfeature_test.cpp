/*
 * Builds configuration features for the instruments in glb_data and compares their value, maximum,
 * texts and label with a table of expected results. Each table row carries settings in "key=value"
 * form; prepare writes them into an instrument, and featureOf then builds the feature from the
 * catalogue record of the key. The instruments are global state: slot 0 reads ha1 and slot 1 reads
 * ha2, so prepare has to run on the right one before featureOf. Smaller tests cover the choice of
 * slot, the step texts by key and the plain list generators.
 */
#include <QtTest>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "instrument/slotstate.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/finalization/configfeature.h"
#include "ui/finalization/configfeaturetexts.h"

namespace
{

// A slot holding an instrument of the family at its own settings. A live one
// has an older chip, whose volume control is not digital; a simulated one
// always counts as digital.
void prepare(GenericAmp &amp, int family, bool live, const QStringList &settings)
{
    amp.setAmpType(family);
    amp.noLiveInstrument = !live;
    amp.algVerMajor = 1;
    amp.algVerMinor = 0;
    // Both the configuration and the programs are emptied before the defaults go in, so nothing
    // stored by an earlier row can reach this one.
    amp.configMap.clear();
    for (auto &program : amp.programMaps)
        program.clear();
    // Family -1 stands for no instrument: the slot stays empty, which is how cleanup uses this
    // function.
    if (family != -1)
        amp.applyHardCodedDefaults();
    // Settings go in after the defaults, to override them, and in list order. One key may
    // therefore come twice: "VC_Range=0" followed by "VC_Range=3" ends with 3.
    for (const QString &setting : settings) {
        const QStringList parts = setting.split('=');
        // The word "absent" takes the key out of the map. That differs from storing 0, because 0
        // is a valid code for many keys, while a missing key makes some texts read "NOT ACTIVE".
        if (parts.value(1) == "absent")
            amp.configMap[family].remove(parts[0]);
        else
            amp.set_a_config_short(parts[0], short(parts.value(1).toInt()));
    }
}

// Passes the fields of the catalogue record on unchanged, so a feature starts from the same limits
// and labels as the catalogue. The result depends on what the slot's instrument holds at this
// moment, hence the call to prepare beforehand.
ConfigFeature featureOf(int family, const QString &key, int slot)
{
    const AmpParameter *record = findAmpParameter(family, key);
    // qFatal ends the whole program, so a mistyped key in a row stops here with its name and the
    // null record is not read below.
    if (!record)
        qFatal("no catalogue record %d %s", family, qPrintable(key));
    return ConfigFeature(record->ampType, record->key, record->displayName, record->paramClass,
        slot, record->min, record->max, record->step, record->valueLabels);
}

// Gives the expected texts for rows where the feature should leave the catalogue's labels as they
// are. The key must exist, since the record is used without a check. The table functions call it
// while they build their rows, before any instrument is prepared.
QStringList catalogueLabels(int family, const QString &key)
{
    return findAmpParameter(family, key)->valueLabels;
}

} // namespace

using namespace ConfigFeatureTexts;

// QtTest runs init and cleanup around each row of a table as well as around each plain test, so
// every row starts with a new conf file and ends with both instruments emptied.
class ConfigFeatureTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The conf file below has a relative name, so the scratch folder must be entered before it
        // is opened.
        scratch.enter();
        QFile conf("krt-conf.xml");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // The QFile is local to init; its destructor flushes and closes the file before the test
        // body runs.
        conf.write("<root><manufacturer-id>7</manufacturer-id></root>");
    }
    void cleanup()
    {
        // Both instruments are reset, whichever the test used, because they outlive the test
        // object's rows.
        prepare(glb_data.ha1, -1, false, {});
        prepare(glb_data.ha2, -1, false, {});
        scratch.leave();
    }

    void featureFollowsTheConfiguration_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("key");
        // The expected value is what the feature shows, which may differ from the stored number.
        // The maximum is a separate column because it does not have to match the number of texts.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("label");

        // The stored position 9 becomes 1, an index into the five texts, and the maximum drops to
        // 4, the last index.
        QTest::newRow("Cadmo start-up, five buckets")
            << 10 << false << QStringList { "VC_MAP=2", "VC_Range=0", "VC_Startup=9" }
            << "VC_Startup" << 1 << 4 << startupVolumeTexts5() << "VC Startup";
        // Range 4 leaves three texts, so the maximum is 2 and the stored 22 falls in the last one.
        QTest::newRow("Cadmo start-up, three buckets")
            << 10 << false << QStringList { "VC_MAP=2", "VC_Range=4", "VC_Startup=22" }
            << "VC_Startup" << 2 << 2
            << QStringList { "Full Volume", "Half Volume", "Minimum Volume" } << "VC Startup";
        // A rocker does no grouping: the stored 7 stays 7 and means "-14 dB". Range 2 is ten steps
        // of 2 dB, which with "Max" makes eleven texts and a maximum of 10.
        QTest::newRow("Cadmo rocker start-up in 2 dB steps")
            << 10 << false << QStringList { "VC_MAP=3", "VC_Range=2", "VC_Startup=7" }
            << "VC_Startup" << 7 << 10
            << QStringList { "Max", "-2 dB", "-4 dB", "-6 dB", "-8 dB", "-10 dB", "-12 dB",
                   "-14 dB", "-16 dB", "-18 dB", "-20 dB" }
            << "VC Startup";
        // Startup 12 is stored while range 0 gives fifteen steps; range 3 then leaves five. The
        // feature still reports 12 although its maximum is now 5, so a value above maxValue is
        // possible and users of the feature must allow for it.
        QTest::newRow("Cadmo rocker start-up left from a wider range")
            << 10 << false
            << QStringList { "VC_MAP=3", "VC_Range=0", "VC_Startup=12", "VC_Range=3" }
            << "VC_Startup" << 12 << 5
            << QStringList { "Max", "-3 dB", "-6 dB", "-9 dB", "-12 dB", "-15 dB" } << "VC Startup";
        // With the analog source the stored 20 is shown as 0, while the catalogue's labels and its
        // maximum of 31 stay.
        QTest::newRow("Cadmo analog volume control")
            << 10 << false << QStringList { "VC_MAP=1", "VC_Startup=20" } << "VC_Startup" << 0 << 31
            << catalogueLabels(10, "VC_Startup") << "VC Startup";
        QTest::newRow("Cadmo digital sources")
            << 10 << false << QStringList { "VC_MAP=3" } << "VC_MAP" << 3 << 3
            << QStringList { "Off", "Analog", "Digital", "Rocker" } << "Volume Control";
        // The older chip loses "Rocker", so the maximum is 2 here against 3 in the row before.
        QTest::newRow("Cadmo older chip, sources")
            << 10 << true << QStringList { "VC_MAP=2" } << "VC_MAP" << 2 << 2
            << QStringList { "Off", "Analog", "Digital" } << "Volume Control";
        // The texts are the five buckets and 31 falls in the last, index 4, yet the maximum
        // remains 31. Here the maximum cannot be used to count the texts.
        QTest::newRow("Cadmo older chip, start-up keeps the catalogue maximum")
            << 10 << true << QStringList { "VC_MAP=2", "VC_Range=1", "VC_Startup=31" }
            << "VC_Startup" << 4 << 31 << startupVolumeTexts5() << "VC Startup";
        QTest::newRow("Cadmo rocker step ranges")
            << 10 << false << QStringList { "VC_MAP=3", "VC_Range=1" } << "VC_Range" << 1 << 4
            << QStringList { "15 Steps of 3dB", "10 Steps of 3dB", "10 Steps of 2dB",
                   "5 Steps of 3dB", "5 Steps of 2dB" }
            << "VC Range";
        // Same key as in the Cadmo row above but another list: code 1 is "10 Steps of 3dB" in
        // both, while code 2 is fifteen steps of 2 dB here and ten there.
        QTest::newRow("Tarn digital step ranges")
            << 9 << false << QStringList { "VC_MAP=1", "VC_Range=4" } << "VC_Range" << 4 << 4
            << QStringList { "14 Steps of 3dB", "10 Steps of 3dB", "15 Steps of 2dB",
                   "10 Steps of 2dB", "5 Steps of 2dB" }
            << "VC Range";
        QTest::newRow("Tarn digital enable")
            << 9 << false << QStringList { "VC_MAP=1" } << "VC_MAP" << 1 << 1
            << QStringList { "Disabled", "Enabled" } << "Volume Control";
        QTest::newRow("TarnNr digital enable")
            << 16 << false << QStringList { "VC_MAP=1" } << "VC_MAP" << 1 << 1
            << QStringList { "Disabled", "Enabled" } << "Volume Control";
        QTest::newRow("TarnNr digital step ranges")
            << 16 << false << QStringList { "VC_MAP=1", "VC_Range=2" } << "VC_Range" << 2 << 4
            << QStringList { "14 Steps of 3dB", "10 Steps of 3dB", "15 Steps of 2dB",
                   "10 Steps of 2dB", "5 Steps of 2dB" }
            << "VC Range";
        // The expected texts come from the catalogue itself, so a changed label there does not
        // break this row; only a replacement made by the feature does.
        QTest::newRow("Halcyra digital ranges keep their labels")
            << 18 << false << QStringList { "VC_MAP=1", "VC_Range=2" } << "VC_Range" << 2 << 4
            << catalogueLabels(18, "VC_Range") << "VC Range";
        QTest::newRow("Cadmo4 sources keep their labels")
            << 20 << false << QStringList { "VC_MAP=2" } << "VC_MAP" << 2 << 2
            << catalogueLabels(20, "VC_MAP") << "Volume Control";
        QTest::newRow("VarnellEG step size in a digital mode")
            << 19 << false << QStringList { "VC_Mode=1", "VC_Stepsize=1" } << "VC_Stepsize" << 1
            << 2 << QStringList { "1 dB", "2 dB", "3 dB" } << "VC Stepsize";
        // The mode changes the meaning of one key: with VC_Mode=0 the step size turns into a range
        // with five texts, and the label changes to "VC Range" too.
        QTest::newRow("VarnellEG analog range")
            << 19 << false << QStringList { "VC_Mode=0", "VC_Stepsize=4" } << "VC_Stepsize" << 4
            << 4 << QStringList { "50 dB", "40 dB", "30 dB", "20 dB", "10 dB" } << "VC Range";
        // An inactive feature has one text and a maximum of 0. Here the stored 1 is also shown as
        // 0, whereas the Velion6 rows below keep their stored value.
        QTest::newRow("VarnellEG steps while analog")
            << 19 << false << QStringList { "VC_Mode=0", "VC_NumSteps=1" } << "VC_NumSteps" << 0
            << 0 << QStringList { "NOT ACTIVE" } << "VC Number of steps";
        QTest::newRow("Velion6 digital steps while analog")
            << 1001 << false << QStringList { "VC_Mode=0", "VC_DigitalNumSteps=1" }
            << "VC_DigitalNumSteps" << 1 << 0 << QStringList { "NOT ACTIVE" }
            << "VC Digital Number of Steps";
        QTest::newRow("Velion6 analog range while digital")
            << 1001 << false << QStringList { "VC_Mode=1", "VC_AnalogRange=2" } << "VC_AnalogRange"
            << 2 << 0 << QStringList { "NOT ACTIVE" } << "VC Analog Range";
        // Unlike Velion6, the maximum stays 1 although only "NOT ACTIVE" is offered.
        QTest::newRow("Velion4 digital steps while analog keep the catalogue maximum")
            << 21 << false << QStringList { "VC_Mode=0", "VC_DigitalNumSteps=0" }
            << "VC_DigitalNumSteps" << 0 << 1 << QStringList { "NOT ACTIVE" }
            << "VC Number of Steps";
        // Step count code 1 means ten steps and size code 5 means 6 dB, so the list runs from
        // "Max" to "-60 dB". The maximum is still 31, far beyond the eleven texts.
        QTest::newRow("Velion4 start-up in 6 dB steps")
            << 21 << false
            << QStringList { "VC_Mode=1", "VC_DigitalNumSteps=1", "VC_DigitalStepSize=5",
                   "VC_Startup=3" }
            << "VC_Startup" << 3 << 31
            << QStringList { "Max", "-6 dB", "-12 dB", "-18 dB", "-24 dB", "-30 dB", "-36 dB",
                   "-42 dB", "-48 dB", "-54 dB", "-60 dB" }
            << "VC Start Up Position";
        QTest::newRow("Velion4 start-up with an unknown step size")
            << 21 << false
            << QStringList { "VC_Mode=2", "VC_Startup=0", "VC_DigitalNumSteps=0",
                   "VC_DigitalStepSize=absent" }
            << "VC_Startup" << 0 << 31 << QStringList { "NOT ACTIVE" } << "VC Start Up Position";
        // Automatic saving makes the power-on position inactive even in a digital mode; the next
        // row turns it off and gets the step list for the same stored 2.
        QTest::newRow("Velion8 power-on position while saving automatically")
            << 23 << false
            << QStringList { "VC_Mode=1", "AutoSave_Enable=1", "VC_Digital_Startup=2" }
            << "VC_Digital_Startup" << 2 << 31 << QStringList { "NOT ACTIVE" }
            << "VC Power On Position";
        QTest::newRow("Velion8 power-on position")
            << 23 << false
            << QStringList { "VC_Mode=1", "AutoSave_Enable=0", "VC_Digital_Numsteps=0",
                   "VC_Digital_Stepsize=0", "VC_Digital_Startup=2" }
            << "VC_Digital_Startup" << 2 << 31
            << QStringList { "Max", "-1 dB", "-2 dB", "-3 dB", "-4 dB", "-5 dB" }
            << "VC Power On Position";
        // Ten steps offer three prompts and five steps offer five, but the maximum is 4 in both
        // cases.
        QTest::newRow("Velion8 prompts for ten steps")
            << 23 << false
            << QStringList { "VC_Mode=3", "VC_Digital_Numsteps=1", "VC_Prompt_Mode=1" }
            << "VC_Prompt_Mode" << 1 << 4
            << QStringList { "None", "Press Beeps with Min & Max Beeps",
                   "Press Beeps with Min & Max Voice Prompts" }
            << "VC Prompt Mode";
        QTest::newRow("Velion8 prompts for five steps")
            << 23 << false
            << QStringList { "VC_Mode=3", "VC_Digital_Numsteps=0", "VC_Prompt_Mode=0" }
            << "VC_Prompt_Mode" << 0 << 4
            << QStringList { "None", "Press Beeps with Min & Max Beeps",
                   "Press Beeps with Min & Max Voice Prompts",
                   "Beeps Indicate Volume on Every Press",
                   "Voice Prompt Indicates Volume Position" }
            << "VC Prompt Mode";
        QTest::newRow("Velion8 prompts without a step count")
            << 23 << false
            << QStringList { "VC_Mode=3", "VC_Digital_Numsteps=absent", "VC_Prompt_Mode=0" }
            << "VC_Prompt_Mode" << 0 << 4 << QStringList { "NOT ACTIVE" } << "VC Prompt Mode";
        // The analog range is inactive here, as it would be in a digital mode; a missing mode is
        // not read as 0.
        QTest::newRow("Velion8 mode absent counts as digital")
            << 23 << false << QStringList { "VC_Mode=absent", "VC_Analog_Range=1" }
            << "VC_Analog_Range" << 1 << 4 << QStringList { "NOT ACTIVE" } << "VC Analog Range";
        // number_of_programs counts from zero: 2 means three programs, and the stored start-up 1
        // selects the text "2".
        QTest::newRow("Velion6 power-on program of three programs")
            << 1001 << false << QStringList { "number_of_programs=2", "Program_StartUp=1" }
            << "Program_StartUp" << 1 << 3 << QStringList { "1", "2", "3" } << "Power On Program";
        QTest::newRow("Velion4 power-on program of two programs")
            << 21 << false << QStringList { "number_of_programs=1", "Program_StartUp=1" }
            << "Program_StartUp" << 1 << 3 << QStringList { "1", "2" } << "Power On Program";
        // The automatic telecoil program is the third: Velion4 starts in a
        // regular program only, Velion6 in any.
        QTest::newRow("Velion4 power-on program with the automatic telecoil")
            << 21 << false << QStringList { "number_of_programs=2", "ATC=1", "Program_StartUp=1" }
            << "Program_StartUp" << 1 << 3 << QStringList { "1", "2" } << "Power On Program";
        QTest::newRow("Velion6 power-on program with the automatic telecoil")
            << 1001 << false
            << QStringList { "number_of_programs=2", "Auto_Telecoil_Enable=1", "Program_StartUp=1" }
            << "Program_StartUp" << 1 << 3 << QStringList { "1", "2", "3" } << "Power On Program";
        QTest::newRow("Velion8 power-on program of three programs")
            << 23 << false << QStringList { "number_of_programs=2", "PGM_Startup=2" }
            << "PGM_Startup" << 2 << 3 << QStringList { "1", "2", "3" } << "Power On Program";
        QTest::newRow("Halcyra threshold keeps its labels")
            << 18 << false << QStringList { "Threshold=60" } << "Threshold" << 60 << 75
            << catalogueLabels(18, "Threshold") << "Threshold";
    }
    void featureFollowsTheConfiguration()
    {
        QFETCH(int, family);
        QFETCH(bool, live);
        QFETCH(QStringList, settings);
        QFETCH(QString, key);
        // Must come before featureOf, which reads the prepared instrument through slot 0.
        prepare(glb_data.ha1, family, live, settings);
        const ConfigFeature feature = featureOf(family, key, 0);
        // A new feature has no pending change, so its starting value equals the shown one even
        // where the stored number was converted.
        QCOMPARE(feature.initialValue, feature.value);
        QTEST(feature.value, "value");
        QTEST(feature.maxValue, "maxValue");
        QTEST(feature.texts, "texts");
        QTEST(feature.label, "label");
        QCOMPARE(feature.buttonCode, 0);
        QCOMPARE(feature.key, key);
    }

    // A stored step size beyond the present mode's last one is corrected in the
    // instrument's configuration; both values see the correction.
    void aStepSizeIsShownAsStored_data()
    {
        // The digital modes have three step sizes, 0 to 2, so 3 and 4 lie beyond them, 2 is the
        // last that fits, and 4 fits the five analog ranges.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("stored");
        QTest::newRow("3 while digital") << 1 << 3;
        QTest::newRow("4 while digital") << 2 << 4;
        QTest::newRow("2 while digital") << 1 << 2;
        QTest::newRow("4 while analog") << 0 << 4;
    }
    // Building the feature changes nothing: a step size beyond what the mode
    // takes is held where it arrives, not where it is shown.
    void aStepSizeIsShownAsStored()
    {
        QFETCH(int, mode);
        QFETCH(int, stored);
        prepare(glb_data.ha1, 19, false,
            { QString("VC_Mode=%1").arg(mode), QString("VC_Stepsize=%1").arg(stored) });
        // The snapshot is taken after prepare and before the feature is built, so the final
        // comparison catches any write made by the constructor.
        const SlotState held = SlotState::of(glb_data.ha1);
        const ConfigFeature feature = featureOf(19, "VC_Stepsize", 0);
        QCOMPARE(feature.value, stored);
        QCOMPARE(feature.initialValue, stored);
        QVERIFY(SlotState::of(glb_data.ha1) == held);
    }

    // Slot 1 reads the second instrument only.
    void slotChoosesTheInstrument()
    {
        // The two slots share a family but differ in mode and stored value, so reading the wrong
        // instrument would show in the value, the texts and the label.
        prepare(glb_data.ha1, 19, false, { "VC_Mode=0", "VC_Stepsize=4" });
        prepare(glb_data.ha2, 19, false, { "VC_Mode=1", "VC_Stepsize=1" });
        const ConfigFeature right = featureOf(19, "VC_Stepsize", 1);
        QCOMPARE(right.slot, 1);
        QCOMPARE(right.value, 1);
        QCOMPARE(right.texts, (QStringList { "1 dB", "2 dB", "3 dB" }));
        QCOMPARE(right.label, QString("VC Stepsize"));
        const ConfigFeature left = featureOf(19, "VC_Stepsize", 0);
        QCOMPARE(left.value, 4);
        QCOMPARE(left.label, QString("VC Range"));
    }

    // The printed report asks one descriptor for the start-up texts of its keys.
    void stepTextsFollowTheKeys_data()
    {
        // In this table -1 stands for a missing key; it is not stored as a code.
        QTest::addColumn<int>("numSteps");
        QTest::addColumn<int>("stepSize");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("ten steps of 3 dB")
            << 1 << 2
            << QStringList { "Max", "-3 dB", "-6 dB", "-9 dB", "-12 dB", "-15 dB", "-18 dB",
                   "-21 dB", "-24 dB", "-27 dB", "-30 dB" };
        QTest::newRow("five steps of 1 dB")
            << 0 << 0 << QStringList { "Max", "-1 dB", "-2 dB", "-3 dB", "-4 dB", "-5 dB" };
        QTest::newRow("five steps of 6 dB")
            << 0 << 5 << QStringList { "Max", "-6 dB", "-12 dB", "-18 dB", "-24 dB", "-30 dB" };
        // Stored codes pass the catalogue's range check: only an absent key
        // (read as -2) is unknown.
        QTest::newRow("steps absent") << -1 << 0 << QStringList { "NOT ACTIVE" };
        QTest::newRow("step size absent") << 1 << -1 << QStringList { "NOT ACTIVE" };
    }
    void stepTextsFollowTheKeys()
    {
        QFETCH(int, numSteps);
        QFETCH(int, stepSize);
        // The second instrument is filled because the feature below is built for slot 1. prepare
        // clears configMap, so the reference is taken only afterwards.
        prepare(glb_data.ha2, 21, false, {});
        QMap<QString, int> &config = glb_data.ha2.configMap[21];
        config["VC_DigitalNumSteps"] = numSteps;
        config["VC_DigitalStepSize"] = stepSize;
        for (const char *key : { "VC_DigitalNumSteps", "VC_DigitalStepSize" }) {
            // The defaults may have set these keys, so a missing one has to be removed explicitly.
            // Both were assigned just above, so reading them with [] adds no entry.
            if (config[key] < 0)
                config.remove(key);
        }
        // The feature belongs to VC_Mode, yet the texts follow the two keys given to stepTexts:
        // the descriptor's own key does not matter.
        const ConfigFeature feature = featureOf(21, "VC_Mode", 1);
        QTEST(feature.stepTexts("VC_DigitalNumSteps", "VC_DigitalStepSize"), "texts");
    }

    void generatedLists()
    {
        QCOMPARE(attenuationTexts(1, 5),
            (QStringList { "Max", "-1 dB", "-2 dB", "-3 dB", "-4 dB", "-5 dB" }));
        // The list has one entry more than the number of steps because of "Max", and it ends at
        // step times count: 2 x 10 gives "-20 dB", 3 x 15 gives "-45 dB".
        QCOMPARE(attenuationTexts(2, 10).size(), 11);
        QCOMPARE(attenuationTexts(2, 10).last(), QString("-20 dB"));
        QCOMPARE(attenuationTexts(3, 15).last(), QString("-45 dB"));
        QCOMPARE(attenuationTexts(3, 5),
            (QStringList { "Max", "-3 dB", "-6 dB", "-9 dB", "-12 dB", "-15 dB" }));
        QCOMPARE(programNumberTexts(5), (QStringList { "1", "2", "3", "4", "5" }));
        // No programs gives an empty list, without a placeholder text.
        QVERIFY(programNumberTexts(0).isEmpty());
        QCOMPARE(startupVolumeTexts3(),
            (QStringList { "Full Volume", "Half Volume", "Minimum Volume" }));
        QCOMPARE(analogRangeTexts(), (QStringList { "50 dB", "40 dB", "30 dB", "20 dB", "10 dB" }));
    }

private:
    // One folder object serves all tests; init enters it and cleanup leaves it, so the two calls
    // must stay paired.
    UiScratchFolder scratch;
};

QTEST_MAIN(ConfigFeatureTest)
#include "configfeature_test.moc"
