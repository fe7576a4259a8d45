// The exported face of the Velion4 library: the checks each export makes itself,
// then the frame transfers and the ear's records.

#include "drivers/velion4/velion4exports.h"

#include <algorithm>
#include <iterator>

#include "drivers/common/boundedtext.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/extensionlibrary.h"
#include "drivers/common/faceexports.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/mdaimage.h"
#include "drivers/common/recordaccess.h"
#include "drivers/velion4/velion4checks.h"
#include "drivers/velion4/velion4fit.h"
#include "drivers/velion4/velion4frames.h"
#include "drivers/velion4/velion4image.h"
#include "drivers/velion4/velion4model.h"
#include "drivers/velion4/velion4state.h"
#include "platform/clock.h"

using namespace drivercommon;
using velion4::EarState;
using velion4::state;

namespace
{

constexpr int16_t vxWrongVCMode = 48;
constexpr int16_t vxWrongPasscode = 49;
constexpr int16_t typeExtension = 100;
constexpr int16_t ownPlatform = 21;
constexpr int32_t maxPasscode = 65535;
// The instrument needs this long after a section is read, written or burnt.
constexpr int sectionSettleMs = 100;

// The numeric order matters: withParams treats everything up to passParamsAndConfig as touching
// the parameter area.
enum DataPass : int16_t {
    loadProgramConfigUpdates = -2,
    passAll = -1,
    passParamsAndConfig = 0,
    passMDA = 1
};

EarState &ear()
{
    return state().currentEar();
}

// The manufacturing area's state goes with the ear's status.
void setMdaState(EarState &e, EarStatus value)
{
    e.mdaState = value;
}

bool validInterfaceType(int16_t type)
{
    switch (type) {
    case typeHipro:
    case typeMicrocard:
    case typeSimulation:
    case typeNoahlink:
    case typeProxel:
    case typeExtension:
        return true;
    default:
        return false;
    }
}

// True for -2, -1 and 0, but also for anything lower, so the exports check the section's range
// separately.
bool withParams(int16_t section)
{
    return section <= passParamsAndConfig;
}

bool withMda(int16_t section)
{
    return section == passAll || section == passMDA;
}

// Waits only after a success; an error goes back at once. A passAll transfer waits twice, once for
// each area.
int16_t settled(int16_t result)
{
    if (result == vxOK)
        platform::sleepMs(sectionSettleMs);
    return result;
}

// Programs 0 to number_of_programs, and the telecoil program 4 when the
// automatic telecoil is on.
bool programSelectable(int16_t program)
{
    const Velion4_Config &config = ear().config;
    // number_of_programs is the highest ordinary program, not a count: with 2, programs 0, 1 and 2
    // can be chosen. With ATC on, 4 can be chosen too, while 3 is still refused.
    const bool ordinary = program >= 0 && program <= config.number_of_programs;
    return ordinary || (config.ATC >= 1 && program == velion4::programCount - 1);
}

int16_t selectProgram(int16_t program)
{
    if (!programSelectable(program))
        return vxBadArgument;
    ear().activeProgram = program;
    return vxOK;
}

// An instrument image can carry any 4-bit value here; only the five programs are
// taken.
int16_t programOfImage(int16_t activePgm)
{
    return activePgm >= 0 && activePgm < velion4::programCount ? activePgm : 0;
}

// What the instrument holds is checked against the ranges; a value outside
// them is replaced by its test setting.
int16_t checkReadRecords()
{
    EarState &e = ear();
    // The values read are set aside because SetToTest overwrites the ear's records. The test
    // settings stand there while the copies are checked, and the checked copies then take their
    // place; storing them before the checks would remove the replacement values.
    Velion4_Config config = e.config;
    Velion4_Params params = e.params;
    SetToTest(0, 0);
    // Cleared once, ahead of both checks, so that entries from before this read do not linger.
    state().errors.clear();
    const int16_t configResult = velion4::checkV4Config(config, false);
    const int16_t paramsResult = velion4::checkV4Params(params, false);
    e.config = config;
    e.params = params;
    // Both checks have run by now; when both complain, the parameter result is the one reported.
    return paramsResult != vxOK ? paramsResult : configResult;
}

int16_t readParameterImage(int16_t section)
{
    EarState &e = ear();
    const int16_t read = velion4::transferCommand(velion4::cmdREAD, section);
    if (read != vxOK)
        return read;
    // Compared before the shadow, the status and the active program are touched, so a damaged
    // transfer does not mark the ear as read.
    if (velion4::programImageChecksum() != state().storedCheckWord)
        return vxChecksumError;
    // The shadow is the image of the last successful transfer, set here after a read and in
    // loadParameterImage after a load.
    e.shadow = e.image;
    e.status = earRead;
    // Has to be set before checkReadRecords runs, since SetToTest copies it into the test
    // configuration's Active_PGM.
    e.activeProgram = programOfImage(e.config.Active_PGM);
    return settled(vxOK);
}

int16_t readMda()
{
    EarState &e = ear();
    if (e.mdaState == earClosed)
        return vxNotInitialized;
    const int16_t read = velion4::transferMdaCommand(velion4::cmdReadMDA);
    // loadMda insists on this state, so a failed read does not open the way to writing the area.
    if (read == vxOK)
        e.mdaState = earRead;
    return settled(read);
}

int16_t loadParameterImage(int16_t section)
{
    EarState &e = ear();
    // Set_params and Set_config change the records alone, so the image is packed afresh before
    // each transfer.
    velion4::encodeProgramWords(e);
    const int16_t loaded = velion4::transferCommand(velion4::cmdLOAD, section);
    // After a failed load the shadow keeps the earlier image.
    if (loaded == vxOK)
        e.shadow = e.image;
    return settled(loaded);
}

int16_t loadMda()
{
    if (ear().mdaState == earClosed)
        return vxNotInitialized;
    if (ear().mdaState != earRead)
        return vxNotRead;
    velion4::encodeMdaWords(ear());
    return settled(velion4::transferMdaCommand(velion4::cmdLoadMDA));
}

bool passcodeMatches(int32_t passcode)
{
    return passcode == ear().passcode;
}

// The record is 27 rows of five programs each, the twelve band gains first.
void setTestParams(Velion4_Params &p)
{
    constexpr int rows = sizeof p / sizeof p.BEQ1_gain;
    constexpr int bandRows = 12;
    // Viewing the record as rows relies on every field being five 16-bit values with no gaps, and
    // on the band gains coming first: a band gain moved past row 11 would get 0 instead of 15.
    auto *row = reinterpret_cast<int16_t(*)[velion4::programCount]>(&p);
    for (int r = 0; r < rows; ++r)
        std::fill(row[r], row[r] + velion4::programCount, r < bandRows ? 15 : 0);
    // These fills follow the loop because it has just set the same rows to 0.
    std::fill(std::begin(p.matrix_gain), std::end(p.matrix_gain), 12);
    std::fill(std::begin(p.preamp_gain0), std::end(p.preamp_gain0), 4);
    std::fill(std::begin(p.preamp_gain1), std::end(p.preamp_gain1), 4);
}

void setTestConfig(Velion4_Config &c, int16_t activeProgram)
{
    // Copied before the reset, which would otherwise lose the three positions put back at the end.
    const Velion4_Config kept = c;
    // Fields not named below end at 0, among them number_of_programs and ATC, so after a reset to
    // test settings program 0 is the one programSelectable accepts.
    c = Velion4_Config {};
    c.Active_PGM = activeProgram;
    c.Low_Batt_Warning = 1;
    c.Power_On_Level = 3;
    c.Tone_Frequency = 1;
    c.Tone_Level = 1;
    c.Time_Constants = 7;
    c.VC_AnalogRange = 4;
    c.VC_DigitalStepSize = 3;
    c.T1_POS = kept.T1_POS;
    c.T2_POS = kept.T2_POS;
    c.VC_Pos = kept.VC_Pos;
}

// The own family's identity comes with the MDA frames; the ear takes over its
// platform and starts without a gain ceiling.
const DetectSteps detectSteps = {
    velion4::ownFamilyCode,
    [] { return velion4::transferCommand(velion4::cmdConnected, 0); },
    velion4::platformOfFamily,
    [] { return velion4::transferMdaCommand(velion4::cmdDETECT); },
    [] {
        ear().platformId = ear().identity.Platform_ID;
        ear().gainCeiling = 0;
    },
    velion4::detectOtherFamily,
    false,
};

} // namespace

