/*
 * Pins the contents of the ampParameters table: family sizes and positions, class and print
 * totals, rules for single fields, repeated keys, label lists and the independence of copies. The
 * table holds its data records first and one end record with ampType -1 after them, so loops over
 * the data stop at dataRecords and the end record is checked apart. The last test compares each
 * record with a row of a text file, while the earlier ones use figures written here. A deliberate
 * change to the table therefore needs both the numbers here and that file to follow.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QMap>
#include <QSet>

#include "catalogue/ampparameters.h"
#include "tests/catalogue/formatrows.h"
#include "tests/support/qttestsupport.h"

namespace
{

// Data records take positions 0 to 916. The end record sits at position 917, so the table's size
// is one more than this.
constexpr int dataRecords = 917;

struct FamilyCounts {
    int records = 0;
    int fitting = 0;
    int configuration = 0;
    int printedFitting = 0;
    int printedConfiguration = 0;
    QVector<int> positions;
};

// Groups the data records by ampType in one pass. The map creates a zeroed entry when a family
// first appears, and positions are appended in table order, so they compare directly with
// ascending lists. A paramClass other than 1 counts as configuration here; the well-formedness
// test is what limits the field to 1 and 2.
QMap<int, FamilyCounts> countByFamily()
{
    QMap<int, FamilyCounts> families;
    for (int i = 0; i < dataRecords; ++i) {
        const AmpParameter &p = ampParameters[i];
        FamilyCounts &f = families[p.ampType];
        ++f.records;
        f.positions.append(i);
        (p.paramClass == 1 ? f.fitting : f.configuration) += 1;
        if (p.printFlag == 1)
            (p.paramClass == 1 ? f.printedFitting : f.printedConfiguration) += 1;
    }
    return families;
}

// Both ends are included, so range(0, 51) gives 52 positions. A first above last gives an empty
// list.
QVector<int> range(int first, int last)
{
    QVector<int> positions;
    for (int i = first; i <= last; ++i)
        positions.append(i);
    return positions;
}

} // namespace

TEST(AmpParameterTable, HoldsEveryFamilyInTableOrderWithItsClassAndPrintSplits)
{
    struct Family {
        int code;
        QVector<int> positions;
        int fitting;
        int configuration;
        int printedFitting;
        int printedConfiguration;
    };
    // clang-format off
    const Family expected[] = {
        {7, range(0, 51), 37, 15, 3, 8},        {18, range(52, 103), 28, 24, 5, 6},
        {8, range(104, 154), 30, 21, 5, 7},     {1001, range(155, 228), 54, 20, 8, 12},
        {21, range(229, 286), 29, 29, 6, 13},   {23, range(287, 355), 44, 25, 3, 15},
        {24, range(356, 474), 92, 27, 18, 14},  {9, range(475, 525), 27, 24, 4, 7},
        {16, range(526, 577) << 617, 29, 24, 5, 7},
        {19, range(578, 616) << 618 << 619 << 620, 28, 14, 5, 7},
        {2, range(621, 670), 29, 21, 8, 1},     {5, range(671, 708), 29, 9, 3, 2},
        {6, range(709, 748), 29, 11, 3, 5},     {1000, range(749, 785), 29, 8, 3, 2},
        {10, range(786, 851), 45, 21, 3, 10},   {20, range(852, 916), 45, 20, 3, 11},
    };
    // clang-format on
    ASSERT_EQ(int(ampParameters.size()), dataRecords + 1);
    const QMap<int, FamilyCounts> families = countByFamily();
    // The loop below visits expected families alone, so this count is what catches an additional
    // one in the table.
    EXPECT_EQ(families.size(), int(std::size(expected)));
    for (const Family &f : expected) {
        SCOPED_TRACE(f.code);
        // value() returns an empty FamilyCounts for a missing family and inserts nothing, so the
        // comparison of positions then fails.
        const FamilyCounts actual = families.value(f.code);
        EXPECT_EQ(actual.positions, f.positions);
        EXPECT_EQ(actual.records, f.fitting + f.configuration);
        EXPECT_EQ(actual.fitting, f.fitting);
        EXPECT_EQ(actual.configuration, f.configuration);
        EXPECT_EQ(actual.printedFitting, f.printedFitting);
        EXPECT_EQ(actual.printedConfiguration, f.printedConfiguration);
    }
}

TEST(AmpParameterTable, TotalsOverAllFamilies)
{
    int fitting = 0, configuration = 0, printedFitting = 0, printedConfiguration = 0;
    int nonZeroDefaults = 0, negativeMinimums = 0, otherSteps = 0;
    for (int i = 0; i < dataRecords; ++i) {
        const AmpParameter &p = ampParameters[i];
        (p.paramClass == 1 ? fitting : configuration) += 1;
        if (p.printFlag == 1)
            (p.paramClass == 1 ? printedFitting : printedConfiguration) += 1;
        // A comparison adds 1 when true and 0 when false.
        nonZeroDefaults += p.defaultValue != 0;
        negativeMinimums += p.min < 0;
        otherSteps += p.step != 1;
    }
    // The two classes add up to the whole table: 604 + 313 = 917. Each of the four totals is also
    // the sum of its column in the family list above.
    EXPECT_EQ(fitting, 604);
    EXPECT_EQ(configuration, 313);
    EXPECT_EQ(printedFitting, 85);
    EXPECT_EQ(printedConfiguration, 127);
    EXPECT_EQ(nonZeroDefaults, 11);
    EXPECT_EQ(negativeMinimums, 19);
    EXPECT_EQ(otherSteps, 8);
}

TEST(AmpParameterTable, EveryDataRecordIsWellFormedAndTheEndRecordIsLast)
{
    for (int i = 0; i < dataRecords; ++i) {
        const AmpParameter &p = ampParameters[i];
        SCOPED_TRACE(i);
        EXPECT_NE(p.ampType, -1);
        // The label count and label index calculations divide by step, so zero must not occur in a
        // data record.
        EXPECT_GT(p.step, 0);
        EXPECT_LE(p.min, p.max);
        EXPECT_TRUE(p.paramClass == 1 || p.paramClass == 2);
        EXPECT_TRUE(p.printFlag == 0 || p.printFlag == 1);
        EXPECT_FALSE(p.key.isEmpty());
        EXPECT_FALSE(p.displayName.isEmpty());
    }
    const AmpParameter &end = ampParameters.back();
    EXPECT_EQ(end.ampType, -1);
    EXPECT_TRUE(end.key.isNull());
    EXPECT_TRUE(end.displayName.isNull());
    // The bitwise OR of the six numbers is zero only when each of them is zero, so one check
    // covers them all.
    EXPECT_EQ(end.defaultValue | end.min | end.max | end.step | end.paramClass | end.printFlag, 0);
    EXPECT_TRUE(end.valueLabels.isEmpty());
}

TEST(AmpParameterTable, OnlyThreeKeysOccurTwiceWithinAFamily)
{
    // The pair keeps equal keys of different families apart. QString compares with case, so keys
    // that differ only in case count as different too.
    QMap<QPair<int, QString>, QVector<int>> seen;
    for (int i = 0; i < dataRecords; ++i)
        seen[{ ampParameters[i].ampType, ampParameters[i].key }].append(i);
    QMap<QPair<int, QString>, QVector<int>> twice;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it.value().size() > 1)
            twice.insert(it.key(), it.value());
    }
    // The two positions matter to lookups by key, because a search from the front reaches the
    // lower one first.
    const QMap<QPair<int, QString>, QVector<int>> expected = {
        { { 16, "CoilPGM" }, { 560, 617 } },
        { { 10, "Switch_Tone" }, { 835, 845 } },
        { { 20, "Switch_Tone" }, { 901, 910 } },
    };
    EXPECT_EQ(twice, expected);
}

TEST(AmpParameterTable, LabelListsThatDoNotCoverTheRange)
{
    QStringList uneven;
    QVector<int> nullLabels;
    for (int i = 0; i < dataRecords; ++i) {
        const AmpParameter &p = ampParameters[i];
        // A range with both ends included has (max - min) / step + 1 values. For example, -20 to 0
        // in steps of 2 gives 20 / 2 + 1 = 11, so a list of twelve labels is reported as uneven.
        if (p.valueLabels.size() != (p.max - p.min) / p.step + 1)
            uneven.append(QString("%1 %2").arg(p.ampType).arg(p.key));
        for (const QString &label : p.valueLabels) {
            // A null QString compares equal to an empty one, so null labels have to be looked for
            // with isNull().
            if (label.isNull()) {
                nullLabels.append(i);
                // One null label is enough to list the record, so its position appears once
                // however many it has.
                break;
            }
        }
    }
    const QStringList expectedUneven = {
        "7 MPO1_level",
        "7 MPO2_level",
        "7 MPO3_level",
        "7 MPO4_level",
        "7 MPO5_level",
        "7 MPO6_level",
        "7 MPO7_level",
        "7 MPO Level",
        "7 VC_Startup",
        "18 Low Cut",
        "18 High Cut",
        "1001 VC_StartUp",
        "21 VC_Startup",
        "21 VC_Pos",
        "23 VC_pos",
        "23 VC_Digital_Startup",
        "24 Power_On_VC",
        "9 Cal_Input",
        "9 Low Cut",
        "9 High Cut",
        "16 Low Cut",
        "16 High Cut",
        "16 test",
        "19 Switch_Tone",
        "19 VC_pos",
        "2 number_of_programs",
        "2 Channel Crossover",
        "2 aux1",
        "5 test",
        "10 VC_Startup",
        "10 VC_pos",
        "20 VC_pos",
    };
    // Both lists are filled in table order, so the expected entries must stand in that order too.
    EXPECT_EQ(uneven, expectedUneven);
    EXPECT_EQ(nullLabels, (QVector<int> { 333, 620, 851, 907 }));
}

TEST(AmpParameterRecord, CopiesShareNothingThatTheTableCanSee)
{
    // One ordinary record and the end record, whose key is null, so that copying is tried with a
    // null string as well.
    for (const int position : { 24, dataRecords }) {
        SCOPED_TRACE(position);
        const AmpParameter &original = ampParameters[position];
        // QString and QStringList share their data until one side is changed. These values are
        // taken beforehand, so the checks after the block can tell whether changing the copy, or
        // destroying it, reached the table.
        const QString key = original.key;
        const QStringList labels = original.valueLabels;
        {
            AmpParameter copy(original);
            EXPECT_EQ(copy.ampType, original.ampType);
            EXPECT_EQ(copy.key, original.key);
            // Equality does not tell a null key from an empty one, so nullness is compared
            // separately.
            EXPECT_EQ(copy.key.isNull(), original.key.isNull());
            EXPECT_EQ(copy.displayName, original.displayName);
            EXPECT_EQ(copy.defaultValue, original.defaultValue);
            EXPECT_EQ(copy.min, original.min);
            EXPECT_EQ(copy.max, original.max);
            EXPECT_EQ(copy.step, original.step);
            EXPECT_EQ(copy.paramClass, original.paramClass);
            EXPECT_EQ(copy.valueLabels, original.valueLabels);
            EXPECT_EQ(copy.printFlag, original.printFlag);
            copy.key = "changed";
            copy.valueLabels.append("extra");
        }
        EXPECT_EQ(original.key, key);
        EXPECT_EQ(original.valueLabels, labels);
    }
}

// Every record, field by field, is the row the format gives its position.
TEST(AmpParameterTable, EveryRecordIsTheRowOfTheFormat)
{
    QString problem;
    // The KRT_TEST_DATA environment variable, when set, replaces the data directory that was
    // compiled in.
    const QVector<FormatRow> rows
        = readFormatRows(QDir(qEnvironmentVariable("KRT_TEST_DATA", KRT_TEST_DATA_DIR))
                             .filePath("catalogue/rows.txt"),
            &problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_EQ(rows.size(), dataRecords);
    QVector<int> positions;
    for (const FormatRow &row : rows)
        positions << row.position;
    // Rows may stand in any order in the file. As their number is already known to match, the
    // sorted positions equal 0 to 916 only if none is repeated and none is left out.
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, range(0, dataRecords - 1)) << "each position once";
    for (const FormatRow &row : rows) {
        // The check of the positions above does not stop the test when it fails, so the bounds are
        // asserted again before the position is used as an index.
        ASSERT_GE(row.position, 0);
        ASSERT_LT(row.position, dataRecords);
        const AmpParameter &p = ampParameters[row.position];
        SCOPED_TRACE(
            QString("%1 %2 %3").arg(row.position).arg(row.ampType).arg(row.key).toStdString());
        EXPECT_EQ(p.ampType, row.ampType);
        EXPECT_EQ(p.key, row.key);
        EXPECT_EQ(p.displayName, row.displayName);
        EXPECT_EQ(p.defaultValue, row.defaultValue);
        EXPECT_EQ(p.min, row.min);
        EXPECT_EQ(p.max, row.max);
        EXPECT_EQ(p.step, row.step);
        EXPECT_EQ(p.paramClass, row.paramClass);
        EXPECT_EQ(p.printFlag, row.printFlag);
        EXPECT_EQ(p.valueLabels, row.labels);
        // The comparison of the label lists treats null and empty labels as equal. This list
        // records which ones are null, so that the difference is checked too.
        QVector<bool> nulls;
        for (const QString &label : p.valueLabels)
            nulls << label.isNull();
        EXPECT_EQ(nulls, row.nullLabels) << "null labels";
    }
}
