// The exported face of the TarnNR library: the checks each export makes itself,
// then the shared command code or the family's images and model.

#include "drivers/tarnnr/tarnnrexports.h"

#include "drivers/common/driverresults.h"
#include "drivers/common/faceexports.h"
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

namespace
{

EarState &ear()
{
    // Looked up anew on each call, so an export acts on the ear that is current at that moment.
    return state().currentEar();
}

} // namespace

extern "C" {

// The macro's arguments are pasted in as text, so state() and ear() run wherever the expansion
// uses them, not once here.
KRT_FACE_SHARED_COMMAND_LIBRARY(, state(), ear(), tarnnr::driverContext(), TarnNR_Detect_data,
    tarnnr::programCount, TarnNR_Params, TarnNR_Config, tarnnr::checkParams, tarnnr::checkConfig,
    tarnnr::storeConfig)

int16_t Initialize()
{
    // The defaults are set first, whatever openLibrary then returns.
    tarnnr::initDefaults();
    return openLibrary(state());
}

int16_t Set_platform_id(int16_t ID)
{
    // Either of two platform codes counts as this library's own; the outcome goes to storePlatform
    // together with the ear's platform field.
    return storePlatform(
        ID, ID == tarnnr::tarnnrPlatform || ID == tarnnr::tarnnrPlatformAlt, ear().platformId);
}

int16_t SetToTest(int16_t, int16_t)
{
    // Neither argument is used; the current ear's parameters are changed and the result is vxOK in
    // every case.
    tarnnr::setToTest(ear().params);
    return vxOK;
}

int16_t AutoFit(int16_t, int16_t, TarnNR_Target *target_params)
{
    // The two numbers are ignored, and a null target is refused before any fitting starts.
    if (!target_params)
        return vxBadArgument;
    return tarnnr::autoFit(target_params);
}

int16_t Set_VC_Mode(int16_t mode)
{
    // A refused mode leaves the ear's earlier one in place.
    if (mode != 0 && mode != 1)
        return vxBadArgument;
    ear().vcMode = mode;
    return vxOK;
}

int16_t Set_mic_response(TarnNR_Response *mic_array)
{
    // Only a null pointer is caught here; any other status comes from the model, and the response
    // exports below work the same way.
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
