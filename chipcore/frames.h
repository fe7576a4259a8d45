#ifndef CHIPCORE_FRAMES_H
#define CHIPCORE_FRAMES_H

#include <cstdint>

// Lengths and positions of the frames the chip drivers exchange. Each answer
// comes back in a frame of the same length; its second byte (bits 8 to 15) is the
// chip identifier, the command code with its eight bits in reverse order.
namespace frames
{

// 16-bit header and four 16-bit data words.
constexpr uint16_t wordFrameBits = 80;
constexpr uint16_t wordFrameHeaderBits = 16;
constexpr uint16_t dataWordBits = 16;
// The all-zero first exchange of every detection.
constexpr uint16_t detectionProbeBits = 16;
// Detection data of the families with codes 91 and 92: 16-bit header, 160 data bits.
constexpr uint16_t longDetectionFrameBits = 176;
// The paged family: a 32-bit header alone, or followed by 32-bit words.
constexpr uint16_t commandFrameBits = 32;
constexpr uint16_t pagedWordBits = 32;
constexpr uint16_t pagedDetectionFrameBits = 320;

// Bit position of data word w of the 80-bit frame.
constexpr uint16_t wordFrameDataBit(int w)
{
    return static_cast<uint16_t>(wordFrameHeaderBits + dataWordBits * w);
}

// A page of n words: header, the words and the 32-bit page sum.
constexpr uint16_t pagedFrameBits(int n)
{
    return static_cast<uint16_t>(pagedWordBits * (n + 2));
}

// Bytes of a frame of n bits.
constexpr int frameBytes(int bitCount)
{
    return (bitCount + 7) / 8;
}

} // namespace frames

#endif
