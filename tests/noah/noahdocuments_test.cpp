// NOAH's documents through the Noah object: the audiogram into glb_data, the
// public selection document and the private fitting document, written from
// and read back into the instrument slots.
#include "tests/noah/noahfixture.h"

#include <QDomDocument>
#include <QFile>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"

namespace
{

// The instrument of slot 0 as a live Halcyra on the right ear with the
// automatic telecoil program on.
void liveHalcyra(GenericAmp &amp)
{
    amp.setSide(1);
    // The type code is also the key under which the maps below are filled: 18 here and 18 in
    // configMap and programMaps must agree, or the values would belong to another family.
    amp.setAmpType(18);
    // A live instrument has its real serial number and stored reserve values written to the
    // document; a simulated one does not.
    amp.noLiveInstrument = false;
    amp.fullSerialNumber = "0H12345678";
    amp.setModelId(4);
    amp.tubingType = 2;
    amp.tipVentType = 7;
    // The count of 3 includes the automatic telecoil program. Only the first and the tenth reserve
    // value are given, so the eight between them show what is written for a missing name.
    QMap<QString, int> &config = amp.configMap[18];
    config = { { "number_of_programs", 3 }, { "ATC", 1 }, { "VC_MAP", 1 }, { "MANF_reserve_1", 5 },
        { "MANF_reserve_10", 9 } };
    // Thresholds run from 1 to 5 over programs 0 to 4, so a program that ends up in the wrong
    // place shows by its value.
    for (int program = 0; program < 5; ++program)
        amp.programMaps[size_t(program)][18]
            = { { "CRL", program }, { "threshold", 1 + program }, { "EnvMod", 1 } };
}

// Walks from the root element down one name at a time, so the path leaves out the root itself. A
// name that is not found gives a null element, and further steps on it stay null; callers then see
// an empty text or no children.
QDomElement elementAt(const QDomDocument &document, const QString &path)
{
    QDomElement element = document.documentElement();
    for (const QString &name : path.split('/'))
        element = element.firstChildElement(name);
    return element;
}

// Lists the direct children in document order as "name=text", so a test can check names, values
// and order at once. A null element gives an empty list.
QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName() + "=" + child.text();
    return names;
}

TEST_F(NoahTest, AnAudiogramFromNoahFillsTheGlobalArraysAndItsLog)
{
    makeNoah();
    // Puts slot 0 on the right ear, so the right ear's values must land at index 0 and the left
    // ear's at index 1.
    glb_data.ha1.setSide(1);
    // Set beforehand to show that parsing clears old masking flags: the document does not mask
    // this point, and the flag must be false afterwards.
    glb_data.audiogramMasked[0][0] = true;
    const QString document = fixture("NoahAudiogram.xml");
    EXPECT_EQ(noah->parseNoahAudiogram(document), 0);
    // Slot 0 serves the right ear here.
    EXPECT_EQ(glb_data.audiogramAC[0][6], 42);
    EXPECT_EQ(glb_data.audiogramBC[0][6], 35);
    EXPECT_EQ(glb_data.audiogramUC[0][6], 105);
    EXPECT_TRUE(glb_data.audiogramMasked[0][6]);
    EXPECT_FALSE(glb_data.audiogramMasked[0][0]);
    EXPECT_EQ(glb_data.audiogramAC[1][12], 80);
    // A point the document has no value for reads -15, the same value a reset leaves.
    EXPECT_EQ(glb_data.audiogramAC[1][4], -15);
    // This is the log the parser writes in the working directory, not the fixture, although both
    // carry the same name.
    QFile log("NoahAudiogram.xml");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.endsWith("] " + Log::escaped(document)));
    EXPECT_EQ(logged.count('\n'), 1) << "one record, whatever line breaks the document holds";

    EXPECT_EQ(noah->parseNoahAudiogram("<open>"), 53);
    // The arrays are emptied even when the document is refused, so after code 53 the old audiogram
    // is gone and not kept beside the error.
    EXPECT_EQ(glb_data.audiogramAC[0][6], -15);
    EXPECT_EQ(glb_data.audiogramUC[0][6], -15);
}

