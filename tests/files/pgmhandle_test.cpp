// Reading PGM program files into a slot: the file, the header's family, the
// blocks of program values and every failure with its record.
#include <QDir>
#include <QRegularExpression>

#include "files/pgmhandle.h"
#include "files/programtext.h"
#include "tests/files/pgmlayouts.h"
#include "tests/files/programfilefixture.h"

namespace
{

// Log records are compared as whole strings, so each prefix has to match, character for character,
// the signature written in front of a message, the leading bar included.
const QString openRecord = "|static int PGMHandle::OpenPGM(QString, QString*)";
const QString readRecord = "|static int PGMHandle::ReadPGM(QString, GenericAmp*, int)";

// Builds a complete file of the layout with the given number of program blocks. Each value comes
// from inRangeValue for the layout's own amp type, so a test can work out the expected number
// again from the name and the program alone.
QString layoutText(const PgmLayout &layout, int blocks, const QStringList &skipKeys = {})
{
    return QString::fromLatin1(ProgramFileTest::crlf(layoutLines(
        layout, blocks,
        [&](const QString &name, int program) {
            // layoutLines passes -1 as the program for a configuration key and the block's index,
            // from 0, for a program key.
            return inRangeValue(layout.ampType, name, program);
        },
        skipKeys)));
}

// The layout's text with its number of programs less one set to the count.
QString withProgramCount(QString text, int count)
{
    // A count of 4 stands for five programs and 0 for one. The text is a copy, so the caller's
    // string keeps its own count.
    return text.replace(QRegularExpression("\"number_of_programs = \",\\d+"),
        QString("\"number_of_programs = \",%1").arg(count));
}

} // namespace

class PgmHandleTest : public ProgramFileTest
{
};

// A missing file (1) and a file that is refused (2) leave the caller's string alone, while an
// empty file (3) clears it. The size limit is tried one byte above maximumSize and again far
// beyond it.
TEST_F(PgmHandleTest, OpenReadsTheWholeFileOrSaysWhyNot)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int code;
        QString text;
        QString record;
    };
    // The UTF-16 case passes its length, two bytes of mark and three characters of two bytes,
    // because the constructor would otherwise stop at the first zero byte.
    const Case cases[] = {
        { "missing", QByteArray(), 1, "before", openRecord + ": PGM File missing." },
        { "folder", QByteArray(), 1, "before", openRecord + ": PGM File missing." },
        { "empty", QByteArray(""), 3, "", openRecord + ": PGM File is empty." },
        { "lines", QByteArray("\"A\"\r\n\"B = \",1\n"), 0, "\"A\"\r\n\"B = \",1\n", "" },
        { "utf8 mark", QByteArray("\xef\xbb\xbf\"A\""), 0, "\"A\"", "" },
        { "utf16 mark", QByteArray("\xff\xfe\"\0A\0\"\0", 8), 0, "\"A\"", "" },
        { "oversized", QByteArray(int(ProgramText::maximumSize) + 1, 'x'), 2, "before",
            openRecord + ": PGM Parsing failed." },
        { "64 MiB", QByteArray(64 * 1024 * 1024, 'x'), 2, "before",
            openRecord + ": PGM Parsing failed." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString(c.what) + ".pgm";
        // A folder of that name must count as a missing file. A null QByteArray writes nothing at
        // all, whereas QByteArray("") is empty but not null and so creates a file of zero bytes.
        if (QString(c.what) == "folder")
            QDir().mkdir(name);
        else if (!c.bytes.isNull())
            writeFile(name, c.bytes);
        QString text = "before";
        EXPECT_EQ(PGMHandle::OpenPGM(name, &text), c.code);
        EXPECT_EQ(text, c.text);
        // Only this case's record is expected, and an empty string after a successful read, so a
        // record left from an earlier case would fail here.
        EXPECT_EQ(records("pgmhandle.log"), c.record);
    }
}

