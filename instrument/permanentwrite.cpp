/*
 * Sends the configuration and program maps to the instrument in the chosen order, then calls
 * LoadAndLock, moving the optional progress display before, between and after the calls.
 */
#include "instrument/permanentwrite.h"

#include "app/screenservices.h"
#include "instrument/genericamp.h"

namespace permanentwrite {

namespace {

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

bool write(GenericAmp &amp, Order order, ProgressSink *progress)
{
    const bool configurationFirst = order == Order::ConfigurationFirst;
    step(progress);
    const short first = sendMap(amp, configurationFirst);
    step(progress);
    const short second = sendMap(amp, !configurationFirst);
    step(progress);
    const short load = amp.LoadAndLock();
    step(progress);
    // A failed call does not stop the later ones; one nonzero result makes the whole write false.
    return first == 0 && second == 0 && load == 0;
}

} // namespace permanentwrite
