// The factory parameter files: the line reader, the look-ups and the three
// readers with every way a file can fall short.
#include <QRegularExpression>

#include "catalogue/ampparamlookups.h"
#include "files/programkeyindex.h"
#include "tests/files/pgmlayouts.h"
#include "tests/files/programfilefixture.h"

namespace
{

// Values the parameter store keeps as they come: the model's own gains replace
// the preamplifier gains, and the start-up volume keeps to the control's steps.
int factoryValue(int ampType, const QString &name, int program)
{
    // These three names go into the file as 0 and are expected back as 0. Other names get a value
    // that depends on the name and the program.
    if (name == "VC_Startup" || name == "preamp_gain0" || name == "preamp_gain1")
        return 0;
    return inRangeValue(ampType, name, program);
}

// Builds the text of a whole file from a layout. The values come from factoryValue, so a test gets
// the expected number by calling factoryValue again with the same name and program, where -1
// stands for the configuration. Fewer blocks or some skipKeys give a file that falls short.
QStringList factoryLines(const PgmLayout &layout, int blocks = 5, const QStringList &skipKeys = {})
{
    return layoutLines(
        layout, blocks,
        [&](const QString &name, int program) {
            return factoryValue(layout.ampType, name, program);
        },
        skipKeys);
}

struct Reader {
    const char *name;
    // A pointer to member, so that the loop over the readers can call it on whatever amp holds
    // after makeSlot.
    int (GenericAmp::*read)(const QString &);
    const PgmLayout &layout;
};

const Reader readers[] = {
    { "openCadmoMiravoPgmFile", &GenericAmp::openCadmoMiravoPgmFile, cadmoLayout() },
    { "openVarnellEgPgmFile", &GenericAmp::openVarnellEgPgmFile, varnellEgLayout() },
    { "openVelion8PgmFile", &GenericAmp::openVelion8PgmFile, velion8Layout() },
};

} // namespace

class FactoryFileTest : public ProgramFileTest
{
public:
    // Writes the lines with CRLF ends and reads them into the current slot. The caller has to make
    // the slot first, with amp type 10 or 20, to get a result of 0.
    int readCadmo(const QStringList &lines)
    {
        writeFile("factory.pgm", crlf(lines));
        return amp->openCadmoMiravoPgmFile("factory.pgm");
    }
};

TEST_F(FactoryFileTest, EveryLineGivesAKeyAndAValue)
{
    // The text mixes CRLF and LF ends and has a blank line, a line of three fields and a line of
    // one comma. The blank line and the lone comma each give an empty key, so keys and values stay
    // parallel at eight entries; the last line end adds no ninth. In the line of three fields the
    // first is the key and 7, the last, is the value.
    writeFile("lines.pgm",
        "\"Cadmo Parameters\"\r\n\"VC_MAP = \",3\r\n\r\n\"Program_2\"\n"
        "\"Switch Tone = \",-3\r\n\"a\",\"b\",7\r\nbig,99999999999\r\n,\r\n");
    QStringList keys;
    QVector<std::optional<int>> values;
    EXPECT_EQ(GenericAmp::pgmTokenize("lines.pgm", keys, values), 0);
    EXPECT_EQ(keys,
        QStringList(
            { "Cadmo Parameters", "VC_MAP", "", "Program_2", "Switch Tone", "a", "big", "" }));
    // A line whose value is no integer (or lies beyond an int) has none.
    const std::optional<int> none;
    EXPECT_EQ(values, QVector<std::optional<int>>({ none, 3, none, none, -3, 7, none, none }));
    // These codes belong to the tokenizer alone: -1 is an empty name and -2 a file that is not
    // there. openCadmoMiravoPgmFile answers -5 to both, and its own -1 means a wrong header.
    EXPECT_EQ(GenericAmp::pgmTokenize("", keys, values), -1);
    EXPECT_EQ(GenericAmp::pgmTokenize("missing.pgm", keys, values), -2);
}

