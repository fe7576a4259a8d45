// The exported face of the Brisko library: the checks each export makes itself,
// then the shared command code or the family's images, exchanges and model.

#include "drivers/brisko/briskoexports.h"

#include <algorithm>
#include <cmath>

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
#include "drivers/common/faceexports.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/recordaccess.h"

using namespace drivercommon;
using brisko::EarState;
using brisko::state;

namespace
{

// PlayTone takes indexes, not physical values: Freq 0 to 7 and Level 0 to 10.
constexpr int16_t toneFrequencies = 8;
constexpr int16_t toneLevels = 11;
constexpr int16_t vcStartTop = 31;

// Looked up at each use and not kept, so an export works on the ear that is selected at that
// moment.
EarState &ear()
{
    return state().currentEar();
}

int16_t transfer(int command, int argument)
{
    return transferOnEar(state(), brisko::driverContext(), command, argument);
}

// A null array is refused before anything is written, so the stored response stays as it was.
int16_t copyResponse(const Brisko_Response *from, FrResponse &to)
{
    if (!from)
        return vxBadArgument;
    std::copy(from->element, from->element + frPointCount, to.begin());
    return vxOK;
}

int16_t copyTenths(const Brisko_Response_Int *from, FrResponse &to)
{
    if (!from)
        return vxBadArgument;
    // The integers are tenths: 125 is stored as 12.5. Dividing by 10.0 rather than 10 keeps the
    // fraction.
    for (int i = 0; i < frPointCount; ++i)
        to[i] = static_cast<float>(from->element[i] / 10.0);
    return vxOK;
}

} // namespace

extern "C" {

KRT_FACE_INTERFACE_EXPORTS(Brisko_, state())
KRT_FACE_SET_PLATFORM_ID(Brisko_, ear(), brisko::briskoPlatform)
KRT_FACE_COMMAND_EXPORTS(Brisko_, state(), brisko::driverContext(), Brisko_Detect_data)
KRT_FACE_PROGRAM_EXPORTS(Brisko_, ear(), brisko::programCount)
KRT_FACE_RECORD_EXPORTS(Brisko_, ear(), Brisko_Params, Brisko_Config, brisko::checkParams,
    brisko::checkConfig, brisko::storeConfig)
KRT_FACE_SET_VALIDATION_MODE(Brisko_, transfer, brisko::cmdSetValidationMode)

int16_t Brisko_Initialize()
{
    // The images are reset before the library is opened, so the selected ear loses its edits even
    // when opening then fails.
    brisko::setDefaultImages();
    return openLibrary(state());
}

int16_t Brisko_Read(int16_t page)
{
    if (!isOpen(state()))
        return vxNotInitialized;
    // Under simulation there is nothing to read: the images and the ear's status stay as they are.
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const DriverContext context = brisko::driverContext();
    CommandTransfer t(context);
    // This page only checks the manufacturing area against the ear's platform id and does not mark
    // the ear as read. Any other page value leads to the same read of the instrument, since page
    // is not looked at again.
    if (page == pageManufacturing)
        return Detection(context, t).verifyManufacturingArea(ear().platformId);
    const int16_t result = t.readInstrument();
    // A failed read leaves the status at its former value.
    if (result == vxOK)
        ear().status = earRead;
    return result;
}

int16_t Brisko_Audio_on()
{
    if (!isOpen(state()))
        return vxNotInitialized;
    return transfer(cmdAUDIO_ON, 0);
}

int16_t Brisko_Set_active_program(int16_t program)
{
    if (storeProgram(program, brisko::programCount, ear().activeProgram) != vxOK)
        return vxBadArgument;
    // The result is dropped on purpose of the return value below: vxOK says that the program was
    // stored, not that an instrument switched its sound on.
    Brisko_Audio_on();
    return vxOK;
}

int16_t Brisko_Set_mic_response(Brisko_Response *mic_array)
{
    return copyResponse(mic_array, ear().micResponse);
}

int16_t Brisko_Set_mic_response_Int(Brisko_Response_Int *mic_array)
{
    return copyTenths(mic_array, ear().micResponse);
}

int16_t Brisko_Set_rec_response(Brisko_Response *rec_array)
{
    return copyResponse(rec_array, ear().recResponse);
}

int16_t Brisko_Set_rec_response_Int(Brisko_Response_Int *rec_array)
{
    return copyTenths(rec_array, ear().recResponse);
}

int16_t Brisko_Get_FR_array(int16_t input_level, Brisko_Response *response)
{
    if (!response)
        return vxBadArgument;
    // The model leaves its result in a buffer of its own, so it has to run for this ear and level
    // before modelOutput is copied.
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
    // Values go out in tenths, so 12.5 becomes 125. The finite test comes first because an
    // infinite or NaN value has no integer to convert to.
    for (int i = 0; i < frPointCount; ++i)
        response->element[i] = std::isfinite(out[i])
            ? fitnumbers::truncToInt16(static_cast<double>(out[i]) * 10.0)
            : int16_t { -9990 };
    return vxOK;
}

// Both arguments are ignored; only the selected ear's parameters change.
int16_t Brisko_SetToTest(int16_t, int16_t)
{
    brisko::setToTest(ear().params);
    return vxOK;
}

int16_t Brisko_AutoFit(int16_t, int16_t, Brisko_Target *target_params)
{
    if (!target_params)
        return vxBadArgument;
    // The engine is handed only the ear, so the target has to be stored there before it runs. It
    // stays stored afterwards.
    ear().target = *target_params;
    brisko::autofitEngine(ear());
    return vxOK;
}

int16_t Brisko_LoadVCTable(Brisko_VC_Array *VCTable)
{
    if (!VCTable)
        return vxBadArgument;
    // Only the pointer is checked here; the table's values go out as the caller gave them.
    return brisko::loadVcTable(*VCTable);
}

int16_t Brisko_PlayTone(int16_t Freq, int16_t Level, int16_t Duration)
{
    // Duration has no upper limit but that of its type, 32767. Negative values must stop here
    // because the exchange casts all three to unsigned words.
    if (Freq < 0 || Freq >= toneFrequencies || Level < 0 || Level >= toneLevels || Duration < 0)
        return vxBadArgument;
    return brisko::playToneExchange(Freq, Level, Duration);
}

int16_t Brisko_SetVC_Start(int16_t Start_Val)
{
    // Both ends are allowed: 0 and 31 pass, 32 is refused.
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
    // One range test covers both cases: a reply of 117 gives 17, while a result code such as 2
    // lies below the base and is refused.
    if (result < brisko::vcStartBase || result > brisko::vcStartBase + vcStartTop)
        return vxBadArgument;
    *Start_Val = static_cast<int16_t>(result - brisko::vcStartBase);
    return vxOK;
}

} // extern "C"
