/*
 * Drives the fitting of one slot against a fake slot that records calls, and compares the record
 * handed to the driver entry as text. A refresh validates the audiogram and computes the targets
 * into the slot's records, then the fit picks a method and a family entry and reports the result,
 * so the refresh has to come first. The tests cover the choice between the own method and NAL-NL2,
 * the record and call order of the families, and the refusal of unusable audiograms. Expected
 * records are built from the slot after the fit, which means they check the hand-over and not the
 * prescription's arithmetic.
 */
#include <functional>

#include "fitting/familyautofit.h"
#include "fitting/slotfitting.h"
#include "tests/fitting/fittingfixture.h"
#include "tests/fitting/recordtext.h"

namespace
{

using recordtext::field;

class SlotFittingTest : public FittingTest
{
protected:
    // The thirteen levels of the fitted side all differ, so an element taken from the wrong
    // position shows up in the values. The other side is flat at 30.
    void SetUp() override
    {
        FittingTest::SetUp();
        setAudiogram(slot.ac[0], { 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80 });
        setAudiogram(slot.ac[1], { 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30 });
    }

    // A refresh of the targets, then the fit of one program, as the quick fit
    // runs them.
    int refreshAndFit(short program = 0)
    {
        // A new SlotFitting serves each call, so a rejection held by an earlier one does not carry
        // over; the target records stay in the slot.
        SlotFitting fitting(slot);
        fitting.refreshTargets();
        return fitting.AutoFit(program);
    }

