/*
 * Tests what the environmental corrections share across families: the map between environment
 * names and codes, the log record of each correction, the first setting each family makes, and the
 * catalogue's ranges. The fixture builds the name map from the source texts before each test, and
 * the translation test rebuilds it with a translator installed. The range test first finds out
 * which parameters a family's corrections write, then runs all codes from many start levels and
 * expects no clamp records.
 */
#include <QCoreApplication>
#include <QTranslator>

#include "catalogue/ampparamlookups.h"

#include "tests/fitting/correctionfixture.h"

namespace
{

class EnvironmentCorrectionTest : public CorrectionTest
{
};

// Translates two environment names as another language would, and "None" too,
// which the map must never take.
class GermanNames : public QTranslator
{
public:
    QString translate(const char *context, const char *text, const char *, int) const override
    {
        // A null string means no translation, so Qt goes on to the source text. Texts of other
        // contexts must pass through untouched.
        if (QString(context) != "GenericAmp")
            return QString();
        const QString source(text);
        if (source == "Nature")
            return "Natur";
        if (source == "Music")
            return "Musik";
        if (source == "None")
            return "Keine";
        // Names not listed above stay in English, which gives the map a mix of both languages.
        return QString();
    }
    // A translator with no loaded file counts as empty by default. This one holds its texts in
    // code, so it has to say that it is not.
    bool isEmpty() const override { return false; }
};

TEST_F(EnvironmentCorrectionTest, NamesAndCodes)
{
    EXPECT_EQ(environments.size(), 9);
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "None"), -1);
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "Music"), 5);
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "Moderate Noise"), 2);
    // An empty or unknown name gives 0, the same code as AutoFit, so a caller can't tell them
    // apart by the code.
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, ""), 0);
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "Office"), 0);
    EXPECT_EQ(EnvironmentNames::getEnvironmentName(environments, 7), "Nature");
    EXPECT_EQ(EnvironmentNames::getEnvironmentName(environments, -1), "None");
    EXPECT_EQ(EnvironmentNames::getEnvironmentName(environments, 0), "AutoFit");
    EXPECT_EQ(EnvironmentNames::getEnvironmentName(environments, 8), "");
    // The lookups of unknown names above must not add entries, as the index operator of a
    // non-const QMap would.
    EXPECT_EQ(environments.size(), 9);

    // A rebuild has to start from an empty map. Otherwise the extra name would survive and the
    // size would be 10.
    environments.insert("Office", 3);
    EnvironmentNames::buildEnvironmentMap(environments);
    EXPECT_EQ(environments.size(), 9);
    EXPECT_FALSE(environments.contains("Office"));
}

TEST_F(EnvironmentCorrectionTest, NamesFollowTheTranslationOfTheirBuild)
{
    // QCoreApplication keeps using argc and argv, so both must live as long as the object. The
    // name is an array because argv needs writable characters.
    int argc = 1;
    char name[] = "test";
    char *argv[] = { name };
    // Translators can only be installed while an application object exists.
    QCoreApplication application(argc, argv);
    GermanNames german;
    QCoreApplication::installTranslator(&german);
    EnvironmentNames::buildEnvironmentMap(environments);
    // The map holds the texts of the moment it was built, so removing the translator must not
    // change the lookups below.
    QCoreApplication::removeTranslator(&german);

    EXPECT_EQ(EnvironmentNames::getEnvironmentName(environments, 7), "Natur");
    EXPECT_EQ(EnvironmentNames::getEnvironmentName(environments, -1), "None");
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "Musik"), 5);
    // The English name is no longer a key, so it falls back to 0 like any unknown name.
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "Music"), 0);
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "High Noise"), 3);

    // Without the translator the rebuild brings back the English names and drops the German ones.
    EnvironmentNames::buildEnvironmentMap(environments);
    EXPECT_EQ(EnvironmentNames::getEnvironmentCode(environments, "Musik"), 0);
    EXPECT_EQ(EnvironmentNames::getEnvironmentName(environments, 7), "Nature");
}

TEST_F(EnvironmentCorrectionTest, EveryCorrectionLeavesOneRecord)
{
    const QMap<QString, int> none;
    correct(23, 5, none);
    // Type 17 has no preset, and codes 8 and -1 have no list, yet each of these runs must leave
    // its record too.
    correct(17, 2, none);
    correct(100, 8, none);
    correct(100, -1, none);
    // The direct call works on program 3. Dropping the earlier writes first leaves only its own
    // for the prefix check.
    store.forget();
    EnvironmentCorrection(store, environments).Apply_Enviromental_Correction(3, 4);
    EXPECT_EQ(takeRecords("qel.log"),
        QStringList({ "Apply_Enviromental_Correction(2,5)   Music",
            "Apply_Enviromental_Correction(2,2)   Moderate Noise",
            "Apply_Enviromental_Correction(2,8)   ", "Apply_Enviromental_Correction(2,-1)   None",
            "Apply_Enviromental_Correction(3,4)   Car Noise" }));
    // With no writes at all the loop below would pass without checking anything.
    EXPECT_FALSE(store.writes.isEmpty());
    for (const QString &write : store.writes)
        EXPECT_TRUE(write.startsWith("3:")) << write.toStdString();
}

