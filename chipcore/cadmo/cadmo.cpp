#include "chipcore/cadmo/cadmo.h"

#include <memory>
#include <string>

#include "chipcore/cadmo/cadmomodeller.h"
#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"

namespace
{

// Five 192-bit programs in nineteen blocks, eighteen of them written; command
// code 84, which the chip answers as 0x2A.
constexpr PackedFamily family = { 5, 16, 192, 16, 19, 18, 84, 0x2A, typeCadmo, 10 };
constexpr int32_t programCount = family.programs;
// The start bit handed to the program operations is the program's bit 16.
constexpr int32_t programStartOffset = 16;
constexpr int32_t matrixFineOffset = 10;
constexpr int32_t autoSaveBit = 573;
constexpr int32_t sumBit = 1136;
constexpr int32_t wordBits = 16;

// The twelve band gains, 5 bits each, in bits from the program's first bit; the
// top bit of every 16-bit word is left to other fields.
const std::vector<PackedField> &beqFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"BEQ1_gain", 16, 5},  {"BEQ2_gain", 21, 5},  {"BEQ3_gain", 26, 5},  {"BEQ4_gain", 32, 5},
        {"BEQ5_gain", 37, 5},  {"BEQ6_gain", 42, 5},  {"BEQ7_gain", 48, 5},  {"BEQ8_gain", 53, 5},
        {"BEQ9_gain", 58, 5},  {"BEQ10_gain", 64, 5}, {"BEQ11_gain", 69, 5}, {"BEQ12_gain", 74, 5},
    };
    // clang-format on
    return fields;
}

// Program fields besides the band gains and the matrix gain, in bits from the
// program's first bit.
const std::vector<PackedField> &programFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"input_mux", 0, 4},  {"preamp_gain0", 4, 3}, {"preamp_gain1", 7, 3},
        {"C1_Ratio", 80, 4},  {"C2_Ratio", 84, 4},    {"C3_Ratio", 88, 4},   {"C4_Ratio", 92, 4},
        {"C5_Ratio", 96, 4},  {"C6_Ratio", 100, 4},   {"C7_Ratio", 104, 4},  {"C8_Ratio", 108, 4},
        {"C1_TK", 112, 3},    {"C2_TK", 115, 3},      {"C3_TK", 118, 3},     {"C4_TK", 121, 3},
        {"Noise_Reduction", 124, 3}, {"FBC_Enable", 127, 1},
        {"C5_TK", 128, 3},    {"C6_TK", 131, 3},      {"C7_TK", 134, 3},     {"C8_TK", 137, 3},
        {"C1_MPO", 144, 4},   {"C2_MPO", 148, 4},     {"C3_MPO", 152, 4},    {"C4_MPO", 156, 4},
        {"C5_MPO", 160, 4},   {"C6_MPO", 164, 4},     {"C7_MPO", 168, 4},    {"C8_MPO", 172, 4},
        {"TimeConstants", 176, 5},
    };
    // clang-format on
    return fields;
}

// Configuration fields at their image bits.
const std::vector<PackedField> &configFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"Switch_Tone", 31, 1},       {"Low_Batt_Warning", 47, 1}, {"ATC", 63, 1},
        {"Switch_Mode", 79, 1},       {"VC_MAP", 181, 2},          {"VC_Range", 183, 3},
        {"Tone_Frequency", 186, 2},   {"Tone_Level", 188, 2},      {"number_of_programs", 190, 2},
        {"EnableHPmode", 223, 1},     {"Tone_Reference", 255, 1},  {"POL", 378, 2},
        {"POD", 380, 2},              {"AD_Sens", 382, 2},         {"Noise_Level", 568, 3},
    };
    // clang-format on
    return fields;
}

// Manufacturer and calibration fields at their image bits that the image sum
// covers; the sum itself follows them.
const std::vector<PackedField> &summedMdaFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"MANF_ID", 952, 8},           {"reserved1", 960, 16},        {"Cal_Input", 239, 1},
        {"Mic_Cal", 373, 5},           {"Dir_Spacing", 565, 3},       {"MANF_reserve_1", 976, 16},
        {"MANF_reserve_2", 992, 16},   {"MANF_reserve_3", 1008, 16},  {"MANF_reserve_4", 1024, 16},
        {"MANF_reserve_5", 1040, 16},  {"MANF_reserve_6", 1056, 16},  {"MANF_reserve_7", 1072, 16},
        {"MANF_reserve_8", 1088, 16},  {"MANF_reserve_9", 1104, 16},  {"MANF_reserve_10", 1120, 16},
    };
    // clang-format on
    return fields;
}