    // The same to the own prescription, with the calls and the slot's log
    // records of the fit alone.
    int refreshAndFitOwn(short program)
    {
        slot.autofit = 0;
        SlotFitting fitting(slot);
        fitting.refreshTargets();
        slot.calls.clear();
        // Called for its side effect: the records of the refresh are taken out and dropped.
        takeRecords("leftUi--GenericAmp.log");
        return fitting.AutoFit(program);
    }
};

TEST_F(SlotFittingTest, FamiliesFittedWithNl2ByManufacturer)
{
    SlotFitting fitting(slot);
    QVector<int> supported;
    // Of these types -1, 17 and 22 are turned down. Type 24 counts as supported, although its fit
    // still uses the own prescription.
    for (int type :
        { -1, 2, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 100, 1000, 1001 })
        if (fitting.IsAmpNL2Supported(type))
            supported << type;
    EXPECT_EQ(supported,
        (QVector<int> { 2, 5, 6, 7, 8, 9, 10, 16, 18, 19, 20, 21, 23, 24, 100, 1000, 1001 }));
    // Changed after the SlotFitting was built: the manufacturer has to be read from the slot at
    // each question, not kept from construction.
    slot.manufacturer = 39;
    supported.clear();
    for (int type : { -1, 2, 10, 19, 20, 21, 23, 24, 100 })
        if (fitting.IsAmpNL2Supported(type))
            supported << type;
    EXPECT_EQ(supported, (QVector<int> { 10, 19, 20, 23, 24 }));
}

TEST_F(SlotFittingTest, EachRefreshLeavesElevenPointsPerCurve)
{
    slot.type = 8;
    for (int autofit : { 0, 1 }) {
        slot.autofit = autofit;
        SlotFitting fitting(slot);
        fitting.refreshTargets();
        // The second refresh must replace the curves; if it appended, they would hold 22 points.
        fitting.refreshTargets();
        EXPECT_EQ(fitting.targetCurve50.size(), 11);
        EXPECT_EQ(fitting.targetCurve80.size(), 11);
        // With either method chosen, the curves equal the slot's mqz record.
        EXPECT_EQ(fitting.targetCurve50, QVector<float>(slot.mqz.tar50, slot.mqz.tar50 + 11));
        EXPECT_EQ(fitting.targetCurve80, QVector<float>(slot.mqz.tar80, slot.mqz.tar80 + 11));
    }
}

TEST_F(SlotFittingTest, TheOwnMethodReadsElevenAudiogramPointsAndTheReserveGain)
{
    slot.type = 8;
    slot.autofit = 0;
    slot.reserveGain = 4;
    // Positions 1 and 3 are the two points the own method leaves out, so neither 120 may appear
    // among the elements below.
    slot.ac[0][1] = 120; // 188 Hz
    slot.ac[0][3] = 120; // 375 Hz
    SlotFitting(slot).refreshTargets();
    EXPECT_TRUE(takeNl2Calls().isEmpty());
    const QStringList log = takeRecords("audiogram.log");
    // Thirteen threshold lines, one empty line, then the eleven elements, which therefore start at
    // index 14.
    EXPECT_EQ(log.size(), 13 + 1 + 11);
    EXPECT_EQ(log[1], "glb_data.audiogramAC[0][1] = 120");
    EXPECT_EQ(log[13], "\n");
    QStringList elements;
    for (int i = 0; i < 11; ++i)
        elements << log[14 + i].section(" = ", 1);
    EXPECT_EQ(elements.join(' '), "20 30 40 45 50 55 60 65 70 75 80");
    EXPECT_EQ(slot.mqz.ResGain, 4);
    EXPECT_EQ(slot.mqz.MPO, 115);
}

TEST_F(SlotFittingTest, NoNl2WhenItIsNotChosenNotUsableOrNotForTheFamily)
{
    // One row per reason: the own method is chosen, NAL-NL2 is not usable, manufacturer 39 rules
    // it out for type 21, and type 24 stays with the own prescription although it is supported.
    const struct {
        int type;
        int manufacturer;
        int autofit;
        bool capable;
        const char *label;
    } cases[] = {
        { 8, 0, 0, true, "UQXAutoFit" },
        { 8, 0, 1, false, "PrescriptionNALNL2" },
        { 21, 39, 1, true, "PrescriptionNALNL2" },
        { 24, 0, 1, true, "PrescriptionNALNL2" },
    };
    for (const auto &c : cases) {
        slot.type = c.type;
        slot.manufacturer = c.manufacturer;
        slot.autofit = c.autofit;
        slot.capable = c.capable;
        slot.calls.clear();
        refreshAndFit();
        EXPECT_TRUE(takeNl2Calls().isEmpty()) << c.type;
        EXPECT_TRUE(slot.calls.contains("reportDriverResult(AutoFitUQX,0)")) << c.type;
        const QStringList log = takeRecords("leftUi--GenericAmp.log");
        // value() gives an empty string for a missing record, so a short log fails the comparison
        // instead of reading past the end.
        EXPECT_EQ(log.value(0), "AutoFit( program 0 )");
        // Only type 21 logs false for support. The log shows the chosen prescription even where
        // the fit falls back to the own method.
        EXPECT_EQ(log.value(1),
            QString("IsAmpNL2Supported: %1, NL2fitCapable: %2, autofitType: %3")
                .arg(c.type == 21 ? "false" : "true", c.capable ? "true" : "false", c.label));
    }
}

// What a NAL-NL2 fit hands the family entry, from the NAL-NL2 records of the refresh.
using ExpectedRecord = std::function<QString(const FakeFittingSlot &)>;

// The entry takes the four-channel record over field by field, with its ratios and thresholds per
// channel.
QString egRecord(const FakeFittingSlot &s)
{
    const NL2_4ChTarget &t = s.target4;
    return QStringList { field("sng50", t.sng50, 11), field("sng80", t.sng80, 11),
        field("CR", t.CR, 4), field("TK", t.TK, 4), field("MPO", t.MPO),
        field("SpeechTK", t.SpeechTK), field("ResGain", t.ResGain), field("Use_CR", t.Use_CR) }
        .join('|');
}

// The record has room for one threshold, which is the integer mean of channels 1 and 2. Both flags
// are 1 in a NAL-NL2 fit and 0 in an own-method fit.
QString velion4Record(const FakeFittingSlot &s)
{
    const NL2_4ChTarget &t = s.target4;
    return QStringList { field("sng50", t.sng50, 11), field("sng80", t.sng80, 11),
        field("CR", t.CR, 4), field("TK", (t.TK[1] + t.TK[2]) / 2), field("MPO", t.MPO),
        field("ResGain", t.ResGain), field("useCR", 1), field("isNL2", 1) }
        .join('|');
}

// One output limit has to serve all channels, and it is the lowest of channels 2 to 5; the outer
// channels do not count, even when they are lower.
QString calderRecord(const FakeFittingSlot &s)
{
    const NL2_8ChTarget &t = s.target8;
    const int16_t least = std::min({ t.MPO[2], t.MPO[3], t.MPO[4], t.MPO[5] });
    return QStringList { field("sng50", t.sng50, 11), field("sng80", t.sng80, 11),
        field("MPO", least), field("ResGain", t.ResGain) }
        .join('|');
}

// Of the six channel limits only the first is handed on.
QString velion6Record(const FakeFittingSlot &s)
{
    const NL2_6ChTarget &t = s.target6;
    return QStringList { field("sng50", t.sng50, 11), field("sng80", t.sng80, 11),
        field("MPO", t.MPO[0]), field("ResGain", t.ResGain) }
        .join('|');
}

// A row sets up the slot and names the channel bandwidths, the driver entry and the record that
// must follow. The channel count of the computation need not be that of the record: types 7 and 8
// compute four channels but hand on the plain layout, and type 16 sets four bandwidths yet takes
// its record from target2.
TEST_F(SlotFittingTest, Nl2FitByFamilyManufacturerModelTubingAndVent)
{
    // These functions run after the fit, so they read the targets the refresh has just computed
    // and not those present when the table is built.
    const ExpectedRecord two
        = [](const FakeFittingSlot &s) { return recordtext::plain(s.target2); };
    const ExpectedRecord four
        = [](const FakeFittingSlot &s) { return recordtext::plain(s.target4); };
    const ExpectedRecord eight
        = [](const FakeFittingSlot &s) { return recordtext::eightChannels(s.target8); };
    const struct {
        int type;
        int manufacturer;
        int model;
        int tubingKrt;
        int tipVentKrt;
        int tubingNl2;
        int ventNl2;
        const char *bandwidths;
        const char *entry;
        ExpectedRecord record;
    } cases[] = {
        { 2, 0, 1, 0, 0, 0, 0, "setBWC(2,[1500])", "vxAutoFit(1,0)", two },
        { 5, 0, 1, 0, 0, 3, 6, "setBWC(4,[750 1750 3750])", "vxAutoFit(5,0)", four },
        { 1000, 0, 1, 0, 0, 3, 6, "setBWC(4,[750 1750 3750])", "vxAutoFit(1,0)", four },
        { 6, 0, 1, 0, 0, 2, 1, "setBWC(4,[750 1750 3750])", "vx3AutoFit(1,0)", four },
        { 7, 0, 1, 0, 0, 4, 4, "setBWC(4,[750 1750 3750])", "briskoAutoFit(1,0)", four },
        { 8, 0, 1, 0, 0, 4, 5, "setBWC(4,[750 1750 3750])", "halcyra450AutoFit(1,0)", four },
        { 9, 0, 1, 0, 0, 0, 0, "setBWC(2,[1750])", "tarnAutoFit(1,0)", two },
        { 16, 0, 1, 0, 0, 1, 2, "setBWC(4,[750 1750 3750])", "tarnNrAutoFit(1,0)", two },
        { 18, 0, 1, 0, 0, 3, 3, "setBWC(2,[1750])", "halcyraAutoFit(1,0)", two },
        { 10, 0, 146, 2, 7, 2, 1, "setBWC(8,[375 750 1250 1750 2750 3750 5750])",
            "cadmoAutoFit2(0)", eight },
        { 20, 39, 100, 2, 7, 2, 1, "setBWC(8,[375 750 1250 1750 2750 3750 5750])",
            "cadmoAutoFit2(1)", eight },
        { 10, 39, 146, 0, 0, 3, 6, "setBWC(8,[375 750 1250 1750 2750 3750 5750])",
            "cadmoAutoFit2(1)", eight },
        { 23, 39, 150, 2, 6, 2, 5, "setBWC(8,[375 750 1250 1750 2750 3750 5750])",
            "velion8AutoFit2(0)", eight },
        { 23, 0, 150, 0, 0, 3, 6, "setBWC(8,[375 750 1250 1750 2750 3750 5750])",
            "velion8AutoFit2(0)", eight },
        { 19, 0, 1, 0, 0, 3, 6, "setBWC(4,[750 1750 3750])", "varnellEgAutoFit(259,0)", egRecord },
        { 19, 39, 146, 0, 0, 2, 3, "setBWC(4,[750 1750 3750])", "varnellEgAutoFit(259,1)",
            egRecord },
        { 21, 0, 1, 0, 0, 3, 6, "setBWC(4,[750 1750 3750])", "velion4AutoFit(1,0)", velion4Record },
        { 100, 0, 1, 0, 0, 3, 6, "setBWC(8,[375 875 1375 1875 2875 3875 5625])",
            "calderAutofit(100,0)", calderRecord },
        { 1001, 0, 1, 0, 0, 3, 4, "setBWC(6,[750 1750 2750 3750 5750])", "velion6AutoFit(1,0)",
            velion6Record },
    };
    for (const auto &c : cases) {
        slot.type = c.type;
        slot.manufacturer = c.manufacturer;
        slot.modelId = c.model;
        slot.tubingKrt = c.tubingKrt;
        slot.tipVentKrt = c.tipVentKrt;
        slot.tubingNl2 = c.tubingNl2;
        slot.ventNl2 = c.ventNl2;
        // Without clearing, an entry or record left by the row before could satisfy the checks of
        // this one.
        slot.calls.clear();
        slot.fitRecord.clear();
        EXPECT_EQ(refreshAndFit(), 0) << c.entry;
        const QStringList calls = takeNl2Calls();
        // Manufacturer 39 takes its gains as real-ear insertion gain, the others as coupler gain.
        // The two ways differ in the number of library calls, 26 against 28.
        const bool realEar = c.manufacturer == 39;
        EXPECT_EQ(calls.size(), realEar ? 26 : 28) << c.entry;
        // The bandwidths are set twice, once for each input level.
        EXPECT_EQ(calls.filter("setBWC"), (QStringList { c.bandwidths, c.bandwidths })) << c.entry;
        const QString gains = realEar ? "RealEarInsertionGain_NL2" : "TccCouplerGain_NL2";
        const QStringList gainCalls = calls.filter(gains);
        // An ASSERT, because the next line indexes both calls. The 50 dB level has to be computed
        // before the 80 dB one.
        ASSERT_EQ(gainCalls.size(), 2) << c.entry;
        EXPECT_TRUE(gainCalls[0].contains("],50,") && gainCalls[1].contains("],80,")) << c.entry;
        // Only the coupler gain calls are checked for tubing and vent: the slot's two NAL-NL2
        // codes must arrive as the arguments before the last.
        if (!realEar) {
            EXPECT_TRUE(gainCalls[0].endsWith(QString(",%1,%2,0)").arg(c.tubingNl2).arg(c.ventNl2)))
                << c.entry;
        }
        EXPECT_TRUE(slot.calls.contains(c.entry)) << c.entry;
        EXPECT_EQ(slot.fitRecord, c.record(slot)) << c.entry;
        // The result is reported twice, first under the name of the method and then for the fit as
        // a whole.
        EXPECT_EQ(slot.calls.filter("reportDriverResult"),
            (QStringList { "reportDriverResult(AutoFitNL2,0)", "reportDriverResult(AutoFit,0)" }))
            << c.entry;
    }
}

// Writes the own method's tar50 and tar80 under the driver record's field names, so the text can
// equal that of a plain family record.
QString ownRecord(const MQZTargetRecord &own)
{
    return QStringList { field("sng50", own.tar50, 11), field("sng80", own.tar80, 11),
        field("MPO", own.MPO), field("ResGain", own.ResGain) }
        .join('|');
}

// The two curves alone, for families whose remaining fields are expected as literal text.
QString ownGains(const MQZTargetRecord &own)
{
    return field("sng50", own.tar50, 11) + "|" + field("sng80", own.tar80, 11);
}

TEST_F(SlotFittingTest, OwnMethodFitByFamily)
{
    slot.autofit = 0;
    // clang-format off
    const struct {
        // Types 19, 21 and 24 are not in this table because their records hold more than the plain
        // layout or have another type; they have tests of their own. Types 5 and 1000 share an
        // entry and differ in its first argument.
        int type;
        const char *entry;
    } cases[] = {
        {2, "vxAutoFit(1,0)"},        {5, "vxAutoFit(5,0)"},         {1000, "vxAutoFit(1,0)"},
        {6, "vx3AutoFit(1,0)"},       {7, "briskoAutoFit(1,0)"},     {8, "halcyra450AutoFit(1,0)"},
        {9, "tarnAutoFit(1,0)"},      {10, "cadmoAutoFit(1,0)"},     {20, "cadmoAutoFit(1,0)"},
        {16, "tarnNrAutoFit(1,0)"},   {18, "halcyraAutoFit(1,0)"},   {23, "velion8AutoFit(1,0)"},
        {100, "calderAutofit(100,0)"}, {1001, "velion6AutoFit(1,0)"},
    };
    // clang-format on
    for (const auto &c : cases) {
        slot.type = c.type;
        slot.calls.clear();
        EXPECT_EQ(refreshAndFit(), 0) << c.entry;
        EXPECT_TRUE(slot.calls.contains(c.entry)) << c.entry;
        EXPECT_EQ(slot.fitRecord, ownRecord(slot.mqz)) << c.entry;
        EXPECT_EQ(slot.calls.filter("reportDriverResult"),
            (QStringList { "reportDriverResult(AutoFitUQX,0)", "reportDriverResult(AutoFit,0)" }))
            << c.entry;
    }
}

// The targets the fits take: the own method's, or with NAL-NL2 chosen the
// record of the family's channel count.
TEST_F(SlotFittingTest, TheFitTargetsAreThoseOfThePrescriptionInUse)
{
    // The expectations are pointers, so EXPECT_EQ compares addresses: fitTargetGains must point
    // into the slot's records, not into a copy. That is also why the result outlives the temporary
    // SlotFitting in the loop.
    const struct {
        int type;
        int autofit;
        const float *at50;
        const float *at80;
    } cases[] = {
        { 21, 0, slot.mqz.tar50, slot.mqz.tar80 },
        { 18, 1, slot.target2.sng50, slot.target2.sng80 },
        { 21, 1, slot.target4.sng50, slot.target4.sng80 },
        { 1001, 1, slot.target6.sng50, slot.target6.sng80 },
        { 23, 1, slot.target8.sng50, slot.target8.sng80 },
    };
    for (const auto &c : cases) {
        slot.type = c.type;
        slot.autofit = c.autofit;
        const FitTargetGains gains = SlotFitting(slot).fitTargetGains();
        EXPECT_EQ(gains.at50, c.at50) << c.type << " " << c.autofit;
        EXPECT_EQ(gains.at80, c.at80) << c.type << " " << c.autofit;
    }
}

TEST_F(SlotFittingTest, OwnMethodFieldsThatDoNotComeFromTheTarget)
{
    slot.autofit = 0;
    slot.type = 21;
    refreshAndFit();
    // Only the curves and the output limit are read from the own targets here; the rest is
    // literal, with zero ratios, a threshold of 50 and both flags off.
    EXPECT_EQ(slot.fitRecord,
        ownGains(slot.mqz) + "|CR=0 0 0 0|TK=50|MPO=" + QString::number(slot.mqz.MPO)
            + "|ResGain=6|useCR=0|isNL2=0");

    // VarnellEG: ratios and threshold of the program, fixed output and reserve,
    // and the data version of the manufacturer data even without an instrument.
    slot.type = 19;
    // Five distinct values show where each one goes: the ratios fill the channels in order, and
    // the single threshold of 45 is repeated for all four.
    slot.params = { { "CR1", 2 }, { "CR2", 3 }, { "CR3", 4 }, { "CR4", 5 }, { "threshold", 45 } };
    slot.algVerMajor = 1;
    slot.algVerMinor = 5;
    slot.calls.clear();
    refreshAndFit(2);
    // The entry gets the data version as one number: major 1 and minor 5 give 261, which is 1 *
    // 256 + 5.
    EXPECT_TRUE(slot.calls.contains("varnellEgAutoFit(261,0)"));
    EXPECT_EQ(slot.fitRecord,
        ownGains(slot.mqz) + "|CR=2 3 4 5|TK=45 45 45 45|MPO=125|SpeechTK=52|ResGain=0|Use_CR=0");
}

// With a live instrument the same version numbers must give the same 261 under NAL-NL2, and both
// the major number and the combined one are logged.
TEST_F(SlotFittingTest, VarnellEgDataVersionOfALiveInstrument)
{
    slot.type = 19;
    slot.live = true;
    slot.algVerMajor = 1;
    slot.algVerMinor = 5;
    refreshAndFit();
    EXPECT_TRUE(slot.calls.contains("varnellEgAutoFit(261,0)"));
    const QStringList log = takeRecords("leftUi--GenericAmp.log");
    EXPECT_TRUE(log.contains("AutoFitNL2: algVerMaj = 1"));
    EXPECT_TRUE(log.contains("AutoFitNL2: Datversion = 261"));
}

TEST_F(SlotFittingTest, Velion16IsFittedToTheOwnPrescriptionEvenWithNl2Chosen)
{
    slot.type = 24;
    // Had the fit read the eight-channel record, this 99 would appear as the first gain.
    slot.target8.sng50[0] = 99; // what another family's computation left
    EXPECT_EQ(refreshAndFit(), 0);
    EXPECT_TRUE(takeNl2Calls().isEmpty());
    EXPECT_TRUE(slot.calls.contains("velion16AutoFit(24,0)"));
    const Velion16Target &target = slot.velion16Target;
    // The driver target keeps doubles in vectors, so the eleven floats are widened before the
    // comparison, which loses nothing.
    EXPECT_EQ(target.sng50, QVector<double>(slot.mqz.tar50, slot.mqz.tar50 + 11));
    EXPECT_EQ(target.sng80, QVector<double>(slot.mqz.tar80, slot.mqz.tar80 + 11));
    EXPECT_EQ(target.MPO, slot.mqz.MPO);
    EXPECT_EQ(target.ResGain, slot.mqz.ResGain);
    // The tone level takes elements 4, 6 and 8 of the 50 dB curve, written with six digits because
    // the recorded call is compared as text.
    EXPECT_EQ(slot.calls.filter("setToneLevel").value(0),
        QString("setToneLevelFromAudiogram(%1,%2,%3)")
            .arg(slot.mqz.tar50[4], 0, 'g', 6)
            .arg(slot.mqz.tar50[6], 0, 'g', 6)
            .arg(slot.mqz.tar50[8], 0, 'g', 6));
}

// Calls FamilyAutoFit directly, with no refresh, since a refresh would compute the thresholds anew
// over the ones set here.
TEST_F(SlotFittingTest, Velion4ThresholdIsTheMeanOfTheMiddleChannelsTruncated)
{
    slot.type = 21;
    // 45 and 50 give 95 / 2 = 47. The negative pair shows the direction of rounding: -3 / 2 gives
    // -1, towards zero, where rounding down would give -2.
    const struct {
        int16_t tk1;
        int16_t tk2;
        const char *expected;
    } cases[] = { { 45, 50, "|TK=47|" }, { -3, 0, "|TK=-1|" } };
    for (const auto &c : cases) {
        slot.target4.TK[1] = c.tk1;
        slot.target4.TK[2] = c.tk2;
        EXPECT_EQ(FamilyAutoFit(slot).AutoFitNL2(0), 0);
        EXPECT_TRUE(slot.fitRecord.contains(c.expected)) << slot.fitRecord.toStdString();
    }
}

TEST_F(SlotFittingTest, TarnFitsSetProgramZerosOutputLevelAndPushTheProgramsFirst)
{
    for (int type : { 9, 16 }) {
        slot.type = type;
        slot.calls.clear();
        refreshAndFit(3);
        // The two calls just before the entry are compared, which fixes their order as well: the
        // level has to be set before the programs are pushed. Program 3 is fitted, yet the level
        // set is that of program 0.
        const int fit = slot.calls.indexOf(type == 9 ? "tarnAutoFit(1,0)" : "tarnNrAutoFit(1,0)");
        EXPECT_EQ(slot.calls.mid(fit - 2, 2),
            (QStringList { "set_a_param(0,MPO_level,0)", "Set_Params" }))
            << type;
    }
}

TEST_F(SlotFittingTest, CalderFitSequenceAndTheLeastChannelOutput)
{
    slot.type = 100;
    slot.atcEnabled = true;
    slot.atcProgram = 3;
    SlotFitting fitting(slot);
    fitting.refreshTargets();
    // Written after the refresh, which would otherwise replace it. The lowest of channels 2 to 5
    // is 108; channels 6 and 7 hold 100 and 99 and must not win.
    const int16_t mpo[8] = { 120, 118, 110, 115, 108, 112, 100, 99 };
    std::copy(mpo, mpo + 8, slot.target8.MPO);
    slot.calls.clear();
    takeRecords("leftUi--GenericAmp.log");
    EXPECT_EQ(fitting.AutoFit(2), 0);
    // The whole list is compared, so an added, missing or moved call fails. Parameters are read
    // and the program made active before the fit, written back after it, and the exchange of
    // programs comes last, before the reports.
    EXPECT_EQ(slot.calls,
        (QStringList { "Set_RL_Channel", "set_a_param(2,MPO_Enable,1)", "calderGetParams",
            "calderRead(0)", "Set_Active_Program(2,false)", "calderAutofit(100,0)",
            "calderSetParams", "Get_Params", "configATCafterGetParamConfig(0)", "SwapPrograms(2,4)",
            "reportDriverResult(AutoFitNL2,0)", "reportDriverResult(AutoFit,0)" }));
    EXPECT_TRUE(slot.fitRecord.contains("|MPO=108|"));
    // The minimum is logged as it runs: it starts from channel 2 with 110, stays there against
    // 115, drops to 108 at channel 4 and stays against 112.
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log").filter("MPO min = "),
        (QStringList { "AutoFitNL2: Calder target.MPO min = 110",
            "AutoFitNL2: Calder target.MPO min = 108",
            "AutoFitNL2: Calder target.MPO min = 108" }));
    EXPECT_TRUE(takeRecords("hardware_access.log").contains("ampCalder.Autofit: 0"));
}

