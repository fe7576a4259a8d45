/*
 * Checks the two layers that build command frames. The bit helpers keep one bit per byte-sized
 * element, lowest bit of a value first, and pack elements into bytes in either order; CommandFrame
 * places a header and payload words on such elements and packs them for sending.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "chipcore/shared/bitfields.h"
#include "drivers/common/commandframe.h"

using drivercommon::CommandFrame;

TEST(BitFields, PutAndGetKeepTheLowBitsUpToThirtyTwo)
{
    uint8_t bits[40] = {};
    // 0x1234 ends in binary 0100, so element 2 is 1 and element 0 is 0.
    bitfields::putBits(bits, 0x1234, 16);
    EXPECT_EQ(bitfields::getBits(bits, 16), 0x1234u);
    EXPECT_EQ(bits[2], 1);
    EXPECT_EQ(bits[0], 0);

    uint8_t untouched[40] = {};
    // A width above 32 writes nothing, and reading with one gives 0.
    bitfields::putBits(untouched, 0xFFFFFFFF, 33);
    for (uint8_t bit : untouched)
        EXPECT_EQ(bit, 0);
    EXPECT_EQ(bitfields::getBits(bits, 33), 0u);
}

TEST(BitFields, ElementZeroGoesToTheTopOrTheBottomBit)
{
    const uint8_t bits[8] = { 1, 0, 0, 0, 0, 0, 0, 0 };
    uint8_t msb = 0;
    uint8_t lsb = 0;
    bitfields::packMsb(bits, &msb, 8);
    bitfields::packLsb(bits, &lsb, 8);
    EXPECT_EQ(msb, 0x80);
    EXPECT_EQ(lsb, 0x01);

    uint8_t back[8] = {};
    bitfields::unpackLsb(back, &lsb, 8);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(bits, bits + 8));
    bitfields::unpackMsb(back, &msb, 8);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(bits, bits + 8));
}

TEST(CommandFrame, LockFrameInBothBitOrders)
{
    CommandFrame frame;
    // The header is 80 << 8 | 2 = 0x5002, sent low bit first: 02 50 packed from the bottom bit, 40
    // 0A from the top bit. Payload word 6 starts at element 16 and gives 06 or 60.
    frame.setHeader(2, 0, 80);
    frame.setPayloadWord(0, 6);
    uint8_t msb[10] = {};
    frame.pack(msb, 80, false);
    EXPECT_EQ(std::vector<uint8_t>(msb, msb + 10),
        (std::vector<uint8_t> { 0x40, 0x0A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
    uint8_t lsb[10] = {};
    frame.pack(lsb, 80, true);
    EXPECT_EQ(std::vector<uint8_t>(lsb, lsb + 10),
        (std::vector<uint8_t> { 0x02, 0x50, 0x06, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST(CommandFrame, ReplyHeaderAndMatchBits)
{
    CommandFrame frame;
    frame.setHeader(3, 0, 84);
    EXPECT_TRUE(frame.acknowledged());
    EXPECT_EQ(frame.codeByte(), 84);
    frame.setHeader(1, 0, 84);
    EXPECT_FALSE(frame.acknowledged()) << "elements 0 and 1 are 1 and 0";

    frame.setPayloadWord(0, 0x7FFF);
    EXPECT_TRUE(frame.matchBitsSet()) << "elements 16 to 30 set, 31 clear";
    for (int k = 0; k < 15; ++k) {
        frame.setPayloadWord(0, static_cast<uint16_t>(0x7FFF & ~(1u << k)));
        EXPECT_FALSE(frame.matchBitsSet()) << "element " << 16 + k << " clear";
    }
}

TEST(CommandFrame, ArgumentAndCommandKeepTheirLowFourBits)
{
    CommandFrame frame;
    frame.setHeader(9, 20, 80);
    // 20 is 0x14 and keeps 4, so the header is 0x5049 and the code byte stays untouched.
    EXPECT_EQ(frame.header(), (80u << 8) | (4u << 4) | 9u);
}
