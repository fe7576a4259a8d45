#include "cloud/tidewell.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tidewellfixture.h"

// A library without its history entry points: the others work, and what needs
// the missing ones fails without passing their texts on.

namespace
{

TEST_F(TidewellTest, ALibraryWithoutHistoryEntries)
{
    setInstrument(glb_data.ha1, 10, "12AB000001", true);
    glb_data.ha1.restoreDefaults(QString());
    EXPECT_TRUE(Tidewell().SaveProgramResult()) << "a first session needs no history entry";

    // The history query is missing: the sessions cannot be read.
    glb_data.ha1.noLiveInstrument = glb_data.ha2.noLiveInstrument = true;
    EXPECT_FALSE(Tidewell().retrieveSessions("12AB000001", 0));
    EXPECT_EQ(glb_data.cloudStatus, "Connected");
    EXPECT_EQ(screens.messageTexts(),
        QStringList { "Retrieve data error | Unable to retreive any session data." });

    // Adding to a history needs the missing update: nothing is sent, the document waits.
    glb_data.ha1.noLiveInstrument = false;
    glb_data.cloudSides[0] = CloudSideState { "TW000001", { "d" }, { "p" }, "Unknown", "Unknown" };
    EXPECT_FALSE(Tidewell().SaveProgramResult());
    EXPECT_EQ(calls().filter("Kd_saveProgramResult").size(), 1);
    ASSERT_EQ(queued().size(), 1);
    EXPECT_FALSE(queued().first().contains("dosn't exists"));
}

} // namespace
