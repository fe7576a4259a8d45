#ifndef CHIPCORE_MDA_H
#define CHIPCORE_MDA_H

#include <array>
#include <cstdint>

#include "platform/export.h"

// The second base of a chip driver whose instrument keeps its manufacturer data
// area apart from programs and configuration: the MDA operations and an MDA
// image, one element per bit, that the driver's MDA packer lays out. The MDA
// values themselves are the driver's stored MDA map.
class KRT_EXPORT MDA
{
public:
    static constexpr int imageBitCount = 4096;

    MDA();
    MDA(const MDA &other) = default;
    MDA &operator=(const MDA &other) = default;

    // Reads the instrument's MDA into the stored MDA map.
    virtual int16_t readMda() = 0;
    // Writes the stored MDA map into the instrument's MDA.
    virtual int16_t loadMda() = 0;
    // Makes the instrument keep the written MDA.
    virtual int16_t lockMda() = 0;

protected:
    ~MDA();

    // Cleared at construction, so that no stale bits can reach an instrument.
    std::array<uint8_t, imageBitCount> mdaImage_ {};
};

#endif
