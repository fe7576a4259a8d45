// The volume-control start position, read as the families keep it.
#include "instrument/genericamp.h"

#include "instrument/family.h"

short GenericAmp::GetVC_Start(short *position)
{
    selectOwnChannel();
    const short result = runFamily(&Family::vcStart, *this, position);
    return reportDriverResult("GetVC_Start", result);
}
