#include <gtest/gtest.h>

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
        amp.reset();
        platform::instrumentSimulator().reset();
        platform::setClock(nullptr);
        glb_data.autoLoad = 0;
        glb_data.autoLock = 0;
        glb_data.manufacturerIdCache = -1;
        glb_data.currentRLChannel = 4;
        WrapperTest::TearDown();
    }
    QMap<QString, int> programOf(int program) const
    {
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
        EXPECT_NE(programOf(n), before[n]);
        // The driver is given back the image it held before the fit.
        ASSERT_EQ(amp->Get_Params(), 0);
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(programOf(p), before[p]) << p;
    }
}

} // namespace
