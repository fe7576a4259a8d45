// The exported face of the VarnellEG library: the checks each export makes
// itself, then the command layer or the family's records and model.

#include "drivers/varnelleg/varnellegexports.h"

#include <algorithm>

#include "drivers/common/driverresults.h"
#include "drivers/common/faceexports.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/recordaccess.h"
#include "drivers/common/writeguard.h"
#include "drivers/varnelleg/varnellegdefaults.h"
#include "drivers/varnelleg/varnellegfit.h"
#include "drivers/varnelleg/varnellegframes.h"
#include "drivers/varnelleg/varnellegimage.h"
#include "drivers/varnelleg/varnellegmodel.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"
#include "platform/clock.h"

using namespace drivercommon;
using varnelleg::EarState;
using varnelleg::state;

namespace
{

// The instrument needs this long after a read before the next command.
constexpr int readSettleMs = 100;
// And this long after a burn into its EEPROM.
constexpr int lockSettleMs = 300;
constexpr int16_t pageParameters = 0;
constexpr int16_t pageMda = 1;

// Looks up the current ear on each call, so a change of channel takes effect at the next use.
EarState &ear()
{
    return state().currentEar();
}

bool validSide(int16_t side)
{
    return side == channelLeft || side == channelRight;
}

// Field code 0 means nothing was held. Otherwise the code is added to clampedFieldBase, so field 7
// is reported as the base plus 7 and the caller can tell which field was changed.
int16_t clampResult(int16_t fieldCode)
{
    return fieldCode == 0 ? vxOK : static_cast<int16_t>(varnelleg::clampedFieldBase + fieldCode);
}

int16_t readParameters()
{
    const int16_t result = varnelleg::readInstrument();
    // The ear is marked as read only after a successful read; a failure leaves its earlier status.
    if (result == vxOK)
        ear().status = earRead;
    return result;
}

int16_t loadParameters()
{
    // The records must be packed into the image before the command goes out, or values set since
    // the last packing would not be in its words. loadMda does the same for its own area.
    varnelleg::encodeProgramWords(ear());
    return varnelleg::transferCommand(cmdLOAD, pageAll);
}

int16_t loadMda()
{
    varnelleg::encodeMdaWords(ear());
    return varnelleg::transferCommand(varnelleg::cmdLoadMDA, 0);
}

int16_t readPage(int16_t page)
{
    if (page == pageParameters)
        return readParameters();
    if (page == pageMda)
        return varnelleg::verifyManufacturingArea();
    // Reached for any page other than 0 and 1, so an unknown page number reads both areas rather
    // than being refused, unlike in Load and Lock. The manufacturing area is checked only if the
    // parameters were read.
    const int16_t result = readParameters();
    return result == vxOK ? varnelleg::verifyManufacturingArea() : result;
}

int16_t lockPage(int16_t page)
{
    switch (page) {
    case pageAll: {
        // Two separate burns: if the first fails, the second is not tried and its error is
        // returned.
        const int16_t locked = varnelleg::transferCommand(cmdLOCK, 0);
        if (locked != vxOK)
            return locked;
        // The first burn must settle before the second command. Lock waits again after the second,
        // so a full lock pauses for 600 ms in all.
        platform::sleepMs(lockSettleMs);
        return varnelleg::transferCommand(varnelleg::cmdLockMDA, 0);
    }
    case pageParameters:
        varnelleg::encodeProgramWords(ear());
        return varnelleg::transferCommand(cmdLOCK, 0);
    case pageMda:
        return varnelleg::transferCommand(varnelleg::cmdLockMDA, 0);
    default:
        return vxBadArgument;
    }
}

// The family's share of detection, given as constants and callbacks. The lambdas call ear() when
// they run, not when this table is built, so they act on the ear selected at that moment.
const DetectSteps detectSteps = {
    varnelleg::ownFamilyCode,
    [] { return varnelleg::transferCommand(cmdConnected, 0); },
    varnelleg::otherFamilyPlatform,
    varnelleg::verifyManufacturingArea,
    [] { ear().platformId = ear().mda.Platform_ID; },
    varnelleg::detectOtherFamily,
    true,
};

} // namespace

