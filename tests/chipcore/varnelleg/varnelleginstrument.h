#ifndef TESTS_CHIPCORE_VARNELLEG_VARNELLEGINSTRUMENT_H
#define TESTS_CHIPCORE_VARNELLEG_VARNELLEGINSTRUMENT_H

#include <cstdint>
#include <vector>

#include "platform/packedsim/packedinstrument.h"

// A VarnellEG instrument on one channel of the instrument simulator: the packed
// instrument of family code 82 (chip 0x4A), whose memory image holds its 1024-bit
// program image and, from bit 1024, its 256-bit manufacturer data area. Besides
// the packed answers it takes write (11) and lock (12) of the four MDA blocks;
// the MDA lock answers with 0xFFFF in bits 16 to 31 when the MDA sum matches.
class VarnellEGInstrument : public platform::PackedInstrument
{
public:
    static constexpr int imageBits = 1024;
    static constexpr int mdaBase = 1024;
    static constexpr int mdaBits = 256;

    struct Identity {
        uint32_t platformId = 19;
        uint32_t algVerMajor = 2;
        uint32_t algVerMinor = 1;
        uint32_t manfId = 5;
        uint32_t reserved1 = 0;
        uint32_t reserved2 = 0;
        uint32_t reserves[10] = {};
    };

    explicit VarnellEGInstrument(int channel = 0);
    // Puts the instrument on its channel with an empty image and MDA.
    void install();

    void setIdentity(const Identity &identity);

    std::vector<int> loadedMdaBlocks;
    int mdaLocks = 0;
    // Both locks are answered as failed whatever the sums say.
    bool refuseLocks = false;

private:
    bool answerOwn(
        const platform::SimFrame &frame, platform::MemoryImage &image, std::vector<uint8_t> &reply);

    int channel_;
};

#endif
