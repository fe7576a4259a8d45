#ifndef PLATFORM_VELION16SIM_VELION16INSTRUMENT_H
#define PLATFORM_VELION16SIM_VELION16INSTRUMENT_H

#include <cstdint>
#include <map>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

// A Velion16 instrument on one channel of the instrument simulator. Its pages
// (six programs of 14 words, the configuration of 3, four MDA pages of 15) live
// in the channel's memory image, 16 words apart. Every answer starts with the
// 32-bit status header: byte 1 the chip identifier, bit 22 muted, bits 23-25 the
// live program, bits 26-30 the volume-control position, bit 31 the checksum-match
// flag, which each write of a page or a prompt block sets from its sum.
class Velion16Instrument
{
public:
    static constexpr int pageCount = 11;
    static constexpr int dataLogWords = 58;
    static constexpr int addressTableWords = 21;
    static constexpr int promptBlockBytes = 292;

    struct Tone {
        uint32_t frequency = 0;
        uint32_t level = 0;
        uint32_t duration = 0;
    };
    struct Prompt {
        uint32_t length = 0;
        uint32_t blocks = 0;
        std::vector<uint32_t> blockNumbers;
        std::vector<uint8_t> data;
    };

    explicit Velion16Instrument(int channel);
    // Puts this instrument on its channel; it answers until the simulator is reset.
    void install();

    static int pageWords(int page);
    uint32_t word(int page, int w) const;
    void setWord(int page, int w, uint32_t value);
    // The identity words (MDA page 0 words 0 to 7), as detection reads them.
    void setIdentity(const uint32_t (&words)[8]);

    // The check word is computed unless a test puts its own into word 57.
    void setDataLog(const std::vector<uint32_t> &words57);
    std::vector<uint32_t> dataLog;
    std::vector<uint32_t> addressTable;

    uint8_t chipId = 0x06;
    bool muted = true;
    uint32_t liveProgram = 0;
    uint32_t vcPos = 0;
    bool checksumOk = true;
    // Reads of this page answer with a page sum off by one.
    int corruptReadOfPage = -1;
    // This command is answered with the checksum-match flag at 0.
    int refusedCommand = -1;

    int locks = 0;
    int activations = 0;
    int eepromReads = 0;
    int dataLogResets = 0;
    uint32_t validationMode = 0;
    Tone lastTone;
    int32_t promptFirst = 0;
    int32_t promptSecond = 0;
    int32_t promptSum = 0;
    std::map<uint32_t, Prompt> prompts;

private:
    SimReply answer(const SimFrame &frame, MemoryImage &image);
    std::vector<uint8_t> statusHeader(int bitCount) const;
    static uint32_t frameWord(const SimFrame &frame, int w);
    static void putWord(std::vector<uint8_t> &bits, int w, uint32_t value);
    void readPage(const SimFrame &frame, const MemoryImage &image, std::vector<uint8_t> &reply);
    void writePage(const SimFrame &frame, MemoryImage &image);
    void detectionData(const MemoryImage &image, std::vector<uint8_t> &reply) const;
    void promptFrame(const SimFrame &frame);
    void writeAddressTable(const SimFrame &frame);

    int channel_;
    uint32_t currentPrompt_ = 0;
};

} // namespace platform

#endif