TEST_F(NoahTest, ThePublicSelectionDocument)
{
    makeNoah();
    // The model name is the part after the arrow, cut to 41 characters; 50 letters M come out as
    // 41. The serial number is not cut: its 50 nines all remain. Serials holding "%1" and "%2"
    // must come through as they are, which chained calls of QString::arg would not ensure.
    // Ampersands and angle brackets are escaped, quotes are not.
    const struct {
        QString familyAndModel;
        QString serial;
        QString expected;
    } cases[] = {
        { "Halcyra -> HX & <312>", "0H1",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><HearingInstrumentSelection Version=\"500\" "
            "xmlns=\"http://www.himsa.com/Measurement/"
            "HearingInstrumentSelection\"><InstrumentTypeName>"
            "HX &amp; "
            "&lt;312&gt;</InstrumentTypeName><SerialNumber>0H1</SerialNumber></"
            "HearingInstrumentSelection>" },
        { "F -> " + QString(50, 'M'), "%2",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><HearingInstrumentSelection Version=\"500\" "
            "xmlns=\"http://www.himsa.com/Measurement/"
            "HearingInstrumentSelection\"><InstrumentTypeName>"
                + QString(41, 'M')
                + "</InstrumentTypeName><SerialNumber>%2</SerialNumber></"
                  "HearingInstrumentSelection>" },
        { "", "%1 \"A\"",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><HearingInstrumentSelection Version=\"500\" "
            "xmlns=\"http://www.himsa.com/Measurement/"
            "HearingInstrumentSelection\"><InstrumentTypeName>"
            "</InstrumentTypeName><SerialNumber>%1 "
            "\"A\"</SerialNumber></HearingInstrumentSelection>" },
        { "", "A&B<1>" + QString(50, '9'),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><HearingInstrumentSelection Version=\"500\" "
            "xmlns=\"http://www.himsa.com/Measurement/"
            "HearingInstrumentSelection\"><InstrumentTypeName>"
            "</InstrumentTypeName><SerialNumber>A&amp;B&lt;1&gt;"
                + QString(50, '9') + "</SerialNumber></HearingInstrumentSelection>" },
    };
    for (const auto &c : cases) {
        // The name comes from the screen's text for slot 0 and the serial from the instrument, so
        // both are set before each document is made.
        screens->familyModelTexts[0] = c.familyAndModel;
        glb_data.ha1.fullSerialNumber = c.serial;
        const QString document = noah->createPublicSelectionXml(glb_data.ha1);
        EXPECT_EQ(document, c.expected);
        // Besides matching the expected text, the document must be well-formed XML, whatever
        // characters the inputs hold.
        QDomDocument parsed;
        EXPECT_TRUE(parsed.setContent(document));
    }
}

