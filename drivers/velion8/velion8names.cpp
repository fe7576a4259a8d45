/*
 * Turns command and result codes into text for display or logs: command names come from a switch
 * here, result texts from the table shared by the drivers.
 */
#include "drivers/velion8/velion8names.h"

#include "drivers/common/resulttexts.h"
#include "drivers/velion8/velion8state.h"

namespace velion8
{

// Returns string literals, which stay valid for the whole run and must not be freed. A command
// added elsewhere reads "unknown" until it gets a case.
const char *commandName(int16_t code)
{
    switch (code) {
    case cmdREAD:
        return "cmdREAD";
    case cmdLOAD:
        return "cmdLOAD";
    case cmdLOCK:
        return "cmdLOCK";
    case cmdAUDIO_ON:
        return "cmdAUDIO_ON";
    case cmdDETECT:
        return "cmdDETECT";
    case cmdGetDataLog:
        return "cmdGetDataLog";
    case cmdConnected:
        return "cmdConnected";
    case cmdTestPrompt:
        return "cmdTestPrompt";
    case cmdGetEEPROMData:
        return "cmdGetEEPROMData";
    case cmdResetDataLog:
        return "cmdResetDataLog";
    case cmdSetValidationMode:
        return "cmdSetValidationMode";
    case cmdDoValTone:
        return "cmdDoValTone";
    case cmdMute:
        return "cmdMute";
    default:
        return "unknown";
    }
}

const char *errorText(int16_t code)
{
    // Of the codes beyond the shared ones this library knows only the failed
    // allocation.
    return drivercommon::resultText(code, code == vxMemoryAllocationError);
}

} // namespace velion8
