// The exported face of the Halcyra450 library: the checks each export makes
// itself, then the command layer or the family's records and model.

#include "drivers/halcyra450/halcyra450exports.h"

#include <algorithm>
#include <iterator>

#include "drivers/common/driverresults.h"
#include "drivers/common/faceexports.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/recordaccess.h"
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

namespace
{

// The instrument needs this long after a read before the next command.
constexpr int readSettleMs = 100;

EarState &ear()
{
    return state().currentEar();
}

// The ear takes over the platform of its own area and starts without gain
// ceilings.
const DetectSteps detectSteps = {
    halcyra450::ownFamilyCode,
    [] { return halcyra450::transferCommand(cmdConnected, 0); },
    halcyra450::otherFamilyPlatform,
    halcyra450::verifyManufacturingArea,
    [] {
        ear().platformId = ear().detect.Platform_ID;
        std::fill(std::begin(ear().gainCeiling), std::end(ear().gainCeiling), 0);
    },
    halcyra450::detectOtherFamily,
    true,
};

} // namespace

extern "C" {

KRT_FACE_OPEN_EXPORTS(, state())
// The side is box state on the HI-PRO and the card.
KRT_FACE_CHANNEL_EXPORTS(, state())
KRT_FACE_SET_PLATFORM_ID(, ear(), halcyra450::ownPlatform)
KRT_FACE_DETECT_EXPORTS(, detectSteps, ear().detect, Halcyra450_Detect_data)
KRT_FACE_SET_ACTIVE_PROGRAM(, ear(), halcyra450::programCount)
KRT_FACE_PROGRAM_EXPORTS(, ear(), halcyra450::programCount)
KRT_FACE_RECORD_EXPORTS(, ear(), Halcyra450_Params, Halcyra450_Config, halcyra450::checkParams,
    halcyra450::checkConfig, halcyra450::storeConfig)
KRT_FACE_GAIN_CEILING_EXPORTS(, ear().gainCeiling[0])

int16_t InitializeDriver()
{
    halcyra450::setDefaultImages();
    return openLibrary(state());
}

int16_t Read()
{
    if (!isOpen(state()))
        return vxNotInitialized;
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const int16_t result = halcyra450::readInstrument();
    if (result == vxOK) {
        ear().status = earRead;
        platform::sleepMs(readSettleMs);
    }
    return result;
}

int16_t Load(int16_t page)
{
    if (!isOpen(state()))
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
    if (!isOpen(state()))
        return vxNotInitialized;
    halcyra450::encodeProgramWords(ear());
    return halcyra450::transferCommand(cmdLOCK, 0);
}

// The records hold programs 0 to 4 only: another value would index past them in
// the model, so it is refused before it is stored.
int16_t Audio_on(int16_t active_program)
{
    if (!isOpen(state()))
        return vxNotInitialized;
    if (storeProgram(active_program, halcyra450::programCount, ear().activeProgram) != vxOK)
        return vxBadArgument;
    return halcyra450::transferCommand(cmdAUDIO_ON, 0);
}

int16_t Mute()
{
    return halcyra450::transferCommand(cmdMute, 0);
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
    return handIn(mic_array, halcyra450::setMicResponse);
}

int16_t Set_rec_response(Halcyra450_Response *rec_array)
{
    return handIn(rec_array, halcyra450::setRecResponse);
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