// A family without lists: the Device as ever, then every column the session
// database keeps for the family, named as the column, and EnvMod. A document
// written before, with EnvMod alone, still reads as it did.
TEST_F(NoahTest, APrivateDocumentOfAFamilyWithoutListsCarriesTheStoredColumns)
{
    connectedNoah();
    GenericAmp &amp = glb_data.ha2;
    amp.setAmpType(24);
    // These values differ from one another so that each can be recognised in the head below; -2 is
    // written out as it stands.
    amp.tubingType = 3;
    amp.tipVentType = -2;
    // The reserve gain is a static setting of the class, not a field of this instrument. The
    // document takes its 6 from there.
    GenericAmp::setAutoReserveGain(6);
    // With 1 the document names the fitting rule "NAL - NL2".
    glb_data.autofitType = 1;
    noah->audiogramId = 7;
    // The instrument is simulated, so all ten reserve items are expected, each 0. A single arg(i)
    // fills both the opening and the closing name, since it replaces each occurrence of the
    // marker.
    QString reserve;
    for (int i = 1; i <= 10; ++i)
        reserve += QString("  <MANF_reserve_%1>0</MANF_reserve_%1>\n").arg(i);
    // The text up to the end of the Device part is the same in the new document and in the older
    // form built below, so both use this head.
    const QString head = "<VarnellFitting>\n"
                         " <KrtVersion>2.3.6375</KrtVersion>\n"
                         " <KrtXmlLayoutVersion>1.0</KrtXmlLayoutVersion>\n"
                         " <PatientName>Jane Doe</PatientName>\n"
                         " <EarSide>1</EarSide>\n"
                         " <PerscriptionFit>NAL - NL2</PerscriptionFit>\n"
                         " <AudiogramRef>7</AudiogramRef>\n"
                         " <AudDataFormatVer>500</AudDataFormatVer>\n"
                         " <Device>\n"
                         "  <AmpID>24</AmpID>\n"
                         "  <SerialNo>Simulated</SerialNo>\n"
                         "  <ModelID>-1</ModelID>\n"
                         "  <TubeType>3</TubeType>\n"
                         "  <TipType>-2</TipType>\n"
                         "  <ReserveGain>6</ReserveGain>\n"
        + reserve + " </Device>\n";
    const QString text = noah->createPrivateFittingXml(amp);
    EXPECT_TRUE(
        text.startsWith(head + " <FittingData>\n  <Config>\n   <Switch_Mode>-2</Switch_Mode>\n"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(text));
    // Only the names are kept here, as the test is about which columns are written and in what
    // order.
    QStringList config;
    for (const QString &entry : childNames(elementAt(document, "FittingData/Config")))
        config << entry.section('=', 0, 0);
    EXPECT_EQ(config.size(), 27);
    EXPECT_EQ(config.last(), "test");
    const QStringList program4 = childNames(elementAt(document, "FittingData/Params/Program4"));
    EXPECT_EQ(program4.size(), 93);
    // Index 1 is the second entry. The instrument has no value for this column, so it is written
    // as -2 and not left out.
    EXPECT_EQ(program4.value(1), "Preamp_Gain_1=-2");
    EXPECT_EQ(program4.last(), "EnvMod=-2");

    QString programs;
    for (int program = 0; program < 5; ++program)
        programs
            += QString("   <Program%1>\n    <EnvMod>-2</EnvMod>\n   </Program%1>\n").arg(program);
    // The older form has an empty Config and only EnvMod in each of the five programs.
    const QString before = head + " <FittingData>\n  <Config/>\n  <Params>\n" + programs
        + "  </Params>\n </FittingData>\n</VarnellFitting>\n";
    // Clears earlier records so that the last check covers the reading of the older document
    // alone.
    takeNoahRecords();
    ASSERT_EQ(noah->readPrivateFittingXml(before), 0);
    // The head says ear 1, which slot 1 serves here, so the session must arrive there.
    const LaunchedSession &session = noah->launchedSession[1];
    EXPECT_EQ(session.ampId, 24);
    EXPECT_TRUE(session.configParams.isEmpty());
    ASSERT_EQ(session.programParams.size(), 5);
    // Each program must hold EnvMod and nothing else. The -2 is kept as a value like any other and
    // is not taken for a missing entry.
    for (int program = 0; program < 5; ++program)
        EXPECT_EQ(session.programParams.value(program), (QMap<QString, int> { { "EnvMod", -2 } }));
    EXPECT_EQ(takeNoahRecords(), "");
}

// Cadmo and Miravo list the high-power mode as "EnableHPmode": the document
// keeps that name, its value is the slot's "EnableHPMode" and comes back there.
TEST_F(NoahTest, TheHighPowerModeKeepsTheListsNameAndTheSlotsKey)
{
    connectedNoah();
    for (const int code : { 10, 20 }) {
        SCOPED_TRACE(code);
        GenericAmp &amp = glb_data.ha1;
        amp.setAmpType(code);
        // Slot 0 is put on the right ear so that reading the document brings the session back to
        // launchedSession[0].
        amp.setSide(1);
        amp.configMap[code] = { { "EnableHPMode", 1 } };
        const QString text = noah->createPrivateFittingXml(amp);
        // The comparison is case-sensitive, and the two names differ in one letter only: the
        // document must hold the one with the small m and not the slot's key.
        EXPECT_TRUE(text.contains("<EnableHPmode>1</EnableHPmode>"));
        EXPECT_FALSE(text.contains("EnableHPMode"));
        // Empties the sessions, so the value found below must come from this document and not from
        // the round before.
        noah->resetState();
        ASSERT_EQ(noah->readPrivateFittingXml(text), 0);
        const QMap<QString, int> &config = noah->launchedSession[0].configParams;
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(config.value("EnableHPMode", -1), 1);
        EXPECT_FALSE(config.contains("EnableHPmode"));
    }
}

TEST_F(NoahTest, APrivateDocumentSplitsTheConfigurationBetweenDeviceAndConfig)
{
    connectedNoah();
    liveHalcyra(glb_data.ha1);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(noah->createPrivateFittingXml(glb_data.ha1)));
    EXPECT_EQ(elementAt(document, "EarSide").text(), "1");
    EXPECT_EQ(elementAt(document, "PerscriptionFit").text(), "VarnellStandard");
    const QStringList device = childNames(elementAt(document, "Device"));
    // The first six entries are the fixed part of Device; the reserve items follow from index 6.
    EXPECT_EQ(device.mid(0, 6),
        (QStringList { "AmpID=18", "SerialNo=0H12345678", "ModelID=4", "TubeType=2", "TipType=7",
            "ReserveGain=" + QString::number(GenericAmp::autoReserveGain()) }));
    // The last ten names of the list; a name the instrument lacks reads -2.
    EXPECT_EQ(device.mid(6),
        (QStringList { "MANF_reserve_1=5", "MANF_reserve_2=-2", "MANF_reserve_3=-2",
            "MANF_reserve_4=-2", "MANF_reserve_5=-2", "MANF_reserve_6=-2", "MANF_reserve_7=-2",
            "MANF_reserve_8=-2", "MANF_reserve_9=-2", "MANF_reserve_10=9" }));
    const QStringList config = childNames(elementAt(document, "FittingData/Config"));
    EXPECT_EQ(config.size(), 30);
    // The stored count leaves the automatic telecoil program out; the instrument keeps its own.
    EXPECT_EQ(config.first(), "number_of_programs=2");
    // Three programs with the telecoil program on are written as 3 - 1 = 2. The subtraction is
    // made for the document only, so the instrument must still say 3.
    EXPECT_EQ(glb_data.ha1.get_a_config("number_of_programs"), 3);
    EXPECT_TRUE(config.contains("ATC=1"));
    const QStringList program4 = childNames(elementAt(document, "FittingData/Params/Program4"));
    EXPECT_EQ(program4.size(), 27);
    // Program 4 was given CRL 4 and threshold 1 + 4 = 5. CRH, which lies between them in the
    // family's list, was never set and reads -2.
    EXPECT_EQ(program4.mid(3, 3), (QStringList { "CRL=4", "CRH=-2", "threshold=5" }));
    EXPECT_EQ(program4.last(), "EnvMod=1");
}