TEST_F(SlotFittingTest, CalderWithoutAnAtcProgramNumberExchangesNothing)
{
    slot.type = 100;
    slot.atcEnabled = true;
    // Zero stands for no ATC program, even with ATC enabled: the exchange is left out and an error
    // is logged instead.
    slot.atcProgram = 0;
    refreshAndFit(1);
    EXPECT_TRUE(slot.calls.filter("SwapPrograms").isEmpty());
    EXPECT_TRUE(
        takeRecords("leftUi--errors.log").contains("ERROR ERRROR ERROR: tempATCprogram = 0"));
}

// The own prescription's Tarn fit logs the record it hands on, sets program 0's
// output level to 0 and pushes the programs, then fits.
TEST_F(SlotFittingTest, OwnMethodTarnSequence)
{
    slot.type = 9;
    EXPECT_EQ(refreshAndFitOwn(3), 0);
    EXPECT_EQ(slot.calls,
        (QStringList { "Set_RL_Channel", "set_a_param(0,MPO_level,0)", "Set_Params",
            "tarnAutoFit(1,0)", "reportDriverResult(AutoFitUQX,0)",
            "reportDriverResult(AutoFit,0)" }));
    const QStringList record = takeRecords("leftUi--GenericAmp.log").filter("tarn_Target.");
    // Eleven gains for each of the two levels plus the output limit and the reserve gain make 24
    // lines, so sng80 ends at index 21.
    ASSERT_EQ(record.size(), 24);
    EXPECT_EQ(record[0], QString("AutoFitUQX: tarn_Target.sng50[0] = %1").arg(slot.mqz.tar50[0]));
    EXPECT_EQ(
        record[21], QString("AutoFitUQX: tarn_Target.sng80[10] = %1").arg(slot.mqz.tar80[10]));
    EXPECT_EQ(record[22], QString("AutoFitUQX: tarn_Target.MPO = %1").arg(slot.mqz.MPO));
    EXPECT_EQ(record[23], QString("AutoFitUQX: tarn_Target.ResGain = %1").arg(slot.mqz.ResGain));
}

