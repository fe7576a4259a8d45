#ifndef INTERFACES_FERROW_KVRECORDS_H
#define INTERFACES_FERROW_KVRECORDS_H

#include <cstdint>

// Results of every export of the ZO-301 box library.
enum KvError : int32_t {
    noError = 0,
    errKVCommTimeout = 1,
    errKVComm = 2,
    errKVBadData = 3,
    errKVOpen = 4,
    errKVReload = 5,
    errKVOutOfMemory = 6,
    errKVTaskFailure = 7,
    errKVParam = 8,
};

// The box's parameters. The four levels travel in steps of 9.57 up to 2430; the
// pre-send delay (ms) stays in the library and is waited before bit-serial and
// I2C requests.
struct KvParams {
    uint16_t channel;
    uint16_t level1;
    uint16_t level2;
    uint16_t level3;
    uint16_t level4;
    uint16_t preSendDelay;
};
static_assert(sizeof(KvParams) == 12, "KvParams is six 16-bit fields");

// Mode byte (66: the box runs its boot loader), second status byte, and words 1 to
// 3 of the box's EEPROM header (word 3 is the version of its application).
struct KvStatus {
    uint32_t mode;
    uint32_t secondStatus;
    uint32_t eepromWord1;
    uint32_t eepromWord2;
    uint32_t appVersion;
};
static_assert(sizeof(KvStatus) == 20, "KvStatus is five 32-bit fields");

// Bit-serial channel: the setting is one of 33000, 10000, 3300 and 1000; the low
// byte of the second parameter travels unchanged.
struct KvdParams {
    uint16_t setting;
    uint16_t second;
};
static_assert(sizeof(KvdParams) == 4, "KvdParams is two 16-bit fields");

// I2C channel: the setting as for the bit-serial channel; the low bytes of the
// first and third parameters travel unchanged.
struct KvI2cParams {
    uint16_t first;
    uint16_t setting;
    uint16_t third;
};
static_assert(sizeof(KvI2cParams) == 6, "KvI2cParams is three 16-bit fields");

#endif
