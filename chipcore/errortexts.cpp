/*
 * Builds the table that turns a numeric result code into the line shown for it. The entries are
 * keyed by the errorCode constants, so renumbering a code moves its text along, while a new code
 * needs an entry here to get wording of its own. Nothing is shared: each call produces a separate
 * map, which the caller can keep or change without affecting another driver's.
 */
#include "chipcore/errortexts.h"

#include "chipcore/errorcode.h"

// Constructs all the strings on each call, so a caller that words errors often should keep the map
// and not call again for every lookup. Look codes up with find: operator[] would insert an empty
// text for a code that has none, and that code would then seem to be worded. vxWrongProgrammer
// (54) and vxMdaParameterOutOfRange (95) are among the codes without an entry.
std::map<int16_t, std::string> errorTexts()
{
    // A text carries the code's name before the explanation, as in "vxNotRead - Attempt to operate
    // on aid data...", so a log line can be traced back to its constant. The map sorts by number,
    // so the order of the entries here has no effect, and a code listed twice would keep just one
    // text. The range texts say that a parameter "remains unchanged", which agrees with
    // validateInto: it skips the bad value and still stores the good ones beside it. The wording
    // for an invalid or missing name speaks of config and program parameters, but validateMda
    // returns those two codes as well.
    return {
        { vxOK, "vxOK - No error" },
        { vxNoProgrammer, "vxNoProgrammer - No programmer interface found." },
        { vxNoInstrument, "vxNoInstrument - No hearing instrument found." },
        { vxBadArgument, "vxBadArgument - Function was passed invalid data." },
        { vxNotInitialized,
            "vxNotInitialized - Attempt to operate on aid prior to initialization of programming "
            "device." },
        { vxNotRead, "vxNotRead - Attempt to operate on aid data prior to reading aid data." },
        { vxChecksumError,
            "vxChecksumError - Data received checksum calculation does not match checksum included "
            "in data.." },
        { vxInvalidVersion,
            "vxInvalidVersion - Version parameter passed to VX_get/set_params or VX_get/set_config "
            "is invalid." },
        { vxProgrammerError, "vxProgrammerError - Generic communication error with programmer." },
        { vxCMFError, "vxCMFError - Checksum Match Flag error (i.e. error during previous load)." },
        { vxWrongInstrument, "vxWrongInstrument - Instrument connected is not the one expected." },
        { vxBootError, "vxBootError - Recoverable boot error." },
        { vxNoNLDriver, "vxNoNLDriver - Noahlink drivers have not been installed." },
        { vxNLInUse, "vxNLInUse - Noahlink in use by another software package." },
        { vxNLNo_Programmer,
            "vxNLNo_Programmer - Wirelet command alive failed (no remote prgrammer found)." },
        { vxNL_Write_Error, "vxNL_Write_Error - Wirelet Write error." },
        { vxNL_Read_Error, "vxNL_Read_Error - Wirelet read error." },
        { vxNL_Alive_Failed, "vxNL_Alive_Failed - Wirelet Alive command failed." },
        { vxNL_LLCOM_Failed, "vxNL_LLCOM_Failed - General LLCOM Failure." },
        { vxLoadExtension, "vxLoadExtension - Unable to load programmer extension module." },
        { vxCallExtension, "vxCallExtension - Unable to call programmer extension function." },
        { vxBufferOverrun, "vxBufferOverrun - Read buffer overrun." },
        { vxWrongVCMode,
            "vxWrongVCMode - Function or arguments used are invalid for the current VC mode." },
        { vxWrongPasscode, "vxWrongPasscode - Wrong passcode received." },
        { vxMemoryAllocationError,
            "vxMemoryAllocationError - Failed attempt to acquisition memory for the requested "
            "process." },
        { vxWrongInstrumentObject,
            "vxWrongInstrumentObject - Failed attempt to use an object from different "
            "instrument." },
        { vxProxelDriverError,
            "vxProxelDriverError - Loading Proxel driver or one of the functions in the driver "
            "caused an error." },
        { vxProxelNotInitialized,
            "vxProxelNotInitialized - Attempt to use proxel driver before initializing it." },
        { vxParamsFromOtherParamsMode,
            "vxParamsFromOtherParamsMode - Using either Classic or High-Low and the params were "
            "last written to device in other mode." },
        { vxProgramParameterOutOfRange,
            "vxProgramParameterOutOfRange - At least one parameter received was out of range and "
            "remains unchanged." },
        { vxConfigParameterOutOfRange,
            "vxConfigParameterOutOfRange - At least one config parameter received was out of range "
            "and remains unchanged." },
        { vxMdaConfigParameterOutOfRange,
            "vxMdaConfigParameterOutOfRang - At least one MDA config or parameter is out of "
            "range." },
        { vxInvalidParameterName,
            "vxInvalidParameterName - At least one config name or program parameter name was "
            "misspelled or invalid." },
        { vxMissingParameterName,
            "vxMissingParameterName - At least one config name or program parameter name was "
            "missing." },
        { vxExpTkSetOverCompTkError,
            "vxExpTkSetOverCompTkError - Invalid attempt to place expansion threshold equal to or "
            "higher than compression threshold." },
        { vxTrimmerMappedMoreThanOnce,
            "vxTrimmerMappedMoreThanOnce - At least one trimmer attempted to be mapped to more "
            "than one parameter and the mappings remain unchanged." },
        { vxswIncompleteMethod, "vxswIncompleteMethod - This functionality not complete." },
        { vxswMethodNotSupported,
            "vxswMethodNotSupported - This method not supported by this class." },
        { vxswAmpNotSupported,
            "vxswAmpNotSupported - This amplifier not yet supported by Chipcore." },
        { vxswProgrammerNotSupported,
            "vxswProgrammerNotSupported - This Interface not yet supported by Chipcore." },
    };
}
