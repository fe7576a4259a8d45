// The exports of the bit-serial, I2C and SSI channels to the instrument.

#include <vector>

#include "interfaces/ferrow/ferrow.h"
#include "interfaces/ferrow/kvconversions.h"
#include "interfaces/ferrow/kvguard.h"
#include "interfaces/ferrow/kvlink.h"

using ferrow::KvLink;

namespace
{

// Sub-commands count within a type: 11 reads the bit time on the bit-serial channel but is a
// memory transfer on the I2C channel.
constexpr uint8_t bitSerialType = 120;
constexpr uint8_t i2cType = 122;
// The same sub-command starts a plain transfer on both the bit-serial and the I2C channel.
constexpr uint8_t transfer = 10;
constexpr uint8_t memoryTransfer = 11;
constexpr uint8_t ssiTransfer = 12;
// The SSI operations travel as the second payload byte, not as sub-commands; they all go out under
// sub-command 12 of the I2C type.
constexpr uint8_t ssiRead = 1;
constexpr uint8_t ssiWrite = 2;
constexpr uint8_t ssiIdentity = 5;
// The request carries the total bit count in 16 bits: a longer transfer is
// refused rather than sent with a count that wrapped round.
constexpr uint32_t maxBits = 0xFFFF;

KvLink &link()
{
    return KvLink::instance();
}

// Rounds up to whole bytes: 8 bits take 1 byte, 9 bits take 2.
size_t bytesForBits(size_t bits)
{
    return (bits + 7) / 8;
}

// The bit time counts 1.5 us units, so total bits x bit time / 667 is the
// transfer's length in ms. Kept in 32 bits: a long, slow transfer must not wrap
// round to a time-out shorter than itself.
uint32_t transferTimeoutMs(uint32_t totalBits)
{
    // 1000 bits at a bit time of 10 give 10000 / 667 = 14, so 514 ms. Even 65535 x 65535 fits in
    // 32 bits. Until kvdGetTiming has stored a bit time it is 0, and the plain reply time-out of
    // 500 ms remains.
    return totalBits * link().bitTime() / 667 + KvLink::replyTimeoutMs;
}

// One transfer on the bit-serial line: sent bits clocked out, then the
// instrument's answer clocked in. The box hands back every bit of the line and a
// status word.
int32_t bitTransfer(const char *name, const std::vector<uint8_t> &payload, uint32_t totalBits,
    uint8_t *bitsOut, uint16_t *status)
{
    // The packed bits plus two status bytes; the largest total, 65535 bits, needs 8194 bytes and
    // fits.
    const uint16_t replyLength = static_cast<uint16_t>(bytesForBits(totalBits) + 2);
    // Zero-filled because the outputs are decoded from it even after a failed transfer.
    std::vector<uint8_t> reply(replyLength, 0);
    link().trace().enter(name);
    link().waitPreSendDelay();
    const int32_t result = link().transact(
        bitSerialType, transfer, payload, reply.data(), replyLength, transferTimeoutMs(totalBits));
    link().trace().exit(name, result);
    // Writes totalBits bytes, one per bit, and does so on failure too; the caller has to check the
    // result before using them.
    if (bitsOut)
        ferrow::unpackBits(reply.data(), totalBits, bitsOut);
    *status = ferrow::wordAt(reply.data() + replyLength - 2);
    return result;
}

// Bytes 0-1 and 2 are the sent or total bit count and a first count's low byte,
// bytes 3-4 the total, then the packed bits; false when a bit is not 0 or 1.
bool bitPayload(std::vector<uint8_t> &payload, uint16_t first, uint8_t firstLow, uint16_t total,
    const uint8_t *bits, uint16_t sent)
{
    ferrow::appendWord(payload, first);
    payload.push_back(firstLow);
    ferrow::appendWord(payload, total);
    // Keeps the five bytes already there and makes room for the packed bits, which packBits then
    // writes in place.
    payload.resize(5 + bytesForBits(sent));
    return ferrow::packBits(bits, sent, payload.data() + 5);
}

// With w = 12 and r = 20 the payload is 12 0 12 32 0 and two bytes of packed bits; the reply is
// four bytes of bits and two of status.
int32_t kvdRead(const uint8_t *bits, uint16_t w, uint8_t *bitsOut, uint16_t r, uint16_t *status)
{
    // Added in 32 bits so that the limit can catch it: 40000 + 30000 is refused as 70000 instead
    // of being sent as 4464.
    const uint32_t total = uint32_t(w) + r;
    if (total > maxBits)
        return errKVParam;
    std::vector<uint8_t> payload;
    // Only the w bits to send are packed; the r bits to receive appear just in the total. A bit
    // other than 0 or 1 ends the call before anything is sent.
    if (!bitPayload(payload, w, static_cast<uint8_t>(w), static_cast<uint16_t>(total), bits, w))
        return errKVParam;
    return bitTransfer("KV_KVDRead", payload, total, bitsOut, status);
}

// All c + d bits are sent, so the total stands in the first field as well. With c = 8 and d = 16
// the payload is 24 0 8 24 0 and three bytes of bits.
int32_t kvdWrite(const uint8_t *bits, uint16_t c, uint16_t d, uint16_t *status)
{
    const uint32_t total = uint32_t(c) + d;
    if (total > maxBits)
        return errKVParam;
    const uint16_t t = static_cast<uint16_t>(total);
    std::vector<uint8_t> payload;
    if (!bitPayload(payload, t, static_cast<uint8_t>(c), t, bits, t))
        return errKVParam;
    // The box returns the line's bits for a write too, so they count in the reply length, but with
    // a null output they are dropped.
    return bitTransfer("KV_KVDWrite", payload, total, nullptr, status);
}

// The setting is reduced to one of four codes, so kvdGetParams may return a different number than
// was set.
int32_t kvdSetParams(const KvdParams *params)
{
    return link().call("KV_KVDSetParams", bitSerialType, 1,
        { ferrow::settingCode(params->setting), static_cast<uint8_t>(params->second) });
}

// The record is left untouched on failure, unlike the I2C counterpart.
int32_t kvdGetParams(KvdParams *params)
{
    uint8_t reply[2] = {};
    const int32_t result = link().call("KV_KVDGetParams", bitSerialType, 2, {}, reply, 2);
    if (result == noError) {
        params->setting = ferrow::settingValue(reply[0]);
        params->second = reply[1];
    }
    return result;
}

int32_t kvdGetTiming(uint16_t *bitTime)
{
    link().trace().enter("KV_KVDGetTiming");
    link().waitPreSendDelay();
    uint8_t reply[2] = {};
    int32_t result = link().transact(bitSerialType, 11, {}, reply, 2);
    // On a failed request this may be 0 from the cleared reply, and it is still handed out and
    // stored.
    const uint16_t value = ferrow::wordAt(reply);
    *bitTime = value;
    // transferTimeoutMs uses this value, so slow lines need a timing query before long transfers.
    link().setBitTime(value);
    // A bit time of 0 is a failure even in a well-formed reply, and errKVTaskFailure then replaces
    // any earlier error.
    if (value == 0)
        result = errKVTaskFailure;
    // In units of 1.5 us, a value of 10 is shown as 15.0 us/bit.
    link().trace().message("Timing value = %d (%0.1f us/bit)", value, value * 1.5);
    return link().trace().exit("KV_KVDGetTiming", result);
}

// Only sends the value; the link's own bit time, used for time-outs, changes when kvdGetTiming
// reads it back.
int32_t kvdSetTiming(uint16_t bitTime)
{
    std::vector<uint8_t> payload;
    ferrow::appendWord(payload, bitTime);
    return link().call("KV_KVDSetTiming", bitSerialType, 12, payload);
}

// Any non-zero reply byte becomes 1; the output is left untouched on failure.
int32_t connectionStatus(char *connected)
{
    link().trace().enter("KV_ConnectionStatus");
    link().waitPreSendDelay();
    uint8_t reply = 0;
    const int32_t result = link().transact(bitSerialType, 13, {}, &reply, 1);
    if (result == noError)
        *connected = reply != 0 ? 1 : 0;
    return link().trace().exit("KV_ConnectionStatus", result);
}

int32_t i2cSetParams(const KvI2cParams *params)
{
    return link().call("KV_I2CSetParams", i2cType, 1,
        { static_cast<uint8_t>(params->first), ferrow::settingCode(params->setting),
            static_cast<uint8_t>(params->third) });
}

// Fills the record even on failure. Without a reply the cleared code 0 yields a setting of 33000,
// so the result has to be checked first.
int32_t i2cGetParams(KvI2cParams *params)
{
    uint8_t reply[3] = {};
    const int32_t result = link().call("KV_I2CGetParams", i2cType, 2, {}, reply, 3);
    params->first = reply[0];
    params->setting = ferrow::settingValue(reply[1]);
    params->third = reply[2];
    return result;
}

// Takes the 7-bit device address unshifted and puts the direction in bit 0: 0x50 becomes 0xA0 for
// a write and 0xA1 for a read. Bit 7 of the device is lost.
uint8_t addressByte(uint8_t device, bool read)
{
    return static_cast<uint8_t>(device << 1 | (read ? 1 : 0));
}

// The I2C transfers trace under the export's name and, inside it, their own.
int32_t i2cCall(const char *outerName, const char *innerName, uint8_t subCommand,
    const std::vector<uint8_t> &payload, uint8_t *reply, uint16_t replyLength)
{
    // The exits follow in reverse order to keep the depth right. With the error flag a failing
    // transfer gives two error lines, one for each name.
    link().trace().enter(outerName);
    link().trace().enter(innerName);
    link().waitPreSendDelay();
    const int32_t result = link().transact(i2cType, subCommand, payload, reply, replyLength);
    link().trace().exit(innerName, result);
    return link().trace().exit(outerName, result);
}

// The payload is the address byte, the count and the data, so a count above 65532 exceeds the
// frame length and is refused with errKVParam.
int32_t i2cWrite(uint8_t device, const uint8_t *data, uint16_t count)
{
    std::vector<uint8_t> payload { addressByte(device, false) };
    ferrow::appendWord(payload, count);
    payload.insert(payload.end(), data, data + count);
    return i2cCall("KV_I2CWrite", "KV_I2CWriteRead", transfer, payload, nullptr, 0);
}

// The request carries no read count: the box returns what the device gives.
int32_t i2cRead(uint8_t device, uint8_t *buffer, uint16_t count)
{
    // The two zeros are the write count. The caller's count only sets the expected reply length,
    // so a box that returns another number of bytes gives errKVBadData.
    return i2cCall("KV_I2CRead", "KV_I2CWriteRead", transfer, { addressByte(device, true), 0, 0 },
        buffer, count);
}

// Five bytes that open the I2C memory requests; ssiPayload builds on them too. The first byte
// holds device and direction.
std::vector<uint8_t> addressedPayload(uint8_t first, uint16_t memoryAddress, uint16_t count)
{
    std::vector<uint8_t> payload { first };
    ferrow::appendWord(payload, memoryAddress);
    ferrow::appendWord(payload, count);
    return payload;
}

// With the five leading bytes, at most 65530 data bytes fit into one request.
int32_t i2cMemoryWrite(uint8_t device, uint16_t memoryAddress, const uint8_t *data, uint16_t count)
{
    std::vector<uint8_t> payload
        = addressedPayload(addressByte(device, false), memoryAddress, count);
    payload.insert(payload.end(), data, data + count);
    return i2cCall(
        "KV_I2CMemoryWrite", "KV_I2CMemoryWriteRead", memoryTransfer, payload, nullptr, 0);
}

// Here the count travels in the request and is also the length the reply must have.
int32_t i2cMemoryRead(uint8_t device, uint16_t memoryAddress, uint8_t *buffer, uint16_t count)
{
    return i2cCall("KV_I2CMemoryRead", "KV_I2CMemoryWriteRead", memoryTransfer,
        addressedPayload(addressByte(device, true), memoryAddress, count), buffer, count);
}

std::vector<uint8_t> ssiPayload(
    uint8_t device, uint8_t operation, uint16_t memoryAddress, uint16_t count)
{
    std::vector<uint8_t> payload
        = addressedPayload(addressByte(device, operation != ssiWrite), memoryAddress, count);
    // The operation goes between the address byte and the memory address. Reading 4 bytes at
    // 0x0100 from device 1 gives 3 1 0 1 4 0. All operations but the write set the read bit.
    payload.insert(payload.begin() + 1, operation);
    return payload;
}

// The SSI requests go through call directly, so the pre-send delay is not waited before them. Six
// leading bytes leave room for 65529 data bytes.
int32_t ssiMemoryWrite(uint8_t device, uint16_t memoryAddress, const uint8_t *data, uint16_t count)
{
    std::vector<uint8_t> payload = ssiPayload(device, ssiWrite, memoryAddress, count);
    payload.insert(payload.end(), data, data + count);
    return link().call("KV_SSIMemoryWrite", i2cType, ssiTransfer, payload);
}

int32_t ssiMemoryRead(uint8_t device, uint16_t memoryAddress, uint8_t *buffer, uint16_t count)
{
    return link().call("KV_SSIMemoryRead", i2cType, ssiTransfer,
        ssiPayload(device, ssiRead, memoryAddress, count), buffer, count);
}

// Hands out one character without a terminator, so the output is not a string. It is left
// untouched on failure.
int32_t ssiGetId(uint8_t device, char *id)
{
    uint8_t reply = 0;
    const int32_t result = link().call(
        "KV_SSIGetID", i2cType, ssiTransfer, ssiPayload(device, ssiIdentity, 0, 2), &reply, 1);
    if (result == noError)
        *id = static_cast<char>(reply);
    return result;
}

} // namespace

