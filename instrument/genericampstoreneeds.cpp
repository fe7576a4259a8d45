// The volume-control start position, read as the families keep it.
#include "instrument/genericamp.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

short GenericAmp::GetVC_Start(short *position)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeBrisko: result = ampBrisko.GetVC_Start(position); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.GetVC_Start(position); break;
    case typeVelion4: case typeVelion8:
        *position = short(get_a_config("VC_Startup"));
        result = 0;
        break;
    case typeVelion6:
        *position = short(get_a_config("VC_StartUp"));
        result = 0;
        break;
    default: break;
    }
    return reportDriverResult("GetVC_Start", result);
}