TEST_F(NoahTest, ManufacturerItemsFollowTheFamily)
{
    connectedNoah();
    GenericAmp &amp = glb_data.ha1;
    // device holds the entries expected after the six fixed ones, and configNames the number of
    // names in Config. Together they show which names a family moves out of Config: type 19 keeps
    // 15 names there whether or not it has reserve items.
    const struct {
        int ampType;
        bool simulated;
        QStringList device;
        int configNames;
    } cases[] = {
        // DO2 keeps its reserve words apart in its list, in this order.
        { 5, false,
            { "MANF_reserve_1=1", "MANF_reserve_3=3", "MANF_reserve_2=2", "MANF_reserve_4=4" },
            17 },
        { 2, false,
            { "MANF_reserve_1=1", "MANF_reserve_2=2", "MANF_reserve_3=3", "MANF_reserve_4=4" },
            31 },
        // A VarnellEG whose manufacturer data cannot be read: no items, every name in Config.
        { 19, false, {}, 15 },
        { 19, true,
            { "MANF_reserve_1=0", "MANF_reserve_2=0", "MANF_reserve_3=0", "MANF_reserve_4=0",
                "MANF_reserve_5=0", "MANF_reserve_6=0", "MANF_reserve_7=0", "MANF_reserve_8=0",
                "MANF_reserve_9=0", "MANF_reserve_10=0" },
            15 },
        // A simulated VO1 still leaves its four reserve names out of Config.
        { 2, true,
            { "MANF_reserve_1=0", "MANF_reserve_2=0", "MANF_reserve_3=0", "MANF_reserve_4=0",
                "MANF_reserve_5=0", "MANF_reserve_6=0", "MANF_reserve_7=0", "MANF_reserve_8=0",
                "MANF_reserve_9=0", "MANF_reserve_10=0" },
            31 },
    };
    for (const auto &c : cases) {
        amp.setAmpType(c.ampType);
        amp.noLiveInstrument = c.simulated;
        // Each case gets the same values 1 to 4. A simulated instrument must still write ten
        // zeros, so the stored values are not used for it.
        amp.configMap[c.ampType] = { { "MANF_reserve_1", 1 }, { "MANF_reserve_2", 2 },
            { "MANF_reserve_3", 3 }, { "MANF_reserve_4", 4 } };
        QDomDocument document;
        ASSERT_TRUE(document.setContent(noah->createPrivateFittingXml(amp)));
        EXPECT_EQ(childNames(elementAt(document, "Device")).mid(6), c.device)
            << c.ampType << c.simulated;
        EXPECT_EQ(childNames(elementAt(document, "FittingData/Config")).size(), c.configNames)
            << c.ampType;
    }
}