// The own prescription's Calder fit runs the Calder sequence with the own
// output limit; it logs the fit's result but no record and no channel minimum.
TEST_F(SlotFittingTest, OwnMethodCalderSequence)
{
    slot.type = 100;
    slot.atcEnabled = true;
    slot.atcProgram = 3;
    EXPECT_EQ(refreshAndFitOwn(2), 0);
    // The same sequence as in the NAL-NL2 fit; only the method named in the first report differs.
    EXPECT_EQ(slot.calls,
        (QStringList { "Set_RL_Channel", "set_a_param(2,MPO_Enable,1)", "calderGetParams",
            "calderRead(0)", "Set_Active_Program(2,false)", "calderAutofit(100,0)",
            "calderSetParams", "Get_Params", "configATCafterGetParamConfig(0)", "SwapPrograms(2,4)",
            "reportDriverResult(AutoFitUQX,0)", "reportDriverResult(AutoFit,0)" }));
    EXPECT_EQ(slot.fitRecord, ownRecord(slot.mqz));
    const QStringList log = takeRecords("leftUi--GenericAmp.log");
    EXPECT_TRUE(log.filter("Calder target").isEmpty());
    EXPECT_TRUE(takeRecords("hardware_access.log").contains("ampCalder.Autofit: 0"));
}

