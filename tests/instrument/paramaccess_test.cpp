/*
 * Checks how GenericAmp stores and reads parameters and configuration values. Parameters live in
 * programMaps by program and family type, configuration values in configMap by type, and
 * currentAmpType selects the family in both. Setters hold a value to its range before storing it,
 * and may replace a gain by the model's own; readers limit what they return without changing the
 * store. Accesses leave records in the slot's log files, which the tests compare through
 * slotRecords, and valuesCorrected tells whether a request was overruled.
 */
#include "instrument/genericamp.h"

#include <QRegularExpression>

#include "app/quilldata.h"
#include "tests/instrument/paramstorefixture.h"

namespace
{

// The records of a file without the map reads that the input-selection and
// volume-control rules make on the way.
QString withoutReads(const QString &records)
{
    // Each record starts with a bar, so the pattern takes a read from its bar up to the next one
    // and leaves its neighbours whole. It works on a copy because remove changes the string in
    // place.
    return QString(records).remove(QRegularExpression("\\|get_a_(param|config)\\([^|]*"));
}

TEST_F(ParamStoreTest, EveryAccessLeavesItsRecordInTheSlotsFiles)
{
    struct Case {
        const char *what;
        std::function<void(GenericAmp &)> access;
        const char *genericAmpLog;
        const char *errorsLog;
    };
    // A bad program is recorded differently by the two directions. The setter writes the requested
    // 7 to both files, while the reader writes the program it really used, 0, to GenericAmp.log
    // and the requested -1 to errors.log.
    const Case cases[] = {
        { "set", [](GenericAmp &a) { a.set_a_param(2, "C1_TK", 5); }, "|set_a_param(2,C1_TK,5)",
            "" },
        { "set, bad program", [](GenericAmp &a) { a.set_a_param(7, "C1_TK", 5); },
            "|set_a_param(7,C1_TK,5)",
            "|set_a_param(7,C1_TK,5)                  ERROR: bad program number" },
        { "get", [](GenericAmp &a) { a.get_a_param(1, "C1_TK"); }, "|get_a_param(1,C1_TK) -> 3",
            "" },
        { "get, bad program", [](GenericAmp &a) { a.get_a_param(-1, "C1_TK"); },
            "|get_a_param(0,C1_TK) -> 4",
            "|get_a_param(-1,C1_TK)                  ERROR: bad program number" },
        { "get, missing", [](GenericAmp &a) { a.get_a_param(1, "nothing"); },
            "|get_a_param(1,nothing) -> -2", "" },
        { "config text", [](GenericAmp &a) { a.set_a_config("VC_MAP", "1"); },
            "|set_a_config(VC_MAP,1)", "" },
        { "config short", [](GenericAmp &a) { a.set_a_config_short("VC_MAP", 1); },
            "|set_a_config(VC_MAP, (short)1)", "" },
        { "get config", [](GenericAmp &a) { a.get_a_config("VC_MAP"); },
            "|get_a_config(VC_MAP, (short)2)", "" },
        { "get config, missing", [](GenericAmp &a) { a.get_a_config("nothing"); },
            "|get_a_config(nothing, (short)-2)", "|get_a_config(nothing) -> -2" },
    };
    amp->currentAmpType = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Filled again for each row, since the setters change the maps. The different values, 4 in
        // program 0 and 3 in program 1, show which program answered.
        amp->programMaps[0][10] = { { "C1_TK", 4 } };
        amp->programMaps[1][10] = { { "C1_TK", 3 } };
        amp->configMap[10] = { { "VC_MAP", 2 } };
        c.access(*amp);
        EXPECT_EQ(slotRecords("GenericAmp.log"), c.genericAmpLog);
        EXPECT_EQ(slotRecords("errors.log"), c.errorsLog);
    }
}

TEST_F(ParamStoreTest, ABadProgramNumberReachesProgramZero)
{
    amp->currentAmpType = 10;
    // Programs run from 0 to 4, so 5 is the first bad number.
    for (short program : { short(5), short(7), short(-1) }) {
        amp->set_a_param(program, "C1_TK", 6);
        EXPECT_EQ(programOf(0).value("C1_TK"), 6) << program;
        // Emptied so that the next pass cannot find the 6 of this one.
        amp->programMaps[0][10].clear();
    }
    amp->set_a_param(4, "C1_TK", 2);
    // A bad number falls back to program 0, which is empty by now, and not to the nearest program,
    // 4, which holds 2.
    EXPECT_EQ(amp->get_a_param(9, "C1_TK"), -2);
    EXPECT_EQ(amp->get_a_param(4, "C1_TK"), 2);
}

