// Program selection, the programmer's channel, the interface type and the
// platform identifier, each sent to the slot's family: the family wrapper of
// its AmpTypeCode, or the COM object for Velion16 (24). A code without a callee
// calls nothing and answers -2.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "platform/com/comobject.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

short GenericAmp::velion16Call(const char *member, const QVariantList &arguments)
{
    if (!velion16Com)
        return -2;
    const com::Outcome outcome = com::invoke(velion16Com, member, arguments);
    return outcome.ok() ? short(outcome.value.toInt()) : short(-2);
}

short GenericAmp::Set_Active_Program(short program, bool audioOn)
{
    if (program < 0 || program > 4) {
        Log("genericamp.log", 4) << "GenericAmp::Set_Active_Program(" << program
                                 << ")    ERROR!!!   program needs to be between 0 and 4";
        return reportDriverResult("Set_Active_Program", -2);
    }
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Active_Program: requested ActiveProgram = " << program
                                    << ", ATC Program = " << programCount - 1 << ", AudioOn = " << audioOn;
    activeProgram = program;
    short sent = program;
    if (isATCenabled() && program == programCount - 1) {
        sent = 4;
        Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Active_Program: because of ATC newActiveProgram = "
                                        << sent;
    }
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special:
        result = audioOn ? ampVX.set_active_program(sent) : ampVX.SetProgram(sent);
        break;
    case typeVX3:
        result = audioOn ? ampLumbraVX3.set_active_program(sent) : ampLumbraVX3.SetProgram(sent);
        break;
    case typeBrisko:
        result = audioOn ? ampBrisko.Set_active_program(sent) : ampBrisko.SetProgram(sent);
        break;
    case typeHalcyra450:
        result = audioOn ? ampHalcyra450.Set_active_program(sent) : ampHalcyra450.SetProgram(sent);
        break;
    case typeTarn:
        result = audioOn ? ampTarn.Set_active_program(sent) : ampTarn.SetProgram(sent);
        break;
    case typeCadmo: case typeCadmo4:
        result = audioOn ? ampCadmo.Set_active_program(sent) : ampCadmo.SetProgram(sent);
        break;
    case typeTarnNr:
        result = audioOn ? ampTarnNR.Set_active_program(sent) : ampTarnNR.SetProgram(sent);
        break;
    case typeHalcyra:
        result = audioOn ? ampHalcyra.Set_active_program(sent) : ampHalcyra.SetProgram(sent);
        break;
    case typeVarnellEg:
        result = audioOn ? ampVarnellEG.Set_active_program(sent) : ampVarnellEG.SetProgram(sent);
        break;
    case typeVelion4:
        result = audioOn ? ampVelion4.Set_active_program(sent) : ampVelion4.SetProgram(sent);
        break;
    case typeVelion8:
        result = audioOn ? ampVelion8.Set_active_program(sent) : ampVelion8.SetProgram(sent);
        break;
    case typeVelion16:
        // The COM object switches a program with audio on by its audio call.
        result = velion16Call(audioOn ? "AudioOn" : "SetProgram", {sent});
        break;
    case typeCalder:
        result = ampCalder.Set_active_program(sent, audioOn);
        break;
    case typeVelion6:
        result = audioOn ? ampVelion6.Set_active_program(sent) : ampVelion6.SetProgram(sent);
        break;
    default:
        break;
    }
    applyInputResponse(sent);
    return reportDriverResult("Set_Active_Program", result);
}

