/*
 * Answers open, close and readWrite with vxOK at once, so no instrument is needed.
 */
#include "chipcore/simulationprogrammer.h"

#include "chipcore/errorcode.h"

int16_t SimulationProgrammer::open()
{
    return vxOK;
}

int16_t SimulationProgrammer::close()
{
    return vxOK;
}

int16_t SimulationProgrammer::readWrite(uint16_t, const uint8_t *, uint8_t *)
{
    return vxOK;
}
