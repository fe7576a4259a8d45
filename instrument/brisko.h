/*
 * Declares the wrapper class of the Brisko driver library from a single table, so that a method,
 * the export behind it and its log text stand in one row. Every Brisko row goes through X, the
 * macro for methods that the table describes completely; S, which other wrappers use for
 * hand-written methods, receives nothing here. A row's third item declares the parameters and its
 * fourth names them again for the call, so both must list the same names in the same order. The
 * records are only declared, because the entries take them by pointer.
 */
#ifndef INSTRUMENT_BRISKO_H
#define INSTRUMENT_BRISKO_H

#include "instrument/wrappertable.h"

// Filled through Detect, the one entry that takes it. An incomplete type is enough to pass the
// pointer on, but code that creates the record or reads a member needs the full definition.
struct Brisko_Detect_data;
// Get_params and Set_params both pass a dllversion ahead of this record, and the table hands that
// number on to the library.
struct Brisko_Params;
// Travels like the parameters: Get_config and Set_config put the dllversion first and the pointer
// second.
struct Brisko_Config;
// Input of AutoFit, which takes it after Datversion and ManID.
struct Brisko_Target;
// Shared by Get_FR_array, Set_mic_response and Set_rec_response, so a change of its layout touches
// all three calls.
struct Brisko_Response;
// The counterpart for Get_IntFR_array, Set_mic_response_Int and Set_rec_response_Int. It is a type
// of its own, so the compiler rejects a Brisko_Response passed to one of these.
struct Brisko_Response_Int;
// Used by LoadVCTable alone.
struct Brisko_VC_Array;

