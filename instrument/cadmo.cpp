/*
 * Expands the entry table into the Cadmo methods and writes out the one S row, Get_active_program,
 * whose log line shows the program as it stands after the call.
 */
#include "instrument/cadmo.h"

#include "app/log.h"

KRT_WRAPPER_DEFINITIONS(Cadmo, "Cadmo", KRT_CADMO_ENTRIES)

#define KRT_CADMO_METHOD(...) KRT_WRAPPER_DEFINE(Cadmo, __VA_ARGS__)
KRT_CADMO_ENTRIES(KRT_CADMO_METHOD, KRT_WRAPPER_NONE)

short Cadmo::Get_active_program(int16_t *program)
{
    bindEntries();
    if (!entry_Get_active_program)
        return -2;
    const short result = entry_Get_active_program(program);
    Log("hardware_access.log", 4) << "Cadmo_Get_active_program() -> " << *program << " : "
                                  << result;
    return result;
}