TEST_F(SlotFittingTest, Velion8SetsTheToneLevelFromTheFittedTargets)
{
    slot.type = 23;
    refreshAndFit();
    const NL2_8ChTarget &t = slot.target8;
    // Same three positions as for Velion16, but with NAL-NL2 in use they are read from the
    // eight-channel record and not from the own targets.
    EXPECT_EQ(slot.calls.filter("setToneLevel").value(0),
        QString("setToneLevelFromAudiogram(%1,%2,%3)")
            .arg(t.sng50[4], 0, 'g', 6)
            .arg(t.sng50[6], 0, 'g', 6)
            .arg(t.sng50[8], 0, 'g', 6));
}

TEST_F(SlotFittingTest, AFamilyWithoutAFittingBranchAnswersMinusTwo)
{
    // Type 17 is not supported by NAL-NL2, so both settings end in the own method and report under
    // its name. The -2 passes through both reports unchanged.
    for (int autofit : { 0, 1 }) {
        slot.type = 17;
        slot.autofit = autofit;
        slot.calls.clear();
        EXPECT_EQ(refreshAndFit(), -2);
        EXPECT_EQ(slot.calls,
            (QStringList { "Set_RL_Channel", "reportDriverResult(AutoFitUQX,-2)",
                "reportDriverResult(AutoFit,-2)" }));
    }
}

