/*
 * Describes the calls of a driver library as one table of rows and makes a class derived from
 * DriverLibrary out of it. The table is a macro that takes two others, X and S, and hands its rows
 * to them, so the same rows can be expanded in several ways without being written twice. Numbers
 * go to the library by value and structs by pointer, so configuration, parameters and responses
 * stay in the caller's memory. The row order is that of the entry pointers and says nothing about
 * the order of calls.
 */
#ifndef INSTRUMENT_VARNELLEG_H
#define INSTRUMENT_VARNELLEG_H

#include "instrument/wrappertable.h"

// Declarations are enough here, since the rows use these structs by pointer only. Code that
// creates one or reads its fields needs the full definition, and its layout has to agree with the
// library's, because just the address is passed.
struct EG_MDA;
struct EG_Params;
struct EG_Config;
struct EG_Target;
struct EG_Response;
// A type of its own for Set_mic_response_Int, Set_rec_response_Int and Get_IntFR_array. The calls
// without Int in their names take EG_Response, so mixing the two kinds up fails to compile.
struct EG_Response_Int;

// The wrapper of the VarnellEG library (AmpTypeCode 19).
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_VARNELL_EG_ENTRIES(X, S)                                                               \
    X(Initialize, Initialize, (), (),                                                              \
        ("Varnell_EG::Initialize: ", "Varnell_EG::Initialize: Driver access ERROR"))               \
    X(Close, Close, (), (), ("Varnell_EG::Close: "))                                               \
    X(Read, Read, (int16_t page), (page), ("Read: "))                                              \
    X(Load, Load, (int16_t page), (page), ("Load: "))                                              \
    X(Lock, Lock, (int16_t page), (page), ("Varnell_EG::Lock: "))                                  \
    X(Detect, Detect, (EG_MDA * Detect), (Detect), ("Varnell_EG::Detect: "))                       \
    X(Connected, Connected, (), (), ("Varnell_EG::Connected: "))                                   \
    X(Audio_on, Audio_on, (int16_t program), (program), ("Audio_on: "))                            \
    X(Get_last_interface_error, Get_last_interface_error, (), (), ("Get_last_interface_error: "))  \
    X(Get_params, Get_params, (int16_t dllversion, EG_Params * params), (dllversion, params),      \
        ("Get_params: "))                                                                          \
    X(Set_params, Set_params, (int16_t dllversion, EG_Params * params), (dllversion, params),      \
        ("Set_params: "))                                                                          \
    X(Get_config, Get_config, (int16_t dllversion, EG_Config * config), (dllversion, config),      \
        ("Get_config: "))                                                                          \
    X(Set_config, Set_config, (int16_t dllversion, EG_Config * config), (dllversion, config),      \
        ("Set_config: "))                                                                          \
    X(Get_active_program, Get_active_program, (int16_t * program), (program),                      \
        ("Get_active_program: "))                                                                  \
    X(Set_active_program, Set_active_program, (int16_t program), (program),                        \
        ("Varnell_EG::Set_active_program%1: "))                                                    \
    X(Set_RL_channel, Set_RL_channel, (int16_t channel), (channel),                                \
        ("Varnell_EG::Set_RL_channel(%1): "))                                                      \
    X(Get_RL_channel, Get_RL_channel, (int16_t * channel), (channel), ("Get_RL_channel: "))        \
    X(Set_interface_type, Set_interface_type, (int16_t type), (type),                              \
        ("Varnell_EG::Set_interface_type(%1): "))                                                  \
    X(Get_interface_type, Get_interface_type, (int16_t * type), (type), ("Get_interface_type: "))  \
    X(Get_FR_array, Get_FR_array, (int16_t input_level, EG_Response * response, int16_t RLSide),   \
        (input_level, response, RLSide), ("Get_FR_array: "))                                       \
    X(Set_mic_response, Set_mic_response, (EG_Response * mic_array, int16_t RLSide),               \
        (mic_array, RLSide), ("Set_mic_response: "))                                               \
    X(Set_mic_response_Int, Set_mic_response_Int, (EG_Response_Int * mic_array, int16_t RLSide),   \
        (mic_array, RLSide), ("Set_mic_response_Int: "))                                           \
    X(Set_rec_response, Set_rec_response, (EG_Response * rec_array, int16_t RLSide),               \
        (rec_array, RLSide), ("Set_rec_response: "))                                               \
    X(Set_rec_response_Int, Set_rec_response_Int, (EG_Response_Int * rec_array, int16_t RLSide),   \
        (rec_array, RLSide), ("Set_rec_response_Int: "))                                           \
    X(AutoFit, AutoFit, (int16_t Datversion, int16_t ManID, EG_Target * target_params),            \
        (Datversion, ManID, target_params), ("AutoFit: "))                                         \
    X(SetToTest, SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),              \
        ("SetToTest: "))                                                                           \
    X(Set_platform_id, Set_platform_id, (int16_t ID), (ID), ("Set_platform_id: "))                 \
    X(Get_IntFR_array, Get_IntFR_array,                                                            \
        (int16_t input_level, EG_Response_Int * response, int16_t RLSide),                         \
        (input_level, response, RLSide), ("Get_IntFR_array: "))                                    \
    X(Mute, Mute, (), (), ("Mute: "))                                                              \
    X(ResetBootStatus, ResetBootStatus, (), (), ("ResetBootStatus: "))                             \
    X(TestTone, TestTone, (int16_t numBeeps), (numBeeps), ("TestTone: "))                          \
    X(GetEEPROMData, GetEEPROMData, (), (), ("GetEEPROMData: "))                                   \
    X(SetProgram, SetProgram, (int16_t program), (program), ("SetProgram: "))                      \
    X(Get_MDA, Get_MDA, (int16_t version, EG_MDA * MDAparams), (version, MDAparams),               \
        ("", nullptr, nullptr))                                                                    \
    X(Set_MDA, Set_MDA, (int16_t version, EG_MDA * MDAparams), (version, MDAparams),               \
        ("", nullptr, nullptr))

// The table is one logical line: each row but the last ends in a backslash, so a row added at the
// end needs one on the row before it. A // comment between the rows would swallow all that follow,
// because lines are joined before comments are removed. The parentheses around parameters,
// arguments and record keep their commas from splitting them into further macro arguments.
class Varnell_EG : public DriverLibrary
{
    // Records differ in length: Initialize has a second text for a failed driver access, Get_MDA
    // and Set_MDA have three parts, the other rows one. Texts with %1 leave room for a number, and
    // those rows take a single int16_t. This table has no S row, but the parameter has to stay
    // because the class body expects the same form of table from each wrapper.
    KRT_WRAPPER_CLASS_BODY(Varnell_EG, KRT_VARNELL_EG_ENTRIES)
};

#endif
