#ifndef DRIVERS_BRISKO_BRISKOEXPORTS_H
#define DRIVERS_BRISKO_BRISKOEXPORTS_H

// The face of the Brisko library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the
// library by path and look the names up.

#include <cstdint>

#include "drivers/brisko/briskorecords.h"
#include "drivers/common/noahlinkexports.h"
#include "platform/export.h"

// The module constants the library declares for its callers.
namespace brisko
{

// The values of number_of_programs.
enum ProgramCount : int16_t {
    nbrprog1Program = 0, // 1 program
    nbrprog2Program = 1, // 2 programs
    nbrprog3Program = 2, // 3 programs
    nbrprog4Program = 3, // 4 programs
    nbrprog5Program = 4, // 5 programs
};

// The switch modes.
constexpr int16_t swmodeMomentary = 0;
constexpr int16_t swmodeStatic = 1;

// The pages of Read and Load, as the 16-bit values 65535 and 65534 pass.
constexpr int16_t readAll = -1; // Read all programs
constexpr int16_t readManf = -2; // Read Manufacturers data
constexpr int16_t loadAll = -1; // Load all programs
constexpr int16_t loadUpdates = -2; // Load updated parameters

} // namespace brisko

extern "C" {

// Initializes the interface.
KRT_EXPORT int16_t Brisko_Initialize();
// Closes the interface.
KRT_EXPORT int16_t Brisko_Close();
// Reads the instrument.
KRT_EXPORT int16_t Brisko_Read(int16_t page);
// Determines if a Device is connected.
KRT_EXPORT int16_t Brisko_Connected();
// Puts the HI into a Muted State.
KRT_EXPORT int16_t Brisko_Mute();
// Writes to the instrument (volatile settings).
KRT_EXPORT int16_t Brisko_Load(int16_t page);
// Writes to the instrument (burns EEPROM).
KRT_EXPORT int16_t Brisko_Lock();
// Turns on audio path.
KRT_EXPORT int16_t Brisko_Audio_on();
// Reads the Manufacturing data and sets the platform ID.
KRT_EXPORT int16_t Brisko_Detect(Brisko_Detect_data *detect);
// Gets last prgrammer interface error.
KRT_EXPORT int16_t Brisko_Get_last_interface_error();
// Gets Device parameters.
KRT_EXPORT int16_t Brisko_Get_params(int16_t dllversion, Brisko_Params *params);
// Sets Device parameters.
KRT_EXPORT int16_t Brisko_Set_params(int16_t dllversion, Brisko_Params *params);
// Gets Device Configuration.
KRT_EXPORT int16_t Brisko_Get_config(int16_t dllversion, Brisko_Config *config);
// Sets Device configuration.
KRT_EXPORT int16_t Brisko_Set_config(int16_t dllversion, Brisko_Config *config);
// Gets the active program.
KRT_EXPORT int16_t Brisko_Get_active_program(int16_t *program);
// Sets the active program.
KRT_EXPORT int16_t Brisko_Set_active_program(int16_t program);
// Sets the active program without activating HA.
KRT_EXPORT int16_t Brisko_SetProgram(int16_t program);
// Gets the active channel (left/right).
KRT_EXPORT int16_t Brisko_Get_RL_channel(int16_t *channel);
// Sets the active channel (left/right).
KRT_EXPORT int16_t Brisko_Set_RL_channel(int16_t channel);
// Gets the interface (programmer) type.
KRT_EXPORT int16_t Brisko_Get_interface_type(int16_t *type);
// Sets the interface (programmer) type.
KRT_EXPORT int16_t Brisko_Set_interface_type(int16_t type);
// Sets the Platform ID.
KRT_EXPORT int16_t Brisko_Set_platform_id(int16_t ID);
// Sets the microphone response array.
KRT_EXPORT int16_t Brisko_Set_mic_response(Brisko_Response *mic_array);
// Sets the microphone response array (Integer Array).
KRT_EXPORT int16_t Brisko_Set_mic_response_Int(Brisko_Response_Int *mic_array);
// Sets the receiver response array.
KRT_EXPORT int16_t Brisko_Set_rec_response(Brisko_Response *rec_array);
// Sets the receiver response array (Integer Array).
KRT_EXPORT int16_t Brisko_Set_rec_response_Int(Brisko_Response_Int *rec_array);
// Gets frequency response array.
KRT_EXPORT int16_t Brisko_Get_FR_array(int16_t input_level, Brisko_Response *response);
// Returns frequency response as an Integer array.
KRT_EXPORT int16_t Brisko_Get_IntFR_array(int16_t input_level, Brisko_Response_Int *response);
// Sets device parameters for test.
KRT_EXPORT int16_t Brisko_SetToTest(int16_t Datversion, int16_t ManID);
// Sets device parameters based on supplied Target data.
KRT_EXPORT int16_t Brisko_AutoFit(int16_t Datversion, int16_t ManID, Brisko_Target *target_params);
// Tests the Memory/Low Battery Warning Tone settings.
KRT_EXPORT int16_t Brisko_TestTone(int16_t numBeeps);
// Loads Parameter data From EEPROM to Ram.
KRT_EXPORT int16_t Brisko_GetEEPROMData();
// Sets the validation mode.
KRT_EXPORT int16_t Brisko_SetValidationMode(int16_t Mode);
// Writes the volume control table to the instrument.
KRT_EXPORT int16_t Brisko_LoadVCTable(Brisko_VC_Array *VCTable);
// Generates Input referred tone of specified Freq, Level and Duration.
KRT_EXPORT int16_t Brisko_PlayTone(int16_t Freq, int16_t Level, int16_t Duration);
// Sets the volume control start position.
KRT_EXPORT int16_t Brisko_SetVC_Start(int16_t Start_Val);
// Gets the volume control start position.
KRT_EXPORT int16_t Brisko_GetVC_Start(int16_t *Start_Val);
}

#endif
