#include "cloud/tidewell.h"

#include <QFile>

#include "tidewellfixture.h"

namespace {

TEST_F(TidewellTest, WithoutTheLibraryNothingIsSentAndNothingIsLost)
{
    Tidewell tidewell;
    EXPECT_EQ(tidewell.kdSaveProgramResult("a", "b", "<doc/>"),
              "Kd_saveProgramResult dosn't exists or Tidewell.dll is missing");
    tidewell.writeXmlToDb("<doc>one</doc>");
    tidewell.writeXmlToDb("<doc>two</doc>");
    tidewell.sendXMLfilesFromDb();
    EXPECT_EQ(queuedIds(), (QStringList{"1", "2"}));
    const QString log = read("Tidewell.log");
    EXPECT_TRUE(log.contains("] Prepared all the functions"));
    EXPECT_TRUE(log.contains("] Driver Loaded and Tidewell"));
    EXPECT_FALSE(log.contains("Kd_saveProgramResult()"));
}

} // namespace