TEST_F(ParamStoreTest, AMissingParameterCountsAsAnErrorOnlyAfterTheDefaults)
{
    amp->currentAmpType = 10;
    // -2 is the reading of a missing parameter and is not raised to the catalogue's lower limit of
    // 0.
    EXPECT_EQ(amp->get_a_param(3, "C1_TK"), -2);
    EXPECT_EQ(slotRecords("errors.log"), "");
    amp->defaultsLoaded = true;
    EXPECT_EQ(amp->get_a_param(3, "C1_TK"), -2);
    EXPECT_EQ(
        slotRecords("errors.log"), "|get_a_param(3,C1_TK) NOT FOUND!!!     Error: bad parameter");
    // Two reads but one record: the read before the defaults wrote it, and the one after them went
    // to errors.log alone.
    EXPECT_EQ(slotRecords("GenericAmp.log"), "|get_a_param(3,C1_TK) -> -2");
}

TEST_F(ParamStoreTest, ValuesAreClampedToTheCatalogueOnTheWayInAndOut)
{
    amp->currentAmpType = 10; // C1_TK 0 to 7, EnvMod -1 to 7
    // Above the upper limit of 7, so 7 is stored.
    amp->set_a_param(0, "C1_TK", 12);
    EXPECT_EQ(programOf(0).value("C1_TK"), 7);
    amp->set_a_param_text(0, "C2_TK", "abc");
    EXPECT_EQ(programOf(0).value("C2_TK"), 0);
    // A name without a catalogue range is stored as given, even far below zero.
    amp->set_a_param_text(0, "unknown", "-300");
    EXPECT_EQ(programOf(0).value("unknown"), -300);

    // Stored values are left as they are; the reader clamps them.
    amp->programMaps[0][10]["C3_TK"] = 40;
    // A stored -2 looks like the mark of a missing value. Where the catalogue has a range it is
    // treated as a value and clamped, to -1 for EnvMod and to 0 for C4_TK.
    amp->programMaps[0][10]["EnvMod"] = -2;
    amp->programMaps[0][10]["C4_TK"] = -2;
    EXPECT_EQ(amp->get_a_param(0, "C3_TK"), 7);
    EXPECT_EQ(programOf(0).value("C3_TK"), 40);
    EXPECT_EQ(amp->get_a_param(0, "EnvMod"), -1);
    EXPECT_EQ(amp->get_a_param(0, "C4_TK"), 0);
    // Without a range there is nothing to clamp to, so this stored -2 is returned and reported as
    // not found.
    amp->programMaps[0][10]["unknown"] = -2;
    amp->defaultsLoaded = true;
    // Read only to discard the records so far; the comparison below is for the next access alone.
    slotRecords("errors.log");
    EXPECT_EQ(amp->get_a_param(0, "unknown"), -2);
    EXPECT_EQ(
        slotRecords("errors.log"), "|get_a_param(0,unknown) NOT FOUND!!!     Error: bad parameter");

    slotRecords("GenericAmp.log");
    amp->set_a_config("number_of_programs", "9");
    amp->set_a_config_short("VC_Startup", 40);
    // 9 is held to 4 and 40 to 31, yet the records below show the values as requested.
    EXPECT_EQ(config(), (QMap<QString, int> { { "number_of_programs", 4 }, { "VC_Startup", 31 } }));
    EXPECT_EQ(withoutReads(slotRecords("GenericAmp.log")),
        "|set_a_config(number_of_programs,9)|set_a_config(VC_Startup, (short)40)");

    // A file's text beyond a short is held, not wrapped into the range.
    for (const char *text : { "65540", "32768" }) {
        // Cut to 16 bits, 65540 would become 4, a believable value inside the range, and 32768
        // would turn negative.
        amp->set_a_config("VC_Startup", text);
        EXPECT_EQ(config().value("VC_Startup"), 31) << text;
    }
}

TEST_F(ParamStoreTest, EachFamilyKeepsItsOwnValues)
{
    amp->currentAmpType = 21;
    amp->set_a_param(1, "matrix_gain", 20);
    amp->set_a_config("VC_Pos", "3");
    amp->currentAmpType = 23;
    // Family 21 holds 20 under this name, but 23 has nothing stored yet.
    EXPECT_EQ(amp->get_a_param(1, "matrix_gain"), -2);
    EXPECT_EQ(amp->get_a_config("VC_Pos"), -2);
    amp->set_a_param(1, "matrix_gain", 30);
    amp->currentAmpType = 21;
    EXPECT_EQ(amp->get_a_param(1, "matrix_gain"), 20);
    EXPECT_EQ(amp->get_a_config("VC_Pos"), 3);
    // A slot without a family still has a map of its own, under -1.
    amp->currentAmpType = -1;
    amp->set_a_param(1, "matrix_gain", 12);
    EXPECT_EQ(amp->get_a_param(1, "matrix_gain"), 12);
    // QMap sorts its keys, so they come in rising order and not in the order of writing.
    EXPECT_EQ(amp->programMaps[1].keys(), (QList<int> { -1, 21, 23 }));
}

