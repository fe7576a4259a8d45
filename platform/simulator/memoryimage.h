#ifndef PLATFORM_SIMULATOR_MEMORYIMAGE_H
#define PLATFORM_SIMULATOR_MEMORYIMAGE_H

#include <cstdint>
#include <vector>

#include "platform/export.h"

namespace platform
{

// The memory of a simulated instrument, one element per bit like the drivers'
// own images, so that each family's responder can read and write its fields where
// the family's layout puts them.
class KRT_EXPORT MemoryImage
{
public:
    void resize(int bitCount);
    int size() const { return static_cast<int>(bits_.size()); }
    void clear();

    // A field of width bits at pos, least significant bit first; bits past the
    // end read 0 and are not written; at most 32 bits.
    uint32_t field(int pos, int width) const;
    void setField(int pos, int width, uint32_t value);

    const std::vector<uint8_t> &bits() const { return bits_; }

private:
    std::vector<uint8_t> bits_;
};

} // namespace platform

#endif
