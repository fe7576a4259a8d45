// Velion6: six channels that move their parameters, configuration and
// manufacturer data apart; its model id and its tubing and tip types in the
// manufacturer data behind a pass code; the Velion volume control.
#include "instrument/velion6.h"
#include "app/log.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"
#include "instrument/rawrecord.h"

namespace familyrows
{

namespace
{

constexpr BandPoints velion6Bands { 2, 2, 2, 2, 2, 2, 12, 0, 12 };

constexpr FamilyValues velion6Values
    = FamilyValues {}
          .withChannels(6)
          .withProgramSlots(5)
          .withTestTone()
          .withModelIdKey("ModelID")
          .withTubeTipKey("MANF_reserve_6")
          .withWholeInputEntries()
          .withPlatformId(20)
          .withPreampRule(PreampRule::secondForCoil)
          .withAtcKeys(AtcKeys { "Auto_Telecoil_Enable" })
          .withDetectionKeys(velionDetection)
          .withDemoToneKey("Program_Beep_Enable")
          .withVcModedKeys(&velion46Keys)
          .withVcIndicator(VcIndicator::Shown)
          .withBandPoints(&velion6Bands)
          .withScreens(ScreenRules {}
                           .withVelionVc()
                           .withProgramStartKey("Program_StartUp")
                           .withVcStartKey("VC_StartUp")
                           .withInactiveVcHasNoValues()
                           .withStartupStepTexts()
                           .withDemoToneName("Program Change Beeps"));

constexpr short wrongPasscode = 3;
constexpr char velion6VcStartupKey[] = "VC_StartUp";

using Velion6Mda = RawRecord<velion6mda::bytes>;

short readVelion6(GenericAmp &amp, short page)
{
    short result = amp.ampVelion6.ReadParams();
    if (result == 0)
        result = amp.ampVelion6.ReadConfig();
    if (result == 0 && page == -1)
        result = amp.ampVelion6.ReadMDA();
    return result;
}

short loadVelion6(GenericAmp &amp, short page, bool)
{
    Log("GenericAmp.log", amp.earIndex)
        << "Load(): isTipVentTypeChanged() = " << yesNo(amp.isTipVentTypeChanged())
        << "  isTubingTypeChanged() = " << yesNo(amp.isTubingTypeChanged())
        << ", isTipVentTypeChanged() = " << yesNo(amp.isTipVentTypeChanged());
    short result = amp.ampVelion6.LoadParams();
    if (result == 0)
        result = amp.ampVelion6.LoadConfig();
    if (result == 0 && (typesChanged(amp) || page == 1)) {
        Log("GenericAmp.log", amp.earIndex)
            << "Load(): loading MDA. KRT side: Vent Type = " << amp.tipVentType
            << ", Tubing Type = " << amp.tubingType;
        result = amp.ampVelion6.LoadMDA();
    }
    return result;
}

// A lock that reaches the manufacturer data tells of a refused pass code.
short lockVelion6(GenericAmp &amp, short page, RowNotice &notice)
{
    short result = amp.ampVelion6.LockParams();
    if (result == 0)
        result = amp.ampVelion6.LockConfig();
    if (result == 0 && (typesChanged(amp) || page == 1)) {
        result = amp.ampVelion6.LockMDA();
        if (result == 0)
            amp.clearTypeChanges();
        if (amp.takePasscodeRefusedV6())
            notice = RowNotice::mdaPasscodeRefused;
    }
    return result;
}

// The manufacturer data read with the pass code; a wrong pass code is kept
// for the next full write to tell.
short readMda(GenericAmp &amp, short version, Velion6Mda &mda)
{
    const short result
        = amp.ampVelion6.Get_MDA(int16_t(amp.mdaPasscodeV6), version, mda.as<Velion6_MDA>());
    if (result == wrongPasscode)
        amp.notePasscodeRefusedV6();
    return result;
}

short readVelion6Mda(GenericAmp &amp, short version)
{
    Velion6Mda scratch;
    return readMda(amp, version, scratch);
}

// The record is written back only when the read filled it: otherwise the
// read's failure is the result and nothing is written.
short setVelion6ModelId(GenericAmp &amp, short version)
{
    Velion6Mda mda;
    const short read = readMda(amp, version, mda);
    if (read != 0)
        return read;
    mda.setShortWord(velion6mda::modelId, int16_t(amp.modelId));
    mda.setShortWord(velion6mda::passCode, int16_t(amp.mdaPasscodeV6));
    return amp.ampVelion6.Set_MDA(version, mda.as<Velion6_MDA>());
}

void writeVelion6TubeTip(GenericAmp &amp, int tubing, int tipVent)
{
    const int16_t passcode = int16_t(amp.mdaPasscodeV6);
    Velion6Mda mda;
    // A record the read did not fill would write zeros over the manufacturer
    // data; a refused pass code is kept for the next full lock to tell.
    if (readMda(amp, recordVersion, mda) != 0)
        return;
    const int16_t packed
        = int16_t(packedTubeTip(mda.shortWord(velion6mda::reserve(5)), tubing, tipVent));
    mda.setShortWord(velion6mda::passCode, passcode);
    mda.setShortWord(velion6mda::reserve(5), packed);
    Log("GenericAmp.log", amp.earIndex)
        << "setManfReservedTipAndTubeInDevice(): v6_mda.MANF_reserve[5] = " << packed
        << ", now ampVelion6.Set_MDA()";
    // Logged here; a refused pass code is told by the next full write.
    static_cast<void>(amp.reportDriverResult(
        "setV6_CouplerTypeToMDA( int value, short passcode ) just ampVelion6.Set_MDA() -> ",
        amp.ampVelion6.Set_MDA(recordVersion, mda.as<Velion6_MDA>())));
}

// The library sets an out-of-range value to its nearest bound (90 programs, 91
// configuration) and an expansion knee above the compression knee, or a high
// gain out of the low gain's rule, to the rule's value (100 to 102), in the
// record it keeps.
RecordAnswer velion6RecordAnswer(short result)
{
    if (result == 90 || result == 91 || (result >= 100 && result <= 102))
        return RecordAnswer::corrected;
    return wholeRecordAnswer(result);
}

} // namespace

// Velion6 moves its parameters, configuration and manufacturer data apart.
Family velion6()
{
    constexpr auto w = &slotWrapper<::Velion6>;
    using W = Velion6;
    Family f { AmpTypeCode::typeVelion6 };
    addLink<w>(f);
    f.recordAnswer = velion6RecordAnswer;
    addTests<w>(f);
    addResponses<w>(f);
    f.exchangeConfig = exchange<w, &W::Get_config, &W::Set_config>;
    f.exchangeParams = exchange<w, &W::Get_paramsClassic, &W::Set_paramsClassic>;
    f.read = readVelion6;
    f.load = loadVelion6;
    f.lock = lockVelion6;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.setValidationMode = call<w, &W::SetValidationMode>;
    f.playTone = call<w, &W::PlayValidationTone>;
    f.initialize = initializeLibraries;
    addManufacturerData(f,
        { readVelion6Mda, setVelion6ModelId, detectTubeTip<w, &W::Detect, 32>, writeVelion6TubeTip,
            [](GenericAmp &amp) {
                return amp.getV6_CouplerTypeFromMDA(short(amp.mdaPasscodeV6));
            } });
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion6;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion6;
    addLayouts(
        f, configrecordlayouts::velion6, paramrecordlayouts::velion6, tuningarraylinks::velion6);
    addVelionControl(f);
    f.vcPositionIndex = [](const GenericAmp &amp) { return amp.get_a_param(0, "VcPosition"); };
    f.vcStart = vcStartFromConfig<velion6VcStartupKey>;
    f.setVcStart = vcStartToConfig<velion6VcStartupKey>;
    f.values = velion6Values;
    return f;
}

} // namespace familyrows
