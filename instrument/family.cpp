#include "instrument/family.h"

#include <iterator>
#include <utility>
#include <vector>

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
constexpr PreampRule noPair = PreampRule::none;
constexpr PreampRule coil2 = PreampRule::secondForCoil;
constexpr PreampRule coil2Unswapped = PreampRule::secondUnlessSwapped;
constexpr PreampRule eachCoil = PreampRule::eachForItsCoil;

constexpr AtcKeys atc;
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

constexpr TrimmerKeys noTrimmers;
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
constexpr DetectionKeys noDetection;

constexpr DataLogKind noLog = DataLogKind::none;
constexpr DataLogKind eventLog = DataLogKind::events;
constexpr DataLogKind objectLog = DataLogKind::object;
constexpr DataLogKind usageLog = DataLogKind::usage;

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

constexpr VcIndicator shown = VcIndicator::Shown;
constexpr VcIndicator hidden = VcIndicator::Hidden;
constexpr VcIndicator kept = VcIndicator::Unchanged;

// What the screens make of the settings.
constexpr ScreenRules vx3Screens{false, "", "", VcSources::enable};
constexpr ScreenRules tarnScreens{false, "", "", VcSources::enable, VcStepRange::enabled};
constexpr ScreenRules cadmoScreens{false, "", "VC_Startup", VcSources::selected, VcStepRange::rocker, true};
constexpr ScreenRules velion4Screens{true, "Program_StartUp", "VC_Startup"};
constexpr ScreenRules velion6Screens{true, "Program_StartUp", "VC_StartUp", VcSources::catalogue, VcStepRange::none,
                                     false, true};
constexpr ScreenRules velion8Screens{true, "PGM_Startup", "VC_Digital_Startup", VcSources::catalogue,
                                     VcStepRange::none, false, false, true};

