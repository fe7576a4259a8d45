/*
 * Builds the Halcyra wrapper methods from the entry list and adds a handwritten Connected, which
 * turns the library's 800 into 0.
 */
#include "instrument/halcyra.h"

KRT_WRAPPER_DEFINITIONS(Halcyra, "Halcyra", KRT_HALCYRA_ENTRIES)

#define KRT_HALCYRA_METHOD(...) KRT_WRAPPER_DEFINE(Halcyra, __VA_ARGS__)
KRT_HALCYRA_ENTRIES(KRT_HALCYRA_METHOD, KRT_WRAPPER_NONE)

short Halcyra::Connected()
{
    bindEntries();
    // An entry that is not bound gives -2 and leaves no log record.
    if (!entry_Connected)
        return -2;
    const short answer = entry_Connected();
    const short result = answer == 800 ? 0 : answer;
    wrappercall::write("hardware_access.log", "Halcyra::Connected: ", QString(), result);
    return result;
}