// The fields of block 18, which is read but never written.
const std::vector<PackedField> &readOnlyMdaFields()
{
    static const std::vector<PackedField> fields = { { "VC_pos", 1168, 16 },
        { "PlatformID", 1184, 16 }, { "AlgVer_Minor", 1200, 8 }, { "AlgVer_Major", 1208, 8 } };
    return fields;
}

// Changed through setMda only with the write guard: calibration and the
// manufacturer's reserved word.
const char *const guardedMda[] = { "reserved1", "Dir_Spacing", "Cal_Input", "Mic_Cal" };
// Never changed through setMda: the instrument's identity.
const char *const identityMda[] = { "PlatformID", "AlgVer_Minor", "AlgVer_Major" };

const char *const channelNames[] = { "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8" };

const LimitsMap &programLimitTable()
{
    static const LimitsMap limits = [] {
        LimitsMap l = { { "input_mux", 15 }, { "preamp_gain0", 7 }, { "preamp_gain1", 7 },
            { "matrix_gain", 47 }, { "FBC_Enable", 1 }, { "Noise_Reduction", 7 },
            { "TimeConstants", 31 } };
        for (const PackedField &f : beqFields())
            l[f.name] = 20;
        for (const char *c : channelNames) {
            l[std::string(c) + "_Ratio"] = 15;
            l[std::string(c) + "_TK"] = 7;
            l[std::string(c) + "_MPO"] = 15;
        }
        return l;
    }();
    return limits;
}

const LimitsMap &configLimitTable()
{
    // The tone fields are two bits wide: 3 is the largest value they hold.
    // clang-format off
    static const LimitsMap limits = {
        {"number_of_programs", 3}, {"Switch_Mode", 1},      {"VC_MAP", 3},      {"VC_Range", 5},
        {"AD_Sens", 3},            {"Switch_Tone", 1},      {"Low_Batt_Warning", 1}, {"Tone_Frequency", 3},
        {"Tone_Level", 3},         {"Tone_Reference", 1},   {"Noise_Level", 7}, {"ATC", 1},
        {"POL", 3},                {"POD", 3},              {"EnableHPmode", 1}, {"test", 65535},
    };
    // clang-format on
    return limits;
}

const LimitsMap &mdaLimitTable()
{
    static const LimitsMap limits = [] {
        LimitsMap l = { { "Mic_Cal", 31 }, { "Cal_Input", 1 }, { "Dir_Spacing", 7 },
            { "test", 65535 }, { "MANF_ID", 255 }, { "reserved1", 65535 }, { "reserved2", 65535 },
            { "VC_pos", 31 }, { "AlgVer_Minor", 255 }, { "AlgVer_Major", 255 },
            { "PlatformID", 255 } };
        for (int n = 1; n <= 10; ++n)
            l["MANF_reserve_" + std::to_string(n)] = 65535;
        return l;
    }();
    return limits;
}

// The program values of the simulated instrument and of the test setting.
void setStandardProgram(ParamsMap &program, int32_t matrixGain, int32_t feedbackCanceller)
{
    program["input_mux"] = 0;
    program["preamp_gain0"] = 4;
    program["preamp_gain1"] = 4;
    for (const char *c : channelNames) {
        program[std::string(c) + "_MPO"] = 1;
        program[std::string(c) + "_TK"] = 2;
        program[std::string(c) + "_Ratio"] = 0;
    }
    for (const PackedField &f : beqFields())
        program[f.name] = 18;
    program["matrix_gain"] = matrixGain;
    program["FBC_Enable"] = feedbackCanceller;
    program["TimeConstants"] = 7;
    program["Noise_Reduction"] = 0;
}

const char *const simulatedDetectionKeys[]
    = { "MANF_ID", "AlgVer_Minor", "AlgVer_Major", "Platform_ID", "reserved1", "MANF_reserve_1",
          "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4", "MANF_reserve_5", "MANF_reserve_6",
          "MANF_reserve_7", "MANF_reserve_8", "MANF_reserve_9", "MANF_reserve_10" };

} // namespace

Cadmo::Cadmo()
{
    setFamily(family);
    fillValidationMaps();
    initializeSimulateVariables();
    modeller_ = std::make_shared<CadmoModeller>();
}

