/*
 * Checks queries on the settings file krt-conf.xml, from the raw query text through confSetting()
 * and confModelProperty() up to the getters of QuillData. The fixture writes a known file into a
 * fresh folder, and the tests then rewrite, remove or re-date it to see which answers change. Two
 * kinds of keeping are told apart: QuillData holds on to values it once read, whereas confQuery()
 * looks at the file again unless a ConfQueryHold lives.
 */
#include "app/confquery.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "app/quilldata.h"
#include "apptestenvironment.h"

namespace
{

// The odd spacing, the nested second company-name, the blank element and the leading zero in 012
// are what the tests below rely on, so tidying this text would take away their cases.
const char conf[] = R"(<?xml version="1.0"?>
<root>
  <company-name>  Acme   Hearing  </company-name>
  <db-type>999</db-type>
  <manufacturer-id>39</manufacturer-id>
  <empty-one>   </empty-one>
  <sealed-date-code> 2026-11-30-REV7 </sealed-date-code>
  <group><company-name>Second</company-name></group>
  <HA-library>
    <family name="F">
      <model><model-id>012</model-id><telecoil>yes</telecoil></model>
      <model><model-id>13</model-id><telecoil>no</telecoil></model>
    </family>
  </HA-library>
</root>)";

class ConfQueryTest : public ::testing::Test
{
protected:
    void SetUp() override { scratch.write("krt-conf.xml", conf); }
    ScratchFolder scratch;
};

TEST_F(ConfQueryTest, SettingQueriesFindEveryMatchInDocumentOrder)
{
    // normalize-space() trims the ends and shrinks inner runs of blanks, so "  Acme   Hearing  "
    // becomes "Acme Hearing". The name nested in group matches too, because // searches at every
    // depth; confSetting() gives just the first match.
    EXPECT_EQ(confQuery("doc('krt-conf.xml')//company-name/normalize-space(string())"),
        (QStringList { "Acme Hearing", "Second" }));
    EXPECT_EQ(confSetting("company-name"), "Acme Hearing");
    // An element holding only blanks still counts as a match and gives one empty string, while an
    // element that does not occur gives an empty list. Callers can tell the two apart by the size
    // of the list.
    EXPECT_EQ(
        confQuery("doc('krt-conf.xml')//empty-one/normalize-space(string())"), QStringList { "" });
    EXPECT_TRUE(confQuery("doc('krt-conf.xml')//no-such/normalize-space(string())").isEmpty());
}

TEST_F(ConfQueryTest, ModelPropertyMatchesTheIdentifierAsANumber)
{
    // The file says 012 and the caller asks for 12, so a comparison as text would miss this model.
    // An identifier without a model, such as 14, gives an empty string.
    EXPECT_EQ(confModelProperty(12, "telecoil"), "yes");
    EXPECT_EQ(confModelProperty(13, "telecoil"), "no");
    EXPECT_EQ(confModelProperty(14, "telecoil"), "");
}

TEST_F(ConfQueryTest, BrokenQueryOrMissingFileGiveNothing)
{
    EXPECT_TRUE(confQuery("doc('krt-conf.xml')//[[[").isEmpty());
    EXPECT_TRUE(confQuery("doc('missing.xml')//db-type/string()").isEmpty());
    // The text breaks off inside the closing tag. Although the value 5 stands before the break, a
    // file that is not well formed gives no answer at all, not a partial one.
    scratch.write("krt-conf.xml", "<root><db-type>5</db");
    EXPECT_TRUE(confQuery("doc('krt-conf.xml')//db-type/string()").isEmpty());
}

TEST_F(ConfQueryTest, CachedGettersKeepWhatTheyRead)
{
    QuillData data;
    EXPECT_EQ(data.manufacturerId(), 39);
    EXPECT_EQ(data.dbType(), 999);
    EXPECT_EQ(data.sealedDateCode(), "2026-11-30-REV7");
    // The new file has another identifier and no db-type, so a getter that read again would not
    // give 39 and 999.
    scratch.write("krt-conf.xml", "<root><manufacturer-id>7</manufacturer-id></root>");
    EXPECT_EQ(data.manufacturerId(), 39);
    EXPECT_EQ(data.dbType(), 999);
    EXPECT_EQ(data.manfIdNoah(), 0);
}

TEST_F(ConfQueryTest, MissingModeIsAskedAgainAndNegativeIdIsNotKept)
{
    // With no db-type in the file the mode reads as 0, and that 0 is not kept. The identifier -3
    // is handed out as it stands but not kept either, so both getters see the second file and give
    // 777 and 4.
    scratch.write("krt-conf.xml", "<root><manufacturer-id>-3</manufacturer-id></root>");
    QuillData data;
    EXPECT_EQ(data.dbType(), 0);
    EXPECT_EQ(data.manufacturerId(), -3);
    scratch.write(
        "krt-conf.xml", "<root><db-type>777</db-type><manufacturer-id>4</manufacturer-id></root>");
    EXPECT_EQ(data.dbType(), 777);
    EXPECT_EQ(data.manufacturerId(), 4);
}

