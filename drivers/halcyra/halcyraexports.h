#ifndef DRIVERS_HALCYRA_HALCYRAEXPORTS_H
#define DRIVERS_HALCYRA_HALCYRAEXPORTS_H

// The face of the Halcyra library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the library
// by path and look the names up.

#include <cstdint>

#include "drivers/halcyra/halcyrarecords.h"
#include "drivers/common/noahlinkexports.h"
#include "platform/export.h"

extern "C" {

KRT_EXPORT int16_t Initialize();
KRT_EXPORT int16_t Close();
KRT_EXPORT int16_t Set_interface_type(int16_t type);
KRT_EXPORT int16_t Get_interface_type(int16_t *type);
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
KRT_EXPORT int16_t Get_last_interface_error();
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

KRT_EXPORT int16_t Connected();
KRT_EXPORT int16_t Detect(Halcyra_Detect_data *Detect);
KRT_EXPORT int16_t Read(int16_t page);
KRT_EXPORT int16_t Load(int16_t page);
KRT_EXPORT int16_t Lock();
KRT_EXPORT int16_t Audio_on(int16_t program);
KRT_EXPORT int16_t Mute();
KRT_EXPORT int16_t Set_active_program(int16_t program);
KRT_EXPORT int16_t SetProgram(int16_t program);
KRT_EXPORT int16_t Get_active_program(int16_t *program);
KRT_EXPORT int16_t TestTone(int16_t numBeeps);
KRT_EXPORT int16_t GetEEPROMData();
KRT_EXPORT int16_t ResetBootStatus();

KRT_EXPORT int16_t Get_params(int16_t dllversion, Halcyra_Params *params);
KRT_EXPORT int16_t Set_params(int16_t dllversion, Halcyra_Params *params);
KRT_EXPORT int16_t Get_config(int16_t dllversion, Halcyra_Config *config);
KRT_EXPORT int16_t Set_config(int16_t dllversion, Halcyra_Config *config);
KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Halcyra_Target *target_params);
KRT_EXPORT int16_t Set_mic_response(Halcyra_Response *mic_array);
KRT_EXPORT int16_t Set_mic_response_Int(Halcyra_Response_Int *mic_array);
KRT_EXPORT int16_t Set_rec_response(Halcyra_Response *rec_array);
KRT_EXPORT int16_t Set_rec_response_Int(Halcyra_Response_Int *rec_array);
KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Halcyra_Response *response);
KRT_EXPORT int16_t Get_IntFR_array(int16_t input_level, Halcyra_Response_Int *response);
}

#endif
