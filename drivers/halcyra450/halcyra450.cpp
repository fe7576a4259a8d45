// The exported face of the Halcyra450 library: the checks each export makes
// itself, then the command layer or the family's records and model.

#include "drivers/halcyra450/halcyra450exports.h"

#include <algorithm>
#include <iterator>

#include "drivers/common/driverresults.h"
#include "drivers/halcyra450/halcyra450defaults.h"
#include "drivers/halcyra450/halcyra450fit.h"
#include "drivers/halcyra450/halcyra450frames.h"
#include "drivers/halcyra450/halcyra450image.h"
#include "drivers/halcyra450/halcyra450model.h"
#include "drivers/halcyra450/halcyra450ranges.h"
#include "drivers/halcyra450/halcyra450state.h"
#include "platform/clock.h"

using namespace drivercommon;
using halcyra450::EarState;
using halcyra450::state;

namespace {

constexpr int16_t dataVersion = 1;
constexpr int16_t maxGainCeiling = 47;
// The instrument needs this long after a read before the next command.
constexpr int readSettleMs = 100;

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
    return program >= 0 && program < halcyra450::programCount;
}

void setBothEars(int16_t status)
{
    for (EarState &e : state().ears)
        e.status = status;
}

} // namespace

extern "C" {

int16_t InitializeDriver()
{
    halcyra450::setDefaultImages();
    const int16_t opened = state().interfaces.open(state().selectedInterface);
    setBothEars(opened == vxOK ? 0 : -1);
    return opened;
}

int16_t Close()
{
    const int16_t closed = state().interfaces.close(state().selectedInterface);
    setBothEars(-1);
    return closed;
}

int16_t Read()
{
    if (!isOpen())
        return vxNotInitialized;
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const int16_t result = halcyra450::readInstrument();
    if (result == vxOK) {
        ear().status = 1;
        platform::sleepMs(readSettleMs);
    }
    return result;
}

int16_t Load(int16_t page)
{
    if (!isOpen())
        return vxNotInitialized;
    if (page != pageAll && page != pageUpdates)
        return vxBadArgument;
    halcyra450::encodeProgramWords(ear());
    const int16_t result = halcyra450::transferCommand(cmdLOAD, page);
    if (result == vxOK)
        ear().shadow = ear().image;
    return result;
}

int16_t Lock()
{
    if (!isOpen())
        return vxNotInitialized;
    halcyra450::encodeProgramWords(ear());
    return halcyra450::transferCommand(cmdLOCK, 0);
}

// The records hold programs 0 to 4 only: another value would index past them in
// the model, so it is refused before it is stored.
int16_t Audio_on(int16_t active_program)
{
    if (!isOpen())
        return vxNotInitialized;
    if (!validProgram(active_program))
        return vxBadArgument;
    ear().activeProgram = active_program;
    return halcyra450::transferCommand(cmdAUDIO_ON, 0);
}

int16_t Mute()
{
    return halcyra450::transferCommand(cmdMute, 0);
}

int16_t Connected()
{
    const int16_t family = halcyra450::transferCommand(cmdConnected, 0);
    if (family == halcyra450::ownFamilyCode)
        return vxOK;
    return halcyra450::otherFamilyPlatform(family) != 0 ? vxWrongInstrument : family;
}

int16_t Detect(Halcyra450_Detect_data *Detect)
{
    if (!Detect)
        return vxBadArgument;
    const int16_t family = halcyra450::transferCommand(cmdConnected, 0);
    int16_t result = family;
    if (family == halcyra450::ownFamilyCode) {
        result = halcyra450::verifyManufacturingArea();
        if (result != vxOK)
            return result;
        ear().platformId = ear().detect.Platform_ID;
        std::fill(std::begin(ear().gainCeiling), std::end(ear().gainCeiling), 0);
    } else if (const int16_t platform = halcyra450::otherFamilyPlatform(family)) {
        result = halcyra450::detectOtherFamily(platform);
    }
    *Detect = ear().detect;
    return result;
}

int16_t Get_params(int16_t dllversion, Halcyra450_Params *params)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!params)
        return vxBadArgument;
    *params = ear().params;
    return vxOK;
}