// The wrapper of the Brisko library (AmpTypeCode 7).
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_BRISKO_ENTRIES(X, S)                                                                   \
    X(Initialize, Brisko_Initialize, (), (), ("Brisko_Initialize: "))                              \
    X(Close, Brisko_Close, (), (), ("Brisko_Close: "))                                             \
    X(Detect, Brisko_Detect, (Brisko_Detect_data * detect), (detect), ("Brisko_Detect: "))         \
    X(Read, Brisko_Read, (int16_t page), (page), ("Brisko_Read: "))                                \
    X(Connected, Brisko_Connected, (), (), ("Brisko_Connected: "))                                 \
    X(Load, Brisko_Load, (int16_t page), (page), ("Brisko_Load: "))                                \
    X(Lock, Brisko_Lock, (), (), ("Brisko_Lock: "))                                                \
    X(Audio_on, Brisko_Audio_on, (), (), ("Brisko_Audio_on: "))                                    \
    X(Get_last_interface_error, Brisko_Get_last_interface_error, (), (),                           \
        ("Brisko_Get_last_interface_error: "))                                                     \
    X(Get_params, Brisko_Get_params, (int16_t dllversion, Brisko_Params * params),                 \
        (dllversion, params), ("Brisko_Get_params: "))                                             \
    X(Set_params, Brisko_Set_params, (int16_t dllversion, Brisko_Params * params),                 \
        (dllversion, params), ("Brisko_Set_params: "))                                             \
    X(Get_config, Brisko_Get_config, (int16_t dllversion, Brisko_Config * config),                 \
        (dllversion, config), ("Brisko_Get_config: "))                                             \
    X(Set_config, Brisko_Set_config, (int16_t dllversion, Brisko_Config * config),                 \
        (dllversion, config), ("Brisko_Set_config: "))                                             \
    X(Get_active_program, Brisko_Get_active_program, (int16_t * program), (program),               \
        ("Brisko_Get_active_program: "))                                                           \
    X(Set_active_program, Brisko_Set_active_program, (int16_t program), (program),                 \
        ("Brisko_Set_active_program: "))                                                           \
    X(Get_RL_channel, Brisko_Get_RL_channel, (int16_t * channel), (channel),                       \
        ("Brisko_Get_RL_channel: "))                                                               \
    X(Set_RL_channel, Brisko_Set_RL_channel, (int16_t channel), (channel),                         \
        ("Brisko_Set_RL_channel(%1) : "))                                                          \
    X(Get_interface_type, Brisko_Get_interface_type, (int16_t * type), (type),                     \
        ("Brisko_Get_interface_type: "))                                                           \
    X(Set_interface_type, Brisko_Set_interface_type, (int16_t type), (type),                       \
        ("Brisko_Set_interface_type(%1): "))                                                       \
    X(Get_FR_array, Brisko_Get_FR_array, (int16_t input_level, Brisko_Response * response),        \
        (input_level, response), ("Brisko_Get_FR_array: "))                                        \
    X(Set_mic_response, Brisko_Set_mic_response, (Brisko_Response * mic_array), (mic_array),       \
        ("Brisko_Set_mic_response: "))                                                             \
    X(Set_mic_response_Int, Brisko_Set_mic_response_Int, (Brisko_Response_Int * mic_array),        \
        (mic_array), ("Brisko_Set_mic_response_Int: "))                                            \
    X(Set_rec_response, Brisko_Set_rec_response, (Brisko_Response * rec_array), (rec_array),       \
        ("Brisko_Set_rec_response: "))                                                             \
    X(Set_rec_response_Int, Brisko_Set_rec_response_Int, (Brisko_Response_Int * rec_array),        \
        (rec_array), ("Brisko_Set_rec_response_Int: "))                                            \
    X(AutoFit, Brisko_AutoFit, (int16_t Datversion, int16_t ManID, Brisko_Target * target_params), \
        (Datversion, ManID, target_params), ("Brisko_AutoFit: "))                                  \
    X(SetToTest, Brisko_SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),       \
        ("Brisko_SetToTest: "))                                                                    \
    X(Set_platform_id, Brisko_Set_platform_id, (int16_t ID), (ID), ("Brisko_Set_platform_id: "))   \
    X(Get_IntFR_array, Brisko_Get_IntFR_array,                                                     \
        (int16_t input_level, Brisko_Response_Int * response), (input_level, response),            \
        ("Brisko_Get_IntFR_array: "))                                                              \
    X(Mute, Brisko_Mute, (), (), ("Brisko_Mute: "))                                                \
    X(ResetBootStatus, Brisko_ResetBootStatus, (), (), ("Brisko_ResetBootStatus: "))               \
    X(TestTone, Brisko_TestTone, (int16_t numBeeps), (numBeeps), ("Brisko_TestTone: "))            \
    X(GetEEPROMData, Brisko_GetEEPROMData, (), (), ("Brisko_GetEEPROMData: "))                     \
    X(SetValidationMode, Brisko_SetValidationMode, (int16_t Mode), (Mode),                         \
        ("Brisko_SetValidationMode: "))                                                            \
    X(LoadVCTable, Brisko_LoadVCTable, (Brisko_VC_Array * VCTable), (VCTable),                     \
        ("Brisko_LoadVCTable: "))                                                                  \
    X(PlayTone, Brisko_PlayTone, (int16_t Freq, int16_t Level, int16_t Duration),                  \
        (Freq, Level, Duration), ("Brisko_PlayTone: "))                                            \
    X(SetVC_Start, Brisko_SetVC_Start, (int16_t Start_Val), (Start_Val), ("Brisko_SetVC_Start: ")) \
    X(GetVC_Start, Brisko_GetVC_Start, (int16_t * Start_Val), (Start_Val),                         \
        ("Brisko_GetVC_Start: "))                                                                  \
    X(SetProgram, Brisko_SetProgram, (int16_t program), (program), ("Brisko_SetProgram: "))

// Signatures here do not carry over to the sibling wrappers even where the names agree: Audio_on
// takes no argument, while Cadmo's takes the program. Set_RL_channel and Set_interface_type are
// the two rows whose log text holds a %1 place for a value, and both have exactly one argument;
// the other texts are fixed.
class Brisko : public DriverLibrary
{
    // The body comes wholly from the table, so a new driver function is added as a row and not as
    // a declaration here. The place of the row matters, since the table follows the order of the
    // entry pointers.
    KRT_WRAPPER_CLASS_BODY(Brisko, KRT_BRISKO_ENTRIES)
};

#endif
