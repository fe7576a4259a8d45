#ifndef DRIVERS_VELION8_VELION8STATE_H
#define DRIVERS_VELION8_VELION8STATE_H

#include <array>
#include <cstdint>

#include "drivers/common/driverresults.h"
#include "drivers/common/elementframe.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/common/librarystate.h"
#include "drivers/common/manufacturingfields.h"
#include "drivers/velion8/velion8exports.h"
#include "drivers/velion8/velion8records.h"

namespace velion8
{

// Result codes beyond those every product library shares (19 and 20 among them).
constexpr int16_t vxNLNo_Programmer = 14;
constexpr int16_t vxNL_Write_Error = 15;
constexpr int16_t vxNL_Read_Error = 16;
constexpr int16_t vxNL_Alive_Failed = 17;
constexpr int16_t vxNL_LLCOM_Failed = 18;
constexpr int16_t vxBufferOverrun = 21;
constexpr int16_t vxMemoryAllocationError = 50;

// The commands of the Velion8 instruments (there is no 7 and no 14).
enum Command : int16_t {
    cmdREAD = 0,
    cmdLOAD = 1,
    cmdLOCK = 2,
    cmdAUDIO_ON = 3,
    cmdDETECT = 4,
    cmdGetDataLog = 5,
    cmdSetActive_VCPos = 6,
    cmdConnected = 8,
    cmdTestPrompt = 9,
    cmdGetEEPROMData = 10,
    cmdResetDataLog = 11,
    cmdSetValidationMode = 12,
    cmdDoValTone = 13,
    cmdMute = 15,
};

// The extension programmer library named by Set_extension, besides the shared
// interface types.
constexpr int16_t typeExtension = 100;

enum VpLanguage_type : int16_t { English = 1, Russian = 2, Turkish = 3, Chinese = 4, German = 5 };

constexpr int programCount = 5;
constexpr int ownPlatformId = 23;
constexpr int responsePoints = 65;
// The extension path with its terminator.
constexpr int extensionPathSize = 264;

// The memory image: 19 blocks of four words; blocks 0 to 17 are written, block 18
// only read. Word 71 holds the sum of the written words.
constexpr int blockWords = 4;
constexpr int imageBlocks = 19;
constexpr int writtenBlocks = 18;
constexpr int imageWords = imageBlocks * blockWords;
constexpr int writtenWords = writtenBlocks * blockWords;
constexpr int checksumWord = 71;

// The command frame, the long detect frame of two other families, and the
// data-log frame of 101 slots of 24 bits after its 16-bit header.
constexpr int frameBits = 80;
constexpr int longDetectBits = 176;
constexpr int datalogBits = 2440;
constexpr int datalogFrames = 5;
constexpr int datalogSlotBits = 24;
constexpr int datalogFrameSlots = 101;
constexpr int datalogSlots = 504;
// The record's slots and the checksum slot.
constexpr int datalogRawSlots = datalogSlots + 1;

// What the library keeps of one instrument.
struct EarState {
    drivercommon::EarStatus status = drivercommon::earClosed;
    int16_t platformId = ownPlatformId;
    int16_t activeProgram = 0;
    Velion8_Params params {};
    Velion8_Config config {};
    Generic_Detect_data detect {};
    std::array<uint16_t, imageWords> image {};
    // Blocks 0 to 17 as last loaded, or as read with a matching checksum.
    std::array<uint16_t, writtenWords> shadow {};
    Velion8_Target target {};
    Velion8_Target2 target2 {};
    Velion8_DataLog dataLog {};
    // VpLanguage_type, 0 until a read or a detect tells it.
    int16_t language = 0;
    // Receiver saturation in µV rms.
    float saturation = 0;
    Velion8_Response mic {};
    Velion8_Response rec {};
};

// The data log as the last read brought it, for both ears: the record's slots
// and the checksum slot as received, and the received checksum.
struct DatalogSlots {
    std::array<uint32_t, datalogRawSlots> raw {};
    uint32_t receivedChecksum = 0;
};

// The one state of the loaded library, shared by every caller in the process.
// The transports hold the extension programmer's path and module too.
struct LibraryState : drivercommon::LibraryStateOf<EarState> {
    LibraryState()
        : LibraryStateOf(velion8Profile())
    {
    }

    // The command frame; after an exchange it holds the reply.
    drivercommon::ElementFrame frame { frameBits };
    std::array<uint8_t, datalogBits> datalogFrame {};
    DatalogSlots datalog;
    Velion8_Response output {};

private:
    static drivercommon::TransportProfile velion8Profile();
};

LibraryState &state();

// MANF_reserve_(k + 1) of a configuration or detect record.
template <typename Record> int32_t &manfReserve(Record &record, int k)
{
    return drivercommon::manfReserveOf(record, k);
}
constexpr int manfReserveCount = drivercommon::manfReserveFields;

// Slot k (0 to 503) of a data log: the four header values, then the events.
int32_t &datalogSlot(Velion8_DataLog &log, int k);

} // namespace velion8

#endif
