#ifndef DRIVERS_COMMON_ELEMENTFRAME_H
#define DRIVERS_COMMON_ELEMENTFRAME_H

#include <cstdint>

// A command frame of up to 176 bits held as one element (0 or 1) per bit. Fields
// are written least significant bit first; payload word k lies at elements
// 16 + 16k to 31 + 16k.
namespace drivercommon
{

class ElementFrame
{
public:
    static constexpr int maxBits = 176;
    static constexpr int headerBits = 16;

    explicit ElementFrame(int bitCount)
        : bitCount_(bitCount)
    {
    }

    int bitCount() const { return bitCount_; }
    int byteCount() const { return (bitCount_ + 7) / 8; }

    void clear();
    void setField(int pos, int width, uint32_t value);
    uint32_t field(int pos, int width) const;
    void setPayloadWord(int k, uint16_t value);
    uint16_t payloadWord(int k) const;
    // The 16-bit wrap-around sum of payload words 0 to count - 1.
    uint16_t payloadSum(int count) const;
    // Elements 0 to 15 as one number, element i being bit i.
    uint16_t header() const { return static_cast<uint16_t>(field(0, headerBits)); }
    // Elements 16 to 30 all set: the instrument's confirmation flags after a burn
    // or a program switch.
    bool confirmed() const;

    void pack(uint8_t *bytes, int n, bool lsbFirst) const;
    void unpack(const uint8_t *bytes, int n, bool lsbFirst);

    uint8_t *elements() { return bits_; }
    const uint8_t *elements() const { return bits_; }

private:
    int bitCount_;
    uint8_t bits_[maxBits] = {};
};

// The 16-bit wrap-around sum of count words.
uint16_t wordSum(const uint16_t *words, int count);

} // namespace drivercommon

#endif
