#ifndef DRIVERS_VELION8_VELION8EXPORTS_H
#define DRIVERS_VELION8_VELION8EXPORTS_H

// The face of the Velion8 library: every export takes 16-bit values, floats or
// caller-owned records and returns a 16-bit result code (isConnectedStealth a
// 0/1 answer). Callers load the library by path and look the names up.

#include <cstdint>

#include "drivers/velion8/velion8records.h"
#include "platform/export.h"

extern "C" {

KRT_EXPORT int16_t InitializeDriver();
KRT_EXPORT int16_t Close();
KRT_EXPORT int16_t Set_interface_type(int16_t type);
KRT_EXPORT int16_t Get_interface_type(int16_t *type);
KRT_EXPORT int16_t Get_last_interface_error();
// path: at most 263 characters and its terminator.
KRT_EXPORT int16_t Set_extension(const char *path);
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

KRT_EXPORT int16_t Connected();
KRT_EXPORT int16_t isConnectedStealth();
KRT_EXPORT int16_t Detect(Generic_Detect_data *Detect);
KRT_EXPORT int16_t Read(int16_t page);
KRT_EXPORT int16_t Load(int16_t page);
KRT_EXPORT int16_t Lock();
KRT_EXPORT int16_t Audio_on(int16_t program);
KRT_EXPORT int16_t Mute();
KRT_EXPORT int16_t GetEEPROMData();
KRT_EXPORT int16_t SetValidationMode(int16_t Mode);
KRT_EXPORT int16_t PlayTone(int16_t Freq, int16_t Level, int16_t Duration);
KRT_EXPORT int16_t TestPrompt(int16_t numBeeps, int16_t Prompt1, int16_t Prompt2);
KRT_EXPORT int16_t SetActive_VCPos(int16_t VC_Position);
KRT_EXPORT int16_t Get_DataLog(int16_t Datversion, Velion8_DataLog *Data_Log);
KRT_EXPORT int16_t Reset_DataLog(int16_t Datversion);

KRT_EXPORT int16_t Get_params(int16_t dllversion, Velion8_Params *params);
KRT_EXPORT int16_t Set_params(int16_t dllversion, Velion8_Params *params);
KRT_EXPORT int16_t Get_config(int16_t dllversion, Velion8_Config *config);
KRT_EXPORT int16_t Set_config(int16_t dllversion, Velion8_Config *config);

KRT_EXPORT int16_t Get_active_program(int16_t *program);
KRT_EXPORT int16_t Set_active_program(int16_t program);
KRT_EXPORT int16_t SetProgram(int16_t program);
KRT_EXPORT int16_t Get_Voice_Prompt_Language(int16_t *languageValue);
KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);

KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Velion8_Response *response);
KRT_EXPORT int16_t Set_mic_response(Velion8_Response *mic_array);
KRT_EXPORT int16_t Set_rec_response(Velion8_Response *rec_array);
KRT_EXPORT int16_t SetRec_Saturation(float Sat_level);
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Velion8_Target *target_params);
KRT_EXPORT int16_t AutoFit2(int16_t Earmold, Velion8_Target2 *target2_params);
}

#endif
