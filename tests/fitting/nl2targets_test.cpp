#include <cstring>
#include <limits>

#include "fitting/nl2predictedtargets.h"
#include "fitting/nl2realeartargets.h"
#include "tests/fitting/fittingfixture.h"

namespace
{

// Grid results that rise by one from the first value.
std::vector<double> risingGrid(double first)
{
    std::vector<double> grid;
    for (int i = 0; i < 19; ++i)
        grid.push_back(first + i);
    return grid;
}

std::vector<float> floats(const float *values, int count = 11)
{
    return std::vector<float>(values, values + count);
}

// The rising grid at the eleven target points.
std::vector<float> risingTargets(double first)
{
    std::vector<float> gains;
    // The library answers on a 19-point grid, of which a record keeps eleven points. From a first
    // value of 10 the targets are 10, 13, 16, 18, 19, 21, 22, 24, 25, 27 and 28.
    for (int index : { 0, 3, 6, 8, 9, 11, 12, 14, 15, 17, 18 })
        gains.push_back(static_cast<float>(first + index));
    return gains;
}

class Nl2TargetsTest : public FittingTest
{
protected:
    void SetUp() override
    {
        FittingTest::SetUp();
        // The values come in pairs up to the last, so a wrong choice among the 13 points changes
        // the nine the library gets: 30, 40, 50, 50, 60, 60, 70, 70, 80.
        setAudiogram(slot.ac[0], { 20, 20, 30, 30, 40, 40, 50, 50, 60, 60, 70, 70, 80 });
        slot.type = 8;
        slot.tubingNl2 = 1;
        slot.ventNl2 = 2;
    }

