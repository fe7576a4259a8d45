#ifndef TESTS_CATALOGUE_ROWS_FAMILYCHECK_H
#define TESTS_CATALOGUE_ROWS_FAMILYCHECK_H

#include "catalogue/ampparameterrow.h"

#include <gtest/gtest.h>

#include <string>

// What the position table says of one family (or one run of its rows) inside a
// slice of the catalogue.
struct FamilyShape {
    int ampType;
    int firstPosition; // table position of the first row
    int count;
    const char *firstKey;
    const char *lastKey;
    int fitting; // class 1 rows
    int configuration; // class 2 rows
    int printedFitting; // class 1 rows with print flag 1
    int printedConfiguration; // class 2 rows with print flag 1
};

// A row picked out by its table position, with its label list's length and ends.
struct SpotRow {
    int position;
    const char *key;
    int labelCount;
    const char *firstLabel;
    const char *lastLabel;
};

// A row whose default or step is not the usual 0 and 1.
struct RangeRow {
    int position;
    int defaultValue;
    int min;
    int max;
    int step;
};

// A null text reads "<null>".
inline std::string text(const char *s)
{
    return s ? std::string(s) : std::string("<null>");
}

// Checks that the rows stand together at their positions and that their counts,
// ends and class and print-flag splits are those of the table.
inline void expectFamily(const AmpParameterRows &slice, int slicePosition, const FamilyShape &f)
{
    SCOPED_TRACE("family " + std::to_string(f.ampType) + " at " + std::to_string(f.firstPosition));
    const int begin = f.firstPosition - slicePosition;
    ASSERT_GE(begin, 0);
    ASSERT_LE(begin + f.count, slice.count);
    int fitting = 0, configuration = 0, printedFitting = 0, printedConfiguration = 0;
    for (int i = begin; i < begin + f.count; ++i) {
        const AmpParameterRow &row = slice.rows[i];
        SCOPED_TRACE("position " + std::to_string(slicePosition + i) + " " + text(row.key));
        EXPECT_EQ(row.ampType, f.ampType);
        EXPECT_NE(row.key, nullptr);
        EXPECT_NE(row.displayName, nullptr);
        EXPECT_NE(row.step, 0);
        EXPECT_LE(row.min, row.max);
        EXPECT_GT(row.valueLabels.count, 0);
        EXPECT_TRUE(row.printFlag == 0 || row.printFlag == 1);
        fitting += row.paramClass == 1;
        configuration += row.paramClass == 2;
        printedFitting += row.paramClass == 1 && row.printFlag == 1;
        printedConfiguration += row.paramClass == 2 && row.printFlag == 1;
    }
    EXPECT_EQ(text(slice.rows[begin].key), f.firstKey);
    EXPECT_EQ(text(slice.rows[begin + f.count - 1].key), f.lastKey);
    EXPECT_EQ(fitting, f.fitting);
    EXPECT_EQ(configuration, f.configuration);
    EXPECT_EQ(printedFitting, f.printedFitting);
    EXPECT_EQ(printedConfiguration, f.printedConfiguration);
}

inline void expectSpotRow(const AmpParameterRows &slice, int slicePosition, const SpotRow &s)
{
    SCOPED_TRACE("position " + std::to_string(s.position));
    const int i = s.position - slicePosition;
    ASSERT_GE(i, 0);
    ASSERT_LT(i, slice.count);
    const AmpParameterRow &row = slice.rows[i];
    EXPECT_EQ(text(row.key), s.key);
    ASSERT_EQ(row.valueLabels.count, s.labelCount);
    EXPECT_EQ(text(row.valueLabels.labels[0]), text(s.firstLabel));
    EXPECT_EQ(text(row.valueLabels.labels[s.labelCount - 1]), text(s.lastLabel));
}

// Checks the listed rows' defaults and ranges, and that every other row of the
// slice has default 0 and step 1.
template <int N>
void expectRanges(const AmpParameterRows &slice, int slicePosition, const RangeRow (&ranges)[N])
{
    for (int i = 0; i < slice.count; ++i) {
        const AmpParameterRow &row = slice.rows[i];
        SCOPED_TRACE("position " + std::to_string(slicePosition + i) + " " + text(row.key));
        const RangeRow *listed = nullptr;
        for (const RangeRow &r : ranges)
            if (r.position == slicePosition + i)
                listed = &r;
        if (listed) {
            EXPECT_EQ(row.defaultValue, listed->defaultValue);
            EXPECT_EQ(row.min, listed->min);
            EXPECT_EQ(row.max, listed->max);
            EXPECT_EQ(row.step, listed->step);
        } else {
            EXPECT_EQ(row.defaultValue, 0);
            EXPECT_EQ(row.step, 1);
        }
    }
}

#endif
