/*
 * Checks the texts and XML documents that Tidewell produces, and that CloudDocumentReader takes
 * back the values put into them. The tests share the global ears and cloud sides in glb_data, and
 * look for effects in the log files and in the journal of calls that the transfer library
 * received. Several therefore ignore a call's answer and read the journal or log afterwards. The
 * last test goes the other way and gives the readers documents they have to refuse.
 */
#include "cloud/tidewell.h"

#include <time.h>

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include "app/quilldata.h"
#include "cloud/clouddocumentreader.h"
#include "instrument/genericamp.h"
#include "tests/support/hostilexml.h"
#include "tidewellfixture.h"

namespace
{

// createXML puts its two fragments between this head and the tail below and adds nothing else.
const char *const programResultHead
    = "<?xml version='1.0' encoding='UTF-8'?><HearingProgramResult><ProgramResult>";
const char *const programResultTail = "</ProgramResult></HearingProgramResult>";

TEST_F(TidewellTest, TextsLeaveAsLatin1AndComeBackAsUtf8)
{
    Tidewell tidewell;
    // The stand-in decodes what it received as Latin-1 and answers in UTF-8.
    EXPECT_EQ(tidewell.kdDecryptFile(QString::fromUtf8("Grüße € 5"), "b"),
        QString::fromUtf8("Grüße ? 5"));
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(tidewell.kdGetSessionData("TW000001", "12AB345678", -3, -1));
    // The two negative numbers arrive unchanged. The last entry is taken because the decrypt call
    // came earlier on the same object.
    EXPECT_EQ(journal().last(), "Kd_GetSessionData TW000001|12AB345678|-3|-1");
}

// Each ear's program texts with their dates, left first; an ear without
// sessions writes nothing, a text without a date gets an empty one.
TEST_F(TidewellTest, TheDiagnosticListingNamesEachRetrievedSessionOfBothEars)
{
    // The two lists differ in length on purpose, in opposite directions. Left has two programs and
    // one date, so its second date is empty; right has one program and two dates, so 2024-05-06 is
    // not listed. The programs set the number of records.
    glb_data.cloudSides[0].sessionPrograms = QStringList { "pgm L1", "pgm L2" };
    glb_data.cloudSides[0].sessionDates = QStringList { "2024-01-02" };
    glb_data.cloudSides[1].sessionPrograms = QStringList { "pgm R1" };
    glb_data.cloudSides[1].sessionDates = QStringList { "2024-03-04", "2024-05-06" };
    Tidewell().logRetrievedVersions();
    QStringList records = read("sarnop.log").split('\n', Qt::SkipEmptyParts);
    // Each record begins with a time stamp in brackets, which changes with every run and is cut
    // off before the comparison.
    for (QString &record : records)
        record.remove(QRegularExpression("^\\[[0-9T:.-]+\\] "));
    EXPECT_EQ(records,
        (QStringList { "LEFT SIDE RETRIEVED: pgm L1", "LEFT SIDE VERSIONS: 2024-01-02",
            "LEFT SIDE RETRIEVED: pgm L2", "LEFT SIDE VERSIONS: ", "RIGHT SIDE RETRIEVED: pgm R1",
            "RIGHT SIDE VERSIONS: 2024-03-04" }));

    // Starts a new log, so the two matches counted below are the two lines of the right ear's
    // single session.
    QFile::remove("sarnop.log");
    glb_data.cloudSides[0] = CloudSideState();
    Tidewell().logRetrievedVersions();
    EXPECT_EQ(read("sarnop.log").count("SIDE"), 2);
    EXPECT_FALSE(read("sarnop.log").contains("LEFT"));
}

TEST_F(TidewellTest, BothCredentialsCarryTheProvisionedAccessValueWhichIsNeverLogged)
{
    Tidewell tidewell;
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(tidewell.GetProgramResult("12AB345678"));
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(tidewell.kdSaveProgramResult(accessValue, accessValue, "<doc/>"));
    EXPECT_EQ(journal().value(0), "Kd_getProgramResult <access ok>|12AB345678");
    EXPECT_TRUE(journal().value(1).startsWith("Kd_saveProgramResult <access ok>|"));
    const QString log = read("Tidewell.log");
    // Shows that the log was written at all; without this the absence of the access value would
    // prove nothing.
    EXPECT_TRUE(log.contains("] Driver Loaded and Tidewell"));
    EXPECT_FALSE(log.contains(accessValue));
}

TEST_F(TidewellTest, AnAccessFileOthersMayReadIsNotUsed)
{
    const QString access = glb_data.dataFolder() + "cloud-access.ini";
    // Read permission for others is enough for the file to be rejected. It is set before the
    // Tidewell object exists, so no earlier state of the file can be picked up.
    QFile::setPermissions(access, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    Tidewell tidewell;
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(tidewell.GetProgramResult("12AB345678"));
    // The call still goes out, but without an accepted access value, and the reason is in the log.
    EXPECT_EQ(journal().value(0), "Kd_getProgramResult <access refused>|12AB345678");
    EXPECT_TRUE(read("Tidewell.log").contains("is open to other users"));
}

TEST_F(TidewellTest, ProgramDetailsKeepEveryTextIntact)
{
    Tidewell tidewell;
    // Side 0 is written as the left ear and side 1 as the right.
    EXPECT_EQ(tidewell.createXMLOneSide("TW000001", 0, "12AB345678"),
        "<ProgramDetail ear=\"left\" "
        "><Serial>12AB345678</Serial><ProgramData>TW000001</ProgramData>"
        "</ProgramDetail>");
    // Reserved characters become references; a placeholder-like text in one
    // fragment is never filled with the next one.
    const QString right = tidewell.createXMLOneSide("a<b&\"c\" %1 %2F", 1, "S&<");
    // The fragments go in as they are: only createXMLOneSide escapes, so escaping here again would
    // turn its references into text.
    const QString document = tidewell.createXML("<first>%1</first>", right);
    EXPECT_EQ(document,
        QString(programResultHead)
            + "<first>%1</first><ProgramDetail ear=\"right\" ><Serial>"
              "S&amp;&lt;</Serial><ProgramData>a&lt;b&amp;&quot;c&quot; %1 %2F</ProgramData>"
              "</ProgramDetail>"
            + programResultTail);
    // Reading the document back has to undo the escaping exactly. The empty first fragment must
    // not count as a detail.
    const QList<CloudDocumentReader::QueuedDetail> back
        = CloudDocumentReader::queuedDetails(tidewell.createXML(QString(), right));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].ear, "right");
    EXPECT_EQ(back[0].serial, "S&<");
    EXPECT_EQ(back[0].programData, "a<b&\"c\" %1 %2F");
    EXPECT_EQ(
        tidewell.createXML(QString(), QString()), QString(programResultHead) + programResultTail);
}

