// The readers of NOAH's documents and the parameter lists of the private
// fitting document, without a module or an instrument.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "noah/noahaudiogramreader.h"
#include "noah/noahparameterlists.h"
#include "noah/privatefittingreader.h"
#include "tests/support/hostilexml.h"

namespace
{

// Does the same as the static helper of NoahTest, for tests that run without that class and its
// folders. A file that cannot be opened gives empty text.
QString fixture(const char *name)
{
    QFile file(qEnvironmentVariable("KRT_TEST_DATA") + "/noah/" + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Every value of the audiogram as "curve slot point=value" for the values that
// are not -15, and "masked slot point" for the set flags.
QStringList valuesOf(const NoahAudiogram &audiogram)
{
    QStringList values;
    // The order of the result is fixed: by slot, then by point, and within a point ac, bc, uc,
    // masked. Expected lists have to be written in that order, because they are compared as whole
    // lists.
    for (int slot = 0; slot < 2; ++slot)
        for (int point = 0; point < 13; ++point) {
            const auto add = [&](const char *curve, int value) {
                // -15 stands for a point without a value, so a level of exactly -15 in a document
                // would not show up here.
                if (value != -15)
                    values << QString("%1 %2 %3=%4").arg(curve).arg(slot).arg(point).arg(value);
            };
            add("ac", audiogram.ac[slot][point]);
            add("bc", audiogram.bc[slot][point]);
            add("uc", audiogram.uc[slot][point]);
            if (audiogram.masked[slot][point])
                values << QString("masked %1 %2").arg(slot).arg(point);
        }
    return values;
}

TEST(NoahAudiogramReaderTest, ThresholdsAndUncomfortableLevelsGoToTheSlotOfTheirEar)
{
    struct Case {
        int slot0Side;
        QStringList expected;
    };
    // Right air: 250 Hz 20, 1000 Hz 42.9 -> 42, 4000 Hz -7.5 -> -7 masked; 10000 Hz and
    // "2000.0" change nothing. Right bone 1000 Hz masked after the unmasked air
    // point. Left insert phone at 180 and 8000 Hz. Right uncomfortable 1000 Hz.
    const Case cases[] = {
        { 0,
            { "ac 0 1=15", "ac 0 12=80", "ac 1 2=20", "ac 1 6=42", "bc 1 6=35", "uc 1 6=105",
                "masked 1 6", "ac 1 10=-7", "masked 1 10" } },
        { 1,
            { "ac 0 2=20", "ac 0 6=42", "bc 0 6=35", "uc 0 6=105", "masked 0 6", "ac 0 10=-7",
                "masked 0 10", "ac 1 1=15", "ac 1 12=80" } },
    };
    for (const Case &c : cases) {
        NoahAudiogram audiogram;
        EXPECT_EQ(
            NoahAudiogramReader::read(fixture("NoahAudiogram.xml"), c.slot0Side, audiogram), 0);
        EXPECT_EQ(valuesOf(audiogram), c.expected) << c.slot0Side;
    }
}

// Reads two documents into the same object. The first fills both slots, so a value that the second
// read failed to clear would show up in the final list.
TEST(NoahAudiogramReaderTest, EachReadStartsFromAnEmptyAudiogram)
{
    NoahAudiogram audiogram;
    ASSERT_EQ(NoahAudiogramReader::read(fixture("NoahAudiogram.xml"), 0, audiogram), 0);
    // A later point of the same ear, curve and frequency overwrites an earlier one.
    EXPECT_EQ(NoahAudiogramReader::read(fixture("NoahAudiogramRightOnly.xml"), 0, audiogram), 0);
    // One entry remains: the right ear, which is slot 1 here, at position 4, which is 500 Hz.
    EXPECT_EQ(valuesOf(audiogram), QStringList { "ac 1 4=35" });
}

TEST(NoahAudiogramReaderTest, RefusedDocumentsLeaveAnEmptyAudiogram)
{
    // The last text is well formed and nested 100 deep; it is expected to be refused like the
    // broken ones.
    const QString hostile[] = {
        "this is no XML",
        "<a><b></a>",
        // An entity declaration would expand inside the levels.
        "<!DOCTYPE a [<!ENTITY x \"40\">]><a><ToneThresholdAudiogram><c><StimulusSignalOutput>"
        "AirConductorLeft</StimulusSignalOutput></c><p><StimulusFrequency>500</StimulusFrequency>"
        "<StimulusLevel>&x;</StimulusLevel></p></ToneThresholdAudiogram></a>",
        "<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>",
        "<a>&undeclared;</a>",
        QString("<a>").repeated(100) + QString("</a>").repeated(100),
    };
    for (const QString &text : hostile) {
        NoahAudiogram audiogram;
        // A value set beforehand shows that a refused read also empties the object, rather than
        // leaving the caller's old data in it.
        audiogram.ac[0][0] = 50;
        EXPECT_EQ(NoahAudiogramReader::read(text, 0, audiogram), 53) << text.left(40).toStdString();
        EXPECT_EQ(valuesOf(audiogram), QStringList()) << text.left(40).toStdString();
    }
}

TEST(NoahAudiogramReaderTest, HostileDocumentsAreRefusedWhole)
{
    const QByteArray curve
        = "<ToneThresholdAudiogram><c><StimulusSignalOutput>AirConductorLeft"
          "</StimulusSignalOutput></c><p><StimulusFrequency>500</StimulusFrequency>"
          "<StimulusLevel>40</StimulusLevel></p></ToneThresholdAudiogram>";
    NoahAudiogram usable;
    // The harmless wrapping is read first. Only because this curve is accepted by itself can a 53
    // in the loop be put down to what the hostile case adds around it.
    ASSERT_EQ(NoahAudiogramReader::read("<a>" + QString(curve) + "</a>", 0, usable), 0);
    ASSERT_FALSE(valuesOf(usable).isEmpty());
    for (const HostileXml::Case &c : HostileXml::cases("a", curve)) {
        NoahAudiogram audiogram;
        EXPECT_EQ(NoahAudiogramReader::read(QString::fromUtf8(c.bytes), 0, audiogram), 53)
            << c.what;
        // The curve inside is readable, so this also shows that no values from a refused document
        // are handed out.
        EXPECT_TRUE(valuesOf(audiogram).isEmpty()) << c.what;
    }
}

// Levels beyond the range of int are held at its ends: 1e300 gives 2147483647 and -1e300 gives
// -2147483648. A level of "nan" and a missing level both give 0, which differs from the -15 of an
// empty point, so such a point counts as measured. The positions 0, 2, 4 and 5 belong to 125, 250,
// 500 and 750 Hz.
TEST(NoahAudiogramReaderTest, ExtremeLevelsAreHeldToWholeNumbers)
{
    const QString document
        = "<a><ToneThresholdAudiogram><c><StimulusSignalOutput>AirConductorLeft"
          "</StimulusSignalOutput></c>"
          "<p><StimulusFrequency>125</StimulusFrequency><StimulusLevel>1e300</StimulusLevel></p>"
          "<p><StimulusFrequency>250</StimulusFrequency><StimulusLevel>-1e300</StimulusLevel></p>"
          "<p><StimulusFrequency>500</StimulusFrequency><StimulusLevel>nan</StimulusLevel></p>"
          "<p><StimulusFrequency>750</StimulusFrequency></p>"
          "</ToneThresholdAudiogram></a>";
    NoahAudiogram audiogram;
    EXPECT_EQ(NoahAudiogramReader::read(document, 0, audiogram), 0);
    EXPECT_EQ(valuesOf(audiogram),
        (QStringList { "ac 0 0=2147483647", "ac 0 2=-2147483648", "ac 0 4=0", "ac 0 5=0" }));
}

// Pins the length of both lists for each family type. The types at the end of the table, from 1000
// on, have no lists and must give empty ones. Adding or removing a parameter name changes a count
// here, so the table has to be changed along with the list.
TEST(NoahParameterListsTest, FamiliesShareListsOnlyWhereTheFormatSaysSo)
{
    struct Case {
        int ampType;
        int programNames;
        int configNames;
    };
    const Case cases[] = {
        { 2, 29, 35 },
        { 5, 27, 21 },
        { 6, 27, 30 },
        { 7, 27, 34 },
        { 8, 28, 43 },
        { 9, 25, 39 },
        { 10, 43, 37 },
        { 16, 26, 39 },
        { 18, 26, 40 },
        { 19, 27, 15 },
        { 20, 43, 37 },
        { 21, 27, 34 },
        { 23, 43, 42 },
        { 1001, 61, 20 },
        { 1000, 0, 0 },
        { 24, 0, 0 },
        { 100, 0, 0 },
        { -1, 0, 0 },
        { 3, 0, 0 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NoahParameterLists::programNames(c.ampType).size(), c.programNames) << c.ampType;
        EXPECT_EQ(NoahParameterLists::configNames(c.ampType).size(), c.configNames) << c.ampType;
        // No name twice in a list, and none in both lists of a family.
        const QStringList program = NoahParameterLists::programNames(c.ampType);
        const QStringList config = NoahParameterLists::configNames(c.ampType);
        // A set drops duplicates, so equal sizes mean that no name occurs twice.
        EXPECT_EQ(QSet<QString>(program.begin(), program.end()).size(), program.size())
            << c.ampType;
        EXPECT_EQ(QSet<QString>(config.begin(), config.end()).size(), config.size()) << c.ampType;
        for (const QString &name : program)
            EXPECT_FALSE(config.contains(name)) << c.ampType << " " << name.toStdString();
    }
    // Sharing one list does not mean sharing both. Types 23 and 10 have the same program names but
    // 42 and 37 configuration names; types 16 and 9 have the same configuration names but 26 and
    // 25 program names.
    EXPECT_EQ(NoahParameterLists::programNames(20), NoahParameterLists::programNames(10));
    EXPECT_EQ(NoahParameterLists::programNames(23), NoahParameterLists::programNames(10));
    EXPECT_EQ(NoahParameterLists::programNames(7), NoahParameterLists::programNames(6));
    EXPECT_EQ(NoahParameterLists::configNames(16), NoahParameterLists::configNames(9));
    EXPECT_EQ(NoahParameterLists::configNames(20), NoahParameterLists::configNames(10));
}

// Checks single positions, because the counts above would not notice two names that changed places
// or a letter that changed case. Positions count from 0.
TEST(NoahParameterListsTest, NamesKeepTheirOrderCaseAndPositions)
{
    const QStringList velion6 = NoahParameterLists::programNames(1001);
    // Positions 31 to 36 hold the ratios of channels 4 to 6 before those of channels 1 to 3.
    // Sorting this list would break it.
    EXPECT_EQ(velion6.mid(31, 6),
        (QStringList { "C4_Ratio", "C5_Ratio", "C6_Ratio", "C1_Ratio", "C2_Ratio", "C3_Ratio" }));
    EXPECT_EQ(velion6.first(), "ActiveProgram");
    EXPECT_EQ(velion6.last(), "VcPosition");
    // The spelling differs by family: a small r here, a capital one in the names of type 1001
    // above. The comparison is case sensitive.
    EXPECT_EQ(NoahParameterLists::programNames(21).at(12), "C1_ratio");
    EXPECT_EQ(NoahParameterLists::programNames(19).last(), "Time_Constants");
    EXPECT_EQ(NoahParameterLists::programNames(2).at(1), "preamp_gain");

    const QStringList vo1 = NoahParameterLists::configNames(2);
    EXPECT_EQ(vo1.mid(24, 4),
        (QStringList { "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4" }));
    const QStringList do2 = NoahParameterLists::configNames(5);
    // Unlike type 2, where the four reserve names stand together in rising order, type 5 has them
    // in two pairs, at 9 and 10 and at 18 and 19, with number 3 ahead of number 2.
    EXPECT_EQ((QStringList { do2.at(9), do2.at(10), do2.at(18), do2.at(19) }),
        (QStringList { "MANF_reserve_1", "MANF_reserve_3", "MANF_reserve_2", "MANF_reserve_4" }));
    const QStringList velion4 = NoahParameterLists::configNames(21);
    EXPECT_EQ(velion4.indexOf("number_of_programs"), 10);
    EXPECT_LT(velion4.indexOf("Power_On_Level"), velion4.indexOf("Power_On_Delay"));
    EXPECT_EQ(velion4.last(), "VC_Pos");
    EXPECT_EQ(NoahParameterLists::configNames(1001).indexOf("number_of_programs"), 5);
    EXPECT_TRUE(NoahParameterLists::configNames(1001).contains("VC_StartUp"));
    // In these families the list ends with the ten reserve names in rising order. Type 6 has 30
    // configuration names, so they fill positions 20 to 29.
    for (int type : { 6, 7, 8, 9, 10, 18, 23 }) {
        const QStringList names = NoahParameterLists::configNames(type);
        QStringList reserve;
        for (int i = 1; i <= 10; ++i)
            reserve << QString("MANF_reserve_%1").arg(i);
        EXPECT_EQ(names.mid(names.size() - 10), reserve) << type;
    }
}

// A Halcyra document of the right ear with one program and the ATC switch on.
QString halcyraDocument(
    const QString &earSide, const QString &serial, const QString &extraConfig = QString())
{
    // The arguments are pasted in without escaping, so a case can also use them to break the
    // document. Params holds two program elements, the second under another name and with CRL
    // given twice. The reserve item inside Device is there to show that the reader passes over it.
    return "<VarnellFitting><EarSide>" + earSide
        + "</EarSide><AudiogramRef>17</AudiogramRef>"
          "<Device><AmpID>18</AmpID><SerialNo>"
        + serial
        + "</SerialNo><ModelID>4</ModelID>"
          "<TubeType>2</TubeType><TipType>7</TipType><ReserveGain>6</ReserveGain>"
          "<MANF_reserve_1>99</MANF_reserve_1></Device>"
          "<FittingData><Config><number_of_programs>2</number_of_programs><ATC>1</ATC>"
        + extraConfig
        + "</Config><Params><Program0><CRL>3</CRL><EnvMod>-1</EnvMod></Program0>"
          "<Other><CRL>x</CRL><CRL>5</CRL></Other></Params></FittingData></VarnellFitting>";
}

// The reader takes its name check as a parameter. This one passes the family type and the name on
// to the reader class's own listedKey.
PrivateFittingReader::NameCheck listedNames()
{
    return [](int ampType, const QString &name) {
        return PrivateFittingReader::listedKey(ampType, name);
    };
}

// A document goes to slot 0 when its ear is the one slot 0 serves, otherwise to slot 1: ear "1"
// with slot0Side 1 fills slot 0, and with slot0Side 0 it fills slot 1. The odd sides must not be
// refused: "7" with slot0Side 1 fills slot 1, and "x" with slot0Side 0 fills slot 0, just as "0"
// would.
TEST(PrivateFittingReaderTest, TheDocumentFillsTheSessionOfTheSlotThatServesItsEar)
{
    struct Case {
        const char *earSide;
        int slot0Side;
        int filled;
    };
    const Case cases[] = { { "1", 1, 0 }, { "1", 0, 1 }, { "0", 0, 0 }, { "0", 1, 1 },
        { "7", 1, 0 }, { "x", 0, 0 } };
    for (const Case &c : cases) {
        // Fresh sessions for each case, since the reader refuses a document whose slot is already
        // filled.
        LaunchedSession sessions[2];
        const PrivateFittingReader::Result result = PrivateFittingReader::read(
            halcyraDocument(c.earSide, "0123456789"), c.slot0Side, sessions, listedNames());
        ASSERT_EQ(result.code, 0);
        const LaunchedSession &session = sessions[c.filled];
        EXPECT_FALSE(sessions[1 - c.filled].inUse()) << c.earSide << c.slot0Side;
        EXPECT_EQ(session.ampId, 18);
        EXPECT_EQ(session.modelId, 4);
        EXPECT_EQ(session.tubeType, 2);
        EXPECT_EQ(session.tipType, 7);
        EXPECT_EQ(session.reserveGain, 6);
        EXPECT_EQ(session.serialNo, "0123456789");
        // This comes from AudiogramRef and is part of the result, not of a session.
        EXPECT_EQ(result.audiogramId, 17);
        EXPECT_FALSE(result.simulated);
    }
}

TEST(PrivateFittingReaderTest, ProgramsByPositionAndTheTelecoilProgramCountedAgain)
{
    LaunchedSession sessions[2];
    const PrivateFittingReader::Result result
        = PrivateFittingReader::read(halcyraDocument("0", "Simulated"), 0, sessions, listedNames());
    ASSERT_EQ(result.code, 0);
    // The serial number "Simulated" is a marker: it sets the flag, and the session's serial number
    // stays empty.
    EXPECT_TRUE(result.simulated);
    EXPECT_EQ(sessions[0].serialNo, "");
    // The second program element, whatever its name, is program 1; a name met
    // twice keeps the last value, a text that is no number reads 0.
    EXPECT_EQ(sessions[0].programParams.value(0),
        (QMap<QString, int> { { "CRL", 3 }, { "EnvMod", -1 } }));
    // CRL is first "x", which reads 0, and then 5, so 5 remains.
    EXPECT_EQ(sessions[0].programParams.value(1), (QMap<QString, int> { { "CRL", 5 } }));
    // The document says 2 programs; the ATC switch at 1 adds one, which makes 3.
    EXPECT_EQ(sessions[0].configParams,
        (QMap<QString, int> { { "number_of_programs", 3 }, { "ATC", 1 } }));
    // The manufacturer items of Device are written, never read back.
    EXPECT_EQ(result.droppedNames, QStringList());
}

TEST(PrivateFittingReaderTest, NamesTheFamilyDoesNotKnowAreDropped)
{
    LaunchedSession sessions[2];
    const PrivateFittingReader::Result result = PrivateFittingReader::read(
        halcyraDocument(
            "0", "1", "<x\");DROP TABLE t;--/><C1_TK>4</C1_TK><MANF_reserve_2>1</MANF_reserve_2>"),
        0, sessions, listedNames());
    // The bad name spoils the whole document, not just its own element. Nothing has been stored by
    // then, so the same sessions can take the next document.
    ASSERT_EQ(result.code, 51) << "a name XML does not allow is no document";
    const PrivateFittingReader::Result named = PrivateFittingReader::read(
        halcyraDocument("0", "1",
            "<DROP_TABLE>1</DROP_TABLE><C1_TK>4</C1_TK><MANF_reserve_2>1</MANF_reserve_2>"),
        0, sessions, listedNames());
    ASSERT_EQ(named.code, 0);
    // Dropped names are reported in document order, and the read still succeeds.
    EXPECT_EQ(named.droppedNames, (QStringList { "DROP_TABLE", "C1_TK" }));
    // MANF_reserve_2 is kept because it stands in Config, where the family lists it. The keys come
    // sorted by character code, so capitals precede small letters.
    EXPECT_EQ(sessions[0].configParams.keys(),
        (QStringList { "ATC", "MANF_reserve_2", "number_of_programs" }));
}

TEST(PrivateFittingReaderTest, RefusedDocumentsChangeNothing)
{
    std::vector<QString> refused = {
        "<VarnellFitting><EarSide>0</EarSide>",
        "<!DOCTYPE VarnellFitting [<!ENTITY big "
        "\"1\">]><VarnellFitting><EarSide>&big;</EarSide></VarnellFitting>",
        "",
    };
    const QString usable = halcyraDocument("0", "A1");
    // Cuts the root element off, as HostileXml puts its own around the content: the opening tag
    // has 16 characters and the closing one 17, together 33.
    const QByteArray inner = usable.mid(16, usable.size() - 33).toUtf8();
    for (const HostileXml::Case &c : HostileXml::cases("VarnellFitting", inner))
        refused.push_back(QString::fromUtf8(c.bytes));
    for (const QString &text : refused) {
        LaunchedSession sessions[2];
        const PrivateFittingReader::Result result
            = PrivateFittingReader::read(text, 0, sessions, listedNames());
        EXPECT_EQ(result.code, 51) << text.left(80).toStdString();
        EXPECT_FALSE(sessions[0].inUse());
        EXPECT_FALSE(sessions[1].inUse());
        // A refused document must not name an audiogram either, or the caller could load one for a
        // fitting that was turned down.
        EXPECT_EQ(result.audiogramId, 0);
    }
    // A second document for the same ear of one launch would merge into the first.
    LaunchedSession sessions[2];
    ASSERT_EQ(
        PrivateFittingReader::read(halcyraDocument("0", "A1"), 0, sessions, listedNames()).code, 0);
    // The second read fails as a whole: the serial number stays "A1", and the document is not
    // diverted to the free slot.
    EXPECT_EQ(
        PrivateFittingReader::read(halcyraDocument("0", "B2"), 0, sessions, listedNames()).code,
        51);
    EXPECT_EQ(sessions[0].serialNo, "A1");
    EXPECT_FALSE(sessions[1].inUse());
}

TEST(LaunchedSessionTest, EmptyingKeepsTheReserveGain)
{
    LaunchedSession session;
    EXPECT_FALSE(session.inUse());
    session.ampId = 19;
    session.reserveGain = 6;
    session.serialNo = "x";
    session.programParams[0]["CR1"] = 2;
    session.configParams["ATC"] = 1;
    // Of the values set above, only the reserve gain survives. The empty marks differ: -1 for
    // model and ear, -2 for tube and tip.
    session.empty();
    EXPECT_FALSE(session.inUse());
    EXPECT_EQ(session.modelId, -1);
    EXPECT_EQ(session.earSide, -1);
    EXPECT_EQ(session.tubeType, -2);
    EXPECT_EQ(session.tipType, -2);
    EXPECT_EQ(session.reserveGain, 6);
    EXPECT_TRUE(session.serialNo.isEmpty());
    EXPECT_TRUE(session.programParams.isEmpty());
    EXPECT_TRUE(session.configParams.isEmpty());
}

} // namespace
