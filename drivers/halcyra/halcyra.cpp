// The exported face of the Halcyra library: the checks each export makes itself,
// then the shared command code or the family's images and model.

#include "drivers/halcyra/halcyraexports.h"

#include <algorithm>

#include "drivers/common/driverresults.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/recordaccess.h"
#include "drivers/halcyra/halcyradefaults.h"
#include "drivers/halcyra/halcyrafamily.h"
#include "drivers/halcyra/halcyramodel.h"
#include "drivers/halcyra/halcyraranges.h"
#include "drivers/halcyra/halcyrastate.h"

using namespace drivercommon;
using halcyra::EarState;
using halcyra::state;

namespace {

EarState &ear()
{
    return state().currentEar();
}

int16_t transfer(int command, int argument)
{
    return transferOnEar(state(), halcyra::driverContext(), command, argument);
}

} // namespace

extern "C" {

int16_t Initialize()
{
    halcyra::setDefaultImages();
    return openLibrary(state());
}

int16_t Close()
{
    return closeLibrary(state());
}

int16_t Set_interface_type(int16_t type)
{
    return selectInterface(state(), type);
}

int16_t Get_interface_type(int16_t *type)
{
    return writeOut(state().selectedInterface, type);
}

// The side is box state on the HI-PRO, the card and the QR2 box: a refused
// switch is reported, so that no write goes to the other ear unseen.
int16_t Set_RL_channel(int16_t channel)
{
    return selectChannel(state(), channel);
}

int16_t Get_RL_channel(int16_t *channel)
{
    return writeOut(state().currentChannel, channel);
}

int16_t Get_last_interface_error()
{
    return state().interfaces.lastError(state().selectedInterface);
}

// Only the platform of the older chip is taken: its frames carry its code byte.
int16_t Set_platform_id(int16_t ID)
{
    if (ID != halcyra::loadedPlatform)
        return vxBadArgument;
    ear().platformId = ID;
    return vxOK;
}

int16_t Connected()
{
    return connectedFamily(halcyra::driverContext());
}

int16_t Detect(Halcyra_Detect_data *Detect)
{
    return detectInto(halcyra::driverContext(), Detect);
}

int16_t Read(int16_t page)
{
    return readEarPage(state(), halcyra::driverContext(), page);
}

int16_t Load(int16_t page)
{
    return loadEarPage(state(), halcyra::driverContext(), page);
}

int16_t Lock()
{
    return lockEarImage(state(), halcyra::driverContext());
}

// The program is stored as given; the model holds it to 0 to 4.
int16_t Audio_on(int16_t program)
{
    return switchEarAudio(state(), halcyra::driverContext(), program);
}

int16_t Mute()
{
    return transfer(cmdMute, 0);
}

int16_t Set_active_program(int16_t program)
{
    if (storeProgram(program, halcyra::programCount, ear().activeProgram) != vxOK)
        return vxBadArgument;
    Audio_on(program);
    return vxOK;
}

int16_t SetProgram(int16_t program)
{
    return storeProgram(program, halcyra::programCount, ear().activeProgram);
}

int16_t Get_active_program(int16_t *program)
{
    return writeOut(ear().activeProgram, program);
}

int16_t TestTone(int16_t numBeeps)
{
    return transfer(cmdTestTone, numBeeps);
}

int16_t GetEEPROMData()
{
    return transfer(cmdGetEEPROMData, 0);
}

int16_t ResetBootStatus()
{
    return transfer(cmdResetStatus, pageAll);
}

int16_t Get_params(int16_t dllversion, Halcyra_Params *params)
{
    return copyVersionedOut(dllversion, ear().params, params);
}

int16_t Set_params(int16_t dllversion, Halcyra_Params *params)
{
    return copyCheckedVersionedIn(dllversion, params, ear().params, halcyra::checkParams);
}

int16_t Get_config(int16_t dllversion, Halcyra_Config *config)
{
    return copyVersionedOut(dllversion, ear().config, config);
}

int16_t Set_config(int16_t dllversion, Halcyra_Config *config)
{
    return storeCheckedVersionedIn(dllversion, config, ear().config, halcyra::checkConfig,
                                   halcyra::storeConfig);
}

int16_t SetToTest(int16_t, int16_t)
{
    halcyra::setToTest(ear().params);
    return vxOK;
}

int16_t AutoFit(int16_t, int16_t ManID, Halcyra_Target *target_params)
{
    if (copyIn(target_params, ear().target) != vxOK)
        return vxBadArgument;
    halcyra::autofitEngine(ManID);
    return vxOK;
}

int16_t Set_mic_response(Halcyra_Response *mic_array)
{
    if (!mic_array)
        return vxBadArgument;
    halcyra::setMicResponse(*mic_array);
    return vxOK;
}

int16_t Set_mic_response_Int(Halcyra_Response_Int *mic_array)
{
    if (!mic_array)
        return vxBadArgument;
    halcyra::setMicResponseInt(*mic_array);
    return vxOK;
}

int16_t Set_rec_response(Halcyra_Response *rec_array)
{
    if (!rec_array)
        return vxBadArgument;
    halcyra::setRecResponse(*rec_array);
    return vxOK;
}

int16_t Set_rec_response_Int(Halcyra_Response_Int *rec_array)
{
    if (!rec_array)
        return vxBadArgument;
    halcyra::setRecResponseInt(*rec_array);
    return vxOK;
}

int16_t Get_FR_array(int16_t input_level, Halcyra_Response *response)
{
    if (!response)
        return vxBadArgument;
    const FrResponse &result = halcyra::responseModel(input_level);
    std::copy(result.begin(), result.end(), response->element);
    return vxOK;
}

int16_t Get_IntFR_array(int16_t input_level, Halcyra_Response_Int *response)
{
    if (!response)
        return vxBadArgument;
    halcyra::responseModelTenths(input_level, *response);
    return vxOK;
}

} // extern "C"
