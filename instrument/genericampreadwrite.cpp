// Reading, writing and locking the instrument, and switching its sound on: the
// family library's image moves to or from the instrument; the maps reach that
// image through the parameter store's record transfers.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

namespace {

const char *yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

short GenericAmp::Read(short page)
{
    if (noLiveInstrument)
        return 2;
    short result = -2;
    Set_RL_Channel(false);
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.read(page); break;
    case typeVX3: result = ampLumbraVX3.read(page); break;
    case typeBrisko: result = ampBrisko.Read(page); break;
    case typeHalcyra450: result = ampHalcyra450.Read(); break;
    case typeTarn: result = ampTarn.Read(page); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Read(page); break;
    case typeTarnNr: result = ampTarnNR.Read(page); break;
    case typeHalcyra: result = ampHalcyra.Read(page); break;
    case typeVarnellEg: result = ampVarnellEG.Read(page); break;
    case typeVelion4: result = ampVelion4.Read(page); break;
    case typeVelion8: result = ampVelion8.Read(page); break;
    case typeVelion16: result = velion16Call("Read"); break;
    case typeCalder: result = ampCalder.Read(page); break;
    case typeVelion6: result = readVelion6(page); break;
    default: break;
    }
    Log("GenericAmp.log", earIndex) << "Read(page = " << page << ") -> " << result;
    if (result == 0) {
        Get_Params();
        Get_Config();
        configATCafterGetParamConfig(true);
        vcStartup = get_a_config("VC_Startup");
        setDeviceSync(true);
        restoreMuteState();
        clearFRArrayCache();
    }
    return reportDriverResult("Read", result);
}

short GenericAmp::readVelion6(short page)
{
    short result = ampVelion6.ReadParams();
    if (result == 0)
        result = ampVelion6.ReadConfig();
    if (result == 0 && page == -1)
        result = ampVelion6.ReadMDA();
    return result;
}

short GenericAmp::Load(short page, bool setMuteAsBefore, bool doActivate)
{
    if (noLiveInstrument)
        return 2;
    Log("GenericAmp.log", earIndex) << "Load(): page = " << page;
    Log("GenericAmp.log", earIndex) << "Load(): setMuteAsBefore = " << yesNo(setMuteAsBefore);
    Log("GenericAmp.log", earIndex) << "Load(): doActivate = " << yesNo(doActivate);
    Set_RL_Channel(false);
    validateInstrument();
    if (!instrumentValidated)
        return 10;
    // A family without a write has written nothing, whatever the validation
    // answered.
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.load(page); break;
    case typeVX3: result = ampLumbraVX3.load(page); break;
    case typeBrisko:
        SetVC_Start(short(get_a_config("VC_Startup")), false);
        result = ampBrisko.Load(page);
        break;
    case typeHalcyra450: result = ampHalcyra450.Load(page); break;
    case typeTarn: result = ampTarn.Load(page); break;
    case typeCadmo: case typeCadmo4:
        SetVC_Start(short(get_a_config("VC_Startup")), false);
        result = ampCadmo.Load(page);
        break;
    case typeTarnNr: result = ampTarnNR.Load(page); break;
    case typeHalcyra: result = ampHalcyra.Load(page); break;
    case typeVarnellEg: result = ampVarnellEG.Load(page); break;
    case typeVelion4: result = loadVelion4(page); break;
    case typeVelion8:
        if (tipVentTypeChanged || tubingTypeChanged) {
            Set_Config(0);
            tipVentTypeChanged = false;
            tubingTypeChanged = false;
        }
        result = ampVelion8.Load(page);
        break;
    case typeVelion16: result = velion16Call("Load"); break;
    case typeCalder:
        if (doActivate)
            ampCalder.Activate();
        result = ampCalder.Load();
        break;
    case typeVelion6: result = loadVelion6(page); break;
    default: break;
    }
    if (result == 0) {
        valuesCorrected = false;
        setDeviceSync(true);
        if (setMuteAsBefore)
            restoreMuteState();
        vcStartup = get_a_config("VC_Startup");
        glb_data.screens().instrumentWritten(earIndex);
    }
    return reportDriverResult("Load", result);
}

short GenericAmp::loadVelion4(short page)
{
    Log("GenericAmp.log", earIndex) << "Load(): KRT side: Vent Type = " << short(tipVentType)
                                    << ", Tubing Type = " << short(tubingType);
    if (tipVentTypeChanged || tubingTypeChanged || page == 1) {
        Log("GenericAmp.log", earIndex) << "Load(): will load all because: isTipVentTypeChanged() = "
                                        << yesNo(tipVentTypeChanged) << ", isTubingTypeChanged() = "
                                        << yesNo(tubingTypeChanged);
        return ampVelion4.Load(-1);
    }
    return ampVelion4.Load(0);
}

