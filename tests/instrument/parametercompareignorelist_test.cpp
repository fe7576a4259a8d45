/*
 * Checks which parameters a comparison passes over, for each amp type. A name is skipped either by
 * a substring rule or because the type's own list holds it in exactly that spelling. The tests
 * take the two routes together, then hold the lists against the keys the catalogue and the session
 * tables really use, and finally pin the content and order of each list. A new list or name
 * therefore has to be entered in the expected table here as well.
 */
#include "instrument/parametercompareignorelist.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include "catalogue/ampparameters.h"
#include "database/familytables.h"

namespace
{

// The keys that the family's session tables store.
QStringList storedColumnsOf(int ampTypeCode)
{
    // A type without session tables yields an empty list, and its names are then held against the
    // catalogue rows alone.
    QStringList keys;
    if (const FamilyTables *family = familyTablesOf(ampTypeCode))
        for (const QVector<FamilyColumn> &columns : { family->fitting, family->config })
            for (const FamilyColumn &column : columns)
                keys << column.key;
    return keys;
}

// Type 24 has no list, yet MANF_reserve_3 is skipped there, which shows the substring route. Lists
// match by case: type 8 holds VC_Pos and so compares VC_pos, while type 19 does the opposite.
TEST(ParameterCompareIgnoreList, NamesAreSkippedByTheirPartsOrByTheFamilysList)
{
    struct Case {
        int ampType;
        const char *name;
        bool ignored;
    };
    // clang-format off
    const Case cases[] = {
        {24, "MANF_reserve_3", true}, {100, "AlgVer_Minor", true}, {24, "reserved2", true},
        {100, "EnvMod", true},        {5, "test", true},           {1001, "VcPosition", true},
        {1001, "VC_Pos", false},      {8, "VC_Pos", true},         {8, "VC_pos", false},
        {19, "VC_pos", true},         {19, "VC_Pos", false},       {21, "VC_Pos", true},
        {10, "Mic_Cal", true},        {10, "Mic_cal", false},      {20, "Mic_Cal", true},
        {24, "VC_Pos", false},        {7, "VC_Startup", true},     {2, "trim_pos_4", true},
        {23, "PlatformID", true},     {16, "C1_TK", false},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(isIgnoredCompareParameter(c.ampType, c.name), c.ignored)
            << c.ampType << " " << c.name;
}

TEST(ParameterCompareIgnoreList, EveryNameIsSpeltAsItsFamilysKey)
{
    // A name spelt otherwise than the family's key would never match, and the
    // comparison would count a difference that the list means to pass over.
    const QMap<int, QStringList> &lists = ParameterCompareIgnoreList::lists();
    EXPECT_EQ(lists.size(), 13);
    for (auto family = lists.cbegin(); family != lists.cend(); ++family) {
        // Keys come from two sources, the session tables and the parameter catalogue, and a name
        // may match in either.
        QStringList keys = storedColumnsOf(family.key());
        for (const AmpParameter &row : ampParameters)
            if (row.ampType == family.key())
                keys << row.key;
        for (const QString &name : family.value()) {
            // Finds keys that equal the name apart from case. The anchors keep longer keys that
            // merely contain it out. The name goes into the pattern unescaped, which works for
            // letters, digits and underscores.
            const QStringList alike = keys.filter(
                QRegularExpression("^" + name + "$", QRegularExpression::CaseInsensitiveOption));
            // A name without any counterpart is accepted; one with a counterpart must match it
            // exactly. The first entry is read just on failure, when the list cannot be empty.
            EXPECT_TRUE(alike.isEmpty() || alike.contains(name))
                << family.key() << " " << name.toStdString() << " is the key "
                << alike.first().toStdString();
        }
    }
}

// The thirteen lists, family by family in the order of their table, each name
// in its list's order; a name of another family's list that no substring
// catches is compared.
TEST(ParameterCompareIgnoreList, EachFamilyPassesOverItsOwnNamesInItsOwnOrder)
{
    const QList<QPair<int, QStringList>> expected {
        { 10, { "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "PlatformID" } },
        { 20, { "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "PlatformID" } },
        { 2,
            { "aux3", "trim_pos_1", "trim_pos_2", "trim_pos_3", "trim_pos_4", "VC_pos",
                "PlatformID" } },
        { 7, { "VC_pos", "Dir_Spacing", "T3_DIR", "Mic_Cal", "Cal_Input", "VC_Startup" } },
        { 18, { "VC_pos", "T1_POS", "T2_POS", "T3_POS" } },
        { 9, { "VC_pos", "T1_POS", "T2_POS", "T3_POS" } },
        { 16, { "VC_pos", "T1_POS", "T2_POS", "T3_POS" } },
        { 19, { "VC_pos" } },
        { 8, { "VC_Pos", "T1_POS", "T2_POS", "T3_POS" } },
        { 6, { "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal" } },
        { 1001, { "Cal_Input", "Dir_Spacing", "Mic_Cal" } },
        { 21,
            { "Cal_Input", "Dir_Spacing", "Mic_Cal", "T1_POS", "T2_POS", "VC_Pos", "Active_PGM" } },
        // Velion8's stored session has no volume-control map, so the map is
        // passed over too.
        { 23, { "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "PlatformID", "VC_Map" } },
    };
    const QMap<int, QStringList> &lists = ParameterCompareIgnoreList::lists();
    // Sorted below, since a QMap returns its keys in ascending order while the table has an order
    // of its own.
    QList<int> families;
    // The union of all lists is put to each family, so a name borrowed from another list is
    // noticed: PlatformID is skipped for type 10 but compared for type 7. This holds as long as no
    // substring rule catches a listed name.
    QSet<QString> everyName;
    for (const auto &[family, names] : expected) {
        families << family;
        everyName += QSet<QString>(names.begin(), names.end());
    }
    std::sort(families.begin(), families.end());
    EXPECT_EQ(lists.keys(), families)
        << "DO2 (5, 1000), Velion16 (24) and Calder (100) have no list";
    for (const auto &[family, names] : expected) {
        // Comparing the lists as a whole covers the order too, which the membership check below
        // would not notice.
        EXPECT_EQ(lists.value(family), names) << family;
        for (const QString &name : everyName)
            EXPECT_EQ(isIgnoredCompareParameter(family, name), names.contains(name))
                << family << " " << name.toStdString();
    }
}

} // namespace
