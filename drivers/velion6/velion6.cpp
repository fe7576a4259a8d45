// The exported face of the Velion6 library: the checks each export makes itself,
// then the frame transfers and the ear's records.

#include "drivers/velion6/velion6exports.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "drivers/common/boundedtext.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/extensionlibrary.h"
#include "drivers/common/faceexports.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/mdaimage.h"
#include "drivers/common/recordaccess.h"
#include "drivers/velion6/velion6checks.h"
#include "drivers/velion6/velion6fit.h"
#include "drivers/velion6/velion6frames.h"
#include "drivers/velion6/velion6helpers.h"
#include "drivers/velion6/velion6image.h"
#include "drivers/velion6/velion6mda.h"
#include "drivers/velion6/velion6model.h"
#include "drivers/velion6/velion6modes.h"
#include "drivers/velion6/velion6state.h"
#include "platform/clock.h"

using namespace drivercommon;
using velion6::EarState;
using velion6::state;

namespace
{

constexpr int16_t typeExtension = 100;
// Accepted, but with no programmer behind it: it opens nothing and every
// exchange fails.
constexpr int16_t typeNoTransport = 6;
constexpr int16_t ownPlatform = 20;
constexpr int16_t minHighReference = 70;
constexpr int16_t maxHighReference = 90;
constexpr int16_t maxBeeps = 4;
constexpr int16_t maxToneFrequency = 7;
constexpr int16_t maxToneLevel = 10;
constexpr int maxParameterIndex = 61;
constexpr char parameterNamePlaceholder[] = "hellow";
// The instrument needs this long after a section is read, written or burnt.
constexpr int sectionSettleMs = 100;

// The page values of Read, Load and Lock. Only Load takes -2; the other two answer it with
// vxBadArgument.
enum DataPass : int16_t {
    loadProgramUpdates = -2,
    passAll = -1,
    passParamsAndConfig = 0,
    passMDA = 1,
    passParams = 2,
    passConfig = 3,
};

EarState &ear()
{
    return state().currentEar();
}

// The configuration's and the manufacturing area's states go with the ear's
// status.
void setAreaStates(EarState &e, EarStatus value)
{
    e.configState = value;
    e.mdaState = value;
}

bool isSimulation()
{
    return state().selectedInterface == typeSimulation;
}

bool validInterfaceType(int16_t type)
{
    switch (type) {
    case typeHipro:
    case typeMicrocard:
    case typeSimulation:
    case typeNoahlink:
    case typeProxel:
    case typeNoTransport:
    case typeExtension:
        return true;
    default:
        return false;
    }
}

// Waits only after a success, so a failed transfer is reported at once, and passes the result
// through unchanged.
int16_t settled(int16_t result)
{
    if (result == vxOK)
        platform::sleepMs(sectionSettleMs);
    return result;
}

bool validProgram(int16_t program)
{
    return program >= 0 && program < velion6::programCount;
}

// The active program is held twice, in the ear and in its parameter record; both are written here
// so that they can't drift apart.
void setProgramState(int16_t program)
{
    ear().activeProgram = program;
    ear().params.ActiveProgram = program;
}

// Runs the sections in order; the first error ends the sequence.
template <typename... Sections> int16_t inOrder(Sections... sections)
{
    int16_t result = vxOK;
    // The sections are plain functions without arguments. If ReadConfig fails in a full read,
    // ReadMDA isn't called, but the parameters already read stay in the ear.
    for (int16_t (*section)() : { sections... }) {
        result = section();
        if (result != vxOK)
            break;
    }
    return result;
}

// Shared by the load and lock exports: the caller passes the state of the area concerned, and a
// closed area is refused before any command is sent.
int16_t loadSection(EarStatus sectionState, int command, int argument)
{
    if (sectionState == earClosed)
        return vxNotInitialized;
    return settled(velion6::transferCommand(command, argument));
}

int16_t loadParams(int argument)
{
    EarState &e = ear();
    if (e.status == earClosed)
        return vxNotInitialized;
    // The image is rebuilt from the ear before the transfer, so that changes made to the record
    // since the last load are in it.
    velion6::encodeProgramWords(e);
    const int16_t loaded = velion6::transferCommand(velion6::cmdLOADParams, argument);
    // The shadow follows the image only after a successful load; after a failure it still holds
    // the earlier words. It must be copied before anything changes the image again.
    if (loaded == vxOK)
        e.shadow = e.image;
    return settled(loaded);
}

bool passcodeMatches(int16_t passcode)
{
    // The signed argument is compared as an unsigned 16-bit value: -1 matches a stored 65535,
    // which it would not do without the cast.
    return static_cast<uint16_t>(passcode) == ear().passcode;
}

// After ActiveProgram the internal record holds rows of five programs: twelve
// band rows and six rows each of expansion thresholds, gains and MPOs, then six
// rows of float ratios, six TK rows and the seventeen common rows.
void setTestParams(Velion6_Params &p)
{
    const auto fill = [](int16_t(&row)[velion6::programCount], int16_t value) {
        std::fill(std::begin(row), std::end(row), value);
    };
    // The rows are reached by position from BEQ1_gain, so this relies on the record's member order
    // without gaps: row 24, the first MPO row, starts 24 * 5 = 120 values further on. A field
    // inserted between them would shift the test values of the rows behind it.
    auto *rows = reinterpret_cast<int16_t(*)[velion6::programCount]>(&p.BEQ1_gain);
    for (int band = 0; band < 12; ++band)
        fill(rows[band], 20);
    for (int row = 12; row < 24; ++row)
        fill(rows[row], 0);
    for (int row = 24; row < 30; ++row)
        fill(rows[row], 1);
    // The ratios are floats, so they need a row pointer of their own, and the 16-bit rows behind
    // them start again at C1_TK.
    auto *ratios = reinterpret_cast<float(*)[velion6::programCount]>(&p.C4_Ratio);
    for (int row = 0; row < 6; ++row)
        std::fill(std::begin(ratios[row]), std::end(ratios[row]), 1.0f);
    auto *tk = reinterpret_cast<int16_t(*)[velion6::programCount]>(&p.C1_TK);
    for (int row = 0; row < 6; ++row)
        fill(tk[row], 1);
    fill(p.Exp_Attack, 1);
    fill(p.Exp_Ratio, 0);
    fill(p.Exp_Release, 1);
    fill(p.FBC_Enable, 0);
    fill(p.input_mux, 0);
    fill(p.matrix_gain, 12);
    fill(p.MPO_Attack, 2);
    fill(p.MPO_Release, 2);
    fill(p.Noise_Reduction, 0);
    fill(p.preamp_gain0, 4);
    fill(p.preamp_gain1, 4);
    // With the eleven rows filled by name above, these six make up the seventeen common rows.
    auto *timeConstants = reinterpret_cast<int16_t(*)[velion6::programCount]>(&p.TimeConstants1);
    for (int row = 0; row < 6; ++row)
        fill(timeConstants[row], 7);
}

void setTestConfig(Velion6_Config &c)
{
    // Cleared first, so that every setting not named below is zero whatever the ear held before.
    c = Velion6_Config {};
    c.Low_Battery_Warning = 1;
    c.Power_On_Level = 3;
    c.Tone_Frequency = 1;
    c.Tone_Level = 1;
    c.VC_DigitalStepSize = 4;
}

// The ear takes over the platform of its own identity and starts without a gain
// ceiling.
const DetectSteps detectSteps = {
    velion6::ownFamilyCode,
    [] { return velion6::transferCommand(velion6::cmdConnected, 0); },
    velion6::platformOfFamily,
    [] { return velion6::transferCommand(velion6::cmdDetect, 0); },
    [] {
        ear().platformId = ear().identity.Platform_ID;
        ear().gainCeiling = 0;
    },
    velion6::detectOtherFamily,
    false,
};

} // namespace

