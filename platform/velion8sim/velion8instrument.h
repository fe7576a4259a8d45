#ifndef PLATFORM_VELION8SIM_VELION8INSTRUMENT_H
#define PLATFORM_VELION8SIM_VELION8INSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velionreply.h"

namespace platform
{

// A Velion8 instrument on one channel of the instrument simulator. It answers the
// connected frame (16 or 80 bits) and every 80-bit frame of its code 93 with its
// signature and four payload words: blocks of its 76-word memory (blocks 0 to 17
// written by loads, block 18 its state), the words of its manufacturing area, and
// the check-match bits after a lock or a program switch. It answers the 2440-bit
// data-log frames with 101 slots of its data log. Frames of other families go
// unanswered.
class Velion8Instrument
{
public:
    static constexpr int memoryWords = 76;
    static constexpr int manufacturingWords = 16;
    // The record's 504 slots and the checksum slot.
    static constexpr int datalogSlots = 505;

    explicit Velion8Instrument(int channel);
    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install();

    // Word 71 becomes the sum of words 0 to 70.
    void writeImageChecksum();
    // Word 15 becomes the manufacturing sum: MANF_ID's byte of word 0, words 1
    // to 3 and the MANF_reserve_ words 4 to 13 (word 14 is not used and stays 0).
    void writeManufacturingChecksum();
    // The checksum slot becomes the 24-bit sum of the other slots.
    void writeDatalogChecksum();

    std::array<uint16_t, memoryWords> memory {};
    // Word j of detect frame f at 4f + j.
    std::array<uint16_t, manufacturingWords> manufacturing {};
    std::array<uint32_t, datalogSlots> datalog {};
    uint16_t signature = velionSignature(93);
    uint16_t matchWord = confirmationWord;
    // A data-log page left unanswered, as over a link that drops a long frame.
    int silentDatalogPage = -1;

    std::vector<int> loadedBlocks;
    std::vector<int> datalogPages;
    int locks = 0;
    int mutes = 0;
    int eepromReads = 0;
    int datalogResets = 0;
    int audioProgram = -1;
    int vcPosition = -1;
    int validationMode = -1;
    // Payload words 0 to 2 of the last tone and test-prompt frames.
    std::array<uint16_t, 3> tone {};
    std::array<uint16_t, 3> prompt {};

private:
    SimReply answer(const SimFrame &frame);
    SimReply answerCommand(uint32_t command, uint32_t argument, const SimFrame &frame);
    SimReply answerDatalog(uint32_t page);

    int channel_;
};

} // namespace platform

#endif
