/*
 * Checks how commands become bits and bits become bytes. Frames are first built as arrays with one
 * element per bit, where numbers lie least significant bit first; a packer then folds eight
 * elements into each byte. The default packer puts the first element into the top bit of the byte
 * and the other one puts it into the lowest, so the tests pick values whose two packings differ.
 * Headers are checked for several chip codes because the code decides the field widths.
 */
#include "chipcore/bitsoperations16.h"
#include "chipcore/bitsoperations32.h"
#include "chipcore/frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Bits = std::vector<uint8_t>;

// Reads a number back from the bit array independently of the class under test. The element at pos
// has weight 1, the next one 2, so { 0, 0, 1 } gives 4. Elements must be 0 or 1, width at most 32,
// and pos + width must stay inside the vector, as nothing is checked here.
uint32_t field(const Bits &bits, int pos, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(bits[pos + i]) << i;
    return value;
}

TEST(BitsOperations, IntToBitsAndBack)
{
    BitsOperations_16 ops(81);
    Bits bits(8, 0);
    ops.intToBits(bits.data(), 0x51, 8);
    EXPECT_EQ(bits, (Bits { 1, 0, 0, 0, 1, 0, 1, 0 }));
    EXPECT_EQ(ops.bitsToInt(bits.data(), 8), 0x51u);

    // The filler 7 is no bit value, so a single element written by the refused call would show. A
    // width of 32 is the largest that works, and 0x80000001 exercises both of its ends.
    Bits wide(40, 7);
    ops.intToBits(wide.data(), 0xFFFFFFFF, 33);
    EXPECT_EQ(wide, Bits(40, 7)) << "a count above 32 writes nothing";
    EXPECT_EQ(ops.bitsToInt(Bits(40, 1).data(), 33), 0u);
    ops.intToBits(wide.data(), 0x80000001u, 32);
    EXPECT_EQ(ops.bitsToInt(wide.data(), 32), 0x80000001u);
}

TEST(BitsOperations, SixteenBitHeaderPackedBothWays)
{
    BitsOperations_16 ops(81);
    Bits bits(16, 0);
    ops.buildCommand(bits.data(), 0, 3);
    // Command 0 fills elements 0 to 3, block 3 gives 1, 1, 0, 0 in elements 4 to 7, and code 81 =
    // 0x51 fills the last eight.
    EXPECT_EQ(bits, (Bits { 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0 }));
    uint8_t bytes[2] = {};
    ops.bitsToBytes(bits.data(), bytes, 16);
    EXPECT_EQ(bytes[0], 0x0C);
    EXPECT_EQ(bytes[1], 0x8A) << "the chip identifier is the code's bits reversed";
    // From here the first element goes to the lowest bit: elements 4 and 5 now give 16 + 32 =
    // 0x30, and the code keeps its own value 0x51.
    ops.setNLBitsPacker();
    ops.bitsToBytes(bits.data(), bytes, 16);
    EXPECT_EQ(bytes[0], 0x30);
    EXPECT_EQ(bytes[1], 0x51);
}

struct HeaderCase {
    uint16_t code;
    uint16_t command;
    uint16_t block;
    // Fields as (position, width, value).
    std::vector<std::array<uint32_t, 3>> fields;
};

TEST(BitsOperations, SixteenBitHeaderLayoutsByCode)
{
    // Code 84 splits the block: 17 = 16 + 1 leaves 1 in the four block bits and sets bit 15, while
    // block 9 of code 93 leaves bit 15 clear. Code 91 has five command bits, which moves the later
    // fields up by one, and code 82 spends all eight upper bits on the code.
    const HeaderCase cases[] = {
        { 84, 0, 17, { { 0, 4, 0 }, { 4, 4, 1 }, { 8, 7, 84 }, { 15, 1, 1 } } },
        { 93, 5, 9, { { 0, 4, 5 }, { 4, 4, 9 }, { 8, 7, 93 }, { 15, 1, 0 } } },
        { 91, 4, 1, { { 0, 5, 4 }, { 5, 4, 1 }, { 9, 7, 91 } } },
        { 82, 15, 15, { { 0, 4, 15 }, { 4, 4, 15 }, { 8, 8, 82 } } },
    };
    for (const HeaderCase &c : cases) {
        BitsOperations_16 ops(c.code);
        // Starting from ones shows that buildCommand also writes the zeros of the header and stops
        // at bit 16.
        Bits bits(80, 1);
        ops.buildCommand(bits.data(), c.command, c.block);
        for (const auto &f : c.fields)
            EXPECT_EQ(field(bits, f[0], f[1]), f[2]) << "code " << c.code << " bit " << f[0];
        EXPECT_EQ(field(bits, 16, 32), 0xFFFFFFFFu) << "data bits untouched, code " << c.code;
    }
}

