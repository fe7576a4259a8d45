#ifndef DRIVERS_VELION8_VELION8EXPORTS_H
#define DRIVERS_VELION8_VELION8EXPORTS_H

// The face of the Velion8 library: every export takes 16-bit values, floats or
// caller-owned records and returns a 16-bit result code (isConnectedStealth a
// 0/1 answer). Callers load the library by path and look the names up.

#include <cstdint>

#include "drivers/velion8/velion8records.h"
#include "platform/export.h"

// The module constants the library declares for its callers.
namespace velion8
{

// The values of number_of_programs.
enum ProgramCount : int16_t {
    nbrprog1Program = 0, // 1 program
    nbrprog2Program = 1, // 2 programs
    nbrprog3Program = 2, // 3 programs
    nbrprog4Program = 3, // 4 programs
    nbrprog5Program = 4, // 5 programs
};

// The pages of Read and Load, as the 16-bit values 65535 and 65534 pass.
constexpr int16_t readAll = -1; // Read all programs
constexpr int16_t readManf = -2; // Read Manufacturers data
constexpr int16_t loadAll = -1; // Load all programs
constexpr int16_t loadUpdates = -2; // Load updated parameters

} // namespace velion8

extern "C" {

// Initializes the interface.
KRT_EXPORT int16_t InitializeDriver();
// Closes the interface.
KRT_EXPORT int16_t Close();
// Sets the interface (programmer) type.
KRT_EXPORT int16_t Set_interface_type(int16_t type);
// Gets the interface (programmer) type.
KRT_EXPORT int16_t Get_interface_type(int16_t *type);
// Gets last prgrammer interface error.
KRT_EXPORT int16_t Get_last_interface_error();
// Names the extension programmer library.
// path: at most 263 characters and its terminator.
KRT_EXPORT int16_t Set_extension(const char *path);
// Sets the active channel (left/right).
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
// Gets the active channel (left/right).
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
// Sets the Platform ID.
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

// Determines if a Device is connected.
KRT_EXPORT int16_t Connected();
// Determines if a Device is connected through indirect means. Only works with Hi-Pro.
KRT_EXPORT int16_t isConnectedStealth();
// Reads the Manufacturing data and sets the platform ID.
KRT_EXPORT int16_t Detect(Generic_Detect_data *Detect);
// Reads the instrument.
KRT_EXPORT int16_t Read(int16_t page);
// Writes to the instrument (volatile settings).
KRT_EXPORT int16_t Load(int16_t page);
// Writes to the instrument (burns EEPROM).
KRT_EXPORT int16_t Lock();
// Turns on audio path.
KRT_EXPORT int16_t Audio_on(int16_t program);
// Puts the HI into a Muted State.
KRT_EXPORT int16_t Mute();
// Loads Parameter data From EEPROM to Ram.
KRT_EXPORT int16_t GetEEPROMData();
// Sets the validation mode.
KRT_EXPORT int16_t SetValidationMode(int16_t Mode);
// Generates Input referred tone of specified Freq, Level and Duration.
KRT_EXPORT int16_t PlayTone(int16_t Freq, int16_t Level, int16_t Duration);
// Tests the Memory/Low Battery Warning Tone settings.
KRT_EXPORT int16_t TestPrompt(int16_t numBeeps, int16_t Prompt1, int16_t Prompt2);
// Sets the active volume control position.
KRT_EXPORT int16_t SetActive_VCPos(int16_t VC_Position);
// Reads the instrument's data log.
KRT_EXPORT int16_t Get_DataLog(int16_t Datversion, Velion8_DataLog *Data_Log);
// Clears the instrument's data log.
KRT_EXPORT int16_t Reset_DataLog(int16_t Datversion);

// Gets Device parameters.
KRT_EXPORT int16_t Get_params(int16_t dllversion, Velion8_Params *params);
// Sets Device parameters.
KRT_EXPORT int16_t Set_params(int16_t dllversion, Velion8_Params *params);
// Gets Device Configuration.
KRT_EXPORT int16_t Get_config(int16_t dllversion, Velion8_Config *config);
// Sets Device configuration.
KRT_EXPORT int16_t Set_config(int16_t dllversion, Velion8_Config *config);

// Gets the active program.
KRT_EXPORT int16_t Get_active_program(int16_t *program);
// Sets the active program.
KRT_EXPORT int16_t Set_active_program(int16_t program);
// Sets active program without activating HA.
KRT_EXPORT int16_t SetProgram(int16_t program);
// Gets the language of the voice prompts.
KRT_EXPORT int16_t Get_Voice_Prompt_Language(int16_t *languageValue);
// Sets device parameters for test.
KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);

// Gets frequency response array.
KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Velion8_Response *response);
// Sets the microphone response array.
KRT_EXPORT int16_t Set_mic_response(Velion8_Response *mic_array);
// Sets the receiver response array.
KRT_EXPORT int16_t Set_rec_response(Velion8_Response *rec_array);
// Sets the point at which the receiver saturates. Default is 883883.0 (2.5Vpp converted to uVrms).
KRT_EXPORT int16_t SetRec_Saturation(float Sat_level);
// Sets device parameters based on supplied Target data.
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Velion8_Target *target_params);
// Sets device parameters based on supplied Target data for an earmold.
KRT_EXPORT int16_t AutoFit2(int16_t Earmold, Velion8_Target2 *target2_params);
}

#endif
