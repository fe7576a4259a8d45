/*
 * Turns the replies that carry a Velion8 instrument's manufacturing words and data log into the
 * selected ear's records, and works out the sums that confirm them. Detect frames fill the detect
 * record; its sum is recomputed and compared before the words go on to the configuration. Data-log
 * frames go both to the ear's own log and to raw slots that the two ears share. Those slots must
 * be cleared before a log is read, because each frame adds to them.
 */
#include "drivers/velion8/velion8manufacturing.h"

#include <algorithm>

#include "chipcore/shared/bitfields.h"
#include "drivers/velion8/velion8frames.h"
#include "drivers/velion8/velion8state.h"

using namespace drivercommon;

namespace velion8
{

namespace
{

constexpr uint32_t slotMask = (1u << datalogSlotBits) - 1;
constexpr int datalogHeaderBits = 16;
constexpr int lastDatalogFrame = datalogFrames - 1;

uint16_t bitsOf(uint16_t word, int pos, int width)
{
    return static_cast<uint16_t>((word >> pos) & ((1u << width) - 1));
}

void decodeIdentityFrame(EarState &ear, const ElementFrame &reply)
{
    Generic_Detect_data &d = ear.detect;
    const uint16_t version = reply.payloadWord(1);
    d.MANF_ID = static_cast<int16_t>(bitsOf(reply.payloadWord(0), 0, 8));
    d.AlgVer_Minor = static_cast<int16_t>(bitsOf(version, 0, 8));
    d.AlgVer_Major = static_cast<int16_t>(bitsOf(version, 8, 4));
    ear.language = static_cast<int16_t>(bitsOf(version, 12, 4));
    d.Platform_ID = static_cast<int16_t>(reply.payloadWord(2));
    d.reserved1 = static_cast<int16_t>(reply.payloadWord(3));
}

// MANF_reserve_(first + 1) onwards from count reply words.
void decodeReserves(Generic_Detect_data &d, const ElementFrame &reply, int first, int count)
{
    for (int j = 0; j < count; ++j)
        manfReserve(d, first + j) = reply.payloadWord(j);
}

int32_t receivedSlot(int j)
{
    // Slot j starts 16 + 24j elements into the frame, so slot 2 starts at element 64.
    const uint8_t *elements = state().datalogFrame.data() + datalogHeaderBits + datalogSlotBits * j;
    return static_cast<int32_t>(bitfields::getBits(elements, datalogSlotBits));
}

} // namespace

void decodeDetectReply(int frame)
{
    EarState &ear = state().currentEar();
    const ElementFrame &reply = state().frame;
    switch (frame) {
    case 0:
        decodeIdentityFrame(ear, reply);
        break;
    case 1:
        decodeReserves(ear.detect, reply, 0, 4);
        break;
    case 2:
        decodeReserves(ear.detect, reply, 4, 4);
        break;
    case 3:
        decodeReserves(ear.detect, reply, 8, 2);
        // reserved2 is set to 0 instead of being taken from the reply, so it adds nothing to the
        // sum. Word 3 is the instrument's own sum, which manufacturingChecksum leaves out.
        ear.detect.reserved2 = 0;
        ear.detect.reserved3 = static_cast<int16_t>(reply.payloadWord(3));
        break;
    default:
        break;
    }
}

uint16_t manufacturingChecksum()
{
    EarState &ear = state().currentEar();
    const Generic_Detect_data &d = ear.detect;
    uint32_t sum = static_cast<uint16_t>(d.MANF_ID) + static_cast<uint16_t>(d.Platform_ID)
        + static_cast<uint16_t>(d.reserved1) + static_cast<uint16_t>(d.reserved2);
    for (int k = 0; k < manfReserveCount; ++k)
        sum += static_cast<uint16_t>(manfReserve(ear.detect, k));
    // Rebuilds the word that decodeIdentityFrame split up: minor 0x34, major 2 and language 1 give
    // 52 + 512 + 4096 = 0x1234.
    sum += (d.AlgVer_Minor & 0xFF) + 256 * (d.AlgVer_Major & 0xF) + 4096 * (ear.language & 0xF);
    return static_cast<uint16_t>(sum);
}

void copyDetectToConfig()
{
    EarState &ear = state().currentEar();
    ear.config.MANF_ID = ear.detect.MANF_ID;
    ear.config.reserved1 = ear.detect.reserved1;
    for (int k = 0; k < manfReserveCount; ++k)
        manfReserve(ear.config, k) = manfReserve(ear.detect, k);
}

int16_t verifyManufacturingArea()
{
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const int16_t transferred = transferCommand(cmdDETECT, -1);
    if (transferred != vxOK)
        return transferred;
    if (manufacturingChecksum() != static_cast<uint16_t>(state().currentEar().detect.reserved3))
        return vxChecksumError;
    // Reached only when the sums agree, so a failed transfer or a wrong sum copies nothing from
    // the detect record.
    copyDetectToConfig();
    return vxOK;
}

void clearDatalogSlots()
{
    std::fill_n(state().datalog.raw.begin(), datalogSlots, 0);
}

void decodeDatalogFrame(int frame)
{
    if (frame < 0 || frame > lastDatalogFrame)
        return;
    LibraryState &s = state();
    Velion8_DataLog &log = s.currentEar().dataLog;
    const int first = datalogFrameSlots * frame;
    const int count = std::min(datalogFrameSlots, datalogSlots - first);
    for (int j = 0; j < count; ++j) {
        const int32_t value = receivedSlot(j);
        datalogSlot(log, first + j) = value;
        // Adds where the ear's log is overwritten: a slot received as 7 in two readings without
        // clearDatalogSlots between them would stand at 14 and spoil the sum.
        s.datalog.raw[first + j] += static_cast<uint32_t>(value);
    }
    if (frame == lastDatalogFrame) {
        // In the last frame the slot right after the data slots is the instrument's checksum; it
        // is assigned, not added.
        s.datalog.receivedChecksum = static_cast<uint32_t>(receivedSlot(count));
        s.datalog.raw[datalogSlots] = s.datalog.receivedChecksum;
    }
}

uint32_t datalogChecksum()
{
    const auto &raw = state().datalog.raw;
    uint32_t sum = 0;
    for (int k = 0; k < datalogSlots; ++k)
        sum += raw[k];
    // Wrapping of the 32-bit sum does no harm, since the low 24 bits stay right.
    return sum & slotMask;
}

} // namespace velion8
