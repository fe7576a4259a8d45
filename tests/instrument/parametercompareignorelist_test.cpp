#include "instrument/parametercompareignorelist.h"

#include <gtest/gtest.h>

namespace {

TEST(ParameterCompareIgnoreList, NamesAreSkippedByTheirPartsOrByTheFamilysList)
{
    ParameterCompareIgnoreList::fill();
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

TEST(ParameterCompareIgnoreList, FillingAgainGivesTheSameListsAndLeavesOthers)
{
    ParameterCompareIgnoreList::lists().insert(24, {"Extra"});
    ParameterCompareIgnoreList::fill();
    const QMap<int, QStringList> first = ParameterCompareIgnoreList::lists();
    ParameterCompareIgnoreList::fill();
    EXPECT_EQ(ParameterCompareIgnoreList::lists(), first);
    EXPECT_EQ(first.size(), 14);
    EXPECT_EQ(first.value(21), (QStringList{"Cal_Input", "Dir_Spacing", "Mic_Cal", "T1_POS", "T2_POS", "VC_Pos",
                                            "Active_PGM"}));
    EXPECT_EQ(first.value(24), QStringList{"Extra"});
    ParameterCompareIgnoreList::lists().remove(24);
}

} // namespace
