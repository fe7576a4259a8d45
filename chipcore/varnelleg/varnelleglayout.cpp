/*
 * Holds the tables the driver walks to move values between its maps and the images, to check what
 * a caller sets and to fill the simulated instrument. Each table is a function-local static, built
 * on the first call and then handed out by const reference. The program and configuration lists
 * serve packing and unpacking alike, so an offset changed here moves both.
 */
#include "chipcore/varnelleg/varnelleglayout.h"

#include <string>

namespace varnelleglayout
{

namespace
{

// Has to agree with the MANF_reserve entries in mdaFields, which are numbered from 1, so that each
// of them gets a limit.
constexpr int reserveCount = 10;

std::string reserveKey(int n)
{
    return "MANF_reserve_" + std::to_string(n);
}

} // namespace

// A program takes 96 bits, so CR1 of program 2 lies at 2 * 96 + 64 = 256. The gaps are not all
// free: the matrix gain starts at bit 9 and the band gains at bit 16.
const std::vector<PackedField> &programFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"input_mux", 0, 3},      {"preamp_gain0", 3, 3},     {"preamp_gain1", 6, 3},
        {"FBC_Enable", 15, 1},    {"CR1", 64, 3},             {"CR2", 67, 3},
        {"CR3", 70, 3},           {"CR4", 73, 3},             {"threshold", 76, 3},
        {"Low_Cut", 80, 3},       {"High_Cut", 83, 3},        {"MPO_level", 86, 3},
        {"Noise_Reduction", 89, 2}, {"Time_Constants", 91, 4},
    };
    // clang-format on
    return fields;
}

// Offset -1 puts ATC at bit 959, which is 9 * 96 + 95. No program field covers bit 95 of a slot,
// so packing program 9 and packing the configuration do not collide. VC_pos stays out because
// packConfigs writes the fields listed here.
const std::vector<PackedField> &configFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"ATC", -1, 1},          {"VC_Mode", 0, 3},         {"VC_NumSteps", 3, 3},
        {"VC_Stepsize", 6, 3},   {"Tone_Level", 9, 2},      {"Tone_Frequency", 11, 2},
        {"SW_Mode", 13, 2},      {"VC_MAP", 15, 1},         {"number_of_programs", 16, 4},
        {"CoilPGM", 20, 3},      {"Low_Batt_Warning", 23, 1}, {"Switch_Tone", 24, 1},
        {"TKCal", 25, 5},        {"OpMode", 30, 2},
    };
    // clang-format on
    return fields;
}

// The fields fill bits 0 to 207 without a gap. The image, the checksum and the detected keys are
// all built from this list, so a new entry changes the three together.
const std::vector<PackedField> &mdaFields()
{
    // clang-format off
    static const std::vector<PackedField> fields = {
        {"reserved1", 0, 16},         {"reserved2", 16, 16},        {"MANF_ID", 32, 16},
        {"MANF_reserve_1", 48, 16},   {"MANF_reserve_2", 64, 16},   {"MANF_reserve_3", 80, 16},
        {"MANF_reserve_4", 96, 16},   {"MANF_reserve_5", 112, 16},  {"MANF_reserve_6", 128, 16},
        {"MANF_reserve_7", 144, 16},  {"MANF_reserve_8", 160, 16},  {"MANF_reserve_9", 176, 16},
        {"MANF_reserve_10", 192, 16},
    };
    // clang-format on
    return fields;
}

const std::vector<const char *> &detectedMdaKeys()
{
    static const std::vector<const char *> keys = [] {
        std::vector<const char *> k;
        for (const PackedField &f : mdaFields())
            k.push_back(f.name);
        // These three have no place in the MDA image. They reach the map from detection and are
        // neither packed nor summed.
        k.push_back("AlgVer_Major");
        k.push_back("AlgVer_Minor");
        k.push_back("Platform_ID");
        return k;
    }();
    return keys;
}

