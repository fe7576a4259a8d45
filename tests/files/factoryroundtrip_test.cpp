// The factory parameter file of every family that has one, every key of its
// lists at the ends of its range, read back value by value.
#include <QRegularExpression>

#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "files/pgmfamilykeys.h"
#include "tests/files/pgmlayouts.h"
#include "tests/files/programfilefixture.h"

class FactoryRoundTripTest : public ProgramFileTest
{
};

// The slot keeps the preamplifier gains at the model's own gains, whatever the
// file says.
TEST_F(FactoryRoundTripTest, EveryFamilysFileComesBackValueByValue)
{
    const struct {
        int ampType;
        const char *header;
        const PgmFamilyKeys &keys;
        int (GenericAmp::*read)(const QString &);
    } cases[] = {
        { 10, "Cadmo Parameters", pgmKeysCadmo, &GenericAmp::openCadmoMiravoPgmFile },
        { 20, "Cadmo Parameters", pgmKeysCadmo, &GenericAmp::openCadmoMiravoPgmFile },
        { 19, "VarnellEG Parameters", pgmKeysVarnellEG, &GenericAmp::openVarnellEgPgmFile },
        { 23, "Velion8 Parameters", pgmKeysVelion8, &GenericAmp::openVelion8PgmFile },
    };
    int compared = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ampType);
        makeSlot(c.ampType);
        amp->noLiveInstrument = true;
        const int code = c.ampType;
        const auto values = [code](const QString &name, int program) {
            return extremeValue(code, name, program);
        };
        writeFile("factory.pgm", crlf(familyLines(c.header, c.keys, values)));
        EXPECT_EQ((amp.get()->*c.read)("factory.pgm"), 0);
        EXPECT_EQ(records("errors.log"), "");
        for (const PgmKeyRow &row : c.keys.config) {
            if (!row.name)
                continue;
            EXPECT_EQ(config().value(row.name, -100), values(row.name, -1)) << row.name;
            ++compared;
        }
        for (int program = 0; program < 5; ++program) {
            for (const PgmKeyRow &row : c.keys.params) {
                if (!row.name || isModelGain(row.name))
                    continue;
                EXPECT_EQ(programOf(program).value(row.name, -100), values(row.name, program))
                    << row.name << " program " << program;
                ++compared;
            }
        }
    }
    RecordProperty("ValuesCompared", compared);
}

// The whole slot: what the program holds for each family, every key at each
// end of its range in one turn or another, as the program writes its text and
// as the family's lists name it, read into a simulated slot of other values;
// every key both hold compared, the factory's five programs each.
TEST_F(FactoryRoundTripTest, TheWholeSlotComesBackButTheKeysTheListsLack)
{
    const struct {
        int ampType;
        const PgmFamilyKeys &keys;
        int (GenericAmp::*read)(const QString &);
    } cases[] = {
        { 10, pgmKeysCadmo, &GenericAmp::openCadmoMiravoPgmFile },
        { 20, pgmKeysCadmo, &GenericAmp::openCadmoMiravoPgmFile },
        { 19, pgmKeysVarnellEG, &GenericAmp::openVarnellEgPgmFile },
        { 23, pgmKeysVelion8, &GenericAmp::openVelion8PgmFile },
    };
    int compared = 0;
    for (const auto &c : cases) {
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE(std::to_string(c.ampType) + " turn " + std::to_string(turn));
            GenericAmp &source = glb_data.ha1;
            source.noLiveInstrument = true;
            fillSlotAtExtremes(source, c.ampType, turn);
            const QString written = Tidewell().createPGM(true);
            const QString header = written.section("\r\n", 0, 0);
            for (QString text : { written, familyFileOf(source, c.keys) }) {
                text.replace(QRegularExpression("^[^\r]*"), header);
                writeFile("factory.pgm", text.toLatin1());
                makeSlot(c.ampType);
                amp->noLiveInstrument = true;
                fillSlotAtExtremes(*amp, c.ampType, turn + 2);
                EXPECT_EQ((amp.get()->*c.read)("factory.pgm"), 0);
                compared += compareWholeSlot(source, *amp, pgmListGaps(c.ampType));
            }
        }
    }
    RecordProperty("ValuesCompared", compared);
}
