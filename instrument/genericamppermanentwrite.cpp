// The permanent write of one instrument: the configuration map and the program
// maps go into the family driver, which may hold values to its own rules, then
// all pages are written and locked.
#include "instrument/genericamp.h"

#include "app/screenservices.h"

namespace
{

short sendMap(GenericAmp &amp, bool configuration)
{
    return configuration ? amp.Set_Config(0) : amp.Set_Params();
}

void step(ProgressSink *progress)
{
    if (progress)
        progress->next();
}

} // namespace

bool GenericAmp::permanentWrite(PermanentWriteOrder order, ProgressSink *progress)
{
    const bool configurationFirst = order == PermanentWriteOrder::ConfigurationFirst;
    step(progress);
    const short first = sendMap(*this, configurationFirst);
    step(progress);
    const short second = sendMap(*this, !configurationFirst);
    const bool taken
        = configurationFirst ? takeDriverAnswers(first, second) : takeDriverAnswers(second, first);
    step(progress);
    const short load = LoadAndLock();
    step(progress);
    const bool written = taken && load == 0;
    // A write that succeeded before its lock failed does not hold the fitting.
    if (!written)
        setDeviceSync(false);
    return written;
}
