/*
 * Packs words into the bit vector an instrument shifts back, unpacks them from received frames,
 * and keeps the check sums that both instrument types share.
 */
#include "platform/velionsim/velionreply.h"

#include <vector>

namespace platform
{

namespace
{

constexpr int headerBits = 16;
constexpr int wordBits = 16;

void putField(std::vector<uint8_t> &bits, int pos, int width, uint32_t value)
{
    // Bits past the end of the reply are dropped, so a frame too short for its payload cuts it
    // off. Ten words need 16 + 160 = 176 bits, four need 80.
    for (int i = 0; i < width && pos + i < static_cast<int>(bits.size()); ++i)
        bits[pos + i] = (value >> i) & 1;
}

} // namespace

SimReply velionReply(int bitCount, uint16_t signature, const uint16_t *payload, int words)
{
    std::vector<uint8_t> bits(bitCount, 0);
    putField(bits, 0, headerBits, signature);
    for (int k = 0; k < words; ++k)
        putField(bits, headerBits + wordBits * k, wordBits, payload[k]);
    return SimReply::fromBits(bits);
}

void takeWords(const SimFrame &frame, uint16_t *to, int count)
{
    for (int k = 0; k < count; ++k)
        to[k] = static_cast<uint16_t>(frame.field(headerBits + wordBits * k, wordBits));
}

void writeSum(uint16_t *words, int checkWord)
{
    uint16_t sum = 0;
    for (int k = 0; k < checkWord; ++k)
        sum = static_cast<uint16_t>(sum + words[k]);
    words[checkWord] = sum;
}

void takeIdentityBlock(const uint16_t *mda, uint16_t *identity)
{
    constexpr int blockWords = 10;
    constexpr int identityCheckWord = 19;
    for (int k = 0; k < blockWords; ++k)
        identity[k] = mda[k];
    writeSum(identity, identityCheckWord);
}

} // namespace platform
