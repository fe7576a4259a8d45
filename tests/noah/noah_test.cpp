// The binding to the module library: construction and destruction, the
// wrappers, the texts of the result codes and the records of "noah.log".
#include "tests/noah/noahfixture.h"

#include <QFile>
#include <QRegularExpression>

#include "app/quilldata.h"

namespace
{

// Returns the messages of debug.txt joined by "|", without their bracketed prefixes. section drops
// the first prefix, and the expression replaces each later line break with its prefix: "[t] a", a
// line break and "[t] b" become "a|b". Line breaks inside a message stay, as no bracket follows
// them.
QString debugRecords()
{
    QFile file("debug.txt");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll())
        .section("] ", 1)
        .replace(QRegularExpression("\\n\\[[^\\]]*\\] "), "|");
}

TEST_F(NoahTest, ConstructionInitialisesTheModuleAndDestructionDisconnectsThenTerminates)
{
    makeNoah();
    // The calls are taken here so that the list after the reset holds only what the destructor
    // did.
    EXPECT_EQ(takeCalls(false), QStringList { "Initialize(12, 34) = 0" });
    EXPECT_EQ(debugRecords(), "manfID: 12 moduleID: 34|manfID: 12 moduleID: 34");
    noah.reset();
    // The order matters: the module is disconnected while it is still initialised, and terminated
    // last.
    EXPECT_EQ(takeCalls(), (QStringList { "expDisconnect()", "Terminate()" }));
    EXPECT_EQ(takeNoahRecords(), "");
}

TEST_F(NoahTest, WithoutTheModuleEveryWrapperAnswersMissingAndLogsIt)
{
    // Construction succeeds even without a module. The failure shows only in the records, one from
    // loading and one from initialising, and the object stays usable.
    makeNoah(NO_NOAH_DIR);
    EXPECT_EQ(takeNoahRecords(),
        "|int Noah::loadDll(): Dll or dll method missing"
        "|int Noah::init(int, int): Dll or dll method missing");
    // Targets for the out-parameters; the test does not look at what they hold afterwards.
    int a = 0, b = 0, c = 0;
    const struct {
        int result;
        const char *signature;
    } calls[] = {
        { noah->connect(), "int Noah::connect()" },
        { noah->checkModuleConnected(), "int Noah::checkModuleConnected()" },
        { noah->getLaunchInfo(), "int Noah::getLaunchInfo()" },
        { noah->setPatient(), "int Noah::setPatient()" },
        { noah->checkPatientDataFromLaunch(&a, &b, &c),
            "int Noah::checkPatientDataFromLaunch(int*, int*, int*)" },
        { noah->getActionDataFromLaunch(&a, &b), "int Noah::getActionDataFromLaunch(int*, int*)" },
        { noah->setLeftProductNames("a", "b"), "int Noah::setLeftProductNames(QString, QString)" },
        { noah->setRightPublicData("x"), "int Noah::setRightPublicData(QString)" },
        { noah->setLeftPrivateData("x"), "int Noah::setLeftPrivateData(QString)" },
        { noah->writeBothData(1), "int Noah::writeBothData(int)" },
    };
    // The calls already ran while the table was being initialised. A braced list is evaluated from
    // left to right, so the records come in the order of the rows and the expected text can be
    // built by walking the table.
    QString expected;
    for (const auto &call : calls) {
        EXPECT_EQ(call.result, -2) << call.signature;
        expected += QString("|%1: Dll or dll method missing").arg(call.signature);
    }
    EXPECT_EQ(takeNoahRecords(), expected);
    // These wrappers return a value and not a result code, so a missing module gives 0 or an empty
    // text. The caller can tell that from a real answer only by the log.
    EXPECT_EQ(noah->getPatientGender(), 0);
    EXPECT_EQ(noah->getLanguageId(), 0);
    EXPECT_EQ(noah->getLatestAudiogram(), "");
    EXPECT_EQ(noah->audiogramId, 0);
    EXPECT_EQ(noah->getFittingRightPrivateData(), "");
    EXPECT_EQ(takeNoahRecords(),
        "|int Noah::getPatientGender(): Dll or dll method missing"
        "|int Noah::getLanguageId(): Dll or dll method missing"
        "|QString Noah::getLatestAudiogram(): Dll or dll method missing"
        "|QString Noah::getFittingRightPrivateData(): Dll or dll method missing");
    // getLastError is the exception: it answers with an empty text and writes no record.
    EXPECT_EQ(noah->getLastError(), "");
    EXPECT_EQ(takeNoahRecords(), "");
    // The destructor still goes through both steps without a module, and each logs its own
    // failure.
    noah.reset();
    EXPECT_EQ(takeNoahRecords(),
        "|int Noah::disconnect(): Dll or dll method missing"
        "|int Noah::terminate(): Dll or dll method missing");
}

