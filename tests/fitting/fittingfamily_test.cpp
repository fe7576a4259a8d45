/*
 * Checks the family lookup against a table written out by hand, so a changed family row must be
 * changed here too. The first test goes through the table, compares every listed property with
 * what the lookup returns, and collects the codes it met. It then uses that collection to prove
 * that no code of the instrument's family list was left out. The second test covers the other
 * side, codes that belong to no family.
 */
#include "fitting/fittingfamily.h"

#include <gtest/gtest.h>

#include <QSet>

#include "instrument/amptypecode.h"

namespace
{

// What the fittings know of a family: the library fit and its NAL-NL2 record
// (the channels of the record), the data version the fits pass, the channel
// layout NAL-NL2 is told, and the NAL-NL2 real-ear targets of manufacturer 39.
struct Row {
    int code;
    FitEntry fit;
    // Zero stands for no record. The value can differ from channels below: code 16 has record 2
    // but is laid out with four channels.
    int nl2Record;
    // 1 for all families but codes 5 and 24, which pass their own code number.
    int dataVersion;
    int channels;
    int wideBandCompThresh;
    QVector<double> crossovers;
    QVector<int> centres;
    bool nl2ForManufacturer39;
    // An empty text means that targets are expected but their header is not compared, as for code
    // 19.
    const char *realEarHeader; // null: no real-ear targets
};

// In these shared layouts n channels have n - 1 crossovers and n + 1 centres, the first centre
// being 0: two channels take one crossover and three centres, eight take seven and nine.
const QVector<double> twoChannelCrossovers { 1750 };
const QVector<int> twoChannelCentres { 0, 9, 13 };
const QVector<double> fourChannelCrossovers { 750, 1750, 3750 };
const QVector<int> fourChannelCentres { 0, 6, 9, 13, 15 };
const QVector<double> eightChannelCrossovers { 375, 750, 1250, 1750, 2750, 3750, 5750 };
const QVector<int> eightChannelCentres { 0, 3, 6, 9, 11, 13, 14, 15, 17 };

TEST(FittingFamily, EachFamilyFitsWithItsEntryRecordAndLayout)
{
    // clang-format off
    const Row rows[] = {
        {2, FitEntry::vx, 2, 1, 2, 50, twoChannelCrossovers, twoChannelCentres, false, nullptr},
        {5, FitEntry::vx, 4, 5, 4, 50, fourChannelCrossovers, fourChannelCentres, false, nullptr},
        {1000, FitEntry::vx, 4, 1, 4, 50, fourChannelCrossovers, fourChannelCentres, false, nullptr},
        {6, FitEntry::vx3, 4, 1, 4, 50, fourChannelCrossovers, fourChannelCentres, false, nullptr},
        {7, FitEntry::brisko, 4, 1, 4, 50, fourChannelCrossovers, fourChannelCentres, false, nullptr},
        {8, FitEntry::halcyra450, 4, 1, 4, 50, fourChannelCrossovers, fourChannelCentres, false,
            nullptr},
        {9, FitEntry::tarn, 2, 1, 2, 50, twoChannelCrossovers, twoChannelCentres, false, nullptr},
        {10, FitEntry::cadmo, 8, 1, 8, 55, eightChannelCrossovers, eightChannelCentres, true,
            "== Cadmo "},
        {20, FitEntry::cadmo, 8, 1, 8, 55, eightChannelCrossovers, eightChannelCentres, true,
            "== Miravo "},
        {16, FitEntry::tarnNr, 2, 1, 4, 50, fourChannelCrossovers, fourChannelCentres, false,
            nullptr},
        {18, FitEntry::halcyra, 2, 1, 2, 50, twoChannelCrossovers, twoChannelCentres, false,
            nullptr},
        // The four-channel real-ear targets carry a header of their own.
        {19, FitEntry::varnellEg, 4, 1, 4, 50, fourChannelCrossovers, fourChannelCentres, true, ""},
        {21, FitEntry::velion4, 4, 1, 4, 45, fourChannelCrossovers, fourChannelCentres, false,
            nullptr},
        {23, FitEntry::velion8, 8, 1, 8, 55, eightChannelCrossovers, eightChannelCentres, true,
            "== Velion8 "},
        // No NAL-NL2 record has sixteen channels: a Velion16 keeps to the own
        // prescription.
        {24, FitEntry::velion16, 0, 24, 16, 31, {125, 250, 500, 1000, 2000, 4000, 8000},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, true, nullptr},
        {100, FitEntry::calder, 8, 1, 8, 50, {375, 875, 1375, 1875, 2875, 3875, 5625},
            {0, 4, 6, 8, 10, 11, 13, 14, 17}, false, nullptr},
        {1001, FitEntry::velion6, 6, 1, 6, 50, {750, 1750, 2750, 3750, 5750},
            {0, 6, 9, 13, 11, 15, 17}, false, nullptr},
    };
    // clang-format on
    QSet<int> codes;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        codes << row.code;
        const FittingFamily &family = fittingFamily(row.code);
        // Stops the whole test at the first wrong row, because comparing the remaining properties
        // with another family's row would only add misleading failures.
        ASSERT_EQ(family.ampType, row.code) << "a code without a fitting row";
        EXPECT_EQ(family.fit, row.fit);
        EXPECT_EQ(family.nl2Record, row.nl2Record);
        EXPECT_EQ(family.dataVersion, row.dataVersion);
        EXPECT_EQ(family.nl2Layout.channels, row.channels);
        EXPECT_EQ(family.nl2Layout.wideBandCompThresh, row.wideBandCompThresh);
        EXPECT_EQ(family.nl2Layout.crossovers, row.crossovers);
        EXPECT_EQ(family.nl2Layout.centres, row.centres);
        // Codes 9 and 18 share the two-channel layout of code 2 but must not have this flag.
        EXPECT_EQ(family.programCrossover, row.code == 2) << "VO1 takes its program's crossover";
        EXPECT_EQ(family.nl2ForManufacturer39, row.nl2ForManufacturer39);
        EXPECT_EQ(family.realEarTargets, row.realEarHeader != nullptr);
        // Null and empty both skip the text comparison; the line above has already told them
        // apart, as only null expects no targets.
        if (row.realEarHeader && *row.realEarHeader) {
            EXPECT_STREQ(family.realEarHeader, row.realEarHeader);
        }
        EXPECT_NE(family.environmentPreset, nullptr);
    }
    // Catches a family added to the list without a row above. A row whose code is not in the list
    // passes unnoticed.
    for (const AmpTypeCode::Code code : AmpTypeCode::familyCodes)
        EXPECT_TRUE(codes.contains(int(code))) << int(code) << " has no row here";
}

// A code that names no family fits with nothing and keeps the common
// parameter keys.
TEST(FittingFamily, ACodeWithoutAFamilyFitsWithNothing)
{
    // The numbers lie in gaps of the table or just past a family, such as 3 between 2 and 5 or
    // 1002 after 1001, so a lookup that settles for a neighbouring code fails.
    for (const int unknown : { int(AmpTypeCode::typeNone), 3, 17, 22, 25, 1002 }) {
        SCOPED_TRACE(unknown);
        const FittingFamily &family = fittingFamily(unknown);
        EXPECT_EQ(family.fit, FitEntry::none);
        EXPECT_EQ(family.nl2Layout.channels, 0);
        // Record 0 alone does not mean an unknown code, since code 24 has it too; the missing fit
        // and the zero channels do.
        EXPECT_EQ(family.nl2Record, 0);
        EXPECT_FALSE(family.nl2ForManufacturer39);
        EXPECT_EQ(family.environmentPreset, nullptr);
        EXPECT_STREQ(family.matrixGainKey, "matrix_gain");
        EXPECT_STREQ(family.inputSelectionKey, "input_mux");
    }
}

} // namespace