int16_t Set_params(int16_t dllversion, Halcyra450_Params *params)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!params || halcyra450::checkParams(*params) != vxOK)
        return vxBadArgument;
    ear().params = *params;
    return vxOK;
}

int16_t Get_config(int16_t dllversion, Halcyra450_Config *config)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!config)
        return vxBadArgument;
    *config = ear().config;
    return vxOK;
}

int16_t Set_config(int16_t dllversion, Halcyra450_Config *config)
{
    if (dllversion != dataVersion)
        return vxInvalidVersion;
    if (!config || halcyra450::checkConfig(*config) != vxOK)
        return vxBadArgument;
    halcyra450::storeConfig(ear().config, *config);
    return vxOK;
}

int16_t Set_active_program(int16_t program)
{
    if (!validProgram(program))
        return vxBadArgument;
    ear().activeProgram = program;
    Audio_on(program);
    return vxOK;
}

int16_t Get_active_program(int16_t *program)
{
    if (!program)
        return vxBadArgument;
    *program = ear().activeProgram;
    return vxOK;
}

int16_t SetProgram(int16_t program)
{
    if (!validProgram(program))
        return vxBadArgument;
    ear().activeProgram = program;
    return vxOK;
}

// The side is box state on the HI-PRO and the card: a switch that failed is
// reported, so that the caller does not take the side as selected.
int16_t Set_RL_channel(int16_t channel)
{
    if (channel != channelLeft && channel != channelRight)
        return vxBadArgument;
    state().currentChannel = channel;
    return state().interfaces.setSide(state().selectedInterface, channel);
}

int16_t Get_RL_channel(int16_t *channel)
{
    if (!channel)
        return vxBadArgument;
    *channel = state().currentChannel;
    return vxOK;
}

int16_t Set_interface_type(int16_t type)
{
    if (type != state().selectedInterface)
        Close();
    if (type < typeHipro || type > typeProxel)
        return vxBadArgument;
    state().selectedInterface = type;
    return vxOK;
}

int16_t Set_platform_id(int16_t ID)
{
    if (ID != halcyra450::ownPlatform)
        return vxBadArgument;
    ear().platformId = ID;
    return vxOK;
}

int16_t Get_FR_array(int16_t input_level, Halcyra450_Response *response)
{
    if (!response)
        return vxBadArgument;
    const FrResponse &result = halcyra450::responseModel(input_level);
    std::copy(result.begin(), result.end(), response->element);
    return vxOK;
}

int16_t Set_mic_response(Halcyra450_Response *mic_array)
{
    if (!mic_array)
        return vxBadArgument;
    halcyra450::setMicResponse(*mic_array);
    return vxOK;
}

int16_t Set_rec_response(Halcyra450_Response *rec_array)
{
    if (!rec_array)
        return vxBadArgument;
    halcyra450::setRecResponse(*rec_array);
    return vxOK;
}

int16_t Get_Autofit_Matrix_gain_ceiling(int16_t *ceiling)
{
    if (!ceiling)
        return vxBadArgument;
    *ceiling = ear().gainCeiling[0];
    return vxOK;
}

int16_t Set_Autofit_Matrix_gain_ceiling(int16_t ceiling)
{
    if (ceiling < 0 || ceiling > maxGainCeiling)
        return vxBadArgument;
    ear().gainCeiling[0] = ceiling;
    return vxOK;
}

int16_t AutoFit(int16_t, int16_t ManID, Halcyra450_Target *target_params)
{
    if (!target_params)
        return vxBadArgument;
    ear().target = *target_params;
    halcyra450::autofitEngine(ManID);
    return vxOK;
}

} // extern "C"
