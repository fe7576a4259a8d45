/*
 * Turns the exports of the VXdriver library into methods of one class, with one table row for each
 * export. The second field of a row is the name looked up in the library and the first is the
 * method callers use, so read() reaches VX_read and get_params2() reaches DO2_get_params. The
 * table has no S row, so each method has the common shape: bind at the first call, call the entry
 * with unchanged arguments, log the result and return it. The record types must come from the
 * included headers, since none is declared here.
 */
#ifndef INSTRUMENT_VX_H
#define INSTRUMENT_VX_H

#include "instrument/outsiderecords.h"
#include "instrument/wrappertable.h"

// The wrapper of the VXdriver library (AmpTypeCode 2, 5 and 1000), which the suite does not
// deliver. Type 2 uses the first record layout, types 5 and 1000 the second (the "2" methods).
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_VX_ENTRIES(X, S)                                                                       \
    X(initialize, VX_initialize, (), (), ("VX_initialize: ", "VX_initialize: Error"))              \
    X(close, VX_close, (), (), ("VX_close: "))                                                     \
    X(detect, VX_detect, (VX_Detect_data * Detect), (Detect), ("VX_detect: "))                     \
    X(read, VX_read, (int16_t page), (page), ("VX_read: "))                                        \
    X(connected, VX_connected, (), (), ("VX_connected: ", "VX_connected: Error"))                  \
    X(load, VX_load, (int16_t page), (page), ("VX_load: "))                                        \
    X(lock, VX_lock, (), (), ("VX_lock: "))                                                        \
    X(audio_on, VX_audio_on, (), (), ("VX_audio_on: "))                                            \
    X(get_last_interface_error, VX_get_last_interface_error, (), (),                               \
        ("VX_get_last_interface_error: "))                                                         \
    X(get_params, VX_get_params, (int16_t dllversion, VX_Params * params), (dllversion, params),   \
        ("VX_get_params: "))                                                                       \
    X(set_params, VX_set_params, (int16_t dllversion, VX_Params * params), (dllversion, params),   \
        ("VX_set_params: "))                                                                       \
    X(get_config, VX_get_config, (int16_t dllversion, VX_Config * config), (dllversion, config),   \
        ("VX_get_config: "))                                                                       \
    X(set_config, VX_set_config, (int16_t dllversion, VX_Config * config), (dllversion, config),   \
        ("VX_set_config: "))                                                                       \
    X(get_active_program, VX_get_active_program, (int16_t * program), (program),                   \
        ("VX_get_active_program: "))                                                               \
    X(set_active_program, VX_set_active_program, (int16_t program), (program),                     \
        ("VX_set_active_program: "))                                                               \
    X(get_RL_channel, VX_get_RL_channel, (int16_t * channel), (channel), ("VX_get_RL_channel: "))  \
    X(set_RL_channel, VX_set_RL_channel, (int16_t channel), (channel),                             \
        ("VX_set_RL_channel(%1) : "))                                                              \
    X(get_interface_type, VX_get_interface_type, (int16_t * type), (type),                         \
        ("VX_get_interface_type: "))                                                               \
    X(set_interface_type, VX_set_interface_type, (int16_t type), (type),                           \
        ("VX_set_interface_type: "))                                                               \
    X(get_FR_array, VX_get_FR_array, (int16_t input_level, VX_Response * response),                \
        (input_level, response), ("VX_get_FR_array: "))                                            \
    X(set_mic_response, VX_set_mic_response, (VX_Response * mic_array), (mic_array),               \
        ("VX_set_mic_response: "))                                                                 \
    X(set_mic_response_Int, VX_set_mic_response_Int, (VX_Response_Int * mic_array), (mic_array),   \
        ("VX_set_mic_response_Int: "))                                                             \
    X(set_rec_response, VX_set_rec_response, (VX_Response * rec_array), (rec_array),               \
        ("VX_set_rec_response: "))                                                                 \
    X(set_rec_response_Int, VX_set_rec_response_Int, (VX_Response_Int * rec_array), (rec_array),   \
        ("VX_set_rec_response_Int: "))                                                             \
    X(AutoFit, VX_AutoFit, (int16_t Datversion, int16_t ManID, VX_Target * target_params),         \
        (Datversion, ManID, target_params), ("VX_AutoFit: "))                                      \
    X(SetToTest, VX_SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),           \
        ("VX_SetToTest: "))                                                                        \
    X(set_platform_id, VX_set_platform_id, (int16_t ID), (ID), ("VX_set_platform_id: "))           \
    X(get_IntFR_array, VX_get_IntFR_array, (int16_t input_level, VX_Response_Int * response),      \
        (input_level, response), ("VX_get_IntFR_array: "))                                         \
    X(mute, VX_mute, (), (), ("VX_mute: "))                                                        \
    X(ResetBootStatus, VX_ResetBootStatus, (), (), ("VX_ResetBootStatus: "))                       \
    X(get_params2, DO2_get_params, (int16_t dllversion, DO2_Params * params),                      \
        (dllversion, params), ("DO2_get_params: "))                                                \
    X(set_params2, DO2_set_params, (int16_t dllversion, DO2_Params * params),                      \
        (dllversion, params), ("DO2_set_params: "))                                                \
    X(get_config2, DO2_get_config, (int16_t dllversion, DO2_Config * config),                      \
        (dllversion, config), ("DO2_get_config: "))                                                \
    X(set_config2, DO2_set_config, (int16_t dllversion, DO2_Config * config),                      \
        (dllversion, config), ("DO2_set_config: "))                                                \
    X(SetProgram, VX_SetProgram, (int16_t program), (program), ("VX_SetProgram: "))

// Only initialize and connected carry a second text, so only they write a record when their entry
// is unbound. The other methods then return slotNotBound and leave no trace in the log. Likewise
// only set_RL_channel has a %1: set_RL_channel(1) logs "VX_set_RL_channel(1) : " and the result,
// while read(2) logs "VX_read: " and the result without the page. The methods with and without the
// "2" take different record types, so the compiler rejects a record of the wrong layout, but
// choosing the right pair for the instrument is left to the caller.
class VX : public DriverLibrary
{
    // For the row of read this makes the public method "short read(int16_t page)" and the private
    // pointer "int16_t (*entry_read)(int16_t page)", which starts as nullptr until bindEntries()
    // fills it. The generated lines bring their own semicolons, so none follows the macro. It
    // leaves the class in its private section: a member added below would be private without a new
    // access label. A new export needs only a new row, whose method name must be unique because
    // the pointer's name is formed from it.
    KRT_WRAPPER_CLASS_BODY(VX, KRT_VX_ENTRIES)
};

#endif
