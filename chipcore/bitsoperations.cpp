#include "chipcore/bitsoperations.h"

#include "chipcore/defaultbitspacker.h"
#include "chipcore/nlbitspacker.h"

namespace {

constexpr uint16_t maxFieldBits = 32;

} // namespace

BitsOperations::BitsOperations(uint16_t commandCode)
    : commandCode_(commandCode), packer_(std::make_unique<DefaultBitsPacker>())
{
}

BitsOperations::~BitsOperations() = default;

void BitsOperations::intToBits(uint8_t *bits, uint32_t value, uint16_t count)
{
    if (count > maxFieldBits)
        return;
    for (uint16_t i = 0; i < count; ++i)
        bits[i] = (value >> i) & 1;
}

uint32_t BitsOperations::bitsToInt(const uint8_t *bits, uint16_t count)
{
    if (count > maxFieldBits)
        return 0;
    uint32_t value = 0;
    for (uint16_t i = 0; i < count; ++i)
        value += static_cast<uint32_t>(bits[i]) << i;
    return value;
}

void BitsOperations::bytesToBits(uint8_t *bits, const uint8_t *bytes, uint16_t count)
{
    packer_->bytesToBits(bits, bytes, count);
}

void BitsOperations::bitsToBytes(const uint8_t *bits, uint8_t *bytes, uint16_t count)
{
    packer_->bitsToBytes(bits, bytes, count);
}

void BitsOperations::setNLBitsPacker()
{
    packer_ = std::make_unique<NLBitsPacker>();
}

void BitsOperations::setDefaultBitsPacker()
{
    packer_ = std::make_unique<DefaultBitsPacker>();
}