TEST_F(PgmHandleTest, RejectedTextsLeaveTheSlotAsItWas)
{
    struct Case {
        const char *what;
        QString header;
        int ampType;
        int code;
        const char *record;
    };
    // Type -1 leaves the choice to the header. The last two cases have a valid header and still
    // end with 9, because the given type decides. "Velion 8" succeeds since blanks are dropped
    // from the name before the lookup.
    const Case cases[] = {
        { "empty text", "", -1, 4, ": PGM String is empty." },
        { "unknown family", "\"Nothing Parameters\"", -1, 7, ": Invalid amp type." },
        { "upper-case word", "\"VELION8 PARAMETERS\"", -1, 7, ": Invalid amp type." },
        { "blank inside the name", "\"Velion 8 Parameters\"", -1, 0, "" },
        { "word then text", "\"Velion8 files Parameters\"", -1, 7, ": Invalid amp type." },
        { "Velion16 given", "\"Velion8 Parameters\"", 24, 9, ": Amp not supported." },
        { "Calder given", "\"Velion8 Parameters\"", 100, 9, ": Amp not supported." },
    };
    makeSlot(23);
    amp->restoreDefaults(QString());
    const mapVars programs = amp->programMaps;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        if (!c.header.isEmpty())
            text = layoutText(velion8Layout(), 5).replace("\"Velion8 Parameters\"", c.header);
        // One case succeeds and writes to the slot, so both maps are put back before each read.
        // With the configuration emptied, a single value stored by a rejected text would show.
        amp->programMaps = programs;
        amp->configMap.clear();
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), c.ampType), c.code);
        EXPECT_EQ(records("pgmhandle.log"), c.code ? readRecord + c.record : QString());
        if (c.code != 0) {
            EXPECT_EQ(amp->programMaps, programs);
            EXPECT_TRUE(amp->configMap.isEmpty());
        }
    }
}

TEST_F(PgmHandleTest, FamilyWordsNameTheirAmpTypes)
{
    // Capitals do not matter, but the whole word must match: "tarn" and "tarnnr", or "halcyra" and
    // "halcyra450", are different families although one begins the other. Blanks and the word
    // "parameters" are not accepted here, so ReadPGM has to strip them first. Velion16 and Calder
    // have no word and give -1 like an unknown name.
    const std::pair<const char *, int> words[] = {
        { "cadmo", 10 },
        { "varnelleg", 19 },
        { "velion8", 23 },
        { "velion6", 1001 },
        { "velion4", 21 },
        { "brisko", 7 },
        { "halcyra450", 8 },
        { "halcyra", 18 },
        { "miravo", 20 },
        { "tarn", 9 },
        { "tarnnr", 16 },
        { "vx", 2 },
        { "do2", 5 },
        { "do2special", 1000 },
        { "vx3", 6 },
        { "VarnellEG", 19 },
        { "VX", 2 },
        { "velion16", -1 },
        { "calder", -1 },
        { "velion 8", -1 },
        { " tarn", -1 },
        { "tarnparameters", -1 },
        { "", -1 },
    };
    for (const auto &word : words)
        EXPECT_EQ(PGMHandle::ampTypeFromFamilyName(word.first), word.second) << word.first;
}

TEST_F(PgmHandleTest, TheHeaderLosesQuotesEqualsSignsBlanksAndTheWordParameters)
{
    const char *const headers[] = {
        "Velion8 Parameters",
        "\"=Velion8 = Parameters\"",
        "  \"velion8Parameters\"  ",
        "\"V e l i o n 8 Parameters\"",
        "\"Velion8\tParameters\"",
    };
    makeSlot(23);
    for (const char *header : headers) {
        // The search text includes the quotes, so the whole header line is replaced and the first
        // entry is read without any quotes.
        const QString text
            = layoutText(velion8Layout(), 5).replace("\"Velion8 Parameters\"", header);
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), 0) << header;
    }
    // A tab in front of the word Parameters does no harm, but one that splits the family name ends
    // in code 7, unlike the blanks in "V e l i o n 8".
    const QString tabInside
        = layoutText(velion8Layout(), 5).replace("\"Velion8 Parameters\"", "\"Vel\tion8\"");
    EXPECT_EQ(PGMHandle::ReadPGM(tabInside, amp.get(), -1), 7);
}

