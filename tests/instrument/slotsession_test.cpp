#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>

#include "instrument/genericamp.h"
#include "instrument/rawrecord.h"
#include "platform/halcyra450sim/halcyra450instrument.h"
#include "platform/halcyrasim/halcyrainstrument.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"
#include "platform/velion16com/genericvelion16server.h"
#include "platform/velionsim/velion4instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/instrument/wrapperfixture.h"
#include "tests/support/recordingscreens.h"

namespace
{

// The message boxes of a validation need an application.
void ensureApplication()
{
    if (qApp)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_instrument_slotsession";
    static char *argv[] = { name, nullptr };
    new QApplication(argc, argv);
}

// A slot whose wrappers bind the delivered libraries of the program folder,
// over the instrument simulator behind the HI-PRO stand-in; detection runs
// through the Velion16 family's COM classes and the chip driver, and the write
// timer's slot is triggered directly.
class SlotSessionTest : public WrapperTest
{
protected:
    void SetUp() override
    {
        ensureApplication();
        WrapperTest::SetUp();
        slotinstruments::useStandIns(clock);
        amp = std::make_unique<GenericAmp>();
    }
    void TearDown() override
    {
        amp.reset();
        slotinstruments::restoreStandIns();
        WrapperTest::TearDown();
    }

