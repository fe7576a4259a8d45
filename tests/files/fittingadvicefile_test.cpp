// The fitting-advice file into the advice tables, and the files it refuses.
#include <gtest/gtest.h>

#include <QFile>

#include "files/fittingadvicefile.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/hostilexml.h"

namespace
{

using Tables = FittingAdviceFile::AdviceTables;

// The text has two top-level elements, so a test has to wrap it in a root before it is well-formed
// XML. It holds one entry for each table, and the spaces around the 2 are there to be trimmed.
const QByteArray adviceSet = R"(<fitting-advice amptype="21">
  <observationlist>
    <observation description="Too loud"><solution description="Compress more" alternate_description="HI"/></observation>
  </observationlist>
  <solution_caption_list><solution description="Compress more" caption="Raises the ratio."/></solution_caption_list>
  <adjustmentlist>
    <solution description="Compress more"><adjustment name="C1_ratio" action="increase"> 2 </adjustment></solution>
  </adjustmentlist>
</fitting-advice>
<category name="Home"><situation description="Kitchen" filename="kitchen.wav"/></category>)";

// A failed ASSERT_TRUE returns from this helper only; the test that called it goes on. The file is
// flushed and closed when the QFile goes out of scope, so it can be read as soon as write returns.
void write(const char *name, const QByteArray &bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Names each table one by one. A table added to AdviceTables has to be added here too, or the
// refusal test would not notice data left in it.
bool isEmpty(const Tables &tables)
{
    return tables.categoryList.isEmpty() && tables.situationsByCategory.isEmpty()
        && tables.situationFiles.isEmpty() && tables.observationsByAmpType.isEmpty()
        && tables.solutionsByObservation.isEmpty() && tables.alternateDescriptions.isEmpty()
        && tables.solutionCaptions.isEmpty() && tables.adjustmentNamesBySolution.isEmpty()
        && tables.adjustmentValues.isEmpty() && tables.adjustmentActions.isEmpty();
}

} // namespace

class FittingAdviceFileTest : public ::testing::Test
{
protected:
    // GoogleTest builds the fixture anew for each test, so each has its own CaseWorkFolder. The
    // test of the language choice needs to start with no advice file present.
    CaseWorkFolder folder;
};

TEST_F(FittingAdviceFileTest, ReadsEveryTableOfAWholeFile)
{
    write("fitting-advice_de.xml", "<advice>" + adviceSet + "</advice>");
    // The text set beforehand shows that a successful read clears the reason and does not just
    // leave it alone.
    QString reason = "stale";
    const Tables tables = FittingAdviceFile::read("fitting-advice_de.xml", &reason);
    EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
    EXPECT_EQ(tables.categoryList, QStringList { "Home" });
    EXPECT_EQ(tables.situationsByCategory.value("Home"), QStringList { "Kitchen" });
    EXPECT_EQ(tables.situationFiles.value("Kitchen"), "kitchen.wav");
    EXPECT_EQ(tables.observationsByAmpType.value("21"), QStringList { "Too loud" });
    // Descriptions are looked up together with the amp type, through adviceKey. The adjustment
    // tables add the parameter name as a third part, so one solution can hold several adjustments.
    EXPECT_EQ(tables.solutionsByObservation.value(Tables::adviceKey("21", "Too loud")),
        QStringList { "Compress more" });
    EXPECT_EQ(tables.alternateDescriptions.value(Tables::adviceKey("21", "Compress more")), "HI");
    EXPECT_EQ(tables.solutionCaptions.value(Tables::adviceKey("21", "Compress more")),
        "Raises the ratio.");
    EXPECT_EQ(tables.adjustmentNamesBySolution.value(Tables::adviceKey("21", "Compress more")),
        QStringList { "C1_ratio" });
    EXPECT_EQ(
        tables.adjustmentValues.value(Tables::adviceKey("21", "Compress more", "C1_ratio")), "2");
    EXPECT_EQ(tables.adjustmentActions.value(Tables::adviceKey("21", "Compress more", "C1_ratio")),
        "increase");
}

TEST_F(FittingAdviceFileTest, ChoosesTheLanguagesFileThenEnglishThenTheBareName)
{
    // Nothing has been written yet, so the bare name comes back even though no such file exists. A
    // caller cannot take the returned name as proof that the file is there.
    EXPECT_EQ(FittingAdviceFile::chosenFile("fitting-advice_de.xml"), "fitting-advice.xml");
    // The files are added from the less preferred to the more preferred. In the last step both the
    // English and the German file exist, so the result shows which one goes first.
    write("fitting-advice_en.xml", "<a/>");
    EXPECT_EQ(FittingAdviceFile::chosenFile("fitting-advice_de.xml"), "fitting-advice_en.xml");
    write("fitting-advice_de.xml", "<a/>");
    EXPECT_EQ(FittingAdviceFile::chosenFile("fitting-advice_de.xml"), "fitting-advice_de.xml");
}

// Each refusal gives empty tables and its reason; a malformed file still gives
// what stood before its error, and says where the error was.
TEST_F(FittingAdviceFileTest, AHostileFileGivesEmptyTablesAndSaysWhy)
{
    for (const HostileXml::Case &c : HostileXml::cases("advice", adviceSet)) {
        write("fitting-advice_de.xml", c.bytes);
        // A new string for each case, so the reason of the case before cannot satisfy the
        // comparison below.
        QString reason;
        EXPECT_TRUE(isEmpty(FittingAdviceFile::read("fitting-advice_de.xml", &reason))) << c.what;
        EXPECT_EQ(reason.toStdString(), c.reason) << c.what;
    }

    // The broken element is never closed, so the error comes at the closing root tag, after the
    // whole set has been read.
    write("fitting-advice_de.xml", "<advice>" + adviceSet + "<broken></advice>");
    QString reason;
    const Tables partial = FittingAdviceFile::read("fitting-advice_de.xml", &reason);
    EXPECT_EQ(partial.observationsByAmpType.value("21"), QStringList { "Too loud" });
    EXPECT_EQ(partial.categoryList, QStringList { "Home" });
    EXPECT_TRUE(reason.contains("(line 10, column")) << reason.toStdString();
}
