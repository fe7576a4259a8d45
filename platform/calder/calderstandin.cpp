// Stand-in of the Calder driver library: an in-memory instrument behind the
// library's entries, with the calls and records it received kept for tests.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/export.h"

namespace
{

// The records as the library lays them out.
constexpr size_t paramsBytes = 1110;
constexpr size_t configBytes = 62;
constexpr size_t calibrationWords = 69;
constexpr size_t detectIdentification = 384;
constexpr size_t detectNumber = 408;
constexpr int16_t identification[11] = { 100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
constexpr int32_t serialNumber = 1234567;

struct Image {
    uint8_t params[paramsBytes] = {};
    uint8_t config[configBytes] = {};
};

struct StandIn {
    std::string calls;
    std::map<std::string, int16_t> results;
    Image library;
    Image instrument;
    int16_t calibration[calibrationWords] = {};
    bool calibrated = false;
};

StandIn &state()
{
    static StandIn s;
    return s;
}

int16_t record(const char *entry, const std::string &arguments = "")
{
    state().calls += std::string(entry) + "(" + arguments + ")\n";
    const auto result = state().results.find(entry);
    return result == state().results.end() ? 0 : result->second;
}

std::string number(long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

} // namespace

extern "C" {

KRT_EXPORT int16_t Calder_Set_Calibration(const int16_t *calibration)
{
    std::memcpy(state().calibration, calibration, sizeof state().calibration);
    state().calibrated = true;
    return record("Calder_Set_Calibration");
}

KRT_EXPORT int16_t Calder_Close()
{
    return record("Calder_Close");
}

KRT_EXPORT int16_t Calder_Initialize()
{
    return record("Calder_Initialize");
}

KRT_EXPORT int16_t Calder_Connect()
{
    return record("Calder_Connect");
}

KRT_EXPORT int16_t Calder_Detect(uint8_t *detection)
{
    const int16_t result = record("Calder_Detect");
    if (result == 0) {
        std::memcpy(detection + detectIdentification, identification, sizeof identification);
        std::memcpy(detection + detectNumber, &serialNumber, sizeof serialNumber);
    }
    return result;
}

KRT_EXPORT int16_t Calder_Set_RL_channel(int16_t channel)
{
    return record("Calder_Set_RL_channel", number(channel));
}

KRT_EXPORT int16_t Calder_Activate()
{
    return record("Calder_Activate");
}

KRT_EXPORT int16_t Calder_Load()
{
    const int16_t result = record("Calder_Load");
    if (result == 0)
        state().instrument = state().library;
    return result;
}

KRT_EXPORT int16_t Calder_Read(int16_t page)
{
    const int16_t result = record("Calder_Read", number(page));
    if (result == 0)
        state().library = state().instrument;
    return result;
}

KRT_EXPORT int16_t Calder_Get_Params(uint8_t *params)
{
    std::memcpy(params, state().library.params, paramsBytes);
    return record("Calder_Get_Params");
}

KRT_EXPORT int16_t Calder_Set_Params(const uint8_t *params)
{
    std::memcpy(state().library.params, params, paramsBytes);
    return record("Calder_Set_Params");
}

KRT_EXPORT int16_t Calder_Get_Config(uint8_t *config)
{
    std::memcpy(config, state().library.config, configBytes);
    return record("Calder_Get_Config");
}

KRT_EXPORT int16_t Calder_Set_Config(const uint8_t *config)
{
    std::memcpy(state().library.config, config, configBytes);
    return record("Calder_Set_Config");
}

// ---- Test hooks ----

// The calls received since the last clear, one "Entry(arguments)" line each.
KRT_EXPORT const char *calderstandin_calls()
{
    return state().calls.c_str();
}

// Forgets calls, results, records and the instrument's image.
KRT_EXPORT void calderstandin_clear()
{
    state() = StandIn();
}

// The result an entry answers from now on.
KRT_EXPORT void calderstandin_set_result(const char *entry, int16_t result)
{
    state().results[entry] = result;
}

// The last calibration record received (69 words); 0 when none has come.
KRT_EXPORT int calderstandin_calibration(int16_t *words)
{
    std::memcpy(words, state().calibration, sizeof state().calibration);
    return state().calibrated ? 1 : 0;
}

// The instrument's images as the last load left them.
KRT_EXPORT void calderstandin_instrument(uint8_t *params, uint8_t *config)
{
    std::memcpy(params, state().instrument.params, paramsBytes);
    std::memcpy(config, state().instrument.config, configBytes);
}

} // extern "C"