void GenericAmp::applyInputResponse(short program)
{
    const bool telecoil = isTelecoilProgram(program);
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Active_Program(" << program
                                    << (telecoil ? "): setting telecoil response" : "): setting mic response");
    const ModelLibrary &library = glb_data.modelLibrary;
    const QStringList response =
        telecoil ? library.telecoilResponse(telecoilName) : library.microphoneResponse(microphoneName);
    // A model the library does not know has no response to pass: the driver
    // keeps the one it has rather than taking a flat zero response.
    if (!response.isEmpty())
        Set_Mic_Response(response);
}

void GenericAmp::selectProgram(int program, bool audioOn)
{
    if (program == activeProgram) {
        applyInputResponse(short(activeProgram));
        return;
    }
    activeProgram = program;
    Set_Active_Program(short(program), audioOn);
}

int GenericAmp::getActiveProgram()
{
    if (activeProgram < 0 || activeProgram > 4)
        activeProgram = 0;
    return activeProgram;
}

int GenericAmp::instrumentProgram()
{
    const int program = getActiveProgram();
    if (program == programCount - 1 && isATCenabled())
        return getMaxProgramCount() - 1;
    return program;
}

short GenericAmp::Get_Active_Program(short *program)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.get_active_program(program); break;
    case typeVX3: result = ampLumbraVX3.get_active_program(program); break;
    case typeBrisko: result = ampBrisko.Get_active_program(program); break;
    case typeHalcyra450: result = ampHalcyra450.Get_active_program(program); break;
    case typeTarn: result = ampTarn.Get_active_program(program); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Get_active_program(program); break;
    case typeTarnNr: result = ampTarnNR.Get_active_program(program); break;
    case typeHalcyra: result = ampHalcyra.Get_active_program(program); break;
    case typeVarnellEg: result = ampVarnellEG.Get_active_program(program); break;
    case typeVelion4: result = ampVelion4.Get_active_program(program); break;
    case typeVelion8: result = ampVelion8.Get_active_program(program); break;
    case typeCalder: result = ampCalder.Get_active_program(program); break;
    case typeVelion6: result = ampVelion6.Get_active_program(program); break;
    case typeVelion16:
        if (velion16Com) {
            *program = velion16Call("GetActiveProgram");
            result = 0;
        }
        break;
    default: break;
    }
    return reportDriverResult("Get_Active_Program", result);
}

short GenericAmp::SetProgram(short program)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeHalcyra450: result = ampHalcyra450.SetProgram(program); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.SetProgram(program); break;
    case typeVelion4: result = ampVelion4.SetProgram(program); break;
    case typeVelion8: result = ampVelion8.SetProgram(program); break;
    case typeVelion16: result = velion16Call("SetProgram", {program}); break;
    case typeVelion6: result = ampVelion6.SetProgram(program); break;
    default: break;
    }
    restartWriteTimer();
    return reportDriverResult("SetProgram", result);
}

short GenericAmp::Set_RL_Channel(bool force)
{
    if (glb_data.currentRLChannel == sideChannel && !force)
        return 0;
    const short side = short(sideChannel);
    Log("hardware_access.log", earIndex) << "GenericAmp::Set_RL_Channel(): sideChannel = " << side;
    Log("GenericAmp.log", sideChannel) << "Set_RL_channel(" << side << ", " << force << ")";
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.set_RL_channel(side); break;
    case typeVX3: result = ampLumbraVX3.set_RL_channel(side); break;
    case typeBrisko: result = ampBrisko.Set_RL_channel(side); break;
    case typeHalcyra450: result = ampHalcyra450.Set_RL_channel(side); break;
    case typeTarn: result = ampTarn.Set_RL_channel(side); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Set_RL_channel(side); break;
    case typeTarnNr: result = ampTarnNR.Set_RL_channel(side); break;
    case typeHalcyra: result = ampHalcyra.Set_RL_channel(side); break;
    case typeVarnellEg: result = ampVarnellEG.Set_RL_channel(side); break;
    case typeVelion4: result = ampVelion4.Set_RL_channel(side); break;
    case typeVelion8: result = ampVelion8.Set_RL_channel(side); break;
    case typeVelion16: result = velion16Call("SetRLChannel", {side}); break;
    case typeCalder: result = ampCalder.Set_RL_channel(side); break;
    case typeVelion6: result = ampVelion6.Set_RL_channel(side); break;
    default: break;
    }
    if (result == 0)
        glb_data.currentRLChannel = sideChannel;
    Log("GenericAmp.log", earIndex) << "Set_RL_Channel(" << side << ") -> " << result;
    return reportDriverResult("Set_RL_Channel", result);
}

