#ifndef DRIVERS_COMMON_FACEEXPORTS_H
#define DRIVERS_COMMON_FACEEXPORTS_H

// The exports that several libraries answer alike, each written once here. A
// face names a group inside its extern "C" block, where the exports header
// already declares every name with its visibility. prefix is what the
// library's export names start with (empty for most); library, ear and context
// are expressions the export evaluates on each call: the library's state, its
// current ear and its driver context.

#include "drivers/common/boundedtext.h"
#include "drivers/common/extensionlibrary.h"
#include "drivers/common/libraryface.h"
#include "drivers/common/recordaccess.h"

// Close shuts the interface in use and both ears; another interface type closes
// the one in use first.
#define KRT_FACE_OPEN_EXPORTS(prefix, library)                                                     \
    int16_t prefix##Close()                                                                        \
    {                                                                                              \
        return drivercommon::closeLibrary(library);                                                \
    }                                                                                              \
    int16_t prefix##Set_interface_type(int16_t type)                                               \
    {                                                                                              \
        return drivercommon::selectInterface(library, type);                                       \
    }

#define KRT_FACE_INTERFACE_QUERIES(prefix, library)                                                \
    int16_t prefix##Get_interface_type(int16_t *type)                                              \
    {                                                                                              \
        return drivercommon::writeOut((library).selectedInterface, type);                          \
    }                                                                                              \
    int16_t prefix##Get_last_interface_error()                                                     \
    {                                                                                              \
        return (library).interfaces.lastError((library).selectedInterface);                        \
    }

// The side is box state on some interfaces: a switch that failed is reported,
// so that no write goes to the other ear unseen.
#define KRT_FACE_CHANNEL_EXPORTS(prefix, library)                                                  \
    int16_t prefix##Set_RL_channel(int16_t channel)                                                \
    {                                                                                              \
        return drivercommon::selectChannel(library, channel);                                      \
    }                                                                                              \
    int16_t prefix##Get_RL_channel(int16_t *channel)                                               \
    {                                                                                              \
        return drivercommon::writeOut((library).currentChannel, channel);                          \
    }

#define KRT_FACE_INTERFACE_EXPORTS(prefix, library)                                                \
    KRT_FACE_OPEN_EXPORTS(prefix, library)                                                         \
    KRT_FACE_INTERFACE_QUERIES(prefix, library)                                                    \
    KRT_FACE_CHANNEL_EXPORTS(prefix, library)

// Only the library's own platform own is taken.
#define KRT_FACE_SET_PLATFORM_ID(prefix, ear, own)                                                 \
    int16_t prefix##Set_platform_id(int16_t ID)                                                    \
    {                                                                                              \
        return drivercommon::storePlatform(ID, ID == (own), (ear).platformId);                     \
    }

#define KRT_FACE_GET_ACTIVE_PROGRAM(prefix, ear)                                                   \
    int16_t prefix##Get_active_program(int16_t *program)                                           \
    {                                                                                              \
        return drivercommon::writeOut((ear).activeProgram, program);                               \
    }

// A program 0 to count - 1 is stored, another refused.
#define KRT_FACE_PROGRAM_EXPORTS(prefix, ear, count)                                               \
    int16_t prefix##SetProgram(int16_t program)                                                    \
    {                                                                                              \
        return drivercommon::storeProgram(program, count, (ear).activeProgram);                    \
    }                                                                                              \
    KRT_FACE_GET_ACTIVE_PROGRAM(prefix, ear)

// A stored program also switches the audio on; what the switch answers is not
// the export's result.
#define KRT_FACE_SET_ACTIVE_PROGRAM(prefix, ear, count)                                            \
    int16_t prefix##Set_active_program(int16_t program)                                            \
    {                                                                                              \
        if (drivercommon::storeProgram(program, count, (ear).activeProgram) != drivercommon::vxOK) \
            return drivercommon::vxBadArgument;                                                    \
        prefix##Audio_on(program);                                                                 \
        return drivercommon::vxOK;                                                                 \
    }

#define KRT_FACE_GET_RECORDS(prefix, ear, Params, Config)                                          \
    int16_t prefix##Get_params(int16_t dllversion, Params *params)                                 \
    {                                                                                              \
        return drivercommon::copyVersionedOut(dllversion, (ear).params, params);                   \
    }                                                                                              \
    int16_t prefix##Get_config(int16_t dllversion, Config *config)                                 \
    {                                                                                              \
        return drivercommon::copyVersionedOut(dllversion, (ear).config, config);                   \
    }

