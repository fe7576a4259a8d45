#ifndef DRIVERS_HALCYRA450_HALCYRA450EXPORTS_H
#define DRIVERS_HALCYRA450_HALCYRA450EXPORTS_H

// The face of the Halcyra450 library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the library
// by path and look the names up.

#include <cstdint>

#include "drivers/halcyra450/halcyra450records.h"
#include "platform/export.h"

extern "C" {

KRT_EXPORT int16_t InitializeDriver();
KRT_EXPORT int16_t Close();
KRT_EXPORT int16_t Read();
KRT_EXPORT int16_t Load(int16_t page);
KRT_EXPORT int16_t Lock();
KRT_EXPORT int16_t Audio_on(int16_t active_program);
KRT_EXPORT int16_t Mute();
KRT_EXPORT int16_t Connected();
KRT_EXPORT int16_t Detect(Halcyra450_Detect_data *Detect);

KRT_EXPORT int16_t Get_params(int16_t dllversion, Halcyra450_Params *params);
KRT_EXPORT int16_t Set_params(int16_t dllversion, Halcyra450_Params *params);
KRT_EXPORT int16_t Get_config(int16_t dllversion, Halcyra450_Config *config);
KRT_EXPORT int16_t Set_config(int16_t dllversion, Halcyra450_Config *config);

KRT_EXPORT int16_t Set_active_program(int16_t program);
KRT_EXPORT int16_t Get_active_program(int16_t *program);
KRT_EXPORT int16_t SetProgram(int16_t program);
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
KRT_EXPORT int16_t Set_interface_type(int16_t type);
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Halcyra450_Response *response);
KRT_EXPORT int16_t Set_mic_response(Halcyra450_Response *mic_array);
KRT_EXPORT int16_t Set_rec_response(Halcyra450_Response *rec_array);
KRT_EXPORT int16_t Get_Autofit_Matrix_gain_ceiling(int16_t *ceiling);
KRT_EXPORT int16_t Set_Autofit_Matrix_gain_ceiling(int16_t ceiling);
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Halcyra450_Target *target_params);
}

#endif
