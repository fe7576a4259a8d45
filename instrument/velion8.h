/*
 * Gives each export of the Velion8 library a typed method that binds on demand, calls, logs and
 * returns a short. The table is expanded five times: into method declarations and entry pointers
 * here, and into bindings, export names and method bodies in velion8.cpp, so one edited row
 * changes all of these together. A method first runs bindEntries(), then hands its pointer and
 * record to wrappercall, which calls the entry or answers slotNotBound. Set_extension is the one S
 * row: the table makes only its pointer, and its body is written by hand to convert and check the
 * path first.
 */
#ifndef INSTRUMENT_VELION8_H
#define INSTRUMENT_VELION8_H

#include "instrument/wrappertable.h"

// These records are only named here because the table uses them through pointers, which the
// wrapper passes on without reading a field. A caller that creates or fills one needs the full
// definition, and its layout must match what the library expects, since binding goes by export
// name and checks no types. A pointer as first argument gives an empty argument text, so its
// address doesn't reach the log.
struct Generic_Detect_data;
// Get_params and Set_params put dllversion ahead of this pointer. The version is the first
// argument, but their texts hold no %1, so it is passed to the library and not logged.
struct Velion8_Params;
// A type of its own, so the compiler rejects a config pointer handed to Get_params or Set_params.
// Behind the entry pointer nothing would notice such a mix-up.
struct Velion8_Config;
// Shared by three rows: Get_FR_array takes it after input_level, while Set_mic_response and
// Set_rec_response take it alone. A change of its layout therefore touches all three calls.
struct Velion8_Response;
// Goes with AutoFit, after Datversion and ManID.
struct Velion8_Target;
// Goes with AutoFit2, which takes Earmold in front instead of the two numbers of AutoFit. The two
// target types don't convert into each other, so a call can't pair one method with the other's
// record.
struct Velion8_Target2;
// Get_DataLog passes this pointer after Datversion; Reset_DataLog sends a Datversion alone.
struct Velion8_DataLog;