short GenericAmp::Get_RL_Channel(short *channel)
{
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.get_RL_channel(channel); break;
    case typeVX3: result = ampLumbraVX3.get_RL_channel(channel); break;
    case typeBrisko: result = ampBrisko.Get_RL_channel(channel); break;
    case typeHalcyra450: result = ampHalcyra450.Get_RL_channel(channel); break;
    case typeTarn: result = ampTarn.Get_RL_channel(channel); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Get_RL_channel(channel); break;
    case typeTarnNr: result = ampTarnNR.Get_RL_channel(channel); break;
    case typeHalcyra: result = ampHalcyra.Get_RL_channel(channel); break;
    case typeVarnellEg: result = ampVarnellEG.Get_RL_channel(channel); break;
    case typeVelion4: result = ampVelion4.Get_RL_channel(channel); break;
    case typeVelion8: result = ampVelion8.Get_RL_channel(channel); break;
    case typeCalder: result = ampCalder.Get_RL_channel(channel); break;
    case typeVelion6: result = ampVelion6.Get_RL_channel(channel); break;
    case typeVelion16:
        if (velion16Com) {
            *channel = velion16Call("GetRLChannel");
            result = 0;
        }
        break;
    default: break;
    }
    Log("GenericAmp.log", earIndex) << "Get_RL_Channel(" << *channel << ") -> " << result;
    return reportDriverResult("Get_RL_Channel", result);
}

short GenericAmp::Set_Interface_Type(short type)
{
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
    if (currentAmpType == 24)
        result |= velion16Call("SetInterfaceType", {type});
    for (int slot : {0, 1})
        Log("GenericAmp.log", slot) << "Set_interface_type(" << type << "), result = " << result;
    // With both slots in use the libraries are initialised once, by slot 0.
    const bool bothHeld = glb_data.ha1.ampType() != -1 && glb_data.ha2.ampType() != -1;
    if (!bothHeld || earIndex == 0)
        result = Initialize();
    return reportDriverResult("Set_Interface_Type", result);
}

short GenericAmp::Get_Interface_Type(short *type)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.get_interface_type(type); break;
    case typeVX3: result = ampLumbraVX3.get_interface_type(type); break;
    case typeBrisko: result = ampBrisko.Get_interface_type(type); break;
    case typeHalcyra450: result = ampHalcyra450.Get_interface_type(type); break;
    case typeTarn: result = ampTarn.Get_interface_type(type); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Get_interface_type(type); break;
    case typeTarnNr: result = ampTarnNR.Get_interface_type(type); break;
    case typeHalcyra: result = ampHalcyra.Get_interface_type(type); break;
    case typeVarnellEg: result = ampVarnellEG.Get_interface_type(type); break;
    case typeVelion4: result = ampVelion4.Get_interface_type(type); break;
    case typeVelion8: result = ampVelion8.Get_interface_type(type); break;
    case typeCalder: result = ampCalder.Get_interface_type(type); break;
    case typeVelion6: result = ampVelion6.Get_interface_type(type); break;
    case typeVelion16:
        if (velion16Com) {
            *type = velion16Call("GetInterfaceType");
            result = 0;
        }
        break;
    default: break;
    }
    return reportDriverResult("Get_Interface_Type", result);
}

short GenericAmp::Set_Platform_ID(short id)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.set_platform_id(id); break;
    case typeVX3: result = ampLumbraVX3.set_platform_id(id); break;
    case typeBrisko: result = ampBrisko.Set_platform_id(id); break;
    case typeHalcyra450: result = ampHalcyra450.Set_platform_id(id); break;
    case typeTarn: result = ampTarn.Set_platform_id(id); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Set_platform_id(id); break;
    case typeTarnNr: result = ampTarnNR.Set_platform_id(id); break;
    case typeHalcyra: result = ampHalcyra.Set_platform_id(id); break;
    case typeVarnellEg: result = ampVarnellEG.Set_platform_id(id); break;
    case typeVelion4: result = ampVelion4.Set_platform_id(id); break;
    case typeVelion8: result = ampVelion8.Set_platform_id(id); break;
    case typeVelion16: result = velion16Call("SetPlatformId", {id}); break;
    case typeVelion6: result = ampVelion6.Set_platform_id(id); break;
    default: break;
    }
    restartWriteTimer();
    return reportDriverResult("Set_Platform_ID", result);
}

short GenericAmp::LoadAndLock()
{
    short result = Load(-1, true, true);
    if (result == 0)
        result = Lock(-1);
    return reportDriverResult("LoadAndLock", result);
}
