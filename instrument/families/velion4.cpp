// Velion4: four channels with trimmers; its model id and its tubing and tip
// types in the manufacturer data behind a pass code, written with a full load
// and lock; the Velion volume control, whose mode leaves rows out of the
// screens' lists.
#include <iterator>

#include "app/log.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"
#include "instrument/rawrecord.h"
#include "instrument/velion4.h"

namespace familyrows
{

namespace
{

constexpr TrimmerRow velion4TrimmerRows[] = {
    { "High_Cut", "High Cut", "MAP_HC" },
    { "Low_Cut", "Low Cut", "MAP_LC" },
    { "MPO_level", "MPO Level", "MAP_MPO" },
    { "threshold", "Compression Threshold", "MAP_TK" },
};
constexpr TrimmerKeys velion4Trimmers { velion4TrimmerRows, int(std::size(velion4TrimmerRows)) };

constexpr FamilyValues velion4Values = FamilyValues {}
                                           .withChannels(4)
                                           .withProgramSlots(5)
                                           .withTestTone()
                                           .withModelIdKey("ModelID")
                                           .withTubeTipKey("MANF_reserve_6")
                                           .withWholeInputEntries()
                                           .withTrimmers(2)
                                           .withPreampRule(PreampRule::secondForCoil)
                                           .withConfigWideKey("Time_Constants")
                                           .withTrimmerKeys(velion4Trimmers)
                                           .withDetectionKeys(velionDetection)
                                           .withDemoToneKey("Switch_Tone")
                                           .withVcModedKeys(&velion46Keys)
                                           .withVcIndicator(VcIndicator::Shown)
                                           .withBandPoints(&fourChannelBands)
                                           .withScreens(ScreenRules {}
                                                            .withVelionVc()
                                                            .withProgramStartKey("Program_StartUp")
                                                            .withVcStartKey("VC_Startup")
                                                            .withAutoSaveNamesVc()
                                                            .withAutoSaveTakesStartups()
                                                            .withStartupStepTexts());

constexpr short wrongPasscode = 49;

using Velion4Mda = RawRecord<velion4mda::bytes>;

short loadVelion4(GenericAmp &amp, short page, bool)
{
    Log("GenericAmp.log", amp.earIndex)
        << "Load(): KRT side: Vent Type = " << short(amp.tipVentType)
        << ", Tubing Type = " << short(amp.tubingType);
    if (typesChanged(amp) || page == 1) {
        Log("GenericAmp.log", amp.earIndex)
            << "Load(): will load all because: isTipVentTypeChanged() = "
            << yesNo(amp.isTipVentTypeChanged())
            << ", isTubingTypeChanged() = " << yesNo(amp.isTubingTypeChanged());
        return amp.ampVelion4.Load(-1);
    }
    return amp.ampVelion4.Load(0);
}

// A full lock tells of a refused pass code.
short lockVelion4(GenericAmp &amp, short page, RowNotice &notice)
{
    const bool full = typesChanged(amp) || page == 1;
    const short result = amp.ampVelion4.Lock(page);
    if (result == 0)
        amp.clearTypeChanges();
    if (full && amp.takePasscodeRefusedV4())
        notice = RowNotice::mdaPasscodeRefused;
    return result;
}

// The manufacturer data read with the pass code; a wrong pass code is kept
// for the next full write to tell.
short readMda(GenericAmp &amp, int32_t passcode, short version, Velion4Mda &mda)
{
    const short result = amp.ampVelion4.Get_MDA(passcode, version, mda.as<Velion4_MDA>());
    if (result == wrongPasscode)
        amp.notePasscodeRefusedV4();
    return result;
}

short readVelion4Mda(GenericAmp &amp, short version)
{
    Velion4Mda scratch;
    return readMda(amp, amp.mdaPasscodeV4, version, scratch);
}

// The record is written back only when the read filled it: otherwise the
// read's failure is the result and nothing is written.
short setVelion4ModelId(GenericAmp &amp, short version)
{
    Velion4Mda mda;
    const short read = readMda(amp, amp.mdaPasscodeV4, version, mda);
    if (read != 0)
        return read;
    mda.setWord(velion4mda::modelId, amp.modelId);
    mda.setWord(velion4mda::passCode, amp.mdaPasscodeV4);
    return amp.ampVelion4.Set_MDA(version, mda.as<Velion4_MDA>());
}

void writeVelion4TubeTip(GenericAmp &amp, int tubing, int tipVent)
{
    const int32_t passcode = int16_t(amp.mdaPasscodeV4);
    Velion4Mda mda;
    const short read = readMda(amp, passcode, recordVersion, mda);
    Log("GenericAmp.log", amp.earIndex) << "setManfReservedTipAndTubeInDevice(): result = " << read;
    // A record the read did not fill would write zeros over the manufacturer
    // data; a refused pass code is kept for the next full lock to tell.
    if (read != 0)
        return;
    const int packed = packedTubeTip(mda.word(velion4mda::reserve(5)), tubing, tipVent);
    mda.setWord(velion4mda::passCode, passcode);
    mda.setWord(velion4mda::reserve(5), packed);
    Log("GenericAmp.log", amp.earIndex)
        << "setManfReservedTipAndTubeInDevice(): v4_mda.AlgVer_Major = "
        << mda.shortWord(velion4mda::algVerMajor)
        << ", v4_mda.AlgVer_Minor = " << mda.shortWord(velion4mda::algVerMinor);
    Log("GenericAmp.log", amp.earIndex)
        << "setManfReservedTipAndTubeInDevice(): v4_mda.MANF_reserve[0] = "
        << int(mda.word(velion4mda::reserve(0)))
        << ", v4_mda.MANF_reserve[1] = " << int(mda.word(velion4mda::reserve(1)));
    Log("GenericAmp.log", amp.earIndex)
        << "setManfReservedTipAndTubeInDevice(): v4_mda.MANF_reserve[5] = " << packed
        << ", now ampVelion4.Set_MDA()";
    // Logged here; a refused pass code is told by the next full write.
    static_cast<void>(amp.reportDriverResult(
        "setV4_CouplerTypeToMDA( int value, short passcode ) just ampVelion4.Set_MDA() -> ",
        amp.ampVelion4.Set_MDA(recordVersion, mda.as<Velion4_MDA>())));
}

void addVelion4Control(Family &f)
{
    addVelionControl(f);
    f.vcPositionIndex = positionInVcPos;
    f.vcStart = vcStartFromConfig<vcStartupKey>;
    f.setVcStart = vcStartToConfig<vcStartupKey>;
    // Saving automatically leaves no start-up position or program.
    f.configRowInactive = [](const GenericAmp &amp, const QString &key) {
        return QStringList { "VC_Startup", "Program_StartUp" }.contains(key)
            && amp.get_a_config("Auto_Save") == 1;
    };
    // The analog range is listed outside the digital modes 1 and 2 only, and
    // the beeps, start-up position and digital steps outside mode 0 only.
    f.vcModeLeavesOut = [](const GenericAmp &amp, const QString &key) {
        const int mode = amp.get_a_config("VC_Mode");
        if (key == QLatin1String("VC_AnalogRange") && (mode == 1 || mode == 2))
            return true;
        static const QStringList digitalKeys { "VC_Beep_Enable", "VC_Startup", "VC_DigitalNumSteps",
            "VC_DigitalStepSize" };
        return mode == 0 && digitalKeys.contains(key);
    };
}

// The library puts an out-of-range value (90 programs, 91 configuration) or a
// second parameter on one trimmer (103) back to the one it held, and keeps the
// rest of the record.
RecordAnswer velion4RecordAnswer(short result)
{
    if (result == 90 || result == 91 || result == 103)
        return RecordAnswer::refused;
    return wholeRecordAnswer(result);
}

} // namespace

Family velion4()
{
    constexpr auto w = &slotWrapper<::Velion4>;
    using W = Velion4;
    Family f { AmpTypeCode::typeVelion4 };
    addRecords<w>(f);
    f.recordAnswer = velion4RecordAnswer;
    addLink<w>(f);
    addTests<w>(f);
    addResponses<w>(f);
    f.read = call<w, &W::Read>;
    f.load = loadVelion4;
    f.lock = lockVelion4;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.initialize = initializeLibraries;
    addManufacturerData(f,
        { readVelion4Mda, setVelion4ModelId, detectTubeTip<w, &W::Detect, 40>, writeVelion4TubeTip,
            [](GenericAmp &amp) {
                return amp.getV4_CouplerTypeFromMDA(short(amp.mdaPasscodeV4));
            } });
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion4;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion4;
    addLayouts(
        f, configrecordlayouts::velion4, paramrecordlayouts::velion4, tuningarraylinks::velion4);
    addVelion4Control(f);
    f.values = velion4Values;
    return f;
}

} // namespace familyrows
