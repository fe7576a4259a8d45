#ifndef PLATFORM_SIMULATOR_BLOCKFRAMES_H
#define PLATFORM_SIMULATOR_BLOCKFRAMES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/simulator/simframe.h"
#include "platform/simulator/simreply.h"

// What the simulated instruments of the 80-bit frame families share: a 16-bit
// header frame answered with the signature, and 80-bit frames of a 16-bit header
// and four 16-bit words, each least significant bit first, that read and write
// memory in blocks of four words.
namespace platform
{
namespace blockframes
{

constexpr int headerBits = 16;
constexpr int frameBits = 80;
constexpr int wordBits = 16;
constexpr int payloadWords = 4;
constexpr uint32_t muteCommand = 15;
// The manufacturing word that holds the sum of the others.
constexpr int manufacturingChecksumWord = 15;

using Payload = uint16_t[payloadWords];

inline uint16_t payloadWord(const SimFrame &frame, int j)
{
    return static_cast<uint16_t>(frame.field(headerBits + wordBits * j, wordBits));
}

// The signature answers a connected frame (all zero) and a mute frame; any other
// 16-bit frame goes unanswered.
inline SimReply headerAnswer(const SimFrame &frame, uint16_t signature)
{
    if (frame.field(0, headerBits) != 0 && frame.field(0, 4) != muteCommand)
        return SimReply::none();
    std::vector<uint8_t> bits(headerBits, 0);
    for (int i = 0; i < headerBits; ++i)
        bits[i] = (signature >> i) & 1;
    return SimReply::fromBits(bits);
}

// Acknowledge bits 0 and 1, the frame's argument in bits 4 to 7, the code byte above.
inline uint16_t acknowledgedHeader(bool acknowledge, uint32_t argument, uint8_t code)
{
    return static_cast<uint16_t>(
        (acknowledge ? 3u : 0u) | (argument & 0xF) << 4 | uint32_t { code } << 8);
}

inline SimReply longReply(uint16_t header, const Payload &payload)
{
    std::vector<uint8_t> bits(frameBits, 0);
    for (int i = 0; i < headerBits; ++i)
        bits[i] = (header >> i) & 1;
    for (int j = 0; j < payloadWords; ++j) {
        for (int i = 0; i < wordBits; ++i)
            bits[headerBits + wordBits * j + i] = (payload[j] >> i) & 1;
    }
    return SimReply::fromBits(bits);
}

// Block's words into the payload; words past the end stay 0.
template <std::size_t N>
void readBlock(const std::array<uint16_t, N> &words, uint32_t block, Payload &payload)
{
    for (std::size_t j = 0; j < payloadWords && block * payloadWords + j < N; ++j)
        payload[j] = words[block * payloadWords + j];
}

// A block below writableBlocks takes the frame's words and is noted as loaded.
template <std::size_t N>
void loadBlock(std::array<uint16_t, N> &words, uint32_t block, uint32_t writableBlocks,
    const SimFrame &frame, std::vector<int> &loadedBlocks)
{
    if (block >= writableBlocks)
        return;
    for (int j = 0; j < payloadWords; ++j)
        words[block * payloadWords + j] = payloadWord(frame, j);
    loadedBlocks.push_back(static_cast<int>(block));
}

// Word at becomes the wrapping sum of the words below it.
template <std::size_t N> void writeWordSum(std::array<uint16_t, N> &words, int at)
{
    uint16_t sum = 0;
    for (int w = 0; w < at; ++w)
        sum = static_cast<uint16_t>(sum + words[w]);
    words[at] = sum;
}

// The manufacturing sum the libraries check: MANF_ID's byte, the version word,
// reserved1 to reserved3 and the ten MANF_reserve_ words.
template <std::size_t N> void writeManufacturingSum(std::array<uint16_t, N> &manufacturing)
{
    static_assert(N > manufacturingChecksumWord, "the area holds its sum");
    uint16_t sum = static_cast<uint16_t>(manufacturing[0] & 0xFF);
    for (int w = 1; w < manufacturingChecksumWord; ++w)
        sum = static_cast<uint16_t>(sum + manufacturing[w]);
    manufacturing[manufacturingChecksumWord] = sum;
}

} // namespace blockframes
} // namespace platform

#endif
