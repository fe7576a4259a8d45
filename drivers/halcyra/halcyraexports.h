#ifndef DRIVERS_HALCYRA_HALCYRAEXPORTS_H
#define DRIVERS_HALCYRA_HALCYRAEXPORTS_H

// The face of the Halcyra library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the library
// by path and look the names up.

#include <cstdint>

#include "drivers/common/noahlinkexports.h"
#include "drivers/halcyra/halcyrarecords.h"
#include "platform/export.h"

// The module constants the library declares for its callers.
namespace halcyra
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

} // namespace halcyra

extern "C" {

// Initializes the interface.
KRT_EXPORT int16_t Initialize();
// Closes the interface.
KRT_EXPORT int16_t Close();
// Sets the interface (programmer) type.
KRT_EXPORT int16_t Set_interface_type(int16_t type);
// Gets the interface (programmer) type.
KRT_EXPORT int16_t Get_interface_type(int16_t *type);
// Sets the active channel (left/right).
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
// Gets the active channel (left/right).
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
// Gets last prgrammer interface error.
KRT_EXPORT int16_t Get_last_interface_error();
// Sets the Platform ID.
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

// Determines if a Device is connected.
KRT_EXPORT int16_t Connected();
// Reads the Manufacturing data and sets the platform ID.
KRT_EXPORT int16_t Detect(Halcyra_Detect_data *Detect);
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
// Sets the active program.
KRT_EXPORT int16_t Set_active_program(int16_t program);
// Sets the active program without activating HA.
KRT_EXPORT int16_t SetProgram(int16_t program);
// Gets the active program.
KRT_EXPORT int16_t Get_active_program(int16_t *program);
// Tests the Memory/Low Battery Warning Tone settings.
KRT_EXPORT int16_t TestTone(int16_t numBeeps);
// Loads Parameter data From EEPROM to Ram.
KRT_EXPORT int16_t GetEEPROMData();
// Resets Recoverable Bootloader Error Status Flag.
KRT_EXPORT int16_t ResetBootStatus();

// Gets Device parameters.
KRT_EXPORT int16_t Get_params(int16_t dllversion, Halcyra_Params *params);
// Sets Device parameters.
KRT_EXPORT int16_t Set_params(int16_t dllversion, Halcyra_Params *params);
// Gets Device Configuration.
KRT_EXPORT int16_t Get_config(int16_t dllversion, Halcyra_Config *config);
// Sets Device configuration.
KRT_EXPORT int16_t Set_config(int16_t dllversion, Halcyra_Config *config);
// Sets device parameters for test.
KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);
// Sets device parameters based on supplied Target data.
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Halcyra_Target *target_params);
// Sets the microphone response array.
KRT_EXPORT int16_t Set_mic_response(Halcyra_Response *mic_array);
// Sets the microphone response array (Integer Array).
KRT_EXPORT int16_t Set_mic_response_Int(Halcyra_Response_Int *mic_array);
// Sets the receiver response array.
KRT_EXPORT int16_t Set_rec_response(Halcyra_Response *rec_array);
// Sets the receiver response array (Integer Array).
KRT_EXPORT int16_t Set_rec_response_Int(Halcyra_Response_Int *rec_array);
// Gets frequency response array.
KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Halcyra_Response *response);
// Returns frequency response as an Integer array.
KRT_EXPORT int16_t Get_IntFR_array(int16_t input_level, Halcyra_Response_Int *response);
}

#endif