// The records go out as they are and come in through the library's checks;
// storeConfig takes a checked configuration into the ear.
#define KRT_FACE_RECORD_EXPORTS(                                                                   \
    prefix, ear, Params, Config, checkParams, checkConfig, storeConfig)                            \
    KRT_FACE_GET_RECORDS(prefix, ear, Params, Config)                                              \
    int16_t prefix##Set_params(int16_t dllversion, Params *params)                                 \
    {                                                                                              \
        return drivercommon::copyCheckedVersionedIn(                                               \
            dllversion, params, (ear).params, checkParams);                                        \
    }                                                                                              \
    int16_t prefix##Set_config(int16_t dllversion, Config *config)                                 \
    {                                                                                              \
        return drivercommon::storeCheckedVersionedIn(                                              \
            dllversion, config, (ear).config, checkConfig, storeConfig);                           \
    }

// The exports of a library on the shared command code.
#define KRT_FACE_COMMAND_EXPORTS(prefix, library, context, DetectRecord)                           \
    int16_t prefix##Connected()                                                                    \
    {                                                                                              \
        return drivercommon::connectedFamily(context);                                             \
    }                                                                                              \
    int16_t prefix##Detect(DetectRecord *detect)                                                   \
    {                                                                                              \
        return drivercommon::detectInto(context, detect);                                          \
    }                                                                                              \
    int16_t prefix##Load(int16_t page)                                                             \
    {                                                                                              \
        return drivercommon::loadEarPage(library, context, page);                                  \
    }                                                                                              \
    int16_t prefix##Lock()                                                                         \
    {                                                                                              \
        return drivercommon::lockEarImage(library, context);                                       \
    }                                                                                              \
    int16_t prefix##Mute()                                                                         \
    {                                                                                              \
        return drivercommon::transferOnEar(library, context, drivercommon::cmdMute, 0);            \
    }                                                                                              \
    int16_t prefix##TestTone(int16_t numBeeps)                                                     \
    {                                                                                              \
        return drivercommon::transferOnEar(library, context, drivercommon::cmdTestTone, numBeeps); \
    }                                                                                              \
    int16_t prefix##GetEEPROMData()                                                                \
    {                                                                                              \
        return drivercommon::transferOnEar(library, context, drivercommon::cmdGetEEPROMData, 0);   \
    }

// Read, the audio switch and the boot status reset of a library on the shared
// command code whose pages are the shared ones; the audio switch stores the
// program as given.
#define KRT_FACE_PAGE_EXPORTS(prefix, library, context)                                            \
    int16_t prefix##Read(int16_t page)                                                             \
    {                                                                                              \
        return drivercommon::readEarPage(library, context, page);                                  \
    }                                                                                              \
    int16_t prefix##Audio_on(int16_t program)                                                      \
    {                                                                                              \
        return drivercommon::switchEarAudio(library, context, program);                            \
    }                                                                                              \
    int16_t prefix##ResetBootStatus()                                                              \
    {                                                                                              \
        return drivercommon::transferOnEar(                                                        \
            library, context, drivercommon::cmdResetStatus, drivercommon::pageAll);                \
    }

// Connected and Detect of a library with its own command layer, through its
// DetectSteps; identity is the ear's record that Detect hands out.
#define KRT_FACE_DETECT_EXPORTS(prefix, steps, identity, DetectRecord)                             \
    int16_t prefix##Connected()                                                                    \
    {                                                                                              \
        return drivercommon::connectedInstrument(steps);                                           \
    }                                                                                              \
    int16_t prefix##Detect(DetectRecord *detect)                                                   \
    {                                                                                              \
        return drivercommon::detectInstrument(steps, identity, detect);                            \
    }

// The autofit's matrix-gain ceiling, 0 to 47; ceiling is where the ear keeps it.
#define KRT_FACE_GAIN_CEILING_EXPORTS(prefix, ceiling)                                             \
    int16_t prefix##Get_Autofit_Matrix_gain_ceiling(int16_t *out)                                  \
    {                                                                                              \
        return drivercommon::writeOut(ceiling, out);                                               \
    }                                                                                              \
    int16_t prefix##Set_Autofit_Matrix_gain_ceiling(int16_t value)                                 \
    {                                                                                              \
        return drivercommon::storeGainCeiling(value, ceiling);                                     \
    }

// Mode 0 or 1 goes to the instrument through transfer(command, mode).
#define KRT_FACE_SET_VALIDATION_MODE(prefix, transfer, command)                                    \
    int16_t prefix##SetValidationMode(int16_t Mode)                                                \
    {                                                                                              \
        if (Mode != 0 && Mode != 1)                                                                \
            return drivercommon::vxBadArgument;                                                    \
        return transfer(command, Mode);                                                            \
    }

