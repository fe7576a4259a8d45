// The instrument's sound outside the fitting values: mute, the warning tones
// and voice prompts, the validation tones, the test setting, the reload from
// EEPROM and the volume control's start-up position; the tone level that the
// audiogram gives some models.
#include "instrument/genericamp.h"

#include "app/quilldata.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

int GenericAmp::AutoReserveGain = 6;

short GenericAmp::Mute(bool setFlag)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.mute(); break;
    case typeVX3: result = ampLumbraVX3.mute(); break;
    case typeBrisko: result = ampBrisko.Mute(); break;
    case typeHalcyra450: result = ampHalcyra450.Mute(); break;
    case typeTarn: result = ampTarn.Mute(); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Mute(); break;
    case typeTarnNr: result = ampTarnNR.Mute(); break;
    case typeHalcyra: result = ampHalcyra.Mute(); break;
    case typeVarnellEg: result = ampVarnellEG.Mute(); break;
    case typeVelion4: result = ampVelion4.Mute(); break;
    case typeVelion8: result = ampVelion8.Mute(); break;
    case typeVelion16: result = velion16Call("Mute"); break;
    case typeCalder: result = ampCalder.Mute(); break;
    case typeVelion6: result = ampVelion6.Mute(); break;
    default: break;
    }
    if (result == 0 && setFlag)
        setMuted(true);
    return reportDriverResult("Mute", result);
}

bool GenericAmp::supportsTestTone() const
{
    switch (currentAmpType) {
    case typeBrisko: case typeTarn: case typeCadmo: case typeTarnNr: case typeHalcyra: case typeVarnellEg:
    case typeCadmo4: case typeVelion4: case typeVelion8: case typeVelion16: case typeVelion6:
        return true;
    default:
        return false;
    }
}

short GenericAmp::TestTone(short numBeeps)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVX3: result = ampLumbraVX3.TestTone(numBeeps); break;
    case typeBrisko: result = ampBrisko.TestTone(numBeeps); break;
    case typeTarn: result = ampTarn.TestTone(numBeeps); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.TestTone(numBeeps); break;
    case typeTarnNr: result = ampTarnNR.TestTone(numBeeps); break;
    case typeHalcyra: result = ampHalcyra.TestTone(numBeeps); break;
    case typeVarnellEg: result = ampVarnellEG.TestTone(numBeeps); break;
    case typeVelion4: result = ampVelion4.TestTone(numBeeps); break;
    case typeVelion8: result = ampVelion8.TestTone(numBeeps); break;
    case typeVelion16: result = velion16Call("TestTone", {numBeeps}); break;
    case typeVelion6: result = ampVelion6.TestTone(numBeeps); break;
    default: break;
    }
    return reportDriverResult("TestTone", result);
}

short GenericAmp::TestPrompt(short numBeeps, short prompt1, short prompt2)
{
    Set_RL_Channel(false);
    const short result = currentAmpType == 23 ? ampVelion8.TestPrompt(numBeeps, prompt1, prompt2) : short(-2);
    return reportDriverResult("TestPrompt", result);
}

short GenericAmp::GetEEPROMData()
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVX3: result = ampLumbraVX3.GetEEPROMData(); break;
    case typeBrisko: result = ampBrisko.GetEEPROMData(); break;
    case typeTarn: result = ampTarn.GetEEPROMData(); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.GetEEPROMData(); break;
    case typeTarnNr: result = ampTarnNR.GetEEPROMData(); break;
    case typeHalcyra: result = ampHalcyra.GetEEPROMData(); break;
    case typeVarnellEg: result = ampVarnellEG.GetEEPROMData(); break;
    case typeVelion4: result = ampVelion4.GetEEPROMData(); break;
    case typeVelion8: result = ampVelion8.GetEEPROMData(); break;
    case typeVelion16: result = velion16Call("GetEepromData"); break;
    case typeVelion6: result = ampVelion6.GetEEPROMData(); break;
    default: break;
    }
    restoreMuteState();
    return reportDriverResult("GetEEPROMData", result);
}

short GenericAmp::SetValidationMode(short mode)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeBrisko: result = ampBrisko.SetValidationMode(mode); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.SetValidationMode(mode); break;
    case typeVelion8: result = ampVelion8.SetValidationMode(mode); break;
    case typeVelion16: result = velion16Call("SetValidationMode", {mode}); break;
    case typeVelion6: result = ampVelion6.SetValidationMode(mode); break;
    default: break;
    }
    restartWriteTimer();
    return reportDriverResult("SetValidationMode", result);
}

