#include "fitting/quickfit.h"

#include "fitting/slotfitting.h"
#include "tests/fitting/fakequickfitslot.h"
#include "tests/fitting/fittingfixture.h"

namespace
{

constexpr int cadmo = 10;

// A Cadmo slot with five programs whose maps differ from the image the driver
// holds; the driver's fit sets a band gain and the input selection.
class QuickFitTest : public FittingTest
{
protected:
    void SetUp() override
    {
        FittingTest::SetUp();
        quick.folder = NL2_STANDIN_DIR;
        for (int p = 0; p < 5; ++p) {
            quick.store.program(p) = program(10 + p, p);
            quick.driverImage[p][cadmo] = program(p, 7);
        }
        quick.configuration[cadmo] = { { "number_of_programs", 4 } };
        quick.fitResult = { { "BEQ5_gain", 17 }, { "input_mux", 9 } };
        quick.tipVentKrt = 3;
        for (int &threshold : audiogram)
            threshold = 40;
    }

    static QMap<QString, int> program(int gain, int input)
    {
        return { { "BEQ5_gain", gain }, { "input_mux", input }, { "matrix_gain", 20 },
            { "BEQ9_gain", 10 }, { "BEQ10_gain", 10 }, { "BEQ11_gain", 5 }, { "BEQ12_gain", 2 } };
    }

    int fit(int number) { return quick.quickFit(audiogram, number); }

