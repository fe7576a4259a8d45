#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "instrument/genericamp.h"
#include "platform/halcyrasim/halcyrainstrument.h"
#include "platform/velionsim/velion4instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/instrument/earlayouts.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/instrument/wrapperfixture.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace driveranswerstest
{
namespace
{

// A simulated instrument on the left channel, kept for the test's length.
template <typename Instrument, typename Prepare> std::shared_ptr<void> place(Prepare prepare)
{
    auto instrument = std::make_shared<Instrument>(0);
    prepare(*instrument);
    return instrument;
}

// A value set as the screens set it: a program's (program 0 to 4) or the
// configuration's (program -1).
void setAsTheScreens(GenericAmp &amp, int program, const char *key, int value)
{
    if (program < 0)
        amp.set_a_config_short(key, short(value));
    else
        amp.set_a_param(short(program), key, value);
}

int valueOf(const GenericAmp &amp, int program, const char *key)
{
    return program < 0 ? amp.get_a_config(key) : amp.get_a_param(program, key);
}

// The delivered libraries over the simulator behind the HI-PRO stand-in, with
// automatic writing on; the write timer's slot is triggered directly.
class DriverAnswersTest : public WrapperTest
{
protected:
    void SetUp() override
    {
        // The message boxes of a validation need an application, off screen.
        if (!qApp)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        ::ensureApplication();
        WrapperTest::SetUp();
        slotinstruments::useStandIns(clock);
        amp = std::make_unique<GenericAmp>();
        QObject::connect(amp.get(), &GenericAmp::valuesTakenFromDriver, [this] { ++taken; });
    }
    void TearDown() override
    {
        amp.reset();
        slotinstruments::restoreStandIns();
        WrapperTest::TearDown();
    }

    // What a fresh slot reads from the instrument.
    int readBack(int ampType, int program, const char *key)
    {
        GenericAmp fresh;
        EXPECT_EQ(fresh.openDetectedAmp(0), ampType);
        EXPECT_EQ(fresh.Read(-1), 0);
        return valueOf(fresh, program, key);
    }

    platform::ManualClock clock;
    std::unique_ptr<GenericAmp> amp;
    int taken = 0;
};

// A value that the family's driver holds to its own rule: the driver's answer
// is a correction, and the slot shows what the instrument will play.
struct CorrectionCase {
    const char *name;
    int ampType;
    std::function<std::shared_ptr<void>()> make;
    int program;
    const char *key;
    int value;
    int held;
    // A configuration value set before, which the rule reads (none: null).
    const char *otherKey = nullptr;
    int otherValue = 0;
};

const CorrectionCase correctionCases[] = {
    // The expansion knee is held below the compression knee.
    { "Velion6ExpansionKnee", 1001,
        [] {
            return place<platform::Velion6Instrument>(
                [](auto &i) { slotinstruments::prepareVelion(i, 20); });
        },
        0, "C1_ExpTK", 14, 2 },
    { "Velion6LastChannelKnee", 1001,
        [] {
            return place<platform::Velion6Instrument>(
                [](auto &i) { slotinstruments::prepareVelion(i, 20); });
        },
        3, "C6_ExpTK", 15, 2 },
    { "VarnellEGSwitchTone", 19,
        [] {
            return place<platform::VarnellEGInstrument>(
                [](auto &i) { slotinstruments::prepareVarnellEG(i); });
        },
        -1, "Switch_Tone", 2, 1 },
    // The digital control's start-up position lies within its steps (here the
    // instrument's: position 5 at the top).
    { "Velion6DigitalStartUp", 1001,
        [] {
            return place<platform::Velion6Instrument>(
                [](auto &i) { slotinstruments::prepareVelion(i, 20); });
        },
        -1, "VC_StartUp", 15, 5, "VC_Mode", 1 },
};

void PrintTo(const CorrectionCase &c, std::ostream *out)
{
    *out << c.name;
}

class DriverCorrectionTest : public DriverAnswersTest,
                             public ::testing::WithParamInterface<CorrectionCase>
{
};

TEST_P(DriverCorrectionTest, TheSlotTakesTheValueTheDriverHolds)
{
    const CorrectionCase &c = GetParam();
    const std::shared_ptr<void> instrument = c.make();
    ASSERT_EQ(amp->openDetectedAmp(0), c.ampType);
    ASSERT_EQ(amp->Read(-1), 0);
    ASSERT_NE(valueOf(*amp, c.program, c.key), c.value);
    RecordingScreens screens;
    if (c.otherKey) {
        amp->set_a_config_short(c.otherKey, short(c.otherValue));
        amp->updateDriverIfAutoLoad();
        taken = 0;
    }
    setAsTheScreens(*amp, c.program, c.key, c.value);
    ASSERT_EQ(valueOf(*amp, c.program, c.key), c.value) << "within the catalogue's range";
    amp->updateDriverIfAutoLoad();
    EXPECT_EQ(valueOf(*amp, c.program, c.key), c.held) << "the slot holds the driver's value";
    EXPECT_EQ(taken, 1) << "the screens are told to show it";
    amp->doLockAndLoad();
    EXPECT_FALSE(amp->isDeviceOutOfSync());
    EXPECT_TRUE(screens.messages.isEmpty()) << screens.messageTexts().join('\n').toStdString();
    EXPECT_EQ(readBack(c.ampType, c.program, c.key), c.held);
}

// The write buttons hand the maps over themselves when automatic writing is
// off: the driver's correction comes back the same way, and the instrument
// counts as written.
TEST_P(DriverCorrectionTest, APermanentWriteTakesTheValueTheDriverHolds)
{
    const CorrectionCase &c = GetParam();
    const std::shared_ptr<void> instrument = c.make();
    glb_data.autoLoad = 0;
    ASSERT_EQ(amp->openDetectedAmp(0), c.ampType);
    ASSERT_EQ(amp->Read(-1), 0);
    RecordingScreens screens;
    if (c.otherKey)
        amp->set_a_config_short(c.otherKey, short(c.otherValue));
    setAsTheScreens(*amp, c.program, c.key, c.value);
    EXPECT_TRUE(amp->permanentWrite(PermanentWriteOrder::ConfigurationFirst));
    EXPECT_EQ(valueOf(*amp, c.program, c.key), c.held);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(amp->isDeviceOutOfSync());
    EXPECT_TRUE(screens.messages.isEmpty()) << screens.messageTexts().join('\n').toStdString();
    EXPECT_EQ(readBack(c.ampType, c.program, c.key), c.held);
}

INSTANTIATE_TEST_SUITE_P(Families, DriverCorrectionTest, ::testing::ValuesIn(correctionCases),
    [](const ::testing::TestParamInfo<CorrectionCase> &info) {
        return std::string(info.param.name);
    });

// Velion4 puts a second parameter on one trimmer back to what it held: the user
// hears which ear and which values, the slot stays out of sync through the
// write, and the next hand-over that the driver takes brings it in sync.
TEST_F(DriverAnswersTest, AValueTheDriverRefusesIsToldAndKeepsTheSlotOutOfSync)
{
    platform::Velion4Instrument instrument { 0 };
    slotinstruments::prepareVelion(instrument, 21);
    ASSERT_EQ(amp->openDetectedAmp(0), 21);
    ASSERT_EQ(amp->Read(-1), 0);
    const int before = amp->get_a_config("MAP_LC");
    RecordingScreens screens;
    amp->set_a_config_short("MAP_HC", 1);
    amp->set_a_config_short("MAP_LC", 1);
    amp->updateDriverIfAutoLoad();
    ASSERT_EQ(screens.messages.size(), 1);
    EXPECT_EQ(screens.messages[0].kind, "warning");
    EXPECT_EQ(screens.messages[0].title, "Right Instrument Refused Values");
    EXPECT_EQ(screens.messages[0].text,
        "The Right instrument did not take these values and keeps its earlier settings:\n\n"
        "MAP_HC: Mapped to T1\nMAP_LC: Mapped to T1\n\nThe Right instrument stays marked as "
        "not written; the next write tries these values again.");
    EXPECT_EQ(amp->get_a_config("MAP_LC"), 1) << "the slot keeps the user's value";
    EXPECT_EQ(taken, 0);
    amp->doLockAndLoad();
    EXPECT_TRUE(amp->isDeviceOutOfSync()) << "the instrument plays the earlier value";

    amp->set_a_config_short("MAP_LC", before);
    amp->set_a_config_short("MAP_HC", before == 1 ? 2 : 1);
    amp->updateDriverIfAutoLoad();
    EXPECT_EQ(screens.messages.size(), 1) << "taken without a word";
    amp->doLockAndLoad();
    EXPECT_FALSE(amp->isDeviceOutOfSync());
    EXPECT_EQ(readBack(21, -1, "MAP_HC"), before == 1 ? 2 : 1);
}

// The refusal names the ear the slot drives, from the ear layout of
// "krt-conf.xml", for either slot.
TEST_F(DriverAnswersTest, ARefusalNamesTheEarTheSlotDrives)
{
    platform::Velion4Instrument instrument { 0 };
    slotinstruments::prepareVelion(instrument, 21);
    for (const EarLayoutCase &c : earLayoutCases) {
        SCOPED_TRACE(c.name());
        ASSERT_TRUE(writeEarLayout(c.layout));
        GenericAmp slot;
        slot.setEarIndex(c.slot);
        ASSERT_EQ(slot.openDetectedAmp(0), 21);
        ASSERT_EQ(slot.Read(-1), 0);
        RecordingScreens screens;
        slot.set_a_config_short("MAP_HC", 1);
        slot.set_a_config_short("MAP_LC", 1);
        slot.updateDriverIfAutoLoad();
        ASSERT_EQ(screens.messages.size(), 1);
        EXPECT_EQ(screens.messages[0].title, QString("%1 Instrument Refused Values").arg(c.ear));
        EXPECT_EQ(screens.messages[0].text,
            QString("The %1 instrument did not take these values and keeps its earlier "
                    "settings:\n\nMAP_HC: Mapped to T1\nMAP_LC: Mapped to T1\n\nThe %1 "
                    "instrument stays marked as not written; the next write tries these values "
                    "again.")
                .arg(c.ear));
    }
}

// A driver whose image holds the program count in two bits refuses a fifth
// regular program, rather than writing the count as one program: the user is
// told and the instrument keeps its programs.
struct CountCase {
    const char *name;
    int ampType;
    std::function<std::shared_ptr<void>()> make;
    const char *label;
};

const CountCase countCases[] = {
    { "Velion8", 23,
        [] {
            return place<platform::Velion8Instrument>(
                [](auto &i) { slotinstruments::prepareVelion8(i); });
        },
        "Number of programs: 5 Programs" },
    { "Halcyra", 18,
        [] {
            return place<platform::HalcyraInstrument>(
                [](auto &i) { slotinstruments::prepareTarnFrames(i, 18); });
        },
        "Number of Programs: 5 Programs" },
};

void PrintTo(const CountCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProgramCountRefusalTest : public DriverAnswersTest,
                                public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(ProgramCountRefusalTest, AFifthRegularProgramIsRefusedAndTold)
{
    const CountCase &c = GetParam();
    const std::shared_ptr<void> instrument = c.make();
    ASSERT_EQ(amp->openDetectedAmp(0), c.ampType);
    ASSERT_EQ(amp->Read(-1), 0);
    ASSERT_FALSE(amp->isATCenabled());
    const int before = amp->get_a_config("number_of_programs");
    ASSERT_LT(before, 4);
    RecordingScreens screens;
    amp->setProgramCount(5);
    amp->updateDriverIfAutoLoad();
    ASSERT_EQ(screens.messages.size(), 1);
    EXPECT_TRUE(screens.messages[0].text.contains(QString("\n\n%1\n\n").arg(c.label)))
        << screens.messages[0].text.toStdString();
    amp->doLockAndLoad();
    EXPECT_TRUE(amp->isDeviceOutOfSync());
    EXPECT_EQ(readBack(c.ampType, -1, "number_of_programs"), before)
        << "the instrument keeps its programs";
}

INSTANTIATE_TEST_SUITE_P(Families, ProgramCountRefusalTest, ::testing::ValuesIn(countCases),
    [](const ::testing::TestParamInfo<CountCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace driveranswerstest
