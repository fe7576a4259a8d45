// The exported face of the Velion8 library: the checks each export makes
// itself, then the command layer, the exchanges, or the ear's records, model and
// fits.

#include "drivers/velion8/velion8exports.h"

#include <algorithm>
#include <iterator>

#include "drivers/common/extensionlibrary.h"
#include "drivers/common/faceexports.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/recordaccess.h"
#include "drivers/common/writeguard.h"
#include "drivers/velion8/velion8exchanges.h"
#include "drivers/velion8/velion8fit.h"
#include "drivers/velion8/velion8fit2.h"
#include "drivers/velion8/velion8frames.h"
#include "drivers/velion8/velion8image.h"
#include "drivers/velion8/velion8interfaces.h"
#include "drivers/velion8/velion8manufacturing.h"
#include "drivers/velion8/velion8model.h"
#include "drivers/velion8/velion8programfields.h"
#include "drivers/velion8/velion8read.h"
#include "drivers/velion8/velion8state.h"
#include "platform/clock.h"

using namespace drivercommon;
using velion8::EarState;
using velion8::state;

namespace
{

// The instrument needs this long after a read or a write before the next command.
constexpr int settleMs = 100;
// A prompt test waits for the beeps to sound: 500 ms each and 200 ms more, or,
// for the voice prompts, 2000 ms for two and 1000 ms for one. The caller's
// thread is the program's window, so the beeps are held to a few.
constexpr int beepMs = 500;
constexpr int beepTailMs = 200;
constexpr int twoPromptsMs = 2000;
constexpr int onePromptMs = 1000;
constexpr int16_t maxPromptBeeps = 10;

// The largest values PlayTone and SetActive_VCPos accept. Each range starts at 0, so there are 8
// frequencies, 17 levels and 32 volume positions.
constexpr int16_t maxToneFrequency = 7;
constexpr int16_t maxToneLevel = 16;
constexpr int16_t maxVcPosition = 31;

// The ear is looked up anew on each call, so a reference held across a channel change still names
// the ear selected before.
EarState &ear()
{
    return state().currentEar();
}

// Any status but earClosed counts as open, so an ear that Read has marked earRead still passes.
bool isOpen()
{
    return ear().status != earClosed;
}

// Only a successful command is followed by the pause; a failure goes back to the caller at once.
int16_t settled(int16_t result)
{
    if (result == vxOK)
        platform::sleepMs(settleMs);
    return result;
}

// Set_interface_type hands this answer to selectInterface, so a new programmer type has to be
// listed here as well.
bool knownInterface(int16_t type)
{
    switch (type) {
    case typeHipro:
    case typeMicrocard:
    case typeSimulation:
    case typeNoahlink:
    case typeProxel:
    case velion8::typeExtension:
        return true;
    default:
        return false;
    }
}

// The blocks a load sent go into the shadow, and only those: a program page
// sends its own three blocks and the checksum block.
int16_t loadPage(int16_t page)
{
    velion8::encodeProgramWords();
    int blocks[velion8::maxBlocks];
    const int count = velion8::loadBlocks(page, blocks);
    const int16_t result = velion8::transferCommand(velion8::cmdLOAD, page);
    // The shadow stands for what the instrument holds, so a failed transfer must not reach it.
    if (result == vxOK && count > 0)
        velion8::copyBlocksToShadow(blocks, count);
    return settled(result);
}

// A count of 0 or more means beeps, a negative one voice prompts. 3 beeps wait 3 * 500 + 200 =
// 1700 ms, and the 10 that TestPrompt allows wait 5200 ms. With -1, prompts 4 and 2 wait 2000 ms,
// prompts 4 and 0 only 1000 ms.
int promptWaitMs(int16_t numBeeps, int16_t prompt1, int16_t prompt2)
{
    if (numBeeps >= 0)
        return numBeeps * beepMs + beepTailMs;
    return prompt1 > 0 && prompt2 > 0 ? twoPromptsMs : onePromptMs;
}

// The range check takes a record it may write to, so it runs on a copy and the caller's record
// stays as it was given.
int16_t checkParams(const Velion8_Params &params)
{
    Velion8_Params checked = params;
    return velion8::checkParamsRange(checked, false);
}

int16_t checkConfig(const Velion8_Config &config)
{
    Velion8_Config checked = config;
    return velion8::checkConfigRange(checked, false);
}

// The instrument's own values always stay; the manufacturer's calibration only
// with the write guard in test, which is never kept.
void storeConfig(Velion8_Config &kept, const Velion8_Config &taken)
{
    // The whole old record is saved first, because the assignment below overwrites the fields that
    // are then put back from it.
    const Velion8_Config old = kept;
    kept = taken;
    kept.AlgVer_Major = old.AlgVer_Major;
    kept.AlgVer_Minor = old.AlgVer_Minor;
    kept.PlatformID = old.PlatformID;
    kept.reserved2 = old.reserved2;
    if (taken.test != manufacturingWriteGuard) {
        kept.reserved1 = old.reserved1;
        kept.Dir_Spacing = old.Dir_Spacing;
        kept.Cal_Input = old.Cal_Input;
        kept.Mic_Cal = old.Mic_Cal;
    }
    kept.test = 0;
}

// The values SetToTest gives programs 0 to 3.
void setTestParams(Velion8_Params &p)
{
    // Each field is an array with one entry per program. Only entries 0 to 3 are written, so
    // program 4 keeps its values.
    auto set = [&p](velion8::ProgramField field, int16_t value) {
        std::fill(std::begin(p.*field), std::begin(p.*field) + 4, value);
    };
    set(&Velion8_Params::input_mux, 1);
    set(&Velion8_Params::preamp_gain0, 4);
    set(&Velion8_Params::preamp_gain1, 4);
    // The field tables hold pointers to members: c picks the channel's field, and set then writes
    // that field for the four programs.
    for (int c = 0; c < velion8::compressionChannels; ++c) {
        set(velion8::fields::ratio[c], 0);
        set(velion8::fields::knee[c], 2);
        set(velion8::fields::mpo[c], 1);
    }
    for (velion8::ProgramField band : velion8::fields::band)
        set(band, 18);
    set(&Velion8_Params::matrix_gain, 18);
    set(&Velion8_Params::Noise_Reduction, 0);
    set(&Velion8_Params::FBC_Enable, 0);
    set(&Velion8_Params::TimeConstants, 7);
}

// The steps of a detection, handed to the detect exports below. The lambdas call ear() when they
// run, not when this table is built, so they work on the ear selected at that moment.
const DetectSteps detectSteps = {
    velion8::ownFamilyCode,
    [] { return velion8::transferCommand(velion8::cmdConnected, -1); },
    velion8::platformOfFamily,
    velion8::verifyManufacturingArea,
    [] { ear().platformId = ear().detect.Platform_ID; },
    velion8::detectOtherFamily,
    true,
};

} // namespace

