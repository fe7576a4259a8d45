/*
 * Describes the entry points of the Halcyra450 driver library in one list and expands it into a
 * wrapper class. A row gives the method its name, the export behind it, the parameters, the
 * arguments passed on and the log record. All rows go through X; the S macro is a parameter of the
 * list that no row uses. Connected is therefore an ordinary row, and this class declares no
 * handwritten method that maps 800 to 0 as Halcyra does.
 */
#ifndef INSTRUMENT_HALCYRA450_H
#define INSTRUMENT_HALCYRA450_H

#include "instrument/wrappertable.h"

// Declared without a layout, which is enough for entries that take pointers. These types are
// unrelated to the Halcyra ones, so a Halcyra_Params pointer does not compile where a
// Halcyra450_Params pointer is expected, even though both wrappers name the method Get_params.
struct Halcyra450_Detect_data;
struct Halcyra450_Params;
struct Halcyra450_Config;
struct Halcyra450_Target;
// The one response type of this library: Get_FR_array, Set_mic_response and Set_rec_response share
// it, and there are no "Int" entries beside them.
struct Halcyra450_Response;

// The wrapper of the Halcyra450 library (AmpTypeCode 8).
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_HALCYRA450_ENTRIES(X, S)                                                               \
    X(Initialize, InitializeDriver, (), (),                                                        \
        ("Halcyra450::Initialize: ", "Halcyra450::Initialize: Driver access ERROR"))               \
    X(Detect, Detect, (Halcyra450_Detect_data * Detect), (Detect), ("Halcyra450::Detect: "))       \
    X(Close, Close, (), (), ("Halcyra450::Close(): "))                                             \
    X(Connected, Connected, (), (), ("Halcyra450::Connected(void): "))                             \
    X(Read, Read, (), (), ("Halcyra450::Read(): "))                                                \
    X(Load, Load, (int16_t page), (page), ("Halcyra450::Load(%1): "))                              \
    X(Lock, Lock, (), (), ("Halcyra450::Lock(): "))                                                \
    X(Mute, Mute, (), (), ("Halcyra450::Mute(): "))                                                \
    X(Audio_on, Audio_on, (int16_t active_program), (active_program),                              \
        ("Halcyra450::Audio_on(%1): "))                                                            \
    X(Get_params, Get_params, (int16_t dllversion, Halcyra450_Params * params),                    \
        (dllversion, params), ("Halcyra450::Get_params(): "))                                      \
    X(Set_params, Set_params, (int16_t dllversion, Halcyra450_Params * params),                    \
        (dllversion, params), ("Halcyra450::Set_params(): "))                                      \
    X(Get_config, Get_config, (int16_t dllversion, Halcyra450_Config * config),                    \
        (dllversion, config), ("Halcyra450::Get_config(): "))                                      \
    X(Set_config, Set_config, (int16_t dllversion, Halcyra450_Config * config),                    \
        (dllversion, config), ("Halcyra450::Set_config(): "))                                      \
    X(Get_active_program, Get_active_program, (int16_t * program), (program),                      \
        ("Halcyra450::Get_active_program(): "))                                                    \
    X(Set_active_program, Set_active_program, (int16_t program), (program),                        \
        ("Halcyra450::Set_active_program(%1): "))                                                  \
    X(SetProgram, SetProgram, (int16_t program), (program), ("Halcyra450::SetProgram(): "))        \
    X(Get_RL_channel, Get_RL_channel, (int16_t * channel), (channel),                              \
        ("Halcyra450::Get_RL_channel(): "))                                                        \
    X(Set_RL_channel, Set_RL_channel, (int16_t channel), (channel),                                \
        ("Halcyra450::Set_RL_channel(%1): "))                                                      \
    X(Set_interface_type, Set_interface_type, (int16_t type), (type),                              \
        ("Halcyra450::Set_interface_type(%1): "))                                                  \
    X(Get_interface_type, Get_interface_type, (int16_t * type), (type),                            \
        ("Halcyra450::Get_interface_type(): "))                                                    \
    X(Set_platform_id, Set_platform_id, (int16_t ID), (ID), ("Halcyra450::Set_platform_id(%1): ")) \
    X(Get_FR_array, Get_FR_array, (int16_t input_level, Halcyra450_Response * response),           \
        (input_level, response), ("Halcyra450::Get_FR_array(): "))                                 \
    X(Set_mic_response, Set_mic_response, (Halcyra450_Response * mic_array), (mic_array),          \
        ("Halcyra450::Set_mic_response(): "))                                                      \
    X(Set_rec_response, Set_rec_response, (Halcyra450_Response * rec_array), (rec_array),          \
        ("Halcyra450::Set_rec_response(): "))                                                      \
    X(Get_Autofit_Matrix_gain_ceiling, Get_Autofit_Matrix_gain_ceiling, (int16_t * ceiling),       \
        (ceiling), ("Halcyra450::Get_Autofit_Matrix_gain_ceiling(): "))                            \
    X(Set_Autofit_Matrix_gain_ceiling, Set_Autofit_Matrix_gain_ceiling, (int16_t ceiling),         \
        (ceiling), ("Halcyra450::Set_Autofit_Matrix_gain_ceiling(): "))                            \
    X(AutoFit, AutoFit, (int16_t Datversion, int16_t ManID, Halcyra450_Target * target_params),    \
        (Datversion, ManID, target_params), ("Halcyra450::AutoFit(): "))

// Not a drop-in replacement for Halcyra, although many method names agree. Read takes no page
// here, and entries such as TestTone, SetToTest and GetEEPROMData are absent, while the pair for
// the Autofit matrix gain ceiling exists only on this side.
class Halcyra450 : public DriverLibrary
{
    // Method and export are separate arguments of a row because they can differ: Initialize stands
    // for the export InitializeDriver, so renaming the method leaves the export alone, while
    // changing the second argument asks the library for another function. The record of Initialize
    // carries a second text, which the other rows leave out. Texts with %1 stand on rows with
    // exactly one integer argument, such as Load and Audio_on.
    KRT_WRAPPER_CLASS_BODY(Halcyra450, KRT_HALCYRA450_ENTRIES)
};

#endif
