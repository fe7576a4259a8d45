#ifndef DRIVERS_VELION4_VELION4EXPORTS_H
#define DRIVERS_VELION4_VELION4EXPORTS_H

// The face of the Velion4 library: every export takes 16-bit values or
// caller-owned records and returns a 16-bit result code. Callers load the library
// by path and look the names up.

#include <cstdint>

#include "drivers/velion4/velion4records.h"
#include "platform/export.h"

// The module constants the library declares for its callers.
namespace velion4
{

// The values of number_of_programs.
enum ProgramCount : int16_t {
    nbrprog1Program = 0, // 1 program
    nbrprog2Program = 1, // 2 programs
    nbrprog3Program = 2, // 3 programs
    nbrprog4Program = 3, // 4 programs
    nbrprog5Program = 4, // 5 programs
};

// The sizes of the records: program parameters, configuration settings and
// the reserved words of the manufacturer's data.
constexpr int16_t numberOfProgParams = 27;
constexpr int16_t numberOfCofigParams = 34;
constexpr int16_t numberOfManfReserveWords = 94;

} // namespace velion4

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
// path: at most 259 characters and its terminator.
KRT_EXPORT int16_t Set_extension(const char *path);
// Sets the active channel (left/right).
KRT_EXPORT int16_t Set_RL_channel(int16_t channel);
// Gets the active channel (left/right).
KRT_EXPORT int16_t Get_RL_channel(int16_t *channel);
// Sets the Platform ID.
KRT_EXPORT int16_t Set_platform_id(int16_t ID);

// Determines if a Device is connected.
KRT_EXPORT int16_t Connected();
// Reads the Manufacturing data and sets the platform ID.
KRT_EXPORT int16_t Detect(Generic_Detect_data *Detect);
// Reads the instrument.
KRT_EXPORT int16_t Read(int16_t section);
// Writes to the instrument (volatile settings).
KRT_EXPORT int16_t Load(int16_t section);
// Writes to the instrument (burns EEPROM).
KRT_EXPORT int16_t Lock(int16_t section);

// Gets Device parameters.
KRT_EXPORT int16_t Get_params(int16_t dllversion, Velion4_Params *params);
// Sets Device parameters.
KRT_EXPORT int16_t Set_params(int16_t dllversion, Velion4_Params *params);
// Gets Device Configuration.
KRT_EXPORT int16_t Get_config(int16_t dllversion, Velion4_Config *config);
// Sets Device configuration.
KRT_EXPORT int16_t Set_config(int16_t dllversion, Velion4_Config *config);
// Gets the Manufacturer's data.
KRT_EXPORT int16_t Get_MDA(int32_t PassCode, int16_t version, Velion4_MDA *MDAparams);
// Sets the Manufacturer's data.
KRT_EXPORT int16_t Set_MDA(int16_t version, Velion4_MDA *MDAparams);
// Changes the passcode of the Manufacturer's data.
KRT_EXPORT int16_t Set_PassCode(int32_t CurrentPassCode, int32_t NewPassCode);

// Turns on audio path.
KRT_EXPORT int16_t Audio_on(int16_t active_program);
// Sets the active program.
KRT_EXPORT int16_t Set_active_program(int16_t program);
// Sets the active program without activating HA.
KRT_EXPORT int16_t SetProgram(int16_t program);
// Gets the active program.
KRT_EXPORT int16_t Get_active_program(int16_t *program);
// Sets the active volume control position.
KRT_EXPORT int16_t Set_Active_VC_Position(int16_t position);
// Puts the HI into a Muted State.
KRT_EXPORT int16_t Mute();
// Tests the Memory/Low Battery Warning Tone settings.
KRT_EXPORT int16_t TestTone(int16_t numBeeps);
// Loads Parameter data From EEPROM to Ram.
KRT_EXPORT int16_t GetEEPROMData();

// Sets device parameters for test.
KRT_EXPORT int16_t SetToTest(int16_t Datversion, int16_t ManID);
// Gets the matrix gain ceiling of the autofit.
KRT_EXPORT int16_t Get_Autofit_Matrix_gain_ceiling(int16_t *ceiling);
// Sets the matrix gain ceiling of the autofit.
KRT_EXPORT int16_t Set_Autofit_Matrix_gain_ceiling(int16_t ceiling);
// Sets device parameters based on supplied Target data.
KRT_EXPORT int16_t AutoFit(int16_t Datversion, int16_t ManID, Velion4_Target *target_params);
// Sets the microphone response array.
KRT_EXPORT int16_t Set_mic_response(Velion4_Response *mic_array);
// Sets the receiver response array.
KRT_EXPORT int16_t Set_rec_response(Velion4_Response *rec_array);
// Sets the point at which the receiver saturates. Default is 883883.0 (2.5Vpp converted to uVrms).
KRT_EXPORT int16_t SetRec_Saturation(float Sat_level);
// Gets frequency response array.
KRT_EXPORT int16_t Get_FR_array(int16_t input_level, Velion4_Response *response);

// Determines if parameter errors are queued.
KRT_EXPORT int16_t haveAnyParamErrors();
// Gets the next queued parameter error.
// paramName takes 21 bytes, errorDescription 101, terminators included.
KRT_EXPORT int16_t GetNextParamError(char *paramName, char *errorDescription);
}

#endif
