// The exports that bring the box into service and manage it.

#include <vector>

#include "interfaces/ferrow/bootloader.h"
#include "interfaces/ferrow/ferrow.h"
#include "interfaces/ferrow/kvconversions.h"
#include "interfaces/ferrow/kvguard.h"
#include "interfaces/ferrow/kvlink.h"

using ferrow::KvLink;

namespace
{

// startBox compares the first byte of the status reply with this; a match leads to the flash
// update and the application start.
constexpr uint8_t bootLoaderMode = 66;
// Four 32-bit words from EEPROM address 0; getStatus skips the first and decodes those at offsets
// 4, 8 and 12.
constexpr uint16_t eepromHeaderSize = 16;

KvLink &link()
{
    return KvLink::instance();
}

// Sends nothing to the box and returns noError even when the port was not open, so a failed start
// can call it too.
int32_t closeBox()
{
    link().trace().enter("KV_Close");
    link().close();
    return link().trace().exit("KV_Close", noError);
}

// Both outputs are written even when the query fails; they then hold 0 or whatever part of the
// reply came in, so look at the result before the mode.
int32_t query(char *mode, char *secondStatus)
{
    link().trace().enter("KV_Query");
    uint8_t reply[2] = {};
    const int32_t result = link().queryStatus(reply);
    *mode = static_cast<char>(reply[0]);
    *secondStatus = static_cast<char>(reply[1]);
    return link().trace().exit("KV_Query", result);
}

// The box waits in its boot loader until it is told to start its application;
// the application is brought up to date first.
int32_t startApplication()
{
    int32_t result = ferrow::bootUpdateAppFlash(link());
    // A failed update is tried once more from the start, and the second result replaces the first.
    if (result != noError)
        result = ferrow::bootUpdateAppFlash(link());
    if (result == noError)
        result = ferrow::bootRunApp(link());
    // A box that could not be updated or started leaves the port closed, so the next KV_Init opens
    // it afresh.
    if (result != noError)
        closeBox();
    return result;
}

// Needs an open port. With a mode other than 66 the flash is neither checked nor rewritten.
int32_t startBox()
{
    char mode = 0;
    char secondStatus = 0;
    int32_t result = query(&mode, &secondStatus);
    if (result != noError)
        return result;
    if (static_cast<uint8_t>(mode) == bootLoaderMode)
        result = startApplication();
    // A delay kept from an earlier KV_SetParams must not slow the link after a new KV_Init.
    link().setPreSendDelay(0);
    return result;
}

// open gives noError for a port that is already open while the box is still listed, so a repeated
// KV_Init just queries the box again.
int32_t init()
{
    link().trace().enter("KV_Init");
    int32_t result = link().open();
    if (result == noError)
        result = startBox();
    return link().trace().exit("KV_Init", result);
}

// A normal reply must hold exactly count bytes, or the call ends with errKVBadData. The bytes go
// straight into buffer, so a failed read may leave part of them there.
int32_t readMemory(
    const char *name, uint8_t type, uint16_t address, uint16_t count, uint8_t *buffer)
{
    return link().call(name, type, 0, ferrow::addressAndCount(address, count), buffer, count);
}

// The payload is four bytes of address and count, then the data. A count above 65531 therefore
// exceeds the 16-bit frame length, and transact refuses it with errKVParam.
int32_t writeMemory(const char *name, uint8_t type, uint16_t address, uint16_t count,
    const uint8_t *buffer, bool confirmFirst)
{
    std::vector<uint8_t> payload = ferrow::addressAndCount(address, count);
    payload.insert(payload.end(), buffer, buffer + count);
    link().trace().enter(name);
    // The status query goes out only if the box has not identified itself since the port was
    // opened; if it fails, nothing is written.
    int32_t result = confirmFirst ? link().confirmBox() : noError;
    if (result == noError)
        result = link().transact(type, 0, payload, nullptr, 0);
    return link().trace().exit(name, result);
}

// Both requests are sent even if the first fails, and every field is filled; what did not arrive
// reads as 0.
int32_t getStatus(KvStatus *status)
{
    link().trace().enter("KV_Status");
    uint8_t reply[2] = {};
    const int32_t queried = link().queryStatus(reply);
    status->mode = reply[0];
    status->secondStatus = reply[1];
    uint8_t header[eepromHeaderSize] = {};
    const int32_t read = readMemory("KV_ReadEEPROM", 107, 0, eepromHeaderSize, header);
    status->eepromWord1 = ferrow::longAt(header + 4);
    status->eepromWord2 = ferrow::longAt(header + 8);
    status->appVersion = ferrow::longAt(header + 12);
    // Mode bytes of a failed query mean nothing, so its failure comes first.
    return link().trace().exit("KV_Status", queried != noError ? queried : read);
}

// The fields are filled whatever the result, from zeros if no reply came. The delay comes from the
// link, not from the box.
int32_t getParams(KvParams *params)
{
    uint8_t reply[5] = {};
    const int32_t result = link().call("KV_GetParams", 106, 0, {}, reply, sizeof(reply));
    params->channel = reply[0];
    params->level1 = ferrow::levelValue(reply[1]);
    params->level2 = ferrow::levelValue(reply[2]);
    params->level3 = ferrow::levelValue(reply[3]);
    params->level4 = ferrow::levelValue(reply[4]);
    params->preSendDelay = link().preSendDelay();
    return result;
}

int32_t setParams(const KvParams *params)
{
    const std::vector<uint8_t> payload { static_cast<uint8_t>(params->channel),
        ferrow::levelByte(params->level1), ferrow::levelByte(params->level2),
        ferrow::levelByte(params->level3), ferrow::levelByte(params->level4) };
    // Stored before the request goes out, so the new delay stays even if the box refuses the
    // parameters.
    link().setPreSendDelay(params->preSendDelay);
    return link().call("KV_SetParams", 105, 0, payload);
}

// Only scans the port list and opens nothing; the output is left alone when no box is found.
int32_t commGetPort(int16_t *port)
{
    const int number = link().findBoxPort();
    if (number < 0)
        return errKVComm;
    *port = static_cast<int16_t>(number);
    return noError;
}

} // namespace

