/*
 * Declares the wrapper class of the Cadmo driver library from a single table, which cadmo.cpp
 * expands a second time to create the method bodies. Each row goes through one of two macros
 * handed in by the user of the table. X rows carry a log text and get their body from the macro;
 * an S row carries a return type instead, has no log text, and is given to KRT_WRAPPER_NONE in
 * cadmo.cpp, so its method must be declared and written by hand. The argument list of a row
 * repeats the parameter names in the order in which the library receives them.
 */
#ifndef INSTRUMENT_CADMO_H
#define INSTRUMENT_CADMO_H

#include "instrument/outsiderecords.h"
#include "instrument/wrappertable.h"

// The wrapper of the Cadmo library (AmpTypeCode 10 and 20), which the suite does not deliver.
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_CADMO_ENTRIES(X, S)                                                                    \
    X(Initialize, Cadmo_Initialize, (), (), ("Cadmo_Initialize: "))                                \
    X(Close, Cadmo_Close, (), (), ("Cadmo_Close: "))                                               \
    X(Read, Cadmo_Read, (int16_t page), (page), ("Cadmo_Read: "))                                  \
    X(Load, Cadmo_Load, (int16_t page), (page), ("Cadmo_Load: "))                                  \
    X(Lock, Cadmo_Lock, (), (), ("Cadmo_Lock: "))                                                  \
    X(Detect, Cadmo_Detect, (Cadmo_Detect_data * Detect), (Detect), ("Cadmo_Detect: "))            \
    X(Connected, Cadmo_Connected, (), (), ("Cadmo_Connected: "))                                   \
    X(Audio_on, Cadmo_Audio_on, (int16_t program), (program), ("Cadmo_Audio_on: "))                \
    X(Get_last_interface_error, Cadmo_Get_last_interface_error, (), (),                            \
        ("Cadmo_Get_last_interface_error: "))                                                      \
    X(Get_params, Cadmo_Get_params, (int16_t dllversion, Cadmo_Params * params),                   \
        (dllversion, params), ("Cadmo_Get_params: "))                                              \
    X(Set_params, Cadmo_Set_params, (int16_t dllversion, Cadmo_Params * params),                   \
        (dllversion, params), ("Cadmo_Set_params: "))                                              \
    X(Get_config, Cadmo_Get_config, (int16_t dllversion, Cadmo_Config * config),                   \
        (dllversion, config), ("Cadmo_Get_config: "))                                              \
    X(Set_config, Cadmo_Set_config, (int16_t dllversion, Cadmo_Config * config),                   \
        (dllversion, config), ("Cadmo_Set_config: "))                                              \
    S(int16_t, Get_active_program, Cadmo_Get_active_program, (int16_t * program), (program))       \
    X(Set_active_program, Cadmo_Set_active_program, (int16_t program), (program),                  \
        ("Cadmo_Set_active_program(%1): "))                                                        \
    X(Set_RL_channel, Cadmo_Set_RL_channel, (int16_t channel), (channel),                          \
        ("Cadmo_Set_RL_channel(%1) : "))                                                           \
    X(Get_RL_channel, Cadmo_Get_RL_channel, (int16_t * channel), (channel),                        \
        ("Cadmo_Get_RL_channel: "))                                                                \
    X(Set_interface_type, Cadmo_Set_interface_type, (int16_t type), (type),                        \
        ("Cadmo_Set_interface_type: "))                                                            \
    X(Get_interface_type, Cadmo_Get_interface_type, (int16_t * type), (type),                      \
        ("Cadmo_Get_interface_type: "))                                                            \
    X(Get_FR_array, Cadmo_Get_FR_array, (int16_t input_level, Cadmo_Response * response),          \
        (input_level, response), ("Cadmo_Get_FR_array: "))                                         \
    X(Set_mic_response, Cadmo_Set_mic_response, (Cadmo_Response * mic_array), (mic_array),         \
        ("Cadmo_Set_mic_response: "))                                                              \
    X(Set_mic_response_Int, Cadmo_Set_mic_response_Int, (Cadmo_Response_Int * mic_array),          \
        (mic_array), ("Cadmo_Set_mic_response_Int: "))                                             \
    X(Set_rec_response, Cadmo_Set_rec_response, (Cadmo_Response * rec_array), (rec_array),         \
        ("Cadmo_Set_rec_response: "))                                                              \
    X(Set_rec_response_Int, Cadmo_Set_rec_response_Int, (Cadmo_Response_Int * rec_array),          \
        (rec_array), ("Cadmo_Set_rec_response_Int: "))                                             \
    X(AutoFit, Cadmo_AutoFit, (int16_t Datversion, int16_t ManID, Cadmo_Target * target_params),   \
        (Datversion, ManID, target_params), ("Cadmo_AutoFit: "))                                   \
    X(AutoFit2, Cadmo_AutoFit2, (int16_t Earmold, Cadmo_Target2 * target2_params),                 \
        (Earmold, target2_params), ("Cadmo_AutoFit2: "))                                           \
    X(SetToTest, Cadmo_SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),        \
        ("Cadmo_SetToTest: "))                                                                     \
    X(Set_platform_id, Cadmo_Set_platform_id, (int16_t ID), (ID), ("Cadmo_Set_platform_id: "))     \
    X(Get_IntFR_array, Cadmo_Get_IntFR_array,                                                      \
        (int16_t input_level, Cadmo_Response_Int * response), (input_level, response),             \
        ("Cadmo_Get_IntFR_array: "))                                                               \
    X(Mute, Cadmo_Mute, (), (), ("Cadmo_Mute: "))                                                  \
    X(TestTone, Cadmo_TestTone, (int16_t numBeeps), (numBeeps), ("Cadmo_TestTone: "))              \
    X(GetEEPROMData, Cadmo_GetEEPROMData, (), (), ("Cadmo_GetEEPROMData: "))                       \
    X(SetValidationMode, Cadmo_SetValidationMode, (int16_t Mode), (Mode),                          \
        ("Cadmo_SetValidationMode: "))                                                             \
    X(PlayTone, Cadmo_PlayTone, (int16_t Freq, int16_t Level, int16_t Duration),                   \
        (Freq, Level, Duration), ("Cadmo_PlayTone: "))                                             \
    X(SetVC_Start, Cadmo_SetVC_Start, (int16_t Start_Val), (Start_Val), ("Cadmo_SetVC_Start: "))   \
    X(GetVC_Start, Cadmo_GetVC_Start, (int16_t * Start_Val), (Start_Val), ("Cadmo_GetVC_Start: ")) \
    X(Get_DataLog, Cadmo_Get_DataLog, (int16_t Datversion, Cadmo_DataLog * Data_Log),              \
        (Datversion, Data_Log), ("Cadmo_Get_DataLog: "))                                           \
    X(Reset_DataLog, Cadmo_Reset_DataLog, (int16_t Datversion), (Datversion),                      \
        ("Cadmo_Reset_DataLog: "))                                                                 \
    X(SetProgram, Cadmo_SetProgram, (int16_t program), (program), ("Cadmo_SetProgram: "))          \
    X(SetRec_Saturation, Cadmo_SetRec_Saturation, (float Sat_level), (Sat_level),                  \
        ("Cadmo_SetRec_Saturation(%1) : "))

// Much of the table matches Brisko's by name, but the two are not interchangeable. Audio_on takes
// a program here and nothing there; AutoFit2, the two DataLog methods and SetRec_Saturation are
// found only here, while ResetBootStatus and LoadVCTable are found only there. The rows also stand
// in another order: Detect follows Lock here and Close there, so rows must not be copied across by
// position. Get_params, Set_params, Get_config and Set_config hand their dllversion on to the
// library as the first argument, unlike the Calder methods that accept a version and drop it.
class Cadmo : public DriverLibrary
{
    // A new X row needs no other edit, because this line and cadmo.cpp both read the table. A new
    // S row needs two more: a declaration under the public label below and a body in cadmo.cpp
    // that calls bindEntries() before it looks at the entry pointer. Get_active_program is the
    // pattern: its row gives the pointer entry_Get_active_program the type of a function that
    // takes int16_t * and returns int16_t, and the method returns -2 when that pointer is null.
    // The label is repeated so that the hand-written part does not depend on the access the macro
    // leaves behind.
    KRT_WRAPPER_CLASS_BODY(Cadmo, KRT_CADMO_ENTRIES)
public:
    // Logs the program that the entry reports.
    [[nodiscard]] short Get_active_program(int16_t *program);
};

#endif
