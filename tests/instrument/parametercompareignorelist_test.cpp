#include "instrument/parametercompareignorelist.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "catalogue/ampparameters.h"
#include "database/familytables.h"

namespace {

// The keys that the family's session tables store.
QStringList storedColumnsOf(int ampTypeCode)
{
    QStringList keys;
    if (const FamilyTables *family = familyTablesOf(ampTypeCode))
        for (const QVector<FamilyColumn> &columns : {family->fitting, family->config})
            for (const FamilyColumn &column : columns)
                keys << column.key;
    return keys;
}

TEST(ParameterCompareIgnoreList, NamesAreSkippedByTheirPartsOrByTheFamilysList)
{
    struct Case {
        int ampType;
        const char *name;
        bool ignored;
    };
    const Case cases[] = {
        {24, "MANF_reserve_3", true}, {100, "AlgVer_Minor", true}, {24, "reserved2", true},
        {100, "EnvMod", true},        {5, "test", true},           {1001, "VcPosition", true},
        {1001, "VC_Pos", false},      {8, "VC_Pos", true},         {8, "VC_pos", false},
        {19, "VC_pos", true},         {19, "VC_Pos", false},       {21, "VC_Pos", true},
        {10, "Mic_Cal", true},        {10, "Mic_cal", false},      {20, "Mic_Cal", true},
        {24, "VC_Pos", false},        {7, "VC_Startup", true},     {2, "trim_pos_4", true},
        {23, "PlatformID", true},     {16, "C1_TK", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isIgnoredCompareParameter(c.ampType, c.name), c.ignored) << c.ampType << " " << c.name;
}

TEST(ParameterCompareIgnoreList, EveryNameIsSpeltAsItsFamilysKey)
{
    // A name spelt otherwise than the family's key would never match, and the
    // comparison would count a difference that the list means to pass over.
    const QMap<int, QStringList> &lists = ParameterCompareIgnoreList::lists();
    EXPECT_EQ(lists.size(), 13);
    for (auto family = lists.cbegin(); family != lists.cend(); ++family) {
        QStringList keys = storedColumnsOf(family.key());
        for (const AmpParameter &row : ampParameters)
            if (row.ampType == family.key())
                keys << row.key;
        for (const QString &name : family.value()) {
            const QStringList alike = keys.filter(QRegularExpression("^" + name + "$",
                                                                     QRegularExpression::CaseInsensitiveOption));
            EXPECT_TRUE(alike.isEmpty() || alike.contains(name))
                << family.key() << " " << name.toStdString() << " is the key " << alike.first().toStdString();
        }
    }
    EXPECT_EQ(lists.value(21), (QStringList{"Cal_Input", "Dir_Spacing", "Mic_Cal", "T1_POS", "T2_POS", "VC_Pos",
                                            "Active_PGM"}));
}

} // namespace
