/*
 * Gives the operations' results fixed int16_t numbers, with 0 for success. Callers compare with
 * vxOK, as the setters do before logging, and errorTexts uses the numbers as keys. Each value is
 * written out and the numbering has gaps, so a code can be added without shifting the others.
 */
#ifndef CHIPCORE_ERRORCODE_H
#define CHIPCORE_ERRORCODE_H

#include <cstdint>

// The result codes of Chipcore's operations.
enum errorCode : int16_t {
    vxOK = 0,
    vxNoProgrammer = 1,
    vxNoInstrument = 2,
    vxBadArgument = 3,
    vxNotInitialized = 4,
    vxNotRead = 5,
    vxChecksumError = 6,
    vxInvalidVersion = 7,
    vxProgrammerError = 8,
    vxCMFError = 9,
    vxWrongInstrument = 10,
    vxBootError = 11,
    vxNoNLDriver = 12,
    vxNLInUse = 13,
    vxNLNo_Programmer = 14,
    vxNL_Write_Error = 15,
    vxNL_Read_Error = 16,
    vxNL_Alive_Failed = 17,
    vxNL_LLCOM_Failed = 18,
    vxLoadExtension = 19,
    vxCallExtension = 20,
    vxBufferOverrun = 21,
    vxWrongVCMode = 48,
    vxWrongPasscode = 49,
    vxMemoryAllocationError = 50,
    vxWrongInstrumentObject = 51,
    vxProxelDriverError = 52,
    vxProxelNotInitialized = 53,
    vxWrongProgrammer = 54,
    vxParamsFromOtherParamsMode = 89,
    vxProgramParameterOutOfRange = 90,
    vxConfigParameterOutOfRange = 91,
    // Not the code validateMda returns for a value out of range; that is vxMdaParameterOutOfRange,
    // 95.
    vxMdaConfigParameterOutOfRange = 92,
    vxInvalidParameterName = 93,
    // Overrides vxInvalidParameterName when validateInto meets both.
    vxMissingParameterName = 94,
    vxMdaParameterOutOfRange = 95,
    vxExpTkSetOverCompTkError = 100,
    vxTrimmerMappedMoreThanOnce = 103,
    vxswIncompleteMethod = 1000,
    vxswMethodNotSupported = 1001,
    vxswAmpNotSupported = 1002,
    vxswProgrammerNotSupported = 1003,
};

#endif