TEST_F(NoahTest, AMissingEntryPointFailsAloneAndTheLastErrorTextIsThenEmpty)
{
    setNoah("patient/name", "Jane Doe");
    // This module loads but lacks some entry points. Each wrapper is checked by itself: the left
    // product names fail with -2 while the right ones and connect still work.
    makeNoah(ZERLIN_PARTIAL_DIR);
    takeNoahRecords();
    EXPECT_EQ(noah->connect(), 0);
    EXPECT_EQ(noah->getLatestAudiogram(), "");
    EXPECT_EQ(noah->getLanguageId(), 0);
    EXPECT_EQ(noah->setLeftProductNames("a", "b"), -2);
    EXPECT_EQ(noah->setRightProductNames("a", "b"), 0);
    EXPECT_EQ(takeNoahRecords(),
        "|QString Noah::getLatestAudiogram(): Dll or dll method missing"
        "|int Noah::getLanguageId(): Dll or dll method missing"
        "|int Noah::setLeftProductNames(QString, QString): Dll or dll method missing");
    // For -1 the returned text is "Dll error", but the record carries the module's own last error,
    // which is empty here and leaves just "f: ". Code 8 writes two records, its own text and then
    // the module's, again empty.
    EXPECT_EQ(noah->errorText("f", -1), "Dll error");
    EXPECT_EQ(noah->errorText("f", 8), "Error on save to noah;");
    EXPECT_EQ(takeNoahRecords(), "|f: |f: Error on save to noah;|f: AND ERROR FROM DLL = ");
}

TEST_F(NoahTest, AFailedCallIsLoggedWithTheTextOfItsCode)
{
    setNoah("patient/name", "Jane Doe");
    setNoah("patient/gender", 2);
    // The module's last error text must show up in the records of codes -1 and 8 only.
    setNoah("module/lastError", "module says no");
    makeNoah();
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(noah->connect());
    // Throws away the records of construction and connecting, so that the first case sees its own
    // alone.
    takeNoahRecords();
    const struct {
        const char *code;
        const char *log;
    } cases[] = {
        { "3", "|int Noah::getPatientGender(): No current patient;" },
        { "-1", "|int Noah::getPatientGender(): module says no" },
        { "8",
            "|int Noah::getPatientGender(): Error on save to noah;"
            "|int Noah::getPatientGender(): AND ERROR FROM DLL = module says no" },
        { "16", "|int Noah::getPatientGender(): Unknown error;" },
        { "54",
            "|int Noah::getPatientGender(): The retrieved KRT session is based on NO audiogram;" },
    };
    for (const auto &c : cases) {
        // The module is made to return this code from its gender call. Although the stored gender
        // is 2, a failing code must make the wrapper answer 0, so no value of a failed call gets
        // through.
        setNoah("results/GetPatientGender", c.code);
        EXPECT_EQ(noah->getPatientGender(), 0) << c.code;
        EXPECT_EQ(takeNoahRecords(), c.log) << c.code;
    }
    // With the forced result emptied the call succeeds again and gives the stored 2, which shows
    // that the zeros above came from the codes.
    setNoah("results/GetPatientGender", "");
    EXPECT_EQ(noah->getPatientGender(), 2);
    EXPECT_EQ(takeNoahRecords(), "");
}

