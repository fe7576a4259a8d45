#ifndef PLATFORM_SIMULATOR_BLOCKINSTRUMENT_H
#define PLATFORM_SIMULATOR_BLOCKINSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/blockframes.h"
#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

// An instrument of an 80-bit frame family on one channel of the instrument
// simulator. It answers the 16-bit connected and mute frames with its signature,
// and the 80-bit frames alike but for the reply header: memory blocks for reads,
// loads into the blocks below WritableBlocks, manufacturing words for detect
// frames, set match bits after a lock or an audio switch. A family adds its own
// commands.
template <int MemoryWords, int WritableBlocks> class BlockInstrument
{
public:
    static constexpr int memoryWords = MemoryWords;
    static constexpr int writableBlocks = WritableBlocks;
    static constexpr int manufacturingWords = 16;

    BlockInstrument(int channel, uint16_t ownSignature)
        : signature(ownSignature)
        , channel_(channel)
    {
    }
    virtual ~BlockInstrument() = default;

    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install()
    {
        instrumentSimulator().setResponder(
            channel_, [this](const SimFrame &frame, MemoryImage &) { return answer(frame); });
    }

    // Word 15 becomes the sum of the manufacturing words the library checks:
    // MANF_ID's byte, the version word, reserved1 to reserved3 and the ten
    // MANF_reserve_ words.
    void writeManufacturingChecksum() { blockframes::writeManufacturingSum(manufacturing); }

    std::array<uint16_t, memoryWords> memory {};
    // Word j of detect frame f at 4f + j.
    std::array<uint16_t, manufacturingWords> manufacturing {};
    uint16_t signature;
    uint16_t matchWord = 0x7FFF;

    std::vector<int> loadedBlocks;
    int locks = 0;
    int audioProgram = -1;

protected:
    // Elements 0 to 15 of the reply to an 80-bit frame with this argument.
    virtual uint16_t longHeader(uint32_t argument) const = 0;
    // A command other than read, load, lock, audio and detect; the payload is 0.
    virtual void answerOwn(uint32_t, uint32_t, const SimFrame &, blockframes::Payload &) { }

private:
    enum Command : uint32_t {
        readCommand = 0,
        loadCommand = 1,
        lockCommand = 2,
        audioCommand = 3,
        detectCommand = 4,
    };

    SimReply answer(const SimFrame &frame)
    {
        if (frame.bitCount == blockframes::headerBits)
            return blockframes::headerAnswer(frame, signature);
        const uint32_t argument = frame.field(4, 4);
        uint16_t payload[blockframes::payloadWords] = {};
        answerLong(frame.field(0, 4), argument, frame, payload);
        return blockframes::longReply(longHeader(argument), payload);
    }

    void answerLong(
        uint32_t command, uint32_t argument, const SimFrame &frame, blockframes::Payload &payload)
    {
        switch (command) {
        case readCommand:
            blockframes::readBlock(memory, argument, payload);
            break;
        case loadCommand:
            blockframes::loadBlock(memory, argument, writableBlocks, frame, loadedBlocks);
            break;
        case lockCommand:
            ++locks;
            payload[0] = matchWord;
            break;
        case audioCommand:
            audioProgram = blockframes::payloadWord(frame, 0);
            payload[0] = matchWord;
            break;
        case detectCommand:
            blockframes::readBlock(manufacturing, argument, payload);
            break;
        default:
            answerOwn(command, argument, frame, payload);
            break;
        }
    }

    int channel_;
};

} // namespace platform

#endif
