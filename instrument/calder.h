/*
 * Declares the wrapper class of the Calder driver library from one table of entries. X rows are
 * complete in the table and calder.cpp generates their bodies; S rows only describe the entry
 * pointer, and their methods are declared in the class and written out in calder.cpp. A method is
 * written by hand where it differs from its export, as detect() does with its own record type, or
 * where it logs in its own way. Callers see DetectInfo and the Calder records, while the raw
 * detection record stays inside detect().
 */
#ifndef INSTRUMENT_CALDER_H
#define INSTRUMENT_CALDER_H

#include "instrument/detectinfo.h"
#include "instrument/outsiderecords.h"
#include "instrument/wrappertable.h"

// The wrapper of the Calder library (AmpTypeCode 100), which the suite does not deliver.
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_CALDER_ENTRIES(X, S)                                                                   \
    X(Set_interface_type, Calder_Set_interface_type, (int16_t type), (type),                       \
        ("Calder::Set_interface_type(%1); result: "))                                              \
    X(Get_interface_type, Calder_Get_interface_type, (int16_t * type), (type),                     \
        ("Get_interface_type: "))                                                                  \
    X(Set_RL_channel, Calder_Set_RL_channel, (int16_t channel), (channel),                         \
        ("Set_RL_channel(%1): "))                                                                  \
    S(int16_t, Get_RL_channel, Calder_Get_RL_channel, (int16_t * channel), (channel))              \
    S(int16_t, initialize, Calder_Initialize, (), ())                                              \
    X(connect, Calder_Connect, (), (), ("Calder::connect: "))                                      \
    S(int16_t, close, Calder_Close, (), ())                                                        \
    S(int16_t, detect, Calder_Detect, (Calder_Detect_data * detect), (detect))                     \
    X(Read, Calder_Read, (int16_t page), (page), ("Read: "))                                       \
    X(Load, Calder_Load, (), (), ("Load: "))                                                       \
    X(Lock, Calder_Lock, (int16_t page), (page), ("Lock: "))                                       \
    X(Activate, Calder_Activate, (), (), ("Calder::Activate: "))                                   \
    X(Mute, Calder_Mute, (), (), ("Mute: "))                                                       \
    X(Set_active_program, Calder_Set_Active_Program, (int16_t program, bool audioOn),              \
        (program, audioOn), ("Set_active_program: "))                                              \
    X(Get_active_program, Calder_Get_Active_Program, (int16_t * program), (program),               \
        ("Get_active_program: "))                                                                  \
    S(int16_t, Get_Params, Calder_Get_Params, (Calder_Params * params), (params))                  \
    S(int16_t, Set_Params, Calder_Set_Params, (Calder_Params * params), (params))                  \
    S(int16_t, Get_config, Calder_Get_Config, (Calder_Config * config), (config))                  \
    X(Set_config, Calder_Set_Config, (Calder_Config * config), (config), ("Set_config: "))         \
    S(int16_t, Get_DataLog, Calder_Get_DataLog, (Calder_DataLog * data), (data))                   \
    X(Reset_DataLog, Calder_Reset_DataLog, (), (),                                                 \
        ("Reset_DataLog: ", "Reset_DataLog cannot resolve"))                                       \
    X(Get_MDA, Calder_Get_MDA, (Calder_MDA * mda), (mda), ("Get_MDA: "))                           \
    X(Set_MDA, Calder_Set_MDA, (Calder_MDA * mda), (mda), ("Set_MDA: "))                           \
    X(get_FR_Array, Calder_Get_FR_Array,                                                           \
        (int32_t inputLevel, float *response, int16_t channel, int16_t program),                   \
        (inputLevel, response, channel, program), ("Calder::get_FR_Array: "))                      \
    X(Autofit, Calder_Autofit,                                                                     \
        (int16_t ampType, int16_t reserved, Calder_Target * targets, Calder_Params * params),      \
        (ampType, reserved, targets, params), ("Calder::Autofit: "))                               \
    X(Get_Alg_Version, Calder_Get_Alg_Version, (int32_t value), (value),                           \
        ("Calder::Get_Alg_Version: "))                                                             \
    X(PlayTone, Calder_PlayTone, (int32_t frequency, int32_t level, int32_t duration),             \
        (frequency, level, duration), ("Calder::PlayTone: "))                                      \
    X(Set_Calibration, Calder_Set_Calibration, (Calder_Calibration * calibration), (calibration),  \
        ("Calder::Set_Calibration: "))                                                             \
    S(const char *, func_Get_Last_Error_String, Calder_GetLastErrorString, (), ())                 \
    X(Get_VC_Position, Calder_Get_VC_Position, (int32_t value), (value), ("Get_VC_Position: "))

// Parameter lists differ from the sibling wrappers under the same names. Load takes no page and
// Lock takes one, the reverse of Cadmo, and Set_active_program has a second argument, audioOn.
// Get_FR_array of the others is get_FR_Array here and also wants a channel and a program.
class Calder : public DriverLibrary
{
    // Every S row of the table needs a matching declaration below and a body in calder.cpp; an X
    // row must have neither. The exported name may be spelled differently from the method, as with
    // close and Calder_Close, so a rename of the method must leave the second item of the row
    // alone.
    KRT_WRAPPER_CLASS_BODY(Calder, KRT_CALDER_ENTRIES)
public:
    // Logs to "get_rl.log": the result, three blanks and the result again.
    [[nodiscard]] short Get_RL_channel(int16_t *channel);
    // Returns the library's result, or -2 when the entry is missing. A line is logged before that
    // test, so the attempt shows in the log in both cases.
    [[nodiscard]] short initialize();
    // Gives -2 without the entry, and logs the final result on either path.
    [[nodiscard]] short close();
    // Fills the info from a detection record of its own; 2 (no instrument)
    // without the library.
    [[nodiscard]] short detect(DetectInfo *info);
    // The version arguments are accepted and not passed on.
    [[nodiscard]] short Get_Params(int16_t version, Calder_Params *params);
    // The library receives only the record, so two calls that differ in version alone do the same.
    [[nodiscard]] short Set_Params(int16_t version, Calder_Params *params);
    // Takes a version only on this side of the pair: Set_config is a table row with the record as
    // its one parameter.
    [[nodiscard]] short Get_config(int16_t version, Calder_Config *config);
    // Passes two log texts to the shared call, as the Reset_DataLog row does, where the other
    // record methods here pass one.
    [[nodiscard]] short Get_DataLog(int16_t version, Calder_DataLog *data);
    // The library's text of its last error; empty without the entry.
    [[nodiscard]] QString func_Get_Last_Error_String();
};

#endif
