// The key dictionary: every family's rows as the file format fixes them.
#include <QSet>

#include "catalogue/ampparamlookups.h"
#include "files/pgmhandle.h"
#include "tests/files/programfilefixture.h"

namespace
{

// Maps a row's index to a map with one entry, whose key is the stored name and whose value is the
// key written in the file.
typedef QMap<int, QMap<QString, QString>> Section;

Section sectionOf(int ampType, const char *name)
{
    // value() gives an empty section for an unknown type or name and, unlike operator[], adds
    // nothing to the shared dictionary.
    return PGMHandle::keyDictionary.value(ampType).value(name);
}

// QMap returns its keys in ascending order, so the result can be compared directly with a list
// made by range().
QList<int> indexesOf(const Section &section)
{
    return section.keys();
}

// Both ends are included: range(0, 16, { 14 }) gives 0 to 13, then 15 and 16, sixteen indexes in
// all.
QList<int> range(int first, int last, std::initializer_list<int> skipped = {})
{
    QList<int> indexes;
    for (int index = first; index <= last; ++index) {
        if (std::find(skipped.begin(), skipped.end(), index) == skipped.end())
            indexes << index;
    }
    return indexes;
}

// The amp types that buildKeyDictionary has rows for. Types such as 24 and 100 are left out
// because it answers 1 for them and adds nothing.
const int familyTypes[] = { 2, 5, 1000, 6, 7, 8, 9, 10, 20, 16, 18, 19, 21, 23, 1001 };

} // namespace

class PgmKeyDictionaryTest : public ProgramFileTest
{
};

// Holes in the numbering are part of what is fixed here: type 10 has no configuration row 14, and
// type 7 has neither 6 nor 7. Closing such a hole would move the rows after it.
TEST_F(PgmKeyDictionaryTest, EachFamilyHasItsIndexes)
{
    struct Case {
        int ampType;
        QList<int> config;
        QList<int> params;
    };
    const Case cases[] = {
        { 2, range(0, 23), range(0, 28) },
        { 5, range(0, 6), range(0, 26) },
        { 1000, range(0, 6), range(0, 26) },
        { 6, range(0, 9), range(0, 26) },
        { 7, range(0, 17, { 6, 7 }), range(0, 26) },
        { 8, range(0, 24), range(0, 27) },
        { 9, range(0, 23, { 12 }), range(0, 23) },
        { 10, range(0, 16, { 14 }), range(0, 42) },
        { 20, range(0, 16, { 14 }), range(0, 42) },
        { 16, range(0, 23, { 12 }), range(0, 24) },
        { 18, range(0, 22, { 4 }), range(0, 24) },
        { 19, range(0, 14), range(0, 26) },
        { 21, range(0, 28), range(0, 26) },
        { 23, range(0, 21), range(0, 42) },
        { 1001, range(0, 19), range(0, 52) },
    };
    int rows = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ampType);
        EXPECT_EQ(PGMHandle::buildKeyDictionary(c.ampType), 0);
        EXPECT_EQ(indexesOf(sectionOf(c.ampType, "config")), c.config);
        EXPECT_EQ(indexesOf(sectionOf(c.ampType, "params")), c.params);
        for (const char *name : { "config", "params" }) {
            // Iterating a QMap yields its values, so entry is the name and key pair without its
            // index. The later tests take firstKey() and first() from such an entry and depend on
            // there being exactly one.
            for (const QMap<QString, QString> &entry : sectionOf(c.ampType, name))
                EXPECT_EQ(entry.size(), 1);
        }
        // Types 20 and 1000 share rows with 10 and 5, as the comparisons after the loop show, so
        // counting them would count the same rows twice.
        if (c.ampType != 20 && c.ampType != 1000)
            rows += c.config.size() + c.params.size();
    }
    // The sum over the thirteen remaining types, for example 24 + 29 = 53 for type 2 and 20 + 53 =
    // 73 for type 1001. A row added to or dropped from a family changes both its range and this
    // total.
    EXPECT_EQ(rows, 657);
    EXPECT_EQ(sectionOf(20, "params"), sectionOf(10, "params"));
    EXPECT_EQ(sectionOf(20, "config"), sectionOf(10, "config"));
    EXPECT_EQ(sectionOf(1000, "params"), sectionOf(5, "params"));
}