TEST_F(NoahTest, LaunchInformationValuesAreNoFailures)
{
    makeNoah();
    // The return value of this call carries information, so positive values are not logged as
    // errors. Only -1 and -2 are logged; -5 passes without a record although it is negative. In
    // each case the caller gets the value unchanged.
    const struct {
        int info;
        bool logged;
    } cases[] = { { 0, false }, { 1, false }, { 2, false }, { 5, false }, { -1, true },
        { -2, true }, { -5, false } };
    for (const auto &c : cases) {
        setNoah("results/expGetLaunchInfo", c.info);
        EXPECT_EQ(noah->getLaunchInfo(), c.info);
        EXPECT_EQ(!takeNoahRecords().isEmpty(), c.logged) << c.info;
    }
}

TEST_F(NoahTest, ErrorTextsOfTheCodes)
{
    // The rows take codes with a text of their own and codes without one: 15 has a text and 16 has
    // none, 50 and 53 have one and 55 has none, and -3 lies below the known negative codes.
    const struct {
        int code;
        const char *text;
    } cases[] = {
        { 0, "OK" },
        { -2, "Dll or dll method missing" },
        { -1, "Dll error" },
        { 1, "Not initialized;" },
        { 12, "No audiogram founded;" },
        { 15, "Failed to update actions;" },
        { 16, "Unknown error;" },
        { 49, "Unknown error;" },
        { 50, "Empty string retrieved from Noah for private fitting data;" },
        { 53, "Parsing audiogram data failed;" },
        { 55, "Unknown error;" },
        { -3, "Unknown error;" },
    };
    makeNoah();
    // The records of construction would otherwise be counted below.
    takeNoahRecords();
    for (const auto &c : cases)
        EXPECT_EQ(noah->errorText("f", c.code), c.text) << c.code;
    // Code 0 writes nothing; every other code one record, and -1 no "Dll error".
    const QString records = takeNoahRecords();
    EXPECT_FALSE(records.contains("OK"));
    EXPECT_FALSE(records.contains("Dll error"));
    // Twelve rows less the silent code 0 give 11 records. Code 8, which writes two, is not in the
    // table and would change this sum.
    EXPECT_EQ(records.count('|'), 11);
}

TEST_F(NoahTest, TextsCrossTheModuleBoundaryAsUtf8)
{
    // The name mixes characters of two and three bytes in UTF-8, so a conversion through a
    // single-byte encoding would damage it.
    setNoah("patient/name", QString::fromUtf8("Zoë Łukasz 中"));
    makeNoah();
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(noah->connect());
    EXPECT_EQ(noah->getPatientName(), QString::fromUtf8("Zoë Łukasz 中"));
    EXPECT_EQ(
        noah->setRightProductNames(QString::fromUtf8("Halcyra Ω 2"), QString::fromUtf8("Ω 2")), 0);
    EXPECT_EQ(noah->setRightPublicData("<HearingInstrumentSelection Version=\"500\"/>"), 0);
    EXPECT_EQ(
        noah->setRightPrivateData(QString::fromUtf8("<VarnellFitting>Zoë</VarnellFitting>")), 0);
    // The argument is the audiogram the data belongs to, and it comes back as the text "3" in the
    // saved file below. The two product names are saved on a line each.
    EXPECT_EQ(noah->writeRightData(3), 0);
    EXPECT_EQ(noahFile("saved-right-products.txt"), QString::fromUtf8("Halcyra Ω 2\nΩ 2"));
    EXPECT_EQ(noahFile("saved-right-private.xml"),
        QString::fromUtf8("<VarnellFitting>Zoë</VarnellFitting>"));
    EXPECT_EQ(noahFile("saved-right-audiogram.txt"), "3");
    // An out-text ends at its first NUL.
    QFile launched(QString::fromUtf8(qgetenv("ZERLIN_FOLDER")) + "/launch-left.xml");
    launched.open(QIODevice::WriteOnly);
    // The explicit length is needed because QByteArray would otherwise stop at the NUL. The first
    // 11 bytes are the text, with ë taking two of them, and the twelfth is the NUL at which
    // reading must end.
    launched.write(QByteArray("<a>Zoë</a>\0<b/>", 15));
    // Closing flushes the bytes to disk before the module reads the file.
    launched.close();
    EXPECT_EQ(noah->getFittingLeftPrivateData(), QString::fromUtf8("<a>Zoë</a>"));
}

