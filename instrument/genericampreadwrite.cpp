// Reading, writing and locking the instrument, and switching its sound on: the
// family library's image moves to or from the instrument; the maps reach that
// image through the parameter store's record transfers.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/family.h"
#include "instrument/slotresult.h"

namespace
{

const char *yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

short GenericAmp::Read(short page)
{
    if (noLiveInstrument)
        return slotNoLiveInstrument;
    selectOwnChannel();
    const short result = runFamily(&Family::read, *this, page);
    Log("GenericAmp.log", earIndex) << "Read(page = " << page << ") -> " << result;
    if (result == 0) {
        takeDriverRecords();
        // The maps now hold what the instrument holds.
        valuesRefused = false;
        vcStartup = get_a_config("VC_Startup");
        setDeviceSync(true);
        restoreMuteState();
        clearFRArrayCache();
    }
    return reportDriverResult("Read", result);
}

short GenericAmp::Load(short page, bool setMuteAsBefore, bool doActivate)
{
    if (noLiveInstrument)
        return slotNoLiveInstrument;
    Log("GenericAmp.log", earIndex) << "Load(): page = " << page;
    Log("GenericAmp.log", earIndex) << "Load(): setMuteAsBefore = " << yesNo(setMuteAsBefore);
    Log("GenericAmp.log", earIndex) << "Load(): doActivate = " << yesNo(doActivate);
    selectOwnChannel();
    // Its answer is the flag looked at next.
    static_cast<void>(validateInstrument());
    if (!instrumentValidated)
        return slotNotValidated;
    // A family without a write has written nothing, whatever the validation
    // answered.
    const short result = runFamily(&Family::load, *this, page, doActivate);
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

short GenericAmp::Lock(short page)
{
    if (noLiveInstrument)
        return slotNoLiveInstrument;
    if (!instrumentValidated)
        return slotNotValidated;
    selectOwnChannel();
    RowNotice notice = RowNotice::none;
    const short result = runFamily(&Family::lock, *this, page, notice);
    tellRowNotice(notice, drivesLeftEar());
    if (result == 0) {
        setDeviceSync(true);
        restoreMuteState();
    }
    Log("GenericAmp.log", earIndex) << "GenericAmp::Lock(page = " << page << ") -> " << result;
    return reportDriverResult("Lock", result);
}

short GenericAmp::Audio_On()
{
    if (noLiveInstrument)
        return slotNoLiveInstrument;
    selectOwnChannel();
    muted = false;
    const short p = short(instrumentProgram());
    const short result = runFamily(&Family::audioOn, *this, p);
    Log("GenericAmp.log", earIndex) << "Audio_On() -> " << result;
    return reportDriverResult("Audio_On", result);
}