// Codes without a list make only the family's first setting, without a read;
// a type without a preset changes nothing.
TEST_F(EnvironmentCorrectionTest, CodesWithoutAListMakeOnlyTheFirstSetting)
{
    // Expected writes by amplifier type. An empty list means the type has no preset, so not even
    // the feedback switch is written.
    const QMap<int, QStringList> firstSettings = {
        { 2, {} },
        { 18, {} },
        { -1, {} },
        { 17, {} },
        { 22, {} },
        { 100, { "FBC_ENABLED=1" } },
        { 5, { "FBC_Enable=1" } },
        { 1000, { "FBC_Enable=1" } },
        { 6, { "FBC_Enable=1" } },
        { 7, { "FBC_Enable=1" } },
        { 8, { "FBC_Enable=1" } },
        { 9, { "FBC_Enable=1" } },
        { 10, { "FBC_Enable=1" } },
        { 20, { "FBC_Enable=1" } },
        { 16, { "FBC_Enable=1" } },
        { 19, { "FBC_Enable=1" } },
        { 21, { "FBC_Enable=1" } },
        { 23, { "FBC_Enable=1" } },
        { 24, { "FBC_Enable=1" } },
        { 1001, { "FBC_Enable=1" } },
    };
    // Both spellings of the switch are already 1. The write is still expected, because the first
    // setting is made without looking at the old value.
    const QMap<QString, int> fitted
        = { { "FBC_Enable", 1 }, { "FBC_ENABLED", 1 }, { "BEQ1_gain", 9 } };
    for (auto type = firstSettings.cbegin(); type != firstSettings.cend(); ++type) {
        for (int code : { 0, 6, -1, 8, 1000, -7 }) {
            SCOPED_TRACE(QString("type %1, code %2").arg(type.key()).arg(code).toStdString());
            correct(type.key(), code, fitted);
            EXPECT_EQ(correctedWrites(), type.value());
            EXPECT_TRUE(store.reads.isEmpty());
        }
    }
}

// The Velion16 switch is written under the key the other families use; the
// family's own feedback parameter stays as it is.
TEST_F(EnvironmentCorrectionTest, Velion16WritesTheSharedFeedbackKey)
{
    // FBC_Enable is absent at the start, so its value shows that the correction wrote it.
    correct(24, 3, { { "Feedback_Canceller", 0 } });
    EXPECT_EQ(store.program(corrected).value("FBC_Enable"), 1);
    EXPECT_EQ(store.program(corrected).value("Feedback_Canceller"), 0);
}

} // namespace

namespace
{

// The parameters a family's corrections touch: those an empty program gains.
QStringList touchedKeys(FakeProgramParameters &store, int type)
{
    QStringList keys;
    for (int code = 1; code <= 7; ++code) {
        // The type comes first because the store keeps its programs per type, and the next line
        // clears the program of the current one.
        store.type = type;
        // Clearing before each code makes every key found afterwards one that this code wrote.
        store.program(2).clear();
        EnvironmentCorrection(store, QMap<QString, int>()).Apply_Enviromental_Correction(2, code);
        for (const QString &key : store.program(2).keys())
            if (!keys.contains(key))
                keys << key;
    }
    return keys;
}

// Families whose every rule stays inside the catalogue's ranges: from any
// start inside them, nothing is written outside.
TEST_F(EnvironmentCorrectionTest, InRangeProgramsStayInRange)
{
    for (int type : { 5, 1000, 6, 7, 10, 20, 23, 24, 1001 }) {
        const QStringList keys = touchedKeys(store, type);
        for (int level = 0; level <= 47; ++level) {
            QMap<QString, int> start;
            // Each parameter gets the same level, held to its own range: with a range of 0 to 15,
            // level 20 starts at 15. qBound needs a minimum no greater than the maximum.
            for (const QString &key : keys)
                start.insert(
                    key, qBound(ampParamMinOr(type, key, 0), level, ampParamMaxOr(type, key, 1)));
            for (int code = 1; code <= 7; ++code) {
                correct(type, code, start);
                EXPECT_TRUE(store.clamps.isEmpty())
                    << "type " << type << " code " << code << " level " << level << ": "
                    << store.clamps.join(", ").toStdString();
            }
        }
    }
}

} // namespace
