/*
 * Describes the entry points of one driver library as a single list and expands that list into a
 * wrapper class. The list macro is given two macros: X receives the ordinary rows, while S
 * receives the row of Connected, which starts with a return type and has no log record. The class
 * body here and the definitions in the source file expand the same rows, so a changed row reaches
 * declaration and definition together. Connected stands apart because its result is translated
 * before the caller sees it, so it is declared by hand next to the generated members.
 */
#ifndef INSTRUMENT_HALCYRA_H
#define INSTRUMENT_HALCYRA_H

#include "instrument/wrappertable.h"

// The records are only declared, because the entries take them by pointer and need neither size
// nor layout. Code that creates one or reads its fields needs the full definition first.
struct Halcyra_Detect_data;
struct Halcyra_Params;
struct Halcyra_Config;
// AutoFit takes this record together with Datversion and ManID; SetToTest takes the same two
// numbers without a record.
struct Halcyra_Target;
struct Halcyra_Response;
// A type of its own for Set_mic_response_Int, Set_rec_response_Int and Get_IntFR_array. The
// entries without "Int" in their names take Halcyra_Response, so the compiler rejects a pointer of
// the wrong kind.
struct Halcyra_Response_Int;

// The wrapper of the Halcyra library (AmpTypeCode 18).
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_HALCYRA_ENTRIES(X, S)                                                                  \
    X(Initialize, Initialize, (), (), ("Initialize: "))                                            \
    X(Close, Close, (), (), ("Close: "))                                                           \
    X(Read, Read, (int16_t page), (page), ("Read: "))                                              \
    X(Load, Load, (int16_t page), (page), ("Load: "))                                              \
    X(Lock, Lock, (), (), ("Lock: "))                                                              \
    X(Detect, Detect, (Halcyra_Detect_data * Detect), (Detect),                                    \
        ("Detect: Halcyra :  ", nullptr, "s_access.log"))                                          \
    S(int16_t, Connected, Connected, (), ())                                                       \
    X(Audio_on, Audio_on, (int16_t program), (program), ("Audio_on: "))                            \
    X(Get_last_interface_error, Get_last_interface_error, (), (), ("Get_last_interface_error: "))  \
    X(Get_params, Get_params, (int16_t dllversion, Halcyra_Params * params), (dllversion, params), \
        ("Get_params: "))                                                                          \
    X(Set_params, Set_params, (int16_t dllversion, Halcyra_Params * params), (dllversion, params), \
        ("Set_params: "))                                                                          \
    X(Get_config, Get_config, (int16_t dllversion, Halcyra_Config * config), (dllversion, config), \
        ("Get_config: "))                                                                          \
    X(Set_config, Set_config, (int16_t dllversion, Halcyra_Config * config), (dllversion, config), \
        ("Set_config: "))                                                                          \
    X(Get_active_program, Get_active_program, (int16_t * program), (program),                      \
        ("Get_active_program: "))                                                                  \
    X(Set_active_program, Set_active_program, (int16_t program), (program),                        \
        ("Set_active_program: "))                                                                  \
    X(Set_RL_channel, Set_RL_channel, (int16_t channel), (channel), ("Set_RL_channel(%1) : "))     \
    X(Get_RL_channel, Get_RL_channel, (int16_t * channel), (channel), ("Get_RL_channel: "))        \
    X(Set_interface_type, Set_interface_type, (int16_t type), (type),                              \
        ("Halcyra::Set_interface_type(%1): "))                                                     \
    X(Get_interface_type, Get_interface_type, (int16_t * type), (type), ("Get_interface_type: "))  \
    X(Get_FR_array, Get_FR_array, (int16_t input_level, Halcyra_Response * response),              \
        (input_level, response), ("Get_FR_array: "))                                               \
    X(Set_mic_response, Set_mic_response, (Halcyra_Response * mic_array), (mic_array),             \
        ("Set_mic_response: "))                                                                    \
    X(Set_mic_response_Int, Set_mic_response_Int, (Halcyra_Response_Int * mic_array), (mic_array), \
        ("Set_mic_response_Int: "))                                                                \
    X(Set_rec_response, Set_rec_response, (Halcyra_Response * rec_array), (rec_array),             \
        ("Set_rec_response: "))                                                                    \
    X(Set_rec_response_Int, Set_rec_response_Int, (Halcyra_Response_Int * rec_array), (rec_array), \
        ("Set_rec_response_Int: "))                                                                \
    X(AutoFit, AutoFit, (int16_t Datversion, int16_t ManID, Halcyra_Target * target_params),       \
        (Datversion, ManID, target_params), ("AutoFit: "))                                         \
    X(SetToTest, SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),              \
        ("SetToTest: "))                                                                           \
    X(Set_platform_id, Set_platform_id, (int16_t ID), (ID), ("Set_platform_id: "))                 \
    X(Get_IntFR_array, Get_IntFR_array, (int16_t input_level, Halcyra_Response_Int * response),    \
        (input_level, response), ("Get_IntFR_array: "))                                            \
    X(Mute, Mute, (), (), ("Mute: "))                                                              \
    X(ResetBootStatus, ResetBootStatus, (), (), ("ResetBootStatus: "))                             \
    X(TestTone, TestTone, (int16_t numBeeps), (numBeeps), ("TestTone: "))                          \
    X(GetEEPROMData, GetEEPROMData, (), (), ("GetEEPROMData: "))                                   \
    X(SetProgram, SetProgram, (int16_t program), (program), ("SetProgram: "))

// Connected needs its own reading of results: 0 means connected, -2 means the entry was not bound,
// and other answers pass through unchanged. An answer of 800 therefore arrives as 0, while 5 stays
// 5.
class Halcyra : public DriverLibrary
{
    // The parentheses around the parameters, arguments and record of a row keep their commas
    // inside one macro argument; without them (dllversion, params) would count as two. A new row
    // must name its arguments in the order of its parameters. The S row keeps the place of
    // Connected between Detect and Audio_on, so moving it would change the order of the entries.
    KRT_WRAPPER_CLASS_BODY(Halcyra, KRT_HALCYRA_ENTRIES)
public:
    // A result of 800 counts as connected (0).
    [[nodiscard]] short Connected();
};

#endif
