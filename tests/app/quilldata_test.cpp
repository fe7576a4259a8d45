/*
 * Checks the program's central data object: its starting values, the answers it derives from the
 * two instrument slots, its logging, program names, cloud sessions and the delay function. Most
 * tests build a QuillData of their own, so they neither see nor change the global one. The slots
 * drive the main part: a type of -1 marks an empty slot, and a flag beside the type tells a
 * simulated instrument from a live one.
 */
#include "app/quilldata.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/log.h"
#include "apptestenvironment.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"

namespace
{

TEST(QuillData, StartsWithEmptySlotsAndNeutralTables)
{
    QuillData data;
    EXPECT_EQ(data.ha1.ampType(), -1);
    EXPECT_EQ(data.ha2.ampType(), -1);
    EXPECT_EQ(data.ha1.getEarIndex(), 0);
    EXPECT_EQ(data.ha2.getEarIndex(), 1);
    EXPECT_TRUE(data.ha1.noLiveInstrument);
    EXPECT_FALSE(data.anyInstrumentPresent());
    EXPECT_FALSE(data.bothInstrumentsPresent());
    EXPECT_FALSE(data.anySimulated());
    EXPECT_FALSE(data.anySimulatedCalder());
    EXPECT_EQ(data.binauralSelectionState(), 1);
    EXPECT_EQ(data.appTitle, "Quill");
    EXPECT_EQ(data.companyName, "Quill");
    EXPECT_EQ(data.currentRLChannel, 4);
    EXPECT_TRUE(data.skipOverwriteQuestion);
    EXPECT_TRUE(data.audiogramNotStored);
    EXPECT_EQ(data.dbConnection, nullptr);
    EXPECT_EQ(data.manufacturerIdCache, -1);
    EXPECT_EQ(data.lastVcRangeDb[0], 0);
    EXPECT_FALSE(data.lastVcEnabled[1]);
    // QColor keeps alpha as an integer, so 0.85 does not come back exactly.
    EXPECT_NEAR(data.shadingColor.alphaF(), 0.85, 0.001);
    EXPECT_NEAR(data.shadingBackgroundColor.alphaF(), 0.85, 0.001);
    // rgb() reports an opaque colour, so the differing alpha does not disturb the comparison.
    EXPECT_EQ(data.shadingBackgroundColor.rgb(), QColor("lightGray").rgb());
    for (int ear = 0; ear < 2; ++ear) {
        // Thresholds start at -15 and not at 0, for both ears and all 13 points.
        for (int point = 0; point < 13; ++point) {
            EXPECT_EQ(data.audiogramAC[ear][point], -15);
            EXPECT_EQ(data.audiogramBC[ear][point], -15);
            EXPECT_EQ(data.audiogramUC[ear][point], -15);
        }
        for (const QVector<int> *v : { &data.tuningArrays[ear].mpo, &data.tuningArrays[ear].ratio,
                 &data.tuningArrays[ear].threshold, &data.tuningArrays[ear].bandGain })
            EXPECT_EQ(*v, QVector<int>(100, 0));
    }
}

TEST(QuillData, SlotPredicatesAndBinauralState)
{
    struct Slot {
        int ampType;
        bool simulated;
    };
    struct Case {
        Slot a, b;
        int state;
        bool any, both, anySimulated, anySimulatedCalder;
    };
    // The state is 1 with both slots empty, 2 where one of two instruments is simulated and the
    // other live, and 0 in the remaining cases. The flag of an empty slot does not count: { -1,
    // true } twice gives no simulated instrument. For the last answer the type 100 and the flag
    // must meet in the same slot, so a live 100 beside a simulated 24 gives false.
    const Case cases[] = {
        { { -1, true }, { -1, true }, 1, false, false, false, false },
        { { 10, false }, { 10, true }, 2, true, true, true, false },
        { { 10, true }, { 10, true }, 0, true, true, true, false },
        { { 10, false }, { 10, false }, 0, true, true, false, false },
        { { 19, false }, { -1, true }, 0, true, false, false, false },
        { { -1, true }, { 19, true }, 0, true, false, true, false },
        { { 100, true }, { -1, true }, 0, true, false, true, true },
        { { -1, true }, { 100, false }, 0, true, false, false, false },
        { { 100, false }, { 24, true }, 2, true, true, true, false },
    };
    for (const Case &c : cases) {
        QuillData data;
        data.ha1.setAmpType(c.a.ampType);
        data.ha1.noLiveInstrument = c.a.simulated;
        data.ha2.setAmpType(c.b.ampType);
        data.ha2.noLiveInstrument = c.b.simulated;
        SCOPED_TRACE(testing::Message()
            << c.a.ampType << "/" << c.a.simulated << " " << c.b.ampType << "/" << c.b.simulated);
        EXPECT_EQ(data.binauralSelectionState(), c.state);
        EXPECT_EQ(data.anyInstrumentPresent(), c.any);
        EXPECT_EQ(data.bothInstrumentsPresent(), c.both);
        EXPECT_EQ(data.anySimulated(), c.anySimulated);
        EXPECT_EQ(data.anySimulatedCalder(), c.anySimulatedCalder);
    }
}

TEST(QuillData, SettingASlotsTypeIsLoggedBothWays)
{
    ScratchFolder scratch;
    scratch.write("qqq", "");
    // The reset has to come before the QuillData is made, since the library loads of its slots are
    // part of the expected log.
    Log::resetSwitchForTest();
    QuillData data;
    data.ha1.setAmpType(19);
    data.ha2.setAmpType(-1);
    Log::resetSwitchForTest();
    static const QRegularExpression stamp("\\n\\[[^\\]]*\\] ");
    // Each slot first loads its thirteen family libraries, one record each.
    QString loads;
    for (const char *base : { "Cadmo", "VXdriver", "Brisko", "Halcyra", "Tarn", "TarnNR",
             "VarnellEG", "LumbraVX3", "Calder", "Halcyra450", "Velion6", "Velion4", "Velion8" })
        loads += QString("|new QLibrary(%1)   ").arg(base);
    // Both slots log their loads before the first type is set. Setting a type writes twice: to the
    // common file with the side in front, and to the file of that side without it.
    EXPECT_EQ(scratch.read("hardware_access.log").replace(stamp, "|"),
        loads + loads
            + "|left: GenericAmp::setAmpType(int ampType) = 19"
              "|right: GenericAmp::setAmpType(int ampType) = -1");
    EXPECT_EQ(scratch.read("leftUi--hardware_access.log").replace(stamp, "|"),
        "|GenericAmp::setAmpType(int ampType) = 19");
    EXPECT_EQ(scratch.read("rightUi--hardware_access.log").replace(stamp, "|"),
        "|GenericAmp::setAmpType(int ampType) = -1");
}

TEST(QuillData, ProgramNames)
{
    QuillData data;
    EXPECT_EQ(data.programName(0), "Program 1");
    EXPECT_EQ(data.programName(3), "Program 4");
    // The index counts from zero, so 3 is "Program 4", but 4 and 5 share one name.
    EXPECT_EQ(data.programName(4), "Program 5 (ATC)");
    EXPECT_EQ(data.programName(5), "Program 5 (ATC)");
}

TEST(QuillData, ClearingCloudSessionsEmptiesOneSideOrBoth)
{
    QuillData data;
    for (CloudSideState &side : data.cloudSides) {
        side.sessionId = "id";
        side.sessionDates = QStringList { "2026-01-01" };
        side.sessionPrograms = QStringList { "p" };
        side.detectedTubeType = "Thin";
    }
    // This call empties index 1 alone; side 0 must keep its session until the call for both.
    data.clearCloudSessions2();
    EXPECT_TRUE(data.cloudSides[1].sessionId.isEmpty());
    EXPECT_TRUE(data.cloudSides[1].sessionPrograms.isEmpty());
    EXPECT_EQ(data.cloudSides[0].sessionId, "id");
    data.clearCloudSessions();
    EXPECT_TRUE(data.cloudSides[0].sessionDates.isEmpty());
    // The detected tube type is no part of the session and survives the clearing.
    EXPECT_EQ(data.cloudSides[0].detectedTubeType, "Thin");
}

TEST(DelayMs, WaitsThroughThePlatformClock)
{
    platform::ManualClock clock;
    platform::setClock(&clock);
    delayMs(0);
    // Zero and negative times must not reach the clock: sleptMs() is unsigned, and a -4 converted
    // to it would be a huge wait.
    delayMs(-4);
    EXPECT_EQ(clock.sleptMs(), 0u);
    delayMs(2000);
    EXPECT_EQ(clock.sleptMs(), 2000u);
    // The clock is a local object, so the platform has to let go of it before the test ends.
    platform::setClock(nullptr);
}

} // namespace
