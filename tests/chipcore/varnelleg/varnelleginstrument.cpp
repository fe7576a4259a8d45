/*
 * Adds the manufacturer data area and its two commands to the simulated packed instrument. The
 * constructor hooks in answerOwn, which either handles a frame itself or returns false to leave it
 * to the packed answers. Loaded blocks go into the channel's image behind the program bits, and a
 * later MDA lock checks the sum there. The identity set by setIdentity goes into the detection
 * data, not into that area.
 */
#include "varnelleginstrument.h"

#include "platform/packedsim/packedbits.h"

namespace
{

constexpr int headerBits = 16;
constexpr int wordBits = 16;
// The MDA sum covers its 13 value words; two zero words lie before it.
constexpr int mdaSummedWords = 13;
// Starts at bit 15 * 16 = 240, the last word of the area.
constexpr int mdaSumWord = 15;

enum Command : uint32_t {
    lockCommand = 2,
    mdaLoadCommand = 11,
    mdaLockCommand = 12,
};

using platform::packedbits::putField;

} // namespace

VarnellEGInstrument::VarnellEGInstrument(int channel)
    : PackedInstrument(channel, varnelleg)
    , channel_(channel)
{
    setIdentity(Identity());
    // The hook captures this, so the object must not move or die while the hook can still be
    // called.
    commandHook = [this](const platform::SimFrame &frame, platform::MemoryImage &image,
                      std::vector<uint8_t> &reply) { return answerOwn(frame, image, reply); };
}

void VarnellEGInstrument::install()
{
    PackedInstrument::install();
    platform::instrumentSimulator().withImage(
        channel_, [](platform::MemoryImage &image) { image.resize(imageBits + mdaBits); });
}

bool VarnellEGInstrument::answerOwn(
    const platform::SimFrame &frame, platform::MemoryImage &image, std::vector<uint8_t> &reply)
{
    const uint32_t command = frame.field(0, 4);
    const int block = static_cast<int>(frame.field(4, 4));
    switch (command) {
    case lockCommand:
        // A refused lock counts as answered but puts no match flag in the reply.
        if (!refuseLocks)
            return false;
        ++locks;
        return true;
    case mdaLoadCommand:
        for (int i = 0; i < blockBits; ++i)
            image.setField(mdaBase + blockBits * block + i, 1,
                static_cast<uint32_t>(frame.bit(headerBits + i)));
        loadedMdaBlocks.push_back(block);
        return true;
    case mdaLockCommand:
        // Counted before the refusal check, so refused locks are included.
        ++mdaLocks;
        if (!refuseLocks)
            putField(reply, headerBits, wordBits,
                platform::packedbits::checkFlag(image, mdaBase, mdaSummedWords, mdaSumWord));
        return true;
    default:
        return false;
    }
}

void VarnellEGInstrument::setIdentity(const Identity &id)
{
    setDetectionField(16, 15, id.platformId);
    setDetectionField(32, 8, id.algVerMinor);
    setDetectionField(40, 8, id.algVerMajor);
    setDetectionField(48, 16, id.reserved1);
    setDetectionField(64, 16, id.reserved2);
    setDetectionField(96, 16, id.manfId);
    const int reservePos[10] = { 112, 128, 144, 176, 192, 208, 224, 256, 272, 288 };
    // Both version numbers share the word at bit 32, with the major one in the high byte: version
    // 2.1 adds 513. The words at 80, 160 and 240 are skipped below and stay out of the sum.
    uint32_t sum = id.reserved1 + id.reserved2 + id.manfId + id.platformId + id.algVerMinor
        + 256 * id.algVerMajor;
    for (int n = 0; n < 10; ++n) {
        setDetectionField(reservePos[n], 16, id.reserves[n]);
        sum += id.reserves[n];
    }
    setDetectionField(304, 16, sum & 0xFFFF);
}