extern "C" {

KRT_FACE_OWN_COMMAND_LIBRARY(, state(), ear(), ownPlatform, detectSteps, ear().identity,
    Generic_Detect_data, Velion4_Response, velion4::computeFrArray, velion4::extensionPathSize)
KRT_FACE_GET_RECORDS(, ear(), Velion4_Params, Velion4_Config)

int16_t InitializeDriver()
{
    state().errors.clear();
    // Runs before the library is opened, so the model is set up even when opening fails.
    velion4::initModelState();
    return openLibrary(state(), setMdaState);
}

int16_t Close()
{
    return closeLibrary(state(), setMdaState);
}

int16_t Set_interface_type(int16_t type)
{
    return selectInterface(state(), type, validInterfaceType(type), Close);
}

int16_t Read(int16_t section)
{
    if (ear().status == earClosed)
        return vxNotInitialized;
    if (section < passAll || section > passMDA)
        return vxBadArgument;
    // Simulation has no instrument to ask: the records and states stay as they are.
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    // Holds the outcome of the range checks, which does not stop the read: the manufacturing area
    // is still fetched and the outcome returned at the end. A transfer or checksum error returns
    // at once.
    int16_t checked = vxOK;
    if (withParams(section)) {
        const int16_t read = readParameterImage(section);
        if (read != vxOK)
            return read;
        checked = checkReadRecords();
    }
    if (withMda(section)) {
        const int16_t read = readMda();
        if (read != vxOK)
            return read;
    }
    return checked;
}

int16_t Load(int16_t section)
{
    if (withParams(section) && ear().status == earClosed)
        return vxNotInitialized;
    // Tested before anything is sent, so that passAll with an unread manufacturing area stops
    // before the parameter area is written, not halfway.
    if (withMda(section) && ear().mdaState == earOpen)
        return vxNotRead;
    if (section < loadProgramConfigUpdates || section > passMDA)
        return vxBadArgument;
    int16_t result = vxOK;
    if (withParams(section))
        result = loadParameterImage(section);
    if (result == vxOK && withMda(section))
        result = loadMda();
    return result;
}

int16_t Lock(int16_t section)
{
    if (section < passAll || section > passMDA)
        return vxBadArgument;
    if (withParams(section) && ear().status == earClosed)
        return vxNotInitialized;
    // An open area is enough here, where Load wants one that has been read, because locking packs
    // nothing from the records.
    if (withMda(section) && ear().mdaState == earClosed)
        return vxNotInitialized;
    int16_t result = vxOK;
    if (withParams(section))
        result = settled(velion4::transferCommand(velion4::cmdLOCK, 0));
    if (result == vxOK && withMda(section))
        result = settled(velion4::transferMdaCommand(velion4::cmdLockMDA));
    return result;
}

int16_t Set_params(int16_t dllversion, Velion4_Params *params)
{
    if (dllversion != recordVersion)
        return vxInvalidVersion;
    if (!params)
        return vxBadArgument;
    // The check works on the caller's own record, so any value it changes is seen there too. The
    // record is stored whatever the check returns; a result other than vxOK does not mean it was
    // refused. Nothing reaches the instrument until Load.
    const int16_t checked = velion4::checkV4Params(*params, true);
    ear().params = *params;
    return checked;
}

int16_t Set_config(int16_t dllversion, Velion4_Config *config)
{
    if (dllversion != recordVersion)
        return vxInvalidVersion;
    if (!config)
        return vxBadArgument;
    const int16_t checked = velion4::checkV4Config(*config, true);
    // The caller cannot switch programs through the configuration: the ear's active program
    // overwrites the field, in the caller's record as well.
    config->Active_PGM = ear().activeProgram;
    ear().config = *config;
    // Cleared in the stored copy alone; the caller's record keeps its value.
    ear().config.test = 0;
    return checked;
}

int16_t Get_MDA(int32_t PassCode, int16_t version, Velion4_MDA *MDAparams)
{
    if (version != recordVersion)
        return vxInvalidVersion;
    // Tested before the pointer, so a wrong passcode is reported even when the pointer is null.
    if (!passcodeMatches(PassCode))
        return vxWrongPasscode;
    if (!MDAparams)
        return vxBadArgument;
    *MDAparams = ear().mda;
    return vxOK;
}

int16_t Set_MDA(int16_t version, Velion4_MDA *MDAparams)
{
    if (version != recordVersion)
        return vxInvalidVersion;
    if (!MDAparams)
        return vxBadArgument;
    // The passcode lies inside the record, so here the null test has to come first, unlike in
    // Get_MDA.
    if (!passcodeMatches(MDAparams->PassCode))
        return vxWrongPasscode;
    takeMdaRecord(ear(), *MDAparams);
    return vxOK;
}

int16_t Set_PassCode(int32_t CurrentPassCode, int32_t NewPassCode)
{
    if (!passcodeMatches(CurrentPassCode))
        return vxWrongPasscode;
    // The limits keep the 16-bit cast below lossless; 65536 would otherwise be stored as 0.
    if (NewPassCode < 0 || NewPassCode > maxPasscode)
        return vxBadArgument;
    ear().passcode = static_cast<uint16_t>(NewPassCode);
    return vxOK;
}

int16_t Audio_on(int16_t active_program)
{
    if (ear().status == earClosed)
        return vxNotInitialized;
    // The choice is made before the command goes out and is not taken back here when the transfer
    // fails.
    const int16_t selected = selectProgram(active_program);
    if (selected != vxOK)
        return selected;
    return velion4::transferCommand(velion4::cmdAUDIO_ON, 0);
}

int16_t Set_active_program(int16_t program)
{
    if (state().selectedInterface != typeSimulation)
        return Audio_on(program);
    // In simulation a program that cannot be selected leaves the active one in place and still
    // gives vxOK; SetProgram returns vxBadArgument for the same number.
    selectProgram(program);
    return vxOK;
}

int16_t SetProgram(int16_t program)
{
    return selectProgram(program);
}

int16_t Set_Active_VC_Position(int16_t position)
{
    Velion4_Config &config = ear().config;
    if (config.VC_Mode < 1)
        return vxWrongVCMode;
    // The upper bound depends on the configuration and is itself a valid position.
    if (position < 0 || position > velion4::volumeControlBound(config))
        return vxBadArgument;
    const int16_t result = velion4::transferCommand(velion4::cmdSetActiveVCPostion, position);
    // Recorded once the instrument has accepted it, so a failed command leaves the old position in
    // the record.
    if (result == vxOK)
        config.VC_Pos = position;
    return result;
}

int16_t Mute()
{
    return velion4::transferCommand(velion4::cmdMute, 0);
}

int16_t TestTone(int16_t numBeeps)
{
    return velion4::transferCommand(velion4::cmdTestTone, numBeeps);
}

int16_t GetEEPROMData()
{
    return velion4::transferCommand(velion4::cmdGetEEPROMData, 0);
}

// Both arguments are ignored and no frame is sent. checkReadRecords calls this as well, so a
// change to the test settings also changes what a read falls back on.
int16_t SetToTest(int16_t, int16_t)
{
    setTestParams(ear().params);
    setTestConfig(ear().config, ear().activeProgram);
    return vxOK;
}

int16_t AutoFit(int16_t, int16_t, Velion4_Target *target_params)
{
    // fitProgramZero takes no arguments, so the target has to be in the ear's record first; when
    // the copy fails, no fit is run.
    const int16_t copied = copyIn(target_params, ear().target);
    if (copied == vxOK)
        velion4::fitProgramZero();
    return copied;
}
}