// Building is also repeatable: a second call for type 19 answers 0 again and leaves the dictionary
// equal to what it was.
TEST_F(PgmKeyDictionaryTest, TypesWithoutProgramFilesAddNothing)
{
    ASSERT_EQ(PGMHandle::buildKeyDictionary(19), 0);
    // The dictionary is static and may already hold families built by other tests, so the check
    // compares it with a copy taken here and does not expect a certain size.
    const PGMHandle::KeyDictionary before = PGMHandle::keyDictionary;
    for (int ampType : { 24, 100, -1, 0, 3 })
        EXPECT_EQ(PGMHandle::buildKeyDictionary(ampType), 1) << ampType;
    EXPECT_EQ(PGMHandle::keyDictionary, before);
    EXPECT_EQ(PGMHandle::buildKeyDictionary(19), 0);
    EXPECT_EQ(PGMHandle::keyDictionary, before);
}

TEST_F(PgmKeyDictionaryTest, KeysThatDifferFromTheirNames)
{
    struct Case {
        int ampType;
        const char *section;
        int index;
        const char *name;
        const char *key;
    };
    // Rows whose name and key are equal pin down the exact spelling, since capitals count: type 8
    // stores VC_Pos from the key VC_pos, and type 1001 has VC_StartUp where type 10 has
    // VC_Startup.
    const Case cases[] = {
        { 21, "config", 10, "number_of_programs", "number_of_programs" },
        { 19, "config", 8, "ATC", "Auto T-Coil" },
        { 19, "config", 9, "CoilPGM", "Coil Program" },
        { 19, "params", 0, "BEQ1_gain", "BEQ1" },
        { 19, "params", 13, "preamp_gain0", "preamp_gain CH0" },
        { 19, "params", 15, "Time_Constants", "Time Constants" },
        { 19, "params", 20, "threshold", "Channel threshold" },
        { 19, "params", 25, "FBC_Enable", "FBC" },
        { 18, "config", 3, "VC_pos", "VC_pos" },
        { 18, "config", 5, "TK_MAP", "TK_MAP" },
        { 18, "config", 13, "OutMode", "Output Mode" },
        { 18, "config", 22, "T3_POS", "T3_POS" },
        { 18, "params", 3, "CRL", "Channel A Ratio" },
        { 18, "params", 24, "Mic_Cal", "Mic_Cal" },
        { 7, "config", 5, "Dir_Spacing", "Dir Spacing" },
        { 7, "config", 8, "Power_On_Delay", "Power On Delay" },
        { 7, "config", 9, "Power_On_Level", "Power ON Level" },
        { 7, "config", 15, "Auto_Tcoil", "Auto TCoil" },
        { 7, "config", 17, "AlgVer_Minor", "AlgVer Minor" },
        { 7, "params", 9, "CD_threshold", "Channel D threshold" },
        { 9, "config", 13, "OutMode", "Output Mode" },
        { 9, "config", 20, "Mic_Expansion", "Mic Expansion" },
        { 9, "params", 3, "CRL", "Channel A Ratio" },
        { 8, "config", 3, "VC_Pos", "VC_pos" },
        { 8, "params", 3, "CA_ratio", "CA_ratio" },
        { 6, "config", 4, "Dir_Spacing", "Dir Spacing" },
        { 6, "params", 10, "time_const", "Time Constant" },
        { 2, "config", 22, "VC_pos", "VC_pos_4" },
        { 2, "params", 4, "lp_filter_corner", "LP_filter_corner" },
        { 2, "params", 3, "hp_filter_corner", "hp_filter_corner" },
        { 10, "config", 0, "VC_Startup", "VC_StartupVol" },
        { 10, "config", 12, "number_of_programs", "number_of_programs" },
        { 10, "config", 15, "POD", "POD" },
        { 1001, "config", 5, "number_of_programs", "number_of_programs" },
        { 1001, "config", 18, "VC_StartUp", "VC_StartUp" },
        { 1001, "params", 24, "C4_Ratio", "C4_Ratio" },
        { 1001, "params", 27, "C1_Ratio", "C1_Ratio" },
        { 1001, "params", 52, "TimeConstants6", "TimeConstants6" },
        { 23, "config", 7, "number_of_programs", "number_of_programs" },
        { 23, "params", 11, "BEQ12_gain", "BEQ12" },
        { 5, "params", 2, "CA_ratio", "Channel A Ratio" },
        { 5, "params", 11, "expansion", "Expansion" },
        { 16, "config", 13, "OutMode", "Output Mode" },
        { 16, "params", 8, "Noise_Reduction", "Noise_Reduction" },
        { 16, "params", 21, "matrix_gain", "Matrix Gain" },
    };
    for (const Case &c : cases) {
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(PGMHandle::buildKeyDictionary(c.ampType));
        // An index without a row would give an empty map here, and firstKey() requires at least
        // one entry. The indexes used must therefore lie in the ranges that
        // EachFamilyHasItsIndexes fixes.
        const QMap<QString, QString> entry = sectionOf(c.ampType, c.section).value(c.index);
        EXPECT_EQ(entry.firstKey(), c.name) << c.ampType << " " << c.section << " " << c.index;
        EXPECT_EQ(entry.first(), c.key) << c.ampType << " " << c.section << " " << c.index;
    }
}

