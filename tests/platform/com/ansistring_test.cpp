/*
 * Pins the conversion between QString and single-byte text in both directions, and the rule that a
 * character without its own code raises an error instead of being replaced.
 */
#include <gtest/gtest.h>

#include "platform/com/ansistring.h"
#include "platform/com/comerror.h"

namespace
{

TEST(AnsiStringTest, ConvertsTheCodePageBothWays)
{
    struct Case {
        QString text;
        std::string bytes;
    };
    const Case cases[] = {
        { QStringLiteral("C1_TK"), "C1_TK" },
        { QString(), "" },
        { QString::fromUtf8("\u00e9t\u00e9 \u20ac"), "\xe9t\xe9 \x80" },
        { QString(QChar(0x00a0)), "\xa0" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(com::toAnsi(c.text), c.bytes);
        // A null text goes out as no bytes, so its way back is compared with an empty string.
        EXPECT_EQ(com::fromAnsi(c.bytes), c.text.isNull() ? QString("") : c.text);
    }
}

TEST(AnsiStringTest, RefusesCharactersWithoutTheirOwnCode)
{
    // Each of these has a look-alike in the code page that must not be used.
    const char16_t refused[][2]
        = { { 0x0101, 0 }, { 0xff21, 0 }, { 0x2212, 0 }, { 0x4e2d, 0 }, { 0xd800, 0 } };
    // Each entry ends in 0 because fromUtf16 without a length reads up to the terminator.
    for (const auto &character : refused) {
        const QString text = QStringLiteral("BEQ") + QString::fromUtf16(character);
        EXPECT_THROW(com::toAnsi(text), com::Error) << int(character[0]);
    }
}

} // namespace