    int predicted(int level) { return Nl2PredictedTargets(slot).GetNL2TargetPredicted(level); }
    int realEar(int level) { return Nl2RealEarTargets(slot).GetNL2TargetRealEarWithCorfig(level); }
    QStringList slotNl2Log() { return takeRecords("leftUi--nl2.log"); }
};

TEST_F(Nl2TargetsTest, CouplerTargetsCallTheLibraryInOrderWithThePreparedInputs)
{
    EXPECT_EQ(predicted(50), 0);
    const QStringList calls = takeNl2Calls();
    // The indices used below rely on this order, so a change in the sequence also moves the
    // argument checks.
    EXPECT_EQ(callNames(calls),
        (QStringList { "setBWC", "GetRECDh_indiv9_NL2", "SetRECDh_indiv9_NL2", "SetREURindiv",
            "CenterFrequencies", "CompressionThreshold_NL2", "SetAdultChild", "SetExperience",
            "SetCompSpeed", "SetTonalLanguage", "SetGender", "CompressionRatio_NL2",
            "TccCouplerGain_NL2", "getMPO_NL2" }));
    const QString ac = "[30 40 50 50 60 60 70 70 80]";
    // Four channels are described by the three crossover frequencies between them.
    EXPECT_EQ(calls[0], "setBWC(4,[750 1750 3750])");
    EXPECT_EQ(calls[1], "GetRECDh_indiv9_NL2(0,0,3,1,2,0,0)");
    EXPECT_EQ(
        calls[5], "CompressionThreshold_NL2(1,0,50,3,0,1,[" + QString("1 ").repeated(18) + "1])");
    EXPECT_EQ(calls.mid(6, 5),
        (QStringList { "SetAdultChild(0,0)", "SetExperience(1)", "SetCompSpeed(2)",
            "SetTonalLanguage(0)", "SetGender(2)" }));
    // The other ear and the bone conduction have no value: this ear's air conduction stands in.
    EXPECT_EQ(calls[11],
        "CompressionRatio_NL2(4,[0 6 9 13 15]," + ac + "," + ac + ",0,1,1," + ac + ",0)");
    EXPECT_EQ(
        calls[12], "TccCouplerGain_NL2(" + ac + "," + ac + ",50,1,4,0,1,0,3," + ac + ",0,1,2,0)");
    // Besides the two curves, the limit call gets the channel count of 4, which must agree with
    // the one given to setBWC.
    EXPECT_EQ(calls[13], "getMPO_NL2(1," + ac + "," + ac + ",4,1)");
}

TEST_F(Nl2TargetsTest, EachFamilyGetsItsLayoutAndItsRecord)
{
    const struct {
        int type;
        const char *bandwidths;
        const char *threshold;
        // Points into the slot's own record. The resets in the loop assign in place, so the
        // pointer stays valid.
        float *sng50;
    } cases[] = {
        { 9, "setBWC(2,[1750])", ",50,", slot.target2.sng50 },
        { 18, "setBWC(2,[1750])", ",50,", slot.target2.sng50 },
        { 16, "setBWC(4,[750 1750 3750])", ",50,", slot.target2.sng50 },
        { 19, "setBWC(4,[750 1750 3750])", ",50,", slot.target4.sng50 },
        { 21, "setBWC(4,[750 1750 3750])", ",45,", slot.target4.sng50 },
        { 1001, "setBWC(6,[750 1750 2750 3750 5750])", ",50,", slot.target6.sng50 },
        { 23, "setBWC(8,[375 750 1250 1750 2750 3750 5750])", ",55,", slot.target8.sng50 },
        { 100, "setBWC(8,[375 875 1375 1875 2875 3875 5625])", ",50,", slot.target8.sng50 },
    };
    for (const auto &c : cases) {
        // Emptying the records keeps targets left by an earlier case from passing for those of the
        // present one, as several families share a record.
        slot.target2 = {};
        slot.target4 = {};
        slot.target6 = {};
        slot.target8 = {};
        slot.type = c.type;
        scriptOutput("TccCouplerGain_NL2", risingGrid(10));
        EXPECT_EQ(predicted(50), 0) << c.type;
        const QStringList calls = takeNl2Calls();
        EXPECT_EQ(calls.value(0), c.bandwidths) << c.type;
        // Call 5 is CompressionThreshold_NL2. The commas around the number make it match a whole
        // argument and not part of another one.
        EXPECT_TRUE(calls.value(5).contains(c.threshold)) << c.type;
        EXPECT_EQ(floats(c.sng50), risingTargets(10)) << c.type;
    }
}

TEST_F(Nl2TargetsTest, FourChannelRecordHoldsBothLevelsAndTheLastCallsSingleFields)
{
    // A call for 50 dB must not touch the 80 dB targets, so this value has to survive the first
    // request.
    slot.target4.sng80[0] = 99;
    scriptOutput("TccCouplerGain_NL2", risingGrid(10));
    // Four channels get five ratios here. The record takes the last four and skips the first.
    scriptOutput("CompressionRatio_NL2", { 0.5, 1.25, 1.5, 1.75, 2.0 });
    std::vector<double> mpo(19, 110);
    mpo[0] = 112;
    // Below the 110 around it, so this point decides the single limit of the four-channel record.
    // The 90 further on is lower still but must not count.
    mpo[12] = 101.9;
    mpo[16] = 90; // outside 1000 to 4000 Hz
    scriptOutput("getMPO_NL2", mpo);
    EXPECT_EQ(predicted(50), 0);
    EXPECT_EQ(floats(slot.target4.sng50), risingTargets(10));
    EXPECT_EQ(slot.target4.sng80[0], 99);
    EXPECT_EQ(floats(slot.mqz.tar50), risingTargets(10));

    scriptOutput("TccCouplerGain_NL2", risingGrid(30));
    mpo[12] = -3.5;
    scriptOutput("getMPO_NL2", mpo);
    EXPECT_EQ(predicted(80), 0);
    const NL2_4ChTarget &r = slot.target4;
    // The 50 dB targets of the first request are still there after the second, while the single
    // fields further down belong to the latest request.
    EXPECT_EQ(floats(r.sng50), risingTargets(10));
    EXPECT_EQ(floats(r.sng80), risingTargets(30));
    EXPECT_EQ(floats(slot.mqz.tar80), risingTargets(30));
    EXPECT_EQ(floats(r.CR, 4), (std::vector<float> { 1.25f, 1.5f, 1.75f, 2.0f }));
    EXPECT_EQ(std::vector<int16_t>(r.TK, r.TK + 4), (std::vector<int16_t> { 55, 55, 38, 36 }));
    EXPECT_EQ(r.MPO, -2);
    // The same 50 that this family passes to the library as its wideband threshold.
    EXPECT_EQ(r.SpeechTK, 50);
    EXPECT_EQ(r.ResGain, 6);
    EXPECT_EQ(r.Use_CR, 1);
}

TEST_F(Nl2TargetsTest, MinimumOutputIsTruncatedAndEightChannelsTakeTheirGridPoints)
{
    std::vector<double> mpo(19, 110);
    // The lowest value in the range that counts. It is cut to 101, not rounded to 102, and the
    // six-channel record carries it in its first entry with 0 in the rest.
    mpo[11] = 101.9;
    scriptOutput("getMPO_NL2", mpo);
    slot.type = 1001;
    predicted(50);
    EXPECT_EQ(std::vector<int16_t>(slot.target6.MPO, slot.target6.MPO + 6),
        (std::vector<int16_t> { 101, 0, 0, 0, 0, 0 }));

    std::vector<double> rising;
    // Eight channels read grid points 3, 6, 9, 11, 12, 14, 15 and 17. Point 3 holds 93.7 and is
    // stored as 93, where rounding would give 94.
    for (int i = 0; i < 19; ++i)
        rising.push_back(90.7 + i);
    scriptOutput("getMPO_NL2", rising);
    slot.type = 10;
    predicted(80);
    EXPECT_EQ(std::vector<int16_t>(slot.target8.MPO, slot.target8.MPO + 8),
        (std::vector<int16_t> { 93, 96, 99, 101, 102, 104, 105, 107 }));
    EXPECT_EQ(slot.target8.SpeechTK, 55);
}

TEST_F(Nl2TargetsTest, ValuesNoRecordCanHoldAreBoundedBeforeTheyReachIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> gains(19, 20);
    // Points 0, 3 and 6 are the first three target points. A NaN becomes 0 and the huge values end
    // at 1000 and -1000.
    gains[0] = nan;
    gains[3] = 1e9;
    gains[6] = -1e9;
    scriptOutput("TccCouplerGain_NL2", gains);
    std::vector<double> mpo(19, 1e9);
    // The first three channels read points 3, 6 and 9, and point 3 keeps the 1e9 of the fill. The
    // record holds 16-bit integers, and converting a NaN or an out-of-range double to one is
    // undefined in C++, so the value must be bounded before the cast.
    mpo[6] = nan;
    mpo[9] = -1e9;
    scriptOutput("getMPO_NL2", mpo);
    slot.type = 10;
    predicted(50);
    EXPECT_EQ(floats(slot.target8.sng50, 3), (std::vector<float> { 0, 1000, -1000 }));
    EXPECT_EQ(std::vector<int16_t>(slot.target8.MPO, slot.target8.MPO + 3),
        (std::vector<int16_t> { 32767, 0, -32768 }));
}

TEST_F(Nl2TargetsTest, VentedLowFrequencyLimit)
{
    // For vents 3 and 6 the first five gains may not exceed a later one among those five, which
    // works like a running minimum from the fifth down. With vent 3, the gains 5, 9, 7, 12, 10
    // become 5, 7, 7, 10, 10. The sixth gain and those after it stay, and vents 0 and 2 change
    // nothing.
    const struct {
        int vent;
        std::vector<float> gains;
        std::vector<float> limited;
    } cases[] = {
        { 2, { 20, 15, 12, 10, 8, 30, 1, 1, 1, 1, 1 }, { 20, 15, 12, 10, 8, 30, 1, 1, 1, 1, 1 } },
        { 6, { 20, 15, 12, 10, 8, 30, 1, 1, 1, 1, 1 }, { 8, 8, 8, 8, 8, 30, 1, 1, 1, 1, 1 } },
        { 3, { 5, 9, 7, 12, 10, 0, 0, 0, 0, 0, 0 }, { 5, 7, 7, 10, 10, 0, 0, 0, 0, 0, 0 } },
        { 0, { 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9 }, { 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9 } },
    };
    for (const auto &c : cases) {
        std::vector<float> gains = c.gains;
        Nl2PredictedTargets::limitVentedLowFrequencyGain(gains.data(), c.vent);
        EXPECT_EQ(gains, c.limited) << "vent " << c.vent;
    }
}

TEST_F(Nl2TargetsTest, TwoChannelVxTakesTheCrossoverOfTheCurrentProgram)
{
    slot.type = 2;
    slot.activeProgram = 2;
    // The index is the active program. Without this source the two-channel families above get
    // 1750.
    slot.crossoverHz[2] = 3000;
    predicted(50);
    EXPECT_EQ(takeNl2Calls().value(0), "setBWC(2,[3000])");
}

TEST_F(Nl2TargetsTest, FamiliesWithoutLayoutOrRecordFillNothing)
{
    // A type without a channel layout stops before the first library call.
    slot.type = 17;
    EXPECT_EQ(predicted(50), -1);
    EXPECT_TRUE(takeNl2Calls().isEmpty());
    EXPECT_TRUE(slotNl2Log().contains("ERROR: Unknown amp type!"));

    // This type has a layout but no record here. The full sequence of fourteen calls runs, and the
    // failure shows at the point of storing, so the preset target survives.
    slot.type = 24;
    slot.target8.sng50[0] = 7;
    EXPECT_EQ(predicted(50), -1);
    const QStringList calls = takeNl2Calls();
    EXPECT_EQ(calls.size(), 14);
    EXPECT_EQ(calls.value(0), "setBWC(16,[125 250 500 1000 2000 4000 8000 0 0 0 0 0 0 0 0])");
    EXPECT_EQ(slotNl2Log().last(), "No amp type found to get target for.");
    EXPECT_EQ(slot.target8.sng50[0], 7);
}

TEST_F(Nl2TargetsTest, WithoutTheLibraryNothingIsTouchedAndNl2IsGivenUp)
{
    slot.folder = NO_NL2_DIR;
    slot.target4.sng50[0] = 7;
    EXPECT_EQ(predicted(50), -1);
    EXPECT_EQ(realEar(50), -1);
    // The two warnings are the slot's only calls with Nl2 in their name. Their argument is true
    // for the coupler request and false for the real-ear one.
    EXPECT_EQ(slot.calls.filter("Nl2").size(), 2);
    EXPECT_EQ(slot.calls.filter("warnNl2NotConnectable"),
        (QStringList { "warnNl2NotConnectable(true)", "warnNl2NotConnectable(false)" }));
    EXPECT_FALSE(slot.capable);
    EXPECT_EQ(slotNl2Log().filter("Bummer -- NL2 library not connectable").size(), 2);
    EXPECT_EQ(slot.target4.sng50[0], 7);
}

TEST_F(Nl2TargetsTest, MissingFunctionsAddToTheErrorSumAndTheRecordIsStillWritten)
{
    slot.folder = NL2_PARTIAL_DIR;
    // The partial library lacks getMPO_NL2 and SetGender. Each answers -1 and the answers are
    // added up, giving -2.
    EXPECT_EQ(predicted(50), -2);
    EXPECT_TRUE(slotNl2Log().contains(
        "*****  GetNL2Target(): -2 returned error(s) calling the NL2 functions! ******"));
    // A negative sum reports trouble but does not hold back the gains that were computed.
    EXPECT_GT(slot.target4.sng50[6], 0);
}

// The client's birth date from the client screen stands before the fixed one
// the library is given.
TEST_F(Nl2TargetsTest, CouplerLogNamesTheInputsWithTheClientsBirthDate)
{
    // The slot's 0 reaches the log as 2, female, so the two use different codes.
    slot.gender = 0;
    slot.both = true;
    slot.style = "BTE";
    slot.birthDay = "18/10/1948";
    predicted(50);
    const QStringList log = slotNl2Log();
    EXPECT_EQ(
        log.first(), "== GetNL2TargetPredicted: NL2 library connected. Working on Left side ==");
    // No bone conduction was entered, so the air conduction took its place.
    EXPECT_EQ(log.value(1), "NL2BC zeroed = true");
    EXPECT_EQ(log.value(2), "glb_data.audiogramAC[0][0] (125Hz) = 20");
    EXPECT_EQ(log.value(28), "== After Interpolate AC arrays ==");
    EXPECT_EQ(log.value(29), "NL2AC[0] (250Hz) = 30");
    for (const char *line :
        { "ModelType (AidType): BTE", "DOB: 0", "WideBandCompThresh: 50", "AidType: (3) BTE",
            "TubingType: (1) Libby3", "VentType: (2) closed dome", "NumberOfAids: (1) bilateral",
            "Gender: (2) female", "CompSpeed: (2) dual or intermediate or adaptive",
            "LimitingType: (1) wideband", "TargetType: (0) REIG",
            "== 4 Channel Based Device Left side for 50 dB input ==", "NL2_4ChTarget.Use_CR = 1" })
        EXPECT_TRUE(log.contains(line)) << line;
    // These check that the lines are neighbours. A missing line has index -1, so if both were
    // missing the sides would be 0 and -1 and the check would still fail.
    EXPECT_EQ(log.indexOf("DOB from WQ: 18/10/1948") + 1, log.indexOf("DOB: 0"));
    EXPECT_EQ(log.indexOf("Model Name : Model") + 1, log.indexOf("DOB from WQ: 18/10/1948"));
    EXPECT_EQ(log.filter("TwoCcCouplerGain[").size(), 19);
    EXPECT_EQ(log.filter("centerFreqs[").size(), 5 + 19);
}

TEST_F(Nl2TargetsTest, RealEarTargetsCallTheLibraryInTheirOwnOrder)
{
    slot.type = 19;
    slot.manufacturer = 39;
    slot.tubingNl2 = 2;
    slot.fittingDepth = 2;
    EXPECT_EQ(realEar(50), 0);
    const QStringList calls = takeNl2Calls();
    // Unlike the coupler sequence, the RECD calls come after the gain, and SetREURindiv is not
    // called.
    EXPECT_EQ(callNames(calls),
        (QStringList { "setBWC", "CenterFrequencies", "CompressionThreshold_NL2", "SetAdultChild",
            "SetExperience", "SetCompSpeed", "SetTonalLanguage", "SetGender",
            "CompressionRatio_NL2", "RealEarInsertionGain_NL2", "GetRECDh_indiv9_NL2",
            "SetRECDh_indiv9_NL2", "getMPO_NL2" }));
    // The real-ear path passes the fixed birth date, where the coupler path passes 0.
    EXPECT_EQ(calls[3], "SetAdultChild(0,19481018)");
    // The fourth and fifth arguments are the slot's tubing and vent, both 2 here.
    EXPECT_EQ(calls[10], "GetRECDh_indiv9_NL2(0,19481018,3,2,2,1,2)");
}

TEST_F(Nl2TargetsTest, RealEarOutputLimitIsTheGreatestWhereCouplerTargetsTakeTheLeast)
{
    slot.type = 19;
    std::vector<double> mpo(19, 0);
    // The range that counts, points 9 to 15, rises from 98 to 104. The zeros outside it would win
    // the minimum if the coupler path looked at them.
    mpo[0] = 100;
    for (int i = 9; i <= 15; ++i)
        mpo[i] = 98 + i - 9;
    scriptOutput("getMPO_NL2", mpo);
    realEar(50);
    EXPECT_EQ(slot.target4.MPO, 104);
    predicted(50);
    EXPECT_EQ(slot.target4.MPO, 98);
}

TEST_F(Nl2TargetsTest, Model146CorrectionAtFiftyDecibelsOnly)
{
    slot.type = 10;
    slot.modelId = 146;
    std::vector<double> reig(19, 25);
    // The two ends differ from the middle so that the correction can be followed: the first target
    // is 20 + 17 = 37 and the last is 30 - 11 = 19.
    reig[0] = 20;
    reig[18] = 30;
    scriptOutput("RealEarInsertionGain_NL2", reig);
    // A request for 50 dB must leave this in place.
    slot.target8.sng80[0] = 5;
    EXPECT_EQ(realEar(50), 0);
    EXPECT_EQ(slot.target8.sng50[0], 37);
    EXPECT_EQ(slot.target8.sng50[10], 19);
    EXPECT_EQ(slot.target8.sng80[0], 5);
    EXPECT_EQ(floats(slot.mqz.tar50), floats(slot.target8.sng50));
    const QStringList log = slotNl2Log();
    EXPECT_TRUE(log.contains("== Cadmo Left side for 50 dB input =="));
    EXPECT_TRUE(log.contains("corfig 150 hz = 17"));
    EXPECT_TRUE(log.contains("NL2_8ChTarget.sng50[0](150Hz) = 37(Corfig adjusted)"));
}

TEST_F(Nl2TargetsTest, CorrectionTableByModelTubingAndVent)
{
    const std::vector<float> open
        = { 14.8f, 14.8f, 14.8f, 14.8f, 9.7f, 4.4f, 4.1f, 2.9f, 5.0f, -1.0f, -1.5f };
    const std::vector<float> occluded
        = { 5.4f, 5.4f, -0.4f, -0.8f, -1.6f, -3.9f, 0.6f, 5.6f, 6.6f, -8.6f, -8.6f };
    const std::vector<float> vent5
        = { 12.22f, 12.52f, 8.0f, 3.5f, 2.0f, 0, -1.34f, 10.685f, 11.67f, 9.83f, 2.0f };
    const std::vector<float> ventOther
        = { 5.22f, 5.52f, 0, 0, 0, 0, 0.66f, 11.685f, 10.67f, 7.83f, 0 };
    const std::vector<float> none(11, 0);
    // Model, tubing and vent together choose the table. Model 143 with tubing 3 takes the open
    // table for vent 4 as well as vent 6, but reports vent 4 as an error. Model 147 gets no
    // correction.
    const struct {
        int model;
        int tubing;
        int vent;
        std::vector<float> table;
        bool ventError;
    } cases[] = {
        { 143, 3, 6, open, false },
        { 143, 3, 4, open, true },
        { 143, 3, 1, occluded, false },
        { 143, 2, 5, vent5, false },
        { 1024, 3, 2, ventOther, false },
        { 147, 3, 6, none, false },
    };
    for (const auto &c : cases) {
        slot.modelId = c.model;
        // Starting from zero gains, the result is the correction itself.
        std::vector<float> gains(11, 0);
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(
            Nl2RealEarTargets(slot).applyTqmCorfigToTarget(gains.data(), c.tubing, c.vent));
        std::vector<float> expected = c.table;
        // The limit is applied after the correction. For the open table with vent 6, the first
        // four values of 14.8 come down to the 9.7 of the fifth.
        if (c.model != 147)
            Nl2PredictedTargets::limitVentedLowFrequencyGain(expected.data(), c.vent);
        EXPECT_EQ(gains, expected) << c.model << " " << c.tubing << " " << c.vent;
        const QString error = "ERROR: applyTqmCorfigToTarget(): NL2 ventType should be 6 but = 4";
        EXPECT_EQ(slotNl2Log().contains(error), c.ventError) << c.model << " " << c.vent;
        // The error must appear in both logs. Taking the records also empties them, or the message
        // of one case would show up in the next.
        EXPECT_EQ(takeRecords("leftUi--errors.log").contains(error), c.ventError);
    }
}

TEST_F(Nl2TargetsTest, RealEarTargetsOfOtherFamiliesCallNothing)
{
    slot.type = 24;
    slot.manufacturer = 39;
    // The real-ear path answers 0 for this type, where the coupler path answers -1 after calling
    // the library.
    EXPECT_EQ(realEar(50), 0);
    EXPECT_TRUE(takeNl2Calls().isEmpty());
    EXPECT_EQ(slotNl2Log().last(), "No amp type found to get target for.");
}

} // namespace