TEST_F(ParamStoreTest, TheModelsMatrixGainIsTheLowerLimit)
{
    amp->currentAmpType = 18;
    // Despite its name, this entry works as a floor: 12 passes, while 4 is raised to 10 and counts
    // as a correction.
    glb_data.matrixGainCeilings.insert(QString(), "10");
    amp->set_a_param(0, "matrix_gain", 12);
    EXPECT_EQ(programOf(0).value("matrix_gain"), 12);
    EXPECT_FALSE(amp->valuesCorrected);
    amp->set_a_param(0, "matrix_gain", 4);
    EXPECT_EQ(programOf(0).value("matrix_gain"), 10);
    EXPECT_TRUE(amp->valuesCorrected);

    // A quick fit in progress is held to the catalogue alone.
    amp->valuesCorrected = false;
    amp->bulkUpdate = true;
    amp->set_a_param(0, "matrix_gain", 4);
    // 4 stays below the model's 10 here, and 60 is still cut to the catalogue's 47; neither marks
    // a correction.
    EXPECT_EQ(programOf(0).value("matrix_gain"), 4);
    amp->set_a_param(0, "matrix_gain", 60);
    EXPECT_EQ(programOf(0).value("matrix_gain"), 47);
    EXPECT_FALSE(amp->valuesCorrected);
}

TEST_F(ParamStoreTest, PreampGainsAreTheModelsAndOnlyAnotherRequestCountsAsACorrection)
{
    struct Case {
        int ampType;
        const char *name;
        int requested;
        bool corrected;
    };
    // The model's gains are 5 and 2, and 5 is stored whatever was asked. Asking for either gain is
    // no correction, even where 2 is replaced by 5; asking for 6 or 0 is one.
    const Case cases[] = {
        { 18, "preamp_gain0", 5, false }, // the microphone gain itself
        { 18, "preamp_gain1", 2, false }, // the telecoil gain: replaced, not a correction
        { 18, "preamp_gain0", 6, true },
        { 7, "preamp_gain", 6, true },
        { 7, "preamp_gain", 5, false },
        { 23, "preamp_gain1", 0, true },
        { 19, "preamp_gain1", 2, false },
    };
    amp->preampGain = 5;
    amp->telecoilPreampGain = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.ampType) + c.name + std::to_string(c.requested));
        amp->currentAmpType = c.ampType;
        // Cleared for each row, so that the flag tells of this write only.
        amp->valuesCorrected = false;
        amp->set_a_param(1, c.name, c.requested);
        EXPECT_EQ(programOf(1).value(c.name), 5);
        EXPECT_EQ(amp->valuesCorrected, c.corrected);
    }
    slotRecords("GenericAmp.log");
    amp->currentAmpType = 18;
    // One flag is set in each pass, which shows that either alone lets the requested 3 through.
    for (bool reconnect : { true, false }) {
        amp->inQuickReconnect = reconnect;
        amp->bulkUpdate = !reconnect;
        amp->set_a_param(1, "preamp_gain0", 3);
        EXPECT_EQ(programOf(1).value("preamp_gain0"), 3);
    }
    // Only the setter's own records appear, with none from a choice of preamp gain.
    EXPECT_EQ(slotRecords("GenericAmp.log"),
        "|set_a_param(1,preamp_gain0,3)|set_a_param(1,preamp_gain0,3)");
    // A slot on hold is no reconnect: the model's gain is stored.
    amp->bulkUpdate = false;
    amp->holdMute = true;
    amp->set_a_param(1, "preamp_gain0", 3);
    EXPECT_EQ(programOf(1).value("preamp_gain0"), 5);
}

TEST_F(ParamStoreTest, ThePreampChoiceIsRecorded)
{
    amp->currentAmpType = 24;
    amp->preampGain = 6;
    amp->telecoilPreampGain = 1;
    EXPECT_EQ(amp->preampParamValidate(3, 1), 6);
    // The choice reads the program's input on its way; those records are filtered out to leave the
    // two of the choice itself.
    EXPECT_EQ(withoutReads(slotRecords("GenericAmp.log")),
        "|preampParamValidate(): preampGain = 6; telecoilPreampGain = 1"
        "|preampParamValidate( program#3, preamp#1): validatedValue = 6");
    EXPECT_EQ(amp->preampGainValidate(3), 6);
}