// The responses of a library whose model reads them from the ear: the
// microphone and receiver responses are copied in, the receiver saturation is
// taken when it is a positive finite level, and the frequency response is
// computed into the library's output (by compute(input_level)) and copied out.
#define KRT_FACE_RESPONSE_EXPORTS(prefix, library, ear, Response, compute)                         \
    int16_t prefix##Set_mic_response(Response *mic_array)                                          \
    {                                                                                              \
        return drivercommon::copyIn(mic_array, (ear).mic);                                         \
    }                                                                                              \
    int16_t prefix##Set_rec_response(Response *rec_array)                                          \
    {                                                                                              \
        return drivercommon::copyIn(rec_array, (ear).rec);                                         \
    }                                                                                              \
    int16_t prefix##SetRec_Saturation(float Sat_level)                                             \
    {                                                                                              \
        return drivercommon::storeSaturation(Sat_level, (ear).saturation);                         \
    }                                                                                              \
    int16_t prefix##Get_FR_array(int16_t input_level, Response *response)                          \
    {                                                                                              \
        if (!response)                                                                             \
            return drivercommon::vxBadArgument;                                                    \
        compute(input_level);                                                                      \
        return drivercommon::copyOut((library).output, response);                                  \
    }

// The extension library's path, at most pathSize characters.
#define KRT_FACE_EXTENSION_EXPORT(prefix, library, pathSize)                                       \
    int16_t prefix##Set_extension(const char *path)                                                \
    {                                                                                              \
        return Extension_store_path((library).interfaces.extension(), path, pathSize);             \
    }

// The parameter errors a check queued, one at a time; an empty queue hands out
// empty texts.
#define KRT_FACE_PARAM_ERROR_EXPORTS(prefix, library)                                              \
    int16_t prefix##haveAnyParamErrors()                                                           \
    {                                                                                              \
        return (library).errors.empty() ? 0 : 1;                                                   \
    }                                                                                              \
    int16_t prefix##GetNextParamError(char *paramName, char *errorDescription)                     \
    {                                                                                              \
        if (!(library).errors.pop(paramName, errorDescription)) {                                  \
            drivercommon::copyText(paramName, drivercommon::ParamErrorQueue::nameSize, "");        \
            drivercommon::copyText(                                                                \
                errorDescription, drivercommon::ParamErrorQueue::descriptionSize, "");             \
        }                                                                                          \
        return drivercommon::vxOK;                                                                 \
    }

// The face of a library on the shared command code whose pages are the shared
// ones: the interface, command, page, program and record exports.
#define KRT_FACE_SHARED_COMMAND_LIBRARY(prefix, library, ear, context, DetectRecord, programs,     \
    Params, Config, checkParams, checkConfig, storeConfig)                                         \
    KRT_FACE_INTERFACE_EXPORTS(prefix, library)                                                    \
    KRT_FACE_COMMAND_EXPORTS(prefix, library, context, DetectRecord)                               \
    KRT_FACE_PAGE_EXPORTS(prefix, library, context)                                                \
    KRT_FACE_SET_ACTIVE_PROGRAM(prefix, ear, programs)                                             \
    KRT_FACE_PROGRAM_EXPORTS(prefix, ear, programs)                                                \
    KRT_FACE_RECORD_EXPORTS(prefix, ear, Params, Config, checkParams, checkConfig, storeConfig)

// The face of a library with its own command layer, its own platform, a
// response model, an extension programmer, a queue of parameter errors and the
// autofit's gain ceiling in the ear; identity is the ear's record that Detect
// hands out.
#define KRT_FACE_OWN_COMMAND_LIBRARY(                                                              \
    prefix, library, ear, ownPlatform, steps, identity, DetectRecord, Response, compute, pathSize) \
    KRT_FACE_INTERFACE_QUERIES(prefix, library)                                                    \
    KRT_FACE_CHANNEL_EXPORTS(prefix, library)                                                      \
    KRT_FACE_SET_PLATFORM_ID(prefix, ear, ownPlatform)                                             \
    KRT_FACE_DETECT_EXPORTS(prefix, steps, identity, DetectRecord)                                 \
    KRT_FACE_GET_ACTIVE_PROGRAM(prefix, ear)                                                       \
    KRT_FACE_RESPONSE_EXPORTS(prefix, library, ear, Response, compute)                             \
    KRT_FACE_EXTENSION_EXPORT(prefix, library, pathSize)                                           \
    KRT_FACE_PARAM_ERROR_EXPORTS(prefix, library)                                                  \
    KRT_FACE_GAIN_CEILING_EXPORTS(prefix, (ear).gainCeiling)

#endif
