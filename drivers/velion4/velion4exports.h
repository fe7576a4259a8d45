#ifndef DRIVERS_VELION4_VELION4EXPORTS_H
#define DRIVERS_VELION4_VELION4EXPORTS_H

// The face of the Velion4 library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the library
// by path and look the names up.

#include <cstdint>

#include "drivers/velion4/velion4records.h"
#include "platform/export.h"

extern "C" {

KRT_EXPORT int16_t InitializeDriver();
KRT_EXPORT int16_t Close();
KRT_EXPORT int16_t Set_interface_type(int16_t type);
KRT_EXPORT int16_t Get_interface_type(int16_t *type);
KRT_EXPORT int16_t Get_last_interface_error();
// path: at most 259 characters and its terminator.
KRT_EXPORT int16_t Set_extension(const char *path);
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

KRT_EXPORT int16_t Connected();
KRT_EXPORT int16_t Detect(Generic_Detect_data *Detect);
KRT_EXPORT int16_t Read(int16_t section);
KRT_EXPORT int16_t Load(int16_t section);
KRT_EXPORT int16_t Lock(int16_t section);

KRT_EXPORT int16_t Get_params(int16_t dllversion, Velion4_Params *params);
KRT_EXPORT int16_t Set_params(int16_t dllversion, Velion4_Params *params);
KRT_EXPORT int16_t Get_config(int16_t dllversion, Velion4_Config *config);
KRT_EXPORT int16_t Set_config(int16_t dllversion, Velion4_Config *config);
KRT_EXPORT int16_t Get_MDA(int32_t PassCode, int16_t version, Velion4_MDA *MDAparams);
KRT_EXPORT int16_t Set_MDA(int16_t version, Velion4_MDA *MDAparams);
KRT_EXPORT int16_t Set_PassCode(int32_t CurrentPassCode, int32_t NewPassCode);

KRT_EXPORT int16_t Audio_on(int16_t active_program);
KRT_EXPORT int16_t Set_active_program(int16_t program);
KRT_EXPORT int16_t SetProgram(int16_t program);
KRT_EXPORT int16_t Get_active_program(int16_t *program);
KRT_EXPORT int16_t Set_Active_VC_Position(int16_t position);
KRT_EXPORT int16_t Mute();
KRT_EXPORT int16_t TestTone(int16_t numBeeps);
KRT_EXPORT int16_t GetEEPROMData();

KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);
KRT_EXPORT int16_t Get_Autofit_Matrix_gain_ceiling(int16_t *ceiling);
KRT_EXPORT int16_t Set_Autofit_Matrix_gain_ceiling(int16_t ceiling);
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Velion4_Target *target_params);
KRT_EXPORT int16_t Set_mic_response(Velion4_Response *mic_array);
KRT_EXPORT int16_t Set_rec_response(Velion4_Response *rec_array);
KRT_EXPORT int16_t SetRec_Saturation(float Sat_level);
KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Velion4_Response *response);

KRT_EXPORT int16_t haveAnyParamErrors();
// paramName takes 21 bytes, errorDescription 101, terminators included.
KRT_EXPORT int16_t GetNextParamError(char *paramName, char *errorDescription);
}

#endif
