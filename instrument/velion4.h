/*
 * Lists the calls of a driver library in one macro table, from which the class at the end is built
 * on top of DriverLibrary. A call passes its arguments on to the library's function of the same
 * name, with structs and results going through pointers that the caller supplies. Nearly the whole
 * table consists of X rows, which carry a normal text and an error text; a single S row has a
 * return type instead of a record. The rows stand in the order of the entry pointers, so
 * InitializeDriver in the middle does not mean that it is called late.
 */
#ifndef INSTRUMENT_VELION4_H
#define INSTRUMENT_VELION4_H

#include "instrument/wrappertable.h"

// Shared with the Velion6 wrapper, whose Detect takes the same type. Repeating the declaration in
// both headers is harmless, and one detection object can be handed to either library.
struct Generic_Detect_data;
struct Velion4_Params;
// Get_config and Set_config take a version number ahead of the pointer, as the parameter calls do.
// Nothing in the signature ties the number to the struct, so the caller has to keep the two in
// step. The Set calls take pointers to non-const data as well, which leaves the library free to
// write there; a caller that needs its values unchanged should pass a copy.
struct Velion4_Config;
struct Velion4_MDA;
struct Velion4_Target;
// One type serves Get_FR_array, Set_mic_response and Set_rec_response. None of them takes a side,
// unlike their counterparts in the VarnellEG wrapper, so calls cannot be copied from one wrapper
// to the other unchanged.
struct Velion4_Response;

