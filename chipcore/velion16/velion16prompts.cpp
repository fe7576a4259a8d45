/*
 * Stages voice prompts, sends them and their address table to the chip, and starts playback. setVP
 * fills promptSlots_, and a later load sends a slot as one header followed by numbered blocks,
 * giving up the staged length only after success. The address table travels separately: it is
 * packed into and unpacked from the start of imageBits_, while vpAddressTable_ holds its values by
 * name. With no programmer the device calls fail; in simulation they answer success without
 * sending.
 */
#include "chipcore/velion16/velion16.h"

#include <algorithm>
#include <iterator>

#include "chipcore/errorcode.h"
#include "chipcore/frames.h"

namespace
{

constexpr uint16_t playPromptCommand = 9;
constexpr uint16_t promptCommand = 16;
constexpr uint16_t promptHeaderBlock = 0;
constexpr uint16_t promptDataBlock = 1;
constexpr uint16_t readTableCommand = 17;
constexpr uint16_t writeTableCommand = 18;
constexpr int tableWords = 21;
constexpr int tableFieldBits = 24;
// The 26 keys of tableKeys at 24 bits each end at 26 * 24 = 624, so this has to change together
// with the key list.
constexpr int tableFieldsEnd = 624;
constexpr int tableSumWord = 20;
constexpr int wordBits = frames::pagedWordBits;
constexpr int16_t playStoredPrompt = -1;

// The fields of the voice-prompt address table, 24 bits each from element 0.
// clang-format off
const char *const tableKeys[] = {
    "NoPrompt1",           "NoPrompt2",           "P1_Start_Address",    "P1_End_Address",
    "P2_Start_Address",    "P2_End_Address",      "P3_Start_Address",    "P3_End_Address",
    "P4_Start_Address",    "P4_End_Address",      "P5_Start_Address",    "P5_End_Address",
    "P6_Start_Address",    "P6_End_Address",      "MinVC_Start_Address", "MInVC_End_Address",
    "MaxVC_Start_Address", "MaxVC_End_Address",   "LB_Start_Address",    "LB_End_Address",
    "Open1_Start_Address", "Open1_End_Address",   "Open2_Start_Address", "Open2_End_Address",
    "Open3_Start_Address", "Open3_End_Address",
};
// clang-format on

int blocksFor(int32_t length)
{
    // A length below promptBlockBytes gives one block, and an exact multiple gets one block more
    // than its bytes fill.
    return length / Velion16::promptBlockBytes + 1;
}

} // namespace

// The index is 1-based here, while both loads and testPrompt count slots from 0: setVP(1, ...)
// stages what load_VoicePrompt(0) sends. A length of 0 needs no data and leaves the slot with
// nothing to send.
int16_t Velion16::setVP(int index, int length, const unsigned char *data)
{
    if (index < 1 || index > promptSlotCount || length < 0 || length > promptSlotBytes
        || (length > 0 && !data))
        return logError(vxBadArgument, "Velion16::setVP");
    PromptSlot &slot = promptSlots_[index - 1];
    slot.length = length;
    // Each group of four bytes is the caller's big-endian word, stored low byte first.
    for (int g = 0; g + 4 <= length; g += 4)
        std::reverse_copy(data + g, data + g + 4, slot.data.begin() + g);
    return vxOK;
}

// The header carries slot, length, block count and their sum: slot 2 with 100 bytes in one block
// sends 2, 100, 1, 103. Blocks are numbered from 1, and the first failing command ends the loop,
// so its result is the one returned.
int16_t Velion16::sendPrompt(int slot, const char *where, std::vector<uint8_t> &reply)
{
    const PromptSlot &prompt = promptSlots_[slot];
    const uint32_t number = static_cast<uint32_t>(slot);
    const uint32_t length = static_cast<uint32_t>(prompt.length);
    const uint32_t blocks = static_cast<uint32_t>(blocksFor(prompt.length));
    int16_t result = sendCommand(promptCommand, promptHeaderBlock,
        { number, length, blocks, number + length + blocks }, true, where, &reply);
    std::vector<uint32_t> words(2 + promptBlockBytes / 4);
    for (uint32_t block = 1; result == vxOK && block <= blocks; ++block) {
        // The block number opens the message and is part of the sum, which wraps at 32 bits. Block
        // 1 with data words 5 and 7 and the rest 0 ends with 13.
        words[0] = block;
        uint32_t sum = block;
        for (int w = 0; w < promptBlockBytes / 4; ++w) {
            uint32_t value = 0;
            for (int b = 0; b < 4; ++b) {
                // The last block of a long prompt reaches past the slot; those bytes go as 0.
                const std::size_t at = promptBlockBytes * (block - 1) + 4 * w + b;
                const uint32_t byte = at < prompt.data.size() ? prompt.data[at] : 0;
                // Reading low byte first undoes the reversal in setVP: caller bytes 12 34 56 78
                // (hex) are stored as 78 56 34 12 and leave here as the word 0x12345678.
                value |= byte << (8 * b);
            }
            words[1 + w] = value;
            sum += value;
        }
        words.back() = sum;
        result = sendCommand(promptCommand, promptDataBlock, words, true, where, &reply);
    }
    return result;
}

