/*
 * Checks how the slot turns a detection dictionary into a family code, a model id and the tube and
 * tip types, and how it writes the types and the model id back. The family code already held by
 * the slot decides which keys are read, so most tests set it before handing over a dictionary.
 */
#include "instrument/genericamp.h"

#include <initializer_list>
#include <utility>

#include "app/quilldata.h"
#include "bridge/paramsdictionary.h"
#include "platform/com/comptr.h"
#include "tests/instrument/genericampfixture.h"

namespace
{

// Returns an owning pointer. Callers pass on the raw pointer from get(), so the returned object
// has to live until that call is over.
com::Ptr<ParamsDictionary> detectionInfo(
    std::initializer_list<std::pair<const char *, int>> entries)
{
    auto info = com::Ptr<ParamsDictionary>::adopt(new ParamsDictionary);
    for (const auto &[key, value] : entries)
        info->Add(key, value);
    return info;
}

// Only platforms 6 and 10 depend on the major version: 6 gives 1000 at version 3 and 6 at version
// 4, while 10 gives 10 and then 20. Platform 20 gives 1001 at either version tried, and the rest
// keep their own number.
TEST_F(GenericAmpTest, ThePlatformIdentifierGivesTheFamilyCode)
{
    struct Case {
        int platform, major, code;
    };
    const Case cases[] = { { 6, 3, 1000 }, { 6, 4, 6 }, { 10, 3, 10 }, { 10, 4, 20 },
        { 20, 0, 1001 }, { 20, 9, 1001 }, { 17, 0, 17 }, { 24, 1, 24 }, { 2, 0, 2 } };
    for (const Case &c : cases) {
        const auto info
            = detectionInfo({ { "Platform_ID", c.platform }, { "AlgVer_Major", c.major } });
        EXPECT_EQ(amp->ampTypeFromDetectionInfo(info.get()), c.code)
            << c.platform << "/" << c.major;
    }
}

TEST_F(GenericAmpTest, DetectionCopiesTheFamilysKeysAndTheTubeAndTipWord)
{
    glb_data.currentRLChannel = 0;
    amp->currentAmpType = 16;
    // The word 43 is 5 * 8 + 3: the low three bits hold the tubing type 3, the next three the tip
    // type 5. Family 16 takes its model id from reserved3, so the ModelID entry of 5 must be
    // ignored.
    const auto info = detectionInfo({ { "Platform_ID", 16 }, { "AlgVer_Major", 2 },
        { "AlgVer_Minor", 1 }, { "reserved1", 11 }, { "reserved2", 12 }, { "reserved3", 77 },
        { "MANF_ID", 39 }, { "MANF_reserve_10", 43 }, { "ModelID", 5 } });
    EXPECT_EQ(amp->detectModelId(info.get()), 77);
    EXPECT_EQ(amp->getTipVentTypeKrtSide(), 5);
    EXPECT_EQ(amp->getTubingTypeKrtSide(), 3);
    EXPECT_FALSE(amp->isTipVentTypeChanged());
    EXPECT_FALSE(amp->isTubingTypeChanged());
    // Keys that the family does not name stay out; those it names but the
    // dictionary lacks read 0.
    EXPECT_FALSE(amp->detectMap.contains("ModelID"));
    EXPECT_EQ(amp->detectMap.size(), 17);
    EXPECT_EQ(amp->detectMap.value("MANF_reserve_9", -1), 0);
    EXPECT_EQ(amp->detectRecord.Platform_ID, 16);
    EXPECT_EQ(amp->detectRecord.ModelID, 77);
    EXPECT_EQ(amp->detectRecord.reserved3, 77);
    EXPECT_EQ(amp->detectRecord.MANF_ID, 39);
    // The array counts from 0, so MANF_reserve_10 lands at index 9.
    EXPECT_EQ(amp->detectRecord.MANF_reserve[9], 43);
    const QString records = takeRecords("leftUi--GenericAmp.log");
    EXPECT_TRUE(
        records.startsWith("|setTipVentTypeKrtSide(): newvt = 5, oldvt = -2"
                           "|setTubingTypeKrtSide(): tubingTypeKrtSide = 3"
                           "|GenericAmp::Detect(): |    AlgVer_Major = 2|    AlgVer_Minor = 1"
                           "|    MANF_ID = 39|    MANF_reserve_1 = 0"))
        << records.toStdString();
    EXPECT_TRUE(records.endsWith(
        "|    Platform_ID = 16|    reserved1 = 11|    reserved2 = 12|    reserved3 = 77"))
        << records.toStdString();
}

// The families that keep the types in the low six bits of MANF_reserve_10
// write them over the word the slot holds, simulated or live: the bits above
// stay (a loaded session's -9 = 0xFFF7); a slot without the word starts from 0.
TEST_F(GenericAmpTest, TheTypesWrittenIntoTheConfigurationKeepTheWordsOtherBits)
{
    const struct {
        bool live;
        bool held;
        int word;
        int written;
    } cases[] = {
        { false, true, -9, short(0xFFC0 | (5 << 3) | 2) },
        { true, true, -9, short(0xFFC0 | (5 << 3) | 2) },
        { false, true, 0x7FC0, 0x7FC0 | (5 << 3) | 2 },
        { false, true, 0x3F, (5 << 3) | 2 },
        { false, false, 0, (5 << 3) | 2 },
    };
    glb_data.currentRLChannel = 0;
    for (const int code : { 6, 7, 8, 9, 10, 16, 18, 20, 23, 24 }) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << code << " " << c.word << (c.live ? " live" : ""));
            // Emptied each round, or the case without a held word would find the one written
            // before it.
            amp->configMap.clear();
            amp->currentAmpType = code;
            amp->noLiveInstrument = !c.live;
            if (c.held)
                amp->set_a_config_short("MANF_reserve_10", short(c.word));
            // The first argument fills the low three bits and the second the next three, so 2 and
            // 5 give 42. Over -9 the upper bits 0xFFC0 stay and the result is 0xFFEA, or -22 as a
            // short; over 0x3F all six old bits are replaced and 42 remains.
            amp->setManfReservedTipAndTubeInDevice(2, 5);
            EXPECT_EQ(amp->configMap.value(code).value("MANF_reserve_10", -99), c.written);
        }
    }
}