// The wrapper of the Velion4 library (AmpTypeCode 21). Every method logs, an unbound one its error
// record. Entries in the order of the entry pointers: method, export, parameters, arguments,
// record.
#define KRT_VELION4_ENTRIES(X, S)                                                                  \
    X(Audio_on, Audio_on, (int16_t active_program), (active_program),                              \
        ("Velion4::Audio_on: ", "Velion4::Audio_on: Driver access ERROR"))                         \
    X(AutoFit, AutoFit, (int16_t Datversion, int16_t ManID, Velion4_Target * target_params),       \
        (Datversion, ManID, target_params),                                                        \
        ("Velion4::AutoFit: ", "Velion4::AutoFit: Driver access ERROR"))                           \
    X(Close, Close, (), (), ("Velion4::Close: ", "Velion4::Close: Driver access ERROR"))           \
    X(Connected, Connected, (), (),                                                                \
        ("Velion4::Connected: ", "Velion4::Connected: Driver access ERROR"))                       \
    X(Detect, Detect, (Generic_Detect_data * Detect), (Detect),                                    \
        ("Velion4::Detect: ", "Velion4::Detect: Driver access ERROR"))                             \
    X(Get_active_program, Get_active_program, (int16_t * program), (program),                      \
        ("Velion4::Get_active_program: ", "Velion4::Get_active_program: Driver access ERROR"))     \
    X(Get_Autofit_Matrix_gain_ceiling, Get_Autofit_Matrix_gain_ceiling, (int16_t * ceiling),       \
        (ceiling),                                                                                 \
        ("Velion4::Get_Autofit_Matrix_gain_ceiling: ",                                             \
            "Velion4::Get_Autofit_Matrix_gain_ceiling: Driver access ERROR"))                      \
    X(Get_config, Get_config, (int16_t dllversion, Velion4_Config * config), (dllversion, config), \
        ("Velion4::Get_config: ", "Velion4::Get_config: Driver access ERROR"))                     \
    X(GetEEPROMData, GetEEPROMData, (), (),                                                        \
        ("Velion4::GetEEPROMData: ", "Velion4::GetEEPROMData: Driver access ERROR"))               \
    X(Get_FR_array, Get_FR_array, (int16_t input_level, Velion4_Response * response),              \
        (input_level, response),                                                                   \
        ("Velion4::Get_FR_array: ", "Velion4::Get_FR_array: Driver access ERROR"))                 \
    X(Get_interface_type, Get_interface_type, (int16_t * type), (type),                            \
        ("Velion4::Get_interface_type: ", "Velion4::Get_interface_type: Driver access ERROR"))     \
    X(Get_last_interface_error, Get_last_interface_error, (), (),                                  \
        ("Velion4::Get_last_interface_error: ",                                                    \
            "Velion4::Get_last_interface_error: Driver access ERROR"))                             \
    X(Get_MDA, Get_MDA, (int32_t PassCode, int16_t version, Velion4_MDA * MDAparams),              \
        (PassCode, version, MDAparams),                                                            \
        ("Velion4::Get_MDA: ", "Velion4::Get_MDA: Driver access ERROR"))                           \
    S(int16_t, GetNextParamError, GetNextParamError, (char *paramName, char *errorDescription),    \
        (paramName, errorDescription))                                                             \
    X(Get_params, Get_params, (int16_t dllversion, Velion4_Params * params), (dllversion, params), \
        ("Velion4::Get_params: ", "Velion4::Get_params: Driver access ERROR"))                     \
    X(Get_RL_channel, Get_RL_channel, (int16_t * channel), (channel),                              \
        ("Velion4::Get_RL_channel: ", "Velion4::Get_RL_channel: Driver access ERROR"))             \
    X(haveAnyParamErrors, haveAnyParamErrors, (), (),                                              \
        ("Velion4::haveAnyParamErrors: ", "Velion4::haveAnyParamErrors: Driver access ERROR"))     \
    X(InitializeDriver, InitializeDriver, (), (),                                                  \
        ("Velion4::InitializeDriver: ", "Velion4::InitializeDriver: Driver access ERROR"))         \
    X(Load, Load, (int16_t section), (section),                                                    \
        ("Velion4::Load: ", "Velion4::Load: Driver access ERROR"))                                 \
    X(Lock, Lock, (int16_t section), (section),                                                    \
        ("Velion4::Lock: ", "Velion4::Lock: Driver access ERROR"))                                 \
    X(Mute, Mute, (), (), ("Velion4::Mute: ", "Velion4::Mute: Driver access ERROR"))               \
    X(Read, Read, (int16_t section), (section),                                                    \
        ("Velion4::Read: ", "Velion4::Read: Driver access ERROR"))                                 \
    X(Set_active_program, Set_active_program, (int16_t program), (program),                        \
        ("Velion4::Set_active_program: ", "Velion4::Set_active_program: Driver access ERROR"))     \
    X(Set_Active_VC_Position, Set_Active_VC_Position, (int16_t position), (position),              \
        ("Velion4::Set_Active_VC_Position: ",                                                      \
            "Velion4::Set_Active_VC_Position: Driver access ERROR"))                               \
    X(Set_Autofit_Matrix_gain_ceiling, Set_Autofit_Matrix_gain_ceiling, (int16_t ceiling),         \
        (ceiling),                                                                                 \
        ("Velion4::Set_Autofit_Matrix_gain_ceiling: ",                                             \
            "Velion4::Set_Autofit_Matrix_gain_ceiling: Driver access ERROR"))                      \
    X(Set_config, Set_config, (int16_t dllversion, Velion4_Config * config), (dllversion, config), \
        ("Velion4::Set_config: ", "Velion4::Set_config: Driver access ERROR"))                     \
    X(Set_interface_type, Set_interface_type, (int16_t type), (type),                              \
        ("Velion4::Set_interface_type: ", "Velion4::Set_interface_type: Driver access ERROR"))     \
    X(Set_MDA, Set_MDA, (int16_t version, Velion4_MDA * MDAparams), (version, MDAparams),          \
        ("Velion4::Set_MDA: ", "Velion4::Set_MDA: Driver access ERROR"))                           \
    X(Set_mic_response, Set_mic_response, (Velion4_Response * mic_array), (mic_array),             \
        ("Velion4::Set_mic_response: ", "Velion4::Set_mic_response: Driver access ERROR"))         \
    X(Set_params, Set_params, (int16_t dllversion, Velion4_Params * params), (dllversion, params), \
        ("Velion4::Set_params: ", "Velion4::Set_Set_params: Driver access ERROR"))                 \
    X(Set_PassCode, Set_PassCode, (int32_t CurrentPassCode, int32_t NewPassCode),                  \
        (CurrentPassCode, NewPassCode),                                                            \
        ("Velion4::Set_PassCode: ", "Velion4::Set_PassCode: Driver access ERROR"))                 \
    X(Set_platform_id, Set_platform_id, (int16_t ID), (ID),                                        \
        ("Velion4::Set_platform_id: ", "Velion4::Set_platform_id: Driver access ERROR"))           \
    X(SetProgram, SetProgram, (int16_t program), (program),                                        \
        ("Velion4::SetProgram: ", "Velion4::SetProgram: Driver access ERROR"))                     \
    X(Set_rec_response, Set_rec_response, (Velion4_Response * rec_array), (rec_array),             \
        ("Velion4::Set_rec_response: ", "Velion4::Set_rec_response: Driver access ERROR"))         \
    X(SetRec_Saturation, SetRec_Saturation, (float Sat_level), (Sat_level),                        \
        ("Velion4::SetRec_Saturation: ", "Velion4::SetRec_Saturation: Driver access ERROR"))       \
    X(Set_RL_channel, Set_RL_channel, (int16_t channel), (channel),                                \
        ("Velion4::Set_RL_channel(%1) : ", "Velion4::Set_RL_channel(%1) : Driver access ERROR"))   \
    X(SetToTest, SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),              \
        ("Velion4::SetToTest: ", "Velion4::SetToTest: Driver access ERROR"))                       \
    X(TestTone, TestTone, (int16_t numBeeps), (numBeeps),                                          \
        ("Velion4::TestTone: ", "Velion4::TestTone: Driver access ERROR"))

// The argument group has to repeat the names of the parameter group in the same order. The
// compiler finds a missing name but not a swap of equal types: in the AutoFit row, (ManID,
// Datversion, target_params) would compile and pass both numbers in the wrong place. Parameter
// types count just as much, because the library is bound at run time and nothing compares them
// with its functions. Pass codes are int32_t here but int16_t in the Velion6 wrapper, so 40000
// fits this one and exceeds the other's limit of 32767.
class Velion4 : public DriverLibrary
{
    // X and S rows both have five parts, so the number of parts does not reveal a row under the
    // wrong letter. An X row holds method, export, parameters, arguments and record; the S row for
    // GetNextParamError starts with its return type, int16_t, and ends with the arguments. That
    // call takes two char pointers without a length, so the caller has to supply buffers with room
    // for whatever text the library writes. In the Set_RL_channel row both texts contain %1, so
    // the normal and the error record each have a place for a number.
    KRT_WRAPPER_CLASS_BODY(Velion4, KRT_VELION4_ENTRIES)
};

#endif