extern "C" {

// An identity that was not read in full is not handed out.
KRT_FACE_OWN_COMMAND_LIBRARY(, state(), ear(), ownPlatform, detectSteps, ear().identity,
    Generic_Detect_data, Velion6_Response, velion6::computeFrArray, velion6::extensionPathSize)
KRT_FACE_SET_VALIDATION_MODE(, velion6::transferCommand, velion6::cmdSetValidationMode)

int16_t InitializeDriver()
{
    ear().gainCeiling = 0;
    state().proxelCheckPending = true;
    state().errors.clear();
    velion6::initModelState();
    state().paramsMode = velion6::modeClassic;
    const int16_t type = state().selectedInterface;
    // The type without a programmer has nothing to open and counts as opened, so its areas become
    // open and a failure shows only at the first exchange.
    const int16_t opened = type == typeNoTransport ? vxOK : state().interfaces.open(type);
    // A failed open marks the areas closed, which makes the section exports return
    // vxNotInitialized. The rest of the set-up is done either way, and the code of the open is
    // returned.
    setEarStatus(state(), opened == vxOK ? earOpen : earClosed, setAreaStates);
    state().currentChannel = channelLeft;
    return opened;
}

int16_t Close()
{
    const int16_t type = state().selectedInterface;
    const int16_t closed = type == typeNoTransport ? vxOK : state().interfaces.close(type);
    // The areas are marked closed even if the interface reports an error on closing; the caller
    // still gets that error.
    setEarStatus(state(), earClosed, setAreaStates);
    return closed;
}

int16_t Set_interface_type(int16_t type)
{
    // Which types count as valid is decided here; the shared selection code gets that answer
    // together with this library's Close.
    return selectInterface(state(), type, validInterfaceType(type), Close);
}

int16_t ReadParams()
{
    EarState &e = ear();
    if (e.status == earClosed)
        return vxNotInitialized;
    // In simulation there is no instrument to ask: the record is kept, the status isn't raised to
    // earRead, but the views are refreshed and the settling time is kept.
    if (!isSimulation()) {
        const int16_t read = velion6::readSection(velion6::sectionParams);
        if (read != vxOK)
            return read;
        e.status = earRead;
    }
    // Reached only with a complete section, since a failed read returns above and leaves the views
    // as they were.
    velion6::refreshViewsAfterRead(e);
    return settled(vxOK);
}

int16_t ReadConfig()
{
    EarState &e = ear();
    if (e.configState == earClosed)
        return vxNotInitialized;
    if (isSimulation())
        return vxOK;
    const int16_t read = velion6::readSection(velion6::sectionConfig);
    if (read != vxOK)
        return read;
    e.configState = earRead;
    // Values outside their range are set to the nearest bound and queued, but the check's code is
    // dropped: the read still returns vxOK, and the caller learns of them from the error queue.
    velion6::checkV6Config(e.config);
    return settled(vxOK);
}

int16_t ReadMDA()
{
    EarState &e = ear();
    if (e.mdaState == earClosed)
        return vxNotInitialized;
    // There is no branch for simulation here, unlike in the other two reads.
    const int16_t read = velion6::readSection(velion6::sectionMda);
    if (read == vxOK)
        e.mdaState = earRead;
    return settled(read);
}

int16_t LoadParams()
{
    return loadParams(0);
}

int16_t LoadParamUpdates()
{
    // Goes the same way as a full load, with the words encoded and the shadow updated; only the
    // command's argument differs.
    return loadParams(-2);
}

int16_t LoadConfig()
{
    // Nothing is encoded for a closed configuration; loadSection then turns the call down with
    // vxNotInitialized.
    if (ear().configState != earClosed)
        velion6::encodeConfigWords(ear());
    return loadSection(ear().configState, velion6::cmdLOADConfig, 0);
}

int16_t LoadMDA()
{
    // An area that is open but was never read is refused, so that a record the instrument didn't
    // supply isn't written over its own. A closed one falls through to loadSection and gets
    // vxNotInitialized.
    if (ear().mdaState == earOpen)
        return vxNotRead;
    if (ear().mdaState == earRead)
        velion6::encodeMdaWords(ear());
    return loadSection(ear().mdaState, velion6::cmdLOADMDA, 0);
}

int16_t LockParams()
{
    return loadSection(ear().status, velion6::cmdLOCKParams, 0);
}

int16_t LockConfig()
{
    return loadSection(ear().configState, velion6::cmdLOCKConfig, 0);
}

int16_t LockMDA()
{
    return loadSection(ear().mdaState, velion6::cmdLOCKMDA, 0);
}

int16_t Read(int16_t page)
{
    switch (page) {
    case passAll:
        return inOrder(ReadParams, ReadConfig, ReadMDA);
    case passParamsAndConfig:
        return inOrder(ReadParams, ReadConfig);
    case passMDA:
        return ReadMDA();
    case passParams:
        return ReadParams();
    case passConfig:
        return ReadConfig();
    default:
        return vxBadArgument;
    }
}

int16_t Load(int16_t page)
{
    switch (page) {
    case loadProgramUpdates:
        return LoadParamUpdates();
    case passAll:
        // The MDA goes first: if it is open but unread, the sequence ends with vxNotRead before
        // parameters or configuration are sent. Lock takes the MDA last instead.
        return inOrder(LoadMDA, LoadParams, LoadConfig);
    case passParamsAndConfig:
        return inOrder(LoadParams, LoadConfig);
    case passMDA:
        return LoadMDA();
    case passParams:
        return LoadParams();
    case passConfig:
        return LoadConfig();
    default:
        return vxBadArgument;
    }
}

int16_t Lock(int16_t page)
{
    switch (page) {
    case passAll:
        return inOrder(LockParams, LockConfig, LockMDA);
    case passParamsAndConfig:
        return inOrder(LockParams, LockConfig);
    case passMDA:
        return LockMDA();
    case passParams:
        return LockParams();
    case passConfig:
        return LockConfig();
    default:
        return vxBadArgument;
    }
}

// The instrument switches to the program the frame carries, and the library
// records that same program.
int16_t Audio_on(int16_t program)
{
    if (ear().status == earClosed)
        return vxNotInitialized;
    if (!validProgram(program))
        return vxBadArgument;
    const int16_t held = ear().activeProgram;
    // The program must be in the ear before the transfer, because the command's argument is 0 and
    // doesn't carry it. If the transfer fails, the program held before is put back.
    ear().activeProgram = program;
    const int16_t result = velion6::transferCommand(velion6::cmdAUDIO_ON, 0);
    setProgramState(result == vxOK ? program : held);
    return result;
}

int16_t Set_active_program(int16_t program)
{
    if (!validProgram(program))
        return vxBadArgument;
    // Recorded ahead of Audio_on, which therefore finds the new program as the one held: the
    // choice stays recorded even if the ear is closed or the exchange fails.
    setProgramState(program);
    return Audio_on(program);
}

int16_t SetProgram(int16_t program)
{
    if (!validProgram(program))
        return vxBadArgument;
    // Nothing is sent, so this works on a closed ear too.
    setProgramState(program);
    return vxOK;
}

int16_t Set_Active_VC_Position(int16_t position)
{
    const Velion6_Config &config = ear().config;
    // Without a volume control mode there is no position to set. The highest position depends on
    // the configuration, so a changed configuration can make a position invalid that was accepted
    // before.
    if (config.VC_Mode < 1)
        return vxBadArgument;
    if (position < 0 || position > velion6::vcMaxPosition(config))
        return vxBadArgument;
    const int16_t result = velion6::transferCommand(velion6::cmdSetVCActivePosition, position);
    // The record takes the position only once the transfer has succeeded.
    if (result == vxOK)
        ear().params.VcPosition = position;
    return result;
}

int16_t Mute()
{
    return velion6::transferCommand(velion6::cmdMute, 0);
}

int16_t TestTone(int16_t numBeeps)
{
    if (numBeeps < 1 || numBeeps > maxBeeps)
        return vxBadArgument;
    return velion6::transferCommand(velion6::cmdTestTone, numBeeps);
}

int16_t GetEEPROMData()
{
    return velion6::transferCommand(velion6::cmdGetEEPROMData, 0);
}

int16_t PlayValidationTone(int16_t Freq, int16_t level, int16_t Duration)
{
    // Frequency and level are codes with an upper bound, 7 and 10; the duration only has to be
    // non-negative.
    if (Freq < 0 || Freq > maxToneFrequency || level < 0 || level > maxToneLevel || Duration < 0)
        return vxBadArgument;
    return velion6::playToneFrame(Freq, level, Duration);
}

int16_t Get_config(int16_t dllversion, Velion6_Config *config)
{
    return copyVersionedOut(dllversion, ear().config, config);
}

int16_t Set_config(int16_t dllversion, Velion6_Config *config)
{
    if (dllversion != recordVersion)
        return vxInvalidVersion;
    if (!config)
        return vxBadArgument;
    // The check corrects the caller's own record in place, and the corrected record is stored even
    // when the result is an error: a Tone_Level of 5 becomes 3 in both, and 91 is returned.
    const int16_t checked = velion6::checkV6Config(*config);
    ear().config = *config;
    return checked;
}

int16_t Get_Auto_Save_Flag(int16_t *enableFlag)
{
    return writeOut(ear().autoSave, enableFlag);
}

int16_t Set_Auto_Save_Flag(int16_t enableFlag)
{
    if (enableFlag != 0 && enableFlag != 1)
        return vxBadArgument;
    // Kept for each ear, whereas the high reference below belongs to the library as a whole.
    ear().autoSave = enableFlag;
    return vxOK;
}

int16_t Get_HighLow_HighReference(int16_t *level)
{
    return writeOut(state().highReference, level);
}

int16_t Set_HighLow_HighReference(int16_t level)
{
    // Both bounds are allowed. The level feeds the smallest high gain in checkV6HighLow;
    // parameters already stored aren't checked again here.
    if (level < minHighReference || level > maxHighReference)
        return vxBadArgument;
    state().highReference = level;
    return vxOK;
}

int16_t Get_paramsClassic(int16_t version, Velion6_ParamsClassic *params)
{
    return velion6::getClassic(version, params);
}

int16_t Get_paramsHighLowGain(int16_t version, Velion6_ParamsHighLowGain *params)
{
    return velion6::getHighLow(version, params);
}

int16_t Set_paramsClassic(int16_t version, Velion6_ParamsClassic *params)
{
    return velion6::setClassic(version, params);
}

int16_t Set_paramsHighLowGain(int16_t version, Velion6_ParamsHighLowGain *params)
{
    return velion6::setHighLow(version, params);
}

int16_t Get_MDA(int16_t PassCode, int16_t version, Velion6_MDA *MDAparams)
{
    if (version != recordVersion)
        return vxInvalidVersion;
    // A wrong passcode and a null record give the same code, and the record is left untouched.
    if (!passcodeMatches(PassCode) || !MDAparams)
        return vxBadArgument;
    *MDAparams = ear().mda;
    return vxOK;
}

int16_t Set_MDA(int16_t version, Velion6_MDA *MDAparams)
{
    if (version != recordVersion)
        return vxInvalidVersion;
    // The null test must come first, as the passcode is read from the record itself. The record
    // has to carry the passcode the ear holds now.
    if (!MDAparams || !passcodeMatches(MDAparams->PassCode))
        return vxBadArgument;
    takeMdaRecord(ear(), *MDAparams);
    return vxOK;
}

int16_t Set_PassCode(int16_t CurrentPassCode, int16_t NewPassCode)
{
    if (!passcodeMatches(CurrentPassCode))
        return vxBadArgument;
    // Changes the passcode the library compares with; no frame is sent from here.
    ear().passcode = static_cast<uint16_t>(NewPassCode);
    return vxOK;
}

int16_t AutoFit(int16_t, int16_t, Velion6_Target *target_params)
{
    // The target is stored in the ear first because the fit is given only the ear. If the copy
    // fails, the parameters aren't touched.
    const int16_t copied = copyIn(target_params, ear().target);
    if (copied != vxOK)
        return copied;
    velion6::fitProgramZero(ear());
    velion6::settleFittedParams(ear());
    return vxOK;
}

int16_t SetToTest(int16_t, int16_t)
{
    // Changes the library's records only. The fill begins behind ActiveProgram, so the program
    // selected stays as it was.
    setTestParams(ear().params);
    setTestConfig(ear().config);
    return vxOK;
}

int16_t getParameterNames(int index, char *ppszString)
{
    if (index > maxParameterIndex || !ppszString)
        return vxBadArgument;
    // An accepted index gets the same text. The size includes the terminator, so 6 + 1 = 7 bytes
    // are written.
    std::memcpy(ppszString, parameterNamePlaceholder, sizeof parameterNamePlaceholder);
    return vxOK;
}
}
