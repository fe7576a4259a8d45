#include <dlfcn.h>

#include <QDir>

#include "fitting/nl2library.h"
#include "tests/fitting/fittingfixture.h"

namespace
{

// The helpers build the expected log and a full round of calls, so that the tests with and without
// a library compare the same things.
class Nl2LibraryTest : public FittingTest
{
protected:
    // The eighteen resolution records of one binding, then its version record.
    static QStringList resolutionRecords(const QStringList &answers, const QString &version)
    {
        QStringList records;
        // The log follows the order of decoratedNames, so answers must hold one entry per name at
        // the same index.
        for (int i = 0; i < 18; ++i)
            records << QString::fromLatin1(Nl2Library::decoratedNames[i])
                    + " resolve result: " + answers.at(i);
        records << "NL2 library (DLL) version: " + version;
        return records;
    }

    // Every forwarding operation once, with the results in declaration order.
    static QVector<int> callEveryOperation(Nl2Library &lib)
    {
        // Buffers have the sizes the functions work with: 19 for the grid, 9 for the audiogram
        // points. A braced list is evaluated from left to right, so the calls happen in the order
        // written.
        double d19[19] = {};
        double d9[9] = {};
        int i19[19] = {};
        double xo[18] = {};
        return { lib.SetAdultChild(0, 0),
            lib.RealEarInsertionGain_NL2(d19, d9, d9, 50, 1, 4, 0, 1, d9, 0),
            lib.TccCouplerGain_NL2(d19, d9, d9, 50, 1, 4, 0, 1, 0, 3, d9, 0, 0, 0, 0, i19),
            lib.setBWC(4, xo), lib.CenterFrequencies(i19, xo, 4),
            lib.GetRECDh_indiv9_NL2(d9, 0, 0, 3, 0, 0, 0, 0), lib.SetRECDh_indiv9_NL2(d9),
            lib.SetRECDh_indiv_NL2(d19), lib.GetRECDh_indiv_NL2(d19, 0, 0, 3, 0, 0, 0, 0),
            lib.SetREURindiv(d19, 0, 0, 0, 1),
            lib.CompressionRatio_NL2(d19, 4, i19, d9, d9, 0, 1, 1, d9, 0),
            lib.CompressionThreshold_NL2(d19, 1, 0, 50, 3, 0, 1, i19),
            lib.getMPO_NL2(d19, 1, d9, d9, 4, 1), lib.SetExperience(1), lib.SetCompSpeed(2),
            lib.SetTonalLanguage(0), lib.SetGender(2) };
    }
};

TEST_F(Nl2LibraryTest, WithoutTheLibraryNothingResolvesAndEveryOperationAnswersMinusOne)
{
    Nl2Library lib(NO_NL2_DIR);
    EXPECT_FALSE(lib.isLoaded());
    EXPECT_EQ(takeRecords("nl2.log"),
        resolutionRecords(
            QVector<QString>(18, "false").toList(), "function dllVersion() not resolved"));
    // There are seventeen operations against eighteen names, because the version function is
    // looked up too but is not among the operations.
    EXPECT_EQ(callEveryOperation(lib), QVector<int>(17, -1));
    EXPECT_TRUE(takeNl2Calls().isEmpty());
}

TEST_F(Nl2LibraryTest, WithTheLibraryEveryNameResolvesAndTheVersionIsMajorDotMinor)
{
    Nl2Library lib(NL2_STANDIN_DIR);
    EXPECT_TRUE(lib.isLoaded());
    EXPECT_EQ(
        takeRecords("nl2.log"), resolutionRecords(QVector<QString>(18, "true").toList(), "1.3"));
    EXPECT_EQ(callEveryOperation(lib), QVector<int>(17, 0));
}

TEST_F(Nl2LibraryTest, OptionSettersAnswerZeroWhateverTheLibrarySaysOthersPassItOn)
{
    // The scripted 5 differs from both 0 and -1, so it shows whether an answer came from the
    // library or from the wrapper.
    for (const char *name : { "SetAdultChild", "SetExperience", "SetCompSpeed", "SetTonalLanguage",
             "SetGender", "setBWC", "getMPO_NL2", "SetRECDh_indiv9_NL2" })
        scriptResult(name, 5);
    Nl2Library lib(NL2_STANDIN_DIR);
    double xo[18] = { 750, 1750, 3750 };
    double d9[9] = {};
    double d19[19] = {};
    EXPECT_EQ(lib.SetAdultChild(0, 0), 0);
    EXPECT_EQ(lib.SetExperience(1), 0);
    EXPECT_EQ(lib.SetCompSpeed(2), 0);
    EXPECT_EQ(lib.SetTonalLanguage(0), 0);
    EXPECT_EQ(lib.SetGender(2), 0);
    EXPECT_EQ(lib.setBWC(4, xo), 5);
    EXPECT_EQ(lib.getMPO_NL2(d19, 1, d9, d9, 4, 1), 5);
    EXPECT_EQ(lib.SetRECDh_indiv9_NL2(d9), 5);
    // Arguments reach the library unchanged and in order.
    EXPECT_EQ(takeNl2Calls().value(5), "setBWC(4,[750 1750 3750])");
}

TEST_F(Nl2LibraryTest, ALibraryLackingFunctionsLoadsAndAnswersMinusOneForThem)
{
    Nl2Library lib(NL2_PARTIAL_DIR);
    EXPECT_TRUE(lib.isLoaded());
    // Indices follow decoratedNames and lie one above the places in callEveryOperation: getMPO_NL2
    // is 12 there and 13 here.
    QStringList answers = QVector<QString>(18, "true").toList();
    answers[13] = "false"; // _getMPO_NL2@24
    answers[17] = "false"; // _SetGender@4
    EXPECT_EQ(takeRecords("nl2.log"), resolutionRecords(answers, "1.3"));
    double d9[9] = {};
    double d19[19] = {};
    EXPECT_EQ(lib.getMPO_NL2(d19, 1, d9, d9, 4, 1), -1);
    // The fixed 0 of an option setter holds when its function resolved. A missing one still
    // answers -1, as SetGender shows beside SetExperience.
    EXPECT_EQ(lib.SetGender(2), -1);
    EXPECT_EQ(lib.SetExperience(1), 0);
}

TEST_F(Nl2LibraryTest, AFailingVersionFunctionReadsError)
{
    scriptResult("dllVersion", 1);
    Nl2Library lib(NL2_STANDIN_DIR);
    EXPECT_EQ(lib.dllVersion(), "error");
}

TEST_F(Nl2LibraryTest, EachBindingLoadsAndUnloadsTheLibraryAfresh)
{
    // The fixture's own handle would keep the library in memory and hide whether the binding
    // unloads it.
    standIn.close();
    const std::string path = std::string(NL2_STANDIN_DIR) + "/libNAL-NL2.so";
    for (int round = 0; round < 2; ++round) {
        {
            Nl2Library lib(NL2_STANDIN_DIR);
            EXPECT_TRUE(lib.isLoaded());
            // RTLD_NOLOAD gives a handle only if the library is already loaded. It also adds a
            // reference, which must be closed again or the check after the scope would find the
            // library still present.
            void *loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
            EXPECT_NE(loaded, nullptr);
            if (loaded)
                dlclose(loaded);
        }
        EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "round " << round;
        EXPECT_EQ(takeRecords("nl2.log").filter(" resolve result: true").size(), 18);
    }
    // The fixture's handle was closed at the start and is opened again here.
    ASSERT_TRUE(standIn.open(path));
}

TEST_F(Nl2LibraryTest, ARelativeFolderIsNeverSearched)
{
    // The library does lie in the current folder, so a search of "." would find it.
    QDir::setCurrent(NL2_STANDIN_DIR);
    Nl2Library lib(".");
    EXPECT_FALSE(lib.isLoaded());
}

TEST_F(Nl2LibraryTest, ALinuxLibraryIsSearchedForByThePlainName)
{
    // The leading underscore and the @ with its number are dropped.
    EXPECT_EQ(Nl2Library::platformName("_setBWC@8"), "setBWC");
    EXPECT_EQ(Nl2Library::platformName("_TccCouplerGain_NL2@68"), "TccCouplerGain_NL2");
}

} // namespace
