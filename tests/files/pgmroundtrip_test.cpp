// A PGM program file of every family that has them, every key of its lists at
// the ends of its range, read back value by value.
#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "cloud/tidewell.h"
#include "files/pgmfamilykeys.h"
#include "files/pgmhandle.h"
#include "instrument/amptypecode.h"
#include "tests/files/pgmlayouts.h"
#include "tests/files/programfilefixture.h"
#include "tests/support/slotextremes.h"

class PgmRoundTripTest : public ProgramFileTest
{
};

// Kept otherwise by the reader's own rules: the Velion4's volume position and
// the Velion6's per-program one are set to 0 after the rows, and the slot holds
// the preamplifier gains at the model's own gains whatever the file says.
TEST_F(PgmRoundTripTest, EveryFamilysFileComesBackValueByValue)
{
    int compared = 0;
    for (const int code : AmpTypeCode::familyCodes) {
        const PgmFamilyKeys *keys = pgmFamilyKeys(code);
        if (!keys)
            continue;
        SCOPED_TRACE(code);
        makeSlot(code);
        const auto values = [code](const QString &name, int program) {
            return extremeValue(code, name, program);
        };
        const QString text
            = QString::fromLatin1(crlf(familyLines("Family Parameters", *keys, values)));
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), code), 0);
        EXPECT_EQ(records("pgmhandle.log"), "");
        for (const PgmKeyRow &row : keys->config) {
            if (!row.name)
                continue;
            const int expected
                = code == AmpTypeCode::typeVelion4 && QLatin1String(row.name) == "VC_Pos"
                ? 0
                : values(row.name, -1);
            EXPECT_EQ(config().value(row.name, -100), expected) << row.name;
            ++compared;
        }
        const int programs = values("number_of_programs", -1) + 1;
        for (int program = 0; program < 5; ++program) {
            for (const PgmKeyRow &row : keys->params) {
                if (!row.name || isModelGain(row.name))
                    continue;
                if (program >= programs) {
                    EXPECT_FALSE(programOf(program).contains(row.name)) << row.name;
                    continue;
                }
                const int expected
                    = code == AmpTypeCode::typeVelion6 && QLatin1String(row.name) == "VcPosition"
                    ? 0
                    : values(row.name, program);
                EXPECT_EQ(programOf(program).value(row.name, -100), expected)
                    << row.name << " program " << program;
                ++compared;
            }
        }
    }

    // The program's own writer: every catalogue key of the slot at its range's
    // ends, read back from the text the program writes for the cloud.
    for (const int code : { 10, 20, 23, 19 }) {
        SCOPED_TRACE(code);
        GenericAmp &source = glb_data.ha1;
        source.setAmpType(code);
        source.configMap.clear();
        for (auto &program : source.programMaps)
            program.clear();
        for (const AmpParameter &parameter : ampParameters) {
            if (parameter.ampType != code)
                continue;
            if (parameter.paramClass == 2)
                source.configMap[code][parameter.key] = extremeValue(code, parameter.key, -1);
            else
                for (int program = 0; program < 5; ++program)
                    source.programMaps[size_t(program)][code][parameter.key]
                        = extremeValue(code, parameter.key, program);
        }
        source.configMap[code]["number_of_programs"] = 4;
        source.configMap[code]["ATC"] = 0;
        const QString text = Tidewell().createPGM(true);
        makeSlot(code);
        EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), -1), 0);
        EXPECT_EQ(records("pgmhandle.log"), "");
        const QMap<QString, int> configuration = config();
        for (auto it = configuration.constBegin(); it != configuration.constEnd(); ++it, ++compared)
            EXPECT_EQ(it.value(), source.get_a_config(it.key())) << it.key().toStdString();
        for (int program = 0; program < 5; ++program) {
            const QMap<QString, int> values = programOf(program);
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
                if (isModelGain(it.key()))
                    continue;
                EXPECT_EQ(it.value(), source.get_a_param(program, it.key()))
                    << it.key().toStdString() << " program " << program;
                ++compared;
            }
        }
    }
    RecordProperty("ValuesCompared", compared);
}

// The whole slot: what the program holds for every family, every key at each
// end of its range in one turn or another, written with the family's lists
// and, for the families the cloud carries, as the program writes its text,
// read into a slot of other values; every key both hold compared.
TEST_F(PgmRoundTripTest, TheWholeSlotComesBackButTheKeysTheListsLack)
{
    int compared = 0;
    for (const int code : AmpTypeCode::familyCodes) {
        const PgmFamilyKeys *keys = pgmFamilyKeys(code);
        if (!keys)
            continue;
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE(std::to_string(code) + " turn " + std::to_string(turn));
            GenericAmp &source = glb_data.ha1;
            source.noLiveInstrument = true;
            fillSlotAtExtremes(source, code, turn);
            QStringList texts { familyFileOf(source, *keys) };
            if (code == 10 || code == 20 || code == 23 || code == 19)
                texts << Tidewell().createPGM(true);
            for (const QString &text : texts) {
                makeSlot(code);
                amp->noLiveInstrument = true;
                fillSlotAtExtremes(*amp, code, turn + 2);
                EXPECT_EQ(PGMHandle::ReadPGM(text, amp.get(), code), 0);
                compared += compareWholeSlot(source, *amp, pgmListGaps(code), -1);
            }
        }
    }
    RecordProperty("ValuesCompared", compared);
}
