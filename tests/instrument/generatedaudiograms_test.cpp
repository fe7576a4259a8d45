#include "tests/instrument/generatedaudiograms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace
{

using shippedfit::GeneratedAudiogram;
using shippedfit::generatedAudiograms;

bool sameRows(const QList<GeneratedAudiogram> &a, const QList<GeneratedAudiogram> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const GeneratedAudiogram &x, const GeneratedAudiogram &y) {
            return x.shape == y.shape && std::equal(std::begin(x.row), std::end(x.row), y.row);
        });
}

// The set is the seed's alone: drawn again it is the same, another seed draws
// other levels of the same shapes.
TEST(GeneratedAudiograms, TheSeedFixesTheSet)
{
    const QList<GeneratedAudiogram> first = generatedAudiograms(129, 60);
    EXPECT_TRUE(sameRows(first, generatedAudiograms(129, 60)));
    const QList<GeneratedAudiogram> other = generatedAudiograms(130, 60);
    EXPECT_FALSE(sameRows(first, other));
    for (int n = 0; n < 60; ++n)
        EXPECT_EQ(first[n].shape, other[n].shape) << n;
}

// As the audiogram screen holds them: the shapes in turn, no value at 125 and
// 188 Hz, every other level on the 5 dB grid within what the screen takes.
TEST(GeneratedAudiograms, EachIsAnAudiogramOfTheScreen)
{
    const QStringList shapes = shippedfit::audiogramShapes();
    ASSERT_GE(shapes.size(), 14);
    const QList<GeneratedAudiogram> audiograms = generatedAudiograms(7, 3 * shapes.size());
    for (int n = 0; n < audiograms.size(); ++n) {
        const GeneratedAudiogram &audiogram = audiograms[n];
        EXPECT_EQ(audiogram.shape, shapes[n % shapes.size()]);
        EXPECT_EQ(audiogram.row[0], -15);
        EXPECT_EQ(audiogram.row[1], -15);
        for (int i = 2; i < 13; ++i) {
            EXPECT_EQ(audiogram.row[i] % 5, 0) << n << " at " << i;
            EXPECT_GE(audiogram.row[i], -10) << n << " at " << i;
            EXPECT_LE(audiogram.row[i], 120) << n << " at " << i;
        }
    }
}

} // namespace
