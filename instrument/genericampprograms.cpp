// Program selection, the programmer's channel, the interface type and the
// platform identifier, each sent to the slot's family: the family wrapper of
// its AmpTypeCode, or the COM object for Velion16 (24). A code without a callee
// calls nothing and answers -2.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/family.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/modellibrary.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion16call.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/com/comobject.h"

using namespace AmpTypeCode;

short GenericAmp::velion16Call(const char *member, const QVariantList &arguments)
{
    return velion16Result(velion16Com, member, arguments);
}

short GenericAmp::Set_Active_Program(short program, bool audioOn)
{
    // A bad number is refused before activeProgram, the channel or the driver is touched, so the
    // earlier selection stands.
    if (program < 0 || program > 4) {
        Log("genericamp.log", 4) << "GenericAmp::Set_Active_Program(" << program
                                 << ")    ERROR!!!   program needs to be between 0 and 4";
        return reportDriverResult("Set_Active_Program", -2);
    }
    Log("GenericAmp.log", earIndex)
        << "GenericAmp::Set_Active_Program: requested ActiveProgram = " << program
        << ", ATC Program = " << programCount - 1 << ", AudioOn = " << audioOn;
    // Set before the driver is asked and not taken back on failure. A caller that needs the old
    // program after a refusal must restore it, as switchProgram does.
    activeProgram = program;
    short sent = program;
    // With ATC on, the last program in use goes to the driver as 4: with a programCount of 3,
    // program 2 is sent as 4 while activeProgram stays 2.
    if (isATCenabled() && program == programCount - 1) {
        sent = 4;
        Log("GenericAmp.log", earIndex)
            << "GenericAmp::Set_Active_Program: because of ATC newActiveProgram = " << sent;
    }
    selectOwnChannel();
    const short result = runFamily(&Family::setActiveProgram, *this, sent, audioOn);
    // Runs whatever the driver answered, and its own outcome does not enter the returned result.
    // It gets the number sent, so under ATC the telecoil question is asked of program 4.
    applyInputResponse(sent);
    return reportDriverResult("Set_Active_Program", result);
}

void GenericAmp::applyInputResponse(short program)
{
    const bool telecoil = isTelecoilProgram(program);
    Log("GenericAmp.log", earIndex)
        << "GenericAmp::Set_Active_Program(" << program
        << (telecoil ? "): setting telecoil response" : "): setting mic response");
    const ModelLibrary &library = glb_data.modelLibrary;
    const QStringList response = telecoil ? library.telecoilResponse(telecoilName)
                                          : library.microphoneResponse(microphoneName);
    // A model the library does not know has no response to pass: the driver
    // keeps the one it has rather than taking a flat zero response. Not looked
    // at: a response the driver refused is logged, and the driver keeps its own.
    if (!response.isEmpty())
        static_cast<void>(Set_Mic_Response(response));
}

void GenericAmp::selectProgram(int program, bool audioOn)
{
    // Choosing the program already active sends just the input response again, which brings a
    // changed microphone or telecoil model to the driver without a program change.
    if (program == activeProgram) {
        applyInputResponse(short(activeProgram));
        return;
    }
    activeProgram = program;
    // Not looked at: the driver result is logged, and the next write sends
    // the program again.
    static_cast<void>(Set_Active_Program(short(program), audioOn));
}

// True means that the selection stands: the driver took it, the program was already active, or
// there is no live instrument to refuse it. In the last two cases the driver's result is not
// consulted.
bool GenericAmp::switchProgram(int program, bool audioOn)
{
    if (program == activeProgram || noLiveInstrument) {
        selectProgram(program, audioOn);
        return true;
    }
    // Remembered because Set_Active_Program overwrites activeProgram before it knows whether the
    // driver agrees.
    const int playing = activeProgram;
    if (Set_Active_Program(short(program), audioOn) == 0)
        return true;
    activeProgram = playing;
    return false;
}

// Repairs a stored number outside 0 to 4 as well as answering, so the reset to program 0 outlasts
// the call.
int GenericAmp::getActiveProgram()
{
    if (activeProgram < 0 || activeProgram > 4)
        activeProgram = 0;
    return activeProgram;
}

// Gives the instrument's own number for the active program. Under ATC the last program in use sits
// in the instrument's last place: with a programCount of 3 and a maximum of 5, program 2 becomes
// 4.
int GenericAmp::instrumentProgram()
{
    const int program = getActiveProgram();
    if (program == programCount - 1 && isATCenabled())
        return getMaxProgramCount() - 1;
    return program;
}