using ferrow::given;
using ferrow::guarded;

// No values are sent; the box applies its own defaults, which kvdGetParams can then read.
int32_t KV_KVDSetParamDefaults()
{
    return guarded([] { return link().call("KV_KVDSetParamDefaults", bitSerialType, 0); });
}

int32_t KV_KVDSetParams(const KvdParams *params)
{
    return guarded(given(params), [=] { return kvdSetParams(params); });
}

int32_t KV_KVDGetParams(KvdParams *params)
{
    return guarded(given(params), [=] { return kvdGetParams(params); });
}

int32_t KV_KVDInit()
{
    return guarded([] { return link().call("KV_KVDInit", bitSerialType, 3); });
}

int32_t KV_KVDRead(const uint8_t *bits, uint16_t w, uint8_t *bitsOut, uint16_t r, uint16_t *status)
{
    // bits may be null when w is 0, but bitsOut must hold the sent bits as well, so it may be null
    // only when w and r are both 0.
    const bool argumentsGiven = given(bits, w) && given(bitsOut, size_t(w) + r) && given(status);
    return guarded(argumentsGiven, [=] { return kvdRead(bits, w, bitsOut, r, status); });
}

// The array has to supply c + d bits, since both parts are sent.
int32_t KV_KVDWrite(const uint8_t *bits, uint16_t c, uint16_t d, uint16_t *status)
{
    return guarded(
        given(bits, size_t(c) + d) && given(status), [=] { return kvdWrite(bits, c, d, status); });
}

