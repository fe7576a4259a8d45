/*
 * Runs the quick fit, ziderAzi, on a simulated TarnNR instrument that GenericAmp has opened and
 * read, and checks which programs it changes. The fit may change only the map of the program it is
 * given, and the driver must end up with the image it held before. Get_Params loads that image
 * over the maps, so the maps are compared first or saved around the call. The second fixture adds
 * an ATC program, whose place in the maps differs from its place in the driver.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <QApplication>

#include "instrument/genericamp.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/instrument/wrapperfixture.h"

namespace
{

constexpr int clientRow[13] = { 30, 30, 35, 35, 40, 45, 50, 55, 60, 65, 70, 70, 70 };

// A detected and read TarnNR slot behind the delivered library over the
// instrument simulator, fitted to the own prescription.
class QuickFitSessionTest : public WrapperTest
{
protected:
    void SetUp() override
    {
        // One application serves the whole process and is never deleted. QApplication keeps
        // references to argc and argv, so they are static, and the platform variable has to be set
        // before it is constructed.
        if (!qApp) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "test_instrument_quickfit";
            static char *argv[] = { name, nullptr };
            new QApplication(argc, argv);
        }
        WrapperTest::SetUp();
        slotinstruments::useStandIns(clock);
        glb_data.autofitType = 0;
        glb_data.NL2fitCapable = false;
        std::copy(std::begin(clientRow), std::end(clientRow), glb_data.audiogramAC[0]);
        slotinstruments::prepareTarnFrames(instrument, 16);
        amp = std::make_unique<GenericAmp>();
    }
    void TearDown() override
    {
        // The amp goes first, while the simulator and clock it works with are still there. The
        // clock is a member of the fixture, so the global pointer to it is cleared before the
        // fixture dies.
        amp.reset();
        platform::instrumentSimulator().reset();
        platform::setClock(nullptr);
        // These globals outlive the fixture, so they are put back for the next test.
        glb_data.autoLoad = 0;
        glb_data.autoLock = 0;
        glb_data.manufacturerIdCache = -1;
        glb_data.currentRLChannel = 4;
        WrapperTest::TearDown();
    }
    QMap<QString, int> programOf(int program) const
    {
        // value() gives an empty map for a type the slot does not hold and adds no entry.
        return amp->programMaps[size_t(program)].value(amp->ampType());
    }

    platform::ManualClock clock;
    platform::TarnNRInstrument instrument { 0 };
    std::unique_ptr<GenericAmp> amp;
};

TEST_F(QuickFitSessionTest, AQuickFitOfOneProgramChangesThatProgramOnly)
{
    for (int n : { 0, 2, 4 }) {
        SCOPED_TRACE(n);
        // A new amp for each round, opened and read again, so that no earlier fit shows in the
        // maps.
        amp = std::make_unique<GenericAmp>();
        ASSERT_EQ(amp->openDetectedAmp(0), 16);
        ASSERT_EQ(amp->Read(-1), 0);
        QMap<QString, int> before[5];
        for (int p = 0; p < 5; ++p)
            before[p] = programOf(p);
        ASSERT_EQ(amp->ziderAzi(clientRow, n), 0);
        for (int p = 0; p < 5; ++p) {
            if (p != n) {
                EXPECT_EQ(programOf(p), before[p]) << p;
            }
        }
        // Without this check a fit that did nothing would pass.
        EXPECT_NE(programOf(n), before[n]);
        // The driver is given back the image it held before the fit.
        ASSERT_EQ(amp->Get_Params(), 0);
        // The maps now come from the driver, so program n too is back at its values from before
        // the fit.
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(programOf(p), before[p]) << p;
    }
}

// Two programs and the automatic-telecoil program, each marked with a value
// that the fit leaves alone, pushed to the driver: the driver keeps the ATC
// program (map 2) in its last slot.
class QuickFitWithAtcTest : public QuickFitSessionTest
{
protected:
    void SetUp() override
    {
        QuickFitSessionTest::SetUp();
        ASSERT_EQ(amp->openDetectedAmp(0), 16);
        ASSERT_EQ(amp->Read(-1), 0);
        // A stored 1 is two programs; enableATC then puts the ATC program in map 2 and makes it
        // three.
        amp->set_a_config_short("number_of_programs", 1);
        amp->programCount = 2;
        amp->enableATC(1);
        ASSERT_TRUE(amp->isATCenabled());
        ASSERT_EQ(amp->programCount, 3);
        // The marks are set after enableATC, which swaps slots, and before Set_Params, which takes
        // them to the driver.
        for (short p = 0; p < 5; ++p)
            amp->set_a_param(p, "Mic_Cal", p + 1);
        amp->set_a_param(2, "Noise_Reduction", 2);
        ASSERT_EQ(amp->Set_Params(), 0);
        for (int p = 0; p < 5; ++p)
            before[p] = programOf(p);
        driverBefore = driverImage();
    }
    // What the driver holds, slot by slot, the maps left as they were.
    std::array<QMap<QString, int>, 5> driverImage()
    {
        // Get_Params overwrites the maps, so they are copied here and put back once the image is
        // taken.
        const mapVars maps = amp->programMaps;
        EXPECT_EQ(amp->Get_Params(), 0);
        std::array<QMap<QString, int>, 5> image;
        for (int p = 0; p < 5; ++p)
            image[size_t(p)] = programOf(p);
        amp->programMaps = maps;
        return image;
    }

    QMap<QString, int> before[5];
    std::array<QMap<QString, int>, 5> driverBefore;
};

TEST_F(QuickFitWithAtcTest, AQuickFitOfOneProgramLeavesTheOthersAndTheDriverAsTheyWere)
{
    // Both values were set on map 2, whose Mic_Cal is 2 + 1 = 3, and turn up in driver slot 4.
    EXPECT_EQ(driverBefore[4].value("Noise_Reduction"), 2);
    EXPECT_EQ(driverBefore[4].value("Mic_Cal"), 3);
    ASSERT_EQ(amp->ziderAzi(clientRow, 1), 0);
    for (int p : { 0, 2, 3, 4 })
        EXPECT_EQ(programOf(p), before[p]) << "program " << p;
    EXPECT_EQ(programOf(1).value("Mic_Cal"), 2);
    EXPECT_EQ(programOf(1).value("input_mux"), before[1].value("input_mux"));
    EXPECT_NE(programOf(1), before[1]);
    EXPECT_EQ(driverImage(), driverBefore);
}

TEST_F(QuickFitWithAtcTest, AQuickFitOfEveryProgramKeepsEachInItsOwnPlace)
{
    // The count is 3, so this fits maps 0 and 1 and the ATC program in map 2.
    for (int program = 0; program < amp->getProgramCount(); ++program)
        ASSERT_EQ(amp->ziderAzi(clientRow, program), 0) << program;
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(programOf(p).value("Mic_Cal"), p + 1);
        EXPECT_EQ(programOf(p).value("Noise_Reduction"), before[p].value("Noise_Reduction"));
        EXPECT_EQ(programOf(p).value("input_mux"), before[p].value("input_mux"));
    }
    // Maps 3 and 4 lie beyond the count and are not fitted, so they must match entirely.
    EXPECT_EQ(programOf(3), before[3]);
    EXPECT_EQ(programOf(4), before[4]);
    EXPECT_EQ(driverImage(), driverBefore);
}

} // namespace