TEST_F(NoahTest, AWrittenDocumentReadsBackIntoTheLaunchedSessionOfItsEar)
{
    // Here slot 0 is the right ear; it changes sides after the document is written.
    connectedNoah();
    liveHalcyra(glb_data.ha1);
    noah->audiogramId = 23;
    const QString document = noah->createPrivateFittingXml(glb_data.ha1);
    // Also sets the audiogram id back to 0, so the 23 checked below can only come from the
    // document.
    noah->resetState();
    // Slot 0 is on the left now, so the right ear's document is slot 1's.
    glb_data.ha1.setSide(0);
    EXPECT_EQ(noah->readPrivateFittingXml(document), 0);
    // The session goes by the ear named in the document and not by the slot it was written from.
    EXPECT_FALSE(noah->launchedSession[0].inUse());
    const LaunchedSession &session = noah->launchedSession[1];
    EXPECT_EQ(session.ampId, 18);
    EXPECT_EQ(session.serialNo, "0H12345678");
    EXPECT_EQ(session.earSide, 1);
    // The document stores 2 because the telecoil program was left out; reading adds it again as
    // ATC is 1, which gives the 3 of the instrument.
    EXPECT_EQ(session.configParams.value("number_of_programs"), 3);
    // Program 2 was given the threshold 1 + 2 = 3.
    EXPECT_EQ(session.programParams.value(2).value("threshold"), 3);
    EXPECT_EQ(session.programParams.value(2).value("EnvMod"), 1);
    EXPECT_EQ(session.programParams.size(), 5);
    EXPECT_EQ(noah->audiogramId, 23);
    // The document carries a real serial number; one with "Simulated" in its place sets this flag.
    EXPECT_FALSE(noah->launchedSessionSimulated);
}

