// The start-up volume of a Cadmo or Miravo program text, whose stored value
// depends on the volume control's map and range: every reader of the text gives
// the slot what the writing slot held, whatever map and range the reading slot
// held before, directly and after a refused save was sent again.
#include "cloud/tidewell.h"

#include <QFile>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "programtextreaders.h"
#include "tidewellfixture.h"

namespace
{

// VC_MAP 0 to 3 (3 the rocker) for the Cadmo, 0 to 2 for the Miravo; VC_Range
// 0 to 4; as start-up the steps 0 to 4, the positions they stand for and the
// rocker's limits.
struct Family {
    int ampType;
    int maps;
};
constexpr Family families[] = { { 10, 4 }, { 20, 3 } };
constexpr int ranges = 5;
constexpr int startups[] = { 0, 1, 2, 3, 4, 5, 8, 10, 15, 16, 24, 31 };

struct VcSettings {
    int map;
    int range;
};

void setVc(GenericAmp &amp, VcSettings vc, int startup)
{
    amp.set_a_config_short("VC_MAP", short(vc.map));
    amp.set_a_config_short("VC_Range", short(vc.range));
    amp.set_a_config_short("VC_Startup", short(startup));
}

// Other settings than the text's: the next map and the range two further on.
VcSettings formerOf(const Family &family, VcSettings vc)
{
    return { (vc.map + 1) % family.maps, (vc.range + 2) % ranges };
}

// Calls visit(family, settings) for every map and range of every family.
template <typename Visit> void eachVcSetting(Visit visit)
{
    for (const Family &family : families) {
        for (int map = 0; map < family.maps; ++map) {
            for (int range = 0; range < ranges; ++range)
                visit(family, VcSettings { map, range });
        }
    }
}

} // namespace

// Writes from slot 0, reads into slot 1; thousands of reads, so no logs.
class StartupVolumeTest : public TidewellTest
{
protected:
    void SetUp() override
    {
        TidewellTest::SetUp();
        QFile::remove("qqq");
        Log::resetSwitchForTest();
    }

    GenericAmp &source = glb_data.ha1;
    GenericAmp &target = glb_data.ha2;
    int compared = 0;
};

TEST_F(StartupVolumeTest, EveryReaderGivesTheStartupVolumeTheWritingSlotHeld)
{
    Tidewell tidewell;
    eachVcSetting([&](const Family &family, VcSettings vc) {
        fitForProgramText(source, family.ampType, "10AA000001", true, 5);
        fitForProgramText(target, family.ampType, "99ZZ000009", false, 5);
        for (const int startup : startups) {
            setVc(source, vc, startup);
            const int held = source.get_a_config("VC_Startup");
            const QString text = tidewell.createPGM(true);
            for (const TextReader reader : textReaders) {
                setVc(target, formerOf(family, vc), 0);
                EXPECT_EQ(readProgramText(tidewell, reader, text, target), 0)
                    << textReaderName(reader);
                EXPECT_EQ(target.get_a_config("VC_Startup"), held)
                    << textReaderName(reader) << ": type " << family.ampType << ", VC_MAP "
                    << vc.map << ", VC_Range " << vc.range << ", VC_Startup set " << startup;
                ++compared;
            }
        }
    });
    RecordProperty("ValuesCompared", compared);
}

// Every start-up of a map and range saved while the service refuses, each for
// an instrument of its own, the queue sent again and each instrument's session
// fetched: read into a slot of other volume-control settings, each text gives
// the start-up its writer held.
TEST_F(StartupVolumeTest, TheResentStartupVolumeComesBackAsTheWritingSlotHeldIt)
{
    Tidewell tidewell;
    eachVcSetting([&](const Family &family, VcSettings vc) {
        SCOPED_TRACE(QString("type %1, VC_MAP %2, VC_Range %3")
                         .arg(family.ampType)
                         .arg(vc.map)
                         .arg(vc.range)
                         .toStdString());
        QMap<QString, QString> sent;
        QMap<QString, int> held;
        target.setAmpType(-1);
        setFault("Kd_saveProgramResult:refuse");
        for (const int startup : startups) {
            const QString serial = QString("%1%2%3Q%4")
                                       .arg(family.ampType)
                                       .arg(vc.map)
                                       .arg(vc.range)
                                       .arg(startup, 6, 10, QChar('0'));
            fitForProgramText(source, family.ampType, serial, true, 5);
            setVc(source, vc, startup);
            sent.insert(serial, tidewell.createPGM(true));
            held.insert(serial, source.get_a_config("VC_Startup"));
            glb_data.cloudSides[0] = glb_data.cloudSides[1] = CloudSideState();
            EXPECT_FALSE(tidewell.SaveProgramResult());
        }
        setFault("");
        tidewell.sendXMLfilesFromDb();
        ASSERT_TRUE(queued().isEmpty());

        fitForProgramText(target, family.ampType, "99ZZ000009", false, 5);
        for (auto it = sent.constBegin(); it != sent.constEnd(); ++it) {
            glb_data.clearCloudSessions();
            ASSERT_TRUE(tidewell.retrieveSessions(it.key(), 0));
            const QStringList programs = glb_data.cloudSides[0].sessionPrograms;
            ASSERT_EQ(programs, QStringList { it.value() }) << "the text comes back byte for byte";
            setVc(target, formerOf(family, vc), 0);
            EXPECT_EQ(tidewell.readPgmForSimulation(programs.first(), 1), 0);
            EXPECT_EQ(target.get_a_config("VC_Startup"), held.value(it.key()))
                << it.key().toStdString();
            ++compared;
        }
    });
    RecordProperty("ValuesCompared", compared);
}
