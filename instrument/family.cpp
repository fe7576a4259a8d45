#include "instrument/family.h"

#include <iterator>
#include <utility>
#include <vector>

#include <QSet>

#include "app/log.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

using namespace AmpTypeCode;
using namespace familyrows;

namespace {

// The row with its volume control.
Family withControl(Family row, void (*control)(Family &))
{
    control(row);
    return row;
}

const std::vector<Family> &families()
{
    static const std::vector<Family> rows = {
        vo1(),
        do2(typeDO2),
        do2(typeDO2_Special),
        vx3(),
        brisko(),
        halcyra450(),
        withControl(withLayouts(standardFamily<&GenericAmp::ampTarn, &GenericAmp::setConfigDefaultsTarn,
                                               &GenericAmp::setProgramDefaultsTarn>(typeTarn),
                                configrecordlayouts::tarn, paramrecordlayouts::tarn, tuningarraylinks::twoRatios),
                    tarnControl),
        cadmo(typeCadmo),
        withControl(withLayouts(standardFamily<&GenericAmp::ampTarnNR, &GenericAmp::setConfigDefaultsTarnNR,
                                               &GenericAmp::setProgramDefaultsTarnNR>(typeTarnNr),
                                configrecordlayouts::tarnNR, paramrecordlayouts::tarnNR, tuningarraylinks::twoRatios),
                    tarnNrControl),
        withControl(withLayouts(standardFamily<&GenericAmp::ampHalcyra, &GenericAmp::setConfigDefaultsHalcyra,
                                               &GenericAmp::setProgramDefaultsHalcyra>(typeHalcyra),
                                configrecordlayouts::halcyra, paramrecordlayouts::halcyra, tuningarraylinks::twoRatios),
                    halcyraControl),
        varnellEg(),
        cadmo(typeCadmo4),
        velion4(),
        velion8(),
        velion16(),
        calder(),
        velion6(),
    };
    return rows;
}

// Where the families keep their keys.
constexpr AtcKeys briskoAtc{"Auto_Tcoil"};
constexpr AtcKeys velion6Atc{"Auto_Telecoil_Enable"};
constexpr AtcKeys velion16Atc{"Auto_Telecoil", "Input_Mux", "Num_Programs"};
// Calder's configuration transfer carries the count as "num_programs".
constexpr AtcKeys calderAtc{nullptr, "Input_Mode", "num_programs"};

constexpr TrimmerRow vo1TrimmerRows[] = {
    {"hp_filter_order", "Low Cut Slope", "HPFO_MAP"},
    {"hp_filter_corner", "Low Cut Corner", "HPFC_MAP"},
    {"lp_filter_corner", "High Cut", "LPF_MAP"},
    {"feedback_notch", "Feedback Notch", "FBN_MAP"},
    {"HC_threshold", "High Channel - Threshold", "HCTH_MAP"},
    {"HC_ratio", "High Channel - Ratio", "HCR_MAP"},
    {"LC_threshold", "Low Channel - Threshold", "LCTH_MAP"},
    {"LC_ratio", "Low Channel - Ratio", "LCR_MAP"},
    {"NA", "Alternative Volume Control", "TG_MAP"},
    {"MPO_level", "AGC-0 Threshold (MPO)", "MPO_MAP"},
};
// Halcyra450's, Tarn's and TarnNR's rows are the first four, Halcyra's all.
constexpr TrimmerRow halcyraTrimmerRows[] = {
    {"High_Cut", "High Cut", "HC_MAP"},
    {"Low_Cut", "Low Cut", "LC_MAP"},
    {"threshold", "Compression Threshold", "TK_MAP"},
    {"MPO_level", "AGC-0 Threshold (MPO)", "MPO_MAP"},
    {"FB_Notch", "Feedback Notch Frequency", "FBN_MAP"},
};
constexpr TrimmerRow velion4TrimmerRows[] = {
    {"High_Cut", "High Cut", "MAP_HC"},
    {"Low_Cut", "Low Cut", "MAP_LC"},
    {"MPO_level", "MPO Level", "MAP_MPO"},
    {"threshold", "Compression Threshold", "MAP_TK"},
};

constexpr TrimmerKeys vo1Trimmers{vo1TrimmerRows, int(std::size(vo1TrimmerRows)), "trim_pos_%1", "trim_dir_%1"};
constexpr TrimmerKeys tarnTrimmers{halcyraTrimmerRows, 4};
constexpr TrimmerKeys halcyraTrimmers{halcyraTrimmerRows, int(std::size(halcyraTrimmerRows))};
constexpr TrimmerKeys velion4Trimmers{velion4TrimmerRows, int(std::size(velion4TrimmerRows))};

constexpr DetectionKeys vxDetection{
    {"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "MANF_ID"}, 4};
constexpr DetectionKeys vx3Detection{
    {"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "reserved1", "reserved2"}, 10};
// Brisko, Halcyra450, Tarn, TarnNR and Halcyra.
constexpr DetectionKeys briskoDetection{
    {"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "reserved3", "MANF_ID"}, 10};
constexpr DetectionKeys cadmoDetection{
    {"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "MANF_ID"}, 10, typeCadmo4};
constexpr DetectionKeys varnellDetection{
    {"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "MANF_ID"}, 10};
// Velion4 and Velion6.
constexpr DetectionKeys velionDetection{
    {"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "LayoutVersion", "MANF_ID", "ModelID"}, 10};
constexpr DetectionKeys velion8Detection{
    {"Platform_ID", "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "reserved1"}, 10};
constexpr DetectionKeys velion16Detection{
    {"Platform_ID", "AlgVer_Build", "AlgVer_Minor", "AlgVer_Major", "MANF_ID", "ModelID", "LayoutVersion"}, 10};

// The keys of the moded volume controls.
constexpr VcModedKeys varnellEgKeys{"VC_Stepsize", "VC_NumSteps", "VC_Stepsize"};
constexpr VcModedKeys velion46Keys{"VC_AnalogRange", "VC_DigitalNumSteps", "VC_DigitalStepSize"};
constexpr VcModedKeys velion8Keys{"VC_Analog_Range", "VC_Digital_Numsteps", "VC_Digital_Stepsize"};
constexpr VcModedKeys velion16Keys{"VC_Analog_Range", "VC_Num_Steps", "VC_Step_Size"};

// The point counts per band; Velion16 has sixteen single points, all of them
// for the column over every channel.
constexpr BandPoints calderBands{2, 2, 2, 2, 4, 4, 7, 9, 32};
constexpr BandPoints eightChannelBands{1, 1, 1, 1, 2, 2, 2, 2, 12};
constexpr BandPoints vo1Bands{2, 2, 3, 3, 10, 0, 0, 0, 10};
constexpr BandPoints fourChannelBands{2, 2, 4, 4, 12, 0, 0, 0, 12};
constexpr BandPoints velion6Bands{2, 2, 2, 2, 2, 2, 12, 0, 12};
constexpr BandPoints velion16Bands{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16};

// What the screens make of the settings.
constexpr ScreenRules vx3Screens = ScreenRules{}.withVcSources(VcSources::enable);
constexpr ScreenRules tarnScreens =
    ScreenRules{}.withVcSources(VcSources::enable).withVcStepRange(VcStepRange::enabled);
constexpr ScreenRules cadmoScreens = ScreenRules{}
                                         .withVcStartKey("VC_Startup")
                                         .withVcSources(VcSources::selected)
                                         .withVcStepRange(VcStepRange::rocker)
                                         .withVcStartBySource();
constexpr ScreenRules velion4Screens =
    ScreenRules{}.withVelionVc().withProgramStartKey("Program_StartUp").withVcStartKey("VC_Startup");
constexpr ScreenRules velion6Screens = ScreenRules{}
                                           .withVelionVc()
                                           .withProgramStartKey("Program_StartUp")
                                           .withVcStartKey("VC_StartUp")
                                           .withInactiveVcHasNoValues();
constexpr ScreenRules velion8Screens = ScreenRules{}
                                           .withVelionVc()
                                           .withProgramStartKey("PGM_Startup")
                                           .withVcStartKey("VC_Digital_Startup")
                                           .withHidesInactiveRows();

constexpr std::pair<int, FamilyValues> values[] = {
    {typeVO1,
     FamilyValues{}
         .withChannels(2)
         .withProgramSlots(4)
         .withoutAtc()
         .withModelIdKey("reserved2")
         .withShiftedModelIds()
         .withSerialWords(4)
         .withOnePreampGain()
         .withTrimmers(4)
         .withTrimmerKeys(vo1Trimmers)
         .withDetectionKeys(vxDetection)
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&vo1Bands)},
    {typeDO2,
     FamilyValues{}
         .withChannels(4)
         .withProgramSlots(4)
         .withoutAtc()
         .withModelIdKey("reserved2")
         .withShiftedModelIds()
         .withSerialWords(4)
         .withPlatformId(5)
         .withOnePreampGain()
         .withDetectionKeys(vxDetection)
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)},
    {typeDO2_Special,
     FamilyValues{}
         .withChannels(4)
         .withProgramSlots(4)
         .withoutAtc()
         .withModelIdKey("reserved2")
         .withShiftedModelIds()
         .withSerialWords(4)
         .withPlatformId(6)
         .withOnePreampGain()
         .withDetectionKeys(vxDetection)
         .withVcIndicator(VcIndicator::Hidden)
         .withBandPoints(&fourChannelBands)},
    {typeVX3,
     FamilyValues{}
         .withChannels(4)
         .withProgramSlots(4)
         .withoutAtc()
         .withModelIdKey("reserved2")
         .withShiftedModelIds()
         .withTubeTipKey("MANF_reserve_10")
         .withOnePreampGain()
         .withDetectionKeys(vx3Detection)
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)
         .withScreens(vx3Screens)},
    {typeBrisko,
     FamilyValues{}
         .withChannels(4)
         .withProgramSlots(5)
         .withTestTone()
         .withModelIdKey("reserved3")
         .withTubeTipKey("MANF_reserve_10")
         .withWholeInputEntries()
         .withOnePreampGain()
         .withAtcKeys(briskoAtc)
         .withDetectionKeys(briskoDetection)
         .withDemoToneKey("Switch_Tone")
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)},
    {typeHalcyra450,
     FamilyValues{}
         .withChannels(4)
         .withProgramSlots(5)
         .withFixedCoilProgram()
         .withModelIdKey("reserved3")
         .withTubeTipKey("MANF_reserve_10")
         .withWholeInputEntries()
         .withTrimmers(3)
         .withPreampRule(PreampRule::secondForCoil)
         .withConfigWideKey("TimeConstants")
         .withTrimmerKeys(tarnTrimmers)
         .withDetectionKeys(briskoDetection)
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)},
    {typeTarn,
     FamilyValues{}
         .withChannels(2)
         .withProgramSlots(5)
         .withTelecoilInput(2)
         .withTestTone()
         .withFixedCoilProgram()
         .withModelIdKey("reserved3")
         .withTubeTipKey("MANF_reserve_10")
         .withWholeInputEntries()
         .withTrimmers(3)
         .withPreampRule(PreampRule::secondForCoil)
         .withConfigWideKey("TimeConstants")
         .withTrimmerKeys(tarnTrimmers)
         .withDetectionKeys(briskoDetection)
         .withDemoToneKey("Switch_Tone")
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)
         .withScreens(tarnScreens)},
    {typeTarnNr,
     FamilyValues{}
         .withChannels(2)
         .withProgramSlots(5)
         .withTelecoilInput(2)
         .withTestTone()
         .withFixedCoilProgram()
         .withModelIdKey("reserved3")
         .withTubeTipKey("MANF_reserve_10")
         .withWholeInputEntries()
         .withTrimmers(3)
         .withPreampRule(PreampRule::secondForCoil)
         .withConfigWideKey("TimeConstants")
         .withTrimmerKeys(tarnTrimmers)
         .withDetectionKeys(briskoDetection)
         .withDemoToneKey("Switch_Tone")
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)
         .withScreens(tarnScreens)},
    {typeHalcyra,
     FamilyValues{}
         .withChannels(2)
         .withProgramSlots(5)
         .withTelecoilInput(2)
         .withTestTone()
         .withFixedCoilProgram()
         .withModelIdKey("reserved3")
         .withTubeTipKey("MANF_reserve_10")
         .withWholeInputEntries()
         .withTrimmers(3)
         .withPreampRule(PreampRule::secondForCoil)
         .withConfigWideKey("TimeConstants")
         .withTrimmerKeys(halcyraTrimmers)
         .withDetectionKeys(briskoDetection)
         .withDemoToneKey("Switch_Tone")
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)},
    {typeCadmo,
     FamilyValues{}
         .withChannels(8)
         .withProgramSlots(5)
         .withTelecoilInput(2)
         .withTestTone()
         .withNl2FamilyOption(2)
         .withModelIdKey("reserved1")
         .withTubeTipKey("MANF_reserve_10")
         .withEventDataLog()
         .withPreampRule(PreampRule::eachForItsCoil)
         .withDetectionKeys(cadmoDetection)
         .withDataLog(DataLogKind::events)
         .withDemoToneKey("Switch_Tone")
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&eightChannelBands)
         .withScreens(cadmoScreens)},
    {typeCadmo4,
     FamilyValues{}
         .withChannels(8)
         .withProgramSlots(5)
         .withTelecoilInput(2)
         .withTestTone()
         .withNl2FamilyOption(2)
         .withModelIdKey("reserved1")
         .withTubeTipKey("MANF_reserve_10")
         .withEventDataLog()
         .withPreampRule(PreampRule::eachForItsCoil)
         .withDetectionKeys(cadmoDetection)
         .withDataLog(DataLogKind::events)
         .withDemoToneKey("Switch_Tone")
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&eightChannelBands)},
    {typeVarnellEg,
     FamilyValues{}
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
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&fourChannelBands)},
    {typeVelion4,
     FamilyValues{}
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
         .withScreens(velion4Screens)},
    {typeVelion6,
     FamilyValues{}
         .withChannels(6)
         .withProgramSlots(5)
         .withTestTone()
         .withModelIdKey("ModelID")
         .withTubeTipKey("MANF_reserve_6")
         .withWholeInputEntries()
         .withPlatformId(20)
         .withPreampRule(PreampRule::secondForCoil)
         .withAtcKeys(velion6Atc)
         .withDetectionKeys(velionDetection)
         .withDemoToneKey("Program_Beep_Enable")
         .withVcModedKeys(&velion46Keys)
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&velion6Bands)
         .withScreens(velion6Screens)},
    {typeVelion8,
     FamilyValues{}
         .withChannels(8)
         .withProgramSlots(5)
         .withTelecoilInput(2)
         .withTestTone()
         .withNl2FamilyOption(2)
         .withModelIdKey("reserved1")
         .withTubeTipKey("MANF_reserve_10")
         .withEventDataLog()
         .withPreampRule(PreampRule::eachForItsCoil)
         .withDetectionKeys(velion8Detection)
         .withDataLog(DataLogKind::events)
         .withVoicePrompts()
         .withVcModedKeys(&velion8Keys)
         .withVcIndicator(VcIndicator::Shown)
         .withBandPoints(&eightChannelBands)
         .withScreens(velion8Screens)},
    {typeVelion16,
     FamilyValues{}
         .withChannels(16)
         .withProgramSlots(5)
         .withTelecoilInput(2)
         .withTestTone()
         .withNl2FamilyOption(2)
         .withModelIdKey("ModelID")
         .withTubeTipKey("MANF_reserve_10")
         .withEventDataLog()
         .withPreampRule(PreampRule::eachForItsCoil)
         .withAtcKeys(velion16Atc)
         .withDetectionKeys(velion16Detection)
         .withDataLog(DataLogKind::object)
         .withVcModedKeys(&velion16Keys)
         .withBandPoints(&velion16Bands)},
    {typeCalder,
     FamilyValues{}
         .withChannels(8)
         .withProgramSlots(5)
         .withTelecoilInput(1)
         .withAtcKeys(calderAtc)
         .withDataLog(DataLogKind::usage)
         .withVcIndicator(VcIndicator::Hidden)
         .withBandPoints(&calderBands)},
};

// The defaults, for a code that names no family: no channels, no program
// slots, no keys. The log tells of each such code once.
const FamilyValues &unknownFamilyValues(int ampType)
{
    static const FamilyValues defaults;
    static QSet<int> told;
    if (!told.contains(ampType)) {
        told.insert(ampType);
        Log("GenericAmp.log", 4) << "familyValues(): the code " << ampType
                                 << " names no family; it has the default values (no channels, no program slots)";
    }
    return defaults;
}

} // namespace

const FamilyValues &familyValues(int ampType)
{
    for (const auto &[code, row] : values) {
        if (code == ampType)
            return row;
    }
    return unknownFamilyValues(ampType);
}

const Family *familyOf(int ampType)
{
    for (const Family &family : families()) {
        if (family.ampType == ampType)
            return &family;
    }
    return nullptr;
}

const Family *familyOf(const GenericAmp &amp)
{
    return familyOf(amp.ampType());
}