TEST(BitsOperations, ThirtyTwoBitHeaderCarriesTheCommandsFifthBit)
{
    BitsOperations_32 ops(96);
    Bits bits(frames::commandFrameBits, 1);
    // Command 20 is 16 + 4: the 4 stays in the low four bits and the 16 travels as bit 16. Bits 17
    // to 31 must be cleared, since the array started with ones.
    ops.buildCommand(bits.data(), 20, 2);
    EXPECT_EQ(field(bits, 0, 4), 4u);
    EXPECT_EQ(field(bits, 4, 4), 2u);
    EXPECT_EQ(field(bits, 8, 8), 96u);
    EXPECT_EQ(field(bits, 16, 1), 1u);
    EXPECT_EQ(field(bits, 17, 15), 0u);
    uint8_t bytes[4] = {};
    ops.bitsToBytes(bits.data(), bytes, 32);
    EXPECT_EQ(bytes[1], 0x06) << "code 96 answers 0x06";
}

TEST(BitsOperations, UnpackingIsMostSignificantBitFirstWhateverThePacker)
{
    const uint8_t bytes[2] = { 0x80, 0x01 };
    for (bool nl : { false, true }) {
        BitsOperations_16 ops(81);
        if (nl)
            ops.setNLBitsPacker();
        Bits bits(16, 9);
        ops.bytesToBits(bits.data(), bytes, 16);
        Bits expected(16, 0);
        expected[0] = expected[15] = 1;
        EXPECT_EQ(bits, expected) << (nl ? "NOAHlink packer" : "default packer");
    }
    BitsOperations_16 ops(81);
    Bits bits(16, 5);
    // Nine bits reach into the second byte, so all of its eight elements are written. The target
    // array needs room up to the next multiple of eight.
    ops.bytesToBits(bits.data(), bytes, 9);
    EXPECT_EQ(bits[15], 1) << "whole bytes are expanded";
}

TEST(BitsOperations, PackingReadsElementsPastTheCountAsTheyStand)
{
    BitsOperations_16 ops(81);
    Bits bits(16, 0);
    // Both set elements lie at or past the count of 12, yet they give 8 + 1 = 0x09 in the second
    // byte. A caller must clear the array up to the byte's end, not just up to its count.
    bits[12] = bits[15] = 1;
    uint8_t bytes[3] = { 0, 0, 0xEE };
    ops.bitsToBytes(bits.data(), bytes, 12);
    EXPECT_EQ(bytes[1], 0x09);
    EXPECT_EQ(bytes[2], 0xEE) << "only (12 + 7) / 8 bytes are written";
    ops.setDefaultBitsPacker();
    ops.bitsToBytes(bits.data(), bytes, 12);
    EXPECT_EQ(bytes[1], 0x09);
}

TEST(Frames, WordFrameAndLongFramesPackToTheirBytes)
{
    // An 80-bit frame: header of command 3 with program 2 + 1 in data bits 16 to 19.
    BitsOperations_16 ops(81);
    Bits bits(frames::wordFrameBits, 0);
    ops.buildCommand(bits.data(), 3, 0);
    ops.intToBits(bits.data() + frames::wordFrameDataBit(0), 3, 4);
    ops.intToBits(bits.data() + frames::wordFrameDataBit(3), 0xA5C3, 16);
    std::vector<uint8_t> bytes(frames::frameBytes(frames::wordFrameBits));
    ops.bitsToBytes(bits.data(), bytes.data(), frames::wordFrameBits);
    // The 16-bit value lands in the last two bytes, low byte first. 0xC3 and 0xA5 read the same
    // from both ends, so here only the byte order shows, not the bit order.
    EXPECT_EQ(bytes, (std::vector<uint8_t> { 0xC0, 0x8A, 0xC0, 0x00, 0, 0, 0, 0, 0xC3, 0xA5 }));

    EXPECT_EQ(frames::frameBytes(frames::longDetectionFrameBits), 22);
    EXPECT_EQ(frames::frameBytes(frames::pagedDetectionFrameBits), 40);
    EXPECT_EQ(frames::pagedFrameBits(15), 544);

    // A 320-bit frame round-trips through bytes.
    BitsOperations_32 paged(96);
    Bits detection(frames::pagedDetectionFrameBits, 0);
    paged.buildCommand(detection.data(), 4, 0);
    // The last 32 of the 320 bits, bytes 36 to 39. The low byte 0xEF, 11101111, turns into
    // 11110111 = 0xF7.
    paged.intToBits(detection.data() + 288, 0xDEADBEEF, 32);
    std::vector<uint8_t> out(40);
    paged.bitsToBytes(detection.data(), out.data(), frames::pagedDetectionFrameBits);
    EXPECT_EQ(out[36], 0xF7) << "0xEF least significant bit first";
    Bits back(frames::pagedDetectionFrameBits, 0);
    paged.bytesToBits(back.data(), out.data(), frames::pagedDetectionFrameBits);
    EXPECT_EQ(back, detection);
}

} // namespace
