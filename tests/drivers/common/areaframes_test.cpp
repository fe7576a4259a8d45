#include <gtest/gtest.h>

#include <vector>

#include "drivers/common/areaframes.h"

namespace
{

struct Case {
    std::vector<int16_t> statuses; // of each frame's exchange
    std::vector<int> decoded;
    int16_t result;
};

// Every frame is sent; those that came back are decoded; the first lost frame
// is the result.
TEST(AreaFrames, EveryFrameIsSentAndTheFirstLostOneIsReported)
{
    const Case cases[] = {
        { { 0, 0, 0, 0 }, { 0, 1, 2, 3 }, 0 },
        { { 2, 0, 0, 0 }, { 1, 2, 3 }, 2 },
        { { 0, 8, 0, 2 }, { 0, 2 }, 8 },
        { { 0, 0, 0, 5 }, { 0, 1, 2 }, 5 },
        { { 0, 0 }, { 0, 1 }, 0 },
        { {}, {}, 0 },
    };
    for (const Case &c : cases) {
        std::vector<int> sent;
        std::vector<int> decoded;
        const int16_t result = drivercommon::readEveryFrame(
            int(c.statuses.size()),
            [&](int f) {
                sent.push_back(f);
                return c.statuses[size_t(f)];
            },
            [&](int f) { decoded.push_back(f); });
        EXPECT_EQ(sent.size(), c.statuses.size());
        EXPECT_EQ(decoded, c.decoded);
        EXPECT_EQ(result, c.result);
    }
}

} // namespace