using ferrow::given;
using ferrow::guarded;

int32_t KV_Init()
{
    return guarded([] { return init(); });
}

int32_t KV_Close()
{
    return guarded([] { return closeBox(); });
}

int32_t KV_Query(char *mode, char *secondStatus)
{
    return guarded(given(mode) && given(secondStatus), [=] { return query(mode, secondStatus); });
}

int32_t KV_GetStatus(KvStatus *status)
{
    return guarded(given(status), [=] { return getStatus(status); });
}

int32_t KV_GetParams(KvParams *params)
{
    return guarded(given(params), [=] { return getParams(params); });
}

int32_t KV_SetParams(const KvParams *params)
{
    return guarded(given(params), [=] { return setParams(params); });
}

int32_t KV_ReadEEPROM(uint16_t address, uint16_t count, uint8_t *buffer)
{
    return guarded(given(buffer, count),
        [=] { return readMemory("KV_ReadEEPROM", 107, address, count, buffer); });
}

int32_t KV_WriteEEPROM(uint16_t address, uint16_t count, const uint8_t *buffer)
{
    return guarded(given(buffer, count),
        [=] { return writeMemory("KV_WriteEEPROM", 108, address, count, buffer, true); });
}

int32_t KV_ReadRAM(uint16_t address, uint16_t count, uint8_t *buffer)
{
    return guarded(given(buffer, count),
        [=] { return readMemory("KV_ReadRAM", 109, address, count, buffer); });
}

// Unlike the EEPROM write, this one does not ask the box to identify itself first.
int32_t KV_WriteRAM(uint16_t address, uint16_t count, const uint8_t *buffer)
{
    return guarded(given(buffer, count),
        [=] { return writeMemory("KV_WriteRAM", 110, address, count, buffer, false); });
}

int32_t KV_TestMode()
{
    return guarded([] { return link().call("KV_TestMode", 111, 0); });
}

// Touches no port, so the flags can be set before KV_Init to trace the start itself.
int32_t KV_SetDebugFlags(int32_t flags)
{
    link().trace().setFlags(static_cast<uint32_t>(flags));
    return noError;
}

int32_t KV_CommGetPort(int16_t *port)
{
    return guarded(given(port), [=] { return commGetPort(port); });
}
