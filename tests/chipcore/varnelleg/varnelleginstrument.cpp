#include "varnelleginstrument.h"

namespace {

constexpr int probeBits = 16;
constexpr int frameBits = 80;
constexpr int headerBits = 16;
constexpr int blockBits = 64;
constexpr int wordBits = 16;
constexpr uint32_t checkOk = 0xFFFF;

enum Command : uint32_t {
    readCommand = 0,
    loadCommand = 1,
    lockCommand = 2,
    detectionCommand = 4,
    mdaLoadCommand = 11,
    mdaLockCommand = 12,
};

void putField(std::vector<uint8_t> &bits, int pos, int width, uint32_t value)
{
    for (int i = 0; i < width; ++i)
        bits[pos + i] = (value >> i) & 1;
}

// The chip identifier travels as the second byte, most significant bit first.
void putChip(std::vector<uint8_t> &bits, uint8_t chipId)
{
    for (int j = 0; j < 8; ++j)
        bits[8 + j] = (chipId >> (7 - j)) & 1;
}

uint16_t sumOfWords(const platform::MemoryImage &image, int base, int count)
{
    uint16_t sum = 0;
    for (int w = 0; w < count; ++w)
        sum = static_cast<uint16_t>(sum + image.field(base + w * wordBits, wordBits));
    return sum;
}

bool imageSumMatches(const platform::MemoryImage &image)
{
    return sumOfWords(image, 0, 63) == image.field(63 * wordBits, wordBits);
}

// The MDA sum covers the 13 value words; two zero words lie before it.
bool mdaSumMatches(const platform::MemoryImage &image)
{
    const int base = VarnellEGInstrument::mdaBase;
    return sumOfWords(image, base, 13) == image.field(base + 15 * wordBits, wordBits);
}

void copyBlock(const platform::SimFrame &frame, platform::MemoryImage &image, int base)
{
    for (int i = 0; i < blockBits; ++i)
        image.setField(base + i, 1, static_cast<uint32_t>(frame.bit(headerBits + i)));
}

platform::SimReply answer(VarnellEGInstrument::State &state, const platform::SimFrame &frame,
                          platform::MemoryImage &image)
{
    std::vector<uint8_t> reply(frame.bitCount, 0);
    if (frame.bitCount == probeBits) {
        putChip(reply, state.chipId);
        return platform::SimReply::fromBits(reply);
    }
    const uint32_t command = frame.field(0, 4);
    const int block = static_cast<int>(frame.field(4, 4));
    if (frame.bitCount != frameBits)
        return platform::SimReply::none();
    switch (command) {
    case detectionCommand:
        for (int i = headerBits; i < frameBits && block < 4; ++i)
            reply[i] = state.detection[frameBits * block + i];
        break;
    case readCommand:
        for (int i = 0; i < blockBits; ++i)
            reply[headerBits + i] = static_cast<uint8_t>(image.field(blockBits * block + i, 1));
        break;
    case loadCommand:
        copyBlock(frame, image, blockBits * block);
        state.loadedBlocks.push_back(block);
        break;
    case mdaLoadCommand:
        copyBlock(frame, image, VarnellEGInstrument::mdaBase + blockBits * block);
        state.loadedMdaBlocks.push_back(block);
        break;
    case lockCommand:
        ++state.locks;
        putField(reply, headerBits, wordBits, !state.refuseLocks && imageSumMatches(image) ? checkOk : 0);
        break;
    case mdaLockCommand:
        ++state.mdaLocks;
        putField(reply, headerBits, wordBits, !state.refuseLocks && mdaSumMatches(image) ? checkOk : 0);
        break;
    default:
        putField(reply, headerBits, wordBits, checkOk);
    }
    putChip(reply, state.chipId);
    return platform::SimReply::fromBits(reply);
}

} // namespace

VarnellEGInstrument::VarnellEGInstrument(int channel)
    : channel_(channel), state_(std::make_shared<State>())
{
    state_->detection.assign(4 * frameBits, 0);
    setIdentity(Identity());
}

void VarnellEGInstrument::install()
{
    std::shared_ptr<State> state = state_;
    platform::instrumentSimulator().withImage(channel_, [](platform::MemoryImage &image) {
        image.resize(imageBits + mdaBits);
    });
    platform::instrumentSimulator().setResponder(
        channel_, [state](const platform::SimFrame &frame, platform::MemoryImage &image) {
            return answer(*state, frame, image);
        });
}

void VarnellEGInstrument::setIdentity(const Identity &id)
{
    std::vector<uint8_t> &d = state_->detection;
    putField(d, 16, 15, id.platformId);
    putField(d, 32, 8, id.algVerMinor);
    putField(d, 40, 8, id.algVerMajor);
    putField(d, 48, 16, id.reserved1);
    putField(d, 64, 16, id.reserved2);
    putField(d, 96, 16, id.manfId);
    const int reservePos[10] = {112, 128, 144, 176, 192, 208, 224, 256, 272, 288};
    uint32_t sum = id.reserved1 + id.reserved2 + id.manfId + id.platformId + id.algVerMinor
                   + 256 * id.algVerMajor;
    for (int n = 0; n < 10; ++n) {
        putField(d, reservePos[n], 16, id.reserves[n]);
        sum += id.reserves[n];
    }
    putField(d, 304, 16, sum & 0xFFFF);
}

uint32_t VarnellEGInstrument::field(int pos, int width) const
{
    uint32_t value = 0;
    platform::instrumentSimulator().withImage(
        channel_, [&](platform::MemoryImage &image) { value = image.field(pos, width); });
    return value;
}

void VarnellEGInstrument::setField(int pos, int width, uint32_t value)
{
    platform::instrumentSimulator().withImage(
        channel_, [&](platform::MemoryImage &image) { image.setField(pos, width, value); });
}

void VarnellEGInstrument::writeImageSum()
{
    platform::instrumentSimulator().withImage(channel_, [](platform::MemoryImage &image) {
        image.setField(63 * wordBits, wordBits, sumOfWords(image, 0, 63));
    });
}