short GenericAmp::loadVelion6(short page)
{
    Log("GenericAmp.log", earIndex) << "Load(): isTipVentTypeChanged() = " << yesNo(tipVentTypeChanged)
                                    << "  isTubingTypeChanged() = " << yesNo(tubingTypeChanged)
                                    << ", isTipVentTypeChanged() = " << yesNo(tipVentTypeChanged);
    short result = ampVelion6.LoadParams();
    if (result == 0)
        result = ampVelion6.LoadConfig();
    if (result == 0 && (tipVentTypeChanged || tubingTypeChanged || page == 1)) {
        Log("GenericAmp.log", earIndex) << "Load(): loading MDA. KRT side: Vent Type = " << tipVentType
                                        << ", Tubing Type = " << tubingType;
        result = ampVelion6.LoadMDA();
    }
    return result;
}

short GenericAmp::Lock(short page)
{
    if (noLiveInstrument)
        return 2;
    if (!instrumentValidated)
        return 10;
    short result = -2;
    Set_RL_Channel(false);
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.lock(); break;
    case typeVX3: result = ampLumbraVX3.lock(); break;
    case typeBrisko: result = ampBrisko.Lock(); break;
    case typeHalcyra450: result = ampHalcyra450.Lock(); break;
    case typeTarn: result = ampTarn.Lock(); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Lock(); break;
    case typeTarnNr: result = ampTarnNR.Lock(); break;
    case typeHalcyra: result = ampHalcyra.Lock(); break;
    case typeVarnellEg:
        result = ampVarnellEG.Lock(page);
        if (result == 0)
            clearTypeChangedMarks();
        break;
    case typeVelion4: result = lockVelion4(page); break;
    case typeVelion8: result = ampVelion8.Lock(); break;
    case typeVelion16: result = velion16Call("Lock"); break;
    case typeCalder: result = lockCalder(page); break;
    case typeVelion6: result = lockVelion6(page); break;
    default: break;
    }
    if (result == 0) {
        setDeviceSync(true);
        restoreMuteState();
    }
    Log("GenericAmp.log", earIndex) << "GenericAmp::Lock(page = " << page << ") -> " << result;
    return reportDriverResult("Lock", result);
}

void GenericAmp::clearTypeChangedMarks()
{
    tipVentTypeChanged = false;
    tubingTypeChanged = false;
}

short GenericAmp::lockVelion4(short page)
{
    const bool full = tipVentTypeChanged || tubingTypeChanged || page == 1;
    const short result = ampVelion4.Lock(page);
    if (result == 0)
        clearTypeChangedMarks();
    if (full && mdaPasscodeErrorV4) {
        showPasscodeError();
        mdaPasscodeErrorV4 = false;
    }
    return result;
}

short GenericAmp::lockVelion6(short page)
{
    short result = ampVelion6.LockParams();
    if (result == 0)
        result = ampVelion6.LockConfig();
    if (result == 0 && (tipVentTypeChanged || tubingTypeChanged || page == 1)) {
        result = ampVelion6.LockMDA();
        if (result == 0)
            clearTypeChangedMarks();
        if (mdaPasscodeErrorV6) {
            showPasscodeError();
            mdaPasscodeErrorV6 = false;
        }
    }
    return result;
}

short GenericAmp::lockCalder(short page)
{
    if (page == -2 || page == -1) {
        const short result = ampCalder.Lock(0);
        return result == 0 ? ampCalder.Lock(2) : result;
    }
    return ampCalder.Lock(page >= 0 && page <= 2 ? page : 0);
}

void GenericAmp::showPasscodeError()
{
    glb_data.screens().critical("MDA Error", tr("MDA Passcode error!"),
                                tr("Password for Instrument Manufactures Data set to unknown value. Unable to "
                                   "program device fully!\n"),
                                false);
}

short GenericAmp::Audio_On()
{
    if (noLiveInstrument)
        return 2;
    short result = -2;
    Set_RL_Channel(false);
    muted = false;
    const short p = short(instrumentProgram());
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.audio_on(); break;
    case typeVX3: result = ampLumbraVX3.audio_on(); break;
    case typeBrisko: result = ampBrisko.Audio_on(); break;
    case typeHalcyra450: result = ampHalcyra450.Audio_on(p); break;
    case typeTarn: result = ampTarn.Audio_on(p); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Audio_on(p); break;
    case typeTarnNr: result = ampTarnNR.Audio_on(p); break;
    case typeHalcyra: result = ampHalcyra.Audio_on(p); break;
    case typeVarnellEg: result = ampVarnellEG.Audio_on(p); break;
    case typeVelion4: result = ampVelion4.Audio_on(p); break;
    case typeVelion8: result = ampVelion8.Audio_on(p); break;
    case typeVelion16: result = velion16Call("AudioOn", {p}); break;
    case typeCalder: result = ampCalder.Activate(); break;
    case typeVelion6: result = ampVelion6.Audio_on(p); break;
    default: break;
    }
    Log("GenericAmp.log", earIndex) << "Audio_On() -> " << result;
    return reportDriverResult("Audio_On", result);
}
