/*
 * Carries out decoded requests on in-memory EEPROM, RAM, flash and device memories, with no
 * framing or timing of its own. answer() first uses up any planned refusal, then serves the mode
 * query, and then goes by mode: the boot loader takes type 102, the application the other types,
 * with bit-serial and I2C/SSI requests passed on to their own handlers. Malformed payloads are
 * checked before anything is stored, so a refused request leaves the memories unchanged. The two
 * modes work on the same EEPROM.
 */
#include "platform/zo301/zo301box.h"

#include <algorithm>

namespace platform
{

namespace
{

constexpr size_t eepromSize = 1024;
constexpr size_t ramSize = 2048;
constexpr size_t flashPages = 64;
constexpr size_t deviceMemorySize = 65536;

const Zo301Reply accepted { 0, {} };
const Zo301Reply refusal { Zo301Box::refused, {} };

uint16_t word(const std::vector<uint8_t> &payload, size_t at)
{
    // Low byte first: 0x34, 0x12 gives 0x1234. Callers check beforehand that both bytes exist.
    return static_cast<uint16_t>(payload[at] | payload[at + 1] << 8);
}

// Address and count at the start of the payload, checked against the memory.
bool addressedRange(
    const std::vector<uint8_t> &payload, size_t memorySize, size_t &address, size_t &count)
{
    if (payload.size() < 4)
        return false;
    address = word(payload, 0);
    count = word(payload, 2);
    // The sum is at most 131070, so it cannot wrap in size_t. A count of 0 right at the end of the
    // memory still passes.
    return address + count <= memorySize;
}

Zo301Reply readMemory(const std::vector<uint8_t> &memory, const std::vector<uint8_t> &payload)
{
    size_t address = 0, count = 0;
    if (payload.size() != 4 || !addressedRange(payload, memory.size(), address, count))
        return refusal;
    return { 0, std::vector<uint8_t>(memory.begin() + address, memory.begin() + address + count) };
}

Zo301Reply writeMemory(std::vector<uint8_t> &memory, const std::vector<uint8_t> &payload)
{
    size_t address = 0, count = 0;
    // The data must be exactly as long as the count says; a surplus byte is refused just like a
    // missing one.
    if (!addressedRange(payload, memory.size(), address, count) || payload.size() != 4 + count)
        return refusal;
    std::copy(payload.begin() + 4, payload.end(), memory.begin() + address);
    return accepted;
}

Zo301Reply storeRecord(std::vector<uint8_t> &record, const std::vector<uint8_t> &payload)
{
    // The stored record sets the accepted length, so the sizes given in the constructor (5, 2 and
    // 3 bytes) are part of the protocol.
    if (payload.size() != record.size())
        return refusal;
    record = payload;
    return accepted;
}

std::vector<uint8_t> unpackBits(const std::vector<uint8_t> &bytes, size_t first, size_t count)
{
    std::vector<uint8_t> bits(count);
    // The first bit on the line is the top bit of a byte: i = 10 reads the second byte shifted
    // right by 5.
    for (size_t i = 0; i < count; ++i)
        bits[i] = (bytes[first + i / 8] >> (7 - i % 8)) & 1;
    return bits;
}

} // namespace

// The EEPROM starts filled with 0xFF and thus without the valid mark, so the boot loader will not
// start the application until a header is written.
Zo301Box::Zo301Box()
    : eeprom_(eepromSize, 0xFF)
    , ram_(ramSize, 0)
    , flash_(flashPages * flashPageSize, 0xFF)
    , parameters_(5, 0)
    , bitSerialParameters_ { 3, 0 }
    , i2cParameters_ { 0, 3, 0 }
{
}

uint32_t Zo301Box::eepromWord(int index) const
{
    const size_t at = static_cast<size_t>(index) * 4;
    // The top byte is widened to unsigned before the shift, because as an int it could reach the
    // sign bit.
    return eeprom_[at] | eeprom_[at + 1] << 8 | eeprom_[at + 2] << 16
        | static_cast<uint32_t>(eeprom_[at + 3]) << 24;
}

void Zo301Box::setEepromHeader(uint32_t mark, uint32_t word1, uint32_t word2, uint32_t version)
{
    const uint32_t words[4] = { mark, word1, word2, version };
    // Low byte first, to match eepromWord(): i = 6 takes bits 16 to 23 of word1.
    for (size_t i = 0; i < 16; ++i)
        eeprom_[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
}

void Zo301Box::refuseNext(uint8_t type, uint8_t subCommand, int count)
{
    // Counts add up: two calls with 1 refuse the next two matching requests.
    refusals_[{ type, subCommand }] += count;
}

std::vector<uint8_t> &Zo301Box::i2cMemory(uint8_t device)
{
    std::vector<uint8_t> &memory = i2cMemories_[device];
    // The first call creates the memory filled with zeros; later calls keep the contents.
    memory.resize(deviceMemorySize);
    return memory;
}

void Zo301Box::setI2cReadData(uint8_t device, std::vector<uint8_t> bytes)
{
    i2cReadData_[device] = std::move(bytes);
}

std::vector<uint8_t> &Zo301Box::ssiMemory(uint8_t device)
{
    std::vector<uint8_t> &memory = ssiMemories_[device];
    memory.resize(deviceMemorySize);
    return memory;
}

bool Zo301Box::takeRefusal(const Zo301Request &request)
{
    const auto found = refusals_.find({ request.type, request.subCommand });
    if (found == refusals_.end() || found->second == 0)
        return false;
    --found->second;
    return true;
}

Zo301Reply Zo301Box::answer(const Zo301Request &request)
{
    // Comes before the mode check, so even the mode query can be made to fail.
    if (takeRefusal(request))
        return refusal;
    if (request.type == 101)
        return request.subCommand == 0 ? Zo301Reply { 0, { mode_, secondStatus_ } } : refusal;
    if (mode_ == bootLoaderMode)
        return request.type == 102 ? bootLoader(request) : refusal;
    return application(request);
}

Zo301Reply Zo301Box::bootLoader(const Zo301Request &request)
{
    const std::vector<uint8_t> &payload = request.payload;
    switch (request.subCommand) {
    case 'r':
        return readMemory(eeprom_, payload);
    case 'w':
        return writeMemory(eeprom_, payload);
    case 'R':
        return readMemory(flash_, payload);
    case 'E':
    case 'W': {
        // Zero stands for an erase from here on. A write needs 2 + 256 payload bytes, an erase
        // just the 2 address bytes.
        const size_t dataSize = request.subCommand == 'W' ? flashPageSize : 0;
        if (payload.size() != 2 + dataSize)
            return refusal;
        const size_t address = word(payload, 0);
        // Only whole pages are accepted: address 512 is page 2, while 513 is refused.
        if (address % flashPageSize != 0 || address >= flash_.size())
            return refusal;
        for (size_t i = 0; i < flashPageSize; ++i) {
            // Programming can only clear bits; erasing sets them all.
            flash_[address + i] = dataSize ? (flash_[address + i] & payload[2 + i]) : 0xFF;
        }
        // Flips the lowest bit after programming, so a comparison on reading back finds the page
        // wrong. An erase of such a page still gives 0xFF throughout.
        if (dataSize && brokenPages_.count(static_cast<int>(address / flashPageSize)))
            flash_[address] ^= 0x01;
        return accepted;
    }
    case 'A':
        if (!payload.empty() || eepromWord(0) != validMark)
            return refusal;
        mode_ = applicationMode;
        return accepted;
    default:
        return refusal;
    }
}

Zo301Reply Zo301Box::application(const Zo301Request &request)
{
    if (request.type == 120)
        return bitSerial(request);
    if (request.type == 122)
        return i2cAndSsi(request);
    // The types below have no sub-commands, so anything but 0 is refused before the type is looked
    // at.
    if (request.subCommand != 0)
        return refusal;
    switch (request.type) {
    case 105:
        return storeRecord(parameters_, request.payload);
    case 106:
        return request.payload.empty() ? Zo301Reply { 0, parameters_ } : refusal;
    case 107:
        return readMemory(eeprom_, request.payload);
    case 108:
        return writeMemory(eeprom_, request.payload);
    case 109:
        return readMemory(ram_, request.payload);
    case 110:
        return writeMemory(ram_, request.payload);
    case 111:
        // Nothing in this class clears the flag again; changing the mode leaves it set.
        testMode_ = true;
        return accepted;
    default:
        return refusal;
    }
}

Zo301Reply Zo301Box::bitSerial(const Zo301Request &request)
{
    const std::vector<uint8_t> &payload = request.payload;
    switch (request.subCommand) {
    case 0:
        // Restores the two parameter bytes to their starting values; the bit time is kept
        // separately and stays as it is.
        bitSerialParameters_ = { 3, 0 };
        return accepted;
    case 1:
        return storeRecord(bitSerialParameters_, payload);
    case 2:
        return { 0, bitSerialParameters_ };
    case 3:
        return accepted;
    case 10:
        return bitTransfer(payload);
    case 11:
        return { 0, { static_cast<uint8_t>(bitTime_), static_cast<uint8_t>(bitTime_ >> 8) } };
    case 12:
        if (payload.size() != 2)
            return refusal;
        bitTime_ = word(payload, 0);
        return accepted;
    case 13:
        return { 0, { connection_ } };
    default:
        return refusal;
    }
}

// The box clocks out the bits it was sent and, after them, clocks in what the
// instrument answers; it hands back every bit on the line and a status word.
Zo301Reply Zo301Box::bitTransfer(const std::vector<uint8_t> &payload)
{
    if (payload.size() < 5)
        return refusal;
    // The number of bits to send is at byte 0, the total at byte 3 and the packed bits start at
    // byte 5. The total caps the number sent.
    const size_t total = word(payload, 3);
    const size_t sent = std::min<size_t>(word(payload, 0), total);
    if (payload.size() < 5 + (sent + 7) / 8)
        return refusal;
    std::vector<uint8_t> line = unpackBits(payload, 5, sent);
    // Each transfer starts again at the instrument's first bit, and zeros follow once its bits run
    // out.
    for (size_t i = sent; i < total; ++i)
        line.push_back(i - sent < instrumentBits_.size() ? instrumentBits_[i - sent] : 0);
    // Rounds up to whole bytes and adds two for the status: 20 bits give 3 + 2 = 5 bytes, with the
    // last 4 data bits left at 0.
    std::vector<uint8_t> data((total + 7) / 8 + 2, 0);
    for (size_t i = 0; i < total; ++i)
        data[i / 8] |= line[i] << (7 - i % 8);
    data[data.size() - 2] = static_cast<uint8_t>(transferStatus_);
    data[data.size() - 1] = static_cast<uint8_t>(transferStatus_ >> 8);
    return { 0, data };
}

Zo301Reply Zo301Box::i2cAndSsi(const Zo301Request &request)
{
    const std::vector<uint8_t> &payload = request.payload;
    switch (request.subCommand) {
    case 0:
        i2cParameters_ = { 0, 3, 0 };
        return accepted;
    case 1:
        return storeRecord(i2cParameters_, payload);
    case 2:
        return { 0, i2cParameters_ };
    case 3:
        return accepted;
    case 10: {
        // A read carries no count: the device gives what it has to give.
        if (payload.size() < 3)
            return refusal;
        // The upper seven bits are the device address and the lowest one marks a read: 0xA1 is a
        // read from device 80.
        const uint8_t device = payload[0] >> 1;
        // The bytes are not used up, so repeated reads give the same data; a device without any
        // set answers with an empty reply, not a refusal.
        if (payload[0] & 1)
            return { 0, i2cReadData_[device] };
        if (payload.size() != 3u + word(payload, 1))
            return refusal;
        std::vector<uint8_t> &written = i2cWritten_[device];
        // Writes to one device pile up in order across requests.
        written.insert(written.end(), payload.begin() + 3, payload.end());
        return accepted;
    }
    case 11: {
        if (payload.empty())
            return refusal;
        // Without the device byte, the rest has the address and count layout that readMemory() and
        // writeMemory() check.
        const std::vector<uint8_t> rest(payload.begin() + 1, payload.end());
        std::vector<uint8_t> &memory = i2cMemory(payload[0] >> 1);
        return (payload[0] & 1) ? readMemory(memory, rest) : writeMemory(memory, rest);
    }
    case 12:
        return ssi(payload);
    default:
        return refusal;
    }
}

Zo301Reply Zo301Box::ssi(const std::vector<uint8_t> &payload)
{
    // Device, operation, address and count take 6 bytes. The identity query must be this long too,
    // though it uses just the first two.
    if (payload.size() < 6)
        return refusal;
    const uint8_t device = payload[0] >> 1;
    const std::vector<uint8_t> rest(payload.begin() + 2, payload.end());
    switch (payload[1]) {
    case 1:
        return readMemory(ssiMemory(device), rest);
    case 2:
        return writeMemory(ssiMemory(device), rest);
    case 5:
        return { 0, { ssiIds_.count(device) ? ssiIds_[device] : uint8_t(0) } };
    default:
        return refusal;
    }
}

} // namespace platform
