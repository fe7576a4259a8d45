/*
 * Builds a driver wrapper class from a macro table of library calls, on top of DriverLibrary. Each
 * row names the method that callers use and the export it is bound to, which differ for
 * Initialize, bound to InitializeDriver. Reading, loading and locking exist in two forms: one call
 * that takes a page number, and separate calls without arguments for configuration, MDA and
 * parameters. Structs travel by pointer and remain the caller's. The order of the rows is that of
 * the entry pointers, not an order of calls.
 */
#ifndef INSTRUMENT_VELION6_H
#define INSTRUMENT_VELION6_H

#include "instrument/wrappertable.h"

// The same type that the Velion4 wrapper's Detect takes. In the Detect row the parameter is also
// called Detect, so inside that method the name means the pointer and not the method.
struct Generic_Detect_data;
struct Velion6_Config;
struct Velion6_MDA;
// Used by Get_paramsClassic and Set_paramsClassic, which take the place of the Get_params and
// Set_params of the other two wrappers. Code written for those does not compile against this class
// without a change of both name and type.
struct Velion6_ParamsClassic;
struct Velion6_Target;
// Belongs to AutoFit2, which takes an Earmold number before the pointer, while AutoFit takes
// Datversion and ManID before a Velion6_Target. As the types are unrelated, handing one call the
// other's target is a compile error.
struct Velion6_Target2;
struct Velion6_Response;

