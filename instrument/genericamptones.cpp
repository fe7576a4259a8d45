// The instrument's sound outside the fitting values: mute, the warning tones
// and voice prompts, the validation tones, the test setting, the reload from
// EEPROM and the volume control's start-up position; the tone level that the
// audiogram gives some models.
#include "instrument/genericamp.h"

#include "app/quilldata.h"

int GenericAmp::AutoReserveGain = 6;

short GenericAmp::Mute(bool setFlag)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case 2: case 5: case 1000: result = ampVX.mute(); break;
    case 6: result = ampLumbraVX3.mute(); break;
    case 7: result = ampBrisko.Mute(); break;
    case 8: result = ampHalcyra450.Mute(); break;
    case 9: result = ampTarn.Mute(); break;
    case 10: case 20: result = ampCadmo.Mute(); break;
    case 16: result = ampTarnNR.Mute(); break;
    case 18: result = ampHalcyra.Mute(); break;
    case 19: result = ampVarnellEG.Mute(); break;
    case 21: result = ampVelion4.Mute(); break;
    case 23: result = ampVelion8.Mute(); break;
    case 24: result = velion16Call("Mute"); break;
    case 100: result = ampCalder.Mute(); break;
    case 1001: result = ampVelion6.Mute(); break;
    default: break;
    }
    if (result == 0 && setFlag)
        setMuted(true);
    return reportDriverResult("Mute", result);
}

bool GenericAmp::supportsTestTone() const
{
    switch (currentAmpType) {
    case 7: case 9: case 10: case 16: case 18: case 19: case 20: case 21: case 23: case 24: case 1001:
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
    case 6: result = ampLumbraVX3.TestTone(numBeeps); break;
    case 7: result = ampBrisko.TestTone(numBeeps); break;
    case 9: result = ampTarn.TestTone(numBeeps); break;
    case 10: case 20: result = ampCadmo.TestTone(numBeeps); break;
    case 16: result = ampTarnNR.TestTone(numBeeps); break;
    case 18: result = ampHalcyra.TestTone(numBeeps); break;
    case 19: result = ampVarnellEG.TestTone(numBeeps); break;
    case 21: result = ampVelion4.TestTone(numBeeps); break;
    case 23: result = ampVelion8.TestTone(numBeeps); break;
    case 24: result = velion16Call("TestTone", {numBeeps}); break;
    case 1001: result = ampVelion6.TestTone(numBeeps); break;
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
    case 6: result = ampLumbraVX3.GetEEPROMData(); break;
    case 7: result = ampBrisko.GetEEPROMData(); break;
    case 9: result = ampTarn.GetEEPROMData(); break;
    case 10: case 20: result = ampCadmo.GetEEPROMData(); break;
    case 16: result = ampTarnNR.GetEEPROMData(); break;
    case 18: result = ampHalcyra.GetEEPROMData(); break;
    case 19: result = ampVarnellEG.GetEEPROMData(); break;
    case 21: result = ampVelion4.GetEEPROMData(); break;
    case 23: result = ampVelion8.GetEEPROMData(); break;
    case 24: result = velion16Call("GetEepromData"); break;
    case 1001: result = ampVelion6.GetEEPROMData(); break;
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
    case 7: result = ampBrisko.SetValidationMode(mode); break;
    case 10: case 20: result = ampCadmo.SetValidationMode(mode); break;
    case 23: result = ampVelion8.SetValidationMode(mode); break;
    case 24: result = velion16Call("SetValidationMode", {mode}); break;
    case 1001: result = ampVelion6.SetValidationMode(mode); break;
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
    case 7: result = ampBrisko.PlayTone(frequency, level, duration); break;
    case 10: case 20: result = ampCadmo.PlayTone(frequency, level, duration); break;
    case 23: result = ampVelion8.PlayTone(frequency, level, duration); break;
    case 24: result = velion16Call("PlayTone", {frequency, level, duration}); break;
    case 1001: result = ampVelion6.PlayValidationTone(frequency, level, duration); break;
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
    case 2: case 5: case 1000: result = ampVX.SetToTest(version, manufacturer); break;
    case 6: result = ampLumbraVX3.SetToTest(version, manufacturer); break;
    case 7: result = ampBrisko.SetToTest(version, manufacturer); break;
    case 9: result = ampTarn.SetToTest(version, manufacturer); break;
    case 10: case 20: result = ampCadmo.SetToTest(version, manufacturer); break;
    case 16: result = ampTarnNR.SetToTest(version, manufacturer); break;
    case 18: result = ampHalcyra.SetToTest(version, manufacturer); break;
    case 19: result = ampVarnellEG.SetToTest(version, manufacturer); break;
    case 21: result = ampVelion4.SetToTest(version, manufacturer); break;
    case 23: result = ampVelion8.SetToTest(version, manufacturer); break;
    case 24: result = velion16Call("SetToTest", {version, manufacturer}); break;
    case 1001: result = ampVelion6.SetToTest(version, manufacturer); break;
    default: break;
    }
    return reportDriverResult("SetToTest", result);
}

short GenericAmp::SetVC_Start(short value, bool restartTimer)
{
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case 7:
        result = ampBrisko.SetVC_Start(value);
        break;
    case 10:
        if (hasVolumeControl() && vcStartup != get_a_config("VC_Startup")) {
            result = ampCadmo.SetVC_Start(value);
            if (get_a_config("VC_MAP") >= 2)
                warnOfNewVcStartup();
        }
        break;
    case 21: case 23:
        set_a_config_short("VC_Startup", value);
        result = 0;
        break;
    case 1001:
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
