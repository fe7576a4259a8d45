#include "instrument/genericampfitting.h"

#include <QFile>
#include <QRegularExpression>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/com/comobject.h"
#include "tests/instrument/paramstorefixture.h"

namespace
{

// A client's audiogram row: 13 points, dB HL.
constexpr int clientAudiogram[13] = { 20, 20, 25, 25, 30, 35, 40, 45, 50, 55, 60, 65, 65 };

// A slot over the fake family libraries, fitted to the own prescription (the
// fakes give no NAL-NL2 library), with the client's audiogram in its row.
class SlotFittingWiringTest : public ParamStoreTest
{
public:
    void SetUp() override
    {
        ParamStoreTest::SetUp();
        glb_data.manufacturerIdCache = 1;
        glb_data.autofitType = 0;
        glb_data.NL2fitCapable = false;
        setAudiogram(clientAudiogram);
    }
    void TearDown() override
    {
        glb_data.manufacturerIdCache = -1;
        ParamStoreTest::TearDown();
    }
    static void setAudiogram(const int (&row)[13])
    {
        std::copy(std::begin(row), std::end(row), glb_data.audiogramAC[0]);
    }
    static int count(const std::string &text, const std::string &part)
    {
        int found = 0;
        for (size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + part.size()))
            ++found;
        return found;
    }
};

struct FamilyFit {
    int ampType;
    const char *base;
    const char *entry; // the family's fitting entry as its library records it
};

const FamilyFit familyFits[] = {
    { 2, "VXdriver", "VX_AutoFit(" },
    { 5, "VXdriver", "VX_AutoFit(" },
    { 6, "LumbraVX3", "VX3_AutoFit(" },
    { 7, "Brisko", "Brisko_AutoFit(" },
    { 8, "Halcyra450", "AutoFit(" },
    { 9, "Tarn", "AutoFit(" },
    { 10, "Cadmo", "Cadmo_AutoFit(" },
    { 16, "TarnNR", "AutoFit(" },
    { 18, "Halcyra", "AutoFit(" },
    { 19, "VarnellEG", "AutoFit(" },
    { 20, "Cadmo", "Cadmo_AutoFit(" },
    { 21, "Velion4", "AutoFit(" },
    { 23, "Velion8", "AutoFit(" },
    { 100, "Calder", "Calder_Autofit(" },
    { 1001, "Velion6", "AutoFit(" },
};

TEST_F(SlotFittingWiringTest, EveryFamilyIsRefreshedAndEachProgramFittedThroughItsLibrary)
{
    for (const FamilyFit &family : familyFits) {
        SCOPED_TRACE(family.ampType);
        amp->currentAmpType = family.ampType;
        clearAll();
        amp->refreshTargets();
        ASSERT_EQ(amp->targetCurve50.size(), 11);
        ASSERT_EQ(amp->targetCurve80.size(), 11);
        for (int i = 0; i < 11; ++i) {
            EXPECT_FLOAT_EQ(amp->targetCurve50[i], amp->fitting().mqzTarget().tar50[i]);
            EXPECT_FLOAT_EQ(amp->targetCurve80[i], amp->fitting().mqzTarget().tar80[i]);
        }
        EXPECT_GT(amp->targetCurve50[5], amp->targetCurve80[5]);

        for (short program = 0; program < 5; ++program)
            EXPECT_EQ(amp->AutoFit(program), 0) << program;
        const std::string calls = callsOf(family.base);
        // Each fit hands the library a record of targets, never a null one.
        EXPECT_EQ(count(calls, family.entry), 5) << calls;
        EXPECT_EQ(count(calls, family.entry + std::string("@0x0)")), 0) << calls;
        EXPECT_EQ(count(calls, ",(nil)"), 0) << calls;
        const QString log = slotRecords("GenericAmp.log");
        EXPECT_EQ(log.count("|AutoFit( program "), 5);
        EXPECT_TRUE(log.contains("autofitType: UQXAutoFit")) << qPrintable(log);
    }
}

// The record that reaches the VX library carries the refreshed targets: the
// fake copies it out through its fill, which the test leaves empty, so the log
// of the record is what shows its values.
TEST_F(SlotFittingWiringTest, TheFittedRecordIsTheRefreshedTarget)
{
    amp->currentAmpType = 10;
    amp->refreshTargets();
    slotRecords("GenericAmp.log");
    ASSERT_EQ(amp->AutoFit(0), 0);
    const QString log = slotRecords("GenericAmp.log");
    const QString first = QString::number(double(amp->fitting().mqzTarget().tar50[0]));
    EXPECT_TRUE(log.contains(first)) << qPrintable(first) << " in " << qPrintable(log);
    EXPECT_EQ(count(callsOf("Cadmo"), "Cadmo_AutoFit("), 1);
}