short GenericAmp::PlayTone(short frequency, short level, short duration)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeBrisko: result = ampBrisko.PlayTone(frequency, level, duration); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.PlayTone(frequency, level, duration); break;
    case typeVelion8: result = ampVelion8.PlayTone(frequency, level, duration); break;
    case typeVelion16: result = velion16Call("PlayTone", {frequency, level, duration}); break;
    case typeVelion6: result = ampVelion6.PlayValidationTone(frequency, level, duration); break;
    default: break;
    }
    return reportDriverResult("PlayTone", result);
}

short GenericAmp::SetToTest()
{
    constexpr short version = 1;
    constexpr short manufacturer = 0;
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.SetToTest(version, manufacturer); break;
    case typeVX3: result = ampLumbraVX3.SetToTest(version, manufacturer); break;
    case typeBrisko: result = ampBrisko.SetToTest(version, manufacturer); break;
    case typeTarn: result = ampTarn.SetToTest(version, manufacturer); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.SetToTest(version, manufacturer); break;
    case typeTarnNr: result = ampTarnNR.SetToTest(version, manufacturer); break;
    case typeHalcyra: result = ampHalcyra.SetToTest(version, manufacturer); break;
    case typeVarnellEg: result = ampVarnellEG.SetToTest(version, manufacturer); break;
    case typeVelion4: result = ampVelion4.SetToTest(version, manufacturer); break;
    case typeVelion8: result = ampVelion8.SetToTest(version, manufacturer); break;
    case typeVelion16: result = velion16Call("SetToTest", {version, manufacturer}); break;
    case typeVelion6: result = ampVelion6.SetToTest(version, manufacturer); break;
    default: break;
    }
    return reportDriverResult("SetToTest", result);
}

short GenericAmp::SetVC_Start(short value, bool restartTimer)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeBrisko:
        result = ampBrisko.SetVC_Start(value);
        break;
    case typeCadmo:
        if (hasVolumeControl() && vcStartup != get_a_config("VC_Startup")) {
            result = ampCadmo.SetVC_Start(value);
            if (get_a_config("VC_MAP") >= 2)
                warnOfNewVcStartup();
        }
        break;
    case typeVelion4: case typeVelion8:
        set_a_config_short("VC_Startup", value);
        result = 0;
        break;
    case typeVelion6:
        set_a_config_short("VC_StartUp", value);
        result = 0;
        break;
    default:
        break;
    }
    if (restartTimer)
        restartWriteTimer();
    return reportDriverResult("SetVC_Start", result);
}

void GenericAmp::warnOfNewVcStartup()
{
    // On the tuning page with automatic loading the message belongs to the
    // configuration editor's window; the main window chooses.
    const QString title = earIndex == 0 ? tr("Right Instrument Volume Changed") : tr("Left Instrument Volume Changed");
    const QString text = earIndex == 0
                             ? tr("A new VC Startup value has been loaded to the Right instrument. The volume control "
                                  "is now at the VC start up level.\n\nRead the Right instrument to see the new "
                                  "response.")
                             : tr("A new VC Startup value has been loaded to the Left instrument. The volume control "
                                  "is now at the VC start up level.\n\nRead the Left instrument to see the new "
                                  "response.");
    glb_data.screens().warning("Cadmo_SetVC_Start", title, text, false,
                               ScreenServices::Over::ConfigEditorOnTuningPage);
}

short GenericAmp::ResetBootStatus()
{
    Set_RL_Channel(false);
    return reportDriverResult("ResetBootStatus", -2);
}

void GenericAmp::setAutoReserveGain(int value)
{
    AutoReserveGain = value;
}

int GenericAmp::autoReserveGain()
{
    return AutoReserveGain;
}

void GenericAmp::EnvMod()
{
    for (short program = 0; program <= 5; ++program)
        set_a_param(program, "EnvMod", -1);
}

void GenericAmp::setToneLevelFromAudiogram(float a, float b, float c)
{
    if (glb_data.manufacturerId() != 39 || (modelId != 1030 && modelId != 1031))
        return;
    const float mean = (a + b + c) / 3;
    const int level = qBound(0, int((mean - 5) / 5), 6);
    if (currentAmpType != 24)
        set_a_config_short("Tone_Level", short(level));
}
