#include "app/paramnameorder.h"

#include <gtest/gtest.h>

namespace {

struct Order {
    const char *a;
    const char *b;
    bool aBeforeB;
    bool bBeforeA;
};

TEST(ParamNameLessThan, OrdersNamesByShapeAndNumber)
{
    const Order cases[] = {
        {"C2_TK", "C10_TK", true, false},
        {"input_gain", "input_mux", true, false},
        {"Comp_Time_Consts_10", "Comp_Time_Consts_2", true, false},
        {"A_Y", "b_X", true, false},
        {"C1_TK", "CR1_TK", false, false},
        {"Tone_Level", "tone_level", false, false},
        {"Abc", "abd", true, false},
        {"VC_MAP", "VC_MAP2", true, false},
        {"C1_TK_A", "C2_TK_A", true, false},
        {"", "a", true, false},
    };
    for (const Order &c : cases) {
        EXPECT_EQ(paramNameLessThan(c.a, c.b), c.aBeforeB) << c.a << " < " << c.b;
        EXPECT_EQ(paramNameLessThan(c.b, c.a), c.bBeforeA) << c.b << " < " << c.a;
    }
}

} // namespace