TEST_F(SlotFittingTest, ARejectedAudiogramIsNeverFittedToThePreviousOne)
{
    slot.type = 8;
    slot.autofit = 0;
    // A previous client's audiogram, accepted and fitted.
    EXPECT_EQ(refreshAndFit(), 0);
    // Kept to show that a rejected audiogram leaves the old targets in the slot. Since they remain
    // there, the fit has to be stopped by the rejection and cannot rely on the record being empty.
    const QString previousTargets = ownRecord(slot.mqz);

    for (int autofit : { 0, 1 }) {
        slot.autofit = autofit;
        // One level of 121 is enough to reject the whole audiogram, whichever method is chosen.
        slot.ac[0][6] = 121;
        slot.calls.clear();
        slot.fitRecord.clear();
        SlotFitting fitting(slot);
        fitting.refreshTargets();
        EXPECT_TRUE(fitting.audiogramRejected());
        EXPECT_TRUE(fitting.targetCurve50.isEmpty());
        EXPECT_TRUE(fitting.targetCurve80.isEmpty());
        EXPECT_EQ(fitting.AutoFit(0), SlotFitting::rejectedAudiogramResult);
        // The refresh tells the user and the fit only reports its result. Set_RL_Channel is
        // missing, so the fit stops before it selects a side.
        EXPECT_EQ(slot.calls,
            (QStringList { "reportRejectedAudiogram", "reportDriverResult(AutoFit,3)" }));
        EXPECT_TRUE(slot.fitRecord.isEmpty());
        EXPECT_TRUE(takeNl2Calls().isEmpty());
        EXPECT_EQ(ownRecord(slot.mqz), previousTargets);

        // Once the audiogram is put right, the slot is fitted again.
        slot.ac[0][6] = 50;
        // The same object recovers through a new refresh. As 50 is the level position 6 started
        // with, the targets are the earlier ones again, and the next pass can compare with
        // previousTargets.
        fitting.refreshTargets();
        EXPECT_EQ(fitting.targetCurve50.size(), 11);
        EXPECT_EQ(fitting.AutoFit(0), 0);
        EXPECT_TRUE(slot.calls.contains("halcyra450AutoFit(1,0)"));
    }
}