TEST_F(FactoryFileTest, LookUpsIgnoreLetterCaseAndCountOccurrences)
{
    const ProgramKeyIndex keys(
        { "Cadmo Parameters", "vc_map", "VC_MAP", "Switch Tone", "BEQ1", "beq1", "BEQ1", "POL" });
    // Each value belongs to the key at the same index, so the number returned tells which
    // occurrence was found. POL stands in the list but has no value.
    const QVector<std::optional<int>> values { 0, 1, 2, 3, 10, 11, 12, std::nullopt };
    QStringList missing;
    // The first occurrence wins even over a later one in the exact letter case: "vc_map" at index
    // 1 gives 1, not the 2 of "VC_MAP".
    EXPECT_EQ(GenericAmp::pgmLookupValue("VC_MAP", keys, values, missing), 1);
    EXPECT_EQ(GenericAmp::pgmLookupValue("switch tone", keys, values, missing), 3);
    // Occurrence -1, the number used for the configuration, is read as the first one, just as 0
    // is. Occurrence 2 gives 12 because "beq1" is counted between the two "BEQ1".
    EXPECT_EQ(GenericAmp::pgmLookupNthValue("BEQ1", -1, keys, values, missing), 10);
    EXPECT_EQ(GenericAmp::pgmLookupNthValue("BEQ1", 0, keys, values, missing), 10);
    EXPECT_EQ(GenericAmp::pgmLookupNthValue("BEQ1", 2, keys, values, missing), 12);
    EXPECT_TRUE(missing.isEmpty());
    // A failed look-up returns 0 and adds its name to missing. Only letter case is ignored, so an
    // underscore does not match a space. Occurrence 3 is one past the three BEQ1 lines, and POL
    // fails because a key without a value counts as missing.
    EXPECT_EQ(GenericAmp::pgmLookupValue("Switch_Tone", keys, values, missing), 0);
    EXPECT_EQ(GenericAmp::pgmLookupNthValue("BEQ1", 3, keys, values, missing), 0);
    EXPECT_EQ(GenericAmp::pgmLookupValue("POL", keys, values, missing), 0);
    EXPECT_EQ(missing, QStringList({ "Switch_Tone", "BEQ1", "POL" }));
}

TEST_F(FactoryFileTest, ResultsHaveTheirTexts)
{
    const std::pair<int, const char *> texts[] = {
        { 0, "no error" },
        { -1, "parameter file is not of the correct amp type" },
        { -2, "1-4 parameters not found in parameter file" },
        { -3, "5 or more parameters not found in parameter file" },
        { -4, "unknown error" },
        { -5, "some issue in finding or opening the parameter file" },
        { -10, "unknown error" },
        { 1, "unknown error" },
    };
    for (const auto &text : texts)
        EXPECT_EQ(GenericAmp::pgmFileErrorText(text.first), text.second) << text.first;
}

TEST_F(FactoryFileTest, EachReaderTakesItsLayoutWhole)
{
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.name);
        makeSlot(reader.layout.ampType);
        writeFile("factory.pgm", crlf(factoryLines(reader.layout)));
        EXPECT_EQ((amp.get()->*reader.read)("factory.pgm"), 0);
        for (const LayoutKey &key : reader.layout.config) {
            // A layout row without a name is a line of the file that has no parameter to compare.
            if (key.name.isEmpty())
                continue;
            // The -1 given to value() makes a key that was never stored differ from one stored as
            // 0. The -1 given to factoryValue selects the configuration.
            EXPECT_EQ(
                config().value(key.name, -1), factoryValue(reader.layout.ampType, key.name, -1))
                << qPrintable(key.key);
        }
        for (int program = 0; program < 5; ++program) {
            for (const LayoutKey &key : reader.layout.program)
                EXPECT_EQ(programOf(program).value(key.name, -1),
                    factoryValue(reader.layout.ampType, key.name, program))
                    << qPrintable(key.key) << " in program " << program;
        }
        EXPECT_EQ(records("errors.log"), "");
    }
}

