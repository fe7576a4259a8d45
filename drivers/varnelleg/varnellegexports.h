/*
 * Declares the C entry points for choosing the interface and ear, exchanging data with the
 * instrument, passing records in and out, and running the response model and the automatic fit. No
 * call carries a handle, so the library keeps its state between calls, and transfers act on the
 * currently selected ear.
 */
#ifndef DRIVERS_VARNELLEG_VARNELLEGEXPORTS_H
#define DRIVERS_VARNELLEG_VARNELLEGEXPORTS_H

// The face of the VarnellEG library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the library
// by path and look the names up.

#include <cstdint>

#include "drivers/varnelleg/varnellegrecords.h"
#include "drivers/common/noahlinkexports.h"
#include "platform/export.h"

extern "C" {

// Both ears restart from the default records, so values set earlier in programs 0 to 3 are
// replaced.
KRT_EXPORT int16_t Initialize();
KRT_EXPORT int16_t Close();
KRT_EXPORT int16_t Set_interface_type(int16_t type);
KRT_EXPORT int16_t Get_interface_type(int16_t *type);
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
KRT_EXPORT int16_t Get_last_interface_error();
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

KRT_EXPORT int16_t Connected();
KRT_EXPORT int16_t Detect(EG_MDA *detect);
KRT_EXPORT int16_t Read(int16_t page);
KRT_EXPORT int16_t Load(int16_t page);
KRT_EXPORT int16_t Lock(int16_t page);
KRT_EXPORT int16_t Audio_on(int16_t program);
KRT_EXPORT int16_t Mute();
KRT_EXPORT int16_t Set_active_program(int16_t program);
KRT_EXPORT int16_t SetProgram(int16_t program);
KRT_EXPORT int16_t Get_active_program(int16_t *program);
KRT_EXPORT int16_t TestTone(int16_t numBeeps);
KRT_EXPORT int16_t GetEEPROMData();

// Callers that look names up at run time get no check of signatures or record layouts, so changing
// either here breaks them without a link error.
KRT_EXPORT int16_t Get_params(int16_t dllversion, EG_Params *params);
KRT_EXPORT int16_t Set_params(int16_t dllversion, EG_Params *params);
KRT_EXPORT int16_t Get_config(int16_t dllversion, EG_Config *config);
KRT_EXPORT int16_t Set_config(int16_t dllversion, EG_Config *config);
KRT_EXPORT int16_t Get_MDA(int16_t version, EG_MDA *MDA_Data);
KRT_EXPORT int16_t Set_MDA(int16_t version, EG_MDA *MDA_Data);
KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);
// The fit derives sng50[9] and sng50[10] from sng50[8], whatever the caller put there: 20 in band
// 8 gives 18 and 14.
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, EG_Target *target_params);

// C linkage allows no overloads, so the EG_Response and EG_Response_Int forms need separate names.
KRT_EXPORT int16_t Set_mic_response(EG_Response *mic_array, int16_t RLSide);
KRT_EXPORT int16_t Set_mic_response_Int(EG_Response_Int *mic_array, int16_t RLSide);
KRT_EXPORT int16_t Set_rec_response(EG_Response *rec_array, int16_t RLSide);
KRT_EXPORT int16_t Set_rec_response_Int(EG_Response_Int *rec_array, int16_t RLSide);
// The value is 32 bits wide because even the default, 883883, does not fit in 16.
KRT_EXPORT int16_t Set_rec_Saturation(int32_t RSat);
KRT_EXPORT int16_t Get_FR_array(int16_t input_level, EG_Response *response, int16_t RLSide);
KRT_EXPORT int16_t Get_IntFR_array(int16_t input_level, EG_Response_Int *response, int16_t RLSide);
}

#endif
