#include "noah/noah.h"

#include "app/log.h"
#include "platform/programfolder.h"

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
        Log("noah.log", 4) << "int Noah::getPatientGender()" << " = " << code;
    return gender;
}
