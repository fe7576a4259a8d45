// First forms of the input-selection operations that the parameter store calls,
// until the slot's input-selection work builds them: no model marks its inputs
// as swapped or limits them, no input counts as the telecoil, and a start
// position passes unchanged. The volume-control start position is read as the
// families keep it.
#include "instrument/genericamp.h"

bool GenericAmp::isTelecoilInput(int) const
{
    return false;
}

bool GenericAmp::isTcDaiSwap() const
{
    return false;
}

short GenericAmp::swapTcDaiInputMux(short value, int)
{
    return value;
}

short GenericAmp::validateVcPosition(short value) const
{
    return value;
}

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