// A limit can be tighter than its field: three bits could carry 7, but VC_Mode stops at 2 and
// VC_NumSteps at 5.
const LimitsMap &configLimits()
{
    static const LimitsMap limits = {
        { "VC_Mode", 2 },
        { "ATC", 1 },
        { "VC_NumSteps", 5 },
        { "VC_Stepsize", 5 },
        { "Tone_Level", 3 },
        { "Tone_Frequency", 3 },
        { "SW_Mode", 2 },
        { "VC_MAP", 1 },
        { "number_of_programs", 9 },
        { "CoilPGM", 7 },
        { "Low_Batt_Warning", 1 },
        { "Switch_Tone", 1 },
        { "TKCal", 31 },
        { "OpMode", 3 },
        { "VC_pos", 31 },
    };
    return limits;
}

// The limit of 6 on the ratios, Low_Cut and MPO_level matches the seven rows, codes 0 to 6, that
// the model has for them.
const LimitsMap &programLimits()
{
    static const LimitsMap limits = {
        { "input_mux", 5 },
        { "preamp_gain0", 7 },
        { "preamp_gain1", 7 },
        { "matrix_gain", 47 },
        { "FBC_Enable", 1 },
        { "CR1", 6 },
        { "CR2", 6 },
        { "CR3", 6 },
        { "CR4", 6 },
        { "threshold", 6 },
        { "Low_Cut", 6 },
        { "High_Cut", 6 },
        { "MPO_level", 6 },
        { "Noise_Reduction", 3 },
        { "Time_Constants", 8 },
    };
    return limits;
}

// The simulated MDA map gets a 0 for each key listed here, so a key added to the limits also
// appears there. The reserve words may use their full 16 bits, while MANF_ID stops at 255.
const LimitsMap &mdaLimits()
{
    static const LimitsMap limits = [] {
        LimitsMap l = { { "reserved1", 32767 }, { "reserved2", 32767 }, { "MANF_ID", 255 },
            { "AlgVer_Major", 32767 }, { "AlgVer_Minor", 32767 }, { "Platform_ID", 32767 },
            { "test", 32767 } };
        for (int n = 1; n <= reserveCount; ++n)
            l[reserveKey(n)] = 65535;
        return l;
    }();
    return limits;
}

// Copied into each of the ten programs. In the model, threshold 2 means 5 * 2 + 45 = 55 dB and
// matrix_gain 15 means -15 dB.
const ParamsMap &simulatedProgram()
{
    static const ParamsMap values = {
        { "input_mux", 1 },
        { "preamp_gain0", 4 },
        { "preamp_gain1", 4 },
        { "CR1", 0 },
        { "CR2", 0 },
        { "CR3", 0 },
        { "CR4", 0 },
        { "threshold", 2 },
        { "matrix_gain", 15 },
        { "MPO_level", 1 },
        { "Noise_Reduction", 0 },
        { "FBC_Enable", 0 },
        { "Time_Constants", 6 },
        { "High_Cut", 0 },
        { "Low_Cut", 0 },
    };
    return values;
}

// reserved1 and reserved2 have no limit in configLimits; the driver drops them from a map before
// it is checked. With VC_MAP at 0 the model leaves the volume control out.
const ParamsMap &simulatedConfig()
{
    // clang-format off
    static const ParamsMap values = {
        {"VC_Mode", 0},      {"ATC", 0},            {"VC_NumSteps", 1}, {"VC_Stepsize", 2},
        {"Tone_Level", 1},   {"Tone_Frequency", 1}, {"SW_Mode", 0},     {"VC_MAP", 0},
        {"number_of_programs", 0}, {"CoilPGM", 4},  {"Low_Batt_Warning", 1}, {"Switch_Tone", 1},
        {"TKCal", 0},        {"OpMode", 0},         {"VC_pos", 0},      {"reserved1", 1},
        {"reserved2", 1},
    };
    // clang-format on
    return values;
}

} // namespace varnelleglayout