// The wrapper of the Velion8 library (AmpTypeCode 23). Every method logs, an unbound one its error
// record. Entries in the order of the entry pointers: method, export, parameters, arguments,
// record.
#define KRT_VELION8_ENTRIES(X, S)                                                                  \
    X(Initialize, InitializeDriver, (), (),                                                        \
        ("Velion8::Initialize: ", "Velion8::Initialize: Driver access ERROR"))                     \
    X(Close, Close, (), (), ("Velion8::Close: ", "Velion8::Close: Driver access ERROR"))           \
    X(Read, Read, (int16_t page), (page),                                                          \
        ("Velion8::Read(%1): ", "Velion8::Read: Driver access ERROR"))                             \
    X(Load, Load, (int16_t page), (page),                                                          \
        ("Velion8::Load(%1): ", "Velion8::Load: Driver access ERROR"))                             \
    X(Lock, Lock, (), (), ("Velion8::Lock: ", "Velion8::Lock: Driver access ERROR"))               \
    X(Detect, Detect, (Generic_Detect_data * Detect), (Detect),                                    \
        ("Velion8::Detect: ", "Velion8::Detect: Driver access ERROR"))                             \
    X(Connected, Connected, (), (),                                                                \
        ("Velion8::Connected: ", "Velion8::Connected: Driver access ERROR"))                       \
    X(Audio_on, Audio_on, (int16_t program), (program),                                            \
        ("Velion8::Audio_on(%1): ", "Velion8::Audio_on: Driver access ERROR"))                     \
    X(Get_last_interface_error, Get_last_interface_error, (), (),                                  \
        ("Velion8::Get_last_interface_error: ",                                                    \
            "Velion8::Get_last_interface_error: Driver access ERROR"))                             \
    X(Get_params, Get_params, (int16_t dllversion, Velion8_Params * params), (dllversion, params), \
        ("Velion8::Get_params: ", "Velion8::Get_params: Driver access ERROR"))                     \
    X(Set_params, Set_params, (int16_t dllversion, Velion8_Params * params), (dllversion, params), \
        ("Velion8::Set_params: ", "Velion8::Set_params: Driver access ERROR"))                     \
    X(Get_config, Get_config, (int16_t dllversion, Velion8_Config * config), (dllversion, config), \
        ("Velion8::Get_config: ", "Velion8::Get_config: Driver access ERROR"))                     \
    X(Set_config, Set_config, (int16_t dllversion, Velion8_Config * config), (dllversion, config), \
        ("Velion8::Set_config: ", "Velion8::Set_config: Driver access ERROR"))                     \
    X(Get_active_program, Get_active_program, (int16_t * program), (program),                      \
        ("Velion8::Get_active_program: ", "Velion8::Get_active_program: Driver access ERROR"))     \
    X(Set_active_program, Set_active_program, (int16_t program), (program),                        \
        ("Velion8::Set_active_program(%1): ", "Velion8::Set_active_program: Driver access ERROR")) \
    X(Set_RL_channel, Set_RL_channel, (int16_t channel), (channel),                                \
        ("Velion8::Set_RL_channel(%1): ", "Velion8::Set_RL_channel: Driver access ERROR"))         \
    X(Get_RL_channel, Get_RL_channel, (int16_t * channel), (channel),                              \
        ("Velion8::Get_RL_channel: ", "Velion8::Get_RL_channel: Driver access ERROR"))             \
    X(Set_interface_type, Set_interface_type, (int16_t type), (type),                              \
        ("Velion8::Set_interface_type(%1): ", "Velion8::Set_interface_type: Driver access ERROR")) \
    X(Get_interface_type, Get_interface_type, (int16_t * type), (type),                            \
        ("Velion8::Get_interface_type: ", "Velion8::Get_interface_type: Driver access ERROR"))     \
    X(Get_FR_array, Get_FR_array, (int16_t input_level, Velion8_Response * response),              \
        (input_level, response),                                                                   \
        ("Velion8::Get_FR_array: ", "Velion8::Get_FR_array: Driver access ERROR"))                 \
    X(Set_mic_response, Set_mic_response, (Velion8_Response * mic_array), (mic_array),             \
        ("Velion8::Set_mic_response: ", "Velion8::Set_mic_response: Driver access ERROR"))         \
    X(Set_rec_response, Set_rec_response, (Velion8_Response * rec_array), (rec_array),             \
        ("Velion8::Set_rec_response: ", "Velion8::Set_rec_response: Driver access ERROR"))         \
    X(AutoFit, AutoFit, (int16_t Datversion, int16_t ManID, Velion8_Target * target_params),       \
        (Datversion, ManID, target_params),                                                        \
        ("Velion8::AutoFit: ", "Velion8::AutoFit: Driver access ERROR"))                           \
    X(AutoFit2, AutoFit2, (int16_t Earmold, Velion8_Target2 * target2_params),                     \
        (Earmold, target2_params),                                                                 \
        ("Velion8::AutoFit2: ", "Velion8::AutoFit2: Driver access ERROR"))                         \
    X(SetToTest, SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),              \
        ("Velion8::SetToTest: ", "Velion8::SetToTest: Driver access ERROR"))                       \
    X(Set_platform_id, Set_platform_id, (int16_t ID), (ID),                                        \
        ("Velion8::Set_platform_id: ", "Velion8::Set_platform_id: Driver access ERROR"))           \
    X(Mute, Mute, (), (), ("Velion8::Mute: ", "Velion8::Mute: Driver access ERROR"))               \
    X(TestTone, TestTone, (int16_t numBeeps), (numBeeps),                                          \
        ("Velion8::TestTone: ", "Velion8::TestTone: Driver access ERROR"))                         \
    X(GetEEPROMData, GetEEPROMData, (), (),                                                        \
        ("Velion8::GetEEPROMData: ", "Velion8::GetEEPROMData: Driver access ERROR"))               \
    S(int16_t, Set_extension, Set_extension, (const char *path), (path))                           \
    X(SetValidationMode, SetValidationMode, (int16_t Mode), (Mode),                                \
        ("Velion8::SetValidationMode: ", "Velion8::SetValidationMode: Driver access ERROR"))       \
    X(PlayTone, PlayTone, (int16_t Freq, int16_t Level, int16_t Duration),                         \
        (Freq, Level, Duration),                                                                   \
        ("Velion8::PlayTone: ", "Velion8::PlayTone: Driver access ERROR"))                         \
    X(SetActive_VCPos, SetActive_VCPos, (int16_t VC_Position), (VC_Position),                      \
        ("Velion8::SetActive_VCPos: ", "Velion8::SetActive_VCPos: Driver access ERROR"))           \
    X(Get_DataLog, Get_DataLog, (int16_t Datversion, Velion8_DataLog * Data_Log),                  \
        (Datversion, Data_Log),                                                                    \
        ("Velion8::Get_DataLog: ", "Velion8::Get_DataLog: Driver access ERROR"))                   \
    X(Reset_DataLog, Reset_DataLog, (int16_t Datversion), (Datversion),                            \
        ("Velion8::Reset_DataLog: ", "Velion8::Reset_DataLog: Driver access ERROR"))               \
    X(SetProgram, SetProgram, (int16_t program), (program),                                        \
        ("Velion8::SetProgram(%1): ", "Velion8::SetProgram: Driver access ERROR"))                 \
    X(SetRec_Saturation, SetRec_Saturation, (float Sat_level), (Sat_level),                        \
        ("Velion8::SetRec_Saturation(%1): ", "Velion8::SetRec_Saturation: Driver access ERROR"))   \
    X(TestPrompt, TestPrompt, (int16_t numBeeps, int16_t Prompt1, int16_t Prompt2),                \
        (numBeeps, Prompt1, Prompt2),                                                              \
        ("Velion8::TestPrompt: ", "Velion8::TestPrompt: Driver access ERROR"))                     \
    X(isConnectedStealth, isConnectedStealth, (), (),                                              \
        ("Velion8::isConnectedStealth: ", "Velion8::isConnectedStealth: Driver access ERROR"))

// Set_active_program(3) shows the usual path: the entry gets 3, the %1 in its text becomes 3, and
// the record reads "Velion8::Set_active_program(3): " followed by the result. If the entry is
// unbound, nothing is called, the text "Velion8::Set_active_program: Driver access ERROR" is
// written and slotNotBound comes back. Only the first argument can appear in a record, so PlayTone
// could show Freq but not Level or Duration. A float such as 112.5 in SetRec_Saturation is written
// with up to six significant digits.
class Velion8 : public DriverLibrary
{
    // Expands the table once for methods and once for pointers. The S row yields no method here,
    // which is why Set_extension is declared by hand below, with a QString in place of the entry's
    // const char pointer. The macro ends in a private section, so the access label after it is
    // needed to keep Set_extension callable. Pointers start as nullptr, and that value is what
    // marks an entry as unbound. Their order follows the rows, as does entryNames(), so moving a
    // row moves both.
    KRT_WRAPPER_CLASS_BODY(Velion8, KRT_VELION8_ENTRIES)
public:
    // Names the programmer library that the Velion8 library loads for
    // interface type 100; a path too long for the library's buffer is refused
    // with 3 (vxBadArgument).
    [[nodiscard]] short Set_extension(const QString &path);
};

#endif