int32_t KV_KVDGetTiming(uint16_t *bitTime)
{
    return guarded(given(bitTime), [=] { return kvdGetTiming(bitTime); });
}

int32_t KV_KVDSetTiming(uint16_t bitTime)
{
    return guarded([=] { return kvdSetTiming(bitTime); });
}

int32_t KV_KVDConnectionStatus(char *connected)
{
    return guarded(given(connected), [=] { return connectionStatus(connected); });
}

int32_t KV_I2CSetParamDefaults()
{
    return guarded([] { return link().call("KV_I2CSetParamDefaults", i2cType, 0); });
}

int32_t KV_I2CSetParams(const KvI2cParams *params)
{
    return guarded(given(params), [=] { return i2cSetParams(params); });
}

int32_t KV_I2CGetParams(KvI2cParams *params)
{
    return guarded(given(params), [=] { return i2cGetParams(params); });
}

int32_t KV_I2CInit()
{
    return guarded([] { return link().call("KV_I2CInit", i2cType, 3); });
}

int32_t KV_I2CWrite(uint8_t device, const uint8_t *data, uint16_t count)
{
    return guarded(given(data, count), [=] { return i2cWrite(device, data, count); });
}

// A count of 0 passes with a null buffer and still sends a request.
int32_t KV_I2CRead(uint8_t device, uint8_t *buffer, uint16_t count)
{
    return guarded(given(buffer, count), [=] { return i2cRead(device, buffer, count); });
}

int32_t KV_I2CMemoryWrite(
    uint8_t device, uint16_t memoryAddress, const uint8_t *data, uint16_t count)
{
    return guarded(
        given(data, count), [=] { return i2cMemoryWrite(device, memoryAddress, data, count); });
}

int32_t KV_I2CMemoryRead(uint8_t device, uint16_t memoryAddress, uint8_t *buffer, uint16_t count)
{
    return guarded(
        given(buffer, count), [=] { return i2cMemoryRead(device, memoryAddress, buffer, count); });
}

int32_t KV_SSIMemoryWrite(
    uint8_t device, uint16_t memoryAddress, const uint8_t *data, uint16_t count)
{
    return guarded(
        given(data, count), [=] { return ssiMemoryWrite(device, memoryAddress, data, count); });
}

int32_t KV_SSIMemoryRead(uint8_t device, uint16_t memoryAddress, uint8_t *buffer, uint16_t count)
{
    return guarded(
        given(buffer, count), [=] { return ssiMemoryRead(device, memoryAddress, buffer, count); });
}

// Needs room for a single character only.
int32_t KV_SSIGetID(uint8_t device, char *id)
{
    return guarded(given(id), [=] { return ssiGetId(device, id); });
}