TEST_F(NoahTest, OnlyNamesTheFamilyKnowsBecomeParameterNames)
{
    makeNoah();
    takeNoahRecords();
    // ATC and CR1 are names family 19 knows. Injected in Config and Bogus in Program0 are not, so
    // one unknown name is tried in each of the two places.
    const QString document
        = "<VarnellFitting><EarSide>0</EarSide><Device><AmpID>19</AmpID>"
          "<SerialNo>Simulated</SerialNo></Device><FittingData><Config><ATC>0</ATC>"
          "<Injected>1</Injected></Config><Params><Program0><CR1>2</CR1><Bogus>3</Bogus>"
          "</Program0></Params></FittingData></VarnellFitting>";
    EXPECT_EQ(noah->readPrivateFittingXml(document), 0);
    EXPECT_TRUE(noah->launchedSessionSimulated);
    // The unknown names are dropped one by one: the document is still accepted with 0 and its
    // known names are kept.
    EXPECT_EQ(noah->launchedSession[0].configParams.keys(), QStringList { "ATC" });
    EXPECT_EQ(noah->launchedSession[0].programParams.value(0).keys(), QStringList { "CR1" });
    // Bogus is logged ahead of Injected although it comes later in the document.
    EXPECT_EQ(takeNoahRecords(),
        "|int Noah::readPrivateFittingXml(QString): not a parameter name: Bogus"
        "|int Noah::readPrivateFittingXml(QString): not a parameter name: Injected");
    // However many names a document drops, the log names only the first twenty.
    QString many;
    // The 5000 new names take the place of ATC only. Injected and the Bogus of Program0 are still
    // there, which makes 5002 unknown names.
    for (int i = 0; i < 5000; ++i)
        many += QString("<Bogus%1>1</Bogus%1>").arg(i);
    noah->launchedSession[0].empty();
    EXPECT_EQ(noah->readPrivateFittingXml(QString(document).replace("<ATC>0</ATC>", many)), 0);
    const QStringList records = takeNoahRecords().split('|', Qt::SkipEmptyParts);
    // Twenty names get a record each and a closing record gives the rest: 5002 - 20 = 4982.
    ASSERT_EQ(records.size(), 21);
    EXPECT_TRUE(records.value(19).startsWith(
        "int Noah::readPrivateFittingXml(QString): not a parameter name: Bogus"));
    EXPECT_EQ(records.value(20),
        "int Noah::readPrivateFittingXml(QString): 4982 more names that are no parameter names");
    // A refused document leaves the audiogram id as it was.
    noah->audiogramId = 4;
    // The root element is never closed, so the document is refused with 51. The 9 it holds must
    // not be taken over, even though it stands before the point where parsing fails.
    EXPECT_EQ(noah->readPrivateFittingXml("<VarnellFitting><AudiogramRef>9</AudiogramRef>"), 51);
    EXPECT_EQ(noah->audiogramId, 4);
}

TEST_F(NoahTest, ASessionWithTheTelecoilProgramOnIsCopiedWithEveryProgramInItsPlace)
{
    connectedNoah();
    liveHalcyra(glb_data.ha1);
    // programCount counts the telecoil program as well: three programs and the telecoil one make
    // 4.
    glb_data.ha1.programCount = 4;
    // The test means nothing unless the telecoil program is on, so it stops here if the setup did
    // not switch it on.
    ASSERT_TRUE(glb_data.ha1.isATCenabled());
    const QString document = noah->createPrivateFittingXml(glb_data.ha1);
    noah->resetState();
    ASSERT_EQ(noah->readPrivateFittingXml(document), 0);
    GenericAmp &amp = glb_data.ha2;
    amp.setAmpType(18);
    // The target starts with the telecoil program off, no programs and thresholds of 0, so each
    // value checked below must have come from the copy.
    amp.configMap[18] = { { "ATC", 0 }, { "number_of_programs", 0 } };
    for (int program = 0; program < 5; ++program)
        amp.programMaps[size_t(program)][18] = { { "threshold", 0 } };
    // The session was read for slot 0 and is copied to the instrument of slot 1, so the copy does
    // not depend on the ear the session came from.
    EXPECT_EQ(noah->copySessionParamsToAmp(noah->launchedSession[0], &amp), 0);
    // The telecoil program stays behind the three others, where the write
    // takes it from.
    for (int program = 0; program < 5; ++program)
        EXPECT_EQ(amp.get_a_param(program, "threshold"), 1 + program) << program;
    // The count goes from 3 to 2 in the document and back to 3 in the session, and the copy keeps
    // that 3. With the telecoil program on, programCount is one more, which is 4 as on the source.
    EXPECT_EQ(amp.get_a_config("number_of_programs"), 3);
    EXPECT_EQ(amp.programCount, 4);
}

} // namespace
