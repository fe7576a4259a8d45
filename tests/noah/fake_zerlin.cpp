// Stands in for the NOAH module: GetPatientGender writes the gender 2 and returns
// the code in ZERLIN_CODE; GetLastError gives "module says no".
#include <cstdlib>
#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int GetPatientGender(int *gender)
{
    *gender = 2;
    const char *code = std::getenv("ZERLIN_CODE");
    return code ? std::atoi(code) : 0;
}

EXPORT int GetLastError(std::string *message)
{
    *message = "module says no";
    return 0;
}