TEST_F(FactoryFileTest, OnlyTheReadersOwnHeaderIsAccepted)
{
    struct Case {
        const char *header;
        int result;
    };
    // Quotes, a trailing comma and the "= " signs around the text are dropped before the
    // comparison. What is left must match exactly, in letter case and inner spaces too, unlike the
    // keys further down the file.
    const Case cases[] = {
        { "\"Cadmo Parameters\"", 0 },
        { "Cadmo Parameters", 0 },
        { "\"Cadmo Parameters\",", 0 },
        { "\"= Cadmo Parameters =\"", 0 },
        { "\"cadmo parameters\"", -1 },
        { "\"Cadmo  Parameters\"", -1 },
        { "\"Miravo Parameters\"", -1 },
        { "\"Velion8 Parameters\"", -1 },
        { "", -1 },
    };
    for (int ampType : { 10, 20 }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.header);
            makeSlot(ampType);
            QStringList lines = factoryLines(cadmoLayout());
            // Only the first line changes and the rest stays a whole file, so a refusal can come
            // from the header alone.
            lines[0] = c.header;
            EXPECT_EQ(readCadmo(lines), c.result);
            // A refused file must leave the slot untouched, so the header has to be checked before
            // the first value is stored.
            if (c.result != 0) {
                EXPECT_TRUE(amp->configMap.isEmpty());
                EXPECT_TRUE(programOf(0).isEmpty());
            }
        }
    }
    makeSlot(10);
    // An empty file can be opened but has no header, hence -1. A file that is missing or has no
    // name gives -5.
    writeFile("empty.pgm", "");
    EXPECT_EQ(amp->openCadmoMiravoPgmFile("empty.pgm"), -1);
    EXPECT_EQ(amp->openCadmoMiravoPgmFile("missing.pgm"), -5);
    EXPECT_EQ(amp->openCadmoMiravoPgmFile(""), -5);
    EXPECT_TRUE(amp->configMap.isEmpty());
    EXPECT_EQ(records("errors.log"), "");
}

