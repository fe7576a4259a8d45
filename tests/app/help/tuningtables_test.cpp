/*
 * Pins the lists of labels that the tuning screens offer for an instrument family, and how the
 * global data picks a family and rebuilds its lists. The first tests ask tuningTablesOf() directly
 * for lengths, chosen labels, shared tables and gain steps. The later ones put families into the
 * two slots of glb_data, build, and compare the result with the direct answer. Because glb_data
 * outlives each test, those that fill the slots must empty them again. The last test covers the
 * separate table of frequency labels.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app/quilldata.h"
#include "app/tuningtables.h"
#include "instrument/genericamp.h"
#include "tests/support/qttestsupport.h"

namespace
{

// Kept in sorted order, because QMap::keys() returns sorted keys and the tests compare whole
// lists.
const QStringList tableKeys = { "BEQx", "CR", "MPO", "TK", "XFREQUE", "XFREQUEINDEX" };

// dB of one band-gain position: the distance of the first and last labels over
// the positions between them, a label that is no number ("Max") counting as 0.
double dbPerPosition(const QStringList &bandGain)
{
    return (bandGain.last().toDouble() - bandGain.first().toDouble()) / (bandGain.size() - 1);
}

} // namespace

TEST(TuningTables, ListLengthsPerFamily)
{
    // Expected list lengths, in the order of the initialisers below. The families -1, 17 and 22
    // stand for those without tables: all six keys must still be there, each with an empty list.
    struct Lengths {
        int family;
        int mpo, ratio, threshold, bandGain, bands;
    };
    // clang-format off
    const Lengths cases[] = {
        {2, 7, 7, 7, 7, 10},      {5, 7, 16, 7, 16, 12},    {1000, 7, 16, 7, 16, 12},
        {6, 7, 16, 7, 16, 12},    {7, 12, 16, 7, 21, 12},   {8, 7, 7, 7, 16, 12},
        {9, 7, 7, 7, 16, 12},     {16, 7, 7, 7, 16, 12},    {18, 7, 7, 7, 16, 12},
        {19, 7, 7, 7, 16, 12},    {21, 7, 7, 7, 16, 12},    {10, 16, 16, 8, 21, 12},
        {20, 16, 16, 8, 21, 12},  {23, 16, 16, 8, 21, 12},  {24, 12, 36, 32, 21, 16},
        {100, 41, 16, 7, 131, 16}, {1001, 12, 16, 16, 21, 12},
        {-1, 0, 0, 0, 0, 0},      {17, 0, 0, 0, 0, 0},      {22, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Lengths &c : cases) {
        SCOPED_TRACE(c.family);
        const QMap<QString, QStringList> t = tuningTablesOf(c.family);
        EXPECT_EQ(t.keys(), tableKeys);
        EXPECT_EQ(t["MPO"].size(), c.mpo);
        EXPECT_EQ(t["CR"].size(), c.ratio);
        EXPECT_EQ(t["TK"].size(), c.threshold);
        EXPECT_EQ(t["BEQx"].size(), c.bandGain);
        EXPECT_EQ(t["XFREQUE"].size(), c.bands);
        EXPECT_EQ(t["XFREQUEINDEX"].size(), c.bands);
        // A set drops duplicates, so equal sizes mean that no label occurs twice in a list and a
        // label leads back to one position.
        for (const QString &key : tableKeys)
            EXPECT_EQ(QSet<QString>(t[key].begin(), t[key].end()).size(), t[key].size())
                << key.toStdString();
        // Starting at -1 lets the first index be 0. Indexes must rise strictly and end at 64 at
        // the latest, the last of the 65 points counted in the frequency label test. A text that
        // is no number reads as 0 and fails as soon as it is not the first.
        int previous = -1;
        for (const QString &point : t["XFREQUEINDEX"]) {
            EXPECT_GT(point.toInt(), previous);
            EXPECT_LE(point.toInt(), 64);
            previous = point.toInt();
        }
    }
}

TEST(TuningTables, LabelsAtChosenPositions)
{
    // Positions count from zero. The three gain labels of family 100 show the scale: "-50" at 0,
    // "0" at 50 and "80" at 130, one dB per position.
    struct Label {
        int family;
        const char *key;
        int position;
        const char *text;
    };
    // clang-format off
    const Label cases[] = {
        {24, "TK", 0, "20"},       {24, "TK", 3, "26"},        {24, "TK", 31, "82"},
        {24, "CR", 0, "1.0"},      {24, "CR", 1, "1.03"},      {24, "CR", 15, "1.60"},
        {24, "CR", 34, "6.67"},    {24, "CR", 35, "8.00"},     {100, "CR", 10, "2.0"},
        {100, "CR", 11, "2.22"},   {21, "CR", 5, "2.56"},      {18, "CR", 5, "2.65"},
        {100, "MPO", 0, "70"},     {100, "MPO", 40, "150"},    {100, "BEQx", 0, "-50"},
        {100, "BEQx", 50, "0"},    {100, "BEQx", 130, "80"},   {7, "MPO", 0, "Off"},
        {7, "MPO", 1, "Max"},      {7, "MPO", 11, "-20"},      {10, "MPO", 15, "-28"},
        {9, "MPO", 0, "Max"},      {9, "MPO", 6, "-24"},       {2, "MPO", 6, "-20"},
        {18, "BEQx", 0, "-30"},    {18, "BEQx", 14, "-2"},     {18, "BEQx", 15, "Max"},
        {23, "BEQx", 0, "-40"},    {23, "BEQx", 20, "Max"},    {5, "BEQx", 0, "-33"},
        {5, "BEQx", 15, "6"},      {2, "BEQx", 3, "-2.5"},     {1001, "TK", 15, "64"},
        {10, "TK", 7, "75"},       {7, "TK", 0, "45"},         {6, "TK", 6, "70"},
        {2, "XFREQUE", 9, "6500"}, {2, "XFREQUEINDEX", 9, "61"}, {7, "XFREQUE", 0, "0"},
        {7, "XFREQUE", 8, "4250"}, {7, "XFREQUEINDEX", 11, "62"}, {24, "XFREQUE", 0, "200"},
        {24, "XFREQUEINDEX", 12, "59"}, {100, "XFREQUE", 15, "7750"},
        {100, "XFREQUEINDEX", 0, "4"},
    };
    // clang-format on
    for (const Label &c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + " " + c.key + " " + std::to_string(c.position));
        const QStringList list = tuningTablesOf(c.family)[c.key];
        // Stops the test before an index past the end of a list that is too short.
        ASSERT_LT(c.position, list.size());
        EXPECT_EQ(list[c.position], c.text);
    }
}

TEST(TuningTables, FamiliesThatShareTables)
{
    for (const QVector<int> &group : { QVector<int> { 5, 1000, 6 }, QVector<int> { 10, 20, 23 },
             QVector<int> { 9, 16, 18, 19 } }) {
        // Whole maps are compared with the first family of the group, so one differing label in
        // one of the six lists is enough to fail.
        for (int family : group)
            EXPECT_EQ(tuningTablesOf(family), tuningTablesOf(group.first())) << family;
    }
    EXPECT_NE(tuningTablesOf(21), tuningTablesOf(18)); // Velion4's sixth ratio
}

TEST(TuningTables, BandGainStepInDecibels)
{
    struct Step {
        int family;
        double db;
    };
    // Family 5 runs from "-33" to "6" in 16 labels, 39 / 15 = 2.6; family 100 has 130 dB over 130
    // positions, 1.0.
    for (const Step &c : { Step { 18, 2.0 }, Step { 7, 2.0 }, Step { 2, 2.5 }, Step { 5, 2.6 },
             Step { 6, 2.6 }, Step { 100, 1.0 } }) {
        SCOPED_TRACE(c.family);
        EXPECT_DOUBLE_EQ(dbPerPosition(tuningTablesOf(c.family)["BEQx"]), c.db);
    }
}

TEST(TuningTables, BuildWithoutInstrumentsLeavesSixEmptyLists)
{
    // The slots are global, so this checks that no earlier test left an instrument in them.
    ASSERT_EQ(glb_data.ha1.ampType(), -1);
    ASSERT_EQ(glb_data.ha2.ampType(), -1);
    // A list left from before gives the build something to clear. Building twice shows that a
    // repeat adds nothing.
    glb_data.tuningTables["BEQx"] = tuningTablesOf(100)["BEQx"];
    glb_data.buildTuningTables();
    glb_data.buildTuningTables();
    EXPECT_EQ(glb_data.tuningTables.keys(), tableKeys);
    for (const QString &key : tableKeys)
        EXPECT_TRUE(glb_data.tuningTables[key].isEmpty()) << key.toStdString();
}

namespace
{

// Puts instruments of the given families into the two slots for one test.
class TuningTablesOfTheSlots : public ::testing::Test
{
protected:
    // Other tests rely on finding both slots empty, and -1 is the empty slot.
    void TearDown() override { hold(-1, -1); }

    static void hold(int first, int second)
    {
        glb_data.ha1.setAmpType(first);
        glb_data.ha2.setAmpType(second);
    }
};

TEST_F(TuningTablesOfTheSlots, FirstSlotDecidesUnlessItIsEmpty)
{
    struct Slots {
        int first, second, family;
    };
    // Only -1 counts as empty. Family 17 has no tables but still occupies the first slot, so { 17,
    // 18 } gives empty lists and not those of 18.
    const Slots cases[] = {
        { -1, 18, 18 },
        { 21, 23, 21 },
        { 23, 21, 23 },
        { 24, -1, 24 },
        { 17, 18, 17 },
        { -1, -1, -1 },
    };
    for (const Slots &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
        hold(c.first, c.second);
        glb_data.buildTuningTables();
        EXPECT_EQ(glb_data.tuningTables, tuningTablesOf(c.family));
    }
}

TEST_F(TuningTablesOfTheSlots, EachBuildReplacesTheListsOfTheBuildBefore)
{
    // The longer list comes first: 131 labels must shrink to 16, so labels that were kept or
    // appended would show in the size.
    hold(100, -1);
    glb_data.buildTuningTables();
    ASSERT_EQ(glb_data.tuningTables["BEQx"].size(), 131);
    hold(9, -1);
    glb_data.buildTuningTables();
    glb_data.buildTuningTables();
    EXPECT_EQ(glb_data.tuningTables["BEQx"].size(), 16);
    EXPECT_EQ(glb_data.tuningTables, tuningTablesOf(9));
}

TEST(FrequencyLabels, SixtyFivePointsWithReverseLookups)
{
    glb_data.frequencyLabels.clear();
    glb_data.buildFrequencyLabels();
    glb_data.buildFrequencyLabels();
    const QHash<int, QString> &labels = glb_data.frequencyLabels;
    // The second build must not add to the table. Distinct labels matter because key() searches by
    // value and could return either of two points with the same label.
    ASSERT_EQ(labels.size(), 65);
    QSet<QString> distinct;
    for (int point = 0; point < 65; ++point)
        distinct.insert(labels.value(point));
    EXPECT_EQ(distinct.size(), 65);

    struct Point {
        const char *label;
        int point;
    };
    const Point cases[] = { { "200", 0 }, { "250", 4 }, { "500", 16 }, { "750", 23 }, { "1k", 28 },
        { "1.34k", 33 }, { "1.5k", 35 }, { "1.58k", 36 }, { "2k", 40 }, { "2.25k", 42 },
        { "3k", 47 }, { "3.18k", 48 }, { "4k", 52 }, { "4.5k", 54 }, { "5k", 56 }, { "6k", 59 },
        { "8k", 64 }, { "125", 0 } };
    // key() returns its second argument, 0, for a label it does not find, so an answer of 0 alone
    // does not tell an unknown label from the first point.
    for (const Point &c : cases)
        EXPECT_EQ(labels.key(c.label, 0), c.point) << c.label;
    EXPECT_EQ(labels.value(29), "1.06k");
    EXPECT_EQ(labels.value(63), "7.55k");
}

} // namespace