TEST_F(ParamStoreTest, ReadGainsAreRecheckedWithoutTheSettersRecord)
{
    amp->currentAmpType = 16;
    amp->preampGain = 4;
    glb_data.matrixGainCeilings.insert(QString(), "8");
    // Written straight into the map, as values the setter has not seen; only preamp_gain0 already
    // agrees with the model.
    amp->programMaps[2][16]
        = { { "preamp_gain0", 4 }, { "preamp_gain1", 6 }, { "matrix_gain", 3 } };
    amp->revalidatePreampGain(2, 0, 4);
    EXPECT_FALSE(amp->valuesCorrected);
    // 7 is the number of no preamp, so nothing is changed or flagged.
    amp->revalidatePreampGain(2, 7, 6);
    EXPECT_FALSE(amp->valuesCorrected);
    // The 6 gives way to the model's 4, and below the matrix gain of 3 rises to the limit of 8.
    amp->revalidatePreampGain(2, 1, 6);
    amp->revalidateMatrixGain(2, 3);
    EXPECT_TRUE(amp->valuesCorrected);
    EXPECT_EQ(programOf(2),
        (QMap<QString, int> {
            { "preamp_gain0", 4 }, { "preamp_gain1", 4 }, { "matrix_gain", 8 } }));
    EXPECT_FALSE(slotRecords("GenericAmp.log").contains("set_a_param"));

    amp->valuesCorrected = false;
    amp->currentAmpType = 7;
    // Here -1 means the single preamp_gain of a family such as 7, not a numbered one; the 9 is
    // replaced by 4.
    amp->revalidatePreampGain(0, -1, 9);
    EXPECT_EQ(programOf(0).value("preamp_gain"), 4);
    EXPECT_TRUE(amp->valuesCorrected);
}

TEST_F(ParamStoreTest, TheCurrentProgramFormsUseTheActiveProgram)
{
    amp->currentAmpType = 10;
    amp->activeProgram = 3;
    amp->set_current_param("C1_TK", 2);
    amp->set_current_param_text("C2_TK", "5");
    EXPECT_EQ(programOf(3), (QMap<QString, int> { { "C1_TK", 2 }, { "C2_TK", 5 } }));
    EXPECT_EQ(amp->get_current_param("C2_TK"), 5);
}

TEST_F(ParamStoreTest, TheProgramsInputChoosesTheModelsPreampGain)
{
    struct Case {
        int ampType;
        int input;
        int gain0; // which 0, or the single gain of types 2, 5, 6, 7 and 1000
        int gain1;
    };
    // Microphone gain 5, telecoil gain 2.
    const Case cases[] = {
        { 18, 1, 5, 5 }, { 18, 2, 5, 2 },
        { 18, 4, 5, 5 }, // Halcyra: front mic, telecoil, front mic + telecoil
        { 19, 2, 5, 2 }, { 19, 4, 5, 2 }, { 19, 1, 5, 5 }, // VarnellEG
        { 10, 0, 5, 5 }, { 10, 2, 2, 5 }, { 10, 11, 5, 2 }, // Cadmo
        { 7, 1, 5, 0 }, { 7, 0, 2, 0 },
        { 7, 13, 2, 0 }, // Brisko: one gain, the smaller one when mixed
    };
    amp->preampGain = 5;
    amp->telecoilPreampGain = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.ampType) + " input " + std::to_string(c.input));
        amp->currentAmpType = c.ampType;
        // The input is the only value in the program, so it alone decides the gains.
        amp->programMaps[1][c.ampType] = { { "input_mux", c.input } };
        if (c.ampType == 7) {
            // Type 7 has one preamp and is asked through the form without a preamp number, so
            // gain1 is not used.
            EXPECT_EQ(amp->preampGainValidate(1), c.gain0);
            continue;
        }
        EXPECT_EQ(amp->preampParamValidate(1, 0), c.gain0);
        EXPECT_EQ(amp->preampParamValidate(1, 1), c.gain1);
    }
    amp->currentAmpType = 24;
    amp->programMaps[0][24] = { { "Input_Mux", 2 } };
    amp->activeProgram = 0;
    // -2 asks about the active program, here 0. This family keeps its input under Input_Mux, in
    // capitals.
    EXPECT_TRUE(amp->isTelecoilProgram(-2));
    amp->currentAmpType = 100;
    // Input 2 alone does not make this a telecoil program for type 100 while Input_Mode is 1.
    amp->programMaps[0][100] = { { "input_mux", 2 }, { "Input_Mode", 1 } };
    EXPECT_FALSE(amp->isTelecoilProgram(0));
    EXPECT_FALSE(amp->isTelecoilInput(0));
}

} // namespace