TEST_F(FactoryFileTest, MissingKeysAreStoredAsTheirLowestValueAndCounted)
{
    struct Case {
        const char *what;
        QStringList skipKeys;
        int blocks;
        int result;
        int missing;
    };
    // One to four failed look-ups give -2, five or more give -3. A program key is looked up once
    // for each of the five programs, so leaving out C1_TK counts as 5. With three blocks, two
    // programs lack their 43 keys each, which makes 86.
    const Case cases[] = {
        { "a program key in every block", { "C1_TK" }, 5, -3, 5 },
        { "one configuration key", { "Tone_Reference" }, 5, -2, 1 },
        { "four configuration keys", { "Tone_Reference", "POD", "POL", "AD_Sens" }, 5, -2, 4 },
        { "three blocks", {}, 3, -3, 86 },
        { "a header only", {}, 0, -3, 16 + 5 * 43 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeSlot(10);
        QStringList lines = factoryLines(cadmoLayout(), c.blocks, c.skipKeys);
        // Zero blocks still leave the configuration lines, so the list is cut to its header. That
        // adds the 16 configuration keys to the 5 * 43 program keys.
        if (c.blocks == 0)
            lines = lines.mid(0, 1);
        EXPECT_EQ(readCadmo(lines), c.result);
        const QString record = records("errors.log");
        EXPECT_TRUE(record.startsWith("|openCadmoMiravoPgmFile(): file \"factory.pgm\" is missing "
                                      "the following paramters: "));
        // The names are joined by ", ", so there is one separator fewer than there are names.
        EXPECT_EQ(record.count(", ") + 1, c.missing);
        // The cases that only cut blocks have no skipKeys and are checked by result and count
        // alone.
        for (const QString &key : c.skipKeys) {
            const QString name = key;
            for (int program = 0; program < 5; ++program) {
                // Parameter class 1 is looked for in the programs, any other class in the
                // configuration, where the five rounds check the same value.
                const QMap<QString, int> values
                    = findAmpParameter(10, name)->paramClass == 1 ? programOf(program) : config();
                EXPECT_EQ(values.value(name, -1), findAmpParameter(10, name)->min)
                    << qPrintable(name);
            }
        }
    }
}

TEST_F(FactoryFileTest, TheMissingKeysAreListedInTheirOrder)
{
    makeSlot(23);
    // AD_Sens fails once and BEQ3 once in each program: six failures, hence -3. The configuration
    // is looked up first, so its key leads the record.
    writeFile("v8.pgm", crlf(factoryLines(velion8Layout(), 5, { "AD_Sens", "BEQ3" })));
    EXPECT_EQ(amp->openVelion8PgmFile("v8.pgm"), -3);
    EXPECT_EQ(records("errors.log"),
        "|openVelion8PgmFile(): file \"v8.pgm\" is missing the following paramters: "
        "AD_Sens, BEQ3, BEQ3, BEQ3, BEQ3, BEQ3");
}

TEST_F(FactoryFileTest, TheVolumeControlPositionIsReadOnlyWithoutAnInstrument)
{
    for (bool simulated : { true, false }) {
        makeSlot(19);
        amp->noLiveInstrument = simulated;
        // With a simulated instrument VC_pos is looked up, so its absence counts as one missing
        // key (-2) and a value is still stored. With a live one it is neither looked up nor
        // stored, and the same file is whole.
        writeFile("eg.pgm", crlf(factoryLines(varnellEgLayout(), 5, { "VC_pos" })));
        EXPECT_EQ(amp->openVarnellEgPgmFile("eg.pgm"), simulated ? -2 : 0);
        EXPECT_EQ(config().contains("VC_pos"), simulated);
        records("errors.log");
    }
}

TEST_F(FactoryFileTest, AKeyMissingFromOneBlockShiftsTheLaterPrograms)
{
    makeSlot(10);
    QStringList lines = factoryLines(cadmoLayout());
    const int secondBlock = lines.indexOf("\"Program_2\"");
    // The search starts at the second block, so the first program keeps its own line, and stops
    // after one removal.
    for (int i = secondBlock; i < lines.size(); ++i) {
        if (lines[i].startsWith("\"C2_TK = \"")) {
            lines.removeAt(i);
            break;
        }
    }
    EXPECT_EQ(readCadmo(lines), -2);
    EXPECT_EQ(programOf(0).value("C2_TK"), factoryValue(10, "C2_TK", 0));
    // The reader counts occurrences of a key and takes no notice of the "Program_" lines. With the
    // second of five C2_TK lines gone, programs 1, 2 and 3 take the values written for 2, 3 and 4.
    // Program 4 finds no fifth occurrence, which is the one missing key behind the -2.
    for (int program = 1; program < 4; ++program)
        EXPECT_EQ(programOf(program).value("C2_TK"), factoryValue(10, "C2_TK", program + 1))
            << program;
    EXPECT_EQ(programOf(4).value("C2_TK"), 0);
}

// A value is a signed integer, held at its range; a text that is no integer is
// refused as a missing key is, and the key takes its lowest value.
TEST_F(FactoryFileTest, ValuesAreSignedIntegersHeldAtTheirRange)
{
    struct Case {
        const char *value;
        int stored;
        int result;
    };
    const int least = findAmpParameter(10, "Tone_Reference")->min;
    const int most = ampParamMax(10, "Tone_Reference", 0);
    // -2147483648 still fits an int, so it is read and raised to the minimum with result 0.
    // 99999999999 does not fit and is refused. 65537 must end at the maximum; cut to 16 bits it
    // would come out as 1.
    const Case cases[] = {
        { "2", 2, 0 },
        { " \"+2\" ", 2, 0 },
        { "-3", least, 0 },
        { "-2147483648", least, 0 },
        { "1.5", least, -2 },
        { "x", least, -2 },
        { "", least, -2 },
        { "2 3", least, -2 },
        { "65537", most, 0 },
        { "99999999999", least, -2 },
    };
    for (const Case &c : cases) {
        makeSlot(10);
        QStringList lines = factoryLines(cadmoLayout());
        lines.replaceInStrings(QRegularExpression("^\"Tone_Reference = \",\\d+$"),
            QString("\"Tone_Reference = \",%1").arg(c.value));
        EXPECT_EQ(readCadmo(lines), c.result) << c.value;
        EXPECT_EQ(config().value("Tone_Reference"), c.stored) << c.value;
        // A value moved into its range is also recorded in the log, although the result stays 0.
        // Only a 2 stored as written leaves no mention of the key.
        EXPECT_EQ(records("errors.log").contains("Tone_Reference"), c.stored != 2) << c.value;
    }
}

TEST_F(FactoryFileTest, AConfigurationKeyWrittenTwiceTakesItsFirstLine)
{
    makeSlot(19);
    QStringList lines = factoryLines(varnellEgLayout());
    // The second line is in lower case and still counts as the same key. The result is 0, so a
    // repeated configuration key is no error.
    lines.insert(lines.indexOf(QRegularExpression("^\"TKCal.*")) + 1, "\"tkcal = \",1");
    writeFile("eg.pgm", crlf(lines));
    EXPECT_EQ(amp->openVarnellEgPgmFile("eg.pgm"), 0);
    EXPECT_EQ(config().value("TKCal"), factoryValue(19, "TKCal", -1));
}
