/*
 * Plays the instrument's side of the link: install makes answer the channel's responder, and
 * answer decodes a frame, applies it to the simulated state and builds a reply of the same length.
 * Pages live in the channel's memory image, while the data log, address table, prompts and
 * counters are members that a test can set or inspect. State changes come before the status header
 * is built, so a reply shows the outcome of its own command. Sums are plain 32-bit additions that
 * wrap.
 */
#include "platform/velion16sim/velion16instrument.h"

namespace platform
{

namespace
{

constexpr int wordBits = 32;
// Each page sits in a slot of 16 words of the memory image.
constexpr int pageSlotBits = 16 * wordBits;
constexpr int probeBits = 16;
constexpr int identityWords = 8;
constexpr int identityPage = 7;

enum Command : uint32_t {
    readPageCommand = 0,
    writePageCommand = 1,
    lockCommand = 2,
    audioOnCommand = 3,
    detectionCommand = 4,
    readDataLogCommand = 5,
    vcPositionCommand = 6,
    playPromptCommand = 9,
    eepromCommand = 10,
    resetDataLogCommand = 11,
    validationModeCommand = 12,
    playToneCommand = 13,
    activateCommand = 14,
    muteCommand = 15,
    promptCommand = 16,
    readAddressTableCommand = 17,
    writeAddressTableCommand = 18,
};

// Adds at most count words and stops early at the end of a shorter vector.
uint32_t sumOf(const std::vector<uint32_t> &words, std::size_t count)
{
    uint32_t sum = 0;
    for (std::size_t i = 0; i < count && i < words.size(); ++i)
        sum += words[i];
    return sum;
}

} // namespace

Velion16Instrument::Velion16Instrument(int channel)
    : dataLog(dataLogWords, 0)
    , addressTable(addressTableWords, 0)
    , channel_(channel)
{
}

void Velion16Instrument::install()
{
    // The image is only ever grown here, to 11 slots of 512 bits or 5632 bits, so a larger one
    // keeps its size.
    instrumentSimulator().withImage(channel_, [](MemoryImage &image) {
        if (image.size() < pageCount * pageSlotBits)
            image.resize(pageCount * pageSlotBits);
    });
    // The responder holds this pointer, so the instrument must stay alive and at the same address
    // until the simulator is reset.
    instrumentSimulator().setResponder(channel_,
        [this](const SimFrame &frame, MemoryImage &image) { return answer(frame, image); });
}

// Pages 0 to 5 have 14 words, page 6 has 3 and the rest 15. Numbers past the last page also give
// 15, so callers check the range themselves.
int Velion16Instrument::pageWords(int page)
{
    if (page < 6)
        return 14;
    return page == 6 ? 3 : 15;
}

uint32_t Velion16Instrument::word(int page, int w) const
{
    uint32_t value = 0;
    instrumentSimulator().withImage(channel_, [&](MemoryImage &image) {
        // Page 7 word 2, for example, starts at bit 7 * 512 + 2 * 32 = 3648.
        value = image.field(page * pageSlotBits + w * wordBits, wordBits);
    });
    return value;
}

void Velion16Instrument::setWord(int page, int w, uint32_t value)
{
    instrumentSimulator().withImage(channel_, [&](MemoryImage &image) {
        if (image.size() < pageCount * pageSlotBits)
            image.resize(pageCount * pageSlotBits);
        image.setField(page * pageSlotBits + w * wordBits, wordBits, value);
    });
}

void Velion16Instrument::setIdentity(const uint32_t (&words)[8])
{
    for (int w = 0; w < identityWords; ++w)
        setWord(identityPage, w, words[w]);
}

void Velion16Instrument::setDataLog(const std::vector<uint32_t> &words57)
{
    dataLog = words57;
    // Shorter input is padded with zeros and longer input cut to 57 words, so the check word lands
    // in word 57. It keeps 24 bits of the sum: the words 0xFFFFFF and 2 give 1.
    dataLog.resize(dataLogWords - 1, 0);
    dataLog.push_back(sumOf(dataLog, dataLogWords - 1) & 0xFFFFFF);
}

uint32_t Velion16Instrument::frameWord(const SimFrame &frame, int w)
{
    return frame.field(w * wordBits, wordBits);
}

void Velion16Instrument::putWord(std::vector<uint8_t> &bits, int w, uint32_t value)
{
    // Words past the end of the frame are not shifted back.
    for (int i = 0; i < wordBits && w * wordBits + i < static_cast<int>(bits.size()); ++i)
        bits[w * wordBits + i] = (value >> i) & 1;
}

std::vector<uint8_t> Velion16Instrument::statusHeader(int bitCount) const
{
    std::vector<uint8_t> bits(static_cast<std::size_t>(bitCount), 0);
    // Byte 1 travels most significant bit first.
    for (int j = 0; j < 8 && 8 + j < bitCount; ++j)
        bits[8 + j] = (chipId >> (7 - j)) & 1;
    // A probe has room for the chip identifier only; the fields below reach up to bit 31 and need
    // a whole word.
    if (bitCount < wordBits)
        return bits;
    bits[22] = muted ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        bits[23 + i] = (liveProgram >> i) & 1;
    // Lowest bit first, unlike the chip identifier: position 5 sets bits 26 and 28.
    for (int i = 0; i < 5; ++i)
        bits[26 + i] = (vcPos >> i) & 1;
    bits[31] = checksumOk ? 1 : 0;
    return bits;
}

SimReply Velion16Instrument::answer(const SimFrame &frame, MemoryImage &image)
{
    // Probes are answered before any decoding, because the fifth command bit lies beyond their 16
    // bits.
    if (frame.bitCount <= probeBits)
        return SimReply::fromBits(statusHeader(frame.bitCount));
    // The command's low four bits and its fifth bit are apart in the frame: 17 arrives as 1 in
    // bits 0 to 3 with bit 16 set.
    const uint32_t command = frame.field(0, 4) | (frame.field(16, 1) << 4);
    const uint32_t block = frame.field(4, 4);
    const uint32_t data1 = frameWord(frame, 1);
    switch (command) {
    case writePageCommand:
        writePage(frame, image);
        break;
    case lockCommand:
        ++locks;
        break;
    case audioOnCommand:
        // The frame carries the program number plus one, so 3 makes program 2 live.
        liveProgram = (data1 & 0xF) - 1;
        muted = false;
        break;
    case vcPositionCommand:
        vcPos = data1 & 0x1F;
        break;
    case playPromptCommand:
        promptFirst = static_cast<int32_t>(data1);
        promptSecond = static_cast<int32_t>(frameWord(frame, 2));
        promptSum = static_cast<int32_t>(frameWord(frame, 3));
        break;
    case eepromCommand:
        ++eepromReads;
        break;
    case resetDataLogCommand:
        ++dataLogResets;
        // The check word is cleared too, which still matches because the sum of zeros is zero.
        dataLog.assign(dataLogWords, 0);
        break;
    case validationModeCommand:
        // The mode travels in the block field of the first word, not in a data word.
        validationMode = block;
        break;
    case playToneCommand:
        lastTone = { data1, frameWord(frame, 2), frameWord(frame, 3) };
        break;
    case activateCommand:
        ++activations;
        break;
    case muteCommand:
        muted = true;
        break;
    case promptCommand:
        promptFrame(frame);
        break;
    case writeAddressTableCommand:
        writeAddressTable(frame);
        break;
    default:
        break;
    }
    std::vector<uint8_t> reply = statusHeader(frame.bitCount);
    // Only the reply's flag is cleared. The command has already taken effect and checksumOk keeps
    // its value, so later replies are not affected.
    if (static_cast<int>(command) == refusedCommand && frame.bitCount >= wordBits)
        reply[31] = 0;
    // Page data is added only when bits 8 to 15 hold 96; otherwise the header goes back with zeros
    // behind it.
    if (command == readPageCommand && frame.field(8, 8) == 96)
        readPage(frame, image, reply);
    else if (command == detectionCommand)
        detectionData(image, reply);
    else if (command == readDataLogCommand)
        for (int w = 0; w < dataLogWords; ++w)
            putWord(reply, w + 1, dataLog[w]);
    else if (command == readAddressTableCommand)
        for (int w = 0; w < addressTableWords; ++w)
            putWord(reply, w + 1, addressTable[w]);
    return SimReply::fromBits(reply);
}

void Velion16Instrument::readPage(
    const SimFrame &frame, const MemoryImage &image, std::vector<uint8_t> &reply)
{
    const int page = static_cast<int>(frame.field(4, 4));
    // The frame's length sets how many words are returned, less one for the header and one for the
    // sum: 160 bits are five words and carry three of the page. Under two words there is no room
    // for a sum.
    const int n = frame.bitCount / wordBits - 2;
    if (page >= pageCount || n < 0)
        return;
    uint32_t sum = 0;
    for (int w = 0; w < n; ++w) {
        const uint32_t value = image.field(page * pageSlotBits + w * wordBits, wordBits);
        putWord(reply, w + 1, value);
        sum += value;
    }
    // The data words stay correct and only the sum is wrong, so a reader notices the error only by
    // checking the sum.
    if (page == corruptReadOfPage)
        ++sum;
    putWord(reply, n + 1, sum);
}

void Velion16Instrument::writePage(const SimFrame &frame, MemoryImage &image)
{
    const int page = static_cast<int>(frame.field(4, 4));
    const int n = frame.bitCount / wordBits - 2;
    uint32_t sum = 0;
    for (int w = 0; w < n; ++w)
        sum += frameWord(frame, w + 1);
    // The page number is tested first because pageWords accepts any number. A 14-word page needs a
    // frame of exactly 16 words, and a mismatch leaves the stored page as it was.
    checksumOk = page < pageCount && n == pageWords(page) && sum == frameWord(frame, n + 1);
    if (!checksumOk)
        return;
    for (int w = 0; w < n; ++w)
        image.setField(page * pageSlotBits + w * wordBits, wordBits, frameWord(frame, w + 1));
}

void Velion16Instrument::detectionData(const MemoryImage &image, std::vector<uint8_t> &reply) const
{
    uint32_t sum = 0;
    for (int w = 0; w < identityWords; ++w) {
        const uint32_t value = image.field(identityPage * pageSlotBits + w * wordBits, wordBits);
        putWord(reply, w + 1, value);
        sum += value;
    }
    // The sum follows the eight identity words in word 9. corruptReadOfPage has no effect here,
    // though the words come from a page.
    putWord(reply, identityWords + 1, sum);
}

// Takes a prompt in steps: a frame with block field 0 names the prompt and its sizes, and later
// frames append to the prompt named last, so the header has to come first.
void Velion16Instrument::promptFrame(const SimFrame &frame)
{
    const int words = frame.bitCount / wordBits - 1;
    std::vector<uint32_t> data;
    for (int w = 0; w < words; ++w)
        data.push_back(frameWord(frame, w + 1));
    const bool header = frame.field(4, 4) == 0;
    // A header needs four words: key, length, block count and sum. A data block needs 75: its
    // number, 292 bytes in 73 words, and the sum. Testing the size first also keeps back() away
    // from an empty vector.
    const std::size_t needed = header ? 4 : 2 + promptBlockBytes / 4;
    checksumOk = data.size() >= needed && sumOf(data, data.size() - 1) == data.back();
    if (!checksumOk)
        return;
    if (header) {
        currentPrompt_ = data[0];
        Prompt &prompt = prompts[currentPrompt_];
        // A repeated header for the same key drops the blocks collected before.
        prompt = Prompt();
        prompt.length = data[1];
        prompt.blocks = data[2];
        return;
    }
    Prompt &prompt = prompts[currentPrompt_];
    prompt.blockNumbers.push_back(data[0]);
    // The bytes start at bit 64, behind the frame's first word and the block number.
    for (int i = 0; i < promptBlockBytes; ++i)
        prompt.data.push_back(static_cast<uint8_t>(frame.field(2 * wordBits + 8 * i, 8)));
}

void Velion16Instrument::writeAddressTable(const SimFrame &frame)
{
    std::vector<uint32_t> table;
    for (int w = 0; w < addressTableWords; ++w)
        table.push_back(frameWord(frame, w + 1));
    // The last of the 21 words must equal the sum of the first 20. The table is stored with its
    // sum, so a read returns both, and a mismatch keeps the old table.
    checksumOk = sumOf(table, addressTableWords - 1) == table.back();
    if (checksumOk)
        addressTable = table;
}

} // namespace platform
