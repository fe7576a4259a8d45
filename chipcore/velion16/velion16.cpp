/*
 * Holds the Velion16 chip's parameter tables and turns them into the maps that the rest of the
 * class reads and checks against. A table row pairs a name with a limit and a simulated value:
 * fillValidationMaps copies the limits, initializeSimulateVariables the values. The constructor
 * runs both and then sets the modeller, the bit packing and the page sizes. setToTest later
 * overwrites the status, configuration and program maps with a second set of values, while
 * handlePerAmpSpecificConfigs filters an incoming configuration against storedConfig_. A name
 * added to a table reaches both kinds of map without further code.
 */
#include "chipcore/velion16/velion16.h"

#include <utility>

#include "chipcore/bitsoperations32.h"
#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"
#include "chipcore/velion16/velion16modeller.h"

namespace
{

constexpr int bandCount = 16;
// The largest value a uint16_t limit can hold, for words that may use their full 16 bits.
constexpr uint16_t anyWord = 65535;

// One row serves two readers: fillLimits takes name and limit, fillValues takes name and
// simulated. The tables in setToTest go through fillValues alone, so their limit column stays 0
// and has no effect.
struct Entry {
    const char *name;
    uint16_t limit;
    int32_t simulated;
};

// Num_Programs is limited by the number of programs and set apart.
// clang-format off
const Entry configEntries[] = {
    {"Switch_Mode", 3, 0},         {"VC_Mode", 3, 1},
    {"VC_Enable", 1, 1},           {"Auto_Save", 1, 0},
    {"VC_Prompt_Mode", 2, 0},      {"Program_Prompt_Mode", 2, 0},
    {"Warning_Prompt_Mode", 2, 0}, {"Power_On_VC", 31, 2},
    {"Power_On_Program", 5, 0},    {"VC_Num_Steps", 5, 0},
    {"VC_Step_Size", 5, 2},        {"VC_Analog_Range", 4, 3},
    {"Prompt_Level", 6, 1},        {"Tone_Frequency", 3, 1},
    {"Dir_Spacing", 7, 0},         {"Dir_Mic_Cal", 31, 0},
    {"Dir_Mic_Cal_Input", 1, 0},   {"ADir_Sensitivity", 3, 0},
    {"Auto_Telecoil", 1, 0},       {"Pulsegate_Mode", 2, 0},
    {"Pulsegate_Sensitivity", 1, 0}, {"Power_On_Level", 3, 0},
    {"Power_On_Delay", 3, 0},      {"Noise_Level", 7, 0},
    {"High_Power_Mode", 1, 0},     {"test", anyWord, 0},
};
// clang-format on

// clang-format off
const Entry programEntries[] = {
    {"Input_Mux", 13, 0},           {"Preamp_Gain_1", 12, 7},
    {"Preamp_Gain_2", 12, 7},       {"Preamp_Gain_Digital_1", 3, 0},
    {"Preamp_Gain_Digital_2", 3, 0}, {"Matrix_Gain", 47, 25},
    {"Feedback_Canceller", 2, 1},   {"Noise_Reduction", 4, 1},
    {"Low_Level_Expansion", 1, 1},  {"MPO_Attack", 3, 1},
    {"MPO_Release", 3, 1},          {"Input_Filter_Low_Cut", 9, 0},
};
// clang-format on

// One name per channel, "BEQ_Gain_1" to "BEQ_Gain_16"; the equaliser gains are
// simulated channel by channel.
const Entry bandEntries[] = {
    { "BEQ_Gain_", 20, 0 },
    { "Comp_Ratio_", 35, 0 },
    { "Comp_Time_Consts_", 8, 7 },
    { "Comp_Threshold_", 31, 15 },
    { "MPO_Threshold_", 11, 1 },
};

// Indexed by channel number minus 1, so BEQ_Gain_1 starts at 9 and BEQ_Gain_15 at 13. Every value
// must stay within the BEQ_Gain_ limit of 20.
const int32_t simulatedBandGains[bandCount]
    = { 9, 12, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 13, 9 };

const Entry mdaEntries[] = {
    { "Platform_ID", anyWord, 0 },
    { "AlgVer_Build", 255, 0 },
    { "AlgVer_Minor", 255, 0 },
    { "AlgVer_Major", 255, 0 },
    { "MANF_ID", 4095, 0 },
    { "LayoutVersion", 15, 0 },
    { "ModelID", anyWord, 0 },
    { "test", anyWord, 0 },
};

// In simulation the instrument starts muted, with program 0 both live and active.
const Entry statusEntries[] = {
    { "VC_Pos", 31, 0 },
    { "Live_Program", 6, 0 },
    { "Active_Program", 6, 0 },
    { "is_Muted", 1, 1 },
    { "Checksum_Okay", 1, 0 },
    { "Interface_Type", 5, 0 },
    { "Interface_Side", 1, 0 },
};

const char *const detectionKeys[] = { "Platform_ID", "AlgVer_Major", "AlgVer_Minor", "AlgVer_Build",
    "MANF_ID", "LayoutVersion", "ModelID" };

// The calibration values of the directional microphones, which only a guarded
// configuration changes.
const char *const guardedConfigNames[] = { "Dir_Spacing", "Dir_Mic_Cal", "Dir_Mic_Cal_Input" };

std::string numbered(const std::string &prefix, int n)
{
    return prefix + std::to_string(n);
}

// N is deduced from the array, so a table can grow without a separate count. Names already in the
// map are overwritten and other keys are left alone, which lets several tables fill one map.
template <std::size_t N> void fillLimits(LimitsMap &limits, const Entry (&entries)[N])
{
    for (const Entry &e : entries)
        limits[e.name] = e.limit;
}

template <std::size_t N> void fillValues(ParamsMap &map, const Entry (&entries)[N])
{
    for (const Entry &e : entries)
        map[e.name] = e.simulated;
}

} // namespace