TEST_F(TidewellTest, AdjustmentsListEverySessionUpToTheCount)
{
    const QString head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    // The count is the highest id, not the number of elements: 0 gives one adjustment, 2 gives
    // three (ids 0, 1 and 2), and -1 gives none.
    const struct {
        short count;
        QString expected;
    } cases[] = {
        { 0,
            head
                + "<adjustments count=\"0\"><adjustment "
                  "id=\"0\"><path>adjustment0</path></adjustment></adjustments>" },
        { 2,
            head
                + "<adjustments count=\"2\"><adjustment "
                  "id=\"0\"><path>adjustment0</path></adjustment>"
                  "<adjustment id=\"1\"><path>adjustment1</path></adjustment><adjustment "
                  "id=\"2\"><path>"
                  "adjustment2</path></adjustment></adjustments>" },
        { -1, head + "<adjustments count=\"-1\"></adjustments>" },
    };
    Tidewell tidewell;
    for (const auto &c : cases) {
        const QString document = tidewell.createAdjustmentsXml(c.count);
        EXPECT_EQ(document, c.expected) << c.count;
        // The reader has to find the document behind leading text. In the -1 case the expected
        // count equals the answer for a refused document, so only the other two cases prove that
        // the count was read.
        EXPECT_EQ(CloudDocumentReader::adjustmentsCount("junk ahead " + document), c.count);
    }
}

TEST_F(TidewellTest, VersionFileDescribesTheEarsByTheLayout)
{
    writeConfiguration(false);
    // Under the configuration written above, the first amplifier is described as Right and the
    // second as Left, as the serial numbers in the pattern show. The second serial contains a
    // reserved character to test escaping.
    setInstrument(glb_data.ha1, 10, "12AB000001", true);
    setInstrument(glb_data.ha2, 19, "12CD<0002", true);
    // Tubing type 2 is expected as "BTE Thin Tube" and 3 as "BTE Earhook".
    glb_data.ha1.setTubingTypeKrtSide(2, true);
    glb_data.ha2.setTubingTypeKrtSide(3, true);
    const QString version = Tidewell().createTqmVersionFile();
    // The pattern is anchored at both ends, so no extra element can slip in; only the date, time
    // and offset may vary. The sign is optional because a zero offset has none.
    const QRegularExpression form("^<\\?xml version=\"1.0\" encoding=\"UTF-8\" "
                                  "standalone=\"yes\"\\?><TQMVersionFile><InitialProgramDate>"
                                  "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d "
                                  "[-+]?\\d+:\\d\\d</InitialProgramDate><TQMVersion>2.3.6375"
                                  "</TQMVersion><ConfigurationVersion>2026-12-01-A17</"
                                  "ConfigurationVersion><Devices><Left><SerialNumber>"
                                  "12CD&lt;0002</SerialNumber><TubeType>BTE "
                                  "Earhook</TubeType><TipType>Unknown</TipType></Left><Right>"
                                  "<SerialNumber>12AB000001</SerialNumber><TubeType>BTE Thin "
                                  "Tube</TubeType><TipType>Unknown</TipType>"
                                  "</Right></Devices></TQMVersionFile>$");
    EXPECT_TRUE(form.match(version).hasMatch()) << version.toStdString();
    QDomDocument document;
    // Matching the pattern does not prove well-formed XML, so a real parser reads the text too.
    EXPECT_TRUE(document.setContent(version));
}

