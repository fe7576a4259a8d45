/*
 * Checks how GenericAmp counts, orders and names its programs, and how switching the ATC program
 * on or off moves programs between the five slots. Each test picks a model through currentAmpType,
 * fills the maps for that type by hand, calls the methods under test and compares maps and log
 * records. The "mark" entry tells which slot a program came from, so a swap shows as marks out of
 * place. The stored count is one less than the number of programs: a stored 2 stands for three.
 */
#include "instrument/genericamp.h"

#include <optional>

#include "tests/instrument/paramstorefixture.h"
#include "tests/support/recordingscreens.h"

namespace
{

// Each program's map marked with its own slot number.
void markPrograms(GenericAmp &amp, int ampType)
{
    // input_mux starts at 1, so that the 0 written into an ATC program stands out.
    for (int program = 0; program < 5; ++program)
        amp.programMaps[size_t(program)][ampType] = { { "mark", program }, { "input_mux", 1 } };
}

TEST_F(ParamStoreTest, SwitchingTheBriskoAtcOnAndOff)
{
    amp->currentAmpType = 7;
    markPrograms(*amp, 7);
    amp->configMap[7] = { { "number_of_programs", 2 }, { "Auto_Tcoil", 0 } };
    // The program on the telecoil takes the model's telecoil gain.
    amp->preampGain = 2;
    amp->telecoilPreampGain = 3;
    amp->enableATC(1);
    // Three programs become four, so the stored count goes from 2 to 3 together with the switch.
    EXPECT_EQ(config(), (QMap<QString, int> { { "number_of_programs", 3 }, { "Auto_Tcoil", 1 } }));
    EXPECT_EQ(amp->programCount, 4);
    // The ATC program takes slot 3, the first one behind the three regular programs. It is swapped
    // in from slot 4, hence mark 4, and the program that stood in slot 3 goes to slot 4.
    EXPECT_EQ(programOf(3),
        (QMap<QString, int> { { "mark", 4 }, { "input_mux", 0 }, { "preamp_gain", 3 } }));
    EXPECT_EQ(programOf(4).value("mark"), 3);
    EXPECT_TRUE(amp->isATCenabled());
    EXPECT_EQ(amp->getProgramCount(), 4);
    EXPECT_EQ(amp->getProgramCountNonATC(), 3);

    // Switching off swaps slots 3 and 4 back and lowers the stored count, but leaves programCount
    // at 4. The former ATC program keeps its input and gain in slot 4.
    amp->enableATC(0);
    EXPECT_EQ(config(), (QMap<QString, int> { { "number_of_programs", 2 }, { "Auto_Tcoil", 0 } }));
    EXPECT_EQ(amp->programCount, 4);
    EXPECT_EQ(programOf(3).value("mark"), 3);
    EXPECT_EQ(programOf(4),
        (QMap<QString, int> { { "mark", 4 }, { "input_mux", 0 }, { "preamp_gain", 3 } }));
}

TEST_F(ParamStoreTest, TheSwitchIsOnlyRecordedWhenNothingChanges)
{
    amp->currentAmpType = 5; // DO2 has no ATC program
    amp->configMap[5] = { { "number_of_programs", 1 } };
    // Reading the log also empties it, so the comparison below sees only what enableATC writes.
    slotRecords("GenericAmp.log");
    amp->enableATC(1);
    EXPECT_EQ(config(), (QMap<QString, int> { { "number_of_programs", 1 } }));
    EXPECT_EQ(slotRecords("GenericAmp.log"),
        "|get_a_config(number_of_programs, (short)1)|GenericAmp::enableATC(1): call "
        "isATCenabled()");

    // With the switch already on, a stored 1 means one regular program and the ATC program in slot
    // 1. A second switch-on must neither raise the count nor move anything.
    amp->currentAmpType = 9;
    amp->configMap[9] = { { "number_of_programs", 1 }, { "ATC", 1 } };
    markPrograms(*amp, 9);
    amp->enableATC(1);
    EXPECT_EQ(config(), (QMap<QString, int> { { "number_of_programs", 1 }, { "ATC", 1 } }));
    EXPECT_EQ(programOf(1).value("mark"), 1);
}

TEST_F(ParamStoreTest, NoAtcProgramFitsBehindAFullSetOfPrograms)
{
    amp->currentAmpType = 18;
    markPrograms(*amp, 18);
    amp->configMap[18] = { { "number_of_programs", 4 }, { "ATC", 0 } };
    // A stored 4 is five programs, so the ATC program would need slot 5, which does not exist. The
    // call gives up before it touches the count, the switch or a slot, and logs the error.
    amp->enableATC(1);
    EXPECT_EQ(config(), (QMap<QString, int> { { "number_of_programs", 4 }, { "ATC", 0 } }));
    for (int program = 0; program < 5; ++program)
        EXPECT_EQ(
            programOf(program), (QMap<QString, int> { { "mark", program }, { "input_mux", 1 } }));
    EXPECT_EQ(slotRecords("errors.log"),
        "|GenericAmp::enableATC(1): ERROR: 5 programs leave no slot for the ATC program");
}

TEST_F(ParamStoreTest, CalderKeepsItsSwitchInTheAtcProgram)
{
    amp->currentAmpType = 100;
    markPrograms(*amp, 100);
    amp->configMap[100] = { { "num_programs", 1 } };
    // This type has no switch in its configuration map: isATCenabled() goes by the programs'
    // Auto_SW, so each slot starts with it off.
    for (int program = 0; program < 5; ++program)
        amp->programMaps[size_t(program)][100]["Auto_SW"] = 0;
    EXPECT_FALSE(amp->isATCenabled());
    amp->enableATC(1);
    EXPECT_EQ(config(), (QMap<QString, int> { { "num_programs", 2 } }));
    EXPECT_EQ(amp->programCount, 3);
    // Two programs put the ATC program in slot 2, and only that slot may carry the switch.
    for (int program = 0; program < 5; ++program)
        EXPECT_EQ(programOf(program).value("Auto_SW"), program == 2 ? 1 : 0) << program;
    EXPECT_EQ(programOf(2).value("Input_Mode"), 1);
    EXPECT_EQ(programOf(2).value("mark"), 4);
    EXPECT_TRUE(amp->isATCenabled());
    EXPECT_EQ(amp->getProgramCount(), 3);
}

TEST_F(ParamStoreTest, TheProgramCountAndItsMissingKey)
{
    amp->currentAmpType = 10;
    amp->configMap[10] = { { "ATC", 0 } };
    // getProgramCount() keeps its answer within 1 to 5 even without a stored count, while
    // getProgramCountNonATC() does not and goes negative.
    EXPECT_EQ(amp->getProgramCount(), 1);
    EXPECT_EQ(amp->getProgramCountNonATC(), -1);
    amp->configMap[10].remove("ATC"); // a missing switch reads as on
    EXPECT_EQ(amp->getProgramCountNonATC(), -2);
    // A stored 7 would be eight programs and is cut to the five slots.
    amp->configMap[10]["number_of_programs"] = 7;
    EXPECT_EQ(amp->getProgramCount(), 5);

    amp->currentAmpType = 24;
    slotRecords("GenericAmp.log");
    // This type stores its count under a key of its own, again as one less: 3 is written as 2.
    amp->setProgramCount(3);
    EXPECT_EQ(config(), (QMap<QString, int> { { "Num_Programs", 2 } }));
    EXPECT_EQ(
        slotRecords("GenericAmp.log"), "|set_a_config(Num_Programs, (short)2)|setProgramCount(3)");
    EXPECT_EQ(amp->telecoilInputCode(), 2);
    amp->currentAmpType = 8;
    EXPECT_EQ(amp->telecoilInputCode(), 2);
    // The comma expression sets the type before the code is read, so each round asks for a
    // different model.
    for (int type : { 2, 5, 6, 7, 21, 1000, 1001 })
        EXPECT_EQ((amp->currentAmpType = type, amp->telecoilInputCode()), 0) << type;
}

// A VarnellEG instrument may hold ten programs, more than the slots: the count
// it holds is its own, looked up without a word to the user, who changed
// nothing; a count within the slots, or none, is no such count.
TEST_F(ParamStoreTest, TheInstrumentsOwnCountBeyondTheSlots)
{
    RecordingScreens screens;
    amp->currentAmpType = 19;
    const struct {
        std::optional<int> stored;
        // The stored number comes back as it is, not turned into a count of programs. A stored 4
        // is five programs and still fits the slots, so 5 is the first value that counts as beyond
        // them.
        std::optional<int> own;
    } cases[] = { { 9, 9 }, { 5, 5 }, { 4, std::nullopt }, { 0, std::nullopt },
        { std::nullopt, std::nullopt } };
    for (const auto &c : cases) {
        amp->configMap[19].clear();
        if (c.stored)
            amp->configMap[19]["number_of_programs"] = *c.stored;
        // A case without a stored count is labelled -1 in a failure message.
        EXPECT_EQ(amp->programCountBeyondSlots(), c.own) << c.stored.value_or(-1);
    }
    EXPECT_TRUE(screens.statusTexts.isEmpty()) << screens.statusTexts.join("; ").toStdString();
}

TEST_F(ParamStoreTest, ProgramNamesEndWithTheAtcProgram)
{
    amp->currentAmpType = 16;
    amp->configMap[16] = { { "number_of_programs", 3 }, { "ATC", 1 } };
    amp->buildProgramNames();
    // A stored 3 gives four names, the last of them for the ATC program; the slot behind them is
    // padded with an empty name.
    EXPECT_EQ(amp->getProgramNames(5),
        (QStringList { "Program 1", "Program 2", "Program 3", "Auto Telecoil", "" }));
    amp->configMap[16]["ATC"] = 0;
    // The names are built from the configuration, so they are built again after the switch has
    // changed.
    amp->buildProgramNames();
    EXPECT_EQ(amp->getProgramNames(5),
        (QStringList { "Program 1", "Program 2", "Program 3", "Program 4", "" }));
    EXPECT_EQ(amp->getProgramName(-1), "");
}

TEST_F(ParamStoreTest, TheFixUpMovesTheAtcProgramBehindTheRegularOnes)
{
    struct Case {
        const char *what;
        int ampType;
        int countKey;
        int atc;
        // True when the slots are filled as the instrument has them, with the ATC program in slot
        // 4 and left out of the stored count; false when the maps already have their own order.
        bool instrumentLayout;
        int programCount;
        int countKeyAfter;
        std::vector<int> marks;
        int coilPgm; // -2: not set
    };
    // In the first case a stored 1 is two regular programs in slots 0 and 1. The ATC program moves
    // from slot 4 to slot 2 by a swap, which gives marks 0, 1, 4, 3, 2, and the stored count rises
    // to 2 for three programs. With five programs it already stands in slot 4, so nothing moves.
    const Case cases[] = {
        { "two programs and the ATC", 19, 1, 1, true, 3, 2, { 0, 1, 4, 3, 2 }, 4 },
        { "five read", 16, 4, 1, true, 5, 4, { 0, 1, 2, 3, 4 }, 4 },
        { "maps' layout", 21, 2, 1, false, 3, 2, { 0, 1, 2, 3, 4 }, -2 },
        { "ATC off", 8, 1, 0, true, 3, 1, { 0, 1, 2, 3, 4 }, 4 },
        { "no ATC program", 2, 1, 1, true, 3, 1, { 0, 1, 2, 3, 4 }, -2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        amp->currentAmpType = c.ampType;
        markPrograms(*amp, c.ampType);
        // Starting at 5 shows that the lower counts expected below are set by the call.
        amp->programCount = 5;
        amp->configMap[c.ampType] = { { "number_of_programs", c.countKey }, { "ATC", c.atc } };
        EXPECT_EQ(amp->configATCafterGetParamConfig(c.instrumentLayout), -2);
        EXPECT_EQ(amp->programCount, c.programCount);
        EXPECT_EQ(config().value("number_of_programs"), c.countKeyAfter);
        EXPECT_EQ(config().value("CoilPGM", -2), c.coilPgm);
        for (int program = 0; program < 5; ++program)
            EXPECT_EQ(programOf(program).value("mark"), c.marks[size_t(program)]) << program;
    }
    EXPECT_EQ(takeRecords("leftUi--wrapper.result.errors.log"), "");
}

TEST_F(ParamStoreTest, ASwapExchangesWholeProgramsOfEveryFamily)
{
    amp->currentAmpType = 9;
    amp->programCount = 4;
    // Slot 1 holds maps for two types and slot 3 for one, so a swap limited to the current type
    // would leave type 21 behind.
    amp->programMaps[1] = { { 9, { { "a", 1 } } }, { 21, { { "b", 2 } } } };
    amp->programMaps[3] = { { 9, { { "c", 3 } } } };
    const mapVars before = amp->programMaps;
    // Swapping a slot with itself does nothing and is not logged.
    amp->SwapPrograms(2, 2);
    EXPECT_EQ(slotRecords("GenericAmp.log"), "");
    amp->SwapPrograms(1, 3);
    EXPECT_EQ(amp->programMaps[3], before[1]);
    EXPECT_EQ(amp->programMaps[1], before[3]);
    EXPECT_EQ(slotRecords("GenericAmp.log"), "|GenericAmp::SwapPrograms(3, 4)");
    amp->SwapPrograms(3, 1);
    EXPECT_EQ(amp->programMaps, before);

    // One index out of range is enough to refuse the whole swap, so slot 4 stays as it was.
    amp->SwapPrograms(4, 5);
    EXPECT_EQ(amp->programMaps, before);
    EXPECT_EQ(slotRecords("errors.log"),
        "|GenericAmp::SwapPrograms(4, 5): ERROR: programs run from 0 to 4");
}

} // namespace
