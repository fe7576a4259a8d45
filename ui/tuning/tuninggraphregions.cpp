// The frequency regions of the response graph: per family, one stretch of the
// frequency axis for each channel column of the fitting table beside the graph.
// Variant 0 serves the first table ("Simple"), variant 1 the second ("Advanced").
#include "ui/tuning/tuninggraph.h"

#include "instrument/genericamp.h"

namespace
{

using Regions = QVector<freqPosInfo>;

// One row of the family table: the regions of one family in one variant. The position of a region
// in its list is the table column it stands for, so reordering a list moves edits and shading to
// other columns.
struct FamilyRegions {
    // Must equal the decimal text of ampType(), because the lookups build their key with
    // QString::number.
    const char *family;
    int variant;
    Regions regions;
};

// Each pair is a half-open stretch of axis indexes: 37 belongs to column 0, 38 to column 1. These
// lists must stay above familyRegions, which copies them, since objects in one file are
// initialised in order of definition.
const Regions twoColumns { { 0, 38 }, { 38, 64 } };
const Regions threeColumns { { 0, 38 }, { 38, 51 }, { 51, 64 } };
const Regions fourColumns { { 0, 23 }, { 23, 38 }, { 38, 51 }, { 51, 64 } };
const Regions calderFourColumns { { 0, 26 }, { 26, 39 }, { 39, 51 }, { 51, 64 } };
// Neighbours overlap here. Index 46 lies in both { 38, 48 } and { 45, 53 }, and regionBound gives
// the earlier one, column 2.
const Regions velion16Simple { { 0, 23 }, { 23, 38 }, { 38, 48 }, { 45, 53 }, { 51, 57 },
    { 55, 60 }, { 59, 62 }, { 61, 64 } };
// Two columns share each stretch. A lookup by index yields column 0 or 2, while shading by column
// number also works for 1 and 3.
const Regions twoChannelsTwice { { 0, 38 }, { 0, 38 }, { 38, 64 }, { 38, 64 } };
const Regions sixColumns { { 0, 23 }, { 23, 38 }, { 38, 46 }, { 46, 51 }, { 51, 58 }, { 58, 64 } };
const Regions eightColumns { { 0, 4 }, { 4, 23 }, { 23, 32 }, { 32, 38 }, { 38, 46 }, { 45, 51 },
    { 51, 58 }, { 58, 64 } };
const Regions calderEightColumns { { 0, 11 }, { 11, 26 }, { 26, 33 }, { 33, 39 }, { 39, 46 },
    { 46, 51 }, { 51, 58 }, { 58, 64 } };
const Regions velion16Advanced { { 0, 4 }, { 4, 23 }, { 23, 32 }, { 32, 38 }, { 38, 42 },
    { 41, 48 }, { 45, 51 }, { 48, 53 }, { 51, 55 }, { 53, 57 }, { 55, 59 }, { 58, 60 }, { 59, 61 },
    { 60, 62 }, { 61, 63 }, { 62, 64 } };

// The families in the order the table is built; the order has no effect.
// clang-format off
const FamilyRegions familyRegions[] = {
    {"6", 0, twoColumns},         {"6", 1, fourColumns},
    {"10", 0, fourColumns},       {"10", 1, eightColumns},
    {"20", 0, fourColumns},       {"20", 1, eightColumns},
    {"7", 0, twoColumns},         {"7", 1, fourColumns},
    {"18", 0, twoColumns},        {"18", 1, twoChannelsTwice},
    {"9", 0, twoColumns},         {"9", 1, twoChannelsTwice},
    {"16", 0, twoColumns},        {"16", 1, twoChannelsTwice},
    {"19", 0, twoColumns},        {"19", 1, fourColumns},
    {"8", 0, twoColumns},         {"8", 1, fourColumns},
    {"1001", 0, threeColumns},    {"1001", 1, sixColumns},
    {"21", 0, twoColumns},        {"21", 1, fourColumns},
    {"23", 0, fourColumns},       {"23", 1, eightColumns},
    {"24", 0, velion16Simple},    {"24", 1, velion16Advanced},
    {"100", 0, calderFourColumns}, {"100", 1, calderEightColumns},
    {"2", 0, twoColumns},         {"2", 1, twoChannelsTwice},
    {"5", 0, twoColumns},         {"5", 1, fourColumns},
    {"1000", 0, twoColumns},      {"1000", 1, twoChannelsTwice},
};
// clang-format on

} // namespace

// Loads the rows of the current regionVariant, keyed by family. It has to run again after the
// variant changes, as regionBound and the shading read only regionTable.
void TuningGraph::createFrequencyUpdateRegions()
{
    regionTable.clear();
    for (const FamilyRegions &entry : familyRegions) {
        if (entry.variant == regionVariant)
            regionTable.insert(QString::fromLatin1(entry.family), entry.regions);
    }
}

// Finds the first region holding the index and returns its start (what 1), its end (2) or its
// column (3). For index 40 in twoColumns these are 38, 64 and 1. The result is -2 for an unknown
// family, another what, or an index in no region, such as 64, so callers test for a negative value
// before using it.
int TuningGraph::regionBound(int index, int what) const
{
    const auto found = regionTable.constFind(QString::number(amp.ampType()));
    if (found == regionTable.cend())
        return -2;
    const Regions &regions = found.value();
    for (int column = 0; column < regions.size(); ++column) {
        const freqPosInfo &region = regions.at(column);
        if (region.startIndex <= index && index < region.endIndex) {
            switch (what) {
            case 1:
                return region.startIndex;
            case 2:
                return region.endIndex;
            case 3:
                return column;
            default:
                return -2;
            }
        }
    }
    return -2;
}