// The wrapper of the Velion6 library (AmpTypeCode 1001).
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_VELION6_ENTRIES(X, S)                                                                  \
    X(Initialize, InitializeDriver, (), (),                                                        \
        ("Velion6::Initialize: ", "Velion6::Initialize: Driver access ERROR"))                     \
    X(Audio_on, Audio_on, (int16_t program), (program), ("Velion6::Audio_on(): "))                 \
    X(AutoFit, AutoFit, (int16_t Datversion, int16_t ManID, Velion6_Target * target_params),       \
        (Datversion, ManID, target_params), ("Velion6::AutoFit(): "))                              \
    X(AutoFit2, AutoFit2, (int16_t Earmold, Velion6_Target2 * target2_params),                     \
        (Earmold, target2_params), ("Velion6::AutoFit2(): "))                                      \
    X(Close, Close, (), (), ("Velion6::Close(): "))                                                \
    X(Load, Load, (int16_t page), (page), ("Velion6::Load(%1): "))                                 \
    X(Read, Read, (int16_t page), (page), ("Velion6::Read(%1): "))                                 \
    X(Lock, Lock, (int16_t page), (page), ("Velion6::Lock(%1): "))                                 \
    X(Connected, Connected, (), (), ("Velion6::Connected(): "))                                    \
    X(Detect, Detect, (Generic_Detect_data * Detect), (Detect), ("Velion6::Detect(): "))           \
    X(Get_active_program, Get_active_program, (int16_t * program), (program),                      \
        ("Velion6::Get_active_program(): "))                                                       \
    X(Get_Autofit_Matrix_gain_ceiling, Get_Autofit_Matrix_gain_ceiling, (int16_t * ceiling),       \
        (ceiling), ("Velion6::Get_Autofit_Matrix_gain_ceiling(): "))                               \
    X(Get_config, Get_config, (int16_t dllversion, Velion6_Config * config), (dllversion, config), \
        ("Velion6::Get_config(): "))                                                               \
    X(GetEEPROMData, GetEEPROMData, (), (), ("Velion6::GetEEPROMData(): "))                        \
    X(Get_FR_array, Get_FR_array, (int16_t input_level, Velion6_Response * response),              \
        (input_level, response), ("Velion6::Get_FR_array(): "))                                    \
    X(Get_interface_type, Get_interface_type, (int16_t * type), (type),                            \
        ("Velion6::Get_interface_type(): "))                                                       \
    X(Get_last_interface_error, Get_last_interface_error, (), (),                                  \
        ("Velion6::Get_last_interface_error(): "))                                                 \
    X(Get_MDA, Get_MDA, (int16_t PassCode, int16_t version, Velion6_MDA * MDAparams),              \
        (PassCode, version, MDAparams), ("Velion6::Get_MDA(): "))                                  \
    X(Get_paramsClassic, Get_paramsClassic, (int16_t version, Velion6_ParamsClassic * params),     \
        (version, params), ("Velion6::Get_paramsClassic(): "))                                     \
    X(Get_RL_channel, Get_RL_channel, (int16_t * channel), (channel),                              \
        ("Velion6::Get_RL_channel(): "))                                                           \
    X(LoadConfig, LoadConfig, (), (), ("Velion6::LoadConfig(): "))                                 \
    X(LoadMDA, LoadMDA, (), (), ("Velion6::LoadMDA(): "))                                          \
    X(LoadParams, LoadParams, (), (), ("Velion6::LoadParams(): "))                                 \
    X(LockConfig, LockConfig, (), (), ("Velion6::LockConfig(): "))                                 \
    X(LockMDA, LockMDA, (), (), ("Velion6::LockMDA(): "))                                          \
    X(LockParams, LockParams, (), (), ("Velion6::LockParams(): "))                                 \
    X(Mute, Mute, (), (), ("Velion6::Mute(): "))                                                   \
    X(PlayValidationTone, PlayValidationTone, (int16_t Freq, int16_t level, int16_t Duration),     \
        (Freq, level, Duration), ("Velion6::PlayValidationTone(): "))                              \
    X(ReadConfig, ReadConfig, (), (), ("Velion6::ReadConfig(): "))                                 \
    X(ReadMDA, ReadMDA, (), (), ("Velion6::ReadMDA(): "))                                          \
    X(ReadParams, ReadParams, (), (), ("Velion6::ReadParams(): "))                                 \
    X(Set_Autofit_Matrix_gain_ceiling, Set_Autofit_Matrix_gain_ceiling, (int16_t ceiling),         \
        (ceiling), ("Velion6::Set_Autofit_Matrix_gain_ceiling(): "))                               \
    X(Set_active_program, Set_active_program, (int16_t program), (program),                        \
        ("Velion6::Set_active_program(): "))                                                       \
    X(Set_Active_VC_Position, Set_Active_VC_Position, (int16_t position), (position),              \
        ("Velion6::Set_Active_VC_Position(): "))                                                   \
    X(Set_config, Set_config, (int16_t dllversion, Velion6_Config * config), (dllversion, config), \
        ("Velion6::Set_config(): "))                                                               \
    X(Set_interface_type, Set_interface_type, (int16_t type), (type),                              \
        ("Velion6::Set_interface_type(%1): "))                                                     \
    X(Set_MDA, Set_MDA, (int16_t version, Velion6_MDA * MDAparams), (version, MDAparams),          \
        ("Velion6::Set_MDA(): "))                                                                  \
    X(Set_mic_response, Set_mic_response, (Velion6_Response * mic_array), (mic_array),             \
        ("Velion6::Set_mic_response(): "))                                                         \
    X(Set_paramsClassic, Set_paramsClassic, (int16_t version, Velion6_ParamsClassic * params),     \
        (version, params), ("Velion6::Set_paramsClassic(): "))                                     \
    X(Set_PassCode, Set_PassCode, (int16_t CurrentPassCode, int16_t NewPassCode),                  \
        (CurrentPassCode, NewPassCode), ("Velion6::Set_PassCode(): "))                             \
    X(Set_rec_response, Set_rec_response, (Velion6_Response * rec_array), (rec_array),             \
        ("Velion6::Set_rec_response(): "))                                                         \
    X(Set_RL_channel, Set_RL_channel, (int16_t channel), (channel),                                \
        ("Velion6::Set_RL_channel(%1): "))                                                         \
    X(SetToTest, SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),              \
        ("Velion6::SetToTest(): "))                                                                \
    X(Set_platform_id, Set_platform_id, (int16_t ID), (ID), ("Velion6::Set_platform_id(%1): "))    \
    X(SetProgram, SetProgram, (int16_t program), (program), ("Velion6::SetProgram(): "))           \
    X(SetValidationMode, SetValidationMode, (int16_t Mode), (Mode),                                \
        ("Velion6::SetValidationMode(): "))                                                        \
    X(TestTone, TestTone, (int16_t numBeeps), (numBeeps), ("Velion6::TestTone(): "))

// To add a call, give a row its method, export, parameters, arguments and record, and put it where
// its entry pointer belongs. The export is the name looked up in the library and has to match it
// to the letter, while the method name may be chosen freely. A misspelled export still compiles
// and shows up only when the library is bound. The structs above are declared but not defined,
// which suffices as long as the rows use pointers; a row taking one by value would force its
// definition on users of this header.
class Velion6 : public DriverLibrary
{
    // Only Initialize carries a second text, for a failed driver access; the other rows have one.
    // Six texts contain %1: those of Load, Read, Lock, Set_interface_type, Set_RL_channel and
    // Set_platform_id, each of which takes a single int16_t, so Load with page 2 has room for a
    // record reading "Velion6::Load(2): ". A %1 in the record of a row without arguments would
    // have no argument to stand for. No row uses S here, yet the table keeps both parameters so
    // that it fits the same class body macro as the Velion4 table, which needs them.
    KRT_WRAPPER_CLASS_BODY(Velion6, KRT_VELION6_ENTRIES)
};

#endif
