#include "chipcore/halcyra/halcyra.h"

#include <memory>
#include <string>

#include "chipcore/errorcode.h"
#include "chipcore/halcyra/halcyramodeller.h"
#include "chipcore/librarysettings.h"

namespace
{

// Twelve blocks of five 96-bit programs, the configuration and the MDA; command
// code 81, which the chip answers as 0x8A.
constexpr PackedFamily family = { 5, 16, 96, 480, 12, 12, 81, 0x8A, typeHalcyra, 16 };
constexpr int32_t programCount = family.programs;
constexpr uint16_t largestManfId = 2048;
// The start bit handed to the program operations is the program's bit 16.
constexpr int32_t programStartOffset = 16;
constexpr int32_t matrixFineOffset = 9;
constexpr int32_t reserveCount = 10;

// Program fields, in bits from the program's first bit; the matrix gain and the
// BEQ gains are packed apart.
const std::vector<PackedField> &programFields()
{
    static const std::vector<PackedField> fields = {
        { "input_mux", 0, 3 },
        { "preamp_gain0", 3, 3 },
        { "preamp_gain1", 6, 3 },
        { "Mic_Expansion", 15, 1 },
        { "CRL", 64, 3 },
        { "CRH", 67, 3 },
        { "FB_Notch", 70, 3 },
        { "threshold", 76, 3 },
        { "Cal_Input", 79, 1 },
        { "Low_Cut", 80, 3 },
        { "High_Cut", 83, 3 },
        { "MPO_level", 86, 3 },
        { "Mic_Cal", 91, 5 },
    };
    return fields;
}

// Configuration fields, in bits from the configuration base bit.
const std::vector<PackedField> &configFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"FBN_MAP", 0, 3},         {"LC_MAP", 3, 3},      {"VC_Range", 6, 3},   {"Tone_Level", 9, 2},
        {"Tone_Frequency", 11, 2}, {"MPO_MAP", 16, 3},    {"T1_DIR", 22, 1},    {"T2_DIR", 23, 1},
        {"T3_DIR", 24, 1},         {"VC_MAP", 26, 1},     {"ATC", 27, 1},       {"OutMode", 28, 1},
        {"SW_Mode", 29, 1},        {"Low_Batt_Warning", 30, 1}, {"Switch_Tone", 31, 1}, {"TK_MAP", 32, 3},
        {"HC_MAP", 35, 3},         {"number_of_programs", 38, 2}, {"TimeConstants", 40, 4}, {"CoilPGM", 45, 3},
    };
    // clang-format on
    return fields;
}

// Manufacturer data, in bits from the configuration base bit. The reserved words
// are 16-bit fields held as unsigned numbers, as their limits (0 to 65535) expect.
const std::vector<PackedField> &mdaFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"MANF_ID", 48, 8},          {"reserved1", 64, 16},        {"reserved2", 80, 16},
        {"reserved3", 96, 16},       {"MANF_reserve_1", 112, 16},  {"MANF_reserve_2", 128, 16},
        {"MANF_reserve_3", 144, 16}, {"MANF_reserve_4", 160, 16},  {"MANF_reserve_5", 176, 16},
        {"MANF_reserve_6", 192, 16}, {"MANF_reserve_7", 208, 16},  {"MANF_reserve_8", 224, 16},
        {"MANF_reserve_9", 240, 16}, {"MANF_reserve_10", 256, 16},
    };
    // clang-format on
    return fields;
}

// Written only when the caller's map carries the write guard.
const char *const guardedMda[] = { "reserved1", "reserved2", "reserved3" };

const LimitsMap &configLimitTable()
{
    // number_of_programs has a 2-bit field: 3 is the largest value it holds.
    // clang-format off
    static const LimitsMap limits = {
        {"FBN_MAP", 3}, {"LC_MAP", 3},  {"VC_Range", 4},         {"Tone_Level", 3}, {"Tone_Frequency", 3},
        {"MPO_MAP", 3}, {"T1_DIR", 1},  {"T2_DIR", 1},           {"T3_DIR", 1},     {"VC_MAP", 1},
        {"ATC", 1},     {"OutMode", 1}, {"SW_Mode", 1},          {"Low_Batt_Warning", 1}, {"Switch_Tone", 1},
        {"TK_MAP", 3},  {"HC_MAP", 3},  {"number_of_programs", 3}, {"TimeConstants", 15}, {"CoilPGM", 4},
    };
    // clang-format on
    return limits;
}

const LimitsMap &programLimitTable()
{
    static const LimitsMap limits = {
        { "input_mux", 5 },
        { "preamp_gain0", 7 },
        { "preamp_gain1", 7 },
        { "matrix_gain", 47 },
        { "Mic_Expansion", 1 },
        { "CRL", 6 },
        { "CRH", 6 },
        { "FB_Notch", 6 },
        { "threshold", 6 },
        { "Cal_Input", 1 },
        { "Low_Cut", 6 },
        { "High_Cut", 6 },
        { "MPO_level", 6 },
        { "Mic_Cal", 31 },
    };
    return limits;
}

const LimitsMap &mdaLimitTable()
{
    static const LimitsMap limits = [] {
        LimitsMap l = { { "test", 65535 }, { "MANF_ID", 255 }, { "reserved1", 65535 },
            { "reserved2", 65535 }, { "reserved3", 65535 }, { "reserved4", 65535 } };
        for (int n = 1; n <= reserveCount; ++n)
            l["MANF_reserve_" + std::to_string(n)] = 65535;
        return l;
    }();
    return limits;
}