// Each slot is fitted to the targets of its own ear's audiogram, also when the
// other ear's targets were refreshed after its own.
TEST_F(SlotFittingWiringTest, EachEarIsFittedToItsOwnTargets)
{
    constexpr int otherAudiogram[13] = { 60, 60, 65, 65, 70, 75, 80, 80, 85, 85, 90, 90, 90 };
    std::copy(std::begin(otherAudiogram), std::end(otherAudiogram), glb_data.audiogramAC[1]);
    GenericAmp right;
    right.setEarIndex(1);
    amp->currentAmpType = 10;
    right.currentAmpType = 10;
    amp->refreshTargets();
    const QVector<float> leftTargets = amp->targetCurve50;
    right.refreshTargets();
    ASSERT_NE(leftTargets, right.targetCurve50) << "the two audiograms give the same targets";
    slotRecords("GenericAmp.log");
    callsOf("Cadmo");
    ASSERT_EQ(amp->AutoFit(0), 0);
    EXPECT_FLOAT_EQ(amp->fitting().mqzTarget().tar50[3], leftTargets[3]);
    const QString log = slotRecords("GenericAmp.log");
    EXPECT_TRUE(log.contains(QString::number(double(leftTargets[3])))) << qPrintable(log);
    EXPECT_FALSE(log.contains(QString::number(double(right.targetCurve50[3])))) << qPrintable(log);
}

TEST_F(SlotFittingWiringTest, ARejectedAudiogramFitsNothing)
{
    amp->currentAmpType = 10;
    amp->refreshTargets();
    ASSERT_EQ(amp->targetCurve50.size(), 11);
    int rejected[13];
    std::copy(std::begin(clientAudiogram), std::end(clientAudiogram), rejected);
    rejected[6] = 121;
    setAudiogram(reinterpret_cast<const int(&)[13]>(rejected));
    clearAll();

    amp->refreshTargets();
    EXPECT_TRUE(amp->targetCurve50.isEmpty());
    EXPECT_TRUE(amp->targetCurve80.isEmpty());
    for (short program = 0; program < 5; ++program)
        EXPECT_EQ(amp->AutoFit(program), SlotFitting::rejectedAudiogramResult);
    const QMap<QString, int> before = programOf(3);
    EXPECT_EQ(amp->ziderAzi(rejected, 3), SlotFitting::rejectedAudiogramResult);
    EXPECT_EQ(programOf(3), before);
    // The model's input response is passed first; no fit follows.
    EXPECT_EQ(count(callsOf("Cadmo"), "AutoFit"), 0);
    EXPECT_TRUE(slotRecords("GenericAmp.log").contains("The audiogram cannot be fitted to"));

    // A quick fit with an acceptable audiogram lifts the refusal for the slot.
    EXPECT_EQ(amp->ziderAzi(clientAudiogram, 3), 0);
    EXPECT_EQ(count(callsOf("Cadmo"), "Cadmo_AutoFit("), 1);
    EXPECT_EQ(amp->AutoFit(0), 0);
}

// The Velion16 fit goes to the family's COM object with a target object of its
// factory; the chip driver has no fit of its own and answers so.
TEST_F(SlotFittingWiringTest, AVelion16IsFittedThroughItsComObject)
{
    constexpr int incompleteMethod = 1000;
    amp->currentAmpType = 24;
    amp->refreshTargets();
    ASSERT_EQ(amp->targetCurve50.size(), 11);
    slotRecords("GenericAmp.log");
    EXPECT_EQ(amp->AutoFit(0), incompleteMethod);
    const QString fit = slotRecords("GenericAmp.log");
    EXPECT_TRUE(fit.contains(QRegularExpression("\\|velion16AutoFit\\(\\d+, 0\\) -> 1000")))
        << qPrintable(fit);

    amp->velion16Com->release();
    amp->velion16Com = nullptr;
    EXPECT_EQ(amp->AutoFit(0), -2);
    EXPECT_TRUE(slotRecords("GenericAmp.log").contains("velion16AutoFit: no Velion16 object"));
}

// A failed Velion16 fit is recorded by the own prescription's fit and by the
// fit of the program, as every family's: the COM call adds no record of its own.
TEST_F(SlotFittingWiringTest, AFailedVelion16FitIsRecordedTwice)
{
    amp->currentAmpType = 24;
    amp->refreshTargets();
    slotRecords("wrapper.result.errors.log");
    EXPECT_EQ(amp->AutoFit(0), 1000);
    const QString records = slotRecords("wrapper.result.errors.log");
    EXPECT_EQ(records.count("Error in "), 2) << qPrintable(records);
    EXPECT_TRUE(records.contains("Error in AutoFitUQX - "));
    EXPECT_TRUE(records.contains("Error in AutoFit - "));
}

TEST_F(SlotFittingWiringTest, EnvironmentsAndCorrectionsGoThroughTheSlotsMaps)
{
    amp->currentAmpType = 10;
    // The slot knows the environment names from its construction on.
    EXPECT_EQ(amp->getEnvironmentCode("Music"), 5);
    EXPECT_EQ(amp->getEnvironmentCode("None"), -1);
    EXPECT_EQ(amp->getEnvironmentName(-1), "None");
    EXPECT_EQ(amp->getEnvironmentCode("no such place"), 0);

    // Environment 1 lowers a Cadmo program's top band to 1 (the preset's own table).
    amp->programMaps[3][10] = { { "BEQ12_gain", 7 }, { "Noise_Reduction", 1 } };
    amp->Apply_Enviromental_Correction(3, 1);
    EXPECT_EQ(programOf(3).value("BEQ12_gain"), 1);

    amp->programMaps[2][10] = { { "BEQ1_gain", 10 }, { "BEQ2_gain", 10 } };
    const QMap<QString, int> other = programOf(1);
    amp->adjustAllBeqs(2, 4);
    EXPECT_EQ(programOf(2).value("BEQ1_gain"), 12);
    EXPECT_EQ(programOf(1), other);
}

} // namespace