TEST_F(NoahTest, TheLatestAudiogramBringsItsId)
{
    makeNoah();
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(noah->connect());
    // With no audiogram stored the answer is empty and the id stays 0.
    EXPECT_EQ(noah->getLatestAudiogram(), "");
    EXPECT_EQ(noah->audiogramId, 0);
    writeNoahFile("audiogram-3.xml", "<three/>");
    writeNoahFile("audiogram-11.xml", "<eleven/>");
    // 11 is taken as the latest over 3, although "3" would sort after "11" as text.
    EXPECT_EQ(noah->getLatestAudiogram(), "<eleven/>");
    EXPECT_EQ(noah->audiogramId, 11);
    EXPECT_EQ(noah->getAudiogramById(3), "<three/>");
    // Fetching an audiogram by its id leaves audiogramId alone; only the call for the latest one
    // moves it.
    EXPECT_EQ(noah->audiogramId, 11);
}

TEST_F(NoahTest, ResettingEmptiesTheLaunchAndTheAudiogramButKeepsTheChoices)
{
    makeNoah();
    // The fields get values other than those a reset leaves, so that each later check can tell
    // emptied from kept.
    for (LaunchedSession &session : noah->launchedSession) {
        session.ampId = 19;
        session.reserveGain = 6;
        session.serialNo = "x";
        session.configParams["ATC"] = 1;
    }
    // One point in each array is set, spread over both ears and including the first and the last
    // index, 0 and 12.
    glb_data.audiogramAC[0][3] = glb_data.audiogramBC[1][12] = glb_data.audiogramUC[1][0] = 40;
    glb_data.audiogramMasked[0][3] = true;
    noah->audiogramId = 9;
    noah->setUseInstrumentDataRight(false);
    noah->resetState();
    for (int slot = 0; slot < 2; ++slot) {
        const LaunchedSession &session = noah->launchedSession[slot];
        EXPECT_FALSE(session.inUse());
        // A reset gives tubeType -2 and not 0, while reserveGain keeps the 6 set above.
        EXPECT_EQ(session.tubeType, -2);
        EXPECT_EQ(session.reserveGain, 6);
        EXPECT_TRUE(session.serialNo.isEmpty() && session.configParams.isEmpty());
        for (int point = 0; point < 13; ++point) {
            EXPECT_EQ(glb_data.audiogramAC[slot][point], -15);
            EXPECT_EQ(glb_data.audiogramBC[slot][point], -15);
            EXPECT_EQ(glb_data.audiogramUC[slot][point], -15);
        }
    }
    // The reset leaves the masking flags as they are, although it sets the audiogram values back
    // to -15.
    EXPECT_TRUE(glb_data.audiogramMasked[0][3]);
    EXPECT_EQ(noah->audiogramId, 0);
    // The choice for the right ear was switched off before the reset and must still be off; the
    // left one was never touched and stays on.
    EXPECT_FALSE(noah->useInstrumentDataRight);
    EXPECT_TRUE(noah->useInstrumentDataLeft);
}

} // namespace
