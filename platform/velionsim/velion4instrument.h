#ifndef PLATFORM_VELIONSIM_VELION4INSTRUMENT_H
#define PLATFORM_VELIONSIM_VELION4INSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velionreply.h"

namespace platform
{

// A Velion4 instrument on one channel of the instrument simulator. It answers
// every frame whose code is its own (and the connected frame) with its signature:
// 80-bit program frames with blocks of its 40-word memory, 176-bit frames with
// blocks of its 100-word MDA or its 20-word identity, and the confirmation flags
// after a burn or a program switch. A 16-bit frame gets the signature alone.
// The identity's first block is the MDA's first block (a load of it changes
// both).
class Velion4Instrument
{
public:
    static constexpr int memoryWords = 40;
    static constexpr int mdaWords = 100;
    static constexpr int identityWords = 20;

    explicit Velion4Instrument(int channel);
    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install();

    std::array<uint16_t, memoryWords> memory {};
    std::array<uint16_t, mdaWords> mda {};
    std::array<uint16_t, identityWords> identity {};
    uint16_t signature = velionSignature(92);
    uint16_t confirmation = confirmationWord;
    uint16_t mdaConfirmation = confirmationWord;

    // Word 37 becomes the sum of words 0 to 36, MDA word 99 that of words 0 to 98,
    // identity word 19 that of words 0 to 18.
    void writeChecksums();

    std::vector<int> loadedBlocks;
    std::vector<int> loadedMdaBlocks;
    int locks = 0;
    int mdaLocks = 0;
    int eepromLoads = 0;
    int audioProgram = -1;
    int beeps = -1;
    int vcPosition = -1;

private:
    SimReply answer(const SimFrame &frame);
    SimReply answerProgramFrame(uint32_t command, uint32_t block, const SimFrame &frame);
    SimReply answerMdaFrame(uint32_t command, uint32_t block, const SimFrame &frame);

    int channel_;
};

} // namespace platform

#endif