// Families 2, 5 and 1000 read reserved2, where values from 128 on are moved up by 896: 127 stays
// 127, 128 becomes 1024 and 255 becomes 1151. Codes 100 and -1 have no field to read and give -1.
TEST_F(GenericAmpTest, TheModelIdComesFromTheFamilysField)
{
    struct Case {
        int ampType;
        const char *key;
        int value;
        int modelId;
    };
    // clang-format off
    const Case cases[] = {
        {2, "reserved2", 127, 127},  {5, "reserved2", 128, 1024}, {1000, "reserved2", 255, 1151},
        {6, "reserved2", 3, 3},      {7, "reserved3", 40, 40},     {19, "reserved1", 55, 55},
        {23, "reserved1", 66, 66},   {21, "ModelID", 300, 300},    {24, "ModelID", 301, 301},
        {1001, "ModelID", 302, 302}, {100, "ModelID", 303, -1},    {-1, "ModelID", 304, -1},
    };
    // clang-format on
    glb_data.currentRLChannel = 0;
    for (const Case &c : cases) {
        amp->currentAmpType = c.ampType;
        // Reset so that an id left by the previous round cannot pass for this one's.
        amp->modelId = -1;
        const auto info = detectionInfo({ { c.key, c.value } });
        EXPECT_EQ(amp->detectModelId(info.get()), c.modelId) << c.ampType;
    }
    // Miravo from algorithm version 4 on.
    amp->currentAmpType = 10;
    // The temporary dictionary lives to the end of this statement, long enough for the call.
    amp->detectModelId(detectionInfo({ { "AlgVer_Major", 4 }, { "reserved1", 9 } }).get());
    EXPECT_EQ(amp->ampType(), 20);
}

TEST_F(GenericAmpTest, AModelIdIsStoredAndLoggedEvenWithoutAPathToTheInstrument)
{
    EXPECT_EQ(amp->writeModelId(1024), 0);
    EXPECT_EQ(amp->getModelId(), 1024);
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "|writeModelId(1024)");
    // Without a live instrument the family's path ends in the lock's answer.
    amp->currentAmpType = 2;
    EXPECT_EQ(amp->writeModelId(1024), 2);
}

} // namespace
