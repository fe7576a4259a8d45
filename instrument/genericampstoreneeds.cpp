// The volume-control start position, read as the families keep it.
#include "instrument/genericamp.h"

short GenericAmp::GetVC_Start(short *position)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case 7: result = ampBrisko.GetVC_Start(position); break;
    case 10: case 20: result = ampCadmo.GetVC_Start(position); break;
    case 21: case 23:
        *position = short(get_a_config("VC_Startup"));
        result = 0;
        break;
    case 1001:
        *position = short(get_a_config("VC_StartUp"));
        result = 0;
        break;
    default: break;
    }
    return reportDriverResult("GetVC_Start", result);
}
