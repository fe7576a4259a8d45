// Resetting a slot to its model's factory settings from the factory parameter
// file that comes with the program.
#include <QDir>
#include <QFile>

#include "platform/programfolder.h"
#include "tests/files/pgmlayouts.h"
#include "tests/files/programfilefixture.h"

namespace
{

// A configuration with a single model, whose id of 7 is the one makeModel gives the slot. The
// blanks around the file name are deliberate content: the name must be found without them. It is
// inserted as it stands, so it must hold no characters that XML reserves.
QByteArray confWithShipFile(const QString &shipFile)
{
    return QString(
        "<root><HA-library><family><model><model-id>7</model-id>"
        "<ship-program-file> %1 </ship-program-file></model></family></HA-library></root>")
        .arg(shipFile)
        .toUtf8();
}

// The program count is stored less one, so the 2 stands for programs 0 to 2, while the file still
// carries all five blocks. The atc flag decides whether the file asks for a telecoil program
// besides them.
QByteArray egFile(bool atc)
{
    return ProgramFileTest::crlf(
        layoutLines(varnellEgLayout(), 5, [&](const QString &name, int program) {
            if (name == "ATC")
                return atc ? 1 : 0;
            if (name == "number_of_programs")
                return 2;
            // The slot keeps the model's own preamplifier gains whatever the file says, so these
            // are written as 0.
            return name.startsWith("preamp_gain") ? 0 : inRangeValue(19, name, program);
        }));
}

} // namespace

class SetFactoryDefaultsTest : public ProgramFileTest
{
public:
    // The base class makes the working folder the program folder, so its SetUp must run first and
    // the call here then narrows it to a subfolder. That leaves room for files that exist but lie
    // outside the program folder.
    void SetUp() override
    {
        ProgramFileTest::SetUp();
        QDir().mkdir("program");
        platform::setProgramFolder(QDir::current().filePath("program").toStdString());
    }

    // The configuration is written before the slot is made. Each call replaces the slot, so its
    // maps start without values from an earlier reset.
    void makeModel(int ampType, const QString &shipFile)
    {
        writeFile("krt-conf.xml", confWithShipFile(shipFile));
        makeSlot(ampType);
        amp->modelId = 7;
    }

    // The log is removed as it is read, so the answer covers only the time since the last call.
    bool channelSelected()
    {
        return records("leftUi--GenericAmp.log").contains("Set_RL_Channel(0) -> ");
    }
};

TEST_F(SetFactoryDefaultsTest, AFamilyWithoutAFileOrAReaderGetsNothing)
{
    writeFile("program/eg.pgm", egFile(false));
    // Both halves return -10 but stop at different points: without a file name no channel is
    // selected, while amp type 21 has a file name, selects the channel and then finds no reader.
    makeModel(19, "");
    EXPECT_EQ(amp->SetFactoryDefaults(), -10);
    EXPECT_FALSE(channelSelected());
    makeModel(21, "eg.pgm");
    EXPECT_EQ(amp->SetFactoryDefaults(), -10);
    EXPECT_TRUE(channelSelected());
    EXPECT_TRUE(amp->configMap.isEmpty());
}

TEST_F(SetFactoryDefaultsTest, TheFileFillsTheMapsAndTheTelecoilProgramIsSettled)
{
    QDir().mkdir("program/models");
    writeFile("program/models/eg.pgm", egFile(true));
    // Windows names: the separator is a backslash.
    makeModel(19, "models\\eg.pgm");
    EXPECT_EQ(amp->SetFactoryDefaults(), 0);
    EXPECT_EQ(config().value("TKCal"), inRangeValue(19, "TKCal", -1));
    // Two regular programs and the telecoil program, which moved from the last
    // slot to the third.
    EXPECT_EQ(amp->programCount, 4);
    // The last two blocks have changed places: program 3 holds what the file gave program 4, and
    // the other way round. With programs 0 to 2 before it, the telecoil program makes the count 4,
    // and CoilPGM names it counting from one.
    EXPECT_EQ(programOf(3).value("CR1"), inRangeValue(19, "CR1", 4));
    EXPECT_EQ(programOf(4).value("CR1"), inRangeValue(19, "CR1", 3));
    EXPECT_EQ(config().value("CoilPGM"), 4);
}