// clang-format off
const std::pair<int, FamilyValues> values[] = {
    //                 ch  slots atc    tc tone   nl2 coil4  model id     shift  words tube/tip           whole  pid 1 gain log    trim
    //                 preamp          atc keys     config-wide       trimmer keys     detection
    //                 data log   demo tone key          voice  moded keys      vc ind  bands
    //                 screens
    {typeVO1,         {2,  4,    false, 0, false, 1,  false, "reserved2", true,  4,    "",                false, 0,  true,  false, 4,
                       noPair,         atc,         "",               vo1Trimmers,     vxDetection,
                       noLog,     "",                    false, nullptr,        shown,  &vo1Bands}},
    {typeDO2,         {4,  4,    false, 0, false, 1,  false, "reserved2", true,  4,    "",                false, 5,  true,  false, 0,
                       noPair,         atc,         "",               noTrimmers,      vxDetection,
                       noLog,     "",                    false, nullptr,        shown,  &fourChannelBands}},
    {typeDO2_Special, {4,  4,    false, 0, false, 1,  false, "reserved2", true,  4,    "",                false, 6,  true,  false, 0,
                       noPair,         atc,         "",               noTrimmers,      vxDetection,
                       noLog,     "",                    false, nullptr,        hidden, &fourChannelBands}},
    {typeVX3,         {4,  4,    false, 0, false, 1,  false, "reserved2", true,  5,    "MANF_reserve_10", false, 0,  true,  false, 0,
                       noPair,         atc,         "",               noTrimmers,      vx3Detection,
                       noLog,     "",                    false, nullptr,        shown,  &fourChannelBands,
                       vx3Screens}},
    {typeBrisko,      {4,  5,    true,  0, true,  1,  false, "reserved3", false, 5,    "MANF_reserve_10", true,  0,  true,  false, 0,
                       noPair,         briskoAtc,   "",               noTrimmers,      briskoDetection,
                       noLog,     "Switch_Tone",         false, nullptr,        shown,  &fourChannelBands}},
    {typeHalcyra450,  {4,  5,    true,  0, false, 1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3,
                       coil2,          atc,         "TimeConstants",  tarnTrimmers,    briskoDetection,
                       noLog,     "",                    false, nullptr,        shown,  &fourChannelBands}},
    {typeTarn,        {2,  5,    true,  2, true,  1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3,
                       coil2,          atc,         "TimeConstants",  tarnTrimmers,    briskoDetection,
                       noLog,     "Switch_Tone",         false, nullptr,        shown,  &fourChannelBands,
                       tarnScreens}},
    {typeTarnNr,      {2,  5,    true,  2, true,  1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3,
                       coil2,          atc,         "TimeConstants",  tarnTrimmers,    briskoDetection,
                       noLog,     "Switch_Tone",         false, nullptr,        shown,  &fourChannelBands,
                       tarnScreens}},
    {typeHalcyra,     {2,  5,    true,  2, true,  1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3,
                       coil2,          atc,         "TimeConstants",  halcyraTrimmers, briskoDetection,
                       noLog,     "Switch_Tone",         false, nullptr,        shown,  &fourChannelBands}},
    {typeCadmo,       {8,  5,    true,  2, true,  2,  false, "reserved1", false, 5,    "MANF_reserve_10", false, 0,  false, true,  0,
                       eachCoil,       atc,         "",               noTrimmers,      cadmoDetection,
                       eventLog,  "Switch_Tone",         false, nullptr,        shown,  &eightChannelBands,
                       cadmoScreens}},
    {typeCadmo4,      {8,  5,    true,  2, true,  2,  false, "reserved1", false, 5,    "MANF_reserve_10", false, 0,  false, true,  0,
                       eachCoil,       atc,         "",               noTrimmers,      cadmoDetection,
                       eventLog,  "Switch_Tone",         false, nullptr,        shown,  &eightChannelBands}},
    {typeVarnellEg,   {4,  5,    true,  2, true,  1,  true,  "reserved1", false, 5,    "MANF_reserve_10", true,  0,  false, false, 0,
                       coil2Unswapped, atc,         "",               noTrimmers,      varnellDetection,
                       noLog,     "Switch_Tone",         false, &varnellEgKeys, shown,  &fourChannelBands}},
    {typeVelion4,     {4,  5,    true,  0, true,  1,  false, "ModelID",   false, 5,    "MANF_reserve_6",  true,  0,  false, false, 2,
                       coil2,          atc,         "Time_Constants", velion4Trimmers, velionDetection,
                       noLog,     "Switch_Tone",         false, &velion46Keys,  shown,  &fourChannelBands,
                       velion4Screens}},
    {typeVelion6,     {6,  5,    true,  0, true,  1,  false, "ModelID",   false, 5,    "MANF_reserve_6",  true,  20, false, false, 0,
                       coil2,          velion6Atc,  "",               noTrimmers,      velionDetection,
                       noLog,     "Program_Beep_Enable", false, &velion46Keys,  shown,  &velion6Bands,
                       velion6Screens}},
    {typeVelion8,     {8,  5,    true,  2, true,  2,  false, "reserved1", false, 5,    "MANF_reserve_10", false, 0,  false, true,  0,
                       eachCoil,       atc,         "",               noTrimmers,      velion8Detection,
                       eventLog,  "",                    true,  &velion8Keys,   shown,  &eightChannelBands,
                       velion8Screens}},
    {typeVelion16,    {16, 5,    true,  2, true,  2,  false, "ModelID",   false, 5,    "MANF_reserve_10", false, 0,  false, true,  0,
                       eachCoil,       velion16Atc, "",               noTrimmers,      velion16Detection,
                       objectLog, "",                    false, &velion16Keys,  kept,   &velion16Bands}},
    {typeCalder,      {8,  5,    true,  1, false, 1,  false, "",          false, 5,    "",                false, 0,  false, false, 0,
                       noPair,         calderAtc,   "",               noTrimmers,      noDetection,
                       usageLog,  "",                    false, nullptr,        hidden, &calderBands}},
};
// clang-format on

} // namespace

const FamilyValues &familyValues(int ampType)
{
    static const FamilyValues none;
    for (const auto &[code, row] : values) {
        if (code == ampType)
            return row;
    }
    return none;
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
