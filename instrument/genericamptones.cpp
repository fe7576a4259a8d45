// The instrument's sound outside the fitting values: mute, the warning tones
// and voice prompts, the validation tones, the test setting, the reload from
// EEPROM and the volume control's start-up position; the tone level that the
// audiogram gives some models.
#include "instrument/genericamp.h"

#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "instrument/family.h"
#include "instrument/velion8.h"

using namespace AmpTypeCode;

// Static, so the slots of both ears share one value.
int GenericAmp::AutoReserveGain = 6;

// The slot is marked as muted only if the driver succeeded and the caller asked for it. With
// setFlag false the sound goes off while the remembered state stays as it was.
short GenericAmp::Mute(bool setFlag)
{
    selectOwnChannel();
    const short result = runFamily(&Family::mute, *this);
    if (result == 0 && setFlag)
        setMuted(true);
    return reportDriverResult("Mute", result);
}

bool GenericAmp::supportsTestTone() const
{
    return familyValues(currentAmpType).testTone;
}

short GenericAmp::TestTone(short numBeeps)
{
    selectOwnChannel();
    const short result = runFamily(&Family::testTone, *this, numBeeps);
    return reportDriverResult("TestTone", result);
}

// Prompts exist for one family only; for the others -2 is the answer and no driver is called.
short GenericAmp::TestPrompt(short numBeeps, short prompt1, short prompt2)
{
    selectOwnChannel();
    const short result = currentAmpType == typeVelion8
        ? ampVelion8.TestPrompt(numBeeps, prompt1, prompt2)
        : short(-2);
    return reportDriverResult("TestPrompt", result);
}

// The mute state is restored even when the reload fails, unlike in Read, Load and Lock, which do
// so only after success.
short GenericAmp::GetEEPROMData()
{
    selectOwnChannel();
    const short result = runFamily(&Family::eepromData, *this);
    restoreMuteState();
    return reportDriverResult("GetEEPROMData", result);
}

// The timer for the delayed write starts again whatever the driver answered.
short GenericAmp::SetValidationMode(short mode)
{
    selectOwnChannel();
    const short result = runFamily(&Family::setValidationMode, *this, mode);
    restartWriteTimer();
    return reportDriverResult("SetValidationMode", result);
}

short GenericAmp::PlayTone(short frequency, short level, short duration)
{
    selectOwnChannel();
    const short result = runFamily(&Family::playTone, *this, frequency, level, duration);
    return reportDriverResult("PlayTone", result);
}

short GenericAmp::SetToTest()
{
    constexpr short version = 1;
    constexpr short manufacturer = 0;
    selectOwnChannel();
    const short result = runFamily(&Family::setToTest, *this, version, manufacturer);
    return reportDriverResult("SetToTest", result);
}

// The family may report through the notice that it acted on something besides the value; this is
// passed on before the result is looked at, so a failed call can still tell it. A caller that
// passes restartTimer as false leaves a running write timer alone.
short GenericAmp::SetVC_Start(short value, bool restartTimer)
{
    selectOwnChannel();
    RowNotice notice = RowNotice::none;
    const short result = runFamily(&Family::setVcStart, *this, value, notice);
    tellRowNotice(notice, drivesLeftEar());
    if (restartTimer)
        restartWriteTimer();
    return reportDriverResult("SetVC_Start", result);
}

short GenericAmp::ResetBootStatus()
{
    selectOwnChannel();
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

// Applies to two models of one manufacturer and leaves the configuration of all others untouched.
void GenericAmp::setToneLevelFromAudiogram(float a, float b, float c)
{
    if (glb_data.manufacturerId() != 39 || (modelId != 1030 && modelId != 1031))
        return;
    const float mean = (a + b + c) / 3;
    // One level for each 5 above 5, cut to a whole number and held within 0 to 6. The inputs 20,
    // 25 and 30 have the mean 25 and give (25 - 5) / 5 = 4; a mean below 10 gives 0, and one of 35
    // or more gives 6.
    const int level = qBound(0, int((mean - 5) / 5), 6);
    if (currentAmpType != typeVelion16)
        set_a_config_short("Tone_Level", short(level));
}
