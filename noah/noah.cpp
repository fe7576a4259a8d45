#include "noah/noah.h"

#include <string>

#include "app/log.h"
#include "platform/programfolder.h"

namespace {

const char *resultText(int code)
{
    switch (code) {
    case -2: return "Dll or dll method missing";
    case -1: return "Dll error";
    case 0: return "OK";
    case 1: return "Not initialized;";
    case 2: return "Not connected;";
    case 3: return "No current patient;";
    case 4: return "No current session;";
    case 5: return "Public blob exceeded;";
    case 6: return "Private blob exceeded;";
    case 7: return "Format 500 not validated;";
    case 8: return "Error on save to noah;";
    case 9: return "Noah is not alive;";
    case 10: return "Retrieved blob is null;";
    case 11: return "No launched action;";
    case 12: return "No audiogram founded;";
    case 13: return "Failed to set patient;";
    case 14: return "No actions to be updated;";
    case 15: return "Failed to update actions;";
    case 50: return "Empty string retrieved from Noah for private fitting data;";
    case 51: return "Parsing data XML failed or corrupted data format;";
    case 52: return "Empty string retrieved from Noah for audiogram data or no audiogram founded;";
    case 53: return "Parsing audiogram data failed;";
    case 54: return "The retrieved KRT session is based on NO audiogram;";
    default: return "Unknown error;";
    }
}

} // namespace

Noah::Noah(QObject *parent)
    : QObject(parent)
{
    module.open(platform::libraryPath("Zerlin"));
}

int Noah::getPatientGender()
{
    using Entry = int (*)(int *);
    int gender = 0;
    const auto entry = module.entry<Entry>("GetPatientGender");
    const int code = entry ? entry(&gender) : -2;
    if (code != 0)
        errorText("int Noah::getPatientGender()", code);
    return gender;
}

QString Noah::getLastError()
{
    // The module assigns its text to a byte string that the program owns.
    using Entry = int (*)(std::string *);
    const auto entry = module.entry<Entry>("GetLastError");
    if (!entry)
        return QString();
    std::string message;
    entry(&message);
    return QString::fromUtf8(message.c_str());
}

QString Noah::errorText(const QString &function, int code)
{
    if (code == 0)
        return resultText(0);
    if (code == -1) {
        Log("noah.log", 4) << function << ": " << getLastError();
        return resultText(-1);
    }
    const QString text = resultText(code);
    Log("noah.log", 4) << function << ": " << text;
    if (code == 8)
        Log("noah.log", 4) << function << ": AND ERROR FROM DLL = " << getLastError();
    return text;
}