// "No value" everywhere, or levels that count as no threshold, give no target
// curves by either method; one threshold brings them back.
TEST_F(SlotFittingTest, ASideWithoutAirConductionThresholdsShowsNoTargets)
{
    slot.type = 8;
    for (int autofit : { 0, 1 }) {
        slot.autofit = autofit;
        SlotFitting fitting(slot);
        // -15 is "no value"; -10 and 0 are levels that must count as missing too.
        for (int level : { -15, -10, 0 }) {
            setAudiogram(slot.ac[0],
                { level, level, level, level, level, level, level, level, level, level, level,
                    level, level });
            fitting.refreshTargets();
            EXPECT_TRUE(fitting.thresholdsMissing()) << level;
            EXPECT_TRUE(fitting.targetCurve50.isEmpty()) << level;
            EXPECT_TRUE(fitting.targetCurve80.isEmpty()) << level;
        }
        // The other twelve points are still 0 from the last pass of the loop, so this single
        // threshold has to be enough.
        slot.ac[0][8] = 35; // 2 kHz
        fitting.refreshTargets();
        EXPECT_FALSE(fitting.thresholdsMissing());
        EXPECT_EQ(fitting.targetCurve50.size(), 11);
        EXPECT_EQ(fitting.targetCurve80.size(), 11);
    }
}

TEST_F(SlotFittingTest, TheLatestValidationDecidesWhetherTheSlotIsFitted)
{
    slot.type = 8;
    slot.autofit = 0;
    SlotFitting fitting(slot);
    slot.ac[0][6] = 121;
    fitting.refreshTargets();
    MQZAud audiogram { { 20, 30, 40, 45, 50, 55, 60, 65, 70, 75, 80, 100 } };
    // The slot's audiogram still holds 121 here, yet the fit goes ahead: AutoFit goes by the
    // verdict of the last validation and does not check the slot again.
    EXPECT_TRUE(fitting.acceptAudiogram(audiogram));
    EXPECT_EQ(fitting.AutoFit(0), 0);
    // Element 4 is audiogram position 6, because positions 1 and 3 are left out. The second
    // rejection must undo the acceptance just given.
    audiogram.element[4] = 121;
    EXPECT_FALSE(fitting.acceptAudiogram(audiogram));
    EXPECT_EQ(fitting.AutoFit(0), SlotFitting::rejectedAudiogramResult);
}

} // namespace