TEST_F(ConfQueryTest, MissingManufacturerIdCachesZero)
{
    // Unlike a negative identifier, an absent one is kept as 0: the same object still answers 0
    // after the file names 39.
    scratch.write("krt-conf.xml", "<root/>");
    QuillData data;
    EXPECT_EQ(data.manufacturerId(), 0);
    scratch.write("krt-conf.xml", "<root><manufacturer-id>39</manufacturer-id></root>");
    EXPECT_EQ(data.manufacturerId(), 0);
}

TEST_F(ConfQueryTest, KeptAnswersFollowTheFileAndTheFolder)
{
    const QString query("doc('krt-conf.xml')//db-type/normalize-space(string())");
    EXPECT_EQ(confQuery(query), QStringList { "999" });
    // Same length, so only the bytes tell the two files apart.
    scratch.write("krt-conf.xml", "<root><db-type>555</db-type></root>");
    EXPECT_EQ(confQuery(query), QStringList { "555" });
    // A kept answer must not outlive its file: once the file is gone the query gives nothing, and
    // a new file under the same name is read.
    QFile::remove(scratch.path() + "/krt-conf.xml");
    EXPECT_TRUE(confQuery(query).isEmpty());
    scratch.write("krt-conf.xml", "<root><db-type>777</db-type></root>");
    EXPECT_EQ(confQuery(query), QStringList { "777" });
    {
        // The query names its file without a folder, so the same text means another file here and
        // answers 123. When this scope ends the first folder counts again, with 777.
        ScratchFolder other;
        other.write("krt-conf.xml", "<root><db-type>123</db-type></root>");
        EXPECT_EQ(confQuery(query), QStringList { "123" });
    }
    EXPECT_EQ(confQuery(query), QStringList { "777" });
    // A document named in another way is read afresh every time.
    EXPECT_EQ(
        confQuery("doc(concat('krt-conf', '.xml'))//db-type/string()"), QStringList { "777" });
}

TEST_F(ConfQueryTest, AFileIsReadAgainWhenItsSizeOrModificationTimeChanges)
{
    const QString query("doc('krt-conf.xml')//db-type/normalize-space(string())");
    // Taken once, so that steps with the same secondsBefore get exactly the same modification
    // time; a clock read in each step would make them differ.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // Each step gives the file's contents, the age of its modification time in seconds before
    // start, and the answer expected. The steps build on each other: the second expects 111 only
    // because the first left that answer behind.
    const struct {
        const char *contents;
        int secondsBefore;
        const char *answer;
    } steps[] = {
        { "<root><db-type>111</db-type></root>", 3600, "111" },
        // The same size and time: the file is not read, the kept answer stands.
        { "<root><db-type>222</db-type></root>", 3600, "111" },
        { "<root><db-type>222</db-type></root>", 3540, "222" },
        { "<root><db-type>3333</db-type></root>", 3540, "3333" },
        { "<root><db-type>4444</db-type></root>", 0, "4444" },
        // The same size and time again, but that time was too close to the read
        // for it to tell of every later write.
        { "<root><db-type>5555</db-type></root>", 0, "5555" },
    };
    for (const auto &step : steps) {
        scratch.write("krt-conf.xml", step.contents);
        QFile file(scratch.path() + "/krt-conf.xml");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Writing has just set the time to now, so it is put back afterwards. QFile sets times
        // only on an open file, and opening it read-only leaves the contents alone.
        ASSERT_TRUE(file.setFileTime(
            start.addSecs(-step.secondsBefore), QFileDevice::FileModificationTime));
        EXPECT_EQ(confQuery(query), QStringList { step.answer })
            << step.contents << " " << step.secondsBefore;
    }
}

TEST_F(ConfQueryTest, UnderAHoldEachFileIsLookedAtOnce)
{
    const QString query("doc('krt-conf.xml')//db-type/normalize-space(string())");
    scratch.write("krt-conf.xml", "<root><db-type>111</db-type></root>");
    {
        // From the first query on, the hold fixes what is known of the file, so the rewrite to
        // 2222 goes unseen although its size differs.
        ConfQueryHold hold;
        EXPECT_EQ(confQuery(query), QStringList { "111" });
        scratch.write("krt-conf.xml", "<root><db-type>2222</db-type></root>");
        EXPECT_EQ(confQuery(query), QStringList { "111" });
        {
            // Holds nest: the end of the inner one must not release the outer, which is why 111 is
            // expected again after this block.
            ConfQueryHold inner;
            EXPECT_EQ(confQuery(query), QStringList { "111" });
        }
        EXPECT_EQ(confQuery(query), QStringList { "111" });
        // The working folder stays that of the first query.
        ScratchFolder other;
        other.write("krt-conf.xml", "<root><db-type>123</db-type></root>");
        EXPECT_EQ(confQuery(query), QStringList { "111" });
    }
    EXPECT_EQ(confQuery(query), QStringList { "2222" });
    {
        // A new hold starts from the file as it is now and brings back nothing from the earlier
        // one, whose answer was 111.
        ConfQueryHold next;
        EXPECT_EQ(confQuery(query), QStringList { "2222" });
    }
}

} // namespace