extern "C" {

// These lines supply the exports that have no body below. The checks, storeConfig and detectSteps
// are passed in by name, so a change of their signatures must also suit the shared definitions.
KRT_FACE_CHANNEL_EXPORTS(, state())
KRT_FACE_SET_PLATFORM_ID(, ear(), velion8::ownPlatformId)
KRT_FACE_DETECT_EXPORTS(, detectSteps, ear().detect, Generic_Detect_data)
KRT_FACE_PROGRAM_EXPORTS(, ear(), velion8::programCount)
KRT_FACE_RECORD_EXPORTS(
    , ear(), Velion8_Params, Velion8_Config, checkParams, checkConfig, storeConfig)
KRT_FACE_RESPONSE_EXPORTS(, state(), ear(), Velion8_Response, velion8::responseModel)
KRT_FACE_EXTENSION_EXPORT(, state(), velion8::extensionPathSize)
KRT_FACE_SET_VALIDATION_MODE(, velion8::transferCommand, velion8::cmdSetValidationMode)

int16_t InitializeDriver()
{
    // The reset comes before the open, and the status is set from the open's result: after a
    // failed open, Read, Load, Lock and Audio_on answer vxNotInitialized. The left channel is
    // selected in either case.
    velion8::resetDriverState();
    const int16_t opened = velion8::interfaceOpen();
    setEarStatus(state(), opened == vxOK ? earOpen : earClosed);
    state().currentChannel = channelLeft;
    return opened;
}

int16_t Close()
{
    return closeLibrary(state());
}

int16_t Set_interface_type(int16_t type)
{
    // Close is passed as a function and not called here, so closing the old interface is left to
    // selectInterface.
    return selectInterface(state(), type, knownInterface(type), Close);
}

int16_t Get_interface_type(int16_t *type)
{
    return writeOut(static_cast<int16_t>(state().selectedInterface), type);
}

int16_t Get_last_interface_error()
{
    return velion8::interfaceLastError();
}

int16_t isConnectedStealth()
{
    return state().interfaces.instrumentOnLine(state().selectedInterface);
}

int16_t Read(int16_t page)
{
    if (!isOpen())
        return vxNotInitialized;
    // The manufacturing check returns here and leaves the status alone. Any other page reads the
    // instrument in the same way, since page is not passed on, and only that read can set earRead.
    if (page == velion8::readManf)
        return settled(velion8::verifyManufacturingArea());
    const int16_t result = velion8::readInstrument();
    if (result == vxOK)
        ear().status = earRead;
    return settled(result);
}

int16_t Load(int16_t page)
{
    if (!isOpen())
        return vxNotInitialized;
    return loadPage(page);
}

int16_t Lock()
{
    if (!isOpen())
        return vxNotInitialized;
    // As in loadPage, the words are encoded from the records before the command goes out.
    velion8::encodeProgramWords();
    return velion8::transferCommand(velion8::cmdLOCK, -1);
}

// The records hold programs 0 to 4 only, and the model reads the active one: any
// other program is refused before it is stored.
int16_t Audio_on(int16_t program)
{
    if (!isOpen())
        return vxNotInitialized;
    // The open check comes first, so a call on a closed ear leaves the active program unchanged
    // here.
    if (storeProgram(program, velion8::programCount, ear().activeProgram) != vxOK)
        return vxBadArgument;
    // The command carries no program number: -1 is passed, and the choice lies in the
    // activeProgram stored above.
    return velion8::transferCommand(velion8::cmdAUDIO_ON, -1);
}

int16_t Mute()
{
    return velion8::transferCommand(velion8::cmdMute, -1);
}

int16_t GetEEPROMData()
{
    return velion8::transferCommand(velion8::cmdGetEEPROMData, -1);
}

int16_t PlayTone(int16_t Freq, int16_t Level, int16_t Duration)
{
    if (Freq < 0 || Freq > maxToneFrequency || Level < 0 || Level > maxToneLevel || Duration < 0)
        return vxBadArgument;
    return velion8::playToneExchange(Freq, Level, Duration);
}

int16_t TestPrompt(int16_t numBeeps, int16_t Prompt1, int16_t Prompt2)
{
    // Negative counts pass, since they ask for the voice prompts; 11 beeps are refused before
    // anything is sent.
    if (numBeeps > maxPromptBeeps)
        return vxBadArgument;
    const int16_t result = velion8::testPromptExchange(numBeeps, Prompt1, Prompt2);
    platform::sleepMs(promptWaitMs(numBeeps, Prompt1, Prompt2));
    return result;
}

int16_t SetActive_VCPos(int16_t VC_Position)
{
    if (VC_Position < 0 || VC_Position > maxVcPosition)
        return vxBadArgument;
    return velion8::transferCommand(velion8::cmdSetActive_VCPos, VC_Position);
}

int16_t Get_DataLog(int16_t Datversion, Velion8_DataLog *Data_Log)
{
    if (Datversion != recordVersion || !Data_Log)
        return vxBadArgument;
    // The record is copied out whatever the result, so after an error the caller may hold a partly
    // read log and must go by the code returned.
    const int16_t result = velion8::readDatalogPages();
    *Data_Log = ear().dataLog;
    return result;
}

int16_t Reset_DataLog(int16_t Datversion)
{
    if (Datversion != recordVersion)
        return vxBadArgument;
    return velion8::transferCommand(velion8::cmdResetDataLog, -1);
}

int16_t Set_active_program(int16_t program)
{
    // The program is stored before Audio_on checks the status. On a closed ear the choice is
    // therefore kept, although the answer is vxNotInitialized.
    if (storeProgram(program, velion8::programCount, ear().activeProgram) != vxOK)
        return vxBadArgument;
    return Audio_on(program);
}

int16_t Get_Voice_Prompt_Language(int16_t *languageValue)
{
    return writeOut(ear().language, languageValue);
}

int16_t SetToTest(int16_t, int16_t)
{
    // Only the selected ear's records change; no command is sent here, and both arguments are
    // ignored.
    setTestParams(ear().params);
    ear().config.AutoSave_Enable = 0;
    ear().config.ATC = 0;
    return vxOK;
}

int16_t AutoFit(int16_t, int16_t ManID, Velion8_Target *target_params)
{
    if (!target_params)
        return vxBadArgument;
    // The engine receives only ManID, so the target has to be on the ear before it runs.
    ear().target = *target_params;
    velion8::autofitEngine(ManID);
    return vxOK;
}

int16_t AutoFit2(int16_t Earmold, Velion8_Target2 *target2_params)
{
    if (!target2_params)
        return vxBadArgument;
    // The adjustment works on the ear's copy, so the caller's target is not altered, and it must
    // come before the fit that uses it.
    ear().target2 = *target2_params;
    velion8::adjustTarget2(ear().target2, Earmold);
    velion8::autofit2Engine(Earmold);
    return vxOK;
}

} // extern "C"
