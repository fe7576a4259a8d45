#ifndef DRIVERS_VELION6_VELION6STATE_H
#define DRIVERS_VELION6_VELION6STATE_H

#include <array>
#include <cstdint>

#include "drivers/common/elementframe.h"
#include "drivers/common/identityreplies.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/common/librarystate.h"
#include "drivers/common/paramerrorqueue.h"
#include "drivers/velion6/velion6fields.h"
#include "drivers/velion6/velion6records.h"

namespace velion6
{

constexpr int imageWords = 110;
constexpr int configWords = 10;
constexpr int mdaWords = 100;
constexpr size_t extensionPathSize = 260;

// The check words: each the sum of the section's words before it.
constexpr int imageCheckWord = 102;
constexpr int configCheckWord = 4;
constexpr int mdaCheckWord = 99;

// The flat transducers of an ear from the library's load on, so that a
// response is modelled before InitializeDriver too; the initialisation sets
// them again.
constexpr float defaultMicDb = -53.0f;
constexpr float defaultRecDb = 110.0f;
constexpr float defaultSaturation = 883883.0f;
Velion6_Response flatResponse(float db);

// What the library keeps of one instrument.
struct EarState {
    int16_t platformId = 10;
    // The status of the parameter, configuration and MDA sections.
    drivercommon::EarStatus status = drivercommon::earClosed;
    drivercommon::EarStatus configState = drivercommon::earClosed;
    drivercommon::EarStatus mdaState = drivercommon::earClosed;
    int16_t activeProgram = 0;
    int16_t gainCeiling = 0;
    int16_t autoSave = 0;
    // The MDA passcode of this instrument; one instrument's passcode never opens
    // the other's MDA.
    uint16_t passcode = 0;
    // What the next MDA write puts into the passcode word: the passcode read from
    // this instrument until a record is stored with Set_MDA, so that a write after
    // a read keeps the instrument's protection.
    uint16_t writtenPasscode = 0;
    Generic_Detect_data identity {};
    Velion6_MDA mda {};
    Velion6_Config config {};
    Velion6_Params params {};
    Velion6_ParamsClassic classic {};
    Velion6_ParamsHighLowGain highLow {};
    // Eleven blocks of ten words, and the copy the instrument last confirmed.
    std::array<uint16_t, imageWords> image {};
    std::array<uint16_t, imageWords> shadow {};
    std::array<uint16_t, configWords> configImage {};
    std::array<uint16_t, mdaWords> mdaImage {};
    Velion6_Target target {};
    Velion6_Response mic = flatResponse(defaultMicDb);
    Velion6_Response rec = flatResponse(defaultRecDb);
    float saturation = defaultSaturation;
};

enum ParamsMode : int16_t { modeClassic = 0, modeHighLowGain = 1 };

// The one state of the loaded library, shared by every caller in the process.
struct LibraryState : drivercommon::LibraryStateOf<EarState> {
    using LibraryStateOf::LibraryStateOf;

    drivercommon::ElementFrame frame { 176 };
    // The Proxel programmer measures its timing before the first transfer.
    bool proxelCheckPending = false;
    int16_t paramsMode = modeClassic;
    int16_t highReference = 80;
    // What the checks of the last read found in each mode's view; reported once
    // by that mode's next Get.
    int16_t classicFromOtherMode = 0;
    int16_t highLowFromOtherMode = 0;
    // Set when a check pulled an expansion threshold below its compression
    // threshold.
    bool expTkViolation = false;
    drivercommon::ParamErrorQueue errors;
    Velion6_Response output {};
    // The identity as the replies of the detection under way brought it.
    drivercommon::IdentityFields identityFields;
};

LibraryState &state();

} // namespace velion6

#endif