// Standard time in whole hours: Berlin and Sydney keep their standard offsets
// whichever of them is on summer time today, and Kolkata loses its half hour.
TEST_F(TidewellTest, VersionDateCarriesTheStandardZoneOffsetInWholeHours)
{
    // The POSIX-style name Etc/GMT+5 lies west of Greenwich, hence -5:00. Kolkata is 5:30 ahead
    // and is expected as +5:00.
    const struct {
        const char *zone;
        const char *suffix;
    } cases[] = { { "UTC", " 0:00" }, { "Asia/Kolkata", " +5:00" }, { "Etc/GMT+5", " -5:00" },
        { "Europe/Berlin", " +1:00" }, { "Australia/Sydney", " +10:00" } };
    // The zone belongs to the whole process, so it is kept here and put back after the loop.
    const QByteArray previous = qgetenv("TZ");
    for (const auto &c : cases) {
        qputenv("TZ", c.zone);
        // Makes the C library take up the changed variable; setting it alone need not affect later
        // local times.
        tzset();
        const QString date = CloudDocumentReader::versionDate(Tidewell().createTqmVersionFile());
        // A non-fatal check: an assertion would leave the test at once and skip restoring the zone
        // below.
        EXPECT_TRUE(date.endsWith(c.suffix)) << c.zone << " " << date.toStdString();
    }
    qputenv("TZ", previous);
    tzset();
}

TEST_F(TidewellTest, ReadersRefuseHostileDocumentsAndTakeNothingOfThem)
{
    // Holds something for each reader to find, so an empty answer in the loop comes from the
    // refusal and not from a lack of content. The assertions on the usable document establish that
    // first.
    const QByteArray inner
        = "<adjustments count=\"3\"/><ProgramDetail ear=\"left\"><ProgramData>d</ProgramData>"
          "<Serial>s</Serial></ProgramDetail><InitialProgramDate>x</InitialProgramDate>";
    const QString usable
        = "<?xml version=\"1.0\"?><TQMVersionFile>" + QString(inner) + "</TQMVersionFile>";
    ASSERT_EQ(CloudDocumentReader::adjustmentsCount(usable), 3);
    ASSERT_TRUE(CloudDocumentReader::programResult(usable).isXml);
    ASSERT_EQ(CloudDocumentReader::versionDate(usable), "x");
    ASSERT_EQ(CloudDocumentReader::queuedDetails(usable).size(), 1);
    for (const HostileXml::Case &c : HostileXml::cases("TQMVersionFile", inner)) {
        QString text = QString::fromUtf8(c.bytes);
        // Adds a declaration where a case has none, so that its absence cannot be the cause of the
        // refusal.
        if (!text.startsWith("<?xml"))
            text.prepend("<?xml version=\"1.0\"?>");
        EXPECT_EQ(CloudDocumentReader::adjustmentsCount(text), -1) << c.what;
        EXPECT_FALSE(CloudDocumentReader::programResult(text).isXml) << c.what;
        EXPECT_EQ(CloudDocumentReader::versionDate(text), "") << c.what;
        EXPECT_FALSE(CloudDocumentReader::versionDevices(text).isXml) << c.what;
        EXPECT_TRUE(CloudDocumentReader::queuedDetails(text).isEmpty()) << c.what;
    }
    // Blanks after the root element are legal XML, so padding changes only the length. Exactly
    // maximumLength characters are still read; one more is refused.
    const QString atLength
        = usable + QString(CloudDocumentReader::maximumLength - usable.size(), ' ');
    EXPECT_EQ(CloudDocumentReader::adjustmentsCount(atLength), 3);
    EXPECT_EQ(CloudDocumentReader::adjustmentsCount(atLength + " "), -1);
}

} // namespace
