/*
 * Lists the entry points of the LumbraVX3 driver library once and expands that list into a wrapper
 * class. A row joins a method name to an exported name, the parameters, the arguments handed on
 * and the text of the log record. The records behind the pointer parameters come from
 * outsiderecords.h, which fixes the layout of the parameter, configuration and response records
 * and leaves the detection and target records opaque. The list accepts an S macro, but no row uses
 * it, so connected is generated in the same way as its neighbours.
 */
#ifndef INSTRUMENT_LUMBRAVX3_H
#define INSTRUMENT_LUMBRAVX3_H

#include "instrument/outsiderecords.h"
#include "instrument/wrappertable.h"

// The wrapper of the LumbraVX3 library (AmpTypeCode 6), which the suite does not deliver.
// Entries in the order of the entry pointers: method, export, parameters,
// arguments, record.
#define KRT_LUMBRAVX3_ENTRIES(X, S)                                                                \
    X(initialize, VX3_initialize, (), (), ("VX3_initialize: "))                                    \
    X(close, VX3_close, (), (), ("VX3_close: "))                                                   \
    X(detect, VX3_detect, (VX3_Detect_data * Detect), (Detect), ("VX3_detect: "))                  \
    X(read, VX3_read, (int16_t page), (page), ("VX3_read: "))                                      \
    X(connected, VX3_connected, (), (), ("VX3_connected: "))                                       \
    X(load, VX3_load, (int16_t page), (page), ("VX3_load: "))                                      \
    X(lock, VX3_lock, (), (), ("VX3_lock: "))                                                      \
    X(audio_on, VX3_audio_on, (), (), ("VX3_audio_on: "))                                          \
    X(get_last_interface_error, VX3_get_last_interface_error, (), (),                              \
        ("VX3_get_last_interface_error: "))                                                        \
    X(get_params, VX3_get_params, (int16_t dllversion, VX3_Params * params), (dllversion, params), \
        ("VX3_get_params: "))                                                                      \
    X(set_params, VX3_set_params, (int16_t dllversion, VX3_Params * params), (dllversion, params), \
        ("VX3_set_params: "))                                                                      \
    X(get_config, VX3_get_config, (int16_t dllversion, VX3_Config * config), (dllversion, config), \
        ("VX3_get_config: "))                                                                      \
    X(set_config, VX3_set_config, (int16_t dllversion, VX3_Config * config), (dllversion, config), \
        ("VX3_set_config: "))                                                                      \
    X(get_active_program, VX3_get_active_program, (int16_t * program), (program),                  \
        ("VX3_get_active_program: "))                                                              \
    X(set_active_program, VX3_set_active_program, (int16_t program), (program),                    \
        ("VX3_set_active_program: "))                                                              \
    X(get_RL_channel, VX3_get_RL_channel, (int16_t * channel), (channel),                          \
        ("VX3_get_RL_channel: "))                                                                  \
    X(set_RL_channel, VX3_set_RL_channel, (int16_t channel), (channel),                            \
        ("VX3_set_RL_channel(%1) : "))                                                             \
    X(get_interface_type, VX3_get_interface_type, (int16_t * type), (type),                        \
        ("VX3_get_interface_type: "))                                                              \
    X(set_interface_type, VX3_set_interface_type, (int16_t type), (type),                          \
        ("VX3_set_interface_type(%1): "))                                                          \
    X(get_FR_array, VX3_get_FR_array, (int16_t input_level, VX3_Response * response),              \
        (input_level, response), ("VX3_get_FR_array: "))                                           \
    X(set_mic_response, VX3_set_mic_response, (VX3_Response * mic_array), (mic_array),             \
        ("VX3_set_mic_response: "))                                                                \
    X(set_mic_response_Int, VX3_set_mic_response_Int, (VX3_Response_Int * mic_array), (mic_array), \
        ("VX3_set_mic_response_Int: "))                                                            \
    X(set_rec_response, VX3_set_rec_response, (VX3_Response * rec_array), (rec_array),             \
        ("VX3_set_rec_response: "))                                                                \
    X(set_rec_response_Int, VX3_set_rec_response_Int, (VX3_Response_Int * rec_array), (rec_array), \
        ("VX3_set_rec_response_Int: "))                                                            \
    X(AutoFit, VX3_AutoFit, (int16_t Datversion, int16_t ManID, VX3_Target * target_params),       \
        (Datversion, ManID, target_params), ("VX3_AutoFit: "))                                     \
    X(SetToTest, VX3_SetToTest, (int16_t Datversion, int16_t ManID), (Datversion, ManID),          \
        ("VX3_SetToTest: "))                                                                       \
    X(set_platform_id, VX3_set_platform_id, (int16_t ID), (ID), ("VX3_set_platform_id: "))         \
    X(MicCal, VX3_MicCal, (int32_t value), (value), ("VX3_MicCal: "))                              \
    X(get_IntFR_array, VX3_get_IntFR_array, (int16_t input_level, VX3_Response_Int * response),    \
        (input_level, response), ("VX3_get_IntFR_array: "))                                        \
    X(mute, VX3_mute, (), (), ("VX3_mute: "))                                                      \
    X(ResetBootStatus, VX3_ResetBootStatus, (), (), ("VX3_ResetBootStatus: "))                     \
    X(TestTone, VX3_TestTone, (int16_t numBeeps), (numBeeps), ("VX3_TestTone: "))                  \
    X(GetEEPROMData, VX3_GetEEPROMData, (), (), ("VX3_GetEEPROMData: "))                           \
    X(SetProgram, VX3_SetProgram, (int16_t program), (program), ("VX3_SetProgram: "))

// The records passed in must have exactly the layout that outsiderecords.h asserts. VX3_Params
// holds 27 fields for four programs of 16 bits each, so 27 * 4 * 2 = 216 bytes; VX3_Config holds
// 20 words and ten 32-bit values, so 40 + 40 = 80 bytes. Responses have 65 points: 260 bytes as
// floats, 130 bytes as shorts. The short form belongs to set_mic_response_Int,
// set_rec_response_Int and get_IntFR_array, the float form to the entries of the same purpose
// without "Int".
class LumbraVX3 : public DriverLibrary
{
    // The exports carry the prefix VX3_ and the methods do not: detect stands for VX3_detect. Most
    // methods start with a small letter, so code written against Halcyra's Get_params does not
    // compile against get_params here. Signatures differ as well: audio_on takes no program, and
    // MicCal takes a 32-bit value where the other integer arguments have 16 bits. When a row is
    // added, its argument list must repeat the parameter names in order, and its parentheses must
    // stay, since they hold the commas inside one macro argument.
    KRT_WRAPPER_CLASS_BODY(LumbraVX3, KRT_LUMBRAVX3_ENTRIES)
};

#endif