// The two fill methods are virtual, but during construction the calls reach Velion16's own
// versions, even when the object being built is of a derived class. They need numberOfPrograms_ to
// be set first, because a limit is derived from it.
Velion16::Velion16()
{
    ampTypeObject_ = typeVelion16;
    numberOfPrograms_ = programCount;
    fillValidationMaps();
    initializeSimulateVariables();
    modeller_ = std::make_shared<Velion16Modeller>();
    bitsOperations_ = std::make_shared<BitsOperations_32>(commandCode);
    chipId_ = chipIdentifier;
    wordsPerProgramPage_ = programPageWords;
    wordsPerMdaPage_ = mdaPageWords;
    wordsPerConfigPage_ = configPageWords;
    defaultPlatformId_ = platformIdentifier;
    platformId_ = platformIdentifier;
}

// Copies member by member. The prompt slots are held by value, so a copy moves 13 x 7168 = 93184
// bytes of prompt data along with the maps.
Velion16::Velion16(const Velion16 &other) = default;

Velion16 &Velion16::operator=(const Velion16 &other) = default;

Velion16::~Velion16() = default;

void Velion16::fillValidationMaps()
{
    fillLimits(configLimits_, configEntries);
    // The highest allowed value is one below the number of programs: 6 programs give a limit of 5.
    configLimits_["Num_Programs"] = static_cast<uint16_t>(numberOfPrograms_ - 1);
    fillLimits(programLimits_, programEntries);
    // Five name stems over 16 channels give 80 keys, Comp_Ratio_1 to Comp_Ratio_16 and so on. The
    // numbering starts at 1 here, while the MDA words below start at 0 and end at MDA_112.
    for (const Entry &band : bandEntries)
        for (int n = 1; n <= bandCount; ++n)
            programLimits_[numbered(band.name, n)] = band.limit;
    fillLimits(mdaLimits_, mdaEntries);
    for (int n = 0; n < mdaWordCount; ++n)
        mdaLimits_[numbered("MDA_", n)] = anyWord;
    fillLimits(statusLimits_, statusEntries);
}

void Velion16::initializeSimulateVariables()
{
    fillValues(status_, statusEntries);
    fillValues(storedConfig_, configEntries);
    storedConfig_["Num_Programs"] = 1;
    for (int p = 0; p < programCount; ++p) {
        ParamsMap &program = storedPrograms_[p];
        fillValues(program, programEntries);
        for (const Entry &band : bandEntries)
            for (int n = 1; n <= bandCount; ++n)
                program[numbered(band.name, n)] = band.simulated;
        // Must follow the loop above, which has just written the table's 0 to each BEQ_Gain_ key;
        // in the other order the channel gains would be lost.
        for (int n = 1; n <= bandCount; ++n)
            program[numbered("BEQ_Gain_", n)] = simulatedBandGains[n - 1];
    }
    fillValues(storedMda_, mdaEntries);
    for (int n = 0; n < mdaWordCount; ++n)
        storedMda_[numbered("MDA_", n)] = 0;
    for (const char *key : detectionKeys)
        detectionInfo_[key] = 0;
    for (int n = 1; n <= 10; ++n)
        detectionInfo_[numbered("MANF_reserve_", n)] = 0;
}

