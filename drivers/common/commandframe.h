#ifndef DRIVERS_COMMON_COMMANDFRAME_H
#define DRIVERS_COMMON_COMMANDFRAME_H

#include <cstdint>

// The library-wide bit array of one exchange: 80 elements, one per bit. Elements
// 0 to 3 hold the command, 4 to 7 the argument, 8 to 15 the family code byte and
// 16 to 79 four payload words; a reply has the same layout, elements 0 and 1
// both set when the instrument acknowledges.
namespace drivercommon
{

class CommandFrame
{
public:
    static constexpr int frameBits = 80;
    static constexpr int headerBits = 16;
    static constexpr int frameBytes = frameBits / 8;
    static constexpr int payloadWords = 4;

    void clear();
    void setHeader(int command, int argument, uint8_t code);
    void setPayloadWord(int j, uint16_t value);
    uint16_t payloadWord(int j) const;
    // Elements 0 to 15 as one number, element i being bit i.
    uint16_t header() const;
    uint8_t codeByte() const;
    bool acknowledged() const;
    // Elements 16 to 30 all set: the instrument's match bits after a lock or an
    // audio switch.
    bool matchBitsSet() const;

    void pack(uint8_t *bytes, int n, bool lsbFirst) const;
    void unpack(const uint8_t *bytes, int n, bool lsbFirst);

    uint8_t *elements() { return bits_; }
    const uint8_t *elements() const { return bits_; }

private:
    uint8_t bits_[frameBits] = {};
};

} // namespace drivercommon

#endif