short GenericAmp::Get_Active_Program(short *program)
{
    selectOwnChannel();
    const short result = runFamily(&Family::getActiveProgram, *this, program);
    return reportDriverResult("Get_Active_Program", result);
}

short GenericAmp::SetProgram(short program)
{
    selectOwnChannel();
    const short result = runFamily(&Family::setProgram, *this, program);
    restartWriteTimer();
    return reportDriverResult("SetProgram", result);
}

short GenericAmp::Set_RL_Channel(bool force)
{
    // The selected side is shared by both slots through glb_data, so a call for the side already
    // selected can be skipped. Pass force when the hardware may no longer match that record.
    if (glb_data.currentRLChannel == sideChannel && !force)
        return 0;
    const short side = short(sideChannel);
    Log("hardware_access.log", earIndex) << "GenericAmp::Set_RL_Channel(): sideChannel = " << side;
    Log("GenericAmp.log", sideChannel) << "Set_RL_channel(" << side << ", " << force << ")";
    const short result = runFamily(&Family::setRLChannel, *this, side);
    // Recorded on success alone; after a failure the old side stays on record and the next call
    // tries again.
    if (result == 0)
        glb_data.currentRLChannel = sideChannel;
    Log("GenericAmp.log", earIndex) << "Set_RL_Channel(" << side << ") -> " << result;
    return reportDriverResult("Set_RL_Channel", result);
}

// Comes before a family call that concerns one ear, since the other slot may have left its own
// side selected. A failure here is logged by Set_RL_Channel and does not stop the call that
// follows.
void GenericAmp::selectOwnChannel()
{
    static_cast<void>(Set_RL_Channel(false));
}

// Does not select the slot's own channel first, since that could change the very thing being
// asked. The pointer must not be null, because the log line reads through it.
short GenericAmp::Get_RL_Channel(short *channel)
{
    const short result = runFamily(&Family::getRLChannel, *this, channel);
    Log("GenericAmp.log", earIndex) << "Get_RL_Channel(" << *channel << ") -> " << result;
    return reportDriverResult("Get_RL_Channel", result);
}

short GenericAmp::Set_Interface_Type(short type)
{
    // The type goes to the libraries listed here whatever the slot's family is. Because the
    // results are combined with a bitwise or, 0 means that all succeeded, while a nonzero value
    // can mix several codes: 1 and 2 give 3.
    short result = ampCadmo.Set_interface_type(type);
    result |= ampVX.set_interface_type(type);
    result |= ampHalcyra.Set_interface_type(type);
    result |= ampBrisko.Set_interface_type(type);
    result |= ampTarn.Set_interface_type(type);
    result |= ampTarnNR.Set_interface_type(type);
    result |= ampLumbraVX3.set_interface_type(type);
    result |= ampVarnellEG.Set_interface_type(type);
    result |= ampHalcyra450.Set_interface_type(type);
    result |= ampVelion6.Set_interface_type(type);
    result |= ampVelion4.Set_interface_type(type);
    result |= ampVelion8.Set_interface_type(type);
    // The COM object belongs to a slot, so it is told only when this slot holds a Velion16.
    if (currentAmpType == typeVelion16)
        result |= velion16Call("SetInterfaceType", { type });
    for (int slot : { 0, 1 })
        Log("GenericAmp.log", slot) << "Set_interface_type(" << type << "), result = " << result;
    // With both slots in use the libraries are initialised once, by slot 0.
    const bool bothHeld = glb_data.ha1.ampType() != -1 && glb_data.ha2.ampType() != -1;
    // Where Initialize runs, its result replaces the combined one, which is then found only in the
    // log. Slot 1 with both slots held returns the combined result.
    if (!bothHeld || earIndex == 0)
        result = Initialize();
    return reportDriverResult("Set_Interface_Type", result);
}

short GenericAmp::Get_Interface_Type(short *type)
{
    selectOwnChannel();
    const short result = runFamily(&Family::getInterfaceType, *this, type);
    return reportDriverResult("Get_Interface_Type", result);
}

short GenericAmp::Set_Platform_ID(short id)
{
    selectOwnChannel();
    const short result = runFamily(&Family::setPlatformId, *this, id);
    restartWriteTimer();
    return reportDriverResult("Set_Platform_ID", result);
}

short GenericAmp::LoadAndLock()
{
    // Lock runs only after a load that returned 0; otherwise the load's code is reported. A 0
    // therefore means that both steps succeeded, which permanentWrite relies on.
    short result = Load(-1, true, true);
    if (result == 0)
        result = Lock(-1);
    return reportDriverResult("LoadAndLock", result);
}