// Configuration and program rows are counted together, because the reader tells blocks apart by
// repeated keys: a key used in both sections could not be placed by its text alone.
TEST_F(PgmKeyDictionaryTest, NamesAndKeysAreUniqueWithinAFamily)
{
    for (int ampType : familyTypes) {
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(PGMHandle::buildKeyDictionary(ampType));
        // A set drops duplicates, so its size equals the number of rows only if nothing repeats.
        // Names and keys have a set each, since a row may well use the same word for both.
        QSet<QString> names;
        QSet<QString> keys;
        int rows = 0;
        for (const char *name : { "config", "params" }) {
            for (const QMap<QString, QString> &entry : sectionOf(ampType, name)) {
                names << entry.firstKey();
                keys << entry.first();
                ++rows;
            }
        }
        EXPECT_EQ(names.size(), rows) << ampType;
        EXPECT_EQ(keys.size(), rows) << ampType;
    }
}

// A misspelt name would store a value that nothing reads: every name is one of
// the family's catalogue parameters, but for the positions, versions and
// reserved words that the catalogue keeps no range for.
TEST_F(PgmKeyDictionaryTest, EveryNameIsAParameterOfTheFamily)
{
    // The exception holds only for the listed types: VC_Startup may be unknown to the catalogue
    // for type 20, but type 10 uses the same name and must have a range for it.
    const QMap<QString, QList<int>> withoutRange = {
        { "AlgVer_Major", { 7 } },
        { "AlgVer_Minor", { 7 } },
        { "CoilPGM", { 19 } },
        { "OpMode", { 19 } },
        { "T1_POS", { 8, 9, 16, 18 } },
        { "T2_POS", { 8, 9, 16, 18 } },
        { "T3_POS", { 8, 9, 16, 18 } },
        { "VC_Pos", { 8 } },
        { "VC_Startup", { 20 } },
        { "VC_pos", { 2, 5, 1000, 6, 7, 9, 16, 18 } },
        { "aux2", { 2 } },
        { "aux3", { 2 } },
        { "trim_pos_1", { 2 } },
        { "trim_pos_2", { 2 } },
        { "trim_pos_3", { 2 } },
        { "trim_pos_4", { 2 } },
    };
    for (int ampType : familyTypes) {
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(PGMHandle::buildKeyDictionary(ampType));
        for (const char *name : { "config", "params" }) {
            for (const QMap<QString, QString> &entry : sectionOf(ampType, name)) {
                const bool known = findAmpParameter(ampType, entry.firstKey()) != nullptr;
                // The check works both ways. A name that is not listed must be in the catalogue,
                // and a listed one must not be, so an exception has to go once the catalogue gains
                // a range for that row.
                EXPECT_EQ(known, !withoutRange.value(entry.firstKey()).contains(ampType))
                    << ampType << " " << qPrintable(entry.firstKey());
            }
        }
    }
}