TEST_F(SetFactoryDefaultsTest, AFileMissingSomeKeysStillSettlesThePrograms)
{
    QByteArray file = egFile(true);
    // Renaming the key in the file makes the reader miss this one value while the rest stay
    // readable.
    file.replace("\"TKCal = \"", "\"TKCalibration = \"");
    writeFile("program/eg.pgm", file);
    makeModel(19, "eg.pgm");
    EXPECT_EQ(amp->SetFactoryDefaults(), -2);
    EXPECT_EQ(amp->programCount, 4);
    // The fallback of -1 tells a stored 0 from a key that is absent: the missing value is entered
    // as 0.
    EXPECT_EQ(config().value("TKCal", -1), 0);
}

TEST_F(SetFactoryDefaultsTest, AFailedResetLeavesTheMapsAsTheyWere)
{
    QDir().mkdir("elsewhere");
    writeFile("elsewhere/eg.pgm", egFile(false));
    writeFile("program/cadmo.pgm", crlf(QStringList { "\"Cadmo Parameters\"" }));
    // The link itself lies in the program folder but its target does not, and the reset refuses it
    // as it does a path that leads outside.
    QFile::link(QDir::current().filePath("elsewhere/eg.pgm"), "program/link.pgm");
    // A factory file of 64 MiB: the family's own file, filled up with blank lines.
    QByteArray big = egFile(true);
    big += QByteArray(64 * 1024 * 1024 - big.size(), '\n');
    writeFile("program/big.pgm", big);
    // A file that is not accepted from the program folder gives -5; one that is read but carries
    // another family's header gives -1.
    const struct {
        QString file;
        int result;
    } cases[] = {
        { "missing.pgm", -5 },
        { "cadmo.pgm", -1 },
        { "../elsewhere/eg.pgm", -5 },
        { "link.pgm", -5 },
        { QDir::current().filePath("elsewhere/eg.pgm"), -5 },
        { "big.pgm", -5 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.file));
        // Each case first fills the slot from a good file, so there are real values to lose. Only
        // the configuration is then rewritten, and the same slot is reset again.
        writeFile("program/good.pgm", egFile(true));
        makeModel(19, "good.pgm");
        ASSERT_EQ(amp->SetFactoryDefaults(), 0);
        const mapVars programs = amp->programMaps;
        const configMapVars configuration = amp->configMap;
        const int count = amp->programCount;
        writeFile("krt-conf.xml", confWithShipFile(c.file));
        EXPECT_EQ(amp->SetFactoryDefaults(), c.result);
        EXPECT_EQ(amp->programMaps, programs);
        EXPECT_EQ(amp->configMap, configuration);
        EXPECT_EQ(amp->programCount, count);
    }
}

// Each family with a factory file reads it with its own reader, which knows the
// file by its header; the others read none.
TEST_F(SetFactoryDefaultsTest, EachFamilyReadsTheFileOfItsOwnReader)
{
    const struct {
        int ampType;
        const char *header;
        const char *reader;
    } cases[] = {
        { 10, "Cadmo Parameters", "openCadmoMiravoPgmFile" },
        { 20, "Cadmo Parameters", "openCadmoMiravoPgmFile" },
        { 19, "VarnellEG Parameters", "openVarnellEgPgmFile" },
        { 23, "Velion8 Parameters", "openVelion8PgmFile" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ampType);
        // Throws away the errors of the case before, so the first record below belongs to this
        // reader.
        records("errors.log");
        writeFile("program/factory.pgm", crlf(QStringList { QString("\"%1\"").arg(c.header) }));
        makeModel(c.ampType, "factory.pgm");
        // The header alone: every value is missing.
        EXPECT_EQ(amp->SetFactoryDefaults(), -3);
        // The first record opens with the name of the function that wrote it, which shows which
        // reader was chosen.
        EXPECT_TRUE(records("errors.log").startsWith(QString("|%1(): ").arg(c.reader)));
    }
    // The file is present and has a valid Cadmo header, so -10 together with an empty error log
    // shows that no reader was tried on it.
    for (const int ampType : { 2, 5, 6, 7, 8, 9, 16, 18, 21, 24, 100, 1000, 1001 }) {
        SCOPED_TRACE(ampType);
        writeFile("program/factory.pgm", crlf(QStringList { "\"Cadmo Parameters\"" }));
        makeModel(ampType, "factory.pgm");
        EXPECT_EQ(amp->SetFactoryDefaults(), -10);
        EXPECT_EQ(records("errors.log"), "");
    }
}
