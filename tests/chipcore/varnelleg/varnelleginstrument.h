#ifndef TESTS_CHIPCORE_VARNELLEG_VARNELLEGINSTRUMENT_H
#define TESTS_CHIPCORE_VARNELLEG_VARNELLEGINSTRUMENT_H

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"

// A VarnellEG instrument on one channel of the instrument simulator. The
// channel's memory image holds its 1024-bit program image and, from bit 1024, its
// 256-bit manufacturer data area. It answers detection (command 4) with its
// identity, read (0) and write (1) of the sixteen image blocks, the image lock
// (2), and write (11) and lock (12) of the four MDA blocks. The locks answer with
// 0xFFFF in bits 16 to 31 when the stored sum matches what was written.
class VarnellEGInstrument {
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

    // Everything the instrument saw, shared with its responder.
    struct State {
        uint8_t chipId = 0x4A;
        std::vector<uint8_t> detection;
        std::vector<int> loadedBlocks;
        std::vector<int> loadedMdaBlocks;
        int locks = 0;
        int mdaLocks = 0;
        // A lock is answered as failed whatever the sums say.
        bool refuseLocks = false;
    };

    explicit VarnellEGInstrument(int channel = 0);
    // Puts the instrument on its channel with an empty image and a valid sum.
    void install();

    void setIdentity(const Identity &identity);
    State &state() { return *state_; }

    // Fields of the image (MDA from mdaBase), least significant bit first.
    uint32_t field(int pos, int width) const;
    void setField(int pos, int width, uint32_t value);
    // Word 63 := the sum of words 0 to 62.
    void writeImageSum();

private:
    int channel_;
    std::shared_ptr<State> state_;
};

#endif
