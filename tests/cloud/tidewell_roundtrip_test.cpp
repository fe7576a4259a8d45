// A slot's program text through the stand-in service and back into the other
// slot, value by value, for every family the cloud carries: saved while
// connected, and queued after a refused save and sent again.
#include "cloud/tidewell.h"

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "instrument/genericamp.h"
#include "tests/support/rangeends.h"
#include "tests/support/slotextremes.h"
#include "tidewellfixture.h"

namespace
{

// Every catalogue key of the family at the ends of its range, five programs,
// no automatic telecoil program.
void fillExtremes(GenericAmp &amp, int ampType)
{
    amp.restoreDefaults(QString());
    int turn = 0;
    for (const AmpParameter &parameter : ampParameters) {
        if (parameter.ampType != ampType)
            continue;
        ++turn;
        const auto end = [&parameter](int at) {
            return rangeEnd(parameter.min, parameter.max, parameter.step, at);
        };
        if (parameter.paramClass == 2)
            amp.set_a_config_short(parameter.key, short(end(turn)));
        else
            for (short program = 0; program < 5; ++program)
                amp.set_a_param(program, parameter.key, end(turn + program));
    }
    // What a detected instrument adds that the catalogue does not name.
    const std::pair<const char *, short> added[]
        = { { "AlgVer_Major", 2 }, { "AlgVer_Minor", 1 }, { "OpMode", 3 }, { "VC_Startup", 4 } };
    for (const auto &[key, value] : added)
        if (amp.get_a_config(key) == -2)
            amp.set_a_config_short(key, value);
    amp.set_a_config_short("number_of_programs", 4);
    amp.set_a_config_short("ATC", 0);
}

// The lines of a program text that carry a value: neither the version line nor
// a block opener.
int valueLines(const QString &text)
{
    int lines = 0;
    for (const QString &line : text.split("\r\n")) {
        if (line.contains(',') && !line.startsWith("\"FileFormatVersion")
            && !line.startsWith("\"Program listing"))
            ++lines;
    }
    return lines;
}

} // namespace

TEST_F(TidewellTest, EveryFamilysProgramTextComesBackConnectedAndQueued)
{
    const struct {
        int ampType;
        bool queued;
        const char *serial;
    } cases[] = {
        { 10, false, "10AA000001" },
        { 20, false, "20AA000002" },
        { 23, false, "23AA000003" },
        { 19, false, "19AA000004" },
        { 10, true, "10QQ000005" },
        { 20, true, "20QQ000006" },
        { 23, true, "23QQ000007" },
        { 19, true, "19QQ000008" },
    };
    int compared = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.ampType) + (c.queued ? " queued" : " connected"));
        GenericAmp &source = glb_data.ha1;
        GenericAmp &target = glb_data.ha2;
        setInstrument(source, c.ampType, c.serial, true);
        fillExtremes(source, c.ampType);
        setInstrument(target, -1, QString(), false);
        glb_data.cloudSides[0] = glb_data.cloudSides[1] = CloudSideState();
        const QString sent = Tidewell().createPGM(true);
        EXPECT_FALSE(sent.contains(",-2\r\n")) << "the slot holds every value the text carries";
        setFault(c.queued ? "Kd_saveProgramResult:refuse" : "");
        EXPECT_EQ(Tidewell().SaveProgramResult(), !c.queued);
        setFault("");
        if (c.queued) {
            ASSERT_EQ(queued().size(), 1);
            Tidewell().sendXMLfilesFromDb();
            EXPECT_TRUE(queued().isEmpty());
        }

        glb_data.clearCloudSessions();
        EXPECT_TRUE(Tidewell().retrieveSessions(c.serial, 0));
        const QStringList programs = glb_data.cloudSides[0].sessionPrograms;
        ASSERT_EQ(programs.size(), 1);
        EXPECT_EQ(programs.last(), sent) << "the text comes back byte for byte";

        setInstrument(target, c.ampType, "99ZZ000009", false);
        target.configMap.clear();
        for (auto &program : target.programMaps)
            program.clear();
        EXPECT_EQ(Tidewell().readPgmForSimulation(programs.last(), 1), 0)
            << read("Tidewell.log").toStdString();
        int read = 0;
        for (auto it = target.configMap[c.ampType].constBegin();
             it != target.configMap[c.ampType].constEnd(); ++it, ++read)
            EXPECT_EQ(it.value(), source.get_a_config(it.key())) << it.key().toStdString();
        for (int p = 0; p < 5; ++p) {
            const QMap<QString, int> &values = target.programMaps[size_t(p)][c.ampType];
            for (auto it = values.constBegin(); it != values.constEnd(); ++it, ++read)
                EXPECT_EQ(it.value(), source.get_a_param(p, it.key()))
                    << it.key().toStdString() << " program " << p;
        }
        // Every value line of the text reached a key of the other slot.
        EXPECT_EQ(read, valueLines(sent));
        compared += read;
    }
    RecordProperty("ValuesCompared", compared);
}

