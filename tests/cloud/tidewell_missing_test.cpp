#include "cloud/tidewell.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tidewellfixture.h"

// Without the transfer library nothing reaches the service: no save counts as
// stored, no queued document leaves the queue, and the service counts as unreachable.

namespace
{

TEST_F(TidewellTest, WithoutTheLibraryEveryEntryAnswersItsMissingText)
{
    Tidewell tidewell;
    EXPECT_EQ(tidewell.kdGetProgramResult("a", "b", "c"),
        "Kd_getProgramResult dosn't exists or Tidewell.dll is missing");
    EXPECT_EQ(tidewell.kdPrepareFile("a", "b"),
        "Kd_PrepareFile dosn't exists or Tidewell.dll is missing");
    EXPECT_EQ(tidewell.kdUpdateHistory("a", "b", "c"),
        "Kd_UpdateHistory dosn't exists or Tidewell.dll is missing");
    const QString log = read("Tidewell.log");
    EXPECT_TRUE(log.contains("] Tidewell library not loaded: "));
    EXPECT_TRUE(log.contains("] Prepared all the functions"));
    EXPECT_TRUE(log.contains("] Kd_PrepareFile()"));
    EXPECT_FALSE(log.contains("Kd_getProgramResult()"));
}

TEST_F(TidewellTest, WithoutTheLibraryASaveIsQueuedAndStaysQueued)
{
    setInstrument(glb_data.ha1, 23, "12AB000001", true);
    glb_data.ha1.restoreDefaults(QString());
    {
        Tidewell tidewell;
        EXPECT_FALSE(tidewell.retrieveSessions("12AB000001", 0));
    }
    EXPECT_EQ(glb_data.cloudStatus, "NotConnected");
    EXPECT_FALSE(Tidewell().SaveProgramResult());
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(Tidewell().writeXmlToDb("<?xml version='1.0'?><HearingProgramResult/>"));
    Tidewell().sendXMLfilesFromDb();
    const QMap<int, QString> rows = queued();
    ASSERT_EQ(rows.keys(), (QList<int> { 1, 2 }));
    EXPECT_TRUE(rows[1].endsWith("NotConnected"));
    EXPECT_TRUE(rows[1].contains(
        "<ProgramDetail ear=\"left\" ><Serial>12AB000001</Serial><ProgramData></ProgramData>"))
        << "no missing-entry text becomes a session identifier";
}

} // namespace
