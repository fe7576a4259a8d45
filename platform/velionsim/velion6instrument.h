#ifndef PLATFORM_VELIONSIM_VELION6INSTRUMENT_H
#define PLATFORM_VELIONSIM_VELION6INSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velionreply.h"

namespace platform
{

// A Velion6 instrument on one channel of the instrument simulator. It answers
// every 176-bit frame of its own code (and the connected frame) with its
// signature: blocks of its 110-word parameter memory, its 10-word configuration,
// its 100-word MDA and its 20-word identity, and the confirmation flags after a
// burn or a program switch. A 16-bit frame gets the signature alone. The
// identity's first block is the MDA's first block (a load of it changes both).
class Velion6Instrument
{
public:
    static constexpr int memoryWords = 110;
    static constexpr int configWords = 10;
    static constexpr int mdaWords = 100;
    static constexpr int identityWords = 20;

    explicit Velion6Instrument(int channel);
    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install();

    std::array<uint16_t, memoryWords> memory {};
    std::array<uint16_t, configWords> config {};
    std::array<uint16_t, mdaWords> mda {};
    std::array<uint16_t, identityWords> identity {};
    uint16_t signature = velionSignature(91);
    uint16_t confirmation = confirmationWord;

    // Memory word 102, configuration word 4, MDA word 99 and identity word 19
    // become the sums of the words before them.
    void writeChecksums();

    std::vector<int> loadedBlocks;
    std::vector<int> loadedMdaBlocks;
    int configLoads = 0;
    int locks[3] = {};
    int eepromLoads = 0;
    int audioProgram = -1;
    int beeps = -1;
    int vcPosition = -1;
    int validationMode = -1;
    std::array<uint16_t, 4> tone {};

private:
    SimReply answer(const SimFrame &frame);
    SimReply answerCommand(uint32_t command, uint32_t block, const SimFrame &frame);

    int channel_;
};

} // namespace platform

#endif
