// The exported face of the Halcyra library: the checks each export makes itself,
// then the shared command code or the family's images and model.

#include "drivers/halcyra/halcyraexports.h"

#include <algorithm>

#include "drivers/common/driverresults.h"
#include "drivers/common/faceexports.h"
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

namespace
{

EarState &ear()
{
    return state().currentEar();
}

} // namespace

extern "C" {

// The audio switch stores the program as given; the model holds it to 0 to 4.
KRT_FACE_SHARED_COMMAND_LIBRARY(, state(), ear(), halcyra::driverContext(), Halcyra_Detect_data,
    halcyra::programCount, Halcyra_Params, Halcyra_Config, halcyra::checkParams,
    halcyra::checkConfig, halcyra::storeConfig)
// Only the platform of the older chip is taken: its frames carry its code byte.
KRT_FACE_SET_PLATFORM_ID(, ear(), halcyra::loadedPlatform)

int16_t Initialize()
{
    halcyra::setDefaultImages();
    return openLibrary(state());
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
    return handIn(mic_array, halcyra::setMicResponse);
}

int16_t Set_mic_response_Int(Halcyra_Response_Int *mic_array)
{
    return handIn(mic_array, halcyra::setMicResponseInt);
}

int16_t Set_rec_response(Halcyra_Response *rec_array)
{
    return handIn(rec_array, halcyra::setRecResponse);
}

int16_t Set_rec_response_Int(Halcyra_Response_Int *rec_array)
{
    return handIn(rec_array, halcyra::setRecResponseInt);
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
