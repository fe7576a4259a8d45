#ifndef DRIVERS_COMMON_DRIVERRESULTS_H
#define DRIVERS_COMMON_DRIVERRESULTS_H

#include <cstdint>

// The values every product driver library shares on its face: result codes,
// programming-interface types, channels and command numbers.
namespace drivercommon
{

// Result codes; 0 is success.
constexpr int16_t vxOK = 0;
constexpr int16_t vxNoProgrammer = 1;
constexpr int16_t vxNoInstrument = 2;
constexpr int16_t vxBadArgument = 3;
constexpr int16_t vxNotInitialized = 4;
constexpr int16_t vxNotRead = 5;
constexpr int16_t vxChecksumError = 6;
constexpr int16_t vxInvalidVersion = 7;
constexpr int16_t vxProgrammerError = 8;
constexpr int16_t vxCMFError = 9;
constexpr int16_t vxWrongInstrument = 10;
constexpr int16_t vxBootError = 11;
constexpr int16_t vxNoNLDriver = 12;
constexpr int16_t vxNLInUse = 13;
constexpr int16_t vxLoadExtension = 19;
constexpr int16_t vxCallExtension = 20;

enum InterfaceType : int16_t {
    typeNone = -1,
    typeHipro = 0,
    typeMicrocard = 1,
    typeSimulation = 2,
    typeNoahlink = 3,
    typeQR2 = 4,
    typeProxel = 5,
};

enum Channel : int16_t { channelLeft = 0, channelRight = 1 };

enum Command : int16_t {
    cmdREAD = 0,
    cmdLOAD = 1,
    cmdLOCK = 2,
    cmdAUDIO_ON = 3,
    cmdDETECT = 4,
    cmdGetStatus = 6,
    cmdResetStatus = 7,
    cmdConnected = 8,
    cmdTestTone = 9,
    cmdGetEEPROMData = 10,
    cmdMute = 15,
};

// Page values of Read and Load besides a program number.
enum Page : int16_t { pageAll = -1, pageManufacturing = -2, pageUpdates = -2 };

} // namespace drivercommon

#endif
