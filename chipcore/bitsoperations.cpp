/*
 * Integer fields go straight to the bitfields helpers, while whole frames go through the packer
 * held in packer_. That packer starts as DefaultBitsPacker and can be swapped at run time, which
 * affects the frames converted afterwards.
 */
#include "chipcore/bitsoperations.h"

#include "chipcore/defaultbitspacker.h"
#include "chipcore/nlbitspacker.h"
#include "chipcore/shared/bitfields.h"

BitsOperations::BitsOperations(uint16_t commandCode)
    : commandCode_(commandCode)
    , packer_(std::make_unique<DefaultBitsPacker>())
{
}

BitsOperations::~BitsOperations() = default;

void BitsOperations::intToBits(uint8_t *bits, uint32_t value, uint16_t count)
{
    bitfields::putBits(bits, value, count);
}

uint32_t BitsOperations::bitsToInt(const uint8_t *bits, uint16_t count)
{
    return bitfields::getBits(bits, count);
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
    // The assignment destroys the previous packer; the command code stays as it was.
    packer_ = std::make_unique<NLBitsPacker>();
}

void BitsOperations::setDefaultBitsPacker()
{
    packer_ = std::make_unique<DefaultBitsPacker>();
}
