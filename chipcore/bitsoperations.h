#ifndef CHIPCORE_BITSOPERATIONS_H
#define CHIPCORE_BITSOPERATIONS_H

#include <cstdint>
#include <memory>

#include "chipcore/bitspacker.h"
#include "platform/export.h"

// Builds command headers for one family's command code and moves frames between
// bit arrays and bytes through the packer that suits the programming interface.
// A field of width w at bit p holds its value least significant bit first.
class KRT_EXPORT BitsOperations
{
public:
    explicit BitsOperations(uint16_t commandCode);
    virtual ~BitsOperations();
    BitsOperations(const BitsOperations &) = delete;
    BitsOperations &operator=(const BitsOperations &) = delete;

    // Writes count elements; a count above 32 writes nothing.
    virtual void intToBits(uint8_t *bits, uint32_t value, uint16_t count);
    // A count above 32 gives 0.
    virtual uint32_t bitsToInt(const uint8_t *bits, uint16_t count);
    virtual void buildCommand(uint8_t *bits, uint16_t command, uint16_t block) = 0;
    virtual void bytesToBits(uint8_t *bits, const uint8_t *bytes, uint16_t count);
    virtual void bitsToBytes(const uint8_t *bits, uint8_t *bytes, uint16_t count);

    void setNLBitsPacker();
    void setDefaultBitsPacker();

    uint16_t commandCode() const { return commandCode_; }

protected:
    uint16_t commandCode_;

private:
    std::unique_ptr<BitsPacker> packer_;
};

#endif
