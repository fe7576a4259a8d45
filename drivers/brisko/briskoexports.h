#ifndef DRIVERS_BRISKO_BRISKOEXPORTS_H
#define DRIVERS_BRISKO_BRISKOEXPORTS_H

// The face of the Brisko library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the
// library by path and look the names up.

#include <cstdint>

#include "drivers/brisko/briskorecords.h"
#include "drivers/common/noahlinkexports.h"
#include "platform/export.h"

extern "C" {

KRT_EXPORT int16_t Brisko_Initialize();
KRT_EXPORT int16_t Brisko_Close();
KRT_EXPORT int16_t Brisko_Read(int16_t page);
KRT_EXPORT int16_t Brisko_Connected();
KRT_EXPORT int16_t Brisko_Mute();
KRT_EXPORT int16_t Brisko_Load(int16_t page);
KRT_EXPORT int16_t Brisko_Lock();
KRT_EXPORT int16_t Brisko_Audio_on();
KRT_EXPORT int16_t Brisko_Detect(Brisko_Detect_data *detect);
KRT_EXPORT int16_t Brisko_Get_last_interface_error();
KRT_EXPORT int16_t Brisko_Get_params(int16_t dllversion, Brisko_Params *params);
KRT_EXPORT int16_t Brisko_Set_params(int16_t dllversion, Brisko_Params *params);
KRT_EXPORT int16_t Brisko_Get_config(int16_t dllversion, Brisko_Config *config);
KRT_EXPORT int16_t Brisko_Set_config(int16_t dllversion, Brisko_Config *config);
KRT_EXPORT int16_t Brisko_Get_active_program(int16_t *program);
KRT_EXPORT int16_t Brisko_Set_active_program(int16_t program);
KRT_EXPORT int16_t Brisko_SetProgram(int16_t program);
KRT_EXPORT int16_t Brisko_Get_RL_channel(int16_t *channel);
KRT_EXPORT int16_t Brisko_Set_RL_channel(int16_t channel);
KRT_EXPORT int16_t Brisko_Get_interface_type(int16_t *type);
KRT_EXPORT int16_t Brisko_Set_interface_type(int16_t type);
KRT_EXPORT int16_t Brisko_Set_platform_id(int16_t ID);
KRT_EXPORT int16_t Brisko_Set_mic_response(Brisko_Response *mic_array);
KRT_EXPORT int16_t Brisko_Set_mic_response_Int(Brisko_Response_Int *mic_array);
KRT_EXPORT int16_t Brisko_Set_rec_response(Brisko_Response *rec_array);
KRT_EXPORT int16_t Brisko_Set_rec_response_Int(Brisko_Response_Int *rec_array);
KRT_EXPORT int16_t Brisko_Get_FR_array(int16_t input_level, Brisko_Response *response);
KRT_EXPORT int16_t Brisko_Get_IntFR_array(int16_t input_level, Brisko_Response_Int *response);
KRT_EXPORT int16_t Brisko_SetToTest(int16_t Datversion, int16_t ManID);
KRT_EXPORT int16_t Brisko_AutoFit(int16_t Datversion, int16_t ManID, Brisko_Target *target_params);
KRT_EXPORT int16_t Brisko_TestTone(int16_t numBeeps);
KRT_EXPORT int16_t Brisko_GetEEPROMData();
KRT_EXPORT int16_t Brisko_SetValidationMode(int16_t Mode);
KRT_EXPORT int16_t Brisko_LoadVCTable(Brisko_VC_Array *VCTable);
KRT_EXPORT int16_t Brisko_PlayTone(int16_t Freq, int16_t Level, int16_t Duration);
KRT_EXPORT int16_t Brisko_SetVC_Start(int16_t Start_Val);
KRT_EXPORT int16_t Brisko_GetVC_Start(int16_t *Start_Val);
}

#endif