// Lets a configuration change the microphone calibration only when its "test" entry equals the
// library's write guard. Otherwise the three guarded values are replaced by the stored ones and
// the rest passes through. The map is taken by value, so the caller's copy keeps its entries.
ParamsMap Velion16::handlePerAmpSpecificConfigs(ParamsMap configs)
{
    int16_t stored[3];
    for (int i = 0; i < 3; ++i)
        stored[i] = static_cast<int16_t>(storedConfig_[guardedConfigNames[i]]);
    // A configuration without a "test" entry gets one here with the value 0, because operator[]
    // inserts it, and is compared as 0.
    if (configs["test"] != static_cast<int32_t>(LibrarySettings::writeGuard()))
        for (int i = 0; i < 3; ++i)
            configs[guardedConfigNames[i]] = stored[i];
    // Clears the guard value, so it does not travel on with the returned configuration.
    configs["test"] = 0;
    return configs;
}

// Ignores its argument and loads a fixed set of values into the maps in memory; nothing is sent
// here. The manufacturer data and the detection information keep their values.
int16_t Velion16::setToTest(int32_t)
{
    static const Entry testStatus[] = {
        { "VC_Pos", 0, 0 },
        { "Live_Program", 0, 0 },
        { "Active_Program", 0, 0 },
        { "is_Muted", 0, 0 },
        { "Checksum_Okay", 0, 0 },
        { "Interface_Type", 0, 0 },
        { "Interface_Side", 0, 0 },
    };
    // clang-format off
    static const Entry testConfig[] = {
        {"Switch_Mode", 0, 0},         {"VC_Mode", 0, 2},          {"VC_Enable", 0, 0},
        {"Auto_Save", 0, 0},           {"VC_Prompt_Mode", 0, 0},   {"Program_Prompt_Mode", 0, 0},
        {"Warning_Prompt_Mode", 0, 0}, {"Power_On_VC", 0, 2},      {"Power_On_Program", 0, 0},
        {"VC_Num_Steps", 0, 1},        {"VC_Step_Size", 0, 2},     {"VC_Analog_Range", 0, 1},
        {"Num_Programs", 0, 0},        {"Prompt_Level", 0, 1},     {"Tone_Frequency", 0, 1},
        {"Dir_Spacing", 0, 0},         {"Dir_Mic_Cal", 0, 0},      {"Dir_Mic_Cal_Input", 0, 0},
        {"ADir_Sensitivity", 0, 0},    {"Auto_Telecoil", 0, 0},    {"Pulsegate_Mode", 0, 0},
        {"Pulsegate_Sensitivity", 0, 0}, {"Power_On_Level", 0, 0}, {"Power_On_Delay", 0, 0},
        {"Noise_Level", 0, 0},         {"High_Power_Mode", 0, 0},
    };
    // clang-format on
    static const Entry testProgram[] = {
        { "Input_Mux", 0, 0 },
        { "Preamp_Gain_1", 0, 7 },
        { "Preamp_Gain_2", 0, 7 },
        { "Preamp_Gain_Digital_1", 0, 0 },
        { "Preamp_Gain_Digital_2", 0, 0 },
        { "Matrix_Gain", 0, 25 },
        { "Feedback_Canceller", 0, 0 },
        { "Noise_Reduction", 0, 0 },
        { "Low_Level_Expansion", 0, 1 },
        { "MPO_Attack", 0, 1 },
        { "MPO_Release", 0, 1 },
        { "Input_Filter_Low_Cut", 0, 0 },
    };
    // The equaliser gains go to 20, the highest value their limit allows, in place of the graded
    // gains of the simulation.
    static const Entry testBands[] = {
        { "BEQ_Gain_", 0, 20 },
        { "Comp_Ratio_", 0, 0 },
        { "Comp_Time_Consts_", 0, 7 },
        { "Comp_Threshold_", 0, 15 },
        { "MPO_Threshold_", 0, 1 },
    };
    fillValues(status_, testStatus);
    fillValues(storedConfig_, testConfig);
    // Runs over numberOfPrograms_, not programCount, so the test values reach just the programs
    // currently counted.
    for (int p = 0; p < numberOfPrograms_; ++p) {
        ParamsMap &program = storedPrograms_[p];
        fillValues(program, testProgram);
        for (const Entry &band : testBands)
            for (int n = 1; n <= bandCount; ++n)
                program[numbered(band.name, n)] = band.simulated;
    }
    return vxOK;
}

void Velion16::packBiquads(int) { }

void Velion16::unpackBiquads(int) { }