TEST_F(PgmHandleTest, AGivenAmpTypeChoosesTheRowsWhateverTheHeaderSays)
{
    makeSlot(23);
    const QString cadmo = layoutText(cadmoLayout(), 5);
    // Cadmo's rows read the file completely; Velion8's find none of its
    // configuration keys "AutoSave_Enable" and the like.
    EXPECT_EQ(PGMHandle::ReadPGM(cadmo, amp.get(), -1), 0);
    EXPECT_TRUE(config().contains("Tone_Reference"));
    // Without this, Tone_Reference from the first read would still be in the slot and the check
    // after the second read would say nothing about it.
    amp->configMap.clear();
    EXPECT_EQ(PGMHandle::ReadPGM(cadmo, amp.get(), 23), 11);
    EXPECT_FALSE(config().contains("Tone_Reference"));
    EXPECT_EQ(records("pgmhandle.log"), readRecord + ": Missing configs.");
}

TEST_F(PgmHandleTest, TheProgramCountDecidesWhichBlocksAreRead)
{
    struct Case {
        int blocks;
        int storedCount;
        int code;
    };
    // With 4 blocks and a count of 4 the fifth program is missing, hence 10. With 2 blocks and a
    // count of 0 only program 0 is read and the second block is passed over without an error.
    const Case cases[] = { { 4, 4, 10 }, { 4, 3, 0 }, { 5, 4, 0 }, { 2, 0, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.blocks * 10 + c.storedCount);
        makeSlot(19);
        const QString text
            = withProgramCount(layoutText(varnellEgLayout(), c.blocks), c.storedCount);
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), c.code);
        for (int program = 0; program < 5; ++program) {
            // The blocks that are present are stored even when the read ends with 10, so the four
            // programs of the first case are still expected.
            const bool read = program <= c.storedCount && program < c.blocks;
            EXPECT_EQ(
                programOf(program).value("CR1", -1), read ? inRangeValue(19, "CR1", program) : -1)
                << program;
        }
        EXPECT_EQ(
            records("pgmhandle.log"), c.code == 10 ? readRecord + ": Missing params." : QString());
    }
}

TEST_F(PgmHandleTest, AKeyRepeatedInTheConfigurationShiftsEveryBlock)
{
    makeSlot(10);
    // The second VC_MAP closes the configuration after VC_MAP and VC_pos. The keys from VC_Range
    // on, the count among them, fall into the next block, where the reader looks for program 0.
    const QString text
        = layoutText(cadmoLayout(), 5)
              .replace("\"VC_Range = \"", QString("\"VC_MAP = \",1\r\n\"VC_Range = \""));
    // The count is among the lost configuration values: no program is read.
    EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), 11);
    // The first value stays; the 1 of the repeated line belongs to the next block.
    EXPECT_EQ(config().value("VC_MAP"), inRangeValue(10, "VC_MAP", -1));
    EXPECT_FALSE(config().contains("VC_Range"));
    for (int program = 0; program < 5; ++program)
        EXPECT_TRUE(programOf(program).isEmpty());
    // With a count in the slot already, the file's blocks land one program on.
    makeSlot(10);
    amp->set_a_config("number_of_programs", "4");
    // The configuration is as incomplete as before, but now programs are read too, and their code
    // 10 is the one returned instead of 11.
    EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), 10), 10);
    EXPECT_FALSE(programOf(0).contains("BEQ1_gain"));
    // The file's first program block lands in program 1, its fourth in program 4, and its fifth
    // finds no program left.
    for (int program = 1; program < 5; ++program)
        EXPECT_EQ(programOf(program).value("BEQ1_gain"), inRangeValue(10, "BEQ1_gain", program - 1))
            << program;
}

