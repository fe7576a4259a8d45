// The exported face of the Brisko library: the checks each export makes itself,
// then the shared command code or the family's images, exchanges and model.

#include "drivers/brisko/briskoexports.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chipcore/fitnumbers.h"
#include "drivers/brisko/briskodefaults.h"
#include "drivers/brisko/briskoexchanges.h"
#include "drivers/brisko/briskofamily.h"
#include "drivers/brisko/briskofit.h"
#include "drivers/brisko/briskomodel.h"
#include "drivers/brisko/briskoranges.h"
#include "drivers/brisko/briskostate.h"
#include "drivers/common/commandtransfer.h"
#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/noahlinkcallbacks.h"

using namespace drivercommon;
using brisko::EarState;
using brisko::state;

namespace
{

constexpr int16_t dataVersion = 1;
constexpr int16_t toneFrequencies = 8;
constexpr int16_t toneLevels = 11;
constexpr int16_t vcStartTop = 31;

EarState &ear()
{
    return state().currentEar();
}

bool isOpen()
{
    return ear().status >= 0;
}

bool validProgram(int16_t program)
{
    return program >= 0 && program < brisko::programCount;
}

int16_t transfer(int command, int argument)
{
    CommandTransfer t(brisko::driverContext());
    return t.transfer(command, argument, ear().platformId);
}

void setBothEars(int16_t status)
{
    for (EarState &e : state().ears)
        e.status = status;
}

void copyResponse(const float *from, FrResponse &to)
{
    std::copy(from, from + frPointCount, to.begin());
}

void copyTenths(const int16_t *from, FrResponse &to)
{
    for (int i = 0; i < frPointCount; ++i)
        to[i] = static_cast<float>(from[i] / 10.0);
}

} // namespace

extern "C" {

int16_t Brisko_Initialize()
{
    brisko::setDefaultImages();
    const int16_t opened = state().interfaces.open(state().selectedInterface);
    setBothEars(opened == vxOK ? 0 : -1);
    return opened;
}

int16_t Brisko_Close()
{
    const int16_t closed = state().interfaces.close(state().selectedInterface);
    setBothEars(-1);
    return closed;
}

int16_t Brisko_Read(int16_t page)
{
    if (!isOpen())
        return vxNotInitialized;
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const DriverContext context = brisko::driverContext();
    CommandTransfer t(context);
    if (page == pageManufacturing)
        return Detection(context, t).verifyManufacturingArea(ear().platformId);
    const int16_t result = t.readInstrument();
    if (result == vxOK)
        ear().status = 1;
    return result;
}

int16_t Brisko_Connected()
{
    const DriverContext context = brisko::driverContext();
    CommandTransfer t(context);
    return Detection(context, t).connected();
}

int16_t Brisko_Mute()
{
    return transfer(cmdMute, 0);
}

int16_t Brisko_Load(int16_t page)
{
    if (!isOpen())
        return vxNotInitialized;
    CommandTransfer t(brisko::driverContext());
    return t.load(page);
}

int16_t Brisko_Lock()
{
    if (!isOpen())
        return vxNotInitialized;
    CommandTransfer t(brisko::driverContext());
    return t.lock();
}

int16_t Brisko_Audio_on()
{
    if (!isOpen())
        return vxNotInitialized;
    return transfer(cmdAUDIO_ON, 0);
}

int16_t Brisko_Detect(Brisko_Detect_data *detect)
{
    if (!detect)
        return vxBadArgument;
    const DriverContext context = brisko::driverContext();
    CommandTransfer t(context);
    DetectRecord record;
    std::memcpy(&record, detect, sizeof record);
    const int16_t result = Detection(context, t).detect(record);
    std::memcpy(detect, &record, sizeof record);
    return result;
}

int16_t Brisko_Get_last_interface_error()
{
    return state().interfaces.lastError(state().selectedInterface);
}

int16_t Brisko_Get_params(int16_t dllversion, Brisko_Params *params)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!params)
        return vxBadArgument;
    *params = ear().params;
    return vxOK;
}

int16_t Brisko_Set_params(int16_t dllversion, Brisko_Params *params)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!params || brisko::checkParams(*params) != vxOK)
        return vxBadArgument;
    ear().params = *params;
    return vxOK;
}

int16_t Brisko_Get_config(int16_t dllversion, Brisko_Config *config)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!config)
        return vxBadArgument;
    *config = ear().config;
    return vxOK;
}

int16_t Brisko_Set_config(int16_t dllversion, Brisko_Config *config)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!config || brisko::checkConfig(*config) != vxOK)
        return vxBadArgument;
    brisko::storeConfig(ear().config, *config);
    return vxOK;
}

int16_t Brisko_Get_active_program(int16_t *program)
{
    if (!program)
        return vxBadArgument;
    *program = ear().activeProgram;
    return vxOK;
}

int16_t Brisko_Set_active_program(int16_t program)
{
    if (!validProgram(program))
        return vxBadArgument;
    ear().activeProgram = program;
    Brisko_Audio_on();
    return vxOK;
}

int16_t Brisko_SetProgram(int16_t program)
{
    if (!validProgram(program))
        return vxBadArgument;
    ear().activeProgram = program;
    return vxOK;
}

int16_t Brisko_Get_RL_channel(int16_t *channel)
{
    if (!channel)
        return vxBadArgument;
    *channel = state().currentChannel;
    return vxOK;
}

