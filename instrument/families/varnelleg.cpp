// VarnellEG: four channels whose responses travel with the programmer's side;
// the model id and the tubing and tip types in its manufacturer data, which is
// written back only when it was read; a moded volume control.
#include "instrument/varnelleg.h"
#include "app/log.h"
#include "drivers/common/writeguard.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

namespace familyrows
{

namespace
{

constexpr DetectionKeys varnellDetection {
    { "Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "MANF_ID" }, 10
};
constexpr VcModedKeys varnellEgKeys { "VC_Stepsize", "VC_NumSteps", "VC_Stepsize" };

constexpr FamilyValues varnellEgValues
    = FamilyValues {}
          .withChannels(4)
          .withProgramSlots(5)
          .withTelecoilInput(2)
          .withTestTone()
          .withFixedCoilProgram()
          .withModelIdKey("reserved1")
          .withTubeTipKey("MANF_reserve_10")
          .withWholeInputEntries()
          .withPreampRule(PreampRule::secondUnlessSwapped)
          .withDetectionKeys(varnellDetection)
          .withDemoToneKey("Switch_Tone")
          .withVcModedKeys(&varnellEgKeys)
          .withCloudSessions()
          .withVcIndicator(VcIndicator::Shown)
          .withBandPoints(&fourChannelBands)
          .withScreens(ScreenRules {}.withStepSizeOfRange().withSaveStateReminder(
              SaveStateReminder::vcOrPrograms));

short lockVarnellEg(GenericAmp &amp, short page, RowNotice &)
{
    const short result = amp.ampVarnellEG.Lock(page);
    if (result == 0)
        amp.clearTypeChanges();
    return result;
}

short readVarnellEgMda(GenericAmp &amp, short version)
{
    EG_MDA scratch {};
    return amp.ampVarnellEG.Get_MDA(version, &scratch);
}

// The record is written back only when the read filled it: otherwise the
// read's failure is the result and nothing is written.
short setVarnellEgModelId(GenericAmp &amp, short version)
{
    EG_MDA mda {};
    const short read = amp.ampVarnellEG.Get_MDA(version, &mda);
    if (read != 0)
        return read;
    mda.reserved1 = int16_t(amp.modelId);
    mda.test = drivercommon::manufacturingWriteGuard;
    return amp.ampVarnellEG.Set_MDA(version, &mda);
}

// A record that the read did not fill would put unread identity and serial
// words into the instrument.
void writeVarnellEgTubeTip(GenericAmp &amp, int tubing, int tipVent)
{
    EG_MDA mda {};
    // A record the read did not fill would write zeros over the manufacturer data.
    if (amp.ampVarnellEG.Get_MDA(recordVersion, &mda) != 0)
        return;
    mda.test = drivercommon::manufacturingWriteGuard;
    mda.MANF_reserve_10 = packedTubeTip(mda.MANF_reserve_10, tubing, tipVent);
    Log("GenericAmp.log", amp.earIndex)
        << "setManfReservedTipAndTubeInDevice(): eg_mda.MANF_reserve_10 = "
        << int(mda.MANF_reserve_10);
    // The wrapper logs a refused write of the reserved word.
    static_cast<void>(amp.ampVarnellEG.Set_MDA(recordVersion, &mda));
}

// The library holds an out-of-range value at its limit in the record it keeps
// and answers 100 plus the number of the last field held (1 to 27).
RecordAnswer varnellEgRecordAnswer(short result)
{
    if (result > 100 && result <= 127)
        return RecordAnswer::corrected;
    return wholeRecordAnswer(result);
}

} // namespace

Family varnellEg()
{
    constexpr auto w = &slotWrapper<::Varnell_EG>;
    using W = Varnell_EG;
    // Its responses travel with the programmer's side.
    constexpr bool sided = true;
    Family f = capitalisedFamily<w>(AmpTypeCode::typeVarnellEg);
    f.lock = lockVarnellEg;
    f.recordAnswer = varnellEgRecordAnswer;
    f.modelledResponse = modelledResponse<w, &W::Get_FR_array, sided>;
    f.setMicResponse = sendResponse<w, &W::Set_mic_response, sided>;
    f.setRecResponse = sendResponse<w, &W::Set_rec_response, sided>;
    f.modelledIntResponse = modelledIntResponse<w, &W::Get_IntFR_array, sided>;
    f.setMicResponseInt = sendIntResponse<w, &W::Set_mic_response_Int, sided>;
    f.setRecResponseInt = sendIntResponse<w, &W::Set_rec_response_Int, sided>;
    f.initialize = initializeLibraries;
    addManufacturerData(f,
        { readVarnellEgMda, setVarnellEgModelId, detectTubeTip<w, &W::Detect, 52>,
            writeVarnellEgTubeTip,
            [](GenericAmp &amp) { return amp.getEG_CouplerTypeFromMDA(); } });
    f.factoryFile = &GenericAmp::openVarnellEgPgmFile;
    f.configDefaults = &GenericAmp::setConfigDefaultsVarnellEG;
    f.programDefaults = &GenericAmp::setProgramDefaultsVarnellEG;
    addLayouts(f, configrecordlayouts::varnellEG, paramrecordlayouts::varnellEG,
        tuningarraylinks::varnellEg);
    f.audioOn = call<w, &W::Audio_on>;
    f.hasVc = vcMapped;
    f.vcRangeDb = modedRange;
    f.vcStepSizeDb = modedStep;
    f.values = varnellEgValues;
    return f;
}

} // namespace familyrows