int16_t Velion16::load_VoicePrompt(int16_t prompt)
{
    static const char where[] = "Velion16::load_VoicePrompt";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // Simulation answers before the range check and keeps the staged length, so a bad slot number
    // is refused only with a real programmer.
    if (interfaceType_ == typeSimulation)
        return vxOK;
    if (prompt < 0 || prompt >= promptSlotCount)
        return logError(vxBadArgument, where);
    // An empty slot sends nothing, and the status is then filled from these four zero bytes.
    std::vector<uint8_t> reply(4, 0);
    if (promptSlots_[prompt].length > 0) {
        const int16_t result = sendPrompt(prompt, where, reply);
        if (result != vxOK)
            return result;
    }
    // Only the prompt sent leaves its slot. Emptying all thirteen would drop the
    // prompts staged for their own loads, whose load then sends nothing and
    // still answers success.
    promptSlots_[prompt].length = 0;
    fillStatusInfoFromHeader(reply.data());
    return vxOK;
}

int16_t Velion16::load_VoicePrompt()
{
    static const char where[] = "Velion16::load_VoicePrompt";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    std::vector<uint8_t> reply(4, 0);
    for (int slot = 0; slot < promptSlotCount; ++slot) {
        if (promptSlots_[slot].length <= 0)
            continue;
        const int16_t result = sendPrompt(slot, where, reply);
        if (result != vxOK)
            return result;
    }
    // Lengths are cleared only after every staged slot went out. If the third of four fails, all
    // four stay staged and the next call sends them again from the first.
    for (PromptSlot &slot : promptSlots_)
        slot.length = 0;
    fillStatusInfoFromHeader(reply.data());
    return vxOK;
}

int16_t Velion16::read_VPAddressTable()
{
    static const char where[] = "Velion16::read_VPAddressTable";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    std::vector<uint8_t> reply;
    const int16_t sent = statusCommand(
        readTableCommand, 0, std::vector<uint32_t>(tableWords, 0), true, where, &reply);
    if (sent != vxOK)
        return sent;
    // The reply holds one word ahead of the table, hence tableWords + 1. The copy skips that word,
    // so the table starts at element 0 of imageBits_ and overwrites what was there.
    std::vector<uint8_t> bits(static_cast<std::size_t>(wordBits * (tableWords + 1)), 0);
    bitsOperations_->bytesToBits(bits.data(), reply.data(), static_cast<uint16_t>(bits.size()));
    std::copy(bits.begin() + wordBits, bits.end(), imageBits_.begin());
    return vxOK;
}

ParamsMap Velion16::getVPAddressTable()
{
    if (read_VPAddressTable() != vxOK)
        return ParamsMap();
    // Field k starts at bit 24 * k, so P1_End_Address, k = 3, is read from bit 72. The position in
    // tableKeys decides the field and the spelling decides the map key, so neither can change
    // alone. In simulation nothing was read, and the values come from the bits imageBits_ already
    // holds.
    for (int k = 0; k < static_cast<int>(std::size(tableKeys)); ++k)
        vpAddressTable_[tableKeys[k]]
            = static_cast<int32_t>(unpackValue(0, tableFieldBits * k, tableFieldBits));
    return vpAddressTable_;
}

int16_t Velion16::load_VPAddressTable()
{
    static const char where[] = "Velion16::load_VPAddressTable";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    for (int k = 0; k < static_cast<int>(std::size(tableKeys)); ++k)
        packValue(static_cast<uint32_t>(vpAddressTable_[tableKeys[k]]), 0, tableFieldBits * k,
            tableFieldBits);
    // The bits between the last field and the sum word belong to no key. They are cleared before
    // the sum is taken, or leftovers in imageBits_ would enter both the checksum and the table
    // sent.
    std::fill(imageBits_.begin() + tableFieldsEnd, imageBits_.begin() + wordBits * tableSumWord, 0);
    packValue(calculateCheckSum_32bit(tableSumWord), tableSumWord, 0, wordBits);
    // Copied out only after the checksum is packed, because the sum word is the last of these
    // words.
    std::vector<uint32_t> words(tableWords);
    for (int w = 0; w < tableWords; ++w)
        words[w] = unpackValue(w, 0, wordBits);
    return statusCommand(writeTableCommand, 0, words, true, where);
}

int16_t Velion16::comm_PlayPrompt(int16_t first, int16_t second)
{
    static const char where[] = "Velion16::comm_PlayPrompt";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    // The sum is cut to 16 bits and then sign-extended like the two values: -1 and 5 go out as
    // 0xFFFFFFFF, 5 and 4.
    const int16_t sum = static_cast<int16_t>(first + second);
    return statusCommand(playPromptCommand, 0,
        { static_cast<uint32_t>(int32_t(first)), static_cast<uint32_t>(int32_t(second)),
            static_cast<uint32_t>(int32_t(sum)) },
        true, where);
}

int16_t Velion16::testPrompt(int prompt)
{
    // The unsigned cast lets one comparison refuse -1 as well, since it becomes 65535.
    if (static_cast<uint16_t>(prompt) >= promptSlotCount)
        return logError(vxBadArgument, "Velion16::testPrompt");
    return comm_PlayPrompt(playStoredPrompt, static_cast<int16_t>(prompt));
}
