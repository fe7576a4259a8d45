// The layouts that program texts are written in read back completely, and a
// ship program file gives a slot its defaults.
#include <QDir>

#include "files/pgmhandle.h"
#include "tests/files/pgmlayouts.h"
#include "tests/files/programfilefixture.h"

namespace
{

// The parameter store puts the model's own gains in place of the file's
// preamplifier gains, and keeps the start-up volume on the control's steps;
// those keys are written as 0, which both leave alone.
int layoutValue(int ampType, const QString &name, int program)
{
    // The name test comes before the range lookup, so these three keys are 0 in the written file
    // and in the expected value alike.
    if (name == "VC_Startup" || name == "preamp_gain0" || name == "preamp_gain1")
        return 0;
    return inRangeValue(ampType, name, program);
}

// Builds a five-block file in the given layout with CR LF line ends. valuesOf is the amp type
// whose catalogue ranges supply the values; it is separate from the layout because amp types 10
// and 20 share the Cadmo one.
QByteArray layoutFile(const PgmLayout &layout, int valuesOf)
{
    return ProgramFileTest::crlf(layoutLines(layout, 5,
        [&](const QString &name, int program) { return layoutValue(valuesOf, name, program); }));
}

} // namespace

class PgmLayoutTest : public ProgramFileTest
{
public:
    // Every key of the layout that the reader takes holds the file's value.
    void expectLayoutValues(const PgmLayout &layout, int valuesOf)
    {
        // A key without a parameter name is one the readers skip, so its own text must not turn up
        // as an entry in the configuration either. The other keys are looked up by parameter name,
        // not by the text in the file.
        for (const LayoutKey &key : layout.config) {
            if (key.name.isEmpty())
                EXPECT_FALSE(config().contains(key.key)) << qPrintable(key.key);
            else
                EXPECT_EQ(config().value(key.name, -1), layoutValue(valuesOf, key.name, -1))
                    << qPrintable(key.key);
        }
        // Five matches the number of blocks that layoutFile writes.
        for (int program = 0; program < 5; ++program) {
            for (const LayoutKey &key : layout.program)
                EXPECT_EQ(programOf(program).value(key.name, -1),
                    layoutValue(valuesOf, key.name, program))
                    << qPrintable(key.key) << " in program " << program;
        }
    }
};

TEST_F(PgmLayoutTest, EachWrittenLayoutReadsBackIntoItsFamily)
{
    struct Case {
        const PgmLayout &layout;
        int ampType;
    };
    const Case cases[] = {
        { cadmoLayout(), 10 },
        { cadmoLayout(), 20 },
        { velion8Layout(), 23 },
        { varnellEgLayout(), 19 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ampType);
        makeSlot(c.ampType);
        QString text = QString::fromLatin1(layoutFile(c.layout, c.ampType));
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), 0);
        expectLayoutValues(c.layout, c.ampType);
        // Reading the log also removes it, so a record left by one case cannot be mistaken for one
        // of the next.
        EXPECT_EQ(records("pgmhandle.log"), "");
    }
}

TEST_F(PgmLayoutTest, AShipProgramFileGivesTheSlotItsDefaults)
{
    makeSlot(19);
    // The file lies one folder down, so the backslash in the name passed below has to work as a
    // separator for the file to be found.
    QDir().mkdir("models");
    writeFile("models/eg.pgm", layoutFile(varnellEgLayout(), 19));
    // The configuration writes Windows paths.
    amp->restoreDefaults("models\\eg.pgm");
    expectLayoutValues(varnellEgLayout(), 19);
    EXPECT_EQ(amp->getActiveProgram(), 0);
    EXPECT_TRUE(amp->defaultsLoaded);
}

TEST_F(PgmLayoutTest, AShipProgramFileThatCannotBeUsedGivesTheFactoryDefaults)
{
    makeSlot(19);
    // Without a file name the slot takes the factory defaults. The copies below are the result
    // that each unusable file must lead to as well.
    amp->restoreDefaults(QString());
    const mapVars programs = amp->programMaps;
    const configMapVars configuration = amp->configMap;
    const QByteArray good = layoutFile(varnellEgLayout(), 19);
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *record;
    };
    // The header cases change only the family word of a complete file, so the refusal comes from
    // that word and not from absent keys. The binary case gives its length of 8 because its first
    // byte is zero, where a plain C string would already end.
    const Case cases[] = {
        { "empty", "", "|static int PGMHandle::OpenPGM(QString, QString*): PGM File is empty." },
        { "other header", QByteArray(good).replace("VarnellEG", "Acme"),
            "|static int PGMHandle::ReadPGM(QString, GenericAmp*, int): Invalid amp type." },
        { "no family rows", QByteArray(good).replace("VarnellEG", "Calder"),
            "|static int PGMHandle::ReadPGM(QString, GenericAmp*, int): Invalid amp type." },
        { "binary", QByteArray("\0\x01\xff\xfe\r\r\n\0", 8),
            "|static int PGMHandle::ReadPGM(QString, GenericAmp*, int): Invalid amp type." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("ship.pgm", c.bytes);
        // Both maps are emptied so that the defaults found afterwards must come from this call and
        // not from the case before.
        amp->programMaps = mapVars();
        amp->configMap.clear();
        amp->restoreDefaults("ship.pgm");
        EXPECT_EQ(amp->programMaps, programs);
        EXPECT_EQ(amp->configMap, configuration);
        EXPECT_EQ(records("pgmhandle.log"), c.record);
    }
}