TEST_F(PgmHandleTest, LineEndsMarkersAndSingleEmptyLinesDoNotChangeTheValues)
{
    makeSlot(19);
    const QString full = layoutText(varnellEgLayout(), 5);
    ASSERT_EQ(PGMHandle::ReadPGM(full, amp.get(), -1), 0);
    const mapVars programs = amp->programMaps;
    const configMapVars configuration = amp->configMap;
    QString withoutMarkers = full;
    withoutMarkers.remove(QRegularExpression("\"Program listing = \",\\d\r\n"));
    QString lfOnly = full;
    lfOnly.remove('\r');
    const QString extraEmptyLine = QString(full).replace("\r\n\r\n", "\r\n\r\n\r\n");
    for (const QString &text : { withoutMarkers, lfOnly, extraEmptyLine }) {
        // Both maps start empty for each variant, so equality with the first read proves that the
        // variant filled them itself.
        amp->programMaps = mapVars();
        amp->configMap.clear();
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), 0);
        EXPECT_EQ(amp->programMaps, programs);
        EXPECT_EQ(amp->configMap, configuration);
    }
}

TEST_F(PgmHandleTest, ASecondEmptyKeyInOneBlockOpensTheNextBlock)
{
    makeSlot(19);
    // Two pairs of empty lines before the first program block: the second pair
    // repeats the empty key and pushes every program one block on.
    const QString text
        = layoutText(varnellEgLayout(), 5).replace("\r\n\r\n", "\r\n\r\n\r\n\r\n\r\n");
    // Program 0 is looked for in a block that holds none of its keys, which gives the code for
    // missing params.
    EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), 10);
    EXPECT_FALSE(programOf(0).contains("CR1"));
}

// A value is a signed integer, held at the key's range; a text that is no
// integer is refused for its key, which the read names as missing.
TEST_F(PgmHandleTest, ValuesAreSignedIntegers)
{
    struct Case {
        const char *value;
        int stored; // -1: not set
        int code;
    };
    // TKCal runs from 0 to 31, so -3 becomes 0 and 40 becomes 31. The last number does not fit a
    // 32-bit int and is refused like a text, not held at 31.
    const Case cases[]
        = { { "7", 7, 0 }, { "\" 2 \"", 2, 0 }, { "+4", 4, 0 }, { "-3", 0, 0 }, { "40", 31, 0 },
              { "1.5", -1, 11 }, { "", -1, 11 }, { "none", -1, 11 }, { "99999999999", -1, 11 } };
    for (const Case &c : cases) {
        makeSlot(19);
        const QString text = layoutText(varnellEgLayout(), 5)
                                 .replace(QRegularExpression("\"TKCal = \",\\d+"),
                                     QString("\"TKCal = \",%1").arg(c.value));
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), c.code) << c.value;
        EXPECT_EQ(config().value("TKCal", -1), c.stored) << c.value;
    }
}

TEST_F(PgmHandleTest, Velion4AndVelion6SlotsGetTheirPositionsAfterTheRows)
{
    // The rows come from the Velion8 header in all three reads, while the slot's own type decides
    // about the position: VC_Pos in the configuration for 21, VcPosition in each program for 1001,
    // neither for 23.
    for (int ampType : { 21, 1001, 23 }) {
        SCOPED_TRACE(ampType);
        makeSlot(ampType);
        EXPECT_EQ(PGMHandle::ReadPGM(layoutText(velion8Layout(), 5), amp.get(), -1), 0);
        EXPECT_EQ(config().value("VC_Pos", -1), ampType == 21 ? 0 : -1);
        for (int program = 0; program < 5; ++program)
            EXPECT_EQ(programOf(program).value("VcPosition", -1), ampType == 1001 ? 0 : -1);
    }
}

TEST_F(PgmHandleTest, AHugeProgramCountReadsNoMoreThanTheFivePrograms)
{
    // Calder keeps no catalogue range, so the count arrives as the file says.
    makeSlot(100);
    // This is the largest 32-bit int, so a reader that added one to get the number of programs
    // would overflow.
    const QString text = withProgramCount(layoutText(velion8Layout(), 5), 2147483647);
    EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), 0);
    for (int program = 0; program < 5; ++program)
        EXPECT_EQ(programOf(program).value("C1_TK"), inRangeValue(23, "C1_TK", program));
    EXPECT_FALSE(records("leftUi--errors.log").contains("bad program number"));
}