// The simulated instrument's program values besides the BEQ gains.
const ParamsMap &simulatedProgram()
{
    // clang-format off
    static const ParamsMap values = {
        {"input_mux", 1},   {"preamp_gain0", 4}, {"preamp_gain1", 4},  {"CRL", 0},     {"CRH", 0},
        {"threshold", 6},   {"matrix_gain", 15}, {"MPO_level", 1},     {"FB_Notch", 0}, {"Mic_Expansion", 0},
        {"Cal_Input", 0},   {"High_Cut", 0},     {"Low_Cut", 0},       {"Mic_Cal", 0},
    };
    // clang-format on
    return values;
}

const char *const simulatedDetectionKeys[] = { "MANF_ID", "AlgVer_Minor", "AlgVer_Major",
    "Platform_ID", "reserved1", "reserved2", "reserved3", "MANF_reserve_1", "MANF_reserve_2",
    "MANF_reserve_3", "MANF_reserve_4", "MANF_reserve_5", "MANF_reserve_6", "MANF_reserve_7",
    "MANF_reserve_8", "MANF_reserve_9", "MANF_reserve_10" };

} // namespace

Halcyra::Halcyra()
{
    setFamily(family);
    fillValidationMaps();
    initializeSimulateVariables();
    modeller_ = std::make_shared<HalcyraModeller>();
}

Halcyra::Halcyra(const Halcyra &other) = default;

Halcyra &Halcyra::operator=(const Halcyra &other) = default;

Halcyra::~Halcyra() = default;

float *Halcyra::getFRArray(int16_t inputLevel)
{
    prepareModeller(false);
    return modeller().getFRArray(inputLevel);
}

int16_t Halcyra::autoFit(int16_t platformId, int16_t manId, const Halcyra_Target *target)
{
    constexpr char where[] = "Halcyra::autoFit";
    // A null target is refused as a bad argument rather than read.
    if (static_cast<uint16_t>(manId) > largestManfId || !isPlatformIdValid(platformId) || !target)
        return logError(vxBadArgument, where);
    prepareModeller(false);
    modeller().setTarget(*target);
    modeller().autoFit(platformId, manId);
    // The fit models the volume control through VC_pos, which the chip's
    // configuration does not have; it is not handed back, so that the fitted
    // configuration passes its own validation.
    storedConfig_ = modeller().getConfig();
    storedConfig_.erase("VC_pos");
    storedPrograms_ = modeller().getParams();
    return vxOK;
}

int16_t Halcyra::setMda(ParamsMap mda, int32_t)
{
    // Kept unsigned, as the fields are read (see mdaFields), so a word above 32767 stays valid.
    ParamsMap kept;
    for (const char *name : guardedMda)
        kept[name] = static_cast<uint16_t>(storedMda_[name]);
    const int16_t result = Chipcore::setMda(mda, 0);
    if (!LibrarySettings::carriesWriteGuard(storedMda_)) {
        for (const auto &entry : kept)
            storedMda_[entry.first] = entry.second;
    }
    // The guard opens one call only: kept, it would let a later map without a
    // "test" entry through, and getMda would hand it out.
    storedMda_["test"] = 0;
    return result;
}

int16_t Halcyra::setToTest(int32_t)
{
    return vxswIncompleteMethod;
}

void Halcyra::initializeSimulateVariables()
{
    Chipcore::initializeSimulateVariables();
    for (int p = 0; p < programCount; ++p) {
        for (const auto &entry : simulatedProgram())
            storedPrograms_[p][entry.first] = entry.second;
    }
    for (const auto &limit : configLimits_)
        storedConfig_[limit.first] = 0;
    for (const auto &limit : mdaLimits_)
        storedMda_[limit.first] = 0;
    for (const char *key : simulatedDetectionKeys)
        detectionInfo_[key] = 0;
}

void Halcyra::packConfigs()
{
    packFields(configFields(), configBaseBit_, storedConfig_);
}

void Halcyra::unpackConfigs()
{
    unpackFields(configFields(), configBaseBit_, storedConfig_);
}

void Halcyra::fillValidationMaps()
{
    Chipcore::fillValidationMaps();
    configLimits_.insert(configLimitTable().begin(), configLimitTable().end());
    programLimits_.insert(programLimitTable().begin(), programLimitTable().end());
    mdaLimits_.insert(mdaLimitTable().begin(), mdaLimitTable().end());
}

ParamsMap Halcyra::handlePerAmpSpecificConfigs(ParamsMap configs)
{
    return configs;
}

void Halcyra::unpackAmpSpecificParams(int32_t startBit, int32_t program)
{
    const int32_t base = startBit - programStartOffset;
    ParamsMap &values = storedPrograms_[program];
    unpackFields(programFields(), base, values);
    values["matrix_gain"] = unpackMatrixGain(base + matrixFineOffset);
}

void Halcyra::packAmpSpecificParams(int32_t startBit, int32_t program)
{
    const int32_t base = startBit - programStartOffset;
    ParamsMap &values = storedPrograms_[program];
    packFields(programFields(), base, values);
    packMatrixGain(values["matrix_gain"], base + matrixFineOffset);
}

void Halcyra::packMda()
{
    packFields(mdaFields(), configBaseBit_, storedMda_);
    storedMda_["reserved4"] = calculateCheckSum();
}

void Halcyra::unpackMda()
{
    unpackFields(mdaFields(), configBaseBit_, storedMda_);
    // The image sum too is held unsigned, within its limit of 65535.
    storedMda_["reserved4"] = readCheckSum();
    storedMda_["test"] = 0;
}

HalcyraModeller &Halcyra::modeller() const
{
    return static_cast<HalcyraModeller &>(*modeller_);
}
