#include <QApplication>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/instrument/paramstorefixture.h"

namespace
{

constexpr int nl2ClientRow[13] = { 25, 25, 30, 30, 35, 40, 45, 50, 55, 60, 65, 65, 65 };

// A slot over the fake family libraries with the NAL-NL2 stand-in in the
// program folder and NAL-NL2 chosen.
class Nl2FittingWiringTest : public ParamStoreTest
{
public:
    // Counts matches that do not overlap. The part must not be empty, or the search would never
    // move on.
    static int count(const std::string &text, const std::string &part)
    {
        int found = 0;
        for (size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + part.size()))
            ++found;
        return found;
    }
    void SetUp() override
    {
        // A process can have only one QApplication, so an existing one is kept. It holds on to
        // argc and argv, which are therefore static, and the platform has to be set before it is
        // built.
        if (!qApp) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "test_instrument_fitting";
            static char *argv[] = { name, nullptr };
            new QApplication(argc, argv);
        }
        ParamStoreTest::SetUp();
        platform::setProgramFolder(NL2_STANDIN_DIR);
        glb_data.manufacturerIdCache = 1;
        glb_data.autofitType = 1;
        glb_data.NL2fitCapable = true;
        std::copy(std::begin(nl2ClientRow), std::end(nl2ClientRow), glb_data.audiogramAC[0]);
    }
    void TearDown() override
    {
        platform::setProgramFolder("");
        glb_data.manufacturerIdCache = -1;
        glb_data.NL2fitCapable = false;
        ParamStoreTest::TearDown();
    }
};

TEST_F(Nl2FittingWiringTest, ANl2SlotIsRefreshedAndFittedToTheNl2Record)
{
    amp->currentAmpType = 10;
    // Cleared first, so that a value found after the refresh was written by it.
    amp->fitting().nl2Target8Ch() = {};
    amp->refreshTargets();
    // The eight-channel record is the one the stand-in's computation filled.
    EXPECT_NE(amp->fitting().nl2Target8Ch().MPO[0], 0);
    EXPECT_TRUE(glb_data.NL2fitCapable);
    ASSERT_EQ(amp->targetCurve50.size(), 11);
    ASSERT_EQ(amp->targetCurve80.size(), 11);
    for (short program = 0; program < 5; ++program)
        EXPECT_EQ(amp->AutoFit(program), 0);
    const std::string calls = callsOf("Cadmo");
    EXPECT_EQ(count(calls, "Cadmo_AutoFit2(0,@"), 5) << calls;
    // The opening bracket keeps Cadmo_AutoFit2 out of this count.
    EXPECT_EQ(count(calls, "Cadmo_AutoFit("), 0) << calls;
    EXPECT_TRUE(slotRecords("GenericAmp.log").contains("autofitType: PrescriptionNALNL2"));
}

} // namespace
