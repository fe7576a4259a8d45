// The texts of the drivers' result codes and the record of every failure.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "instrument/slotresult.h"

namespace
{

// The driver's code is the index, so the order is fixed and a new text belongs at the end. The two
// literals of vxInvalidVersion have no comma between them and form one entry; a comma there would
// shift every later text by one.
const char *const resultTexts[] = {
    "vxOK : no error",
    "vxNoProgrammer : no programmer interface found",
    "vxNoInstrument : no hearing instrument found",
    "vxBadArgument : function was passed invalid data",
    "vxNotInitialized : attempt to operate on aid prior to initialization of programming device",
    "vxNotRead : attempt to operate on aid data prior to reading aid data",
    "vxChecksumError : checksum error",
    "vxInvalidVersion : Version parameter passed to VX_get/set_params or VX_get/set_config is "
    "invalid",
    "vxProgrammerError : generic Comm error with programmer",
    "vxCMFError : Checksum Match Flag error (i.e. error during previous load)",
    "vxWrongInstrument : Instrument connected is not the one specified in Set_Platform_ID",
    "vxBootError : Recoverable boot error",
    "vxNoNLDriver : Noahlink drivers have not been installed",
    "vxNLInUse : Noahlink in use by another software package",
    "vxNLNo_Programmer : Wirelet command alive failed (no remote prgrammer found)",
    "vxNL_Write_Error : Wirelet Write error",
    "vxNL_Read_Error : Wirelet read error",
    "vxNL_Alive_Failed : Wirelet Alive command failed",
    "vxNL_LLCOM_Failed : General LLCOM Failure",
};

// Code 6 gives the checksum text. Negative codes and those from 19 up, past the last entry, give
// the number itself, as in "19 : UNKNOWN ERROR".
QString resultText(short result)
{
    if (result >= 0 && result < short(sizeof resultTexts / sizeof *resultTexts))
        return QString::fromLatin1(resultTexts[result]);
    return QString::number(result) + " : UNKNOWN ERROR";
}

// The logger writes name-value maps of wide integers.
QMap<QString, long> loggable(const QMap<QString, int> &map)
{
    QMap<QString, long> values;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
        values.insert(entry.key(), entry.value());
    return values;
}

} // namespace

// Hands the result back unchanged, so that a method can end by returning this call. Success and
// slotNotBound pass without a record; any other code is logged with the maps as they stand now, so
// it should be called before they are changed again.
short GenericAmp::reportDriverResult(const QString &operation, short result)
{
    // A cached response has the unbound call's value.
    if (result == 0 || result == slotNotBound)
        return result;
    // Counted from 0, and logged that way: the first program appears as 0 here, but as P1 in the
    // response log.
    const int program = getActiveProgram();
    // value() returns an empty map for a family that has none and adds no entry, so reporting a
    // failure does not alter the maps.
    const QMap<QString, int> config = configMap.value(currentAmpType);
    const QMap<QString, int> params = programMaps[program].value(currentAmpType);
    Log("wrapper.result.errors.log", earIndex) << "Error in " + operation + " - "
            + resultText(result) + "             Active Program = " + QString::number(program)
                                               << "\n"
                                               << " Params: " << loggable(params) << "\n"
                                               << " Config: " << loggable(config) << "\n";
    return result;
}
