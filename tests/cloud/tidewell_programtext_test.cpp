/*
 * Pins down the text form of a slot's settings: how a slot is written as lines and how such lines
 * are read back. The usual path is that fit gives a slot known values, createPGM turns them into
 * text, and readPgmForSimulation takes that text, sometimes after a helper has spoiled a line on
 * purpose. The slots are global in glb_data, so a case refits the slot it uses before writing from
 * it. A reading answers with a code, and the keys it missed are looked up in Tidewell.log.
 */
#include "cloud/tidewell.h"

#include "app/quilldata.h"
#include "files/programtext.h"
#include "instrument/genericamp.h"
#include "tidewellfixture.h"

namespace
{

// A slot of the family with its factory values and what a detected instrument
// adds to them, number_of_programs as given and a Noise_Reduction that differs
// in every program, so the blocks tell apart.
void fit(GenericAmp &amp, int ampType, int programs, bool live = false)
{
    TidewellTest::setInstrument(amp, ampType, "12AB000001", live);
    // The values below are set after the defaults, so they are the ones the slot ends up with.
    amp.restoreDefaults(QString());
    amp.set_a_config_short("AlgVer_Major", 2);
    amp.set_a_config_short("AlgVer_Minor", 1);
    amp.set_a_config_short("OpMode", 0);
    // The stored number is the index of the last program, not the count: three programs are stored
    // as 2, and the text shows that 2.
    amp.set_a_config_short("number_of_programs", short(programs - 1));
    // All five programs are filled, whatever the count says. The values run 0, 1, 2, 0, 1, so
    // neighbouring blocks never hold the same one.
    for (int p = 0; p < 5; ++p)
        amp.set_a_param(short(p), "Noise_Reduction", p % 3);
}

QStringList linesOf(const QString &text)
{
    // Splitting a text that ends in a line break leaves one empty string at the end. It is taken
    // off here, so callers can count lines and empty lines without allowing for it.
    QStringList lines = text.split("\r\n");
    EXPECT_EQ(lines.takeLast(), QString()) << "the text ends with the last line's line break";
    return lines;
}

QString withLine(QString text, const QString &label, const QString &value)
{
    // The label has to be in the text. Its opening quote keeps it from matching the tail of a
    // longer label, and the search stops at the first match, so for a program key just the first
    // block would change.
    const int start = text.indexOf("\"" + label + " = \",");
    const int end = text.indexOf("\r\n", start);
    return text.replace(start, end - start, "\"" + label + " = \"," + value);
}

QString withoutLine(QString text, const QString &label)
{
    const int start = text.indexOf("\"" + label + " = \",");
    // The 2 added to the end takes the line break along, so no empty line stays behind that could
    // pass for the start of a program block.
    return text.remove(start, text.indexOf("\r\n", start) + 2 - start);
}

TEST_F(TidewellTest, ProgramTextLayoutsPerFamily)
{
    // The line counts leave out the header lines and, for a program block, the empty line and the
    // opener before its values.
    const struct {
        int ampType;
        QString header;
        bool versionLine;
        int configLines;
        int programLines;
        QString opener;
        QString firstProgramLine;
    } cases[] = {
        { 10, "\"Cadmo Parameters\"", true, 20, 43, "\"Program_%1\"", "\"BEQ1 = \"," },
        { 20, "\"Cadmo Parameters\"", true, 20, 43, "\"Program_%1\"", "\"BEQ1 = \"," },
        { 23, "\"Velion8 Parameters\"", true, 27, 43, "\"Program_%1\"", "\"input_mux = \"," },
        { 19, "\"VarnellEG Parameters\"", false, 15, 27, "\"Program listing = \",%1",
            "\"input_mux = \"," },
    };
    for (const auto &c : cases) {
        fit(glb_data.ha2, c.ampType, 3);
        const QStringList lines = linesOf(Tidewell().createPGM(false));
        const int head = c.versionLine ? 2 : 1;
        // For type 10 this is 2 + 20 + 3 * (2 + 43) = 157 lines, for type 19 it is 1 + 15 + 3 * (2
        // + 27) = 103.
        ASSERT_EQ(lines.size(), head + c.configLines + 3 * (2 + c.programLines)) << c.ampType;
        EXPECT_EQ(lines[0], c.header);
        EXPECT_EQ(
            lines[1], c.versionLine ? "\"FileFormatVersion = \",1" : "\"number_of_programs = \",2");
        for (int p = 0; p < 3; ++p) {
            // Index of the empty line before block p. For type 10 the second block has it at 22 +
            // 45 = 67 and its opener at 68, numbered from one.
            const int opener = head + c.configLines + p * (2 + c.programLines);
            EXPECT_EQ(lines[opener], QString()) << c.ampType;
            EXPECT_EQ(lines[opener + 1], c.opener.arg(p + 1)) << c.ampType;
            EXPECT_TRUE(lines[opener + 2].startsWith(c.firstProgramLine))
                << lines[opener + 2].toStdString();
        }
        EXPECT_EQ(lines.count(QString()), 3) << "no empty line besides the openers'";
    }
    // A type without a layout gives an empty text, even though the slot is filled like the others.
    for (int other : { -1, 21, 24, 100, 1001 }) {
        fit(glb_data.ha1, other, 2);
        EXPECT_EQ(Tidewell().createPGM(true), QString()) << other;
    }
}

TEST_F(TidewellTest, ProgramTextLabelsAndMissingValues)
{
    fit(glb_data.ha1, 10, 2);
    glb_data.ha1.set_a_config_short("VC_Startup", 1);
    // The maps are indexed by program and then by type, so the second program alone loses the key.
    glb_data.ha1.programMaps[1][10].remove("C3_TK");
    const QStringList lines = linesOf(Tidewell().createPGM(true));
    EXPECT_EQ(lines[2], "\"VC_MAP = \"," + QString::number(glb_data.ha1.get_a_config("VC_MAP")));
    // The label in the text differs from the key in the slot here, so a reader has to map
    // VC_StartupVol back to VC_Startup.
    EXPECT_TRUE(lines.contains(
        "\"VC_StartupVol = \"," + QString::number(glb_data.ha1.get_a_config("VC_Startup"))));
    EXPECT_EQ(lines.filter("\"C3_TK = \",").size(), 2);
    // A value the slot lacks keeps its line and is written as -2, which leaves the position of the
    // lines after it unchanged.
    EXPECT_EQ(lines.filter("\"C3_TK = \",-2"), QStringList { "\"C3_TK = \",-2" });
    // The second opener is at index 68, so the line is expected at 68 + 31 = 99.
    EXPECT_EQ(lines.indexOf("\"C3_TK = \",-2"), lines.indexOf("\"Program_2\"") + 12 + 16 + 3);
}

// What one slot's text holds comes back into the other slot, program by program.
TEST_F(TidewellTest, ProgramTextsReadBackIntoTheOtherSlot)
{
    for (int ampType : { 10, 23, 19 }) {
        fit(glb_data.ha1, ampType, 4);
        setInstrument(glb_data.ha2, ampType, "12AB000002", false);
        // Both maps are emptied so that whatever is compared below can only have come from the
        // text.
        glb_data.ha2.configMap.clear();
        for (auto &program : glb_data.ha2.programMaps)
            program.clear();
        const QString text = Tidewell().createPGM(true);
        EXPECT_EQ(Tidewell().readPgmForSimulation(text, 1), 0)
            << ampType << read("Tidewell.log").toStdString();
        ASSERT_EQ(glb_data.ha2.getProgramCount(), 4);
        // The loop runs over what was read, not over the source, so keys the text has no line for
        // are not compared.
        for (auto it = glb_data.ha2.configMap[ampType].constBegin();
             it != glb_data.ha2.configMap[ampType].constEnd(); ++it)
            EXPECT_EQ(it.value(), glb_data.ha1.get_a_config(it.key()))
                << ampType << " " << it.key().toStdString();
        for (int p = 0; p < 4; ++p) {
            const QMap<QString, int> &read = glb_data.ha2.programMaps[p][ampType];
            // The comparison below would pass on an empty map. 27 is the number of value lines in
            // the shortest program block, that of type 19.
            EXPECT_GE(read.size(), 27);
            for (auto it = read.constBegin(); it != read.constEnd(); ++it)
                EXPECT_EQ(it.value(), glb_data.ha1.get_a_param(p, it.key()))
                    << ampType << " " << it.key().toStdString();
        }
    }
}

TEST_F(TidewellTest, ReadingAProgramTextReportsWhatIsAmiss)
{
    // Five programs are written so that a key removed from all blocks is reported five times.
    fit(glb_data.ha1, 10, 5);
    const QString cadmo = Tidewell().createPGM(true);
    fit(glb_data.ha1, 19, 2);
    const QString varnell = Tidewell().createPGM(true);
    // Codes: -1 is a header that does not match the slot's type, -2 a configuration key without a
    // usable value, -3 the same for program keys, -5 a text that is empty or too long. A type
    // without a layout answers 0 whatever the text holds.
    const struct {
        const char *name;
        int ampType;
        bool live;
        QString text;
        short result;
        QString missing; // the log record's list, empty for none
    } cases[] = {
        { "empty text", 10, false, "", -5, "" },
        { "header of another family", 23, false, cadmo, -1, "" },
        { "header in other letter case", 10, false,
            QString(cadmo).replace("Cadmo Parameters", "cadmo parameters"), -1, "" },
        { "keys in any letter case", 10, false,
            QString(cadmo).replace("\"VC_MAP = \"", "\"vc_map = \""), 0, "" },
        { "two keys missing, in look-up order", 10, false,
            withoutLine(withoutLine(cadmo, "POL"), "POD"), -2, "POD, POL" },
        { "a negative value is a value the writer did not have", 10, false,
            withLine(cadmo, "ATC", "-12"), -2, "ATC" },
        { "a value that is no integer is refused", 10, false, withLine(cadmo, "ATC", "1.5"), -2,
            "ATC" },
        { "a signed value is read with its sign", 10, false, withLine(cadmo, "ATC", "+1"), 0, "" },
        { "a program key of every block", 10, false, QString(cadmo).remove("\"TimeConstants = \""),
            -3, "TimeConstants, TimeConstants, TimeConstants, TimeConstants, TimeConstants" },
        { "volume position of a live instrument is not read", 10, true,
            withoutLine(cadmo, "VC_pos"), 0, "" },
        { "volume position of a simulated one is", 10, false, withoutLine(cadmo, "VC_pos"), -2,
            "VC_pos" },
        { "spaced keys", 19, false, varnell, 0, "" },
        { "underscore keys chosen by one BEQ1_gain line", 19, false,
            varnell + "\"BEQ1_gain = \",3\r\n", -3, "" },
        { "a family without a layout", 21, false, cadmo, 0, "" },
        { "a text of 64 MiB", 10, false, cadmo + QString(64 * 1024 * 1024 - cadmo.size(), '\n'), -5,
            "" },
        { "a text at the 4 MiB of a program file", 10, false,
            cadmo + QString(int(ProgramText::maximumSize) - cadmo.size(), '\n'), 0, "" },
    };
    for (const auto &c : cases) {
        // The log is removed so that its last record belongs to this case.
        QFile::remove("Tidewell.log");
        fit(glb_data.ha1, c.ampType, 2, c.live);
        const int atcBefore = glb_data.ha1.get_a_config("ATC");
        EXPECT_EQ(Tidewell().readPgmForSimulation(c.text, 0), c.result) << c.name;
        const QString log = read("Tidewell.log");
        // A record's message starts after the "] " that closes its prefix, so the last such mark
        // gives the newest message.
        const QString lastRecord = log.mid(log.lastIndexOf("] ") + 2);
        if (!c.missing.isEmpty()) {
            EXPECT_EQ(
                lastRecord, "Read data from PGM is missing the following parameters: " + c.missing)
                << c.name;
        }
        if (c.result == 0) {
            EXPECT_FALSE(log.contains("is missing the following")) << c.name;
        }
        // With either of these codes the slot has to keep the value it had before the call.
        if (c.result == -1 || c.result == -5) {
            EXPECT_EQ(glb_data.ha1.get_a_config("ATC"), atcBefore) << c.name;
        }
        // The limit itself is still accepted: the text padded to exactly 4194304 characters is
        // read with 0, and only a longer one leaves this record.
        if (c.text.size() > ProgramText::maximumSize) {
            EXPECT_EQ(lastRecord, "program text refused: longer than 4194304 characters") << c.name;
        }
    }
}

// The slot that drives the ear takes the tube and tip types that the retrieval
// left for it; a text that is not read applies none.
TEST_F(TidewellTest, AReadSessionAppliesTheRetrievedTypesToItsSlot)
{
    // Side 0 is the left ear. Slot 0 is expected when the left ear comes first and side 0 is read,
    // or when neither holds.
    const struct {
        bool leftEarFirst;
        short side;
        bool slot0;
    } cases[] = { { true, 0, true }, { true, 1, false }, { false, 0, false }, { false, 1, true } };
    for (const auto &c : cases) {
        writeConfiguration(c.leftEarFirst);
        fit(glb_data.ha1, 10, 1);
        fit(glb_data.ha2, 10, 1);
        screens.couplerTypeSlots.clear();
        EXPECT_EQ(Tidewell().readPgmForSimulation(Tidewell().createPGM(c.slot0), c.side), 0);
        EXPECT_EQ(screens.couplerTypeSlots, QList<bool> { c.slot0 })
            << c.leftEarFirst << " " << c.side;
    }
    // An empty text and a header of another type both stop the reading before any types are
    // applied.
    screens.couplerTypeSlots.clear();
    EXPECT_EQ(Tidewell().readPgmForSimulation(QString(), 0), -5);
    EXPECT_EQ(Tidewell().readPgmForSimulation("\"Velion8 Parameters\"\r\n", 0), -1);
    EXPECT_TRUE(screens.couplerTypeSlots.isEmpty());
}

TEST_F(TidewellTest, AFailedReadIsShownWithItsText)
{
    // With the right ear first, side 0 belongs to slot 1, which is why the second slot is fitted
    // and written here.
    writeConfiguration(false);
    fit(glb_data.ha2, 10, 1);
    Tidewell().loadSimulatedSession(QString(), 0);
    // This reading succeeds and must add no message, so the single message expected below comes
    // from the empty text.
    Tidewell().loadSimulatedSession(Tidewell().createPGM(false), 0);
    EXPECT_EQ(screens.messageTexts(),
        QStringList {
            "Parameter file read error | Some issue in finding or opening the parameter file" });
    EXPECT_EQ(screens.messages.value(0).key, "KDsessionLoadSimulate");
    // A code without a text of its own, here -4, falls back to the general one.
    const struct {
        int code;
        const char *text;
    } texts[] = { { 0, "No error" }, { -1, "Parameter file is not of the correct amp type" },
        { -2, "Some instrument parameters not found in parameter file" },
        { -3, "Many instrument parameters not found in parameter file" },
        { -5, "Some issue in finding or opening the parameter file" },
        { -4, "Unknown error with parameter file." } };
    for (const auto &t : texts)
        EXPECT_EQ(Tidewell::simulationPgmErrorText(t.code), t.text);
}

} // namespace
