#ifndef PLATFORM_NOAH_ZERLIN_H
#define PLATFORM_NOAH_ZERLIN_H

#include <string>

// The face of the NOAH module library "Zerlin": 26 plain exported functions,
// each with a signed 32-bit result. Out-texts are byte strings of the C++
// run-time owned by the caller (so module and program share one standard
// library ABI); documents are NUL-terminated UTF-8 bytes. The module calls the
// program's exports EventHandler and CallBackHandler back on a thread of its own.
namespace zerlin
{

using Initialize = int (*)(int manfId, int moduleId);
using Terminate = int (*)();
using Connect = int (*)();
using CheckNoah = int (*)();
using Disconnect = int (*)();
using CheckPatientDataFromLaunch = int (*)(int *kind, int *second, int *side);
using GetPatientName = int (*)(std::string *name);
using GetLaunchInfo = int (*)();
using GetLatestAudiogram = int (*)(int *id, std::string *xml);
using GetAudiogramById = int (*)(int id, std::string *xml);
using SetProductNames = int (*)(const std::string *first, const std::string *second);
using SetDocument = int (*)(const char *utf8);
using WriteData = int (*)(int audiogramId);
using GetActionDataFromLaunch = int (*)(int *first, int *side);
using GetPrivateData = int (*)(std::string *blob);
using GetLastError = int (*)(std::string *message);
using SetPatient = int (*)();
using GetValue = int (*)(int *value);

// The program's exports, found by name in the running program.
using EventHandler = void (*)(int code, int arg);
using CallBackHandler = int (*)(int code);

// The entry points in the order the program resolves them.
constexpr const char *entryNames[26] = {
    "Initialize",
    "Terminate",
    "expConnect",
    "expCheckNoah",
    "expDisconnect",
    "CheckPatientDataFromLaunch",
    "expGetPatientName",
    "expGetLaunchInfo",
    "GetLatestAudiogram",
    "GetAudiogramById",
    "setRightProductNames",
    "setSelectionRightPublicBlob",
    "setFittingRightPrivateData",
    "setLeftProductNames",
    "setSelectionLeftPublicBlob",
    "setFittingLeftPrivateData",
    "writeRightData",
    "writeLeftData",
    "writeBothData",
    "GetActionDataFromLaunch",
    "getFittingLeftPrivateData",
    "getFittingRightPrivateData",
    "GetLastError",
    "SetPatient",
    "GetPatientGender",
    "GetLanguageId",
};

} // namespace zerlin

#endif