// The side is box state on the HI-PRO, the card and the QR2 box: a switch that
// failed is reported, so that the caller does not take the side as selected.
int16_t Brisko_Set_RL_channel(int16_t channel)
{
    if (channel != channelLeft && channel != channelRight)
        return vxBadArgument;
    state().currentChannel = channel;
    return state().interfaces.setSide(state().selectedInterface, channel);
}

int16_t Brisko_Get_interface_type(int16_t *type)
{
    if (!type)
        return vxBadArgument;
    *type = state().selectedInterface;
    return vxOK;
}

int16_t Brisko_Set_interface_type(int16_t type)
{
    if (type != state().selectedInterface)
        Brisko_Close();
    if (type < typeHipro || type > typeProxel)
        return vxBadArgument;
    state().selectedInterface = type;
    return vxOK;
}

int16_t Brisko_Set_platform_id(int16_t ID)
{
    if (ID != brisko::briskoPlatform)
        return vxBadArgument;
    ear().platformId = ID;
    return vxOK;
}

int16_t Brisko_Set_mic_response(Brisko_Response *mic_array)
{
    if (!mic_array)
        return vxBadArgument;
    copyResponse(mic_array->element, ear().micResponse);
    return vxOK;
}

int16_t Brisko_Set_mic_response_Int(Brisko_Response_Int *mic_array)
{
    if (!mic_array)
        return vxBadArgument;
    copyTenths(mic_array->element, ear().micResponse);
    return vxOK;
}

int16_t Brisko_Set_rec_response(Brisko_Response *rec_array)
{
    if (!rec_array)
        return vxBadArgument;
    copyResponse(rec_array->element, ear().recResponse);
    return vxOK;
}

int16_t Brisko_Set_rec_response_Int(Brisko_Response_Int *rec_array)
{
    if (!rec_array)
        return vxBadArgument;
    copyTenths(rec_array->element, ear().recResponse);
    return vxOK;
}

int16_t Brisko_Get_FR_array(int16_t input_level, Brisko_Response *response)
{
    if (!response)
        return vxBadArgument;
    brisko::responseModel(ear(), input_level);
    const FrResponse &out = brisko::modelOutput();
    std::copy(out.begin(), out.end(), response->element);
    return vxOK;
}

// A value without a level (an infinite or NaN output) becomes -999 dB.
int16_t Brisko_Get_IntFR_array(int16_t input_level, Brisko_Response_Int *response)
{
    if (!response)
        return vxBadArgument;
    brisko::responseModel(ear(), input_level);
    const FrResponse &out = brisko::modelOutput();
    for (int i = 0; i < frPointCount; ++i)
        response->element[i] = std::isfinite(out[i])
            ? fitnumbers::truncToInt16(static_cast<double>(out[i]) * 10.0)
            : int16_t { -9990 };
    return vxOK;
}

int16_t Brisko_SetToTest(int16_t, int16_t)
{
    brisko::setToTest(ear().params);
    return vxOK;
}

int16_t Brisko_AutoFit(int16_t, int16_t, Brisko_Target *target_params)
{
    if (!target_params)
        return vxBadArgument;
    ear().target = *target_params;
    brisko::autofitEngine(ear());
    return vxOK;
}

int16_t Brisko_TestTone(int16_t numBeeps)
{
    return transfer(cmdTestTone, numBeeps);
}

int16_t Brisko_GetEEPROMData()
{
    return transfer(cmdGetEEPROMData, 0);
}

int16_t Brisko_SetValidationMode(int16_t Mode)
{
    if (Mode != 0 && Mode != 1)
        return vxBadArgument;
    return transfer(brisko::cmdSetValidationMode, Mode);
}

int16_t Brisko_LoadVCTable(Brisko_VC_Array *VCTable)
{
    if (!VCTable)
        return vxBadArgument;
    return brisko::loadVcTable(*VCTable);
}

int16_t Brisko_PlayTone(int16_t Freq, int16_t Level, int16_t Duration)
{
    if (Freq < 0 || Freq >= toneFrequencies || Level < 0 || Level >= toneLevels || Duration < 0)
        return vxBadArgument;
    return brisko::playToneExchange(Freq, Level, Duration);
}

int16_t Brisko_SetVC_Start(int16_t Start_Val)
{
    if (Start_Val < 0 || Start_Val > vcStartTop)
        return vxBadArgument;
    return transfer(brisko::cmdSetVCStart, Start_Val);
}

// The instrument answers 100 plus its start value; anything else, a transport
// failure too, leaves Start_Val as it was.
int16_t Brisko_GetVC_Start(int16_t *Start_Val)
{
    if (!Start_Val)
        return vxBadArgument;
    const int16_t result = transfer(brisko::cmdGetVCStart, 0);
    if (result < brisko::vcStartBase || result > brisko::vcStartBase + vcStartTop)
        return vxBadArgument;
    *Start_Val = static_cast<int16_t>(result - brisko::vcStartBase);
    return vxOK;
}

NlSystemErrorCallback SetSystemErrorCallback(NlSystemErrorCallback callback)
{
    return replaceNoahlinkCallback(nl_setSystemErrorCallback, callback);
}

NlBatteryStatusCallback SetBatteryStatusCallback(NlBatteryStatusCallback callback)
{
    return replaceNoahlinkCallback(nl_setBatteryStatusCallback, callback);
}

NlPowerOffCallback SetPowerOffCallback(NlPowerOffCallback callback)
{
    return replaceNoahlinkCallback(nl_setPowerOffCallback, callback);
}

NlChannelErrorCallback SetChannelErrorCallback(NlChannelErrorCallback callback)
{
    return replaceNoahlinkCallback(nl_setChannelErrorCallback, callback);
}

} // extern "C"