    FakeQuickFitSlot quick;
    int audiogram[13];
};

TEST_F(QuickFitTest, OnlyTheFittedProgramChangesAndTheDriverKeepsItsImage)
{
    const ProgramParameterMaps before = quick.store.maps;
    const ProgramParameterMaps image = quick.driverImage;
    EXPECT_EQ(fit(3), 0);
    for (int p : { 0, 1, 2, 4 })
        EXPECT_EQ(quick.store.maps[p], before[p]) << p;
    QMap<QString, int> fitted = before[3][cadmo];
    fitted.insert("BEQ5_gain", 17);
    EXPECT_EQ(quick.store.program(3), fitted);
    EXPECT_EQ(quick.driverImage, image);
    EXPECT_EQ(quick.events,
        QStringList({ "Set_Mic_Response(Mic A x65)", "Get_Params", "SwapPrograms(0,3)",
            "Set_Params", "cadmoAutoFit", "Get_Params", "SwapPrograms(0,3)", "Set_Params" }));
}

TEST_F(QuickFitTest, TheFirstProgramIsFittedInPlace)
{
    fit(0);
    EXPECT_EQ(quick.store.program(0).value("BEQ5_gain"), 17);
    EXPECT_EQ(quick.store.program(0).value("input_mux"), 0);
    EXPECT_EQ(quick.events.filter("SwapPrograms"), QStringList());
    EXPECT_EQ(quick.store.program(1).value("BEQ5_gain"), 11);
}

// Only the programs in use keep their input selection; one above the count
// keeps what the fit left.
TEST_F(QuickFitTest, InputSelectionsOfTheProgramsInUseAreRestored)
{
    quick.programCount = 2;
    fit(1);
    EXPECT_EQ(quick.store.program(1).value("input_mux"), 1);
    EXPECT_EQ(
        quick.store.writes.filter("input_mux"), QStringList({ "0:input_mux=0", "1:input_mux=1" }));

    quick.programCount = 3;
    quick.store.forget();
    fit(4);
    EXPECT_EQ(quick.store.program(4).value("input_mux"), 9);
    EXPECT_EQ(quick.store.program(4).value("BEQ5_gain"), 17);
    EXPECT_EQ(quick.store.writes.filter("input_mux").size(), 3);
}

TEST_F(QuickFitTest, Velion16KeepsItsInputSelectionKey)
{
    constexpr int velion16 = 24;
    quick.store.type = velion16;
    quick.type = velion16;
    for (int p = 0; p < 5; ++p) {
        quick.store.program(p) = { { "Input_Mux", p + 1 }, { "Matrix_Gain", 30 } };
        quick.driverImage[p][velion16] = { { "Input_Mux", 0 } };
    }
    fit(2);
    EXPECT_EQ(quick.store.reads.filter("Input_Mux").size(), 5);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(quick.store.program(p).value("Input_Mux"), p + 1) << p;
    EXPECT_TRUE(quick.store.reads.filter("input_mux").isEmpty());
}

TEST_F(QuickFitTest, ATelecoilProgramGetsTheTelecoilResponse)
{
    quick.store.telecoilPrograms.insert(2);
    fit(2);
    EXPECT_EQ(quick.events.first(), "Set_Mic_Response(Coil B x65)");
}

// Manufacturer 39 rolls off the low frequencies of model 146 and open domes,
// the high ones of model 146 only; any other maker the high ones first, then
// the low ones of open domes.
TEST_F(QuickFitTest, TheResponseIsShapedByMakerModelAndTip)
{
    struct Shape {
        int manufacturer;
        int model;
        int tip;
        QStringList rollOffs;
    };
    const QVector<Shape> shapes = {
        { 39, 146, 3, { "low", "high" } },
        { 39, 140, 7, { "low" } },
        { 39, 140, 3, {} },
        { 12, 140, 7, { "high", "low" } },
        { 12, 146, 3, { "high" } },
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(QString("%1/%2/%3")
                         .arg(shape.manufacturer)
                         .arg(shape.model)
                         .arg(shape.tip)
                         .toStdString());
        quick.store.manufacturer = shape.manufacturer;
        quick.store.model = shape.model;
        quick.tipVentKrt = shape.tip;
        quick.store.forget();
        fit(1);
        QStringList rollOffs;
        for (const QString &write : quick.store.writes) {
            if (write == "1:BEQ1_gain=0")
                rollOffs << "low";
            if (write.startsWith("1:BEQ10_gain="))
                rollOffs << "high";
        }
        EXPECT_EQ(rollOffs, shape.rollOffs);
    }
}

TEST_F(QuickFitTest, TheFitIsLogged)
{
    fit(2);
    const QStringList records = takeRecords("leftUi--GenericAmp.log");
    ASSERT_GE(records.size(), 2);
    EXPECT_TRUE(records[records.size() - 2].startsWith(
        "ziderAzi(): Autofit complete, program #2: \n  BEQ5_gain = 17  10  10  5  2\n"))
        << records[records.size() - 2].toStdString();
    EXPECT_EQ(records.last().trimmed(), "ziderAzi(): Autofit complete: \n  number_of_programs = 4");
    const QStringList frRecords = takeRecords("leftUi--Get_FR_Array.log");
    ASSERT_EQ(frRecords.size(), 1);
    EXPECT_TRUE(frRecords[0].startsWith(
        " ziderAzi() into 2         where mapParams[2] =\n\n  BEQ5_gain = 17  10  10  5  2\n"))
        << frRecords[0].toStdString();
}

// A threshold the own method cannot take stops the quick fit before anything
// is fitted, and the user is told.
TEST_F(QuickFitTest, ARejectedAudiogramFitsNothing)
{
    const ProgramParameterMaps before = quick.store.maps;
    audiogram[6] = 130;
    EXPECT_EQ(fit(1), SlotFitting::rejectedAudiogramResult);
    EXPECT_EQ(
        quick.events, QStringList({ "Set_Mic_Response(Mic A x65)", "reportRejectedAudiogram" }));
    EXPECT_EQ(quick.store.maps, before);
}

// An ear without a measured threshold (no values, or none above 0 dB HL at the
// prescription's frequencies) is not fitted as a hearing ear: nothing reaches
// the driver or the maps, and the user is told.
TEST_F(QuickFitTest, AnAudiogramWithoutThresholdsFitsNothing)
{
    const ProgramParameterMaps before = quick.store.maps;
    struct Row {
        const char *name;
        int levels[13];
    };
    const Row rows[] = {
        { "empty", { -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15 } },
        { "zero", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "only 188 and 375 Hz",
            { -15, 40, -15, 40, -15, -15, -15, -15, -15, -15, -15, -15, -15 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        quick.events.clear();
        std::copy(std::begin(row.levels), std::end(row.levels), audiogram);
        EXPECT_EQ(fit(1), QuickFit::noAudiogramResult);
        EXPECT_EQ(quick.events, QStringList({ "reportMissingAudiogram" }));
        EXPECT_EQ(quick.store.maps, before);
    }
    std::fill(std::begin(audiogram), std::end(audiogram), -15);
    audiogram[12] = 5;
    EXPECT_EQ(fit(1), 0);
}

TEST_F(QuickFitTest, AFailedDriverFitIsAnswered)
{
    quick.entryResult = 5;
    EXPECT_EQ(fit(1), 5);
    EXPECT_TRUE(quick.calls.contains("reportDriverResult(AutoFit,5)"));
}

TEST_F(QuickFitTest, AProgramOutsideTheMapsIsRefused)
{
    const ProgramParameterMaps before = quick.store.maps;
    EXPECT_EQ(fit(5), 3);
    EXPECT_EQ(fit(-1), 3);
    EXPECT_TRUE(quick.events.isEmpty());
    EXPECT_EQ(quick.store.maps, before);
}

// With NAL-NL2 chosen the targets of both levels are computed afresh before the
// fit, which then takes the family's NAL-NL2 entry.
TEST_F(QuickFitTest, Nl2TargetsAreComputedBeforeTheFit)
{
    quick.autofit = 1;
    quick.capable = true;
    fit(0);
    const QStringList names = callNames(takeNl2Calls());
    EXPECT_EQ(names.count("TccCouplerGain_NL2"), 2);
    EXPECT_TRUE(quick.calls.contains("cadmoAutoFit2(0)")) << quick.calls.join('\n').toStdString();
}

} // namespace