    platform::ManualClock clock;
    std::unique_ptr<GenericAmp> amp;
};

// What the instrument received: the writes and locks that reached it.
struct Received {
    std::function<void()> clear;
    std::function<bool()> written;
    std::function<int()> locks;
};

template <typename Instrument> Received blocksOf(Instrument &instrument)
{
    return { [&instrument] { instrument.loadedBlocks.clear(); },
        [&instrument] { return !instrument.loadedBlocks.empty(); },
        [&instrument] { return instrument.locks; } };
}

// Detect, read, change one program value, the timer's write and lock, read back.
void runSession(
    GenericAmp &amp, const Received &received, int ampType, const char *key = "BEQ1_gain")
{
    ASSERT_EQ(amp.openDetectedAmp(0), ampType);
    EXPECT_FALSE(amp.noLiveInstrument);
    ASSERT_EQ(amp.Read(-1), 0);
    const int before = amp.get_a_param(0, key);
    ASSERT_GE(before, 0) << key;
    amp.set_a_param(0, key, before + 1);
    ASSERT_EQ(amp.get_a_param(0, key), before + 1);
    ASSERT_EQ(amp.Set_Params(), 0);
    received.clear();
    {
        RecordingScreens screens;
        amp.doLockAndLoad();
        // The write and the lock each take a step before and after.
        ASSERT_EQ(screens.progressRuns.size(), 1);
        EXPECT_EQ(screens.progressRuns[0].text, "Writing to instrument...");
        EXPECT_EQ(screens.progressRuns[0].maximum, 5);
        EXPECT_EQ(screens.progressRuns[0].steps, 4);
        EXPECT_TRUE(screens.progressRuns[0].ended);
        EXPECT_EQ(screens.writtenSlots, QList<int> { amp.getEarIndex() })
            << "the finalization page hears of the write";
    }
    EXPECT_TRUE(received.written());
    EXPECT_EQ(received.locks(), 1);
    amp.set_a_param(0, key, before);
    ASSERT_EQ(amp.Read(-1), 0);
    EXPECT_EQ(amp.get_a_param(0, key), before + 1) << "read back from the instrument";
    EXPECT_FALSE(amp.isDeviceOutOfSync());
}

TEST_F(SlotSessionTest, TarnNRRunsAWholeSession)
{
    platform::TarnNRInstrument instrument { 0 };
    slotinstruments::prepareTarnFrames(instrument, 16);
    runSession(*amp, blocksOf(instrument), 16);
    EXPECT_EQ(amp->detectMap.value("MANF_reserve_10"), 0x2A);
    EXPECT_EQ(amp->getTubingTypeKrtSide(), 2);
    EXPECT_EQ(amp->getTipVentTypeKrtSide(), 5);
    // The read buttons take the types from the configuration word that the
    // read gave, where the write puts them: this image holds none.
    EXPECT_EQ(amp->get_a_config("MANF_reserve_10"), 0);
    amp->tubingType = -2;
    amp->tipVentType = -2;
    EXPECT_EQ(amp->Read_TubeTipTypes(), 0);
    EXPECT_EQ(amp->getTubingTypeKrtSide(), 0);
    EXPECT_FALSE(amp->isTubingTypeChanged());
}

// One family's whole session over its simulated instrument: the family code
// the detection finds and the program value the session changes.
struct FamilySession {
    const char *name;
    void (*run)(GenericAmp &amp);
};

const FamilySession familySessions[] = {
    { "Brisko",
        [](GenericAmp &amp) {
            platform::BriskoInstrument instrument { 0 };
            slotinstruments::prepareBrisko(instrument);
            runSession(amp, blocksOf(instrument), 7, "matrix_gain");
        } },
    { "VarnellEG",
        [](GenericAmp &amp) {
            platform::VarnellEGInstrument instrument { 0 };
            slotinstruments::prepareVarnellEG(instrument);
            const auto count = [&instrument](int command) {
                return int(std::count_if(instrument.commands.begin(), instrument.commands.end(),
                    [command](const auto &sent) { return sent.command == command; }));
            };
            runSession(amp,
                { [&instrument] { instrument.commands.clear(); }, [count] { return count(1) > 0; },
                    [count] { return count(2); } },
                19, "matrix_gain");
        } },
    { "Velion8",
        [](GenericAmp &amp) {
            platform::Velion8Instrument instrument { 0 };
            slotinstruments::prepareVelion8(instrument);
            runSession(amp, blocksOf(instrument), 23, "matrix_gain");
        } },
    // The generic detection knows the Halcyra450 chip by its library's code
    // byte; its identity keeps the platform in reserved1, the model in reserved3
    // and the tube/tip word in MANF_reserve_10.
    { "Halcyra450",
        [](GenericAmp &amp) {
            platform::Halcyra450Instrument instrument { 0 };
            instrument.install();
            instrument.writeImageChecksum();
            instrument.manufacturing
                = { 0x0005, 0x0203, 0x0008, 0x0007, 0x0009, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x2A, 0 };
            instrument.writeManufacturingChecksum();
            runSession(amp, blocksOf(instrument), 8, "matrix_gain");
            EXPECT_EQ(amp.getModelId(), 9);
            EXPECT_EQ(amp.detectMap.value("reserved1"), 8);
            EXPECT_EQ(amp.getTubingTypeKrtSide(), 2);
            EXPECT_EQ(amp.getTipVentTypeKrtSide(), 5);
        } },
    { "Velion4",
        [](GenericAmp &amp) {
            platform::Velion4Instrument instrument { 0 };
            slotinstruments::prepareVelion(instrument, 21);
            runSession(amp, blocksOf(instrument), 21, "matrix_gain");
        } },
    { "Velion6",
        [](GenericAmp &amp) {
            platform::Velion6Instrument instrument { 0 };
            slotinstruments::prepareVelion(instrument, 20);
            runSession(amp,
                { [&instrument] { instrument.loadedBlocks.clear(); },
                    [&instrument] { return !instrument.loadedBlocks.empty(); },
                    [&instrument] { return instrument.locks[0]; } },
                1001, "matrix_gain");
        } },
};

void PrintTo(const FamilySession &session, std::ostream *out)
{
    *out << session.name;
}

class FamilySlotSessionTest : public SlotSessionTest,
                              public ::testing::WithParamInterface<FamilySession>
{
};

TEST_P(FamilySlotSessionTest, RunsAWholeSession)
{
    GetParam().run(*amp);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilySlotSessionTest, ::testing::ValuesIn(familySessions),
    [](const ::testing::TestParamInfo<FamilySession> &info) {
        return std::string(info.param.name);
    });

// A VarnellEG instrument holds up to ten programs, the suite works on the first
// five: writing after a read leaves programs 6 to 10 and the instrument's count
// as they were, and a count that the user chooses is written.
TEST_F(SlotSessionTest, VarnellEGKeepsItsProgramsBeyondTheFiveSlots)
{
    platform::VarnellEGInstrument instrument { 0 };
    slotinstruments::prepareVarnellEG(instrument);
    ASSERT_EQ(instrument.memory[61] & 0xF, 9) << "ten programs";
    // The band gains of programs 6 to 10, six words each from word 30.
    for (int program = 5; program < 10; ++program) {
        for (int w = 1; w <= 3; ++w)
            instrument.memory[size_t(6 * program + w)] = uint16_t(0x1111 * program + w);
    }
    instrument.writeImageChecksum();
    const auto beyondTheSlots = [&instrument] {
        return std::vector<uint16_t>(
            instrument.memory.begin() + 30, instrument.memory.begin() + 60);
    };
    const std::vector<uint16_t> before = beyondTheSlots();
    ASSERT_EQ(amp->openDetectedAmp(0), 19);
    ASSERT_EQ(amp->Read(-1), 0);
    EXPECT_EQ(amp->getProgramCount(), 5);

    amp->set_a_param(0, "BEQ1_gain", 3);
    amp->updateDriverIfAutoLoad();
    ASSERT_EQ(amp->LoadAndLock(), 0);
    EXPECT_EQ(instrument.memory[1] & 0xF, 3) << "the first program was written";
    EXPECT_EQ(instrument.memory[61] & 0xF, 9);
    EXPECT_EQ(beyondTheSlots(), before);

    amp->setProgramCount(3);
    amp->updateDriverIfAutoLoad();
    ASSERT_EQ(amp->LoadAndLock(), 0);
    EXPECT_EQ(instrument.memory[61] & 0xF, 2);
    EXPECT_EQ(beyondTheSlots(), before);
}

// A redraw that finds the active program's response in the cache still hands
// the maps to the driver with automatic writing on, so the timed write sends
// a change of another program (a program copied into it) to the instrument.
TEST_F(SlotSessionTest, ACachedResponseStillHandsTheMapsToTheDriverForTheTimedWrite)
{
    platform::VarnellEGInstrument instrument { 0 };
    slotinstruments::prepareVarnellEG(instrument);
    ASSERT_EQ(amp->openDetectedAmp(0), 19);
    ASSERT_EQ(amp->Read(-1), 0);
    ASSERT_EQ(amp->Get_FR_Array(50), 0);
    const int before = instrument.memory[7] & 0xF;
    const int changed = before == 3 ? 4 : 3;
    amp->set_a_param(1, "BEQ1_gain", changed);
    EXPECT_EQ(amp->Get_FR_Array(50), -2) << "the active program's response is cached";
    amp->doLockAndLoad();
    EXPECT_EQ(instrument.memory[7] & 0xF, changed) << "the second program was written";

    // Without automatic writing a redraw hands nothing to the driver.
    glb_data.autoLoad = 0;
    amp->set_a_param(1, "BEQ1_gain", before);
    EXPECT_EQ(amp->Get_FR_Array(50), -2);
    ASSERT_EQ(amp->Load(-1, true, true), 0);
    EXPECT_EQ(instrument.memory[7] & 0xF, changed);
}

TEST_F(SlotSessionTest, Velion4TubeAndTipReachTheManufacturerDataOnlyWithItsPasscode)
{
    platform::Velion4Instrument instrument { 0 };
    slotinstruments::prepareVelion(instrument, 21);
    ASSERT_EQ(amp->openDetectedAmp(0), 21);
    ASSERT_EQ(amp->Read(-1), 0);
    // The instrument holds another pass code than the configuration's 4321.
    amp->setManfReservedTipAndTubeInDevice(2, 7);
    EXPECT_TRUE(amp->mdaPasscodeErrorV4);
    EXPECT_EQ(amp->getV4_CouplerTypeFromMDA(4321), -2);
    amp->mdaPasscodeErrorV4 = false;
    instrument.mda[98] = 4321;
    instrument.writeChecksums();
    ASSERT_EQ(amp->Read(-1), 0);
    amp->setManfReservedTipAndTubeInDevice(2, 7);
    EXPECT_FALSE(amp->mdaPasscodeErrorV4);
    EXPECT_EQ(amp->getV4_CouplerTypeFromMDA(4321), 2);
    RawRecord<velion4mda::bytes> mda;
    ASSERT_EQ(amp->Get_MDA(1, mda.as<Velion4_MDA>()), 0);
    EXPECT_EQ(mda.word(velion4mda::reserve(5)) & 0x3F, 0x3A)
        << "tip/vent 7 in bits 3-5, tubing 2 in bits 0-2";
    EXPECT_EQ(mda.word(velion4mda::reserve(5)) >> 16, 0);
    EXPECT_EQ(mda.word(velion4mda::passCode), 4321);
}

TEST_F(SlotSessionTest, AnotherInstrumentIsNeitherWrittenNorLocked)
{
    platform::TarnNRInstrument instrument { 0 };
    slotinstruments::prepareTarnFrames(instrument, 16);
    ASSERT_EQ(amp->openDetectedAmp(0), 16);
    ASSERT_EQ(amp->Read(-1), 0);
    // Another instrument of the same model takes its place: serial word 3.
    instrument.manufacturing[7] = 33;
    instrument.writeManufacturingChecksum();
    instrument.loadedBlocks.clear();
    RecordingScreens screens;
    EXPECT_EQ(amp->validateInstrument(), 103);
    EXPECT_EQ(screens.messageTexts(),
        QStringList { "Error: Different Instrument Detected | Connected instrument is "
                      "different than this fitting session started with.\n\nTo fit a "
                      "different instrument you must first click \"Detect\" on the "
                      "Instrument Selection page." });
    amp->doLockAndLoad();
    EXPECT_EQ(amp->Load(-1, true, true), 10);
    EXPECT_EQ(screens.messages.size(), 3) << "each write validates again";
    EXPECT_TRUE(screens.writtenSlots.isEmpty());
    EXPECT_EQ(amp->Lock(-1), 10);
    EXPECT_TRUE(instrument.loadedBlocks.empty());
    EXPECT_EQ(instrument.locks, 0);
    EXPECT_TRUE(takeRecords("leftUi--GenericAmp.log")
                    .contains("|ERROR: Instrument Validation: Different Serial Number."));
}

TEST_F(SlotSessionTest, AFailedWriteIsNotLockedAndAFailedReadKeepsTheMaps)
{
    platform::TarnNRInstrument instrument { 0 };
    slotinstruments::prepareTarnFrames(instrument, 16);
    ASSERT_EQ(amp->openDetectedAmp(0), 16);
    ASSERT_EQ(amp->Read(-1), 0);
    amp->set_a_param(0, "BEQ1_gain", 2);
    // The instrument stops answering: the write fails and is not locked.
    platform::instrumentSimulator().setResponder(0, {});
    amp->doLockAndLoad();
    EXPECT_NE(amp->Load(-1, true, true), 0);
    EXPECT_EQ(instrument.locks, 0);
    EXPECT_TRUE(instrument.loadedBlocks.empty());
    EXPECT_NE(amp->Read(-1), 0);
    EXPECT_EQ(amp->get_a_param(0, "BEQ1_gain"), 2) << "a failed read leaves the maps";
}

TEST_F(SlotSessionTest, AnotherManufacturersInstrumentIsRefused)
{
    glb_data.manufacturerIdCache = 39;
    platform::TarnNRInstrument instrument { 0 };
    slotinstruments::prepareTarnFrames(instrument, 16);
    instrument.manufacturing[0] = 7;
    instrument.writeManufacturingChecksum();
    EXPECT_EQ(amp->openDetectedAmp(0), -3);
    EXPECT_EQ(amp->ampType(), -1);
    EXPECT_TRUE(amp->noLiveInstrument);
    EXPECT_EQ(amp->Read(-1), 2);
}

TEST_F(SlotSessionTest, WithoutTheDetectionClassTheChannelIsRefused)
{
    GenericVelion16::setRegistered(false);
    amp->noLiveInstrument = false;
    amp->activeProgram = 3;
    EXPECT_EQ(amp->openDetectedAmp(1), -2);
    GenericVelion16::setRegistered(true);
    EXPECT_EQ(amp->ampType(), -1);
    EXPECT_FALSE(amp->noLiveInstrument) << "unchanged";
    EXPECT_EQ(amp->activeProgram, 3) << "nothing selected";
    EXPECT_EQ(amp->getSide(), 1);
    // Such a slot has no family: its operations call nothing.
    EXPECT_EQ(amp->Read(-1), -2);
}

TEST_F(SlotSessionTest, NoInstrumentOnTheChannel)
{
    EXPECT_EQ(amp->openDetectedAmp(0), -1);
    EXPECT_TRUE(amp->noLiveInstrument);
    EXPECT_EQ(amp->Load(-1, true, true), 2);
}

TEST_F(SlotSessionTest, Velion16RunsThroughItsComObject)
{
    platform::Velion16Instrument instrument { 0 };
    slotinstruments::prepareVelion16(instrument);
    ASSERT_EQ(amp->openDetectedAmp(0), 24);
    EXPECT_EQ(amp->Read(-1), 0);
    EXPECT_EQ(amp->Get_FR_Array(50), 0);
    EXPECT_EQ(amp->frArrays.value(50).size(), 65);
    EXPECT_EQ(amp->Get_FR_Array(50), -2) << "the cached response";
    EXPECT_EQ(amp->frArrays.value(50).size(), 65);
    amp->doLockAndLoad();
    EXPECT_EQ(amp->Read(-1), 0);
    EXPECT_EQ(amp->readDataLog(), 24);
    EXPECT_GT(amp->dataLog.size(), 0);
    EXPECT_EQ(amp->Reset_DataLog(), 0);
    EXPECT_TRUE(amp->dataLog.isEmpty());
    EXPECT_EQ(instrument.dataLogResets, 1);
}

// Closing a slot with a live Velion16 logs out of the HI-PRO box for both ears
// and for the detection: a detection after it opens the programmer again, and
// a slot closed so touches the box no more when it goes, as the slots do when
// the program ends.
TEST_F(SlotSessionTest, ClosingAVelion16ReleasesTheProgrammer)
{
    platform::Velion16Instrument instrument { 0 };
    slotinstruments::prepareVelion16(instrument);
    ASSERT_EQ(amp->openDetectedAmp(0), 24);
    static_cast<void>(amp->closeAll()); // The case looks at the programmer's log-in.
    EXPECT_FALSE(platform::hiproBox().loggedIn());

    ASSERT_EQ(amp->openDetectedAmp(0), 24) << "the programmer opens again";
    EXPECT_TRUE(platform::hiproBox().loggedIn());
    EXPECT_EQ(amp->Read(-1), 0);
    static_cast<void>(amp->closeAll()); // The case looks at the programmer's log-in.
    EXPECT_FALSE(platform::hiproBox().loggedIn());
    platform::hiproBox().clearCalls();
    amp.reset();
    EXPECT_EQ(platform::hiproBox().calls(), std::vector<std::string>())
        << "the slot still held the programmer";
}

} // namespace