namespace
{

// What the program text has no line for, by family. The layouts are the
// peer's and stay as they are; each key keeps what the reading slot held.
KeysNotCarried cloudNotCarried(int ampType)
{
    KeysNotCarried keys;
    keys.program["EnvMod"] = "the program blocks have no line for the environment preset";
    if (ampType == 10 || ampType == 20) {
        keys.config["Dir_Spacing"] = "the Cadmo text has no line for the microphone spacing";
        keys.config["EnableHPMode"] = "the Cadmo text has no line for the high-power mode";
        keys.config["MANF_ID"] = "the Cadmo text has no line for the manufacturer word";
        keys.program["Mic_Cal"] = "the microphone calibration has a configuration line only";
    }
    if (ampType == 19)
        keys.program["Cal_Input"] = "the calibration input has no line in the program blocks";
    return keys;
}

// What a detected instrument adds to the family's defaults.
QStringList detectedKeys(int ampType)
{
    switch (ampType) {
    case 19:
        return { "OpMode" };
    case 20:
        return { "AlgVer_Major", "AlgVer_Minor", "VC_Startup" };
    default:
        return { "AlgVer_Major", "AlgVer_Minor" };
    }
}

} // namespace

// The whole slot: every key the writing slot and a slot of other values both
// hold, in the configuration and in every program, at each end of its range in
// one turn or another, saved connected and queued, fetched and read back.
TEST_F(TidewellTest, TheWholeSlotComesBackButTheKeysTheTextHasNoLineFor)
{
    int compared = 0;
    for (const int ampType : { 10, 20, 23, 19 }) {
        for (int turn = 0; turn < 4; ++turn) {
            const bool queuedSave = turn % 2 != 0;
            SCOPED_TRACE(std::to_string(ampType) + " turn " + std::to_string(turn));
            GenericAmp &source = glb_data.ha1;
            GenericAmp &target = glb_data.ha2;
            const QString serial = QString("%1WS%2").arg(ampType).arg(turn, 6, 10, QChar('0'));
            setInstrument(source, ampType, serial, true);
            fillSlotAtExtremes(source, ampType, turn, detectedKeys(ampType));
            setInstrument(target, -1, QString(), false);
            glb_data.cloudSides[0] = glb_data.cloudSides[1] = CloudSideState();
            setFault(queuedSave ? "Kd_saveProgramResult:refuse" : "");
            EXPECT_EQ(Tidewell().SaveProgramResult(), !queuedSave);
            setFault("");
            if (queuedSave)
                Tidewell().sendXMLfilesFromDb();
            glb_data.clearCloudSessions();
            ASSERT_TRUE(Tidewell().retrieveSessions(serial, 0));
            const QStringList programs = glb_data.cloudSides[0].sessionPrograms;
            ASSERT_EQ(programs.size(), 1);

            setInstrument(target, ampType, "99ZZ000009", false);
            fillSlotAtExtremes(target, ampType, turn + 2, detectedKeys(ampType));
            EXPECT_EQ(Tidewell().readPgmForSimulation(programs.first(), 1), 0)
                << read("Tidewell.log").toStdString();
            compared += compareWholeSlot(source, target, cloudNotCarried(ampType));
        }
    }
    RecordProperty("ValuesCompared", compared);
}
