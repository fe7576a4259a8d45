/*
 * Declares the functions callers find by name, with C linkage so that the names stay undecorated.
 * A session picks an interface with Set_interface_type, opens it with InitializeDriver, then
 * reads, changes and loads the sections, and ends with Close. The Get and Set calls for records
 * work on the library's own copy of the ear; the Read, Load and Lock calls exchange it with the
 * instrument.
 */
#ifndef DRIVERS_VELION6_VELION6EXPORTS_H
#define DRIVERS_VELION6_VELION6EXPORTS_H

// The face of the Velion6 library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the library
// by path and look the names up.

#include <cstdint>

#include "drivers/velion6/velion6records.h"
#include "drivers/common/noahlinkexports.h"
#include "platform/export.h"

extern "C" {

// Opens the interface selected beforehand and returns the code of that attempt.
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
// page: -1 all sections, 0 parameters and configuration, 1 MDA, 2 parameters, 3 configuration.
// Load also takes -2 for the program updates.
KRT_EXPORT int16_t Read(int16_t page);
KRT_EXPORT int16_t Load(int16_t page);
KRT_EXPORT int16_t Lock(int16_t page);
KRT_EXPORT int16_t ReadParams();
KRT_EXPORT int16_t ReadConfig();
KRT_EXPORT int16_t ReadMDA();
KRT_EXPORT int16_t LoadParams();
KRT_EXPORT int16_t LoadParamUpdates();
KRT_EXPORT int16_t LoadConfig();
// Needs a successful ReadMDA first.
KRT_EXPORT int16_t LoadMDA();
KRT_EXPORT int16_t LockParams();
KRT_EXPORT int16_t LockConfig();
KRT_EXPORT int16_t LockMDA();

// Switches the instrument and returns to the earlier program on failure; SetProgram only records
// the choice.
KRT_EXPORT int16_t Audio_on(int16_t program);
KRT_EXPORT int16_t Set_active_program(int16_t program);
KRT_EXPORT int16_t SetProgram(int16_t program);
KRT_EXPORT int16_t Get_active_program(int16_t *program);
KRT_EXPORT int16_t Set_Active_VC_Position(int16_t position);
KRT_EXPORT int16_t Mute();
// numBeeps: 1 to 4.
KRT_EXPORT int16_t TestTone(int16_t numBeeps);
KRT_EXPORT int16_t GetEEPROMData();
KRT_EXPORT int16_t SetValidationMode(int16_t Mode);
KRT_EXPORT int16_t PlayValidationTone(int16_t Freq, int16_t level, int16_t Duration);

KRT_EXPORT int16_t Get_config(int16_t dllversion, Velion6_Config *config);
// May correct the caller's record, and stores it even when it returns 91.
KRT_EXPORT int16_t Set_config(int16_t dllversion, Velion6_Config *config);
KRT_EXPORT int16_t Get_Auto_Save_Flag(int16_t *enableFlag);
KRT_EXPORT int16_t Set_Auto_Save_Flag(int16_t enableFlag);
KRT_EXPORT int16_t Get_HighLow_HighReference(int16_t *level);
// level: 70 to 90.
KRT_EXPORT int16_t Set_HighLow_HighReference(int16_t level);
KRT_EXPORT int16_t Get_paramsClassic(int16_t version, Velion6_ParamsClassic *params);
KRT_EXPORT int16_t Get_paramsHighLowGain(int16_t version, Velion6_ParamsHighLowGain *params);
KRT_EXPORT int16_t Set_paramsClassic(int16_t version, Velion6_ParamsClassic *params);
KRT_EXPORT int16_t Set_paramsHighLowGain(int16_t version, Velion6_ParamsHighLowGain *params);
KRT_EXPORT int16_t Get_MDA(int16_t PassCode, int16_t version, Velion6_MDA *MDAparams);
// The record's PassCode must match the current one; Set_PassCode changes it.
KRT_EXPORT int16_t Set_MDA(int16_t version, Velion6_MDA *MDAparams);
KRT_EXPORT int16_t Set_PassCode(int16_t CurrentPassCode, int16_t NewPassCode);

// Datversion and ManID aren't evaluated, here or in SetToTest.
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Velion6_Target *target_params);
KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);
KRT_EXPORT int16_t Get_Autofit_Matrix_gain_ceiling(int16_t *ceiling);
KRT_EXPORT int16_t Set_Autofit_Matrix_gain_ceiling(int16_t ceiling);
KRT_EXPORT int16_t Set_mic_response(Velion6_Response *mic_array);
KRT_EXPORT int16_t Set_rec_response(Velion6_Response *rec_array);
KRT_EXPORT int16_t SetRec_Saturation(float Sat_level);
KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Velion6_Response *response);

KRT_EXPORT int16_t haveAnyParamErrors();
// paramName takes 21 bytes, errorDescription 101, terminators included.
KRT_EXPORT int16_t GetNextParamError(char *paramName, char *errorDescription);
// ppszString takes 7 bytes.
KRT_EXPORT int16_t getParameterNames(int index, char *ppszString);
}

#endif
