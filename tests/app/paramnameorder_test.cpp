/*
 * Checks the order in which parameter names are sorted, first on chosen pairs and then as a rule
 * over many names. The pairs fix which name comes first and which names count as equal; the second
 * test tries every triple from a list to show that sorting with this order is well defined.
 */
#include "app/paramnameorder.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// Both directions are stated, because false in both means that the order holds the names equal.
struct Order {
    const char *a;
    const char *b;
    bool aBeforeB;
    bool bBeforeA;
};

TEST(ParamNameLessThan, OrdersNamesByShapeAndNumber)
{
    // Numbers count by value in C2_TK and C10_TK, but Comp_Time_Consts_10 precedes
    // Comp_Time_Consts_2 as plain text would. Case is ignored, and C1_TK equals CR1_TK.
    const Order cases[] = {
        { "C2_TK", "C10_TK", true, false },
        { "input_gain", "input_mux", true, false },
        { "Comp_Time_Consts_10", "Comp_Time_Consts_2", true, false },
        { "A_Y", "b_X", true, false },
        { "C1_TK", "CR1_TK", false, false },
        { "Tone_Level", "tone_level", false, false },
        { "Abc", "abd", true, false },
        { "VC_MAP", "VC_MAP2", true, false },
        { "C1_TK_A", "C2_TK_A", true, false },
        { "", "a", true, false },
    };
    for (const Order &c : cases) {
        EXPECT_EQ(paramNameLessThan(c.a, c.b), c.aBeforeB) << c.a << " < " << c.b;
        EXPECT_EQ(paramNameLessThan(c.b, c.a), c.bBeforeA) << c.b << " < " << c.a;
    }
}

// Any sort may use the order: it never holds a < b < c < a, and names it holds
// equal are equal to the same others.
TEST(ParamNameLessThan, IsAStrictWeakOrder)
{
    // The names mix the shapes and equal pairs from above; 18 names give 5832 triples.
    const QStringList names { "C2_TK", "C10_TK", "C1X", "C1_TK", "C2_tk", "C3_TK", "CR1_TK", "c1x",
        "Tone_Level", "tone_level", "input_mux", "input", "", "A_Y", "b_X", "VC_MAP", "VC_MAP2",
        "Comp_Time_Consts_2" };
    const auto less = [](const QString &a, const QString &b) { return paramNameLessThan(a, b); };
    const auto equal
        = [&less](const QString &a, const QString &b) { return !less(a, b) && !less(b, a); };
    for (const QString &a : names) {
        // std::sort has undefined behaviour with an order that puts a name before itself.
        EXPECT_FALSE(less(a, a)) << a.toStdString();
        for (const QString &b : names) {
            for (const QString &c : names) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c))
                        << a.toStdString() << " " << b.toStdString() << " " << c.toStdString();
                }
                if (equal(a, b) && equal(b, c)) {
                    EXPECT_TRUE(equal(a, c))
                        << a.toStdString() << " " << b.toStdString() << " " << c.toStdString();
                }
            }
        }
    }
}

} // namespace
