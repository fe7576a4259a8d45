// A slot's program text through the stand-in service and back into the other
// slot, value by value, for every family the cloud carries: saved while
// connected, and queued after a refused save and sent again.
#include "cloud/tidewell.h"

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "instrument/genericamp.h"
#include "tests/support/rangeends.h"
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
