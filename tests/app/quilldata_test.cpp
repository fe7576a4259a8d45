#include "app/quilldata.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

TEST(QuillData, StartsWithEmptySlotsAndNeutralTables)
{
    QuillData data;
    EXPECT_EQ(data.ha1.ampType(), -1);
    EXPECT_EQ(data.ha2.ampType(), -1);
    EXPECT_EQ(data.ha1.getEarIndex(), 0);
    EXPECT_EQ(data.ha2.getEarIndex(), 1);
    EXPECT_TRUE(data.ha1.simulated);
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
    EXPECT_NEAR(data.shadingColor.alphaF(), 0.85, 0.001);
    EXPECT_NEAR(data.shadingBackgroundColor.alphaF(), 0.85, 0.001);
    EXPECT_EQ(data.shadingBackgroundColor.rgb(), QColor("lightGray").rgb());
    for (int ear = 0; ear < 2; ++ear) {
        for (int point = 0; point < 13; ++point) {
            EXPECT_EQ(data.audiogramAC[ear][point], -15);
            EXPECT_EQ(data.audiogramBC[ear][point], -15);
            EXPECT_EQ(data.audiogramUC[ear][point], -15);
        }
        for (const QVector<int> *v : {&data.tuningArrays[ear].mpo, &data.tuningArrays[ear].ratio,
                                      &data.tuningArrays[ear].threshold, &data.tuningArrays[ear].bandGain})
            EXPECT_EQ(*v, QVector<int>(100, 0));
    }
}

TEST(QuillData, ProgramNames)
{
    QuillData data;
    EXPECT_EQ(data.programName(0), "Program 1");
    EXPECT_EQ(data.programName(3), "Program 4");
    EXPECT_EQ(data.programName(4), "Program 5 (ATC)");
    EXPECT_EQ(data.programName(5), "Program 5 (ATC)");
}

TEST(QuillData, ClearingCloudSessionsEmptiesOneSideOrBoth)
{
    QuillData data;
    for (CloudSideState &side : data.cloudSides) {
        side.sessionId = "id";
        side.sessionDates = QStringList{"2026-01-01"};
        side.sessionPrograms = QStringList{"p"};
        side.detectedTubeType = "Thin";
    }
    data.clearCloudSessions2();
    EXPECT_TRUE(data.cloudSides[1].sessionId.isEmpty());
    EXPECT_TRUE(data.cloudSides[1].sessionPrograms.isEmpty());
    EXPECT_EQ(data.cloudSides[0].sessionId, "id");
    data.clearCloudSessions();
    EXPECT_TRUE(data.cloudSides[0].sessionDates.isEmpty());
    EXPECT_EQ(data.cloudSides[0].detectedTubeType, "Thin");
}

TEST(DelayMs, WaitsThroughThePlatformClock)
{
    platform::ManualClock clock;
    platform::setClock(&clock);
    delayMs(0);
    delayMs(-4);
    EXPECT_EQ(clock.sleptMs(), 0u);
    delayMs(2000);
    EXPECT_EQ(clock.sleptMs(), 2000u);
    platform::setClock(nullptr);
}

} // namespace
