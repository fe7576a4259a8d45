#ifndef DRIVERS_VELION4_VELION4STATE_H
#define DRIVERS_VELION4_VELION4STATE_H

#include <array>
#include <cstdint>

#include "drivers/common/elementframe.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/common/librarylog.h"
#include "drivers/common/librarystate.h"
#include "drivers/common/paramerrorqueue.h"
#include "drivers/velion4/velion4records.h"

namespace velion4
{

constexpr int programCount = 5;
constexpr int imageWords = 40;
constexpr int mdaWords = 100;
// The image's check word: the sum of the words before it.
constexpr int imageCheckWord = 37;
constexpr int extensionPathSize = 260;

// The transducers of an ear from the library's load on, so that a response is
// modelled before InitializeDriver too; the initialisation sets them again.
Velion4_Response defaultMicrophone();
Velion4_Response defaultReceiver();
constexpr float defaultSaturation = 883883.0f;

// What the library keeps of one instrument.
struct EarState {
    int16_t platformId = 6;
    // The parameter image's status and the MDA's.
    drivercommon::EarStatus status = drivercommon::earClosed;
    drivercommon::EarStatus mdaState = drivercommon::earClosed;
    int16_t activeProgram = 0;
    int16_t gainCeiling = 0;
    // The MDA passcode of this instrument; one instrument's passcode never opens
    // the other's MDA.
    uint16_t passcode = 0;
    // What the next MDA write puts into the passcode word: the passcode read from
    // this instrument until a record is stored with Set_MDA, so that a write after
    // a read keeps the instrument's protection.
    uint16_t writtenPasscode = 0;
    Generic_Detect_data identity {};
    Velion4_MDA mda {};
    Velion4_Config config {};
    Velion4_Params params {};
    // Ten blocks of four words, and the copy the instrument last confirmed.
    std::array<uint16_t, imageWords> image {};
    std::array<uint16_t, imageWords> shadow {};
    // Ten blocks of ten words.
    std::array<uint16_t, mdaWords> mdaImage {};
    Velion4_Target target {};
    Velion4_Response mic = defaultMicrophone();
    Velion4_Response rec = defaultReceiver();
    float saturation = defaultSaturation;
};

// The one state of the loaded library, shared by every caller in the process.
struct LibraryState : drivercommon::LibraryStateOf<EarState> {
    using LibraryStateOf::LibraryStateOf;

    drivercommon::ElementFrame programFrame { 80 };
    drivercommon::ElementFrame mdaFrame { 176 };
    Velion4_Response output {};
    drivercommon::ParamErrorQueue errors;
    drivercommon::LibraryLog log;
    // Word 37 and MDA word 99 as the last read of block 9 brought them.
    uint16_t storedCheckWord = 0;
    uint16_t storedMdaCheckWord = 0;
};

LibraryState &state();

} // namespace velion4

#endif
