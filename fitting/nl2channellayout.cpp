/*
 * Looks up, in a fixed table, the channel description that NAL-NL2 gets for a family code.
 */
#include "fitting/nl2channellayout.h"

namespace {

struct LayoutRow {
    QVector<int> ampTypes;
    Nl2ChannelLayout layout;
};

const QVector<LayoutRow> &layoutRows()
{
    static const QVector<LayoutRow> rows = {
        {{2, 9, 18}, {2, 50, {1750}, {0, 9, 13}}},
        {{5, 6, 7, 8, 16, 19, 1000}, {4, 50, {750, 1750, 3750}, {0, 6, 9, 13, 15}}},
        {{21}, {4, 45, {750, 1750, 3750}, {0, 6, 9, 13, 15}}},
        {{1001}, {6, 50, {750, 1750, 2750, 3750, 5750}, {0, 6, 9, 13, 11, 15, 17}}},
        {{10, 20, 23}, {8, 55, {375, 750, 1250, 1750, 2750, 3750, 5750}, {0, 3, 6, 9, 11, 13, 14, 15, 17}}},
        {{100}, {8, 50, {375, 875, 1375, 1875, 2875, 3875, 5625}, {0, 4, 6, 8, 10, 11, 13, 14, 17}}},
        {{24},
         {16, 31, {125, 250, 500, 1000, 2000, 4000, 8000}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}},
    };
    return rows;
}

} // namespace

// Copies the first row that lists the code: 9 gives two channels split at 1750 Hz with centres 9
// and 13, which are 1000 and 2500 Hz in nl2GridHz. An unlisted code answers false and leaves
// *layout as it was, so the answer must be checked first.
bool Nl2ChannelLayout::forAmpType(int ampType, Nl2ChannelLayout *layout)
{
    for (const LayoutRow &row : layoutRows()) {
        if (row.ampTypes.contains(ampType)) {
            *layout = row.layout;
            return true;
        }
    }
    return false;
}