extern "C" {

KRT_FACE_INTERFACE_EXPORTS(, state())
KRT_FACE_SET_PLATFORM_ID(, ear(), varnelleg::ownPlatform)
KRT_FACE_DETECT_EXPORTS(, detectSteps, ear().mda, EG_MDA)
KRT_FACE_PROGRAM_EXPORTS(, ear(), varnelleg::programCount)
KRT_FACE_GET_RECORDS(, ear(), EG_Params, EG_Config)

int16_t Initialize()
{
    // The images are reset and the left channel selected before the library is opened, so this has
    // happened even when openLibrary reports an error.
    varnelleg::setDefaultImages();
    state().currentChannel = channelLeft;
    return openLibrary(state());
}

int16_t Read(int16_t page)
{
    if (!isOpen(state()))
        return vxNotInitialized;
    const int16_t result = readPage(page);
    // The pause is made only after success; an error returns at once.
    if (result == vxOK)
        platform::sleepMs(readSettleMs);
    return result;
}

int16_t Load(int16_t page)
{
    if (!isOpen(state()))
        return vxNotInitialized;
    switch (page) {
    case pageAll: {
        // The parameters go first, and the manufacturing area is sent only if they were accepted,
        // so an error can leave the first half loaded.
        const int16_t loaded = loadParameters();
        return loaded != vxOK ? loaded : loadMda();
    }
    case pageParameters:
        return loadParameters();
    case pageMda:
        return loadMda();
    default:
        return vxBadArgument;
    }
}

int16_t Lock(int16_t page)
{
    if (!isOpen(state()))
        return vxNotInitialized;
    const int16_t result = lockPage(page);
    // Covers the last burn, whichever page was locked; the wait between the two burns of a full
    // lock is in lockPage.
    if (result == vxOK)
        platform::sleepMs(lockSettleMs);
    return result;
}

// The records hold programs 0 to 9 only: another value would index past them in
// the model, so it is refused before it is stored.
int16_t Audio_on(int16_t program)
{
    if (!isOpen(state()))
        return vxNotInitialized;
    // The program is stored before the command goes out. The transfer is passed 0 rather than the
    // program, so activeProgram is what carries the choice.
    const int16_t stored = storeProgram(program, varnelleg::programCount, ear().activeProgram);
    return stored != vxOK ? stored : varnelleg::transferCommand(cmdAUDIO_ON, 0);
}

int16_t Mute()
{
    return varnelleg::transferCommand(cmdMute, 0);
}

int16_t Set_active_program(int16_t program)
{
    // The result tells only whether the program was stored. Audio_on returns early while the
    // library is closed, yet the new program stays selected for the model and vxOK is returned.
    const int16_t stored = storeProgram(program, varnelleg::programCount, ear().activeProgram);
    if (stored == vxOK)
        Audio_on(program);
    return stored;
}

int16_t TestTone(int16_t numBeeps)
{
    return varnelleg::transferCommand(cmdTestTone, numBeeps);
}

int16_t GetEEPROMData()
{
    return varnelleg::transferCommand(cmdGetEEPROMData, 0);
}

// Values out of range are held to it in the caller's record and stored; the
// result names the last field held.
int16_t Set_params(int16_t dllversion, EG_Params *params)
{
    // The version is tested before the pointer, so a wrong version is reported even when params is
    // null.
    if (dllversion != recordVersion)
        return vxInvalidVersion;
    if (!params)
        return vxBadArgument;
    // Works directly on the caller's record, so after the call it holds the same values as the
    // ear's copy taken on the next line.
    const int16_t code = varnelleg::clampParams(*params);
    ear().params = *params;
    return clampResult(code);
}

int16_t Set_config(int16_t dllversion, EG_Config *config)
{
    if (dllversion != recordVersion)
        return vxInvalidVersion;
    if (!config)
        return vxBadArgument;
    const int16_t code = varnelleg::clampConfig(*config);
    ear().config = *config;
    return clampResult(code);
}

// The write guard field always reads 0, even after another family's area
// filled it.
int16_t Get_MDA(int16_t version, EG_MDA *MDA_Data)
{
    const int16_t result = copyVersionedOut(version, ear().mda, MDA_Data);
    // Clears only the caller's copy, and only after success, since a failed copy gives no record
    // to write to. The stored field keeps its value.
    if (result == vxOK)
        MDA_Data->test = 0;
    return result;
}

// The platform and algorithm version are the instrument's; the identity words
// change only with the write guard in test.
int16_t Set_MDA(int16_t, EG_MDA *MDA_Data)
{
    if (!MDA_Data)
        return vxBadArgument;
    EG_MDA &mda = ear().mda;
    // Taken before the whole record is overwritten; the fields restored below come from it.
    const EG_MDA kept = mda;
    mda = *MDA_Data;
    mda.Platform_ID = kept.Platform_ID;
    mda.AlgVer_Major = kept.AlgVer_Major;
    mda.AlgVer_Minor = kept.AlgVer_Minor;
    // Tests the caller's guard. Without the right value the three identity words are put back
    // quietly and the call still returns vxOK, while the other fields are taken over.
    if (MDA_Data->test != manufacturingWriteGuard) {
        mda.MANF_ID = kept.MANF_ID;
        mda.reserved1 = kept.reserved1;
        mda.reserved2 = kept.reserved2;
    }
    // The guard is not stored, so each write of the identity words needs it set anew.
    mda.test = 0;
    return vxOK;
}

int16_t SetToTest(int16_t, int16_t)
{
    // Both arguments are ignored. Only the current ear's records change; a Load is needed to bring
    // them to the instrument.
    varnelleg::setToTest(ear().params, ear().config);
    return vxOK;
}

int16_t AutoFit(int16_t Datversion, int16_t ManID, EG_Target *target_params)
{
    if (!target_params)
        return vxBadArgument;
    // The target is copied first and prepared in place, so the caller's record stays as it was.
    // The engine receives no target of its own, which is why the ear's copy must be ready before
    // it runs.
    ear().target = *target_params;
    varnelleg::prepareTarget(ear().target, ManID);
    varnelleg::autofitEngine(Datversion, ManID);
    return vxOK;
}

int16_t Set_mic_response(EG_Response *mic_array, int16_t RLSide)
{
    // The response exports name their side explicitly and do not follow the selected channel, so a
    // side that is neither left nor right is refused before it can pick a slot.
    if (!mic_array || !validSide(RLSide))
        return vxBadArgument;
    varnelleg::setMicResponse(RLSide, mic_array->element);
    return vxOK;
}

int16_t Set_mic_response_Int(EG_Response_Int *mic_array, int16_t RLSide)
{
    if (!mic_array || !validSide(RLSide))
        return vxBadArgument;
    varnelleg::setMicResponseTenths(RLSide, mic_array->element);
    return vxOK;
}

int16_t Set_rec_response(EG_Response *rec_array, int16_t RLSide)
{
    if (!rec_array || !validSide(RLSide))
        return vxBadArgument;
    varnelleg::setRecResponse(RLSide, rec_array->element);
    return vxOK;
}

int16_t Set_rec_response_Int(EG_Response_Int *rec_array, int16_t RLSide)
{
    if (!rec_array || !validSide(RLSide))
        return vxBadArgument;
    varnelleg::setRecResponseTenths(RLSide, rec_array->element);
    return vxOK;
}

int16_t Set_rec_Saturation(int32_t RSat)
{
    // Takes no side, unlike the response setters, and so applies to the currently selected ear.
    // The value is stored unchecked.
    ear().saturation = RSat;
    return vxOK;
}

int16_t Get_FR_array(int16_t input_level, EG_Response *response, int16_t RLSide)
{
    if (!response || !validSide(RLSide))
        return vxBadArgument;
    // The model hands back a reference to its result, which is copied into the caller's array
    // straight away.
    const FrResponse &r = varnelleg::responseModel(input_level, RLSide);
    std::copy(r.begin(), r.end(), response->element);
    return vxOK;
}

int16_t Get_IntFR_array(int16_t input_level, EG_Response_Int *response, int16_t RLSide)
{
    if (!response || !validSide(RLSide))
        return vxBadArgument;
    // Called for its effect: the returned curve is ignored, and resultTenths then converts the
    // result this call left behind. Swapping the two lines would deliver the previous response.
    varnelleg::responseModel(input_level, RLSide);
    varnelleg::resultTenths(response->element);
    return vxOK;
}

} // extern "C"
