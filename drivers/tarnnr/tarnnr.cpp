// The exported face of the TarnNR library: the checks each export makes itself,
// then the shared command code or the family's images and model.

#include "drivers/tarnnr/tarnnrexports.h"

#include "drivers/common/driverresults.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/recordaccess.h"
#include "drivers/tarnnr/tarnnrdefaults.h"
#include "drivers/tarnnr/tarnnrfamily.h"
#include "drivers/tarnnr/tarnnrmodel.h"
#include "drivers/tarnnr/tarnnrranges.h"
#include "drivers/tarnnr/tarnnrstate.h"

using namespace drivercommon;
using tarnnr::EarState;
using tarnnr::state;

namespace {

EarState &ear()
{
    return state().currentEar();
}

int16_t transfer(int command, int argument)
{
    return transferOnEar(state(), tarnnr::driverContext(), command, argument);
}

} // namespace

extern "C" {

int16_t Initialize()
{
    tarnnr::initDefaults();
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

// The side is box state on the HI-PRO, the card and the QR2 box.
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

int16_t Set_platform_id(int16_t ID)
{
    if (ID != tarnnr::tarnnrPlatform && ID != tarnnr::tarnnrPlatformAlt)
        return vxBadArgument;
    ear().platformId = ID;
    return vxOK;
}

int16_t Connected()
{
    return connectedFamily(tarnnr::driverContext());
}

int16_t Detect(TarnNR_Detect_data *detect)
{
    return detectInto(tarnnr::driverContext(), detect);
}

int16_t Read(int16_t page)
{
    return readEarPage(state(), tarnnr::driverContext(), page);
}

int16_t Load(int16_t page)
{
    return loadEarPage(state(), tarnnr::driverContext(), page);
}

int16_t Lock()
{
    return lockEarImage(state(), tarnnr::driverContext());
}

int16_t Audio_on(int16_t program)
{
    return switchEarAudio(state(), tarnnr::driverContext(), program);
}

int16_t Mute()
{
    return transfer(cmdMute, 0);
}

int16_t Set_active_program(int16_t program)
{
    if (storeProgram(program, tarnnr::programCount, ear().activeProgram) != vxOK)
        return vxBadArgument;
    Audio_on(program);
    return vxOK;
}

int16_t SetProgram(int16_t program)
{
    return storeProgram(program, tarnnr::programCount, ear().activeProgram);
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

int16_t Get_params(int16_t dllversion, TarnNR_Params *params)
{
    return copyVersionedOut(dllversion, ear().params, params);
}

int16_t Set_params(int16_t dllversion, TarnNR_Params *params)
{
    return copyCheckedVersionedIn(dllversion, params, ear().params, tarnnr::checkParams);
}

int16_t Get_config(int16_t dllversion, TarnNR_Config *config)
{
    return copyVersionedOut(dllversion, ear().config, config);
}

int16_t Set_config(int16_t dllversion, TarnNR_Config *config)
{
    return storeCheckedVersionedIn(dllversion, config, ear().config, tarnnr::checkConfig, tarnnr::storeConfig);
}

int16_t SetToTest(int16_t, int16_t)
{
    tarnnr::setToTest(ear().params);
    return vxOK;
}

int16_t AutoFit(int16_t, int16_t, TarnNR_Target *target_params)
{
    if (!target_params)
        return vxBadArgument;
    return tarnnr::autoFit(target_params);
}

int16_t Set_VC_Mode(int16_t mode)
{
    if (mode != 0 && mode != 1)
        return vxBadArgument;
    ear().vcMode = mode;
    return vxOK;
}

int16_t Set_mic_response(TarnNR_Response *mic_array)
{
    return mic_array ? tarnnr::setMicResponse(mic_array) : vxBadArgument;
}

int16_t Set_mic_response_Int(TarnNR_Response_Int *mic_array)
{
    return mic_array ? tarnnr::setMicResponseInt(mic_array) : vxBadArgument;
}

int16_t Set_rec_response(TarnNR_Response *rec_array)
{
    return rec_array ? tarnnr::setRecResponse(rec_array) : vxBadArgument;
}

int16_t Set_rec_response_Int(TarnNR_Response_Int *rec_array)
{
    return rec_array ? tarnnr::setRecResponseInt(rec_array) : vxBadArgument;
}

int16_t Get_FR_array(int16_t input_level, TarnNR_Response *response)
{
    return response ? tarnnr::getFrArray(input_level, response) : vxBadArgument;
}

int16_t Get_IntFR_array(int16_t input_level, TarnNR_Response_Int *response)
{
    return response ? tarnnr::getIntFrArray(input_level, response) : vxBadArgument;
}

} // extern "C"