Cadmo::Cadmo(const Cadmo &other) = default;

Cadmo &Cadmo::operator=(const Cadmo &other) = default;

Cadmo::~Cadmo() = default;

int16_t Cadmo::setMda(ParamsMap mda, int32_t)
{
    // Kept as the unsigned 16-bit values the fields hold, so that a kept word
    // above 32767 still passes the limits of a later setMda.
    ParamsMap kept;
    for (const char *name : guardedMda)
        kept[name] = static_cast<uint16_t>(storedMda_[name]);
    for (const char *name : identityMda)
        kept[name] = static_cast<uint16_t>(storedMda_[name]);
    const int16_t result = Chipcore::setMda(mda, 0);
    if (!LibrarySettings::carriesWriteGuard(storedMda_)) {
        for (const char *name : guardedMda)
            storedMda_[name] = kept[name];
    }
    for (const char *name : identityMda)
        storedMda_[name] = kept[name];
    // The guard opens one call only: kept, it would let a later map without a
    // "test" entry through, and getMda would hand it out.
    storedMda_["test"] = 0;
    return result;
}

int16_t Cadmo::setToTest(int32_t)
{
    for (int p = 0; p < programCount; ++p)
        setStandardProgram(storedPrograms_[p], 18, 0);
    storedConfig_["number_of_programs"] = 0;
    storedConfig_["Switch_Mode"] = 0;
    return vxOK;
}

void Cadmo::initializeSimulateVariables()
{
    Chipcore::initializeSimulateVariables();
    for (int p = 0; p < programCount; ++p)
        setStandardProgram(storedPrograms_[p], 15, 1);
    for (const auto &limit : configLimits_)
        storedConfig_[limit.first] = 0;
    storedConfig_["test"] = 0;
    for (const auto &limit : mdaLimits_)
        storedMda_[limit.first] = 0;
    for (const char *key : simulatedDetectionKeys)
        detectionInfo_[key] = 0;
}

void Cadmo::packConfigs()
{
    packFields(configFields(), 0, storedConfig_);
    packValue(static_cast<uint32_t>(autoSave_), autoSaveBit, 1);
}

void Cadmo::unpackConfigs()
{
    unpackFields(configFields(), 0, storedConfig_);
    autoSave_ = static_cast<int16_t>(unpackValue(autoSaveBit, 1));
}

void Cadmo::fillValidationMaps()
{
    configLimits_ = configLimitTable();
    programLimits_ = programLimitTable();
    mdaLimits_ = mdaLimitTable();
}

ParamsMap Cadmo::handlePerAmpSpecificConfigs(ParamsMap configs)
{
    return configs;
}

void Cadmo::unpackContiguousBEQs(int32_t startBit, int32_t program)
{
    unpackFields(beqFields(), startBit - programStartOffset, storedPrograms_[program]);
}

void Cadmo::packContiguousBEQs(int32_t startBit, int32_t program)
{
    packFields(beqFields(), startBit - programStartOffset, storedPrograms_[program]);
}

void Cadmo::unpackAmpSpecificParams(int32_t startBit, int32_t program)
{
    const int32_t base = startBit - programStartOffset;
    ParamsMap &values = storedPrograms_[program];
    unpackFields(programFields(), base, values);
    values["matrix_gain"] = unpackMatrixGain(base + matrixFineOffset);
}

void Cadmo::packAmpSpecificParams(int32_t startBit, int32_t program)
{
    const int32_t base = startBit - programStartOffset;
    ParamsMap &values = storedPrograms_[program];
    packFields(programFields(), base, values);
    packMatrixGain(values["matrix_gain"], base + matrixFineOffset);
}

void Cadmo::packMda()
{
    packFields(summedMdaFields(), 0, storedMda_);
    storedMda_["reserved2"] = calculateCheckSum();
    packValue(static_cast<uint32_t>(storedMda_["reserved2"]), sumBit, wordBits);
    packFields(readOnlyMdaFields(), 0, storedMda_);
}

void Cadmo::unpackMda()
{
    unpackFields(summedMdaFields(), 0, storedMda_);
    storedMda_["reserved2"] = static_cast<int32_t>(unpackValue(sumBit, wordBits));
    unpackFields(readOnlyMdaFields(), 0, storedMda_);
    storedMda_["test"] = 0;
}
